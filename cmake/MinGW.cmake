# SPDX-License-Identifier: GPL-2.0-or-later
# Shared part of the MinGW-w64 toolchain files (toolchain-<triplet>.cmake set VORLA_MINGW_TRIPLET
# and the processor, then include this). Debian's cross compilers, windres and the MinGW
# libraries under /usr/<triplet>.
set(CMAKE_SYSTEM_NAME Windows)

# The "posix" thread model: GoogleTest needs std::mutex, which the "win32" model of GCC 12 lacks.
# Its libwinpthread is linked in statically like the rest (below).
foreach(lang C CXX)
  if(lang STREQUAL C)
    set(driver gcc)
  else()
    set(driver g++)
  endif()
  find_program(VORLA_MINGW_${lang} NAMES ${VORLA_MINGW_TRIPLET}-${driver}-posix
                                         ${VORLA_MINGW_TRIPLET}-${driver})
  if(VORLA_MINGW_${lang})
    set(CMAKE_${lang}_COMPILER "${VORLA_MINGW_${lang}}")
  endif()
endforeach()
set(CMAKE_RC_COMPILER ${VORLA_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VORLA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime and libgcc go into the executable: it imports system DLLs only.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# SPDX-License-Identifier: GPL-2.0-or-later
# Tests of a cross-build: GoogleTest built from Debian's sources (package googletest), since no
# GoogleTest is packaged for the target, and the test programs run through Wine when the target is
# 64-bit Windows. Wine gets a prefix of its own in the build folder, no display and no debug
# output; the first run creates the prefix (make test-windows does it before the tests).
set(VORLA_GTEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest's sources, for cross-builds")
if(NOT EXISTS "${VORLA_GTEST_SOURCE_DIR}/CMakeLists.txt")
  message(FATAL_ERROR "No GoogleTest sources in ${VORLA_GTEST_SOURCE_DIR}: "
                      "install the googletest package, or build with -DBUILD_TESTING=OFF")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory("${VORLA_GTEST_SOURCE_DIR}" googletest EXCLUDE_FROM_ALL SYSTEM)
foreach(lib gtest gtest_main gmock gmock_main)
  if(NOT TARGET GTest::${lib})
    add_library(GTest::${lib} ALIAS ${lib})
  endif()
endforeach()

if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8 AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(VORLA_WINE64 wine64 PATHS /usr/lib/wine)
  if(VORLA_WINE64)
    set(VORLA_WINEPREFIX "${CMAKE_BINARY_DIR}/wine")
    # mscoree and mshtml off: a fresh prefix would otherwise offer to install Mono and Gecko.
    set(CMAKE_CROSSCOMPILING_EMULATOR env -u DISPLAY -u WAYLAND_DISPLAY
        "WINEPREFIX=${VORLA_WINEPREFIX}" WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml="
        "${VORLA_WINE64}")
  endif()
endif()

# SPDX-License-Identifier: GPL-2.0-or-later
# The hardening that Debian builds its packages with: fortified C library calls in optimised
# builds, a stack protector, a position-independent executable, and relocations made read-only
# at start-up (full RELRO). Left out of the sanitizer and fuzzing builds, whose run-times do
# their own checks, and of builds for other systems.
option(VORLA_HARDEN "Build with the hardening flags of Debian packages" ON)

if(VORLA_HARDEN AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT VORLA_SANITIZE
   AND NOT VORLA_BUILD_FUZZERS)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong
                      "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

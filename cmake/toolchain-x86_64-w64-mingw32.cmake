# SPDX-License-Identifier: GPL-2.0-or-later
# Cross-build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64):
#   cmake -S . -B build-windows-x86_64 --toolchain cmake/toolchain-x86_64-w64-mingw32.cmake -DVORLA_WITH_QT=OFF
set(VORLA_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include("${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake")

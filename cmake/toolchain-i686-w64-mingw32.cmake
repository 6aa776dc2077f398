# SPDX-License-Identifier: GPL-2.0-or-later
# Cross-build for 32-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-i686):
#   cmake -S . -B build-windows-i686 --toolchain cmake/toolchain-i686-w64-mingw32.cmake -DVORLA_WITH_QT=OFF
set(VORLA_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)
include("${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake")

# SPDX-License-Identifier: GPL-2.0-or-later
# The Windows packages of the program, made by CPack in a Windows build:
#
#   cpack --config build-windows-x86_64/CPackConfig.cmake -B <folder>
#
# a .zip to unpack anywhere and an installer made with NSIS (resources/windows/NSIS.template.in):
# both hold the program (vorla.exe, which needs no DLL beside it), the licence and the player's
# README (resources/windows/README.txt). The installer installs for the user who runs it, or, run
# as administrator, for every user; it adds a Start-menu shortcut and an entry in the system's
# list of applications, and its uninstaller takes all of them away.
install(TARGETS vorla RUNTIME DESTINATION .)
install(FILES "${PROJECT_SOURCE_DIR}/COPYING" DESTINATION . RENAME COPYING.txt)

# The README as Notepad reads it best: lines ending in CR LF, and a byte order mark saying UTF-8
# (the rules quote French words with accents).
set(readme_source "${PROJECT_SOURCE_DIR}/resources/windows/README.txt")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${readme_source}")
file(READ "${readme_source}" readme)
string(REPLACE "\r" "" readme "${readme}")
string(REPLACE "\n" "\r\n" readme "${readme}")
string(ASCII 239 187 191 utf8_bom)
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/README.txt" "${utf8_bom}${readme}")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/README.txt" DESTINATION .)

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(bits win64)
  set(CPACK_VORLA_NSIS_TARGET amd64-unicode)
else()
  set(bits win32)
  set(CPACK_VORLA_NSIS_TARGET x86-unicode)
endif()

set(CPACK_GENERATOR "ZIP;NSIS")
set(CPACK_PACKAGE_NAME "Vorla")
set(CPACK_PACKAGE_VENDOR "Vorla developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "French word-guessing game")
set(CPACK_PACKAGE_FILE_NAME "vorla-${PROJECT_VERSION}-${bits}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Vorla")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/COPYING")
set(CPACK_NSIS_PACKAGE_NAME "Vorla")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/resources/vorla.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/resources/vorla.ico")
# The program is stripped when it is linked.
set(CPACK_STRIP_FILES OFF)
# Our installer script instead of CPack's (NSIS.template.in).
list(PREPEND CMAKE_MODULE_PATH "${PROJECT_SOURCE_DIR}/resources/windows")
include(CPack)

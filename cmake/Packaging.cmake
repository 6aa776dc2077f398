# Installation of the program as a desktop application, and its Debian package.
#
#   cmake --install build [--prefix DIR]       installs under DIR (default /usr/local)
#   cpack --config build/CPackConfig.cmake     builds vorla_<version>_<arch>.deb
#
# On Windows the executable carries its icon, manifest, version information and word list in its
# resource section (vorla_resources, written from resources/windows/vorla.rc.in) instead.

set(VORLA_APP_ID "org.vorla.Vorla")
set(_vorla_res "${PROJECT_SOURCE_DIR}/resources")

install(TARGETS vorla RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

if(UNIX AND NOT APPLE)
  install(FILES "${_vorla_res}/desktop/${VORLA_APP_ID}.desktop"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${_vorla_res}/desktop/${VORLA_APP_ID}.metainfo.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

  # The theme icons, one per size. A missing one is reported here and by the package test, but
  # does not stop the build.
  set(VORLA_ICON_SIZES 16 24 32 48 64 128 256)
  set(_vorla_icons "")
  foreach(size IN LISTS VORLA_ICON_SIZES)
    list(APPEND _vorla_icons "${size}x${size}/apps/vorla.png")
  endforeach()
  list(APPEND _vorla_icons "scalable/apps/vorla.svg")
  foreach(icon IN LISTS _vorla_icons)
    set(file "${_vorla_res}/icons/hicolor/${icon}")
    if(EXISTS "${file}")
      cmake_path(GET icon PARENT_PATH dir)
      install(FILES "${file}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${dir}")
    else()
      message(WARNING "Icon ${file} is missing: it will not be installed")
    endif()
  endforeach()

  # Debian wants the licence terms in /usr/share/doc/<package>/copyright.
  file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/packaging/copyright" CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Vorla

Files: *
Copyright: Vorla developers
License: GPL-2+

Files: resources/liste.txt
Copyright: Christophe Pythoud
License: GPL-2+
Comment: Derived from the word list of Debian's wfrench package, accents folded.

License: GPL-2+
 This program is free software; you can redistribute it and/or modify it under the terms of
 the GNU General Public License as published by the Free Software Foundation; either version 2
 of the License, or (at your option) any later version.
 .
 On Debian systems, the complete text of the GNU General Public License version 2 can be found
 in /usr/share/common-licenses/GPL-2.
" @ONLY)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/packaging/copyright"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/vorla")
endif()

# Debian package. include(CPack) only writes CPackConfig.cmake and adds the `package` target,
# which no ordinary build runs.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "vorla")
set(CPACK_PACKAGE_VENDOR "Vorla developers")
set(CPACK_PACKAGE_CONTACT "Vorla developers <vorla@example.invalid>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "French word-guessing game")
set(CPACK_PACKAGE_DESCRIPTION
  "Vorla is a small single-player game in French. A game is 20 questions: each shows a word's
first letter and a dash for every other letter. Type letters, or propose the whole word; every
wrong letter adds a red stroke to the gallows figure, and the eleventh loses the word.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/COPYING")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build[^/]*/" "/_build[^/]*/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# dpkg-shlibdeps (dpkg-dev) finds the libraries' packages; Qt's display plugins are loaded at
# run time, so no library link names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The title and the game text fall back to the Liberation fonts when the Windows ones are missing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

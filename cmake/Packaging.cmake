# SPDX-License-Identifier: GPL-2.0-or-later
# Installation of the program as a desktop application, and its Debian package.
#
#   cmake --install build [--prefix DIR]       installs under DIR (default /usr/local)
#   cpack --config build/CPackConfig.cmake     builds vorla_<version>_<arch>.deb, with the program
#                                              in /usr/games (cmake/DebianLayout.cmake)
#
# On Windows the executable carries its icon, manifest, version information and word list in its
# resource section (vorla_resources, written from resources/windows/vorla.rc.in) instead.

set(VORLA_APP_ID "org.vorla.Vorla")
set(_vorla_res "${PROJECT_SOURCE_DIR}/resources")

install(TARGETS vorla RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

if(UNIX AND NOT APPLE)
  # The desktop entry, and the metainfo with the release of this version.
  set(_vorla_desktop "${PROJECT_BINARY_DIR}/resources/desktop")
  configure_file("${_vorla_res}/desktop/${VORLA_APP_ID}.desktop"
                 "${_vorla_desktop}/${VORLA_APP_ID}.desktop" COPYONLY)
  configure_file("${_vorla_res}/desktop/${VORLA_APP_ID}.metainfo.xml.in"
                 "${_vorla_desktop}/${VORLA_APP_ID}.metainfo.xml" @ONLY)
  install(FILES "${_vorla_desktop}/${VORLA_APP_ID}.desktop"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${_vorla_desktop}/${VORLA_APP_ID}.metainfo.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

  # The theme icons, one per size, named after the application id. A missing one is reported
  # here and by the package test, but does not stop the build.
  set(VORLA_ICON_SIZES 16 24 32 48 64 128 256)
  set(_vorla_icons "")
  foreach(size IN LISTS VORLA_ICON_SIZES)
    list(APPEND _vorla_icons "${size}x${size}/apps/${VORLA_APP_ID}.png")
  endforeach()
  list(APPEND _vorla_icons "scalable/apps/${VORLA_APP_ID}.svg")
  foreach(icon IN LISTS _vorla_icons)
    set(file "${_vorla_res}/icons/hicolor/${icon}")
    if(EXISTS "${file}")
      cmake_path(GET icon PARENT_PATH dir)
      install(FILES "${file}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${dir}")
    else()
      message(WARNING "Icon ${file} is missing: it will not be installed")
    endif()
  endforeach()

  # The manual page, vorla(6), with this version.
  configure_file("${_vorla_res}/package/vorla.6.in" "${PROJECT_BINARY_DIR}/packaging/vorla.6"
                 @ONLY)
  install(FILES "${PROJECT_BINARY_DIR}/packaging/vorla.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

  # The licence terms (machine-readable, as Debian reads them) and the release notes.
  install(FILES "${_vorla_res}/package/copyright" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/vorla")
  install(FILES "${PROJECT_SOURCE_DIR}/NEWS" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/vorla"
          RENAME changelog)
endif()

# Debian package. include(CPack) only writes CPackConfig.cmake and adds the `package` target,
# which no ordinary build runs. The package's maintainer is whoever signed the newest entry of
# NEWS, unless VORLA_PACKAGE_MAINTAINER names another; the project has no home page to name.
file(STRINGS "${PROJECT_SOURCE_DIR}/NEWS" _vorla_signature REGEX "^ -- " LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/NEWS")
string(REGEX REPLACE "^ -- (.*>)  .*$" "\\1" _vorla_signature "${_vorla_signature}")
set(VORLA_PACKAGE_MAINTAINER "${_vorla_signature}" CACHE STRING
    "Maintainer of the Debian package, as Name <address>")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "vorla")
set(CPACK_PACKAGE_VENDOR "The Vorla developers")
set(CPACK_PACKAGE_CONTACT "${VORLA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "French word-guessing game")
# Lines of the long description stay under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
  "Vorla is a small single-player game in French. A game is 20 questions:
each shows a word's first letter and a dash for every other letter. Type
letters, or propose the whole word; every wrong letter adds a red stroke to
the gallows figure, and the eleventh loses the word.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/COPYING")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build[^/]*/" "/_build[^/]*/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VORLA_PACKAGE_MAINTAINER}")
# dpkg-shlibdeps (dpkg-dev) finds the libraries' packages. The display plugin that Qt loads at
# run time, xcb, comes with libqt6gui6, which the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The title and the game text fall back to the Liberation fonts when the Windows ones are missing;
# the message boxes are in DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# What Debian asks of a game's files, done on the files installed for the package.
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/DebianLayout.cmake")
set(CPACK_VORLA_LINTIAN_OVERRIDES "${_vorla_res}/package/lintian-overrides")
set(CPACK_VORLA_STRIP "${CMAKE_STRIP}")

include(CPack)

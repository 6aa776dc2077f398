# SPDX-License-Identifier: GPL-2.0-or-later
# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the files installed for the Debian package, before it
# is made: the layout Debian asks of a game, which a plain `cmake --install` does not need.
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

# A game's program goes in /usr/games; a plain install keeps it in bin/, which is on every PATH.
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/vorla" "${root}/games/vorla")
file(GLOB left "${root}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${root}/bin")
endif()

# Stripped as Debian strips programs: without the compiler's .comment and .note sections.
execute_process(COMMAND "${CPACK_VORLA_STRIP}" --remove-section=.comment --remove-section=.note
                        "${root}/games/vorla" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CPACK_VORLA_STRIP} ${root}/games/vorla failed: ${status}")
endif()

# The manual page and the changelog compressed as Debian wants them: gzip -9, without the
# file's name and time, so that the same sources make the same package.
foreach(file share/man/man6/vorla.6 share/doc/vorla/changelog)
  execute_process(COMMAND gzip -9nf "${root}/${file}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${root}/${file} failed: ${status}")
  endif()
endforeach()

# The lintian tags that do not apply to this package, each with its reason. (Not file(INSTALL),
# which would put the staging folder under DESTDIR once more.)
file(MAKE_DIRECTORY "${root}/share/lintian/overrides")
file(COPY_FILE "${CPACK_VORLA_LINTIAN_OVERRIDES}" "${root}/share/lintian/overrides/vorla")

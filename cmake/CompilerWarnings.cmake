# SPDX-License-Identifier: GPL-2.0-or-later
# Warnings for the project's own targets; third-party headers come in as SYSTEM.
function(vorla_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wsign-conversion -Wnon-virtual-dtor)
  if(VORLA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# SPDX-License-Identifier: GPL-2.0-or-later
# cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake
#
# The layers of src/ and what each may include, lowest first: a layer includes only its own
# headers and those of the layers it lists. Within a layer, the modules (a header with its source
# file) include one another without a cycle. Prints every breach and fails on any.
cmake_minimum_required(VERSION 3.25)

# A layer is a folder of src/; an include belongs to the layer whose folder holds it.
set(breaches "")
set(layers runtime rules layout qt/toolkit qt/forms qt/app win32/toolkit win32/forms win32/app)
set(allowed_runtime runtime)
set(allowed_rules rules runtime)
# The windows as data, for the front ends' forms; the rules know nothing of the program's
# windows, and the toolkit layers only the vocabulary they share with the windows' description
# (an include allowed by its path, not its folder).
set(allowed_layout layout runtime)
set(shared_vocabulary layout/vocabulary.h)
# The two toolkit layers stand side by side with the same rights: neither knows the game.
set(allowed_qt_toolkit qt/toolkit runtime ${shared_vocabulary})
set(allowed_qt_forms qt/forms qt/toolkit layout rules runtime)
set(allowed_qt_app qt/app qt/forms qt/toolkit layout rules runtime)
# The Win32 front end stands beside the Qt one and knows nothing of it.
set(allowed_win32_toolkit win32/toolkit runtime ${shared_vocabulary})
set(allowed_win32_forms win32/forms win32/toolkit layout rules runtime)
set(allowed_win32_app win32/app win32/forms win32/toolkit layout rules runtime)

# Every source of src/ belongs to a layer: a folder left out of the list would go unchecked.
file(GLOB_RECURSE all_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
foreach(file IN LISTS all_files)
  get_filename_component(folder "${file}" DIRECTORY)
  if(NOT folder IN_LIST layers)
    string(APPEND breaches "  ${file} is in no layer: add ${folder} to the layers\n")
  endif()
endforeach()

foreach(layer IN LISTS layers)
  string(MAKE_C_IDENTIFIER "${layer}" layer_id)
  file(GLOB files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  set(modules "")
  foreach(file IN LISTS files)
    string(REGEX REPLACE "\\.(h|cpp)$" "" module "${file}")
    string(MAKE_C_IDENTIFIER "${module}" id)
    list(APPEND modules "${module}")
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
      get_filename_component(included_layer "${included}" DIRECTORY)
      if(NOT included_layer IN_LIST allowed_${layer_id} AND NOT included IN_LIST allowed_${layer_id})
        list(JOIN allowed_${layer_id} ", " allowed)
        string(APPEND breaches "  ${file} includes ${included}: ${layer} may include only ${allowed}\n")
      endif()
      string(REGEX REPLACE "\\.h$" "" included_module "${included}")
      if(included_layer STREQUAL layer AND NOT included_module STREQUAL module)
        list(APPEND edges_${id} "${included_module}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES modules)

  # Takes away, again and again, the modules that include no module left; what stays is a cycle.
  set(left ${modules})
  set(progress TRUE)
  while(progress)
    set(progress FALSE)
    foreach(module IN LISTS left)
      string(MAKE_C_IDENTIFIER "${module}" id)
      set(leaf TRUE)
      foreach(target IN LISTS edges_${id})
        if(target IN_LIST left)
          set(leaf FALSE)
          break()
        endif()
      endforeach()
      if(leaf)
        list(REMOVE_ITEM left "${module}")
        set(progress TRUE)
      endif()
    endforeach()
  endwhile()
  foreach(module IN LISTS left)
    string(MAKE_C_IDENTIFIER "${module}" id)
    list(JOIN edges_${id} ", " targets)
    string(APPEND breaches "  on or above an include cycle: ${module} includes ${targets}\n")
  endforeach()
endforeach()

if(breaches)
  message(FATAL_ERROR "Layering broken in ${SOURCE_DIR}:\n${breaches}")
endif()
message(STATUS "Layers of ${SOURCE_DIR}: every include points down, no include cycle")

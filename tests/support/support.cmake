# SPDX-License-Identifier: GPL-2.0-or-later
# Reusable helpers for the window tests (modal boxes, typing, running a form modally, grabbing
# pixels). Included by each window test area; the first inclusion defines the library.
if(NOT TARGET vorla_test_support)
  add_library(vorla_test_support STATIC
    "${CMAKE_CURRENT_LIST_DIR}/modal_box_catcher.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/modal_run.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/picture_files.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/typing.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/pixels.cpp")
  target_include_directories(vorla_test_support PUBLIC "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(vorla_test_support PUBLIC vorla_platform Qt6::Widgets Qt6::Test)
  vorla_set_warnings(vorla_test_support)
endif()

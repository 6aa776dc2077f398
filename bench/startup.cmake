# SPDX-License-Identifier: GPL-2.0-or-later
# Start-up to the title window painted: the program against the least Qt Widgets program that
# shows a window of the same size (bench/startup.sh runs both side by side). Not named bench_*:
# it is no Google Benchmark program, and `make bench` runs those.
if(TARGET Qt6::Widgets)
  add_executable(minimal_window minimal_window.cpp)
  target_link_libraries(minimal_window PRIVATE Qt6::Widgets)
  vorla_set_warnings(minimal_window)
endif()

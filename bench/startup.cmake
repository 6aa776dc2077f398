# Start-up to the title window painted: the program against the least Qt Widgets program that
# shows a window of the same size (bench/startup.sh runs both side by side).
if(TARGET Qt6::Widgets)
  add_executable(bench_minimal_window minimal_window.cpp)
  target_link_libraries(bench_minimal_window PRIVATE Qt6::Widgets)
  vorla_set_warnings(bench_minimal_window)
endif()

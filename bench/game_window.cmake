# SPDX-License-Identifier: GPL-2.0-or-later
# One full paint of the game window (background, the whole figure, labels), beside a plain fill of
# the same area. Goal: under 2 ms a paint at scale 1.
if(VORLA_WITH_QT)
  vorla_add_benchmark(bench_game_window
    SOURCES game_window_bench.cpp
    LIBS vorla_windows vorla_resources Qt6::Widgets)
endif()

# SPDX-License-Identifier: GPL-2.0-or-later
# Loading the shipped word list, against a plain split of the same bytes.
vorla_add_benchmark(bench_word_list
  SOURCES word_list_bench.cpp
  LIBS vorla_rules vorla_resources)

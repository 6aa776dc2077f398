# SPDX-License-Identifier: GPL-2.0-or-later
# A pasted proposal of a megabyte: ProposeWord and IsBlank beside a plain memcmp of the same size.
vorla_add_benchmark(bench_proposal
  SOURCES proposal_bench.cpp
  LIBS vorla_rules vorla_resources)

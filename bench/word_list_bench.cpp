// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up cost of the word list: LoadFromResource of the shipped list beside the least any loader
// has to do, the fastest plain split of the same bytes into string views. Goal: the load within
// 3 times the plain split (load_over_split <= 3, printed beside the figure).
#include "rules/word_list.h"
#include "runtime/resources.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

std::string_view ListText() {
    const vorla::ResourceBytes bytes =
        vorla::FindResource(vorla::TWordList::ResourceName, vorla::ResourceType::RCData);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The baseline: the fastest plain split we know of the same bytes into string views, each line
// ended by CR LF, CR or LF. The lines are counted first (memchr, vectorised by the C library) so
// that the vector is allocated once, then each line end is found with memchr as well.
std::vector<std::string_view> PlainSplit(std::string_view text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    // The first `c` in [from, to), or null.
    const auto find = [](const char* from, const char* to, char c) {
        return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(to - from)));
    };
    std::size_t lineFeeds = 0;
    for (const char* p = find(begin, end, '\n'); p != nullptr; p = find(p + 1, end, '\n')) {
        ++lineFeeds;
    }
    std::vector<std::string_view> lines;
    lines.reserve(lineFeeds + 1);
    const char* start = begin;
    while (start < end) {
        const char* const lf = find(start, end, '\n');
        const char* const lineEnd = lf != nullptr ? lf : end;
        // A CR ends a line too, alone or before the LF.
        const char* const cr = find(start, lineEnd, '\r');
        const char* const stop = cr != nullptr ? cr : lineEnd;
        lines.emplace_back(start, static_cast<std::size_t>(stop - start));
        start = cr != nullptr && cr + 1 < end && cr[1] == '\n' ? cr + 2 : stop + 1;
    }
    return lines;
}

void BM_LoadFromResource(benchmark::State& state) {
    for (auto _ : state) {
        vorla::TWordList list;
        list.LoadFromResource();
        benchmark::DoNotOptimize(list.WordCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(ListText().size()));
}
BENCHMARK(BM_LoadFromResource)->Unit(benchmark::kMicrosecond);

void BM_PlainSplit(benchmark::State& state) {
    const std::string_view text = ListText();
    for (auto _ : state) {
        std::vector<std::string_view> lines = PlainSplit(text);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_PlainSplit)->Unit(benchmark::kMicrosecond);

// Both, alternately in the same iterations, so that the ratio is not skewed by the machine's
// load drifting between two separate benchmarks. Counters: the mean time of each in
// microseconds and load_over_split, with the goal beside it.
void BM_LoadVersusPlainSplit(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::string_view text = ListText();
    Clock::duration load{};
    Clock::duration split{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            std::vector<std::string_view> lines = PlainSplit(text);
            benchmark::DoNotOptimize(lines.data());
        }
        const auto t1 = Clock::now();
        {
            vorla::TWordList list;
            list.LoadFromResource();
            benchmark::DoNotOptimize(list.WordCount());
        }
        const auto t2 = Clock::now();
        split += t1 - t0;
        load += t2 - t1;
    }
    const auto us = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["load_us"] = us(load);
    state.counters["split_us"] = us(split);
    state.counters["load_over_split"] = us(load) / us(split);
    state.counters["goal_at_most"] = 3;
    state.SetLabel(us(load) / us(split) <= 3 ? "goal met" : "GOAL MISSED");
}
BENCHMARK(BM_LoadVersusPlainSplit)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

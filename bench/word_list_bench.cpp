// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up cost of the word list: LoadFromResource of the shipped list beside the least any loader
// has to do, a plain split of the same bytes into string views. Goal: the load within 3 times
// the plain split.
#include "rules/word_list.h"
#include "runtime/resources.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string_view>
#include <vector>

namespace {

std::string_view ListText() {
    const vorla::ResourceBytes bytes =
        vorla::FindResource(vorla::TWordList::ResourceName, vorla::ResourceType::RCData);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The baseline: one pass over the bytes, each line a view into them, CR LF, CR or LF ending it.
std::vector<std::string_view> PlainSplit(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < text.size()) {
        lines.push_back(text.substr(start));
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
// microseconds and load_over_split, the goal being at most 3.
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
}
BENCHMARK(BM_LoadVersusPlainSplit)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

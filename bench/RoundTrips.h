// The figures of a round-trip benchmark: the median and the 99th percentile of single round trips.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

inline void reportRoundTrips(benchmark::State& state, std::vector<double> micros)
{
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

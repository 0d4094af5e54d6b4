#pragma once

#include <benchmark/benchmark.h>
#include <chrono>

namespace bench {

using Seconds = std::chrono::duration<double>;

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

// Short runs, many times: they are shuffled among the other benchmarks' runs, so that a busy spell
// of the machine falls on a figure and its baseline alike. The median counts.
inline void repeated(benchmark::internal::Benchmark* benchmark) {
    benchmark->Repetitions(15)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
}

inline void once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}

}  // namespace bench

#pragma once

#include <benchmark/benchmark.h>

namespace tintora::bench {

// True when the benchmark can read the screen; otherwise marks it skipped, and its timing loop
// then does not run.
bool RequireDisplay(benchmark::State& state);

// As RequireDisplay, and a Qt application runs on the xcb platform (bench_main starts one).
bool RequireQtOnXcb(benchmark::State& state);

}  // namespace tintora::bench

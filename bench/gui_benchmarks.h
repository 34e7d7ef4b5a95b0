#pragma once
// The main of a benchmark program that needs the window layer: the benchmarks
// run under its application object.

#include <benchmark/benchmark.h>

#include "platform/gui/application.h"

namespace bench {

// Runs the selected benchmarks; `release` drops what they left (a started
// viewer, a tool window) before the application goes.
template <typename Release>
int RunViewerBenchmarks(int argc, char** argv, Release release) {
    gui::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    release();
    return 0;
}

inline int RunViewerBenchmarks(int argc, char** argv) {
    return RunViewerBenchmarks(argc, argv, [] {});
}

}  // namespace bench

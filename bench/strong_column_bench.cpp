// The strong-column check over the largest building, started as the
// program starts: the joint data of every column, the marks and sums.

#include <benchmark/benchmark.h>

#include "bench/started_viewer.h"
#include "virmon/checks/strong_column_run.h"

namespace {

void BM_StrongColumnRunOfTheLargestBuilding(benchmark::State& state) {
    bench::StartedViewer viewer("strong-column", bench::LargestBuilding);
    if (!bench::ViewerReady(viewer, state)) return;
    for (auto _ : state) {
        virmon::RunStrongColumnCheck();
        benchmark::DoNotOptimize(virmon::CheckRuns.StrongColumnResult);
    }
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["beams"] = model::Model.BeamTotal;
}
BENCHMARK(BM_StrongColumnRunOfTheLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }

// The strong-column check over the largest building, started as the
// program starts: the joint data of every column, the marks and sums; with
// the columns' capacity tables computed side by side (as the viewer runs
// it) and each at its joint's turn.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/started_viewer.h"
#include "virmon/checks/strong_column_run.h"

namespace {

// Ended before the application object, in main.
std::unique_ptr<bench::StartedViewer> TheViewer;

void StrongColumnRun(benchmark::State& state, bool sideBySide) {
    if (!TheViewer) TheViewer = std::make_unique<bench::StartedViewer>("strong-column", bench::LargestBuilding);
    if (!bench::ViewerReady(*TheViewer, state)) return;
    virmon::CheckRuns.CapacitiesSideBySide = sideBySide;
    for (auto _ : state) {
        virmon::RunStrongColumnCheck();
        benchmark::DoNotOptimize(virmon::CheckRuns.StrongColumnResult);
    }
    virmon::CheckRuns.CapacitiesSideBySide = true;
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["beams"] = model::Model.BeamTotal;
}

void BM_StrongColumnRunOfTheLargestBuilding(benchmark::State& state) { StrongColumnRun(state, true); }
BENCHMARK(BM_StrongColumnRunOfTheLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_StrongColumnRunOfTheLargestBuildingSerial(benchmark::State& state) { StrongColumnRun(state, false); }
BENCHMARK(BM_StrongColumnRunOfTheLargestBuildingSerial)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}

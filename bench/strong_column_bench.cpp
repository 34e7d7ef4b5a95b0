// The strong-column check over the largest building, started as the
// program starts: the joint data of every column, the marks and sums; with
// the columns' capacity tables computed side by side and the beams of the
// joints worked out side by side ahead of the walk (as the viewer runs it),
// with the joints' beams gathered at each joint's turn, and with both at
// each joint's turn. `joints_ahead` counts the joints of the last run whose
// beams were taken from the threads.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/started_viewer.h"
#include "virmon/checks/strong_column_run.h"

namespace {

// Ended before the application object, in main.
std::unique_ptr<bench::StartedViewer> TheViewer;

void StrongColumnRun(benchmark::State& state, bool capacitiesSideBySide, bool jointsSideBySide) {
    if (!TheViewer) TheViewer = std::make_unique<bench::StartedViewer>("strong-column", bench::LargestBuilding);
    if (!bench::ViewerReady(*TheViewer, state)) return;
    virmon::CheckRuns.CapacitiesSideBySide = capacitiesSideBySide;
    virmon::CheckRuns.StrongJointsSideBySide = jointsSideBySide;
    for (auto _ : state) {
        virmon::RunStrongColumnCheck();
        benchmark::DoNotOptimize(virmon::CheckRuns.StrongColumnResult);
    }
    virmon::CheckRuns.CapacitiesSideBySide = true;
    virmon::CheckRuns.StrongJointsSideBySide = true;
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["joints_ahead"] = virmon::CheckRuns.StrongJointsTakenAhead;
}

void BM_StrongColumnRunOfTheLargestBuilding(benchmark::State& state) { StrongColumnRun(state, true, true); }
BENCHMARK(BM_StrongColumnRunOfTheLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_StrongColumnRunOfTheLargestBuildingJointsSerial(benchmark::State& state) { StrongColumnRun(state, true, false); }
BENCHMARK(BM_StrongColumnRunOfTheLargestBuildingJointsSerial)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_StrongColumnRunOfTheLargestBuildingSerial(benchmark::State& state) { StrongColumnRun(state, false, false); }
BENCHMARK(BM_StrongColumnRunOfTheLargestBuildingSerial)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}

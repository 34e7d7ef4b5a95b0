// The shear-wall panel design run with the retrofit panel rods, and the
// montage pass of the beam lines, on the largest generated building (99
// storeys, 10 x 12 bays: about 26,000 beams; shear-wall panels on two lines
// of every storey and basement walls all round), in the viewer started on it.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/started_viewer.h"
#include "virmon/columns/panel_capacity.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/panel_run.h"

namespace {

// Ended before the application object, in main.
std::unique_ptr<bench::StartedViewer> TheViewer;

bool Started(benchmark::State& state) {
    if (!TheViewer) {
        demo::BuildingSpec spec = bench::LargestBuilding;
        spec.panelWalls = true;
        TheViewer = std::make_unique<bench::StartedViewer>("panels", spec);
    }
    if (!TheViewer->ok) state.SkipWithError("the viewer did not start on the largest building");
    return TheViewer->ok;
}

void BM_DesignPanelsLargestBuilding(benchmark::State& state) {
    if (!Started(state)) return;
    for (auto _ : state) {
        virmon::DesignPanels();
        virmon::DesignPanelRods();
    }
    state.counters["panels"] = virmon::PanelRunWork.DesignedPanels;
    // Moment capacities of the last run taken from an earlier search of the same inputs.
    state.counters["capacities_taken"] = static_cast<double>(virmon::PanelCapacitiesKept::Taken());
}
BENCHMARK(BM_DesignPanelsLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MontagePassLargestBuilding(benchmark::State& state) {
    if (!Started(state)) return;
    for (auto _ : state) virmon::BeamDesignPass();
}
BENCHMARK(BM_MontagePassLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}

// The wall-diaphragm transfer check over every shear wall of a 99-storey
// building with 40 shear walls a storey (10 x 12 bays, about 4,000 wall
// panels), as the design run makes it, in the viewer started on it.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/largest_building.h"
#include "bench/started_viewer.h"
#include "virmon/design/panel_run.h"
#include "virmon/wall/diaphragm_transfer_check.h"

namespace {

std::unique_ptr<bench::StartedViewer> TheViewer;

bool Started(benchmark::State& state) {
    if (!TheViewer) {
        demo::BuildingSpec spec = bench::LargestBuilding;
        spec.panelWalls = spec.panelChecks = true;
        spec.shearWallsPerStorey = 40;
        TheViewer = std::make_unique<bench::StartedViewer>("diaphragmtransfer", spec);
    }
    if (!TheViewer->ok) state.SkipWithError("the viewer did not start on the walled building");
    return TheViewer->ok;
}

void BM_DiaphragmTransferEveryWall(benchmark::State& state) {
    if (!Started(state)) return;
    for (auto _ : state) virmon::EnterDiaphragmTransferCheck();
    state.counters["panels"] = virmon::PanelRecords();
}
BENCHMARK(BM_DiaphragmTransferEveryWall)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}

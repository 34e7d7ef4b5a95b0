// The panel reinforcement check in design mode over every shear-wall panel
// of a 99-storey building with 40 shear walls a storey (10 x 12 bays, about
// 4,000 panels), in the viewer started on it, and the wall's seismic design
// for every panel. Each pass of the check starts from the panel records as
// the design run wrote them.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/largest_building.h"
#include "bench/started_viewer.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/design/panel_run.h"
#include "virmon/wall/panel_reinforcement.h"
#include "virmon/wall/shear_wall_seismic.h"

namespace {

std::unique_ptr<bench::StartedViewer> TheViewer;

bool Started(benchmark::State& state) {
    if (!TheViewer) {
        demo::BuildingSpec spec = bench::LargestBuilding;
        spec.panelWalls = spec.panelChecks = true;
        spec.shearWallsPerStorey = 40;
        TheViewer = std::make_unique<bench::StartedViewer>("panelcheck", spec);
    }
    if (!TheViewer->ok) state.SkipWithError("the viewer did not start on the walled building");
    return TheViewer->ok;
}

void BM_PanelChecksDesignMode(benchmark::State& state) {
    if (!Started(state)) return;
    const std::int32_t n = virmon::PanelRecords();
    std::vector<model::VerticalRebarRecord> saved(static_cast<std::size_t>(n) + 1);
    for (std::int32_t k = 1; k <= n; ++k) rt::Get(model::PanelRebarFileNo, k, saved[static_cast<std::size_t>(k)]);
    std::int32_t failing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (std::int32_t k = 1; k <= n; ++k) rt::Put(model::PanelRebarFileNo, k, saved[static_cast<std::size_t>(k)]);
        failing = 0;
        state.ResumeTiming();
        for (std::int32_t k = 1; k <= n; ++k) failing += virmon::ComputePanelReinforcement(k, -1) != 0;
    }
    state.counters["panels"] = n;
    state.counters["failing"] = failing;
}
BENCHMARK(BM_PanelChecksDesignMode)->Unit(benchmark::kMillisecond)->Iterations(2);

// The wall's seismic moment and capacity for every panel, as the design run
// asks for it: each wall stack is walked once for the whole pass.
void BM_ShearWallSeismicEveryPanel(benchmark::State& state) {
    if (!Started(state)) return;
    const std::int32_t n = virmon::PanelRecords();
    for (auto _ : state) {
        const virmon::WallStacksKept stacks;
        for (std::int32_t k = 1; k <= n; ++k) {
            double ratio = 0, beta = 0, shear = 0;
            virmon::ShearWallSeismicDesign(k, ratio, beta, shear);
            benchmark::DoNotOptimize(shear);
        }
    }
    state.counters["panels"] = n;
}
BENCHMARK(BM_ShearWallSeismicEveryPanel)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same outside a run: every call walks its whole stack again.
void BM_ShearWallSeismicEveryPanelEachWalk(benchmark::State& state) {
    if (!Started(state)) return;
    const std::int32_t n = virmon::PanelRecords();
    for (auto _ : state) {
        for (std::int32_t k = 1; k <= n; ++k) {
            double ratio = 0, beta = 0, shear = 0;
            virmon::ShearWallSeismicDesign(k, ratio, beta, shear);
            benchmark::DoNotOptimize(shear);
        }
    }
    state.counters["panels"] = n;
}
BENCHMARK(BM_ShearWallSeismicEveryPanelEachWalk)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}

// The masonry walls of a 99-storey masonry building of about 5,000 piers:
// the pier table, then the rigidity report with its checks and write-backs.

#include <benchmark/benchmark.h>

#include "bench/started_viewer.h"
#include "tools/demo/demo_masonry_walls.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/rigidity_centre_report.h"

namespace {

demo::BuildingSpec MasonryTower() {
    demo::BuildingSpec spec{99, 3, 3, 5.0, 4.0, 3.0};
    demo::ParseMasonryWalls("masonry", spec);
    return spec;
}

void BM_PierTableOfA99StoreyMasonryBuilding(benchmark::State& state) {
    bench::StartedViewer viewer("masonry-piers", MasonryTower());
    if (!bench::ViewerReady(viewer, state)) return;
    for (auto _ : state) virmon::PrepareMasonryStoreyWalls();
    state.counters["piers"] = virmon::MasonryPiers.MasonryWallCount;
}
BENCHMARK(BM_PierTableOfA99StoreyMasonryBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RigidityReportOfA99StoreyMasonryBuilding(benchmark::State& state) {
    bench::StartedViewer viewer("masonry-report", MasonryTower());
    if (!bench::ViewerReady(viewer, state)) return;
    std::size_t lines = 0;
    for (auto _ : state) lines = virmon::MasonryRigidityCentreLines(0).size();
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_RigidityReportOfA99StoreyMasonryBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }

// The masonry walls of a 99-storey masonry building of about 5,000 piers:
// the pier table, the rigidity report with its checks and write-backs, and
// the wall assessment of the piers with the storey shear capacity table.

#include <benchmark/benchmark.h>

#include "bench/started_viewer.h"
#include "common/picture/storey_picture.h"
#include "model/project/working_folder.h"
#include "platform/rt/filesys.h"
#include "tools/demo/demo_masonry_walls.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/masonry/assessment_report.h"
#include "virmon/masonry/masonry_report_output.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/storey_pictures.h"
#include "virmon/masonry/storey_shear_capacity_report.h"
#include "virmon/masonry/rigidity_centre_report.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/view3d/view3d_services.h"

namespace {

demo::BuildingSpec MasonryTower() {
    demo::BuildingSpec spec{99, 3, 3, 5.0, 4.0, 3.0};
    demo::ParseMasonryWalls("masonry", spec);
    return spec;
}

void BM_PierTableOfA99StoreyMasonryBuilding(benchmark::State& state) {
    bench::StartedViewer viewer("masonry-piers", MasonryTower());
    if (!bench::ViewerReady(viewer, state)) return;
    // The storey pictures are drawn once, when their files are missing: the
    // first preparation draws them, the timed ones find them.
    virmon::PrepareMasonryStoreyWalls();
    for (auto _ : state) virmon::PrepareMasonryStoreyWalls();
    state.counters["piers"] = virmon::MasonryPiers.MasonryWallCount;
}
BENCHMARK(BM_PierTableOfA99StoreyMasonryBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RigidityReportOfA99StoreyMasonryBuilding(benchmark::State& state) {
    bench::StartedViewer viewer("masonry-report", MasonryTower());
    if (!bench::ViewerReady(viewer, state)) return;
    virmon::PrepareMasonryStoreyWalls();
    std::size_t lines = 0;
    for (auto _ : state) lines = virmon::MasonryRigidityCentreLines(0).size();
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_RigidityReportOfA99StoreyMasonryBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WallAssessmentOfA99StoreyMasonryBuilding(benchmark::State& state) {
    bench::StartedViewer viewer("masonry-assessment", MasonryTower());
    if (!bench::ViewerReady(viewer, state)) return;
    virmon::PrepareMasonryStoreyWalls();
    std::size_t lines = 0;
    for (auto _ : state) {
        virmon::PrepareMasonryStoreyWalls();
        lines = virmon::MasonryWallAssessmentLines(0).size() + virmon::MasonryStoreyShearCapacity(0).Lines.size();
    }
    state.counters["piers"] = virmon::MasonryPiers.MasonryWallCount;
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_WallAssessmentOfA99StoreyMasonryBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

// The 99 storey pictures drawn and written, as the first masonry report of
// a project makes them.
void BM_StoreyPicturesOfA99StoreyMasonryBuilding(benchmark::State& state) {
    bench::StartedViewer viewer("masonry-pictures", MasonryTower());
    if (!bench::ViewerReady(viewer, state)) return;
    virmon::PrepareMasonryStoreyWalls();
    const std::string first = common::StoreyWallPicturePath(model::Paths.ProjectBasePath, "1");
    for (auto _ : state) {
        rt::Kill(first);
        virmon::WriteStoreyWallPictures();
    }
}
BENCHMARK(BM_StoreyPicturesOfA99StoreyMasonryBuilding)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first masonry report of the project as the engineer gets it in the
// main window's list: the piers, the storey pictures drawn and written, the
// assessment with its storey pictures read back, and the storey shear
// capacity table.
void BM_FirstMasonryReportOfA99StoreyMasonryBuilding(benchmark::State& state) {
    bench::StartedViewer viewer("masonry-first-report", MasonryTower());
    if (!bench::ViewerReady(viewer, state)) return;
    const std::string first = common::StoreyWallPicturePath(model::Paths.ProjectBasePath, "1");
    int items = 0;
    const std::int32_t paints = virmon::View3D.ScenePaints;
    for (auto _ : state) {
        state.PauseTiming();
        if (rt::FileExists(first)) rt::Kill(first);
        viewer.window->ZovList1.Clear();
        state.ResumeTiming();
        virmon::ZovListLines out(viewer.window->ZovList1);
        virmon::WriteMasonryReports(out, 2, 10);
        items = out.Count();
    }
    state.counters["piers"] = virmon::MasonryPiers.MasonryWallCount;
    state.counters["items"] = items;
    // The 3D view's repaints while the reports ran (the pending events let
    // run after every storey picture).
    state.counters["paints"] = virmon::View3D.ScenePaints - paints;
}
BENCHMARK(BM_FirstMasonryReportOfA99StoreyMasonryBuilding)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }

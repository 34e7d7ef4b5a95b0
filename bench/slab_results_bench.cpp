// The slab results on the largest generated building (about 15,000 slabs
// and 30,000 beams): the slab result sheet with its plan on the second
// result picture, the plan alone, and the redesign of one slab.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/started_viewer.h"
#include "model/project/project_model.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/slab/slab_plan.h"
#include "virmon/slab/slab_redesign.h"
#include "virmon/slab/slab_sheet.h"

using namespace model;

namespace {

struct LargeViewer : bench::StartedViewer {
    LargeViewer() : bench::StartedViewer("slabs", bench::LargestBuilding) {}
};

std::unique_ptr<LargeViewer> TheViewer;

LargeViewer& Viewer() {
    if (!TheViewer) TheViewer = std::make_unique<LargeViewer>();
    return *TheViewer;
}

// A slab of the middle storey.
std::int32_t MiddleSlab() { return std::max<std::int32_t>(1, Model.FloorCount / 2); }

// The full sheet: loads, design rows, bars, status, sketch, and the slab's
// plan over its storey on the second picture.
void BM_SlabSheetWithPlan(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    virmon::MainState.ScreenWidthPx = 1280;
    const std::int32_t slab = MiddleSlab();
    for (auto _ : state) virmon::ShowSlabResults(slab, 0);
    state.counters["slabs"] = Model.FloorCount;
    state.counters["beams"] = Model.BeamCount;
}
BENCHMARK(BM_SlabSheetWithPlan)->Unit(benchmark::kMillisecond);

void BM_SlabPlan(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    virmon::SheetHost.ResultPictureIndex = 1;
    const std::int32_t slab = MiddleSlab();
    for (auto _ : state) virmon::ShowSlab(slab);
    virmon::SheetHost.ResultPictureIndex = 0;
}
BENCHMARK(BM_SlabPlan)->Unit(benchmark::kMillisecond);

void BM_OptimiseSlab(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    const std::int32_t slab = MiddleSlab();
    for (auto _ : state) virmon::OptimiseSlab(slab, 0);
}
BENCHMARK(BM_OptimiseSlab)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}

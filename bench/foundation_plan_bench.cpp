// The foundation plan of the largest generated building that fits the member
// tables (88 storeys, 12 x 12 bays, single footings, tie beams, a strip and a
// raft), with the pile table filled to its end (5002 piles on a grid under
// the building): the full and the quick drawing, the foundation member
// search under the mouse, and the pile-to-foundation assignment.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/started_viewer.h"
#include "model/project/project_model.h"
#include "platform/gui/application.h"
#include "virmon/plan/foundation_plan.h"
#include "virmon/plan/plan_services.h"

using namespace model;

namespace {

// The viewer on the largest square building with the pile table filled, the
// foundation plan current.
struct LargeViewer : bench::StartedViewer {
    LargeViewer() : bench::StartedViewer("foundation", bench::LargestSquareBuilding) {
        // Piles on a grid over the building's extents.
        const virmon::PlanViewState& pv = virmon::PlanView;
        const int side = 70;
        for (int k = 0; k < 5002; ++k) {
            model::PileEntry& p = Model.PileTable[k + 1];
            p.PileValue = 40;
            p.V4 = static_cast<float>(pv.BuildingExtentMinX + (pv.BuildingExtentMaxX - pv.BuildingExtentMinX) * (k % side) / (side - 1));
            p.V5 = static_cast<float>(pv.BuildingExtentMinY + (pv.BuildingExtentMaxY - pv.BuildingExtentMinY) * (k / side) / (side - 1));
        }
        virmon::AssignPilesToFoundations();
        Model.CurrentStorey = -1;
        virmon::ComputePlanExtents();
    }
};

std::unique_ptr<LargeViewer> TheViewer;

LargeViewer& Viewer() {
    if (!TheViewer) TheViewer = std::make_unique<LargeViewer>();
    return *TheViewer;
}

void BM_DrawFoundationPlan(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    virmon::PlanView.PlanDrawMode = static_cast<std::uint8_t>(state.range(0));
    for (auto _ : state) virmon::DrawStoreyPlan(Model.CurrentStorey);
    virmon::PlanView.PlanDrawMode = 0;
    state.counters["piles"] = virmon::PileCount;
}
// 0: the full drawing; 1: the quick drawing of a wheel notch.
BENCHMARK(BM_DrawFoundationPlan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FoundationMemberUnderCursor(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    const float w = virmon::PlanPicWidth(), h = virmon::PlanPicHeight();
    int step = 0;
    for (auto _ : state) {
        const float x = 30 + static_cast<float>((step * 37) % static_cast<int>(w - 60));
        const float y = 30 + static_cast<float>((step * 53) % static_cast<int>(h - 60));
        std::int32_t kind = 0, number = 0;
        std::string text;
        virmon::ShowMemberUnderCursor(kind, number, x, y, text);
        benchmark::DoNotOptimize(kind);
        ++step;
    }
}
BENCHMARK(BM_FoundationMemberUnderCursor)->Unit(benchmark::kMicrosecond);

void BM_AssignPilesToFoundations(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    for (auto _ : state) virmon::AssignPilesToFoundations();
    state.counters["piles"] = virmon::PileCount;
}
BENCHMARK(BM_AssignPilesToFoundations)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}

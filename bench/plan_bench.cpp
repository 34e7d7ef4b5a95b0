// The storey plan on the largest generated building that fits the member
// tables (88 storeys, 12 x 12 bays: 312 beams, 169 columns and 144 slabs a
// storey): a full redraw of a storey with its marks and labels, a quick
// (wheel) redraw, and the member search under the mouse over the plan.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/started_viewer.h"
#include "model/project/project_model.h"
#include "platform/gui/application.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_services.h"

using namespace model;

namespace {

// The viewer on the largest square building, a middle storey current.
struct LargeViewer : bench::StartedViewer {
    LargeViewer() : bench::StartedViewer("plan", bench::LargestSquareBuilding) {
        Model.CurrentStorey = 44;
        virmon::ComputePlanExtents();
    }
};

std::unique_ptr<LargeViewer> TheViewer;

LargeViewer& Viewer() {
    if (!TheViewer) TheViewer = std::make_unique<LargeViewer>();
    return *TheViewer;
}

void BM_DrawStoreyPlan(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    virmon::PlanView.PlanDrawMode = static_cast<std::uint8_t>(state.range(0));
    for (auto _ : state) virmon::DrawStoreyPlan(Model.CurrentStorey);
    virmon::PlanView.PlanDrawMode = 0;
    state.counters["beams"] = 312;
}
// 0: the full drawing with marks and legend; 1: the quick drawing of a wheel notch.
BENCHMARK(BM_DrawStoreyPlan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The parts of the full drawing that the quick drawing leaves out.
void BM_MemberMarks(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    for (auto _ : state) virmon::DrawMemberMarks(Model.CurrentStorey);
}
BENCHMARK(BM_MemberMarks)->Unit(benchmark::kMillisecond);

void BM_AxisLabelsAndLegend(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    for (auto _ : state) virmon::DrawPerformanceLegend();
}
BENCHMARK(BM_AxisLabelsAndLegend)->Unit(benchmark::kMillisecond);

void BM_MemberUnderCursor(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    const float w = virmon::PlanPicWidth(), h = virmon::PlanPicHeight();
    int step = 0;
    for (auto _ : state) {
        // A walk over the plan: slabs, beams and columns under the pointer in turn.
        const float x = 30 + static_cast<float>((step * 37) % static_cast<int>(w - 60));
        const float y = 30 + static_cast<float>((step * 53) % static_cast<int>(h - 60));
        std::int32_t kind = 0, number = 0;
        std::string text;
        virmon::ShowMemberUnderCursor(kind, number, x, y, text);
        benchmark::DoNotOptimize(kind);
        ++step;
    }
}
BENCHMARK(BM_MemberUnderCursor)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}

// The storey plan on the largest generated building that fits the member
// tables (88 storeys, 12 x 12 bays: 312 beams, 169 columns and 144 slabs a
// storey): a full redraw of a storey with its marks and labels, a quick
// (wheel) redraw, both again after a pan, the steel passes with full tables
// and the member search under the mouse over the plan.
// The timed redraw is the plan drawing alone: the 3D view is not docked, so
// the redraw does not rebuild it, and no events are processed, so the
// picture is not shown on the screen in between. A view drawn again draws
// its wide outlines from the strokes the picture remembers; after a pan
// every outline is new and goes to the stroker.
// With ZOV_BENCH_PICTURES set to a folder, the redraws of the same view
// and the steel passes save the picture they drew there (plan_<mode>.png,
// steel.png), for comparing the pixels of two builds.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/started_viewer.h"
#include "model/project/project_model.h"
#include "platform/gui/application.h"
#include "platform/gui/picture.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_view.h"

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

// Saves the plan picture as it was last drawn, when a folder is asked for.
void SavePlanPicture(const std::string& name) {
    const char* folder = std::getenv("ZOV_BENCH_PICTURES");
    gui::Picture* p = virmon::PlanPicture();
    if (folder && *folder && p) p->Image().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

LargeViewer& Viewer() {
    if (!TheViewer) TheViewer = std::make_unique<LargeViewer>();
    return *TheViewer;
}

void BM_DrawStoreyPlan(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    virmon::PlanView.PlanDrawMode = static_cast<std::uint8_t>(state.range(0));
    for (auto _ : state) virmon::DrawStoreyPlan(Model.CurrentStorey);
    SavePlanPicture("plan_" + std::to_string(state.range(0)));
    virmon::PlanView.PlanDrawMode = 0;
    state.counters["beams"] = 312;
}
// 0: the full drawing with marks and legend; 1: the quick drawing of a wheel notch.
BENCHMARK(BM_DrawStoreyPlan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same drawings with the view moved before each to a place it has not
// had (a thousand places a pixel apart, 100 across and 10 down, taken in
// turn over all runs): no stroke lies where it lay before, so every wide
// outline goes to the stroker.
void BM_DrawStoreyPlanAfterAPan(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    virmon::PlanView.PlanDrawMode = static_cast<std::uint8_t>(state.range(0));
    const double scale = virmon::PlanScale(), x = virmon::PlanOffsetX(), y = virmon::PlanOffsetY();
    static int place = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int at = 1 + place++ % 1000;
        virmon::SetPlanView(scale, x + (at % 100) / scale, y + (at / 100) / scale);
        state.ResumeTiming();
        virmon::DrawStoreyPlan(Model.CurrentStorey);
    }
    virmon::SetPlanView(scale, x, y);
    virmon::PlanView.PlanDrawMode = 0;
    state.counters["beams"] = 312;
}
BENCHMARK(BM_DrawStoreyPlanAfterAPan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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

// The steel passes with the steel tables full on the storey shown: 500
// trusses of 100 chord members and 500 roof covers of 80 purlin rows with
// sag rods, 11 bracing bays and 50 openings. The tables are emptied again
// afterwards, so that the other benchmarks draw the concrete storey alone.
void BM_SteelPassesFullTables(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    const std::int32_t storey = Model.CurrentStorey;
    const float level = Model.StoreyTable[storey].Level;
    Model.SteelFrameCount = 500;
    for (int t = 1; t <= 500; ++t) {
        SteelFrameEntry& e = Model.SteelFrameTable[t];
        e.Name = "T" + std::to_string(t);
        e.StoreyIndex = static_cast<std::int16_t>(storey);
        e.V23 = 0, e.V24 = static_cast<float>(t % 48), e.LevelValue = level;
        e.V26 = 60, e.V27 = e.V24, e.V28 = level;
        e.SectionCount = 100;
        for (int m = 1; m <= 100; ++m) {
            SteelFrameSection& s = e.Sections[m];
            s.TextB = "HE 200 A";
            s.V1 = 1;
            s.V10 = static_cast<float>((m - 1) * 0.6);
            s.V13 = static_cast<float>(m * 0.6);
        }
    }
    Model.SteelShellCount = 500;
    for (int c = 1; c <= 500; ++c) {
        SteelShellEntry& e = Model.SteelShellTable[c];
        e.StoreyIndex = static_cast<std::int16_t>(storey);
        e.V3 = 5;
        e.V10 = 3;
        e.ValueCount = 80;
        const float x = static_cast<float>(c % 12) * 5, y = static_cast<float>(c % 10) * 4;
        e.V33 = x, e.V34 = y, e.LevelValue = level;
        e.V36 = x + 5, e.V37 = y, e.V38 = level;
        e.V39 = x, e.V40 = y + 4, e.V41 = level + 0.5f;
        e.V42 = x + 5, e.V43 = y + 4, e.V44 = level + 0.5f;
        e.RowCountC = 11;
        for (int p = 1; p <= 11; ++p) {
            e.RowsC[p].V1 = 67;
            e.RowsC[p].V2 = static_cast<float>(p * 7);
        }
        e.RowCountD = 50;
        for (int q = 1; q <= 50; ++q) {
            PointRow& o = e.RowsD[q];
            o.PointCount = 10;
            for (int k = 1; k <= 10; ++k) o.Points[k] = {static_cast<float>(k % 5) * 0.3f, static_cast<float>(k / 5) * 0.3f};
        }
    }
    for (auto _ : state) {
        virmon::DrawPlanTrusses(storey);
        virmon::DrawPlanCovers(storey);
    }
    SavePlanPicture("steel");
    state.counters["chords"] = 50000;
    state.counters["purlins"] = 40000;
    Model.SteelFrameCount = 0;
    Model.SteelShellCount = 0;
}
BENCHMARK(BM_SteelPassesFullTables)->Unit(benchmark::kMillisecond);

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

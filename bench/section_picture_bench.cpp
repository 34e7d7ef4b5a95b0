// A mouse move over the section picture of a polygon wall at the editor's
// limits: 10,005 bars in 100 groups and a 500-point outline. The pointer
// rests where no bar and no edge is, so every bar and every edge is tested;
// the drag step snaps a group end onto its line.

#include <benchmark/benchmark.h>

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/editor_redraw.h"
#include "virmon/rebar_edit/section_geometry.h"
#include "virmon/toolwindows/section_picture_input.h"

namespace {

using namespace virmon;

// A 499-sided polygon of radius 2000 cm, its vertices the bar corners; 100
// groups of 100 bars (one of 105) along the first edges, drawn at 0.3 pixels
// per cm.
void LargestSection() {
    ColumnEditor = ColumnEditorState{};
    ColumnEditor.SectionKindNow = 3;
    ColumnEditor.CurrentMemberKind = 3;
    ColumnEditor.SectionView[0] = 1;
    ColumnEditor.SectionView[1] = 700, ColumnEditor.SectionView[2] = 700, ColumnEditor.SectionView[3] = 0.3f;
    common::WorkPolygon = common::WorkPolygonState{};
    common::WorkPolygonState& w = common::WorkPolygon;
    SectionGeometry = SectionGeometryState{};
    const int sides = 499;
    for (int i = 1; i <= sides + 1; ++i) {
        const double a = 2 * 3.14159265358979 * (i - 1) / sides;
        w.WorkPolygonX[i] = static_cast<float>(2000 * std::cos(a)), w.WorkPolygonY[i] = static_cast<float>(2000 * std::sin(a));
        SectionGeometry.CoverPolygonX[i] = 0.98f * w.WorkPolygonX[i], SectionGeometry.CoverPolygonY[i] = 0.98f * w.WorkPolygonY[i];
    }
    w.WorkPolygonCount = sides + 1;
    SectionGeometry.SideCount = sides;
    ColumnBars = ColumnBarState{};
    for (int g = 1; g <= MaxEditorBarLines; ++g) {
        ColumnBarLine l;
        l.Code = g;
        l.Bars = g == 1 ? 105 : 100;
        l.Diameter = 16;
        l.X2 = SectionGeometry.CoverPolygonX[g], l.Y2 = SectionGeometry.CoverPolygonY[g];
        const int before = g == 1 ? sides : g - 1;
        l.X1 = SectionGeometry.CoverPolygonX[before], l.Y1 = SectionGeometry.CoverPolygonY[before];
        ColumnBars.BarLines.push_back(l);
    }
    RebuildLineBars(false);
    SectionPicture = SectionPictureState{};
}

void BM_SectionHoverOverAllBars(benchmark::State& state) {
    LargestSection();
    for (auto _ : state) {
        SectionMouseMove(0, 700, 700);  // the centre: nothing under the pointer
        benchmark::DoNotOptimize(SectionPicture.HotGroup);
    }
    state.counters["bars"] = ColumnBars.BarCount();
    state.counters["edges"] = common::WorkPolygon.WorkPolygonCount - 1;
}
BENCHMARK(BM_SectionHoverOverAllBars)->Unit(benchmark::kMicrosecond);

void BM_SectionDragStep(benchmark::State& state) {
    LargestSection();
    ColumnEditor.SelectedLine = 50;
    SectionPicture.DragState = 2;
    SectionPicture.GrabbedEnd = 1;
    for (auto _ : state) {
        SectionMouseMove(1, 800, 650);
        benchmark::DoNotOptimize(SectionPicture.MarkerX);
    }
}
BENCHMARK(BM_SectionDragStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

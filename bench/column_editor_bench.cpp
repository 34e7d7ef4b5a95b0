// The column reinforcement editor on the largest generated building (about
// 14,000 columns with their bar lines in ".PMX"): a polygon apply that
// rewrites a column's bar lines and its ".SMX" record, and the section
// geometry with the end zones of an L-shaped wall.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/started_viewer.h"
#include "common/geometry/work_polygon.h"
#include "model/project/project_model.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/rebar_edit/column_apply.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/section_geometry.h"

using namespace model;

namespace {

struct LargeViewer : bench::StartedViewer {
    LargeViewer() : bench::StartedViewer("column-editor", bench::LargestBuilding) {}
};

std::unique_ptr<LargeViewer> TheViewer;

LargeViewer& Viewer() {
    if (!TheViewer) TheViewer = std::make_unique<LargeViewer>();
    return *TheViewer;
}

// The apply of a column edited as a polygon section: its bar lines written
// back in place, the capacity check and the ".SMX" record.
void BM_PolygonApply(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    const std::int32_t column = Model.ColumnCount - 1;
    std::string summary;
    virmon::LoadColumnBars(column, summary, 0, 0);
    virmon::ColumnEditorState& e = virmon::ColumnEditor;
    e = virmon::ColumnEditorState{};
    e.CurrentMemberKind = 3;
    e.CurrentMemberNumber = column;
    e.SectionKindNow = 3;
    e.EditTieDia = 8, e.EditTieSpacing = 15, e.EditTieDenseSpacing = 10;
    for (auto _ : state) benchmark::DoNotOptimize(virmon::ApplyColumnEditChecked());
    state.counters["lines"] = virmon::ColumnBars.BarLineCount();
}
BENCHMARK(BM_PolygonApply)->Unit(benchmark::kMillisecond);

// Cover polygon, facing sides, web lines and end zones of an L-shaped wall.
void BM_LWallGeometry(benchmark::State& state) {
    common::WorkPolygonState& w = common::WorkPolygon;
    const float xs[] = {0, 0, 25, 25, 300, 300, 0}, ys[] = {0, 200, 200, 25, 25, 0, 0};
    virmon::SectionGeometryInput in;
    in.WallDirection = 1;
    in.ThicknessFactor = 2;
    in.LengthFactor = 0.2f;
    for (auto _ : state) {
        for (int i = 0; i < 7; ++i) w.WorkPolygonX[i + 1] = xs[i], w.WorkPolygonY[i + 1] = ys[i];
        w.WorkPolygonCount = 7;
        virmon::ColumnSectionGeometry(in);
        benchmark::DoNotOptimize(virmon::SectionGeometry.SectionSides[0].SideNumber);
    }
}
BENCHMARK(BM_LWallGeometry)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}

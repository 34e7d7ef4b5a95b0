// Drawing of a floor slab on the storey plan from a long outline: the
// 5001-point outline (a slab with curved edges broken into many points)
// filled plain, and ribbed in two directions.
#include <benchmark/benchmark.h>

#include <cmath>

#include <QGuiApplication>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_state.h"
#include "platform/gui/picture.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/geometry/model_fields.h"
#include "model/geometry/model_supplement.h"
#include "virmon/sheets/plan_slab.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"

using namespace model;

namespace {

using namespace model::sheetfields;

// Times repeated drawing of one slab whose outline is computed beforehand. PrepareSlab resets the
// model and the sheet state, then writes axes, corners and screen points into globals; DrawSlab
// adds the rib settings, creates the picture and times only the draw call. The benchmarks differ
// just in the flags and picture size they hand to DrawSlab. A Qt application object is created in
// main before any of them runs.
constexpr int OutlinePoints = 5000;  // elements 0..5000, the last repeating the first

// A 12 x 8 m slab whose four sides bulge slightly, each side 1250 points.
void PrepareSlab(double scale) {
    model::ResetProjectModel();
    model::Supplement = model::ModelSupplement{};
    model::ResultFiles.FloorResults[1] = model::FloorResultCopy{};
    virmon::SheetHost = virmon::SheetHostState{};
    virmon::SheetHost.PlanScale = scale;
    virmon::SheetHost.PlanOriginX = 1;
    virmon::SheetHost.PlanOriginY = 1;
    virmon::SheetHost.DrawAreaWidth = 1200;
    virmon::SheetHost.DrawAreaHeight = 1000;
    common::Axes.XAxisTable[1] = {0, 0, ""};
    common::Axes.XAxisTable[2] = {0, 12, ""};
    common::Axes.YAxisTable[1] = {0, 0, ""};
    common::Axes.YAxisTable[2] = {0, 8, ""};
    SideAxis(1, 1) = 1001;
    SideAxis(1, 2) = 1002;
    SideAxis(1, 3) = 2001;
    SideAxis(1, 4) = 2002;
    const double cx[4] = {0, 12, 12, 0}, cy[4] = {0, 0, 8, 8};
    auto& w = common::WorkPolygon;
    // Metres become whole pixels with the same offset of 1 as PlanOriginX and PlanOriginY. At
    // scale 80, x = 12 gives 13 × 80 = 1040 and y = 8 gives 720, so the slab fits the 1200 × 1000
    // draw area.
    auto pixel = [scale](double v) { return std::nearbyint((v + 1) * scale); };
    for (int c = 0; c < 4; ++c) {
        // Corners are kept twice: in metres in elements 1 to 4 and in pixels in elements 11 to 14.
        // Both sets must describe the same rectangle.
        w.WorkPolygonX[c + 1] = static_cast<float>(cx[c]);
        w.WorkPolygonY[c + 1] = static_cast<float>(cy[c]);
        w.WorkPolygonX[c + 11] = static_cast<float>(pixel(cx[c]));
        w.WorkPolygonY[c + 11] = static_cast<float>(pixel(cy[c]));
    }
    auto& pts = virmon::Sheets.ScreenPoints;
    // OutlinePoints must divide by 4. With 5002 the sides would still fill only elements 0 to
    // 4999, leaving 5000 and 5001 unwritten.
    const int perSide = OutlinePoints / 4;
    int e = 0;
    for (int side = 0; side < 4; ++side) {
        const int a = side, b = (side + 1) % 4;
        virmon::SheetHost.EdgeEnds[side] = e;
        for (int i = 0; i < perSide; ++i, ++e) {
            const double t = static_cast<double>(i) / perSide;
            // The bulge is zero at t = 0, so each side starts exactly on its corner, and it peaks
            // at 0.15 m at mid-side. The side's end point is left to the next side as its first.
            const double bulge = 0.15 * std::sin(3.14159265358979 * t);
            // The corners run in order round the slab, so this normal points outwards: side 0
            // gives (0, -12), and its midpoint moves to y = -0.15, pixel 68 instead of 80.
            const double nx = (cy[b] - cy[a]), ny = -(cx[b] - cx[a]);
            const double len = std::hypot(nx, ny);
            const double x = cx[a] + (cx[b] - cx[a]) * t + bulge * nx / len;
            const double y = cy[a] + (cy[b] - cy[a]) * t + bulge * ny / len;
            pts[e] = {static_cast<int32_t>(pixel(x)), static_cast<int32_t>(pixel(y))};
        }
    }
    virmon::SheetHost.EdgeEnds[0] = 0;
    for (int k = 1; k <= 3; ++k) virmon::SheetHost.EdgeEnds[k] = k * perSide;
    pts[OutlinePoints] = pts[0];
}

// The rib and side settings come after PrepareSlab because it resets the model. All iterations
// draw on the same picture, so later ones paint over an already drawn slab.
void DrawSlab(benchmark::State& state, bool ribbed, bool edgeRibs = true, int pictureSize = 1200) {
    PrepareSlab(80);
    if (ribbed) {
        SlabType(1) = 0;
        RibWidth(1) = 12;
        RibSpacing(1) = 50;
    }
    if (!edgeRibs)
        for (int k = 1; k <= 4; ++k) SideCode(1, k) = 1;
    // The 5/6 ratio gives 1200 × 1000, matching the draw area, while size 6 gives only 6 × 5
    // pixels.
    gui::Picture pic(pictureSize, pictureSize * 5 / 6);
    pic.SetScaleMode(gui::vbPixels);
    pic.SetBackColor(0);
    for (auto _ : state) {
        int32_t hatch = 0;
        virmon::DrawPlanSlab(1, pic, OutlinePoints, 9, 1, hatch);
        benchmark::DoNotOptimize(pic.GetPixel(500, 400));
    }
}

void BM_PlanSlabPlain(benchmark::State& state) { DrawSlab(state, false); }
BENCHMARK(BM_PlanSlabPlain)->Unit(benchmark::kMillisecond);

void BM_PlanSlabRibbed(benchmark::State& state) { DrawSlab(state, true); }
BENCHMARK(BM_PlanSlabRibbed)->Unit(benchmark::kMillisecond);

void BM_PlanSlabRibbedNoEdge(benchmark::State& state) { DrawSlab(state, true, false); }
BENCHMARK(BM_PlanSlabRibbedNoEdge)->Unit(benchmark::kMillisecond);

// The same on a picture too small to show it: the geometry of the slab
// drawing with next to no pixels to set.
void BM_PlanSlabRibbedGeometry(benchmark::State& state) { DrawSlab(state, true, true, 6); }
BENCHMARK(BM_PlanSlabRibbedGeometry)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt reads the platform name when the application object is constructed, so it must be set
    // first. The application then removes its own arguments before the benchmark library checks
    // the rest.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

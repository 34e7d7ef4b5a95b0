// The frame drawing of one axis of the largest generated building (99
// storeys of 10 x 12 bays: about 14,000 columns and 26,000 beams): the
// measure pass that walks every beam and column of the building, and the
// redraw after a pan (every beam tested again, the marked columns redrawn,
// one record read per member on the axis). The redraw should stay well
// under 50 ms.

#include <benchmark/benchmark.h>

#include "bench/gui_benchmarks.h"
#include "bench/largest_building.h"
#include "model/results/result_files.h"
#include "platform/gui/picture.h"
#include "platform/rt/filetable.h"
#include "virmon/displacements/frame_drawing.h"
#include "virmon/displacements/frame_window.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/sheets/sheet_state.h"
#include "virmon/sheets/sheet_host.h"

namespace {

using namespace virmon;

struct LargestFrame {
    bench::WrittenProject project{"frame-drawing", bench::LargestBuilding};
    gui::Picture plan{1600, 1000};
    gui::Picture frame{1600, 1000};
    LargestFrame() {
        bench::FillModel(bench::LargestBuilding);
        bench::OpenResultFilesOf(project.folder / "DEMO");
        SheetHost.PlanPicture = &plan;
        SheetHost.ResultPictures[0] = &frame;
        MainState.CombinationCode = 1;
    }
};

LargestFrame& Frame() {
    static LargestFrame f;
    return f;
}

void BM_FrameMeasureOfAnAxis(benchmark::State& state) {
    Frame();
    for (auto _ : state) {
        FrameView v;
        v.Direction = 1;
        v.Axis = 3;
        DrawFrameDiagrams(v);
        benchmark::DoNotOptimize(v.MomentRatio);
    }
    state.counters["beams on the axis"] = static_cast<double>(FrameDrawing.Beams.size());
    state.counters["columns on the axis"] = static_cast<double>(FrameDrawing.Columns.size());
}
BENCHMARK(BM_FrameMeasureOfAnAxis)->Unit(benchmark::kMillisecond);

void BM_FrameRedrawAfterAPan(benchmark::State& state) {
    Frame();
    std::int32_t direction = 1, axis = 3;
    ShowFrameWindow(direction, axis, 0);
    for (auto _ : state) {
        SheetMouse.FrameDrawOriginX += 1;
        RedrawFrameCurrentView();
        DrawFrameTexts();
    }
    state.counters["labels"] = Sheets.DiagramLabelCount;
    state.counters["beams on the axis"] = static_cast<double>(FrameDrawing.Beams.size());
}
BENCHMARK(BM_FrameRedrawAfterAPan)->Unit(benchmark::kMillisecond);

// Zoomed in on the lowest storeys (40 pixels per metre): the labels and
// value texts of the members in view are written too.
void BM_FrameRedrawZoomedIn(benchmark::State& state) {
    Frame();
    std::int32_t direction = 1, axis = 3;
    ShowFrameWindow(direction, axis, 0);
    const FrameView& k = FrameWindow.Kept;
    SheetMouse.FrameDrawScale = 40;
    SheetMouse.FrameDrawOriginX = 20 - 40 * k.XMin;
    SheetMouse.FrameDrawOriginY = 1000 - 40 * k.Height - 40;
    for (auto _ : state) {
        RedrawFrameCurrentView();
        DrawFrameTexts();
    }
    state.counters["labels"] = Sheets.DiagramLabelCount;
}
BENCHMARK(BM_FrameRedrawZoomedIn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] {
        model::CloseResultFileSet();
        rt::Files.CloseAll();
    });
}

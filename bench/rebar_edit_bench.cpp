// The largest bar choice grid of the edit screens (a slab: 8 diameters by
// 13 spacings and the zero cell) drawn with its choice panel, which must
// stay far below the 0.8 s after which the grid switches itself off.

#include <benchmark/benchmark.h>

#include "bench/gui_benchmarks.h"
#include "model/libraries/libraries.h"
#include "platform/gui/picture.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/screen_frame.h"

namespace {

void BM_LargestChoiceGrid(benchmark::State& state) {
    static gui::Picture surface(1920, 360);
    surface.SetScaleMode(gui::vbPixels);
    surface.SetBackColor(gui::vbButtonFace);
    model::BarLibraries = model::BarLibraryState{};
    const float bars[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36};
    for (int k = 1; k <= 13; ++k) model::BarLibraries.BarTable[1][k] = bars[k - 1];
    model::BarLibraries.BarGroupCount[1] = 13;
    model::BarLibraries.BarGroupFrom8[1] = 2;
    virmon::MainState.ScreenWidthPx = 1920;
    virmon::MainState.CurrentMemberKind = 1;
    virmon::RebarScreenState& s = virmon::RebarScreen;
    const virmon::RebarWindow window{&surface, -1};
    for (auto _ : state) {
        s.RebarItemCount = s.PanelItemCount = 0;
        s.ChoiceMode = 1;
        s.MinBarCount = 0;
        s.ChoiceDiameters[1] = 8, s.ChoiceDiameters[2] = 10, s.ChoiceDiameters[3] = 12;
        s.ChoiceCounts[1] = 14, s.ChoiceCounts[2] = 15, s.ChoiceCounts[3] = 16;
        s.ChoiceAreas[2] = 5.24f;
        s.MinDiameter = 8;
        s.ChoiceNeed = 4;
        s.MaxChoiceSpacing = 20;
        s.RebarToolMode = 2;
        virmon::DrawRebarScreen(window, "X DUZ DONATI", 550, 3);
        if (s.ChoiceGridCellCount != 8 * 13 + 1) state.SkipWithError("not the largest grid");
    }
    state.counters["grid_seconds"] = s.LastGridSeconds;
}
BENCHMARK(BM_LargestChoiceGrid)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }

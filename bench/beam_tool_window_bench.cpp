// One redraw of the docked beam reinforcement window on the viewer started
// on the largest building: the picture, the section checks, the notes and
// the controls of a beam with neighbours at both ends.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/started_viewer.h"
#include "model/project/project_model.h"
#include "platform/gui/application.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/toolwindows/beam_tool_window.h"

namespace {

std::unique_ptr<bench::StartedViewer> TheViewer;

void BM_BeamToolRedraw(benchmark::State& state) {
    if (!TheViewer) TheViewer = std::make_unique<bench::StartedViewer>("beamtool", bench::LargestBuilding);
    if (!bench::ViewerReady(*TheViewer, state)) return;
    const demo::DemoBuilding d = demo::BuildDemoBuilding(bench::LargestBuilding);
    const std::int32_t beam = d.XBeam(2, 2, 1);
    virmon::MainState.CurrentMemberNumber = beam;
    virmon::BeamToolWindow& w = virmon::BeamToolWindowInstance();
    if (!w.Loaded()) w.Load();
    w.SetClientSize(1600 * 15, 308 * 15);
    w.Activate();
    for (auto _ : state) w.DrawBeamTool();
    state.counters["neighbours"] = (virmon::BeamTool.Left.Neighbour != 0) + (virmon::BeamTool.Right.Neighbour != 0);
}
BENCHMARK(BM_BeamToolRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] {
        virmon::UnloadBeamTool();
        TheViewer.reset();
    });
}

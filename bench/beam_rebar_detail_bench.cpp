// The beam reinforcement detail of a line of 20 spans: a three-storey
// building of 20 bays in X whose detailed line (storey 2, back X axis) runs
// on over all its inner joints, with haunches, a stepped span and a wall.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/started_viewer.h"
#include "model/project/project_model.h"
#include "platform/gui/application.h"
#include "virmon/beam/beam_rebar_detail.h"
#include "virmon/design/beam_line.h"
#include "virmon/mainwindow/main_window_state.h"

namespace {

demo::BuildingSpec TwentySpans() {
    demo::BuildingSpec s;
    s.storeys = 3;
    s.baysX = 20;
    s.baysY = 2;
    s.beamDetails = true;
    return s;
}

std::unique_ptr<bench::StartedViewer> TheViewer;

void BM_RebarDetailOf20Spans(benchmark::State& state) {
    if (!TheViewer) TheViewer = std::make_unique<bench::StartedViewer>("rebardetail", TwentySpans());
    if (!bench::ViewerReady(*TheViewer, state)) return;
    const demo::DemoBuilding d = demo::BuildDemoBuilding(TwentySpans());
    const std::int32_t beam = d.XBeam(2, 10, d.spec.baysY);
    virmon::MainState.CurrentMemberNumber = beam;
    for (auto _ : state) virmon::DrawBeamRebarDetail(beam, 0);
    state.counters["spans"] = virmon::BeamLine.ChainLast - virmon::BeamLine.ChainFirst + 1;
}
BENCHMARK(BM_RebarDetailOf20Spans)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}

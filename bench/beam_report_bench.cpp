// The beam sheet and the redistribution count on the largest generated
// building that fits the member tables (99 storeys, 10 x 12 bays: 25,938
// beams): one beam's design result sheet drawn on the main window, and the
// redistribution panel's count over every beam, the size optimisation of a
// beam, the redesign of one beam and the loads sheet of a beam.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/started_viewer.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "virmon/beam/beam_loads_sheet.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/beam/beam_results.h"
#include "virmon/beam/beam_size_optimisation.h"
#include "virmon/beam/size_tool_window.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/report/moment_redistribution.h"

using namespace model;

namespace {

using LargeViewer = bench::StartedViewer;

std::unique_ptr<LargeViewer> TheViewer;

LargeViewer& Viewer() {
    if (!TheViewer)
        TheViewer = std::make_unique<LargeViewer>("beam", bench::LargestBuilding);
    return *TheViewer;
}

void BM_BeamSheet(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    // A beam in the middle of the building.
    const std::int32_t beam = Model.BeamCount / 2;
    for (auto _ : state) virmon::beam::BeamResults(beam, 0);
}
BENCHMARK(BM_BeamSheet)->Unit(benchmark::kMillisecond);

void BM_RedistributionCount(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    const virmon::StirrupLimit limit;
    for (auto _ : state) benchmark::DoNotOptimize(virmon::CountRedistributionBeams(limit));
    state.counters["beams"] = Model.BeamCount;
}
BENCHMARK(BM_RedistributionCount)->Unit(benchmark::kMillisecond);

void BM_SizeOptimisation(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    virmon::MainState.CurrentMemberNumber = Model.BeamCount / 2;
    for (auto _ : state) virmon::BeamSizeOptimisation();
    virmon::CloseSizeToolWindow();
}
BENCHMARK(BM_SizeOptimisation)->Unit(benchmark::kMillisecond);

void BM_RedesignBeam(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    for (auto _ : state) {
        std::int32_t beam = Model.BeamCount / 2;
        virmon::RedesignBeam(beam);
    }
}
BENCHMARK(BM_RedesignBeam)->Unit(benchmark::kMillisecond);

void BM_LoadsSheet(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    for (auto _ : state) virmon::beam::BeamAnalysisResults(Model.BeamCount / 2);
    state.counters["load records"] = model::ResultFiles.LoadRecordCount;
}
BENCHMARK(BM_LoadsSheet)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}

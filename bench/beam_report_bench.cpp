// The beam sheet and the redistribution count on the largest generated
// building that fits the member tables (99 storeys, 10 x 12 bays: 25,938
// beams): one beam's design result sheet drawn on the main window, and the
// redistribution panel's count over every beam, the size optimisation of a
// beam, the redesign of one beam, the loads sheet of a beam, the report
// window's strong-column adjustment by the 70 % rule over every column and
// the finite-element view of a beam.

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
#include "model/results/seismic_results.h"
#include "virmon/beam/member_fea_view.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/report/moment_redistribution.h"
#include "virmon/report/strong_column_adjustment.h"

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

void BM_StrongColumnShareRule(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    // Every diaphragm row short of the 70 % share in both directions.
    virmon::StrongColumnSums sums;
    sums.Reset(SeismicResults.DiaphragmCount);
    for (std::size_t d = 1; d < sums.Vsx.size(); ++d) {
        sums.Vsx[d] = sums.Vsy[d] = 5;
        sums.Vkx[d] = sums.Vky[d] = 10;
    }
    const std::vector<virmon::StrongColumnStorey> storeys = virmon::StrongColumnStoreysOf(sums);
    for (auto _ : state) {
        std::vector<virmon::StrongColumnColumn> columns = virmon::ReadStrongColumnColumns();
        benchmark::DoNotOptimize(virmon::ApplyStrongColumnShareRule(columns, storeys));
    }
    state.counters["columns"] = Model.ColumnCount;
}
BENCHMARK(BM_StrongColumnShareRule)->Unit(benchmark::kMillisecond);

void BM_MemberFeaView(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    const std::int32_t beam = Model.BeamCount / 2;
    const virmon::BeamChain chain = virmon::BeamChainOf(beam);
    for (auto _ : state) benchmark::DoNotOptimize(virmon::MemberFeaViewOf(beam, chain.First, chain.Last));
}
BENCHMARK(BM_MemberFeaView)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}

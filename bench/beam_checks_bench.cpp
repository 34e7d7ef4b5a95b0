// The beam routines of the design run over every beam of the largest
// generated building (99 storeys, 10 x 12 bays, about 26,000 beams): the
// stirrup check and coupling-beam diagonals of each beam, and the bar
// lengths over its supports; the load pattern sheet of one axis, which walks
// every beam and every column, and the finite-beam name check over every
// beam.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/started_viewer.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_run_lengths.h"
#include "virmon/beam/beam_stirrup_check.h"
#include "virmon/beam/load_patterns.h"
#include "virmon/building/finite_beam_names.h"
#include "virmon/sheets/sheet_host.h"

namespace {

// Four benchmarks share one viewer, which the first of them to run starts and the later ones
// reuse, so its start-up stays outside the timed loops. Each skips itself with an error if that
// start failed. Two of them walk the beams by number from 1 to BeamCount; the other two time a
// single call per iteration.
std::unique_ptr<bench::StartedViewer> TheViewer;

// A viewer that failed to start is kept as well, so later benchmarks see the same false ok and
// skip without a second attempt.
bench::StartedViewer& Viewer() {
    if (!TheViewer) TheViewer = std::make_unique<bench::StartedViewer>("beamchecks", bench::LargestBuilding);
    return *TheViewer;
}

void BM_StirrupCheckAndDiagonalsEveryBeam(benchmark::State& state) {
    if (!Viewer().ok) {
        state.SkipWithError("the viewer did not start on the largest building");
        return;
    }
    model::BeamRecord r;
    model::BeamRebarRecord k;
    for (auto _ : state) {
        for (std::int32_t j = 1; j <= model::Model.BeamCount; ++j) {
            // The beam number is also the record number in both files. The reads sit inside the
            // timed loop, so the result covers record access as well as the checks.
            rt::Get(model::BeamFileNo, j, r);
            rt::Get(model::BeamRebarFileNo, j, k);
            virmon::CheckBeamStirrups(j, r, k);
            virmon::DesignCouplingBeamDiagonals(j, k);
        }
        benchmark::DoNotOptimize(k);
    }
    state.counters["beams"] = model::Model.BeamCount;
}
BENCHMARK(BM_StirrupCheckAndDiagonalsEveryBeam)->Unit(benchmark::kMillisecond);

void BM_SupportBarLengthsEveryBeam(benchmark::State& state) {
    if (!Viewer().ok) {
        state.SkipWithError("the viewer did not start on the largest building");
        return;
    }
    for (auto _ : state) {
        double l = 0, r = 0;
        for (std::int32_t j = 1; j <= model::Model.BeamCount; ++j) virmon::SupportBarLengths(j, l, r);
        // The sum only keeps the last beam's two lengths in use, so that the compiler cannot drop
        // them.
        benchmark::DoNotOptimize(l + r);
    }
    state.counters["beams"] = model::Model.BeamCount;
}
BENCHMARK(BM_SupportBarLengthsEveryBeam)->Unit(benchmark::kMillisecond);

void BM_LoadPatternSheetOfAnAxis(benchmark::State& state) {
    if (!Viewer().ok) {
        state.SkipWithError("the viewer did not start on the largest building");
        return;
    }
    virmon::SheetHost.ResultPictureIndex = 2;
    const std::int32_t beam = 1;
    // Beam 1 only serves to pick the axis, through its LineAxis.
    for (auto _ : state) virmon::DrawAxisLoadPatterns(beam, model::Model.BeamTable[beam].LineAxis);
    state.counters["beams"] = model::Model.BeamCount;
    state.counters["columns"] = model::Model.ColumnTotal;
}
BENCHMARK(BM_LoadPatternSheetOfAnAxis)->Unit(benchmark::kMillisecond);

void BM_FiniteBeamNameRenamings(benchmark::State& state) {
    if (!Viewer().ok) {
        state.SkipWithError("the viewer did not start on the largest building");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(virmon::PanelNamedBeamRenamings());
    state.counters["beams"] = model::Model.BeamTotal;
}
BENCHMARK(BM_FiniteBeamNameRenamings)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Without this reset the viewer would live until static destruction, after main has returned.
    // Resetting an empty pointer does nothing, so a run that starts no viewer is fine too.
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}

// The beam deflection check on the largest generated building (99 storeys,
// 10 x 12 bays: 25,938 beams): the check of every beam line without
// drawing, as the design run makes it, and one line's sheet drawn.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/started_viewer.h"
#include "model/project/project_model.h"
#include "platform/gui/application.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/design/beam_line.h"

using namespace model;

namespace {

std::unique_ptr<bench::StartedViewer> TheViewer;

bench::StartedViewer& Viewer() {
    if (!TheViewer) TheViewer = std::make_unique<bench::StartedViewer>("deflection", bench::LargestBuilding);
    return *TheViewer;
}

void BM_DeflectionCheckOfEveryLine(benchmark::State& state) {
    if (!bench::ViewerReady(Viewer(), state)) return;
    int lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (std::int32_t k = 1; k <= Model.BeamCount;) {
            virmon::BeamLine.ChainLast = k;
            virmon::DrawBeamDetail(k, 1);
            ++lines;
            const std::int32_t last = virmon::BeamLine.ChainLast;
            k = last > k && last - k < 20 ? last + 1 : k + 1;
        }
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_DeflectionCheckOfEveryLine)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DeflectionSheet(benchmark::State& state) {
    if (!bench::ViewerReady(Viewer(), state)) return;
    // A beam of the middle storey that is not a wall panel.
    std::int32_t beam = Model.BeamCount / 2;
    while (beam < Model.BeamCount && Model.BeamTable[beam].V15 != 0) ++beam;
    for (auto _ : state) virmon::DrawBeamDetail(beam, 0);
    state.counters["values"] = virmon::DeflectionCheck.Results[1];
}
BENCHMARK(BM_DeflectionSheet)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}

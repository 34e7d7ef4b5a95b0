// The displaced-shape line model of the largest generated building (99
// storeys, 10 x 12 bays: about 26,000 beams and panels and 14,000 columns):
// every beam and column record read once, the lines of every diaphragm,
// the drawn displacement peaks of every case and the view extents.

#include <benchmark/benchmark.h>

#include "bench/largest_building.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "virmon/displacements/line_model.h"

namespace {

void BM_DisplacedLineModel(benchmark::State& state) {
    bench::OpenLargestBuildingWithSeismicResults("displaced-lines");
    for (auto _ : state) {
        virmon::LineModel = virmon::DisplacedLineModel{};
        virmon::LoadJointDisplacements();
        benchmark::DoNotOptimize(virmon::LineModel.Lines.size());
    }
    state.counters["lines"] = static_cast<double>(virmon::LineModel.Lines.size());
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["columns"] = model::Model.ColumnTotal;
}
BENCHMARK(BM_DisplacedLineModel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

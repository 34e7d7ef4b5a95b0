// The quantity take-off over the largest building: every slab, beam run and
// column measured with its bars, the foundations and the report written.

#include <benchmark/benchmark.h>

#include "bench/largest_building.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/quantity/quantity_tables.h"
#include "virmon/quantity/quantity_takeoff.h"

namespace {

void BM_QuantityTakeoffOnLargestBuilding(benchmark::State& state) {
    bench::WrittenProject project("quantity-takeoff", bench::LargestBuilding);
    bench::FillModel(bench::LargestBuilding);
    bench::OpenResultFilesOf(project.result.basePath);
    model::Paths.ProjectBasePath = project.result.basePath;
    for (auto _ : state) virmon::ComputeQuantityTakeoff();
    state.counters["beams"] = model::Model.BeamCount;
    state.counters["columns"] = model::Model.ColumnCount;
    state.counters["storeys"] = model::Model.StoreyCount;
    rt::Files.CloseAll();
}
BENCHMARK(BM_QuantityTakeoffOnLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

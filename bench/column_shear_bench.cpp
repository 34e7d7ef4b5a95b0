// The silent column shear check of every column of the largest building, as
// the design run's check pass calls it: clear heights, the capacity shear
// from the two joints, the resistance, the tie search and the confinement.

#include <benchmark/benchmark.h>

#include "bench/started_viewer.h"
#include "model/project/project_model.h"
#include "virmon/checks/column_shear_check.h"
#include "virmon/checks/strong_column_joint.h"

namespace {

void BM_ColumnShearChecksOfTheLargestBuilding(benchmark::State& state) {
    bench::StartedViewer viewer("column-shear", bench::LargestBuilding);
    if (!bench::ViewerReady(viewer, state)) return;
    model::Model.HighDuctility = 1.0f;  // the capacity-shear branch for every column
    for (auto _ : state) {
        const virmon::KeptJointIndex kept;  // as the design run's check pass keeps it
        for (std::int32_t i = 1; i <= model::Model.ColumnCount; ++i) virmon::ColumnShearCheck(i, 0);
        benchmark::DoNotOptimize(virmon::ColumnShear.Insufficient);
    }
    state.counters["columns"] = model::Model.ColumnCount;
    state.counters["beams"] = model::Model.BeamTotal;
}
BENCHMARK(BM_ColumnShearChecksOfTheLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }

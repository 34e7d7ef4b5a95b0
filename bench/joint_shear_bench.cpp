// The silent joint shear check of every column of the largest building, as
// the design run's check pass calls it: the beams at each joint searched
// afresh, their groups, bars and widths, the demand and the capacity, and
// the beams' marks written back.

#include <benchmark/benchmark.h>

#include "bench/started_viewer.h"
#include "model/project/project_model.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/strong_column_joint.h"

namespace {

void BM_JointShearChecksOfTheLargestBuilding(benchmark::State& state) {
    bench::StartedViewer viewer("joint-shear", bench::LargestBuilding);
    if (!bench::ViewerReady(viewer, state)) return;
    std::int32_t failing = 0;
    for (auto _ : state) {
        const virmon::KeptJointIndex kept;  // as the design run's check pass keeps it
        failing = 0;
        for (std::int32_t i = 1; i <= model::Model.ColumnCount; ++i) {
            std::int32_t mode = -1;
            virmon::JointShearCheck(i, mode);
            failing += mode == 1;
        }
        benchmark::DoNotOptimize(failing);
    }
    state.counters["columns"] = model::Model.ColumnCount;
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["failing"] = failing;
}
BENCHMARK(BM_JointShearChecksOfTheLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }

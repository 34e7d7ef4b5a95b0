// The silent joint shear check of every column of the largest building, as
// the design run's check pass calls it: the beams at each joint searched
// afresh, their groups, bars and widths, the demand and the capacity, and
// the beams' marks written back; with the joints' geometry and the beams'
// bar sums worked out side by side ahead of the walk and one joint after
// the other.

#include <benchmark/benchmark.h>

#include "bench/started_viewer.h"
#include "model/project/project_model.h"
#include "virmon/checks/joint_shear_ahead.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/checks/strong_column_run.h"

namespace {

// `sideBySide`: the joints' geometry worked out ahead on threads, as the
// design run's pass does.
void JointShearChecks(benchmark::State& state, bool sideBySide) {
    bench::StartedViewer viewer("joint-shear", bench::LargestBuilding);
    if (!bench::ViewerReady(viewer, state)) return;
    std::int32_t failing = 0;
    for (auto _ : state) {
        const virmon::KeptJointIndex kept;  // as the design run's check pass keeps it
        virmon::CheckRuns.JointsSideBySide = sideBySide;
        const virmon::JointGeometryAhead ahead(model::Model.ColumnCount);
        failing = 0;
        for (std::int32_t i = 1; i <= model::Model.ColumnCount; ++i) {
            std::int32_t mode = -1;
            virmon::JointShearCheck(i, mode);
            failing += mode == 1;
        }
        benchmark::DoNotOptimize(failing);
    }
    virmon::CheckRuns.JointsSideBySide = true;
    state.counters["columns"] = model::Model.ColumnCount;
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["failing"] = failing;
    state.counters["taken_ahead"] = virmon::CheckRuns.JointsTakenAhead;
    state.counters["bars_taken_ahead"] = virmon::CheckRuns.JointBarsTakenAhead;
}

void BM_JointShearChecksOfTheLargestBuilding(benchmark::State& state) { JointShearChecks(state, true); }
BENCHMARK(BM_JointShearChecksOfTheLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_JointShearChecksOfTheLargestBuildingSerial(benchmark::State& state) { JointShearChecks(state, false); }
BENCHMARK(BM_JointShearChecksOfTheLargestBuildingSerial)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }

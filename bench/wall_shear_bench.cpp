// The viewer's silent shear-wall shear check (as the design run and the
// member refresh call it) of every wall-like column of the largest building
// with its column-type walls over the whole height: each wall walks its own
// stack for its capacity ratios, so the time grows with the walls times the
// storeys of a stack.

#include <benchmark/benchmark.h>

#include "bench/started_viewer.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/checks/wall_shear_check.h"

#include <vector>

namespace {

void BM_WallShearChecksOfTheLargestBuilding(benchmark::State& state) {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.structuralWalls = true;
    spec.wallShearChecks = true;
    bench::StartedViewer viewer("wall-shear", spec);
    if (!bench::ViewerReady(viewer, state)) return;
    std::vector<std::int32_t> walls;
    model::VerticalMemberRecord r;
    for (std::int32_t i = 1; i <= model::Model.ColumnTotal; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        if (r.Get(model::VerticalMemberRecord::WallDirection) != 0) walls.push_back(i);
    }
    for (auto _ : state) {
        const virmon::KeptJointIndex kept;  // as the design run's check pass keeps it
        for (const std::int32_t i : walls) virmon::WallShearCheck(i, virmon::ColumnPositionOf(i), 0);
        benchmark::DoNotOptimize(virmon::WallShear.Insufficient);
    }
    state.counters["walls"] = static_cast<double>(walls.size());
    state.counters["columns"] = model::Model.ColumnTotal;
}
BENCHMARK(BM_WallShearChecksOfTheLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }

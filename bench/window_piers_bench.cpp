// The clear heights of every column of the largest building with infill
// walls whose windows count: each column's concrete shear and the piers of
// the infills on the beams at its foot and of the walls beside it weighed.

#include <benchmark/benchmark.h>

#include "bench/started_viewer.h"
#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/member_clear_heights.h"
#include "virmon/checks/strong_column_joint.h"

namespace {

demo::BuildingSpec WithWindowPiers() {
    demo::BuildingSpec s = bench::LargestBuilding;
    s.infillWalls = s.windowPiers = true;
    return s;
}

void BM_WindowPierClearHeightsOfTheLargestBuilding(benchmark::State& state) {
    bench::StartedViewer viewer("window-piers", WithWindowPiers());
    if (!bench::ViewerReady(viewer, state)) return;
    std::int32_t shortColumns = 0;
    for (auto _ : state) {
        const virmon::KeptJointIndex kept;
        shortColumns = 0;
        for (std::int32_t i = 1; i <= model::Model.ColumnCount; ++i) {
            rt::Get(model::ColumnFileNo, i, model::WorkBuffers.Vertical[0]);
            common::SetElementMaterial(model::Model.ColumnTable[i].MaterialNumber);
            double l1 = 0, l2 = 0;
            float s1 = 0, s2 = 0;
            virmon::MemberClearHeights(i, l1, l2, s1, s2);
            if (s1 > 0 || s2 > 0) ++shortColumns;
        }
        benchmark::DoNotOptimize(shortColumns);
    }
    state.counters["columns"] = model::Model.ColumnCount;
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["short"] = shortColumns;
}
BENCHMARK(BM_WindowPierClearHeightsOfTheLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }

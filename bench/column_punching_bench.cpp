// The silent punching check of every column, as the design run's punching
// pass makes it (one index of the beams at each joint and of each storey's
// slab outlines for the run), on the largest generated building, and on the
// same building with its top storey a flat slab; each also with the record
// files held as the design run holds them (the records read from the held
// copies, the writes held in them).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

#include "bench/started_viewer.h"
#include "model/project/project_model.h"
#include "model/results/member_record_holds.h"
#include "platform/rt/held_reads.h"
#include "virmon/design/check_passes.h"
#include "virmon/punching/column_check.h"
#include "virmon/punching/slab_lookup.h"

namespace {

std::unique_ptr<bench::StartedViewer> TheViewer;
std::string TheProject;

bench::StartedViewer* ViewerOn(std::string_view name, const demo::BuildingSpec& spec) {
    if (!TheViewer || TheProject != name) {
        TheViewer.reset();
        TheViewer = std::make_unique<bench::StartedViewer>(name, spec);
        TheProject = name;
    }
    return TheViewer.get();
}

void CheckEveryColumn(benchmark::State& state, std::string_view name, const demo::BuildingSpec& spec, bool held) {
    bench::StartedViewer* v = ViewerOn(name, spec);
    if (!bench::ViewerReady(*v, state)) return;
    std::int64_t columns = 0;
    {
        const rt::HeldReads hold = held ? model::HoldMemberRecordFiles(rt::HeldWrites::Yes) : rt::HeldReads({});
        for (auto _ : state) virmon::CheckColumnPunching();
    }
    for (std::int32_t i = 1; i <= 15000 && model::Model.ColumnTable[i].Number != 0; ++i) ++columns;
    // The checks that got as far as a verdict, over one run without the pass's write-back.
    std::int64_t decided = 0, failing = 0;
    {
        virmon::LoadPunchingOptions();
        const virmon::PunchingRunIndexScope index;
        for (std::int32_t i = 1; i <= columns; ++i) {
            std::int32_t mode = 1;
            virmon::ColumnPunchingCheck(i, mode);
            decided += virmon::ColumnPunching.Checked;
            failing += mode == 1;
        }
    }
    state.counters["columns"] = static_cast<double>(columns);
    state.counters["decided"] = static_cast<double>(decided);
    state.counters["failing"] = static_cast<double>(failing);
}

void BM_ColumnPunchingLargestBuilding(benchmark::State& state) {
    CheckEveryColumn(state, "column-punching", bench::LargestBuilding, false);
}
BENCHMARK(BM_ColumnPunchingLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ColumnPunchingLargestBuildingHeld(benchmark::State& state) {
    CheckEveryColumn(state, "column-punching", bench::LargestBuilding, true);
}
BENCHMARK(BM_ColumnPunchingLargestBuildingHeld)->Unit(benchmark::kMillisecond)->Iterations(3);

demo::BuildingSpec FlatTop() {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.flatSlabPunching = true;
    spec.shearWalls = false;
    return spec;
}

void BM_ColumnPunchingLargestBuildingFlatTop(benchmark::State& state) {
    CheckEveryColumn(state, "column-punching-flat", FlatTop(), false);
}
BENCHMARK(BM_ColumnPunchingLargestBuildingFlatTop)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ColumnPunchingLargestBuildingFlatTopHeld(benchmark::State& state) {
    CheckEveryColumn(state, "column-punching-flat", FlatTop(), true);
}
BENCHMARK(BM_ColumnPunchingLargestBuildingFlatTopHeld)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}

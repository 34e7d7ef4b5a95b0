// The printing program's member print order over the largest generated
// building (99 storeys of 10 x 12 bays): beams by continuity and by number,
// columns by column line.

#include <benchmark/benchmark.h>

#include "bench/largest_building.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

struct OpenProject {
    OpenProject() : project("member-order", bench::LargestBuilding) {
        bench::FillModel(bench::LargestBuilding);
        rt::Open(model::BeamFileNo, project.result.basePath + ".BEA", rt::OpenMode::Random, model::BeamRecordLength);
    }
    ~OpenProject() { rt::Files.CloseAll(); }
    bench::WrittenProject project;
};

void BM_BuildMemberOrder(benchmark::State& state) {
    static OpenProject project;
    const int kind = static_cast<int>(state.range(0));
    dralip::Engine.MemberPrintOrder = static_cast<int>(state.range(1));
    for (auto _ : state) dralip::BuildMemberOrder(kind);
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["columns"] = model::Model.ColumnTotal;
}
BENCHMARK(BM_BuildMemberOrder)
    ->Args({dralip::OrderBeams, 1})
    ->Args({dralip::OrderBeams, 2})
    ->Args({dralip::OrderColumns, 1})
    ->Args({dralip::OrderSlabs, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The printing program's member print order over the largest generated
// building (99 storeys of 10 x 12 bays): beams by continuity and by number,
// columns by column line.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "dralip/engine/member_order.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"

namespace {

const demo::BuildingSpec LargestBuilding{99, 10, 12, 5.0, 4.0, 3.0};

struct OpenProject {
    OpenProject() {
        folder = (std::filesystem::temp_directory_path() / ("zov_member_order_" + std::to_string(::getpid()))).string();
        const demo::DemoResult r = demo::WriteDemoProject(folder, LargestBuilding);
        if (!r.ok) throw std::runtime_error(r.message);
        demo::FillProjectModel(demo::BuildDemoBuilding(LargestBuilding));
        if (model::Model.BeamTotal == 0) model::Model.BeamTotal = model::Model.BeamCount;
        if (model::Model.ColumnTotal == 0) model::Model.ColumnTotal = model::Model.ColumnCount;
        rt::Open(model::BeamFileNo, r.basePath + ".BEA", rt::OpenMode::Random, model::BeamRecordLength);
    }
    ~OpenProject() {
        rt::Files.CloseAll();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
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

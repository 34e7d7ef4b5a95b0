// The shear ductility check over the largest generated existing building
// (99 storeys of 10 x 12 bays, its capacity run done first): the beam table,
// then the column and panel table with the brittle list, in the linear run
// and in the nonlinear run on the second record set.

#include <benchmark/benchmark.h>

#include "bench/gui_benchmarks.h"
#include "bench/largest_building.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/member_capacity_run.h"
#include "virmon/performance/brittle_lists_state.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/shear_ductility_check.h"
#include "virmon/seismic/report_lines.h"

using namespace model;

namespace {

demo::BuildingSpec ExistingLargest() {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.existing = true;
    spec.capacityRun = true;
    return spec;
}

struct OpenProject {
    explicit OpenProject(int mode) {
        static const bench::WrittenProject project("shear-ductility", ExistingLargest());
        bench::FillModel(ExistingLargest());
        bench::OpenResultFilesOf(project.folder / "DEMO");
        virmon::LoadPerformanceInputs();
        virmon::Capacity = virmon::CapacityState{};
        virmon::WriteCapacityFiles(mode == 1 ? 1 : 0);
    }
    ~OpenProject() {
        CloseResultFileSet();
        rt::Files.CloseAll();
    }
};

void BM_ShearDuctility(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    OpenProject project(mode);
    for (auto _ : state) {
        virmon::ReportLineList lines;
        virmon::ReportBeamShearDuctility(lines, mode);
        benchmark::DoNotOptimize(lines.lines.size());
    }
    state.counters["columns"] = Model.ColumnTotal;
    state.counters["panels"] = ResultFiles.PanelRecordCount;
    state.counters["brittle"] = virmon::BrittleMembers.BrittleMemberCount;
}
// 2 the linear run, 1 the nonlinear run.
BENCHMARK(BM_ShearDuctility)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }

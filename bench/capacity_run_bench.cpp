// The capacity run of an existing building over the largest generated
// building (99 storeys of 10 x 12 bays, its second record set written): the
// whole run with the column curves, the joint balancing alone on the
// records, curves and column groups the run read once, and the whole
// capacity report (the run, the joint and storey capacities, the balanced
// performance with its storey rows, the heading and the column, wall and
// beam schedules, and the capacity ratio run), and the ratio run alone
// (the column, wall and beam r tables, the damage shares, the performance
// decision and the closing checks).

#include <benchmark/benchmark.h>

#include "bench/gui_benchmarks.h"
#include "bench/largest_building.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_ratio_run.h"
#include "virmon/capacity/capacity_ratio_state.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/member_capacity_run.h"
#include "virmon/seismic/report_lines.h"

using namespace model;

namespace {

demo::BuildingSpec CapacityLargest() {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.existing = true;
    spec.capacityRun = true;
    return spec;
}

struct OpenProject {
    OpenProject() {
        static const bench::WrittenProject project("capacity-run", CapacityLargest());
        bench::FillModel(CapacityLargest());
        bench::OpenResultFilesOf(project.folder / "DEMO");
        virmon::Capacity = virmon::CapacityState{};
    }
    ~OpenProject() {
        CloseResultFileSet();
        rt::Files.CloseAll();
    }
};

void BM_WriteCapacityFiles(benchmark::State& state) {
    OpenProject project;
    for (auto _ : state) virmon::WriteCapacityFiles(1);
    state.counters["columns"] = Model.ColumnTotal;
    state.counters["beams"] = Model.BeamTotal;
    state.counters["passes"] = virmon::Capacity.CapacityIterationCount;
}
BENCHMARK(BM_WriteCapacityFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BalanceJointCapacities(benchmark::State& state) {
    OpenProject project;
    virmon::WriteCapacityFiles(1);
    const auto beams = virmon::Capacity.BeamEndCapacities;
    for (auto _ : state) {
        state.PauseTiming();
        virmon::Capacity.BeamEndCapacities = beams;
        state.ResumeTiming();
        benchmark::DoNotOptimize(virmon::BalanceJointCapacities(1));
    }
    state.counters["passes"] = virmon::Capacity.CapacityIterationCount;
}
BENCHMARK(BM_BalanceJointCapacities)->Unit(benchmark::kMillisecond);

void BM_CapacityReport(benchmark::State& state) {
    OpenProject project;
    // The storey rows and blocks the joint and storey sections work on.
    ReadSeismicResults();
    DiaphragmBlockPass();
    // The silent run of a retrofit project (mode 1 leaves out the joint and
    // storey sections of a building that is not one).
    for (auto _ : state) virmon::ShowCapacityReport(-2);
    state.counters["columns"] = Model.ColumnTotal;
    state.counters["beams"] = Model.BeamTotal;
    state.counters["scheduled"] = virmon::Capacity.LastScheduledBeam;
}
BENCHMARK(BM_CapacityReport)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CapacityRatios(benchmark::State& state) {
    OpenProject project;
    ReadSeismicResults();
    DiaphragmBlockPass();
    virmon::ShowCapacityReport(-2);
    std::size_t lines = 0;
    for (auto _ : state) {
        virmon::ReportLineList out;
        virmon::ReportCapacityRatios(out, 1);
        lines = out.lines.size();
    }
    state.counters["members"] = virmon::CapacityRatios.RatioMemberCount;
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_CapacityRatios)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }

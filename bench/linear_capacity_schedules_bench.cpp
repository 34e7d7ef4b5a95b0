// The capacity schedules and the storey capacity comparison of the linear
// assessment on the largest generated building (99 storeys of 10 x 12 bays):
// every column's and wall's row, every beam line's two rows and every storey
// row of the comparison, written to the report text file after one member
// capacity computation and the balanced-capacity chapter.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/capacity_project.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/capacity_ratio_tables.h"
#include "dralip/performance/linear/capacity_schedules.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/performance/linear/storey_capacity_comparison.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace {

void BM_LinearCapacitySchedules(benchmark::State& state) {
    static const bench::WrittenProject project("capacity-schedules", bench::CapacityLargest());
    bench::OpenCapacityProject(project);
    dralip::linear::ComputeMemberCapacities(2);
    dralip::Engine.OutputMode = dralip::OutputTextFile;
    const std::string out = project.folder / "OUT.PRN";
    dralip::BeginNewOutputFile(out);
    dralip::linear::PrintBalancedMomentPerformance(2, 0);
    rt::Close(dralip::OutputFileNumber);
    for (auto _ : state) {
        dralip::BeginNewOutputFile(out);
        dralip::linear::PrintStoreyCapacityComparison(2);
        dralip::linear::PrintCapacitySchedules(2);
        rt::Close(dralip::OutputFileNumber);
    }
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["rows"] = model::SeismicResults.DiaphragmCount;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out));
    model::CloseResultFileSet();
    rt::Files.CloseAll();
}
BENCHMARK(BM_LinearCapacitySchedules)->Unit(benchmark::kMillisecond)->Iterations(3);

// The member capacity computation itself, with the wall panels' moment
// capacities (section capacity and end-column chords of every panel).
void BM_MemberCapacitiesWithWallPanels(benchmark::State& state) {
    static const bench::WrittenProject project("capacity-walls", bench::CapacityLargest());
    bench::OpenCapacityProject(project);
    for (auto _ : state) dralip::linear::ComputeMemberCapacities(2);
    state.counters["walls"] = model::ResultFiles.PanelRecordCount;
    state.counters["columns"] = model::Model.ColumnTotal;
    model::CloseResultFileSet();
    rt::Files.CloseAll();
}
BENCHMARK(BM_MemberCapacitiesWithWallPanels)->Unit(benchmark::kMillisecond)->Iterations(3);

// The capacity ratio tables: the set-up of the tallies and every column's
// block of four cases with its values, limits and zones.
void BM_CapacityRatioTables(benchmark::State& state) {
    static const bench::WrittenProject project("capacity-ratios", bench::CapacityLargest());
    bench::OpenCapacityProject(project);
    dralip::linear::ComputeMemberCapacities(2);
    dralip::Engine.OutputMode = dralip::OutputTextFile;
    const std::string out = project.folder / "OUT.PRN";
    for (auto _ : state) {
        dralip::BeginNewOutputFile(out);
        dralip::linear::PrintCapacityRatioTables(2);
        rt::Close(dralip::OutputFileNumber);
    }
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out));
    model::CloseResultFileSet();
    rt::Files.CloseAll();
}
BENCHMARK(BM_CapacityRatioTables)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

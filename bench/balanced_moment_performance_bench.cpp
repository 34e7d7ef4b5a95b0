// The printed balanced-capacity performance of the linear assessment on the
// largest generated building (99 storeys of 10 x 12 bays): the joint and
// storey sums of every column, wall and beam chain, the storey capacity
// table of every row and the joint lines, written to the report text file
// after one member capacity computation.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/capacity_project.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/member_capacities.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace {

void BM_BalancedMomentPerformance(benchmark::State& state) {
    static const bench::WrittenProject project("balanced-moments", bench::CapacityLargest());
    bench::OpenCapacityProject(project);
    dralip::linear::ComputeMemberCapacities(2);
    dralip::Engine.OutputMode = dralip::OutputTextFile;
    const std::string out = project.folder / "OUT.PRN";
    for (auto _ : state) {
        dralip::BeginNewOutputFile(out);
        dralip::linear::PrintBalancedMomentPerformance(2, 0);
        rt::Close(dralip::OutputFileNumber);
    }
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["rows"] = model::SeismicResults.DiaphragmCount;
    state.counters["joint_lines"] = static_cast<double>(dralip::linear::BalancedMoments.JointLines.size());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out));
    model::CloseResultFileSet();
    rt::Files.CloseAll();
}
BENCHMARK(BM_BalancedMomentPerformance)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

// The linear plastic-hinge performance report over the largest generated
// building (99 storeys of 10 x 12 bays, an existing building under TBDY2018):
// the whole silent run, from the reset of the damage marks over the beam,
// column and panel rows with their rotations from ".DIS" to the storey
// tables and the decision; and the strain report of the outside
// performance analysis over its three level files.

#include <benchmark/benchmark.h>

#include "bench/gui_benchmarks.h"
#include "bench/largest_building.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/performance/external_performance_report.h"
#include "virmon/performance/linear_hinge_report.h"
#include "virmon/seismic/report_lines.h"
#include "model/project/working_folder.h"

using namespace model;

namespace {

demo::BuildingSpec LinearLargest() {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.existing = spec.capacityRun = true;
    spec.capacityCurves = spec.rebarLibraries = true;
    spec.seismicCode = 6;
    spec.performResults = true;
    return spec;
}

struct OpenProject {
    OpenProject() {
        static const bench::WrittenProject project("linear-hinge-performance", LinearLargest());
        bench::FillModel(LinearLargest());
        bench::OpenResultFilesOf(project.folder / "DEMO");
        base = project.folder / "DEMO";
        ReadSeismicResults();
        virmon::Capacity = virmon::CapacityState{};
    }
    ~OpenProject() {
        CloseResultFileSet();
        rt::Files.CloseAll();
    }
    std::string base;
};

void BM_LinearPlasticReport(benchmark::State& state) {
    OpenProject project;
    // The first run rebuilds the capacity files the report needs.
    virmon::ReportLineList warm;
    virmon::RunLinearPlasticReport(warm, 1);
    std::size_t lines = 0;
    for (auto _ : state) {
        virmon::ReportLineList out;
        benchmark::DoNotOptimize(virmon::RunLinearPlasticReport(out, 1));
        lines = out.lines.size();
    }
    state.counters["columns"] = Model.ColumnTotal;
    state.counters["beams"] = Model.BeamTotal;
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_LinearPlasticReport)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExternalPerformanceReport(benchmark::State& state) {
    OpenProject project;
    std::size_t lines = 0;
    for (auto _ : state) {
        virmon::ReportLineList out;
        benchmark::DoNotOptimize(virmon::WriteExternalPerformanceReport(out, project.base));
        lines = out.lines.size();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ExternalPerformanceReport)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }

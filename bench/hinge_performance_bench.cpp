// The nonlinear plastic-hinge performance report over the largest generated
// building (99 storeys of 10 x 12 bays, its second record set and plastic
// rotations written): the whole silent run, from the reset of the damage
// marks over the beam and column rows to the storey tables and the decision.

#include <benchmark/benchmark.h>

#include "bench/gui_benchmarks.h"
#include "bench/largest_building.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/performance/hinge_performance_report.h"
#include "virmon/performance/hinge_performance_state.h"
#include "virmon/seismic/report_lines.h"

using namespace model;

namespace {

demo::BuildingSpec HingeLargest() {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.existing = spec.capacityRun = spec.memberHinges = spec.nonlinear = true;
    spec.capacityCurves = spec.rebarLibraries = spec.pushoverPoint = spec.hingePerformance = true;
    return spec;
}

struct OpenProject {
    OpenProject() {
        static const bench::WrittenProject project("hinge-performance", HingeLargest());
        bench::FillModel(HingeLargest());
        bench::OpenResultFilesOf(project.folder / "DEMO");
        ReadSeismicResults();
        virmon::Capacity = virmon::CapacityState{};
    }
    ~OpenProject() {
        CloseResultFileSet();
        rt::Files.CloseAll();
    }
};

void BM_NonlinearPlasticReport(benchmark::State& state) {
    OpenProject project;
    // The first run rebuilds the capacity files the report needs.
    virmon::ReportLineList warm;
    virmon::RunNonlinearPlasticReport(warm, 1);
    std::size_t lines = 0;
    for (auto _ : state) {
        virmon::ReportLineList out;
        benchmark::DoNotOptimize(virmon::RunNonlinearPlasticReport(out, 1));
        lines = out.lines.size();
    }
    state.counters["columns"] = Model.ColumnTotal;
    state.counters["beams"] = Model.BeamTotal;
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_NonlinearPlasticReport)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }

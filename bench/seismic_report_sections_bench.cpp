// Sections of the on-screen seismic report over the largest generated
// building with its structural walls and infill walls (99 storeys of 10 x 12
// bays: about 14,000 columns and 26,000 beams): the coupled shear-wall check
// (every beam tested once, every record read and written once) and the
// infill wall weights.

#include <benchmark/benchmark.h>

#include "bench/largest_building.h"
#include "bench/seismic_bench_rows.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"
#include "virmon/seismic/coupled_walls.h"
#include "virmon/seismic/infill_wall_weights.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace {

demo::BuildingSpec WalledLargest() {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.structuralWalls = true;
    spec.infillWalls = true;
    return spec;
}

void OpenProject() {
    static const bench::WrittenProject project("viewer-seismic-sections", WalledLargest());
    bench::FillModel(WalledLargest());
    demo::AddInfillWalls(demo::BuildDemoBuilding(WalledLargest()));
    bench::OpenResultFilesOf(project.folder / "DEMO");
    SeismicBenchRows(99);
}

void BM_ViewerCoupledWallCheck(benchmark::State& state) {
    OpenProject();
    virmon::SeismicReportInputs in;
    in.SeismicCode = 6;
    for (auto _ : state) {
        virmon::ReportLineList out;
        virmon::CoupledWallBaseMomentCheck(out, in);
        benchmark::DoNotOptimize(out.lines.size());
    }
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["groups"] = virmon::CoupledWalls.Groups;
    model::CloseResultFileSet();
    rt::Files.CloseAll();
}
BENCHMARK(BM_ViewerCoupledWallCheck)->Unit(benchmark::kMillisecond);

void BM_InfillWallWeights(benchmark::State& state) {
    OpenProject();
    for (auto _ : state) {
        const auto totals = virmon::InfillWallWeights(virmon::InfillWallInputsOfProject());
        benchmark::DoNotOptimize(totals[0]);
    }
    state.counters["beams"] = model::Model.BeamTotal;
    model::CloseResultFileSet();
    rt::Files.CloseAll();
}
BENCHMARK(BM_InfillWallWeights)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The printed risky-building check under the 2019 rules over the largest
// generated building (99 storeys of 10 x 12 bays): the capacity records, the
// infill walls, the storey values, one pass per storey with the column and
// shear-wall rows and the balanced plastic shear of every column, written to
// the report text file; and the balanced-capacity column shear chapter.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/largest_building.h"
#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/risk/balanced_column_shear.h"
#include "dralip/chapters/risk/risky_building_check.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_seismic_variants.h"

namespace {

demo::BuildingSpec RiskyLargest() {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.existing = true;
    spec.riskyBuilding = spec.infillWalls = spec.riskCheck = true;
    spec.seismicCode = demo::SeismicCodeByName("TBDY2018");
    return spec;
}

struct OpenProject {
    const bench::WrittenProject& project;
    explicit OpenProject(const bench::WrittenProject& p) : project(p) {
        bench::FillModel(RiskyLargest());
        bench::OpenResultFilesOf(project.folder / "DEMO");
        model::Options.Value[22][3] = 6;  // TBDY2018: the 2019 rules
        model::ReadSeismicResults();
        model::DiaphragmBlockPass();
        model::PrepareElementRecords();
        dralip::joints::ResetJointBeamIndex();
        dralip::Engine.OutputMode = dralip::OutputTextFile;
    }
    ~OpenProject() {
        model::CloseResultFileSet();
        rt::Files.CloseAll();
    }
};

const bench::WrittenProject& Project() {
    static const bench::WrittenProject project("printed-risky-building", RiskyLargest());
    return project;
}

void BM_PrintedRiskyBuildingCheck2019(benchmark::State& state) {
    OpenProject open(Project());
    const std::string out = Project().folder / "RISK.PRN";
    for (auto _ : state) {
        dralip::BeginNewOutputFile(out);
        risk::PrintRiskyBuildingCheck();
        rt::Close(dralip::OutputFileNumber);
    }
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out));
}
BENCHMARK(BM_PrintedRiskyBuildingCheck2019)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BalancedCapacityColumnShear(benchmark::State& state) {
    OpenProject open(Project());
    const std::string out = Project().folder / "BAL.PRN";
    for (auto _ : state) {
        dralip::BeginNewOutputFile(out);
        risk::PrintColumnShearBalancedCapacityChapter();
        rt::Close(dralip::OutputFileNumber);
    }
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out));
}
BENCHMARK(BM_BalancedCapacityColumnShear)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

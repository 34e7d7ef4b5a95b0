// The risky-building report under the 2019 rules over the largest generated
// building (99 storeys of 10 x 12 bays): one pass per storey with the column
// and shear-wall limit checks, the balanced plastic shear of every column
// and the storey results.

#include <benchmark/benchmark.h>

#include "bench/gui_benchmarks.h"
#include "bench/largest_building.h"
#include "model/project/project_model.h"
#include "model/passes/member_preparation.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_seismic_variants.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/seismic/report_lines.h"

using namespace model;

namespace {

demo::BuildingSpec RiskyLargest() {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.existing = true;
    spec.riskyBuilding = spec.infillWalls = true;
    spec.seismicCode = demo::SeismicCodeByName("TBDY2018");
    return spec;
}

struct OpenProject {
    OpenProject() {
        static const bench::WrittenProject project("risky-building", RiskyLargest());
        bench::FillModel(RiskyLargest());
        bench::OpenResultFilesOf(project.folder / "DEMO");
        model::Options.Value[22][3] = 6;  // TBDY2018: the 2019 rules
        model::ReadSeismicResults();
        model::PrepareElementRecords();
        virmon::JointData = virmon::StrongColumnJointState{};
    }
    ~OpenProject() {
        CloseResultFileSet();
        rt::Files.CloseAll();
    }
};

void BM_RiskyBuildingReport2019(benchmark::State& state) {
    OpenProject project;
    const virmon::RiskyReportInputs in = virmon::RiskyReportInputsOfProject();
    std::size_t lines = 0;
    for (auto _ : state) {
        virmon::ReportLineList out;
        virmon::WriteRiskyBuildingReport(out, in, nullptr);
        lines = out.lines.size();
    }
    state.counters["columns"] = Model.ColumnTotal;
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_RiskyBuildingReport2019)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }

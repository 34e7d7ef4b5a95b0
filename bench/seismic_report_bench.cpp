// The seismic result files and the seismic report of the largest demo
// building (99 storeys): reading the earthquake files and writing the report.
// Run it where a display is at hand (xvfb-run), as for every window benchmark.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"
#include "gui_benchmarks.h"
#include "virmon/seismic/edge_shear_walls.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace {

using namespace model;

// The demo project of 99 storeys, written once into a temporary folder.
bool LargeProject() {
    static const bool ready = [] {
        const std::string root = (std::filesystem::temp_directory_path() / "zov-seismic-bench").string();
        std::filesystem::remove_all(root);
        const std::string program = root + "/program", data = root + "/data";
        if (!demo::WriteProgramFolder(program, data, demo::DefaultDataSource()).ok) return false;
        demo::BuildingSpec building;
        building.storeys = 99;
        building.baysX = 4;
        building.baysY = 4;
        if (!demo::WriteDemoProject(data, building, "BIG.ZO4", program + "/ZOVCARD.OPS").ok) return false;
        Paths = ProjectPaths{};
        Paths.ProgramFolder = program;
        Paths.DataFolder = data;
        Paths.ProjectName = "BIG.ZO4";
        FormProjectPaths();
        ReadOptionsFile();
        ResetProjectModel();
        ReadProjectText(Paths.ProjectPath);
        Options.Value[22][3] = 6;  // TBDY2018
        Options.Value[7][2] = 9;
        Model.AnalysisMethod = 1;
        Model.SpectralAccelerationS = 1.0f;
        Model.SpectralAcceleration1 = 0.4f;
        Model.Setting11_6Tens = 2;
        return true;
    }();
    return ready;
}

// The member records and the blocks, as the start-up has them before the report.
void OpenMemberRecords() {
    ReadSeismicResults();
    ResultFiles = ResultFileState{};
    DiaphragmBlocks = DiaphragmBlockState{};
    OpenSlabAndLoadFiles(Paths.ProjectBasePath);
    OpenBeamAndColumnFiles(Paths.ProjectBasePath);
    OpenPanelFiles(Paths.ProjectBasePath);
    OpenDesignFiles(Paths.ProjectBasePath);
    DiaphragmBlockPass();
    PrepareElementRecords();
}

void BM_ReadSeismicResults(benchmark::State& state) {
    if (!LargeProject()) {
        state.SkipWithError("demo project not written");
        return;
    }
    for (auto _ : state) {
        ReadSeismicResults();
        benchmark::DoNotOptimize(SeismicResults.DiaphragmCount);
    }
    rt::Files.CloseAll();
}
BENCHMARK(BM_ReadSeismicResults)->Unit(benchmark::kMillisecond);

// The same with the member records open, as the start-up reads them: the
// pushover's first-hinge counts read every beam and column record once.
void BM_ReadSeismicResultsWithHingeCounts(benchmark::State& state) {
    if (!LargeProject()) {
        state.SkipWithError("demo project not written");
        return;
    }
    ResultFiles = ResultFileState{};
    OpenBeamAndColumnFiles(Paths.ProjectBasePath);
    for (auto _ : state) {
        ReadSeismicResults();
        benchmark::DoNotOptimize(SeismicResults.PushoverX.Steps[1].FirstHingeBeams);
    }
    rt::Files.CloseAll();
}
BENCHMARK(BM_ReadSeismicResultsWithHingeCounts)->Unit(benchmark::kMillisecond);

// Writes the report of the project's member records once per iteration.
void TimeReport(benchmark::State& state) {
    OpenMemberRecords();
    const virmon::SeismicReportInputs in = virmon::SeismicReportInputsOfProject();
    std::size_t lines = 0;
    for (auto _ : state) {
        virmon::ReportLineList out;
        virmon::WriteSeismicReport(out, in, 0);
        lines = out.lines.size();
    }
    state.counters["lines"] = static_cast<double>(lines);
}

void BM_SeismicReport(benchmark::State& state) {
    if (!LargeProject()) {
        state.SkipWithError("demo project not written");
        return;
    }
    TimeReport(state);
    rt::Files.CloseAll();
}
BENCHMARK(BM_SeismicReport)->Unit(benchmark::kMillisecond);

// Under TDY2007 the report also searches the rigid basement through the
// wall shears of every column and panel.
void BM_SeismicReportTdy2007(benchmark::State& state) {
    if (!LargeProject()) {
        state.SkipWithError("demo project not written");
        return;
    }
    Options.Value[22][3] = 5;
    TimeReport(state);
    state.counters["basement storey"] = virmon::ReportRun.Basement.StoreyX;
    Options.Value[22][3] = 6;
    rt::Files.CloseAll();
}
BENCHMARK(BM_SeismicReportTdy2007)->Unit(benchmark::kMillisecond);

// The edge shear walls of the first storey above the basement: block
// outlines and the codes of the columns and panels.
void BM_EdgeShearWalls(benchmark::State& state) {
    if (!LargeProject()) {
        state.SkipWithError("demo project not written");
        return;
    }
    OpenMemberRecords();
    for (auto _ : state) {
        virmon::MarkEdgeShearWalls(1);
        benchmark::DoNotOptimize(virmon::EdgeWallTable.Edges.size());
    }
    rt::Files.CloseAll();
}
BENCHMARK(BM_EdgeShearWalls)->Unit(benchmark::kMillisecond);

}  // namespace

// The report draws its spectrum picture: the benchmarks run under the
// window layer's application object.
int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }

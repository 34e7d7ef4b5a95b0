// The start-up record passes (diaphragm blocks, member record preparation)
// over the largest generated building: 99 storeys of 10 x 12 bays.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"
#include "model/settings/helper_copies.h"
#include "model/passes/member_preparation.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/passes/seismic_pass.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"

using namespace model;

namespace {

using namespace model;

const demo::BuildingSpec LargestBuilding{99, 10, 12, 5.0, 4.0, 3.0};

// Writes the project once per run of the program; every benchmark opens its
// own copy of the result files.
const std::string& ProjectFolder() {
    static const std::string folder = [] {
        const std::string f = (std::filesystem::temp_directory_path() /
                               ("zov_record_passes_" + std::to_string(::getpid())))
                                  .string();
        const demo::DemoResult r = demo::WriteDemoProject(f, LargestBuilding);
        if (!r.ok) throw std::runtime_error(r.message);
        return f;
    }();
    return folder;
}

struct OpenProject {
    explicit OpenProject(bool storedOutlines) {
        const std::string source = ProjectFolder();
        folder = source + (storedOutlines ? "_stored" : "_computed");
        std::filesystem::remove_all(folder);
        std::filesystem::copy(source, folder);
        demo::FillProjectModel(demo::BuildDemoBuilding(LargestBuilding));
        if (Model.BeamTotal == 0) Model.BeamTotal = Model.BeamCount;
        if (Model.ColumnTotal == 0) Model.ColumnTotal = Model.ColumnCount;
        Options = OptionsState{};
        Options.Pi = 4 * std::atan(1.0);
        Options.Value[24][4] = 1;
        RefreshHelperCopies();
        Paths.ProjectBasePath = folder + "/DEMO";
        ResultFiles = ResultFileState{};
        ResultFileContext context{Paths.ProjectBasePath, 0, 0};
        if (OpenResultFileSet(context) != ResultLengthStatus::Ok) throw std::runtime_error("result files");
        ReadSeismicResults();
        if (!storedOutlines) {
            BeamRecord r;
            for (long b = 1; b <= Model.BeamTotal; ++b) {
                rt::Get(BeamFileNo, b, r);
                for (const R32 f : {BeamRecord::OutlineStoredX1, BeamRecord::OutlineStoredX2,
                                    BeamRecord::OutlineStoredX3, BeamRecord::OutlineStoredX4})
                    r.Set(f, 0.0f);
                rt::Put(BeamFileNo, b, r);
            }
        }
    }
    ~OpenProject() {
        CloseResultFileSet();
        rt::Files.CloseAll();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
};

void BM_DiaphragmBlockPass(benchmark::State& state) {
    OpenProject project(true);
    for (auto _ : state) DiaphragmBlockPass();
    state.counters["rows"] = SeismicResults.DiaphragmCount;
    state.counters["blocks"] = DiaphragmBlocks.BlockCount;
}
BENCHMARK(BM_DiaphragmBlockPass)->Unit(benchmark::kMillisecond);

void BM_PrepareElementRecords(benchmark::State& state) {
    const bool stored = state.range(0) != 0;
    OpenProject project(stored);
    DiaphragmBlockPass();
    for (auto _ : state) PrepareElementRecords();
    state.counters["beams"] = Model.BeamTotal;
    state.counters["members"] = Model.ColumnTotal;
    state.SetLabel(stored ? "stored outlines" : "computed outlines");
}
BENCHMARK(BM_PrepareElementRecords)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

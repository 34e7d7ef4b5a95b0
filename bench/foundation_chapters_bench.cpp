// The column analysis, foundation loads and soil pressure chapters written to
// the text file on a building of 1,000 footings and about 15,000 columns (the
// column table's limit), and on one of half its storeys: the time grows with
// the members and footings, not with their square.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "dralip/chapters/column_wall/column_analysis.h"
#include "dralip/chapters/foundation/foundation_loads.h"
#include "dralip/chapters/foundation/soil_pressure_check.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"

namespace {

demo::BuildingSpec Spec(int storeys) { return demo::BuildingSpec{storeys, 41, 25, 5.0, 4.0, 3.0}; }

struct OpenProject {
    explicit OpenProject(int storeyCount) : storeys(storeyCount) {
        folder = (std::filesystem::temp_directory_path() / ("zov_foundation_chapters_" + std::to_string(::getpid()) + "_" + std::to_string(storeys)))
                     .string();
        const demo::DemoResult r = demo::WriteDemoProject(folder, Spec(storeys));
        if (!r.ok) throw std::runtime_error(r.message);
        base = r.basePath;
    }
    // The model and the result files of this building in force.
    void Use() {
        rt::Files.CloseAll();
        model::Model = model::ProjectModel{};
        demo::FillProjectModel(demo::BuildDemoBuilding(Spec(storeys)));
        rt::Open(model::ColumnFileNo, base + ".COL", rt::OpenMode::Random, model::VerticalMemberRecordLength);
        rt::Open(model::PanelFileNo, base + ".SWL", rt::OpenMode::Random, model::VerticalMemberRecordLength);
        rt::Open(model::FoundationFileNo, base + ".THE", rt::OpenMode::Random, model::FoundationRecordLength);
        rt::Open(model::SoilFileNo, base + ".ZEM", rt::OpenMode::Random, 92);
        rt::Open(model::WallCriticalHeightFileNo, base + ".HCR", rt::OpenMode::Random, 16);
        model::ResultFiles.PanelRecordCount = static_cast<std::int32_t>(rt::LOF(model::PanelFileNo) / model::VerticalMemberRecordLength);
        for (int s = 0; s <= 100; ++s) dralip::Engine.StoreyPrintFlags[s] = -1;
        dralip::Engine.OutputMode = dralip::OutputTextFile;
    }
    ~OpenProject() {
        rt::Files.CloseAll();
        std::filesystem::remove_all(folder);
    }
    int storeys;
    std::string folder, base;
};

OpenProject& Project(int storeys) {
    static std::map<int, std::unique_ptr<OpenProject>> projects;
    auto& p = projects[storeys];
    if (!p) p = std::make_unique<OpenProject>(storeys);
    return *p;
}

template <class Chapter>
void RunChapter(benchmark::State& state, Chapter chapter) {
    OpenProject& project = Project(static_cast<int>(state.range(0)));
    project.Use();
    const std::string out = project.folder + "/OUT.PRN";
    for (auto _ : state) {
        dralip::BeginNewOutputFile(out);
        chapter();
        rt::Close(dralip::OutputFileNumber);
    }
    int footings = 0;
    while (footings < 1001 && model::Model.SingleFootingTable[footings + 1].V1 != 0) ++footings;
    state.counters["columns"] = model::Model.ColumnCount;
    state.counters["footings"] = footings;
}

void BM_ColumnAnalysis(benchmark::State& state) { RunChapter(state, [] { dralip::column_wall::PrintColumnAnalysis(0); }); }
void BM_FoundationLoads(benchmark::State& state) { RunChapter(state, [] { dralip::foundation::PrintFoundationLoads(); }); }
void BM_SoilPressureCheck(benchmark::State& state) { RunChapter(state, [] { dralip::foundation::PrintSoilPressureCheck(); }); }

BENCHMARK(BM_ColumnAnalysis)->Arg(6)->Arg(13)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FoundationLoads)->Arg(6)->Arg(13)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SoilPressureCheck)->Arg(6)->Arg(13)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

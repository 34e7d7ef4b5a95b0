// The member loads and beam design chapters written to the text file, on the
// largest generated building and on one of half its storeys: the time grows
// with the members, not with their square.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "dralip/chapters/custom/application_principles.h"
#include "dralip/chapters/custom/confined_column_check.h"
#include "dralip/chapters/slab_beam/beam_design.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"

namespace {

struct OpenProject {
    explicit OpenProject(int storeyCount) : storeys(storeyCount) {
        const demo::BuildingSpec spec{storeys, 10, 12, 5.0, 4.0, 3.0};
        folder = (std::filesystem::temp_directory_path() / ("zov_member_chapters_" + std::to_string(::getpid()) + "_" + std::to_string(storeys))).string();
        const demo::DemoResult r = demo::WriteDemoProject(folder, spec);
        if (!r.ok) throw std::runtime_error(r.message);
        base = r.basePath;
    }
    // The model and the result files of this building in force.
    void Use() {
        rt::Files.CloseAll();
        model::Model = model::ProjectModel{};
        demo::FillProjectModel(demo::BuildDemoBuilding(demo::BuildingSpec{storeys, 10, 12, 5.0, 4.0, 3.0}));
        if (model::Model.BeamTotal == 0) model::Model.BeamTotal = model::Model.BeamCount;
        rt::Open(model::BeamFileNo, base + ".BEA", rt::OpenMode::Random, model::BeamRecordLength);
        rt::Open(model::BeamRebarFileNo, base + ".KMX", rt::OpenMode::Random, 300);
        rt::Open(model::LoadFileNo, base + ".LOA", rt::OpenMode::Random, 32);
        rt::Open(model::SlabResultFileNo, base + ".FLO", rt::OpenMode::Random, 200);
        rt::Open(model::ColumnFileNo, base + ".COL", rt::OpenMode::Random, model::VerticalMemberRecordLength);
        rt::Open(model::PanelFileNo, base + ".SWL", rt::OpenMode::Random, model::VerticalMemberRecordLength);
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
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["slabs"] = model::Model.FloorCount;
}

void BM_MemberLoads(benchmark::State& state) { RunChapter(state, [] { dralip::slab_beam::PrintMemberLoads(); }); }
void BM_BeamDesign(benchmark::State& state) { RunChapter(state, [] { dralip::slab_beam::PrintBeamDesign(); }); }

BENCHMARK(BM_MemberLoads)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BeamDesign)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

// Two custom tables: the confined column check (the beam records read once
// into an index) and the application principles (a TBDY2018 building).
void BM_ConfinedColumnCheck(benchmark::State& state) { RunChapter(state, [] { dralip::PrintConfinedColumnConnectionCheck(); }); }
void BM_ApplicationPrinciples(benchmark::State& state) {
    model::Options.Value[22][3] = 6;
    RunChapter(state, [] { dralip::PrintApplicationPrinciples(); });
}

BENCHMARK(BM_ConfinedColumnCheck)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ApplicationPrinciples)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

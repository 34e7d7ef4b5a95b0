// The member performance report of a retrofit project (the beam capacity
// ratios, the beam bending and stirrup checks, the column and wall panel
// bending and shear checks) and the capacity diagrams of its existing
// columns, written to the text file on the largest generated building as
// an existing building (about 14,000 columns and 26,000 beams, every one
// with its surveyed bars) and on one of half its storeys: each table walks
// a storey's own members, so the time grows with the members.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/printed_chapters.h"
#include "dralip/retrofit/member_performance_report.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

const std::vector<bench::ChapterFile> Files{
    {model::BeamFileNo, ".BEA", model::BeamRecordLength},
    {model::BeamRebarFileNo, ".KMX", 300},
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
    {model::VerticalRebarFileNo, ".SMX", 300},
    {model::PanelFileNo, ".SWL", model::VerticalMemberRecordLength},
    {model::PanelRebarFileNo, ".SWX", 300},
    {model::ExistingRebarFileNo, ".MED", model::MedRecord::Size},
};

demo::BuildingSpec Spec() {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.existing = spec.capacityCurves = true;
    return spec;
}

void BM_MemberPerformanceTables(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("member-performance", Spec(), static_cast<int>(state.range(0)));
    bench::WriteChapterRepeatedly(state, project, Files, [] {
        model::LinkExistingRebarFile();
        dralip::retrofit::PrintBeamCapacityRatioTable();
        dralip::retrofit::PrintBeamBendingCheck();
        dralip::retrofit::PrintBeamStirrupCheck();
        dralip::retrofit::PrintColumnWallBendingCheck();
        dralip::retrofit::PrintColumnWallShearCheck();
    });
    state.counters["columns"] = model::Model.ColumnCount;
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

// Each table alone on the largest building.
void BM_MemberPerformanceTable(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("member-performance", Spec(), 99);
    void (*const tables[])() = {dralip::retrofit::PrintBeamCapacityRatioTable, dralip::retrofit::PrintBeamBendingCheck,
                                dralip::retrofit::PrintBeamStirrupCheck, dralip::retrofit::PrintColumnWallBendingCheck,
                                dralip::retrofit::PrintColumnWallShearCheck};
    void (*const table)() = tables[state.range(0)];
    bench::WriteChapterRepeatedly(state, project, Files, [table] {
        model::LinkExistingRebarFile();
        table();
    });
}

void BM_ColumnCapacityDiagrams(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("member-performance", Spec(), static_cast<int>(state.range(0)));
    bench::WriteChapterRepeatedly(state, project, Files, [&project] {
        // The chapter opens ".CAP" beside the project itself.
        for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(project.OutputFile()).parent_path()))
            if (f.path().extension() == ".CAP") model::Paths.ProjectBasePath = (f.path().parent_path() / f.path().stem()).string();
        model::LinkExistingRebarFile();
        dralip::retrofit::PrintColumnCapacityDiagram();
    });
    state.counters["columns"] = model::Model.ColumnCount;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

BENCHMARK(BM_MemberPerformanceTables)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_MemberPerformanceTable)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ColumnCapacityDiagrams)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

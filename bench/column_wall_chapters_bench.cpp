// The column design, panel analysis and panel design chapters written to the
// text file on the largest generated building (about 14,000 columns) and on
// one of half its storeys, and the column design on a plan of about 1,000
// footings: the time grows with the members, not with their square.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/printed_chapters.h"
#include "dralip/chapters/column_wall/column_design.h"
#include "dralip/chapters/column_wall/panel_analysis.h"
#include "dralip/chapters/column_wall/panel_design.h"
#include "model/project/project_model.h"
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
    {model::WallCriticalHeightFileNo, ".HCR", 16},
};

// 41 x 25 bays: single footings under most of the 1,092 plan nodes; 13
// storeys of it come near the column table's limit.
const demo::BuildingSpec WidePlan{1, 41, 25, 5.0, 4.0, 3.0};

template <class Chapter>
void RunChapter(benchmark::State& state, Chapter chapter, const char* name = "column-wall-chapters",
                const demo::BuildingSpec& spec = bench::LargestBuilding) {
    // The generator writes a new building through file numbers of its own
    // that the last benchmark's result files hold.
    rt::Files.CloseAll();
    bench::ChapterProject& project =
        bench::ChapterProjectOf(name, spec, static_cast<int>(state.range(0)));
    bench::WriteChapterRepeatedly(state, project, Files, chapter);
    state.counters["columns"] = model::Model.ColumnCount;
    state.counters["panels"] = model::ResultFiles.PanelRecordCount;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

void BM_ColumnDesign(benchmark::State& state) { RunChapter(state, [] { dralip::column_wall::PrintColumnDesign(); }); }
// The same on the wide plan of about 1,000 footings.
void BM_ColumnDesignWidePlan(benchmark::State& state) {
    RunChapter(state, [] { dralip::column_wall::PrintColumnDesign(); }, "column-wall-wide-plan", WidePlan);
}
void BM_PanelAnalysis(benchmark::State& state) { RunChapter(state, [] { dralip::column_wall::PrintPanelAnalysis(0); }); }
void BM_PanelDesign(benchmark::State& state) { RunChapter(state, [] { dralip::column_wall::PrintPanelDesign(); }); }

BENCHMARK(BM_ColumnDesign)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ColumnDesignWidePlan)->Arg(6)->Arg(13)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PanelAnalysis)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PanelDesign)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

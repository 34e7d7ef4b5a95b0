// The combined foundation design chapter, the combined panel chapter and the
// panel soil loads written to the text file on a building of 1,000 single
// footings with their tie beams, and on one of half its storeys: the time
// grows with the footings and panels, not with their square.

#include <benchmark/benchmark.h>

#include "bench/printed_chapters.h"
#include "dralip/chapters/combined/combined_foundations.h"
#include "dralip/chapters/combined/combined_panels.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/chapters/combined/panel_soil_loads.h"
#include "model/project/project_model.h"
#include "model/results/records.h"

namespace {

// 41 x 25 bays: 1,092 plan nodes, the single footings under most of them.
const demo::BuildingSpec WidePlan{1, 41, 25, 5.0, 4.0, 3.0};

const std::vector<bench::ChapterFile> Files{
    {model::BeamFileNo, ".BEA", model::BeamRecordLength},
    {model::BeamRebarFileNo, ".KMX", 300},
    {model::PanelFileNo, ".SWL", model::VerticalMemberRecordLength},
    {model::PanelRebarFileNo, ".SWX", model::VerticalRebarRecordLength},
    {model::FoundationFileNo, ".THE", model::FoundationRecordLength},
    {model::FoundationDesignFileNo, ".TMX", 250},
    {model::SoilFileNo, ".ZEM", 92},
};

template <class Chapter>
void RunChapter(benchmark::State& state, Chapter chapter) {
    // The demo writer uses some of these file numbers itself.
    rt::Files.CloseAll();
    bench::ChapterProject& project =
        bench::ChapterProjectOf("combined-foundations", WidePlan, static_cast<int>(state.range(0)));
    bench::WriteChapterRepeatedly(state, project, Files, [&] {
        dralip::combined::LoadProjectInputs();
        chapter();
    });
    state.counters["panels"] = model::ResultFiles.PanelRecordCount;
    state.counters["foundations"] = dralip::combined::FoundationRecordCount();
}

void BM_FoundationDesign(benchmark::State& state) { RunChapter(state, dralip::combined::PrintFoundationDesign); }
void BM_PanelResults(benchmark::State& state) { RunChapter(state, dralip::combined::PrintCombinedPanelResults); }
void BM_PanelSoilLoads(benchmark::State& state) { RunChapter(state, dralip::combined::PrintPanelSoilLoads); }

BENCHMARK(BM_FoundationDesign)->Arg(6)->Arg(13)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PanelResults)->Arg(6)->Arg(13)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PanelSoilLoads)->Arg(6)->Arg(13)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

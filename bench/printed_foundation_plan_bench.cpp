// The foundation lay-out plan of the building-views tab drawn into the
// graphic page list on the largest generated building and on one of half
// its storeys: the column at each position comes from one pass over the
// column tables, not a search per position, so the time grows with the
// members, not with their square.

#include <benchmark/benchmark.h>

#include "bench/printed_chapters.h"
#include "dralip/chapters/layout/foundation_layout_plan.h"
#include "dralip/chapters/layout/plan_fitting.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

const std::vector<bench::ChapterFile> Files{
    {model::BeamFileNo, ".BEA", model::BeamRecordLength},
    {model::PanelFileNo, ".SWL", model::VerticalMemberRecordLength},
    {model::FoundationFileNo, ".THE", model::FoundationRecordLength},
};

void BM_FoundationLayoutPlan(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project =
        bench::ChapterProjectOf("foundation-layout-plan", bench::LargestBuilding, static_cast<int>(state.range(0)));
    project.Use(Files);
    model::ResultFiles.FoundationRecordCount =
        static_cast<std::int32_t>(rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength);
    using namespace dralip;
    Engine.OutputMode = OutputGraphicFile;
    Engine.UsablePageHeight = 277;
    if (Pages.Lines.size() < MaxLineRecords) Pages.Lines.resize(MaxLineRecords);
    if (Pages.Texts.size() < MaxTextRecords) Pages.Texts.resize(MaxTextRecords);
    layout::FitPlanToPage(-1, -1, 190, 277);
    for (auto _ : state) {
        Pages.LineRecordCount = Pages.TextRecordCount = 0;
        layout::PrintFoundationLayoutPlan();
    }
    state.counters["positions"] = model::Model.NodeCount;
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["lines"] = Pages.LineRecordCount;
}

BENCHMARK(BM_FoundationLayoutPlan)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

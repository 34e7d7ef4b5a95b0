// The column analysis, foundation loads and soil pressure chapters written to
// the text file on a building of 1,000 footings and about 15,000 columns (the
// column table's limit), and on one of half its storeys: the time grows with
// the members and footings, not with their square.

#include <benchmark/benchmark.h>

#include "bench/printed_chapters.h"
#include "dralip/chapters/column_wall/column_analysis.h"
#include "dralip/chapters/foundation/foundation_loads.h"
#include "dralip/chapters/foundation/soil_pressure_check.h"
#include "model/project/project_model.h"
#include "model/results/records.h"

namespace {

// 41 x 25 bays: 1,092 plan nodes, the single footings under most of them.
const demo::BuildingSpec WidePlan{1, 41, 25, 5.0, 4.0, 3.0};

const std::vector<bench::ChapterFile> Files{
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
    {model::PanelFileNo, ".SWL", model::VerticalMemberRecordLength},
    {model::FoundationFileNo, ".THE", model::FoundationRecordLength},
    {model::SoilFileNo, ".ZEM", 92},
    {model::WallCriticalHeightFileNo, ".HCR", 16},
};

template <class Chapter>
void RunChapter(benchmark::State& state, Chapter chapter) {
    bench::ChapterProject& project =
        bench::ChapterProjectOf("foundation-chapters", WidePlan, static_cast<int>(state.range(0)));
    bench::WriteChapterRepeatedly(state, project, Files, chapter);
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

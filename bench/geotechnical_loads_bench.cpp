// The foundation loads table for the geotechnical report written to the text
// file on a building of about 1,100 column positions with 6 and 13 storeys:
// the columns are grouped by position in one pass, so the time grows with
// the members, not with positions times columns.

#include <benchmark/benchmark.h>

#include "bench/printed_chapters.h"
#include "dralip/chapters/custom/geotechnical_loads.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"

namespace {

// 41 x 25 bays: 1,092 plan nodes.
const demo::BuildingSpec WidePlan{1, 41, 25, 5.0, 4.0, 3.0};

const std::vector<bench::ChapterFile> Files{
    {model::BeamFileNo, ".BEA", model::BeamRecordLength},
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
    {model::PanelFileNo, ".SWL", model::VerticalMemberRecordLength},
    {model::FoundationFileNo, ".THE", model::FoundationRecordLength},
};

void BM_GeotechnicalFoundationLoads(benchmark::State& state) {
    bench::ChapterProject& project = bench::ChapterProjectOf("geotechnical-loads", WidePlan, static_cast<int>(state.range(0)));
    bench::WriteChapterRepeatedly(state, project, Files, [] { dralip::PrintGeotechnicalFoundationLoads(false, false); });
    state.counters["columns"] = model::Model.ColumnCount;
    state.counters["positions"] = model::Model.NodeCount;
    // The next building is written with the file numbers free.
    rt::Files.CloseAll();
}

BENCHMARK(BM_GeotechnicalFoundationLoads)->Arg(6)->Arg(13)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

// The combined beam and column chapters written to the graphic page file,
// on the largest generated building and on one of half its storeys: the
// time grows with the members (the loads and openings of the beams are
// gathered once per chapter), not with their square.

#include <benchmark/benchmark.h>

#include "bench/printed_chapters.h"
#include "dralip/chapters/combined/compact_beams.h"
#include "dralip/chapters/combined/compact_columns.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"

namespace {

const std::vector<bench::ChapterFile> Files{
    {model::BeamFileNo, ".BEA", model::BeamRecordLength},
    {model::BeamRebarFileNo, ".KMX", 300},
    {model::LoadFileNo, ".LOA", 32},
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
    {model::VerticalRebarFileNo, ".SMX", model::VerticalRebarRecordLength},
    {model::PanelFileNo, ".SWL", model::VerticalMemberRecordLength},
};

template <class Chapter>
void RunChapter(benchmark::State& state, Chapter chapter) {
    bench::ChapterProject& project =
        bench::ChapterProjectOf("combined-chapters", bench::LargestBuilding, static_cast<int>(state.range(0)));
    bench::WriteChapterRepeatedly(state, project, Files, chapter);
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["columns"] = model::Model.ColumnCount;
    // The next building is written with the same file numbers.
    rt::Files.CloseAll();
}

void BM_CombinedBeams(benchmark::State& state) {
    RunChapter(state, [] {
        double start = 0;
        dralip::combined::PrintCombinedBeams(start);
    });
}
void BM_CombinedColumns(benchmark::State& state) {
    RunChapter(state, [] {
        double start = 0;
        dralip::combined::PrintCombinedColumns(start);
    });
}

BENCHMARK(BM_CombinedBeams)->Arg(24)->Arg(49)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CombinedColumns)->Arg(24)->Arg(49)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

// The member loads and beam design chapters and two custom tables written to
// the text file, on the largest generated building and on one of half its
// storeys: the time grows with the members, not with their square.

#include <benchmark/benchmark.h>

#include "bench/printed_chapters.h"
#include "dralip/chapters/custom/application_principles.h"
#include "dralip/chapters/custom/confined_column_check.h"
#include "dralip/chapters/slab_beam/beam_design.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"

namespace {

const std::vector<bench::ChapterFile> Files{
    {model::BeamFileNo, ".BEA", model::BeamRecordLength},
    {model::BeamRebarFileNo, ".KMX", 300},
    {model::LoadFileNo, ".LOA", 32},
    {model::SlabResultFileNo, ".FLO", 200},
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
    {model::PanelFileNo, ".SWL", model::VerticalMemberRecordLength},
};

template <class Chapter>
void RunChapter(benchmark::State& state, Chapter chapter) {
    bench::ChapterProject& project =
        bench::ChapterProjectOf("member-chapters", bench::LargestBuilding, static_cast<int>(state.range(0)));
    bench::WriteChapterRepeatedly(state, project, Files, chapter);
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["slabs"] = model::Model.FloorCount;
}

void BM_MemberLoads(benchmark::State& state) { RunChapter(state, [] { dralip::slab_beam::PrintMemberLoads(); }); }
void BM_BeamDesign(benchmark::State& state) { RunChapter(state, [] { dralip::slab_beam::PrintBeamDesign(); }); }

BENCHMARK(BM_MemberLoads)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BeamDesign)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

// Two custom tables: the confined column check (the beam records read once
// into an index) and the application principles (a TBDY2018 building).
void BM_ConfinedColumnCheck(benchmark::State& state) {
    RunChapter(state, [] { dralip::PrintConfinedColumnConnectionCheck(); });
}
void BM_ApplicationPrinciples(benchmark::State& state) {
    model::Options.Value[22][3] = 6;
    RunChapter(state, [] { dralip::PrintApplicationPrinciples(); });
}

BENCHMARK(BM_ConfinedColumnCheck)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ApplicationPrinciples)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

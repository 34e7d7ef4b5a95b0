// The beam shear and torsion chapter, the beam deflection and crack chapter,
// the panel capacity chapter and the seismic overturning check on the
// largest generated building (about 15,000 columns and 30,000 beams at 99
// storeys) and on one of half its storeys: the time grows with the members,
// not with their square.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/printed_chapters.h"
#include "dralip/chapters/member_checks/beam_deflection_chapter.h"
#include "dralip/chapters/member_checks/beam_shear_torsion.h"
#include "dralip/chapters/member_checks/overturning_check.h"
#include "dralip/chapters/member_checks/panel_capacity_check.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

// The combined needs of the four chapters, all opened for each of them. The panel file has a
// second use: when it is open, Use derives the panel record count from its length.
const std::vector<bench::ChapterFile> Files{
    {model::BeamFileNo, ".BEA", model::BeamRecordLength},
    {model::BeamRebarFileNo, ".KMX", 300},
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
    {model::LoadFileNo, ".LOA", 32},
    {model::VerticalRebarFileNo, ".SMX", 300},
    {model::PanelFileNo, ".SWL", model::VerticalMemberRecordLength},
    {model::PanelRebarFileNo, ".SWX", 300},
};

void BM_BeamShearTorsion(benchmark::State& state) {
    rt::Files.CloseAll();
    // All four benchmarks name the same project and pass the same spec, so one building per storey
    // count serves them all.
    bench::ChapterProject& project = bench::ChapterProjectOf("member-checks", bench::LargestBuilding, static_cast<int>(state.range(0)));
    bench::WriteChapterRepeatedly(state, project, Files, [] { dralip::member_checks::PrintBeamShearTorsion(); });
    state.counters["beams"] = model::Model.BeamTotal;
    // The four chapters write to the same OUT.PRN of their project, so the size has to be read
    // here, before the next benchmark begins that file anew.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

void BM_BeamDeflectionCrack(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("member-checks", bench::LargestBuilding, static_cast<int>(state.range(0)));
    bench::WriteChapterRepeatedly(state, project, Files, [] { dralip::member_checks::PrintBeamDeflectionCrack(); });
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

void BM_PanelCapacity(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("member-checks", bench::LargestBuilding, static_cast<int>(state.range(0)));
    // Only the chapter call is handed over; beginning and closing the output file around it, once
    // per iteration, is left to WriteChapterRepeatedly.
    bench::WriteChapterRepeatedly(state, project, Files, [] { dralip::member_checks::PrintPanelCapacity(1); });
    // Use sets this count from the panel file's length divided by the record length, so a file 500
    // records long gives 500. Without the panel file in the list it would not be set there.
    state.counters["panels"] = model::ResultFiles.PanelRecordCount;
}

void BM_OverturningCheck(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("member-checks", bench::LargestBuilding, static_cast<int>(state.range(0)));
    bench::WriteChapterRepeatedly(state, project, Files, [] { dralip::member_checks::PrintOverturningCheck(); });
    // Reports no output size, unlike the two beam chapters; the column count is the measure to
    // hold the time against.
    state.counters["columns"] = model::Model.ColumnCount;
}

// Every chapter runs at both sizes with a fixed two iterations, which makes the pairs comparable:
// doubling the storeys should about double the time.
BENCHMARK(BM_BeamShearTorsion)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BeamDeflectionCrack)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PanelCapacity)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_OverturningCheck)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

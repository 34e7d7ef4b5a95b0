// The hanger-bar check of beams resting on beams and the coupling-beam
// tables written to the text file on the largest generated building and on
// one of half its storeys: each beam's records are read a fixed number of
// times and the joints are marked in one table, so the time grows with the
// beams, not with their square.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/printed_chapters.h"
#include "dralip/chapters/wall_effect/coupling_beam_shear.h"
#include "dralip/chapters/wall_effect/hanger_rebar_shear.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

const std::vector<bench::ChapterFile> Files{
    {model::BeamFileNo, ".BEA", model::BeamRecordLength},
    {model::BeamRebarFileNo, ".KMX", 300},
};

void BM_BeamShearChapters(benchmark::State& state) {
    rt::Files.CloseAll();
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.beamShearChapters = true;
    bench::ChapterProject& project = bench::ChapterProjectOf("beam-shear-chapters", spec, static_cast<int>(state.range(0)));
    project.Use(Files);
    dralip::wall_effect::CountBeamEndsOnBeams();
    bench::WriteChapterRepeatedly(state, project, Files, [] {
        dralip::wall_effect::HangerRebarShearChapter();
        dralip::wall_effect::CouplingBeamShearChapter();
    });
    state.counters["beams"] = model::Model.BeamCount;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

BENCHMARK(BM_BeamShearChapters)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

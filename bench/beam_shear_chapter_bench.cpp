// The beam shear check chapter written to the text file on the largest
// generated building (about 26,000 beams) and on one of half its storeys,
// with the bound of Ve on: the time grows with the beams, not with their
// square (each span is walked from its own piece only).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/printed_chapters.h"
#include "dralip/chapters/shear_punching/beam_shear_check.h"
#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

const std::vector<bench::ChapterFile> Files{
    {model::BeamFileNo, ".BEA", model::BeamRecordLength},
    {model::BeamRebarFileNo, ".KMX", 300},
};

void BM_BeamShearChapter(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("beam-shear", bench::LargestBuilding, static_cast<int>(state.range(0)));
    dralip::shear_punching::LoadShearPunchingSettings();
    dralip::shear_punching::ShearPunchingSettings.ShearCapOption = 1;
    bench::WriteChapterRepeatedly(state, project, Files, [] { dralip::shear_punching::PrintBeamShearCheck(); });
    state.counters["beams"] = model::Model.BeamCount;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

BENCHMARK(BM_BeamShearChapter)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

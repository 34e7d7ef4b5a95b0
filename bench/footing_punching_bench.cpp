// The foundation punching chapter (every single footing's punching block)
// written to the text file on the largest generated building with single
// footings and on one of half its storeys: one block per footing, each
// built from its own column's records.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/printed_chapters.h"
#include "dralip/chapters/combined/combined_foundations.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/chapters/shear_punching/shear_punching_chapters.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

const std::vector<bench::ChapterFile> Files{
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
    {model::VerticalRebarFileNo, ".SMX", 300},
    {model::FoundationFileNo, ".THE", 700},
    {model::FoundationDesignFileNo, ".TMX", 250},
};

void BM_FootingPunchingChapter(benchmark::State& state) {
    rt::Files.CloseAll();
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.foundationChapters = true;
    bench::ChapterProject& project = bench::ChapterProjectOf("footing-punching", spec, static_cast<int>(state.range(0)));
    dralip::shear_punching::RegisterShearPunchingChapters();
    bench::WriteChapterRepeatedly(state, project, Files, [] {
        dralip::combined::LoadProjectInputs();
        dralip::combined::PrintFoundationPunching();
    });
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

BENCHMARK(BM_FootingPunchingChapter)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

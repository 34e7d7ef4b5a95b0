// The shear-wall shear check chapter written to the text file on the largest
// generated building (its wall panels and a line of column-type walls over
// the whole height) and on one of half its storeys. Each wall walks its own
// stack, so the time grows with the walls times the storeys of a stack.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/printed_chapters.h"
#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "dralip/chapters/shear_punching/wall_shear_check.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

const std::vector<bench::ChapterFile> Files{
    {model::BeamFileNo, ".BEA", model::BeamRecordLength},
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
    {model::VerticalRebarFileNo, ".SMX", 300},
    {model::PanelFileNo, ".SWL", model::VerticalMemberRecordLength},
    {model::PanelRebarFileNo, ".SWX", 300},
    {model::WallCriticalHeightFileNo, ".HCR", 16},
};

void BM_WallShearChapter(benchmark::State& state) {
    rt::Files.CloseAll();
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.structuralWalls = true;
    spec.wallShearChecks = true;
    bench::ChapterProject& project = bench::ChapterProjectOf("wall-shear", spec, static_cast<int>(state.range(0)));
    dralip::shear_punching::LoadShearPunchingSettings();
    bench::WriteChapterRepeatedly(state, project, Files, [] { dralip::shear_punching::PrintWallShearCheck(); });
    state.counters["panels"] = model::ResultFiles.PanelRecordCount;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

BENCHMARK(BM_WallShearChapter)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

// The column confinement chapter (the columns shear strength table and the
// confinement-zone check) written to the text file on the largest generated
// building (about 14,000 columns) and on one of half its storeys: the time
// grows with the columns, not with their square.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/printed_chapters.h"
#include "dralip/chapters/joints/confinement_check.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

const std::vector<bench::ChapterFile> Files{
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
    {model::VerticalRebarFileNo, ".SMX", 300},
};

void BM_ColumnConfinementChapter(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("column-confinement", bench::LargestBuilding, static_cast<int>(state.range(0)));
    // The generated building's options: cover 3 cm, tie legs 25 tie diameters apart.
    dralip::joints::LoadJointSettings();
    dralip::joints::JointSettings.ColumnCover = 3;
    dralip::joints::JointSettings.TieLegFactor = 25;
    // Every rule in force, so that both tables are written.
    dralip::joints::JointSettings.ConfinementOptions = 31;
    bench::WriteChapterRepeatedly(state, project, Files, [] { dralip::joints::PrintColumnConfinementCheck(); });
    state.counters["columns"] = model::Model.ColumnCount;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

BENCHMARK(BM_ColumnConfinementChapter)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

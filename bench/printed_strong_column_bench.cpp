// The strong-column chapter of the printing program (the storey shares of
// every column's joint check, then the strong column table) written to the
// text file on the largest generated building and on one of half its
// storeys: the beams of a joint come from one pass over the beam records,
// so the time grows with the members, not with their square.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/printed_chapters.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/strong_column_chapter.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

const std::vector<bench::ChapterFile> Files{
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
    {model::VerticalRebarFileNo, ".SMX", model::VerticalRebarRecordLength},
    {model::BeamFileNo, ".BEA", model::BeamRecordLength},
    {model::BeamRebarFileNo, ".KMX", 300},
    {model::PanelFileNo, ".SWL", model::VerticalMemberRecordLength},
};

void BM_StrongColumnChapter(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("strong-column-chapter", bench::LargestBuilding, static_cast<int>(state.range(0)));
    project.Use(Files);
    dralip::joints::LoadJointSettings();
    // A building in a seismic zone, so that the chapter is written.
    if (model::Model.ZoneCoefficient == 0) model::Model.ZoneCoefficient = 0.4f;
    const std::string out = project.OutputFile();
    for (auto _ : state) {
        dralip::BeginNewOutputFile(out);
        dralip::joints::PrintStrongColumnCheck();
        rt::Close(dralip::OutputFileNumber);
    }
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

BENCHMARK(BM_StrongColumnChapter)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

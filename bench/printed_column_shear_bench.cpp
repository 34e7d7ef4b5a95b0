// The column shear check chapter of the printing program (each column's
// clear heights through the shared joint index, the moment capacities at
// its two joints, the capacity shears and the shear strengths) written to
// the text file on the largest generated building and on one of half its
// storeys: the beams of a joint and the footings of a column come from one
// pass over their records, so the time grows with the members, not with
// their square.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/printed_chapters.h"
#include "dralip/chapters/joints/column_shear_check.h"
#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/engine/print_paths.h"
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
    {model::FoundationFileNo, ".THE", model::FoundationRecordLength},
};

void BM_ColumnShearChapter(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("column-shear-chapter", bench::LargestBuilding, static_cast<int>(state.range(0)));
    project.Use(Files);
    dralip::joints::LoadJointSettings();
    // A high-ductility building, so that the chapter is written.
    dralip::StartFlags.HighDuctilityChecks = 1;
    const std::string out = project.OutputFile();
    for (auto _ : state) {
        dralip::joints::ResetJointBeamIndex();
        dralip::BeginNewOutputFile(out);
        dralip::joints::PrintColumnShearCheck();
        rt::Close(dralip::OutputFileNumber);
    }
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

BENCHMARK(BM_ColumnShearChapter)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

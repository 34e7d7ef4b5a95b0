// The existing column capacity chapter (the storey tables of the existing
// columns and their capacity tables) written to the text file on the
// largest generated building as an existing building (about 14,000 columns,
// every one with its surveyed bars) and on one of half its storeys: the
// time grows with the columns, not with their square.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/printed_chapters.h"
#include "dralip/retrofit/existing_column_capacity.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

const std::vector<bench::ChapterFile> Files{
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
    {model::VerticalRebarFileNo, ".SMX", 300},
    {model::ExistingRebarFileNo, ".MED", model::MedRecord::Size},
};

void BM_ExistingColumnCapacity(benchmark::State& state) {
    rt::Files.CloseAll();
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.existing = true;
    bench::ChapterProject& project = bench::ChapterProjectOf("existing-columns", spec, static_cast<int>(state.range(0)));
    // The survey file is linked as the start-up links it, in every run.
    bench::WriteChapterRepeatedly(state, project, Files, [] {
        model::LinkExistingRebarFile();
        dralip::retrofit::PrintExistingColumnCapacity();
    });
    state.counters["columns"] = model::Model.ColumnCount;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

BENCHMARK(BM_ExistingColumnCapacity)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

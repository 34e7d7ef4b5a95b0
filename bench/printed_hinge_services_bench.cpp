// The hinge services of the printed performance reports on the largest
// generated building (about 15,000 columns and 30,000 beams at 99 storeys)
// and on one of half its storeys: the demand and capacity table of every
// column, the ZUR column table and the brittle member list with every
// column and beam marked. The time grows with the members, not with their
// square.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/printed_chapters.h"
#include "dralip/engine/print_job.h"
#include "dralip/performance/nonlinear/hinge_forces.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/nonlinear/zur_column_table.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

// One list for all three hinge benchmarks.
const std::vector<bench::ChapterFile> Files{
    {model::BeamFileNo, ".BEA", model::BeamRecordLength},
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
    {model::VerticalRebarFileNo, ".SMX", 300},
    {model::ColumnCapacityFileNo, ".CAP", 244},
    {model::PanelFileNo, ".SWL", model::VerticalMemberRecordLength},
    {model::PanelRebarFileNo, ".SWX", 300},
};

// The three benchmarks below share the name "hinge-services", so they all have to take their spec
// from here: the first to run for a storey count decides what is written, and later specs are
// ignored.
demo::BuildingSpec HingeBuilding() {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.existing = true;
    spec.capacityRun = spec.memberHinges = spec.capacityCurves = true;
    return spec;
}

void BM_ColumnHingeForces(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("hinge-services", HingeBuilding(), static_cast<int>(state.range(0)));
    project.Use(Files);
    double sum = 0;
    for (auto _ : state) {
        for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c) {
            // New tables for each column, so no value can carry over from the column before; their
            // construction is part of the measured time.
            dralip::nonlinear::HingeSideTable axial, moment;
            dralip::nonlinear::HingeCombinationTable table;
            // A copy goes to the call, so that the loop counter cannot be changed by it.
            std::int32_t column = c;
            dralip::nonlinear::ColumnHingeForces(column, axial, moment, table);
            // A single cell of the table is enough to make the result count as used; the sum
            // itself is not reported.
            sum += table(1, 3, 1);
        }
    }
    benchmark::DoNotOptimize(sum);
    state.counters["columns"] = model::Model.ColumnTotal;
}

void BM_ZurColumnTables(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("hinge-services", HingeBuilding(), static_cast<int>(state.range(0)));
    // No Use is needed beforehand: WriteChapterRepeatedly opens the files and fills the model
    // before its timed loop.
    bench::WriteChapterRepeatedly(state, project, Files, [] { dralip::nonlinear::PrintZurColumnTables(); });
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

void BM_BrittleMemberList(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("hinge-services", HingeBuilding(), static_cast<int>(state.range(0)));
    // The marking loops need the member totals, so the model has to be filled before them.
    // WriteChapterRepeatedly calls Use a second time, which rebuilds the same model from the same
    // spec and leaves the marks alone.
    project.Use(Files);
    // Cleared first, so that no mark set before this benchmark remains. The marks are then set
    // once for all iterations, outside the measured time.
    dralip::nonlinear::RetrofitMarks = dralip::nonlinear::RetrofitMarkState{};
    for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c) dralip::nonlinear::RetrofitMarks.ColumnCheckFlags[c] = 2;
    for (std::int32_t b = 1; b <= model::Model.BeamTotal; ++b) dralip::nonlinear::RetrofitMarks.BeamCheckCode[b] = 10;
    bench::WriteChapterRepeatedly(state, project, Files, [] {
        // Declared inside the chapter function, so each iteration starts again from 1 and does not
        // go on from the count the previous one left.
        double count = 1;
        dralip::nonlinear::PrintBrittleMembersToRetrofit(count);
    });
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

}  // namespace

// In this order the first benchmark writes the 49 and the 99 storey building, and the other two
// reuse them: six runs, two buildings. The writing happens before the timed loop and does not
// enter the times.
BENCHMARK(BM_ColumnHingeForces)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ZurColumnTables)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BrittleMemberList)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();

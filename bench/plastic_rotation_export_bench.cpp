// The plastic rotation workbook on the largest generated building (about
// 15,000 columns and 30,000 beams at 99 storeys) and on one of half its
// storeys, assessed by plastic rotations: the values of every beam line and
// column alone, the sheet filled with them, filled and written as ".xlsx",
// and a filled sheet written alone (the package and its compression). The
// time grows with the members, not with their square.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/printed_chapters.h"
#include "common/helpers/materials.h"
#include "dralip/office_export/plastic_rotation_export.h"
#include "dralip/office_export/plastic_rotation_values.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/office/workbook.h"
#include "platform/rt/filetable.h"

namespace {

// Each benchmark closes the files left open, fetches the project for its storey count and opens
// the result files listed here by number, extension and record length, before its timed loop
// starts. The values benchmark then reads the beam and column records itself, while the others
// leave that to FillPlasticRotationSheet. The member counts come from the model in force, so the
// project must be in use before they are read.
const std::vector<bench::ChapterFile> Files{
    {model::BeamFileNo, ".BEA", model::BeamRecordLength},
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
    {model::VerticalRebarFileNo, ".SMX", 300},
    {model::BeamRebarFileNo, ".KMX", 300},
    {model::PanelFileNo, ".SWL", model::VerticalMemberRecordLength},
};

// The storey count is not set here: each benchmark passes it to ChapterProjectOf beside this
// specification.
demo::BuildingSpec HingeBuilding() {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.existing = true;
    spec.capacityRun = spec.memberHinges = spec.capacityCurves = true;
    return spec;
}

void BM_FillPlasticRotationSheet(benchmark::State& state) {
    // The file numbers are fixed, so whatever an earlier benchmark left open under them is closed
    // before the project opens its own files.
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("plastic-rotations", HingeBuilding(), static_cast<int>(state.range(0)));
    project.Use(Files);
    for (auto _ : state) {
        // A new workbook in each pass, so that the sheet is filled from empty every time.
        office::Workbook book;
        office_export::FillPlasticRotationSheet(book);
        benchmark::DoNotOptimize(book.CellAt(2, 4));
    }
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["columns"] = model::Model.ColumnTotal;
}

// The values of every exported member without the sheet.
void BM_PlasticRotationValues(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("plastic-rotations", HingeBuilding(), static_cast<int>(state.range(0)));
    project.Use(Files);
    double sum = 0;
    for (auto _ : state) {
        // Records and table entries are both counted from 1, and the same number r picks the
        // record in the file and the member in the table.
        for (std::int32_t r = 1; r <= model::Model.BeamTotal; ++r) {
            model::BeamRecord rec;
            rt::Get(model::BeamFileNo, r, rec);
            // Beams whose record names a panel record are passed over, so fewer beams may be
            // computed than BeamTotal.
            if (rec.Get(model::BeamRecord::PanelRecord) > 0) continue;
            // The material in force is shared state, so it is set for each member before its
            // values are computed.
            common::SetElementMaterial(model::Model.BeamTable[r].MaterialNumber);
            office_export::BeamRotationBlock b;
            office_export::BeamRotationValues(r, rec, b);
            // One value of each member goes into the sum, which is handed to DoNotOptimize after
            // the loop, so the work can't be dropped as unused.
            sum += b.Start[1].TotalCurvature;
        }
        for (std::int32_t r = 1; r <= model::Model.ColumnTotal; ++r) {
            model::VerticalMemberRecord rec;
            rt::Get(model::ColumnFileNo, r, rec);
            common::SetElementMaterial(model::Model.ColumnTable[r].MaterialNumber);
            office_export::ColumnRotationBlock c;
            office_export::ColumnRotationValues(r, rec, c);
            sum += c.TopX[1].TotalCurvature;
        }
    }
    benchmark::DoNotOptimize(sum);
}
void BM_PlasticRotationWorkbook(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("plastic-rotations", HingeBuilding(), static_cast<int>(state.range(0)));
    project.Use(Files);
    const std::string path = project.OutputFile() + ".xlsx";
    for (auto _ : state) {
        office::Workbook book;
        office_export::FillPlasticRotationSheet(book);
        if (!book.Save(path)) state.SkipWithError("the workbook was not written");
    }
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["columns"] = model::Model.ColumnTotal;
    // Read from the disk after the last save, so it is the packed size.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

// Saving a filled sheet alone: the ".xlsx" writer and its compression.
void BM_SavePlasticRotationWorkbook(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("plastic-rotations", HingeBuilding(), static_cast<int>(state.range(0)));
    project.Use(Files);
    const std::string path = project.OutputFile() + ".xlsx";
    office::Workbook book;
    // Filled once before the loop, so only the saving is timed; each pass writes to the same path.
    office_export::FillPlasticRotationSheet(book);
    for (auto _ : state) {
        if (!book.Save(path)) state.SkipWithError("the workbook was not written");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

}  // namespace

// One pass for each size. If the time follows the members, 99 storeys take about 2.02 times as
// long as 49; with their square it would be about 4.1 times.
BENCHMARK(BM_PlasticRotationValues)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FillPlasticRotationSheet)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlasticRotationWorkbook)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SavePlasticRotationWorkbook)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();

// The quantity take-off over the largest building: every slab, beam run and
// column measured with its bars, the foundations and the report written,
// from the project as the start-up reads it.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "bench/largest_building.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/helper_copies.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/quantity/quantity_tables.h"
#include "virmon/quantity/quantity_takeoff.h"
#include "virmon/startup/project_values.h"

namespace {

void BM_QuantityTakeoffOnLargestBuilding(benchmark::State& state) {
    const bench::ScratchFolder folder("quantity-takeoff");
    const std::string program = folder / "program", data = folder / "data";
    if (!demo::WriteProgramFolder(program, data, demo::DefaultDataSource()).ok) throw std::runtime_error("program folder");
    if (!demo::WriteDemoProject(data, bench::LargestBuilding, "BIG.ZO4", program + "/ZOVCARD.OPS").ok)
        throw std::runtime_error("project");
    model::Paths = model::ProjectPaths{};
    model::Paths.ProgramFolder = program;
    model::Paths.DataFolder = data;
    model::Paths.ProjectName = "BIG.ZO4";
    model::FormProjectPaths();
    model::ReadOptionsFile();
    model::ResetProjectModel();
    model::ReadProjectText(model::Paths.ProjectPath);
    model::ResultFiles = model::ResultFileState{};
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    if (model::OpenResultFileSet(context) != model::ResultLengthStatus::Ok) throw std::runtime_error("result files");
    model::RefreshHelperCopies();
    model::PrepareElementRecords();
    virmon::LoadProjectValues();
    model::ReadUnitPricesAndTables();
    for (auto _ : state) virmon::ComputeQuantityTakeoff();
    state.counters["beams"] = model::Model.BeamCount;
    state.counters["columns"] = model::Model.ColumnCount;
    state.counters["storeys"] = model::Model.StoreyCount;
    rt::Files.CloseAll();
}
BENCHMARK(BM_QuantityTakeoffOnLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

// The structural-system checks over the largest generated building (99
// storeys of 10 x 12 bays: about 14,000 columns and 26,000 beams, with its
// shear-wall panels, coupled walls and a wall column line), written to the
// text file under TBDY2018 and TDY2007, and the storey member shear sums.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/largest_building.h"
#include "bench/seismic_bench_rows.h"
#include "dralip/chapters/seismic/storey_member_shears.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "model/passes/member_preparation.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

// Works on a copy, so the shared specification keeps its own wall setting.
demo::BuildingSpec WalledLargest() {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.structuralWalls = true;
    return spec;
}

// The files are generated once per process, while the model is filled and the files are opened
// anew for each object, so every call of a benchmark starts from the same state.
struct OpenProject {
    OpenProject() {
        static const bench::WrittenProject project("system-checks", WalledLargest());
        // The model must come from the same specification as the written files, or its members
        // would not match their records.
        bench::FillModel(WalledLargest());
        bench::OpenResultFilesOf(project.folder / "DEMO");
        SeismicBenchRows(99);
        // Row r gets r - 1: row 1 holds 0 and row 99 holds 98.
        for (long r = 1; r <= 99; ++r) model::SeismicResults.DiaphragmLinkA[r] = static_cast<int>(r - 1);
    }
    ~OpenProject() {
        // The result files are closed as a set first; then any file number still open is released
        // for the next object.
        model::CloseResultFileSet();
        rt::Files.CloseAll();
    }
};

void BM_StructuralSystemChecks(benchmark::State& state) {
    OpenProject project;
    // Set after the project is opened, so that the benchmark's argument decides the code of this
    // run.
    model::Options.Value[22][3] = static_cast<double>(state.range(0));
    dralip::Engine.OutputMode = dralip::OutputTextFile;
    // The process number in the name keeps two runs at the same time from writing to one file.
    const std::string out = (std::filesystem::temp_directory_path() / ("zov_checks_" + std::to_string(::getpid()) + ".PRN")).string();
    for (auto _ : state) {
        // Each pass begins and closes its own output, so the time includes writing the text.
        dralip::BeginNewOutputFile(out);
        dralip::seismic::StructuralSystemChecks(0);
        rt::Close(dralip::OutputFileNumber);
    }
    std::filesystem::remove(out);
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["panels"] = model::ResultFiles.PanelRecordCount;
    state.counters["code"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StructuralSystemChecks)->Arg(6)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_StoreyMemberShearSums(benchmark::State& state) {
    OpenProject project;
    for (auto _ : state) dralip::seismic::StoreyMemberShearSums();
    state.counters["columns"] = model::Model.ColumnTotal;
}
BENCHMARK(BM_StoreyMemberShearSums)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

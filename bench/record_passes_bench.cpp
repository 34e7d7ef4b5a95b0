// The start-up record passes (diaphragm blocks, member record preparation)
// over the largest generated building: 99 storeys of 10 x 12 bays.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/largest_building.h"
#include "platform/rt/filetable.h"
#include "model/settings/helper_copies.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/passes/seismic_pass.h"
#include "model/results/seismic_results.h"

using namespace model;

namespace {

// Writes the project once per run of the program; every benchmark opens its
// own copy of the result files.
const bench::WrittenProject& Source() {
    // Written on the first call and kept until the program ends. The benchmarks only copy from
    // this folder, so changes made to one copy never reach the next.
    static const bench::WrittenProject project("record-passes", bench::LargestBuilding);
    return project;
}

struct OpenProject {
    explicit OpenProject(bool storedOutlines) : copy(storedOutlines ? "record-passes-stored" : "record-passes-computed") {
        // Without options the copy takes the files directly in the folder but does not descend
        // into subfolders, and it throws if a target file already exists.
        std::filesystem::copy(Source().folder.Path(), copy.Path());
        bench::FillModel(bench::LargestBuilding);
        bench::OpenResultFilesOf(copy / "DEMO");
        // Has to be set before the refresh that follows, or the refresh would run with the old
        // value.
        Options.Value[24][4] = 1;
        RefreshHelperCopies();
        ReadSeismicResults();
        // For the computed case the four stored outline values of every beam are zeroed in the
        // copied file. Each record is read, changed and put back whole, so its other fields
        // survive. Record numbers start at 1.
        if (!storedOutlines) {
            BeamRecord r;
            for (long b = 1; b <= Model.BeamTotal; ++b) {
                rt::Get(BeamFileNo, b, r);
                for (const R32 f : {BeamRecord::OutlineStoredX1, BeamRecord::OutlineStoredX2,
                                    BeamRecord::OutlineStoredX3, BeamRecord::OutlineStoredX4})
                    r.Set(f, 0.0f);
                rt::Put(BeamFileNo, b, r);
            }
        }
    }
    // The body of a destructor runs before the members are destroyed, so the files are closed
    // before the scratch folder object goes away.
    ~OpenProject() {
        CloseResultFileSet();
        rt::Files.CloseAll();
    }
    bench::ScratchFolder copy;
};

void BM_DiaphragmBlockPass(benchmark::State& state) {
    OpenProject project(true);
    for (auto _ : state) DiaphragmBlockPass();
    state.counters["rows"] = SeismicResults.DiaphragmCount;
    state.counters["blocks"] = DiaphragmBlocks.BlockCount;
}
BENCHMARK(BM_DiaphragmBlockPass)->Unit(benchmark::kMillisecond);

void BM_PrepareElementRecords(benchmark::State& state) {
    const bool stored = state.range(0) != 0;
    OpenProject project(stored);
    // Run once ahead of the loop, in the same order as at start-up, so that only the record
    // preparation is timed.
    DiaphragmBlockPass();
    for (auto _ : state) PrepareElementRecords();
    state.counters["beams"] = Model.BeamTotal;
    state.counters["members"] = Model.ColumnTotal;
    state.SetLabel(stored ? "stored outlines" : "computed outlines");
}
// Argument 1 keeps the stored outlines, argument 0 clears them first; the label in the results
// tells the two runs apart.
BENCHMARK(BM_PrepareElementRecords)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

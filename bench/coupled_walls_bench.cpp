// The coupled shear-wall check over the largest generated building with its
// structural walls (99 storeys of 10 x 12 bays: about 14,000 columns and
// 26,000 beams): every beam tested once, every record read once, written to
// the text file under TBDY2018.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/largest_building.h"
#include "bench/seismic_bench_rows.h"
#include "dralip/chapters/seismic/coupled_walls.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace {

demo::BuildingSpec WalledLargest() {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.structuralWalls = true;
    return spec;
}

void BM_CoupledWallCheck(benchmark::State& state) {
    static const bench::WrittenProject project("coupled-walls", WalledLargest());
    bench::FillModel(WalledLargest());
    bench::OpenResultFilesOf(project.folder / "DEMO");
    SeismicBenchRows(99);
    model::Options.Value[22][3] = 6;
    dralip::Engine.OutputMode = dralip::OutputTextFile;
    const std::string out = (std::filesystem::temp_directory_path() / ("zov_coupled_" + std::to_string(::getpid()) + ".PRN")).string();
    for (auto _ : state) {
        dralip::BeginNewOutputFile(out);
        dralip::seismic::CoupledWallBaseMomentCheck();
        rt::Close(dralip::OutputFileNumber);
    }
    std::filesystem::remove(out);
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["groups"] = dralip::seismic::CoupledWalls.Groups;
    model::CloseResultFileSet();
    rt::Files.CloseAll();
}
BENCHMARK(BM_CoupledWallCheck)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

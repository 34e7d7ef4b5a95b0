// The printed seismic report's storey tables on the most analysis rows the
// tables hold (1111) and on half of them: the mass, force, wind and
// displacement tables with the base shear lines, written to the text file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/seismic_bench_rows.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace {

void BM_StoreyTables(benchmark::State& state) {
    SeismicBenchRows(state.range(0));
    dralip::Engine.OutputMode = dralip::OutputTextFile;
    const std::string out = (std::filesystem::temp_directory_path() / ("zov_report_" + std::to_string(::getpid()) + ".PRN")).string();
    for (auto _ : state) {
        dralip::BeginNewOutputFile(out);
        const dralip::seismic::ReportValues v = dralip::seismic::ReportValuesOfProject();
        dralip::seismic::SeismicReportRun run;
        dralip::seismic::PrintStoreyMassTable(v, run);
        dralip::seismic::PrintStoreyForcesTable(v, run);
        dralip::seismic::PrintBaseShearChecks(v, run);
        dralip::seismic::PrintWindForces(v);
        dralip::seismic::PrintStoreyDisplacements(v);
        rt::Close(dralip::OutputFileNumber);
    }
    std::filesystem::remove(out);
    state.counters["rows"] = static_cast<double>(state.range(0));
}

BENCHMARK(BM_StoreyTables)->Arg(555)->Arg(1111)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

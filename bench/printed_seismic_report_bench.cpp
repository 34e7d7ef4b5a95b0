// The printed seismic report's storey tables on the most analysis rows the
// tables hold (1111) and on half of them: the mass, force, wind and
// displacement tables with the base shear lines, written to the text file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace {

void Rows(long n) {
    model::SeismicResultsState& s = model::SeismicResults;
    s = model::SeismicResultsState{};
    s.DiaphragmCount = static_cast<std::int32_t>(n);
    model::Model.StoreyCount = 99;
    for (long k = 0; k <= 99; ++k) model::Model.StoreyTable[k].Level = 3.0f * static_cast<float>(k);
    for (long r = 1; r <= n; ++r) {
        s.DiaphragmStorey[r] = static_cast<int>(std::min(r, 99L));
        s.DiaphragmLevel[r] = 3.0 * static_cast<double>(r);
        s.WeightG[r] = 100;
        s.WeightQ[r] = 20;
        s.ModalForceX[r] = s.CodeForceX[r] = s.DesignForceX[r] = 1;
        s.ModalForceY[r] = s.CodeForceY[r] = s.DesignForceY[r] = 1;
        for (int c = 1; c <= 4; ++c) s.SeismicDisp[c][r] = 0.001 * static_cast<double>(r);
    }
}

void BM_StoreyTables(benchmark::State& state) {
    Rows(state.range(0));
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

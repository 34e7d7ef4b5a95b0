// The seismic chapters whose work grows with the storey rows, on the most
// rows the tables hold (1111) and on half of them: the storey drift tables
// (four cases), the torsion tables and the storey diaphragm chart, written
// to the text file; and 10,000 design spectrum values.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/seismic_bench_rows.h"
#include "dralip/chapters/seismic/design_spectrum.h"
#include "dralip/chapters/seismic/storey_diaphragms.h"
#include "dralip/chapters/seismic/storey_drift.h"
#include "dralip/chapters/seismic/torsional_flexibility.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace {

void Rows(long n) { SeismicBenchRows(n); }

template <class Chapter>
void RunChapter(benchmark::State& state, Chapter chapter) {
    Rows(state.range(0));
    dralip::Engine.OutputMode = dralip::OutputTextFile;
    const std::string out = (std::filesystem::temp_directory_path() / ("zov_seismic_" + std::to_string(::getpid()) + ".PRN")).string();
    for (auto _ : state) {
        dralip::BeginNewOutputFile(out);
        chapter();
        rt::Close(dralip::OutputFileNumber);
    }
    std::filesystem::remove(out);
    state.counters["rows"] = static_cast<double>(state.range(0));
}

void BM_StoreyDrift(benchmark::State& state) {
    RunChapter(state, [] {
        dralip::seismic::DriftArguments a;
        a.AmplificationX = a.AmplificationY = 8;
        a.DriftLimitX = a.DriftLimitY = 0.008;
        a.StabilityLimit = 0.12;
        dralip::seismic::PrintStoreyDrift(a);
    });
}
void BM_Torsion(benchmark::State& state) { RunChapter(state, [] { dralip::seismic::PrintTorsionalFlexibility(); }); }
void BM_DiaphragmChart(benchmark::State& state) {
    // The chart's tables hold rows up to 500 (the last row links to one above).
    RunChapter(state, [] { dralip::seismic::StoreyDiaphragmChart(); });
}

void BM_DesignSpectrum(benchmark::State& state) {
    for (auto _ : state) {
        double sum = 0;
        for (int k = 0; k < 10000; ++k) sum += dralip::seismic::DesignSpectrumValue(0.01 + 0.0004 * k);
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_StoreyDrift)->Arg(555)->Arg(1111)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Torsion)->Arg(555)->Arg(1111)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiaphragmChart)->Arg(249)->Arg(499)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignSpectrum)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

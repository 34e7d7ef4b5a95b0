// Number text conversions on the hot paths of the text readers and report writers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/rt/numtext.h"

namespace {

// Each index gives three spellings: a plain decimal, a negative number with an exponent and a
// whole number. For i = 1 they are "37.1", "-1.125E-2" and "101".
std::vector<std::string> SampleFields() {
    std::vector<std::string> out;
    for (int i = 0; i < 1000; ++i) {
        out.push_back(std::to_string(i * 37 % 1000) + "." + std::to_string(i % 97));
        out.push_back("-" + std::to_string(i) + ".125E-2");
        out.push_back(std::to_string(i * 101));
    }
    return out;
}

void BM_Val(benchmark::State& state) {
    const auto fields = SampleFields();
    for (auto _ : state)
        for (const auto& f : fields) benchmark::DoNotOptimize(rt::Val(f));
    // One iteration converts the whole list of 3,000 fields, so the item rate counts single
    // conversions.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(fields.size()));
}
BENCHMARK(BM_Val);

void BM_ScanNumber(benchmark::State& state) {
    const auto fields = SampleFields();
    for (auto _ : state)
        for (const auto& f : fields) {
            double v;
            benchmark::DoNotOptimize(rt::ScanNumber(f, v));
            // The scanned value comes back through v, so it is kept alive as well as the returned
            // result.
            benchmark::DoNotOptimize(v);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(fields.size()));
}
BENCHMARK(BM_ScanNumber);

void BM_StrSingle(benchmark::State& state) {
    float v = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rt::Str(v));
        // The step gives the next call a different number to write.
        v += 0.37f;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StrSingle);

void BM_FormatField(benchmark::State& state) {
    double v = -500.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rt::Format(v, "####0.00"));
        // Starting at -500, 684 steps add 500.004, so both negative and positive numbers are
        // formatted in longer runs.
        v += 0.731;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatField);

}  // namespace

BENCHMARK_MAIN();

// The stack copy over the largest building's ".PMX": the bar lines of one
// column copied onto another (the lines of every column in the file, found
// once through the by-member index, and a free-record search after the
// target's lines) and back again.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/largest_building.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/rebar_edit/stack_copy.h"

namespace {

void BM_PolygonStackCopyOnLargestBuilding(benchmark::State& state) {
    bench::WrittenProject project("rebar-edit", bench::LargestBuilding);
    bench::OpenResultFilesOf(project.result.basePath);
    const long long lines = rt::LOF(model::PmxFileNo) / model::PmxRecord::Size;
    model::InvalidatePmxIndex();
    // Two columns of the same plan position, far apart in the file.
    const std::int32_t from = 1, to = 13000;
    std::int64_t copied = 0;
    for (auto _ : state) {
        copied += virmon::CopyPolygonBarLines(from, to).Lines;
        copied += virmon::CopyPolygonBarLines(to, from).Lines;
    }
    state.counters["pmx_lines"] = static_cast<double>(lines);
    state.counters["copied"] = static_cast<double>(copied);
    rt::Files.CloseAll();
}
BENCHMARK(BM_PolygonStackCopyOnLargestBuilding)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

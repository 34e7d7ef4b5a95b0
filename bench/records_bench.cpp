// Random record access through the file numbers: whole 900-byte records read
// and written at random record numbers, and a read-change-write pass.

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "platform/rt/filetable.h"
#include "platform/rt/record.h"

namespace {

// Every open of the file must use this length, since a record's position follows from its number
// and the length.
constexpr int RecordLength = 900;
constexpr int RecordCount = 20000;   // 18 MB

struct RecordFile {
    std::string path;
    RecordFile() {
        // mkstemp replaces the X characters in the array with a unique name and creates the file.
        // Its descriptor is closed at once because the file is reopened by path under file number
        // 2.
        char tmpl[] = "/tmp/zovbench-rec-XXXXXX";
        ::close(::mkstemp(tmpl));
        path = tmpl;
        rt::Open(2, path, rt::OpenMode::Random, RecordLength);
        rt::Record<RecordLength> r;
        for (int i = 1; i <= RecordCount; ++i) {
            // With 20000 records the modulus changes nothing; it would keep the value inside the
            // 16-bit range if the count were raised past 32767.
            r.SetInt16(0, i % 30000);
            r.SetLoadCase(38, 9, static_cast<float>(i));
            rt::Put(2, i, r);
        }
        rt::Close(2);
    }
    ~RecordFile() { ::unlink(path.c_str()); }
};

const RecordFile& File() {
    static RecordFile f;
    return f;
}

std::uint32_t NextRecord(std::uint32_t& seed) {
    // A linear congruential step that wraps at 32 bits. The low eight bits are dropped because
    // they repeat with short periods. Seed 1 becomes 1015568748, shifted 3967065, remainder 7065,
    // so record 7066; results lie in 1 to 20000.
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % RecordCount + 1;
}

void BM_RandomGet(benchmark::State& state) {
    // The argument is evaluated before the open, so on first use the file has been written and
    // number 2 closed again by the time it is opened here.
    rt::Open(2, File().path, rt::OpenMode::Random, RecordLength);
    rt::Record<RecordLength> r;
    // A fixed seed makes every run visit the same records in the same order.
    std::uint32_t seed = 1;
    float sum = 0;
    for (auto _ : state) {
        rt::Get(2, NextRecord(seed), r);
        sum += r.LoadCase(38, 9);
    }
    benchmark::DoNotOptimize(sum);
    rt::Close(2);
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * RecordLength);
}
BENCHMARK(BM_RandomGet);

void BM_RandomGetChangePut(benchmark::State& state) {
    rt::Open(2, File().path, rt::OpenMode::Random, RecordLength);
    rt::Record<RecordLength> r;
    std::uint32_t seed = 7;
    for (auto _ : state) {
        const std::uint32_t n = NextRecord(seed);
        rt::Get(2, n, r);
        r.SetByte(791, n % 200);
        // The additions stay in the shared file, so a record visited again has a higher value. The
        // sequential pass reads only the integer at offset 0, which these two changes leave alone.
        r.SetSingle(681, r.Single(681) + 1.0f);
        rt::Put(2, n, r);
    }
    rt::Close(2);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomGetChangePut);

void BM_SequentialPass(benchmark::State& state) {
    rt::Open(2, File().path, rt::OpenMode::Random, RecordLength);
    rt::Record<RecordLength> r;
    for (auto _ : state) {
        double sum = 0;
        for (int i = 1; i <= RecordCount; ++i) {
            rt::Get(2, i, r);
            sum += r.Int16(0);
        }
        benchmark::DoNotOptimize(sum);
    }
    rt::Close(2);
    // An item is one record, so each iteration counts for 20000.
    state.SetItemsProcessed(state.iterations() * RecordCount);
    state.SetBytesProcessed(state.iterations() * RecordCount * static_cast<int64_t>(RecordLength));
}
BENCHMARK(BM_SequentialPass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

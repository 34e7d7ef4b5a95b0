// Reading and writing text files of comma-separated values through the file
// numbers: 50 MB of generated values, throughput in bytes per second.

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "platform/rt/filetable.h"
#include "platform/rt/textstream.h"

namespace {

constexpr std::size_t TargetBytes = 50u << 20;

// One batch per line: whole numbers, reals, a quoted text and an empty field.
std::string MakeText() {
    // The text is built in memory. The loop stops only after passing the target, so the extra 256
    // bytes leave room for the last lines without another allocation.
    rt::TextWriter w;
    w.Buffer().reserve(TargetBytes + 256);
    std::uint32_t seed = 12345;
    // The product wraps at 32 bits, as unsigned arithmetic does, and the fixed seed gives the same
    // text in every run. The shift drops the low bits, the least random ones of such a generator,
    // and leaves values below 16,777,216.
    auto next = [&] { seed = seed * 1664525u + 1013904223u; return seed >> 8; };
    int line = 0;
    while (w.Buffer().size() < TargetBytes) {
        // From -1000.000 to 999.999 in steps of a thousandth.
        const double real = (static_cast<double>(next() % 2000000) - 1000000.0) / 1000.0;
        const float small = static_cast<float>(next() % 100000) / 7.0f;
        ++line;
        w.WriteLine(line, real, small, "Beam B" + std::to_string(line % 997), static_cast<int>(next() % 30000));
        // This line also has five fields, the second one blank, so a reader taking five values at
        // a time stays in step with the lines.
        if (line % 8 == 0) w.PrintLine("12.5, ,\"x\", 4 , -7");
    }
    return w.Buffer();
}

struct TextFile {
    std::string path;
    std::size_t bytes = 0;
    TextFile() {
        // mkstemp writes the final name into this array, so it must be writable, and the path is
        // copied only afterwards.
        char tmpl[] = "/tmp/zovbench-XXXXXX";
        const int fd = ::mkstemp(tmpl);
        path = tmpl;
        const std::string text = MakeText();
        bytes = text.size();
        std::size_t done = 0;
        while (done < text.size()) {
            // A write may take only part of the text; the next one goes on from where it ended.
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::close(fd);
    }
    ~TextFile() { ::unlink(path.c_str()); }
};

// Built on first use, before the timed loops, and shared by both reading benchmarks; the file is
// removed when the program ends.
const TextFile& File() {
    static TextFile f;
    return f;
}

void BM_InputValues(benchmark::State& state) {
    const TextFile& f = File();
    std::int32_t n = 0, k = 0;
    double real = 0;
    float small = 0;
    std::string name;
    for (auto _ : state) {
        rt::Open(1, f.path, rt::OpenMode::Input);
        long long values = 0;
        while (!rt::Eof(1)) {
            // One call takes the five values of one line.
            rt::Input(1, n, real, small, name, k);
            values += 5;
        }
        rt::Close(1);
        benchmark::DoNotOptimize(values);
        benchmark::DoNotOptimize(real);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes));
}
BENCHMARK(BM_InputValues)->Unit(benchmark::kMillisecond);

// Reads the same file without splitting it into values, so the difference from BM_InputValues
// shows what the parsing costs.
void BM_LineInput(benchmark::State& state) {
    const TextFile& f = File();
    std::string line;
    for (auto _ : state) {
        rt::Open(1, f.path, rt::OpenMode::Input);
        long long lines = 0;
        while (!rt::Eof(1)) {
            rt::LineInput(1, line);
            ++lines;
        }
        rt::Close(1);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes));
}
BENCHMARK(BM_LineInput)->Unit(benchmark::kMillisecond);

void BM_WriteValues(benchmark::State& state) {
    char tmpl[] = "/tmp/zovbench-out-XXXXXX";
    ::close(::mkstemp(tmpl));
    constexpr int Lines = 200000;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        rt::Open(2, tmpl, rt::OpenMode::Output);
        for (int i = 0; i < Lines; ++i) rt::Write(2, i, i * 0.25, static_cast<float>(i) / 3.0f, "Beam", -i);
        // The length is asked while the file is still open. Every pass writes the same values, so
        // the last length holds for all of them.
        bytes = rt::LOF(2);
        rt::Close(2);
    }
    ::unlink(tmpl);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}
BENCHMARK(BM_WriteValues)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

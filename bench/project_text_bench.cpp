// Reading and writing the project text of a building at the table limits:
// 100 storeys (0..99), 30000 beams, 15000 columns, 15000 floors.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/helpers/axis_state.h"
#include "platform/rt/filetable.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"

using namespace model;

namespace {

using namespace model;

// Fills the global Model and common::Axes, not a local object, so the building stays in place
// after the call. The read benchmark needs it once, to produce the file it reads; the write
// benchmark calls it directly and therefore does not depend on which benchmarks ran before.
void FillLargeBuilding() {
    ResetProjectModel();
    ProjectModel& m = Model;
    m.StoreyCount = 99;
    m.XAxisCount = 100;
    m.YAxisCount = 100;
    m.SlabDivisor = 1000;
    m.BeamDivisor = 1000;
    m.ColumnDivisor = 1000;
    m.NodeCount = 10000;
    m.BehaviourFactorX = 8;
    m.ZoneCoefficient = 0.4f;
    for (long s = 0; s <= m.StoreyCount; ++s) {
        m.StoreyTable[s].Label = std::to_string(s);
        m.StoreyTable[s].Name = "K" + std::to_string(s);
        m.StoreyTable[s].Level = 3.2f * s;
    }
    for (long k = 1; k <= 100; ++k) {
        common::Axes.XAxisTable[k].Coefficient2 = 5.25f * k;
        common::Axes.YAxisTable[k].Coefficient2 = 4.75f * k;
    }
    // Lays the nodes out as a 100 by 100 grid, the x axis running fastest: node 100 gets axes 1100
    // and 2001, node 101 gets 1001 and 2002, and node 10000 gets 1100 and 2100.
    for (long k = 1; k <= m.NodeCount; ++k) {
        NodeEntry& n = m.NodeTable[k];
        n.Kind = 1;
        n.XAxisId = 1001 + (k - 1) % 100;
        n.YAxisId = 2001 + ((k - 1) / 100) % 100;
    }
    for (long k = 1; k <= 30000; ++k) {
        BeamEntry& b = m.BeamTable[k];
        // The number is the storey times 1000 plus the position within it, with 304 beams to a
        // storey: k = 304 gives 1304, k = 305 gives 2001, and k = 30000 gives 99208, so the last
        // beam still falls on storey 99.
        b.Number = int32_t(((k - 1) / 304 + 1) * 1000 + (k - 1) % 304 + 1);
        b.Width = 30;
        b.Depth = 60;
        b.LineAxis = int16_t(1001 + k % 100);
        b.StartAxis = int16_t(2001 + k % 100);
        // The modulus is 99 here because the base is one higher; the end axis stays within 2002 to
        // 2100, inside the 100 axes filled above.
        b.EndAxis = int16_t(2002 + k % 99);
        b.StartLevel = -0.125f * (k % 7);
        b.DiaphragmNumber = 1;
        b.V41 = 0.70710677f;
        b.V42 = 0.70710677f;
        b.PerformanceCode = 1.5f;
    }
    m.BeamCount = 30000;
    for (long k = 1; k <= 15000; ++k) {
        ColumnEntry& c = m.ColumnTable[k];
        // Same scheme with 152 to a storey, for columns and floors alike: k = 153 gives 2001 and k
        // = 15000 gives 99104.
        c.Number = int32_t(((k - 1) / 152 + 1) * 1000 + (k - 1) % 152 + 1);
        c.SizeX = 50;
        c.SizeY = 60;
        c.DiaphragmNumber = 1;
        c.V22 = 123.456f;
        FloorEntry& f = m.FloorTable[k];
        f.Number = int32_t(((k - 1) / 152 + 1) * 1000 + (k - 1) % 152 + 1);
        f.V2 = 0.15f;
        f.DiaphragmNumber = 1;
    }
    m.ColumnCount = 15000;
    m.ColumnTotal = 15000;
    m.FloorCount = 15000;
}

std::string LargeProjectPath() {
    // The static initializer builds and writes the project on the first call only. The unnamed
    // stream is destroyed at the end of its statement, which flushes and closes the file before
    // the path is handed out.
    static const std::string path = [] {
        FillLargeBuilding();
        const std::string p = (std::filesystem::temp_directory_path() / "zov_bench_large.ZO4").string();
        std::ofstream(p, std::ios::binary) << ProjectTextImage();
        return p;
    }();
    return path;
}

void BM_ReadLargeProjectText(benchmark::State& state) {
    const std::string path = LargeProjectPath();
    for (auto _ : state) {
        // The reset gives every read the same starting model; its cost is kept out of the figure
        // and measured by BM_ResetModel instead.
        state.PauseTiming();
        ResetProjectModel();
        state.ResumeTiming();
        ReadProjectTextFile(path);
        benchmark::DoNotOptimize(Model.BeamCount);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ReadLargeProjectText)->Unit(benchmark::kMillisecond);

void BM_WriteLargeProjectText(benchmark::State& state) {
    FillLargeBuilding();
    for (auto _ : state) {
        std::string text = ProjectTextImage();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_WriteLargeProjectText)->Unit(benchmark::kMillisecond);

void BM_ResetModel(benchmark::State& state) {
    for (auto _ : state) ResetProjectModel();
}
BENCHMARK(BM_ResetModel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

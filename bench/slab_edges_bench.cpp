// The slab edge routines over a full slab table (15,000 slabs on a 100 x
// 150 grid, every slab joined to its neighbours): the shared edge lengths of
// every edge, the slab groups and the connected slab areas.

#include <benchmark/benchmark.h>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "virmon/design/connected_slab_area.h"
#include "virmon/design/slab_edge_geometry.h"
#include "virmon/design/slab_groups.h"
#include "virmon/design/slab_links.h"

namespace {

// Times three slab routines on one regular grid held in the global model, axis and link tables.
// FullSlabTable clears and refills all three, so each benchmark starts from the same data whatever
// ran before it. The edge and area benchmarks fill it once ahead of timing; the grouping benchmark
// refills it before every pass with the clock stopped.
constexpr int Columns = 100, Rows = 150;

// 15,000 kind-1 slabs, 5 x 4 m, each joined to the four around it without
// a support.
void FullSlabTable() {
    using virmon::SlabLinks;
    model::Model = model::ProjectModel{};
    common::Axes = common::AxisState{};
    SlabLinks = virmon::SlabLinkState{};
    model::Model.SlabDivisor = 100000;
    model::Model.StoreyCount = 1;
    // A grid of n slabs needs n + 1 axis lines: 101 in X, from 0 to 500 m, and 151 in Y, from 0 to
    // 600 m.
    for (int k = 1; k <= Columns + 1; ++k) common::Axes.XAxisTable[k].Coefficient2 = static_cast<float>(5 * (k - 1));
    for (int k = 1; k <= Rows + 1; ++k) common::Axes.YAxisTable[k].Coefficient2 = static_cast<float>(4 * (k - 1));
    // Slabs are numbered from 1, row by row: a = 2, b = 1 gives 103, with neighbours 102, 104, 3
    // and 203.
    auto index = [](int a, int b) { return b * Columns + a + 1; };
    for (int b = 0; b < Rows; ++b)
        for (int a = 0; a < Columns; ++a) {
            const int i = index(a, b);
            model::FloorEntry& f = model::Model.FloorTable[i];
            // Slab 103 gets the number 100103, which SlabDivisor splits into 1 and 103. Indices up
            // to 15,000 stay below the divisor, so the two parts cannot run together.
            f.Number = 100000 + i;
            // Adjacent slabs share an axis code: V10 of one column equals V9 of the next, and V12
            // of one row equals V11 of the next.
            f.V9 = static_cast<std::int16_t>(1001 + a);
            f.V10 = static_cast<std::int16_t>(1002 + a);
            f.V11 = static_cast<std::int16_t>(2001 + b);
            f.V12 = static_cast<std::int16_t>(2002 + b);
            f.V25 = 1;
            auto& e = SlabLinks.Slabs[i];
            // Links are written from both sides, so each joined pair points at each other. Edges
            // on the rim of the grid keep the value left by the reset.
            if (a > 0) e.Neighbour[virmon::EdgeX1] = index(a - 1, b);
            if (a + 1 < Columns) e.Neighbour[virmon::EdgeX2] = index(a + 1, b);
            if (b > 0) e.Neighbour[virmon::EdgeY1] = index(a, b - 1);
            if (b + 1 < Rows) e.Neighbour[virmon::EdgeY2] = index(a, b + 1);
        }
    model::Model.FloorCount = Columns * Rows;
}

void BM_SharedEdgeLengths15000Slabs(benchmark::State& state) {
    FullSlabTable();
    double total = 0;
    for (auto _ : state) {
        // The refresh runs once per iteration inside the timing, ahead of the 60,000 edge queries,
        // so its cost is part of the result.
        virmon::RefreshSlabNamers();
        for (int i = 1; i <= Columns * Rows; ++i)
            for (int edge = 1; edge <= 4; ++edge) total += virmon::SharedEdgeLength(i, edge);
    }
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_SharedEdgeLengths15000Slabs)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SlabGroups15000Slabs(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        FullSlabTable();
        state.ResumeTiming();
        virmon::GroupLinkedSlabs();
    }
}
BENCHMARK(BM_SlabGroups15000Slabs)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ConnectedSlabAreas15000Slabs(benchmark::State& state) {
    FullSlabTable();
    int reached = 0;
    for (auto _ : state)
        for (int i = 1; i <= Columns * Rows; ++i) reached += virmon::ConnectedSlabAreaReached(i, 1);
    benchmark::DoNotOptimize(reached);
}
BENCHMARK(BM_ConnectedSlabAreas15000Slabs)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

// The slab and beam design run (mask 3), the column run (mask 4) and the
// foundation run (mask 8) on the largest generated building (99 storeys,
// 10 x 12 bays: 11,880 slabs, about 26,000 beams and 14,000 columns), in the
// viewer started on it; the foundation run also on the widest one-storey
// plan, whose footings fill the footing tables.

#include <benchmark/benchmark.h>

#include "bench/started_viewer.h"
#include "platform/gui/application.h"
#include "model/results/result_files.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"

#include <memory>

namespace {

// Ended before the application object, in main.
std::unique_ptr<bench::StartedViewer> TheViewer;

void BM_DesignSlabsAndBeamsLargestBuilding(benchmark::State& state) {
    if (!TheViewer) TheViewer = std::make_unique<bench::StartedViewer>("design", bench::LargestBuilding);
    if (!TheViewer->ok) {
        state.SkipWithError("the viewer did not start on the largest building");
        return;
    }
    for (auto _ : state) {
        virmon::DesignRuns.RedesignMask = 3;
        virmon::DesignBuilding(0);
    }
}
BENCHMARK(BM_DesignSlabsAndBeamsLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DesignColumnsLargestBuilding(benchmark::State& state) {
    if (!TheViewer) TheViewer = std::make_unique<bench::StartedViewer>("design", bench::LargestBuilding);
    if (!TheViewer->ok) {
        state.SkipWithError("the viewer did not start on the largest building");
        return;
    }
    for (auto _ : state) {
        virmon::DesignRuns.RedesignMask = 4;
        virmon::DesignBuilding(0);
    }
    state.counters["columns"] = virmon::ColumnRunWork.DesignedColumns;
}
BENCHMARK(BM_DesignColumnsLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DesignFoundationsLargestBuilding(benchmark::State& state) {
    if (!TheViewer) TheViewer = std::make_unique<bench::StartedViewer>("design", bench::LargestBuilding);
    if (!TheViewer->ok) {
        state.SkipWithError("the viewer did not start on the largest building");
        return;
    }
    for (auto _ : state) {
        virmon::DesignRuns.RedesignMask = 8;
        virmon::DesignBuilding(0);
    }
}
BENCHMARK(BM_DesignFoundationsLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same with the continuous footing's real sizes and cantilever spans:
// every span designed with its stirrups, support bars, soil pressure and
// base slab.
std::unique_ptr<bench::StartedViewer> TheFootingViewer;

void BM_DesignFoundationsWithCantileversLargestBuilding(benchmark::State& state) {
    TheViewer.reset();
    if (!TheFootingViewer) {
        demo::BuildingSpec spec = bench::LargestBuilding;
        spec.footingCantilevers = true;
        TheFootingViewer = std::make_unique<bench::StartedViewer>("design-footings", spec);
    }
    if (!TheFootingViewer->ok) {
        state.SkipWithError("the viewer did not start on the largest building");
        return;
    }
    for (auto _ : state) {
        virmon::DesignRuns.RedesignMask = 8;
        virmon::DesignBuilding(0);
    }
    state.counters["foundation records"] = model::ResultFiles.FoundationRecordCount;
}
BENCHMARK(BM_DesignFoundationsWithCantileversLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

// The largest foundation set the footing tables hold: one storey of 41 x 25
// bays with its 1,092 nodes, about 2,000 foundation records, the continuous
// footing with its cantilever spans among them.
const demo::BuildingSpec WideFoundationPlan{1, 41, 25, 5.0, 4.0, 3.0};
std::unique_ptr<bench::StartedViewer> TheWideViewer;

void BM_DesignFoundationsWidestFoundationPlan(benchmark::State& state) {
    TheFootingViewer.reset();
    if (!TheWideViewer) {
        demo::BuildingSpec spec = WideFoundationPlan;
        spec.footingCantilevers = true;
        TheWideViewer = std::make_unique<bench::StartedViewer>("design-wide-footings", spec);
    }
    if (!TheWideViewer->ok) {
        state.SkipWithError("the viewer did not start on the wide foundation plan");
        return;
    }
    for (auto _ : state) {
        virmon::DesignRuns.RedesignMask = 8;
        virmon::DesignBuilding(0);
    }
    state.counters["foundation records"] = model::ResultFiles.FoundationRecordCount;
}
BENCHMARK(BM_DesignFoundationsWidestFoundationPlan)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] {
        TheViewer.reset();
        TheFootingViewer.reset();
        TheWideViewer.reset();
    });
}

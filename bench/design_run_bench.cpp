// Needs a display with OpenGL (run it under xvfb-run with QT_QPA_PLATFORM=xcb).
// The slab and beam design run (mask 3), the column run (mask 4, side by
// side and serial) and the
// foundation run (mask 8) on the largest generated building (99 storeys,
// 10 x 12 bays: 11,880 slabs, about 26,000 beams and 14,000 columns), in the
// viewer started on it; the slab and beam run also on that building with
// finite-element results, and the foundation run on the widest one-storey
// plan, whose footings fill the footing tables.

#include <benchmark/benchmark.h>

#include "bench/started_viewer.h"
#include "platform/gui/application.h"
#include "model/results/result_files.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/fea/fea_member_tables.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Ended before the application object, in main.
std::unique_ptr<bench::StartedViewer> TheViewer;

// The slab and beam run with the beam lines' deflection checks computed
// side by side (the run as the viewer makes it) and one after the other.
void DesignSlabsAndBeamsLargest(benchmark::State& state, bool sideBySide) {
    if (!TheViewer) TheViewer = std::make_unique<bench::StartedViewer>("design", bench::LargestBuilding);
    if (!TheViewer->ok) {
        state.SkipWithError("the viewer did not start on the largest building");
        return;
    }
    virmon::DesignRuns.LinesSideBySide = sideBySide;
    for (auto _ : state) {
        virmon::DesignRuns.RedesignMask = 3;
        virmon::DesignBuilding(0);
    }
    virmon::DesignRuns.LinesSideBySide = true;
}

void BM_DesignSlabsAndBeamsLargestBuilding(benchmark::State& state) { DesignSlabsAndBeamsLargest(state, true); }
BENCHMARK(BM_DesignSlabsAndBeamsLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DesignSlabsAndBeamsLargestBuildingSerial(benchmark::State& state) { DesignSlabsAndBeamsLargest(state, false); }
BENCHMARK(BM_DesignSlabsAndBeamsLargestBuildingSerial)->Unit(benchmark::kMillisecond)->Iterations(3);

// The column run with the bar design cases of each storey designed side by
// side ahead of the walk (the run as the viewer makes it) and one after the
// other; "ahead" counts the designs that took their cases from the threads,
// "kept" those that reached them with the inputs kept ahead.
void DesignColumnsLargest(benchmark::State& state, bool sideBySide) {
    if (!TheViewer) TheViewer = std::make_unique<bench::StartedViewer>("design", bench::LargestBuilding);
    if (!TheViewer->ok) {
        state.SkipWithError("the viewer did not start on the largest building");
        return;
    }
    virmon::DesignRuns.ColumnsSideBySide = sideBySide;
    for (auto _ : state) {
        virmon::DesignRuns.RedesignMask = 4;
        virmon::DesignBuilding(0);
    }
    virmon::DesignRuns.ColumnsSideBySide = true;
    state.counters["columns"] = virmon::ColumnRunWork.DesignedColumns;
    state.counters["ahead"] = virmon::ColumnRunWork.CasesTakenAhead;
    state.counters["kept"] = virmon::ColumnRunWork.CasesMatchedAhead;
}

void BM_DesignColumnsLargestBuilding(benchmark::State& state) { DesignColumnsLargest(state, true); }
BENCHMARK(BM_DesignColumnsLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DesignColumnsLargestBuildingSerial(benchmark::State& state) { DesignColumnsLargest(state, false); }
BENCHMARK(BM_DesignColumnsLargestBuildingSerial)->Unit(benchmark::kMillisecond)->Iterations(3);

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

// The slab and beam run on the largest building with the results of its
// finite-element run (the model with the slab strips of its beams): each beam
// line's deflection comes from the displacements of its own elements.
std::unique_ptr<bench::StartedViewer> TheFeaViewer;

void BM_DesignSlabsAndBeamsLargestFeaBuilding(benchmark::State& state) {
    TheViewer.reset();
    if (!TheFeaViewer) {
        demo::BuildingSpec spec = bench::LargestBuilding;
        spec.feaModel = true;
        spec.feaStrips = true;
        TheFeaViewer = std::make_unique<bench::StartedViewer>("design-fea", spec);
    }
    if (!TheFeaViewer->ok || model::ResultFiles.FeaResultsFlag != 1) {
        state.SkipWithError("the viewer did not start on the largest building with finite-element results");
        return;
    }
    for (auto _ : state) {
        virmon::DesignRuns.RedesignMask = 3;
        virmon::DesignBuilding(0);
    }
    state.counters["fea elements"] = static_cast<double>(virmon::FeaTables.Members.size());
}
BENCHMARK(BM_DesignSlabsAndBeamsLargestFeaBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same two runs on a mid-size building (20 storeys of 6 x 6 bays),
// small enough to be profiled instruction by instruction.
const demo::BuildingSpec MidSizeBuilding{20, 6, 6, 5.0, 4.0, 3.0};
std::unique_ptr<bench::StartedViewer> TheMidSizeViewer;

void DesignMidSize(benchmark::State& state, std::int32_t mask) {
    TheViewer.reset();
    TheFeaViewer.reset();
    if (!TheMidSizeViewer) TheMidSizeViewer = std::make_unique<bench::StartedViewer>("design-mid", MidSizeBuilding);
    if (!TheMidSizeViewer->ok) {
        state.SkipWithError("the viewer did not start on the mid-size building");
        return;
    }
    for (auto _ : state) {
        virmon::DesignRuns.RedesignMask = mask;
        virmon::DesignBuilding(0);
    }
}

void BM_DesignSlabsAndBeamsMidSizeBuilding(benchmark::State& state) { DesignMidSize(state, 3); }
BENCHMARK(BM_DesignSlabsAndBeamsMidSizeBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DesignColumnsMidSizeBuilding(benchmark::State& state) {
    DesignMidSize(state, 4);
    state.counters["columns"] = virmon::ColumnRunWork.DesignedColumns;
    state.counters["ahead"] = virmon::ColumnRunWork.CasesTakenAhead;
}
BENCHMARK(BM_DesignColumnsMidSizeBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DesignColumnsMidSizeBuildingSerial(benchmark::State& state) {
    virmon::DesignRuns.ColumnsSideBySide = false;
    DesignMidSize(state, 4);
    virmon::DesignRuns.ColumnsSideBySide = true;
}
BENCHMARK(BM_DesignColumnsMidSizeBuildingSerial)->Unit(benchmark::kMillisecond)->Iterations(3);

// The viewer started on the plan with the continuous footing's real sizes
// and cantilever spans, the viewers of the other benchmarks ended first:
// the foundation run, every span designed with its stirrups, support bars,
// soil pressure and base slab.
std::unique_ptr<bench::StartedViewer> TheFootingViewer;
std::string TheFootingProject;

void DesignFootingsOf(benchmark::State& state, std::string_view name, demo::BuildingSpec spec) {
    TheViewer.reset();
    TheMidSizeViewer.reset();
    TheFeaViewer.reset();
    if (!TheFootingViewer || TheFootingProject != name) {
        TheFootingViewer.reset();
        spec.footingCantilevers = true;
        TheFootingViewer = std::make_unique<bench::StartedViewer>(name, spec);
        TheFootingProject = name;
    }
    if (!TheFootingViewer->ok) {
        state.SkipWithError("the viewer did not start on the generated project");
        return;
    }
    for (auto _ : state) {
        virmon::DesignRuns.RedesignMask = 8;
        virmon::DesignBuilding(0);
    }
    state.counters["foundation records"] = model::ResultFiles.FoundationRecordCount;
}

void BM_DesignFoundationsWithCantileversLargestBuilding(benchmark::State& state) {
    DesignFootingsOf(state, "design-footings", bench::LargestBuilding);
}
BENCHMARK(BM_DesignFoundationsWithCantileversLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

// The largest foundation set the footing tables hold: one storey of 41 x 25
// bays with its 1,092 nodes, about 2,000 foundation records.
void BM_DesignFoundationsWidestFoundationPlan(benchmark::State& state) {
    DesignFootingsOf(state, "design-wide-footings", demo::BuildingSpec{1, 41, 25, 5.0, 4.0, 3.0});
}
BENCHMARK(BM_DesignFoundationsWidestFoundationPlan)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] {
        TheViewer.reset();
        TheFeaViewer.reset();
        TheMidSizeViewer.reset();
        TheFootingViewer.reset();
    });
}

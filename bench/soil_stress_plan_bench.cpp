// The soil-stress plan of a wide one-storey building on about 1,000 single
// footings and of the largest building (99 storeys, some 14,000 columns
// whose foot loads the totals sum), with the soil stresses of the plan's
// demo variant: the drawing after a wheel notch (the plan, the ".ZEM" index
// built once per drawing, the building totals) and the totals alone. The
// time grows with the foundations and columns, not with their square.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/started_viewer.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "virmon/building/building_services.h"
#include "virmon/foundation/soil_plan.h"
#include "virmon/foundation/soil_totals.h"
#include "virmon/plan/plan_view.h"

namespace {

// Bays in X; 0 the largest building.
demo::BuildingSpec WidePlan(int baysX) {
    demo::BuildingSpec s = baysX == 0 ? bench::LargestBuilding : demo::BuildingSpec{1, baysX, 25, 5.0, 4.0, 3.0};
    s.soilStressPlan = true;
    return s;
}

struct PlanViewer : bench::StartedViewer {
    explicit PlanViewer(int baysX) : bench::StartedViewer("soil-stress-plan", WidePlan(baysX)) {
        model::Model.CurrentStorey = -1;
        virmon::ComputePlanExtents();
        virmon::BuildingChecks.MaxSoilStress = 30;
    }
};

std::unique_ptr<PlanViewer> TheViewer;
int TheBays = 0;

PlanViewer& Viewer(int baysX) {
    if (!TheViewer || TheBays != baysX) {
        TheViewer.reset();
        TheViewer = std::make_unique<PlanViewer>(baysX);
        TheBays = baysX;
    }
    return *TheViewer;
}

// 21 bays: about 500 footings; 41 bays: about 1,000; 0 the largest building.
void BM_DrawSoilStressPlan(benchmark::State& state) {
    PlanViewer& v = Viewer(static_cast<int>(state.range(0)));
    if (!bench::ViewerReady(v, state)) return;
    for (auto _ : state) virmon::DrawSoilStressPlan();
    state.counters["foundations"] = model::ResultFiles.FoundationRecordCount;
}
BENCHMARK(BM_DrawSoilStressPlan)->Arg(21)->Arg(41)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_FoundationTotals(benchmark::State& state) {
    PlanViewer& v = Viewer(static_cast<int>(state.range(0)));
    if (!bench::ViewerReady(v, state)) return;
    for (auto _ : state) {
        float mean = 0, load = 0, area = 0, weight = 0, px = 0, py = 0;
        virmon::FoundationTotals(mean, load, area, weight, px, py);
        benchmark::DoNotOptimize(mean);
    }
}
BENCHMARK(BM_FoundationTotals)->Arg(21)->Arg(41)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}

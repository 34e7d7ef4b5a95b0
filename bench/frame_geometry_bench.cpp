// The member lists of the largest generated building (99 storeys, 10 x 12
// bays: about 14000 columns and 26000 beams and panels) built by the column,
// beam and beam-wall builders, with the drawing calls going nowhere: the
// cost of the geometry itself, once per scene build.

#include <benchmark/benchmark.h>

#include "bench/no_gl_calls.h"
#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/node_foundations.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_colours.h"

namespace {

using namespace virmon;

using bench_support::NoGlCalls;

void LargestBuilding() {
    static bool done = false;
    if (done) return;
    done = true;
    demo::BuildingSpec spec;
    spec.storeys = 99;
    spec.baysX = 10;
    spec.baysY = 12;
    demo::FillProjectModel(demo::BuildDemoBuilding(spec));
    SetDefaultGlColours();
    Scene.View3DOptions |= OptBrickDrawing;
    View3D.InsufficientMode = false;
    for (int s = 0; s <= 99; ++s) ViewMembers.StoreyLevels[s] = model::Model.StoreyTable[s].Level;
    for (int n = 0; n <= 10001; ++n) NodeFoundations.NodeFoundationLevel[n] = 1000;
    // Every beam carries a wall, so the wall builder has work.
    for (int r = 1; r <= 30001 && model::Model.BeamTable[r].Number != 0; ++r) {
        model::Model.BeamTable[r].V17 = 20;
        model::Model.BeamTable[r].V18 = 250;
    }
}

void BM_FrameListsOfTheLargestBuilding(benchmark::State& state) {
    LargestBuilding();
    NoGlCalls none;
    SetGlCalls(&none);
    std::int32_t lists = 0;
    for (auto _ : state) {
        std::int32_t counter = 1;
        BuildColumnList(counter, 0);
        BuildPolygonColumnList(counter, 0);
        BuildBeamPanelList(counter, 0);
        BuildBeamWallList(counter, 0);
        lists = counter;
    }
    SetGlCalls(nullptr);
    benchmark::DoNotOptimize(none.sum_);
    state.counters["lists"] = lists;
}
BENCHMARK(BM_FrameListsOfTheLargestBuilding)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

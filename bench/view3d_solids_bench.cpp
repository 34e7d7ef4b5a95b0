// The slab, foundation and wall lists of the largest generated building
// (99 storeys, 10 x 12 bays: about 12000 slabs) compiled into a recorder:
// the cost of the builders themselves, without a GL context.

#include <benchmark/benchmark.h>

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view_colours.h"

namespace {

using namespace virmon;

struct LargestBuilding {
    LargestBuilding() {
        demo::BuildingSpec spec;
        spec.storeys = 99;
        spec.baysX = 10;
        spec.baysY = 12;
        demo::FillProjectModel(demo::BuildDemoBuilding(spec));
        SetDefaultGlColours();
        Scene.View3DOptions = OptFloorDrawing | OptBrickDrawing;
    }
};

void BM_SlabAndFoundationLists(benchmark::State& state) {
    static LargestBuilding building;
    std::int64_t lists = 0;
    for (auto _ : state) {
        ScopedGlRecorder rec;
        std::int32_t counter = 1;
        BuildSlabList(counter, 0);
        BuildContinuousFootingList(counter, 0);
        BuildSingleFootingList(counter, 0);
        BuildTieBeamList(counter, 0);
        BuildMatFoundationList(counter, 0);
        BuildWallList(counter, 0);
        lists = counter - 1;
        benchmark::DoNotOptimize(rec.Recorder.Calls.size());
    }
    state.counters["lists"] = static_cast<double>(lists);
}
BENCHMARK(BM_SlabAndFoundationLists)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The member lists of the largest generated building (99 storeys, 10 x 12
// bays: about 12000 slabs, 14000 columns, 26000 beams) compiled into a
// recorder: the cost of the builders themselves, without a GL context; and
// the 3D preparation that reads the result records again before the view
// opens.

#include <benchmark/benchmark.h>

#include "bench/largest_building.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_colours.h"

namespace {

using namespace virmon;

// The constructor fills the shared model and sets the scene options. The benchmarks hold it as a
// static local, so it runs once and outside the timed loop, although the library may call a
// benchmark function several times to settle its iteration count. The two list benchmarks have an
// instance each, so the second one to run fills the model again.
struct LargestBuilding {
    LargestBuilding() {
        bench::FillModel(bench::LargestBuilding);
        SetDefaultGlColours();
        Scene.View3DOptions = OptFloorDrawing | OptBrickDrawing;
    }
};

void BM_SlabAndFoundationLists(benchmark::State& state) {
    static LargestBuilding building;
    std::int64_t lists = 0;
    for (auto _ : state) {
        // A new recorder for each pass keeps recorded calls from piling up over the iterations;
        // making and destroying it is part of the measured time.
        ScopedGlRecorder rec;
        // The builders move counter on from 1 as they make lists, so counter - 1 is the number
        // made: a counter left at 6 means 5 lists.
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

void BM_ColumnAndBeamLists(benchmark::State& state) {
    static LargestBuilding building;
    std::int64_t lists = 0;
    for (auto _ : state) {
        ScopedGlRecorder rec;
        std::int32_t counter = 1;
        BuildColumnList(counter, 0);
        BuildPolygonColumnList(counter, 0);
        BuildBeamPanelList(counter, 0);
        lists = counter - 1;
        benchmark::DoNotOptimize(rec.Recorder.Calls.size());
    }
    state.counters["lists"] = static_cast<double>(lists);
}
BENCHMARK(BM_ColumnAndBeamLists)->Unit(benchmark::kMillisecond);

// The written project with its beam and column records open.
struct WrittenLargest {
    // The project member is initialised before this body runs, so its base path is ready for the
    // two opens.
    WrittenLargest() : project("view3d-prepare", bench::LargestBuilding) {
        bench::FillModel(bench::LargestBuilding);
        rt::Open(model::BeamFileNo, project.result.basePath + ".BEA", rt::OpenMode::Random, model::BeamRecordLength);
        rt::Open(model::ColumnFileNo, project.result.basePath + ".COL", rt::OpenMode::Random,
                 model::VerticalMemberRecordLength);
    }
    // This body runs before the project member is destroyed, so the record files are closed while
    // the project still exists.
    ~WrittenLargest() { rt::Files.CloseAll(); }
    bench::WrittenProject project;
};

void BM_PrepareShellFrames(benchmark::State& state) {
    static WrittenLargest building;
    for (auto _ : state) {
        PrepareShellFrames();
        benchmark::DoNotOptimize(ViewMembers.ColumnBase.data());
    }
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["beams"] = model::Model.BeamTotal;
}
BENCHMARK(BM_PrepareShellFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

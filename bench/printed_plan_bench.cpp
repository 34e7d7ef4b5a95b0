// The printed plan passes over the largest generated building (99 storeys of
// 10 x 12 bays): the beam plan outlines with the printed column outlines,
// and the span direction of every floor slab.

#include <benchmark/benchmark.h>


#include "bench/largest_building.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/plan/beam_plan_outlines.h"
#include "dralip/plan/floor_fields.h"
#include "dralip/plan/slab_span.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

using namespace model;

namespace {

// Keeps the building, its filled model and its open result files together for one benchmark call.
// The destructor's body runs before the member is destroyed, so the files are closed while the
// project still exists.
struct OpenProject {
    OpenProject() : project("printed-plan", bench::LargestBuilding) {
        // Filled from the same spec the project was written from, so that the model in memory and
        // the records in the files agree.
        bench::FillModel(bench::LargestBuilding);
        bench::OpenResultFilesOf(project.result.basePath);
    }
    ~OpenProject() {
        CloseResultFileSet();
        rt::Files.CloseAll();
    }
    // Initialised before the constructor's body, which needs its base path to open the result
    // files.
    bench::WrittenProject project;
};

void BM_BuildBeamOutlines(benchmark::State& state) {
    OpenProject project;
    for (auto _ : state) dralip::BuildBeamOutlines();
    state.counters["beams"] = Model.BeamTotal;
}
// With no fixed iteration count, the library may call the function several times to settle on one,
// and each call writes the building again, outside the measured time.
BENCHMARK(BM_BuildBeamOutlines)->Unit(benchmark::kMillisecond);

void BM_SlabSpanDirections(benchmark::State& state) {
    OpenProject project;
    // Run once after the project is open and before the loop, so the indexing is not part of the
    // measured time.
    dralip::IndexBeamNumbers();
    using namespace dralip::floorfields;
    for (auto _ : state) {
        for (std::int32_t s = 1; s <= Model.FloorCount; ++s) {
            const std::int32_t a1 = SideAxis(s, 1), a2 = SideAxis(s, 2), b1 = SideAxis(s, 3), b2 = SideAxis(s, 4);
            // Neighbouring pairs share an axis, so the corners go round the slab and do not jump
            // across a diagonal. With the first two axes at x = 0 and 5 and the other two at y = 0
            // and 4, they are (0,0), (0,4), (5,4), (5,0).
            const std::int32_t pairs[4][2] = {{a1, b1}, {a1, b2}, {a2, b2}, {a2, b1}};
            double x[4], y[4];
            for (int k = 0; k < 4; ++k) {
                x[k] = common::AxisCrossX(pairs[k][0], pairs[k][1]);
                y[k] = common::AxisCrossY(pairs[k][0], pairs[k][1]);
            }
            // The direction is not needed further, so it is handed to the library to keep the call
            // from being optimised away.
            benchmark::DoNotOptimize(dralip::SlabSpanDirection(s, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]));
        }
    }
    state.counters["slabs"] = Model.FloorCount;
}
BENCHMARK(BM_SlabSpanDirections)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The printed plan passes over the largest generated building (99 storeys of
// 10 x 12 bays): the beam plan outlines with the printed column outlines,
// and the span direction of every floor slab.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "dralip/plan/beam_plan_outlines.h"
#include "dralip/plan/floor_fields.h"
#include "dralip/plan/slab_span.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"

using namespace model;

namespace {

const demo::BuildingSpec LargestBuilding{99, 10, 12, 5.0, 4.0, 3.0};

struct OpenProject {
    OpenProject() {
        folder = (std::filesystem::temp_directory_path() / ("zov_printed_plan_" + std::to_string(::getpid()))).string();
        const demo::DemoResult r = demo::WriteDemoProject(folder, LargestBuilding);
        if (!r.ok) throw std::runtime_error(r.message);
        demo::FillProjectModel(demo::BuildDemoBuilding(LargestBuilding));
        if (Model.BeamTotal == 0) Model.BeamTotal = Model.BeamCount;
        if (Model.ColumnTotal == 0) Model.ColumnTotal = Model.ColumnCount;
        Options = OptionsState{};
        Options.Pi = 4 * std::atan(1.0);
        RefreshHelperCopies();
        Paths.ProjectBasePath = folder + "/DEMO";
        ResultFiles = ResultFileState{};
        ResultFileContext context{Paths.ProjectBasePath, 0, 0};
        if (OpenResultFileSet(context) != ResultLengthStatus::Ok) throw std::runtime_error("result files");
    }
    ~OpenProject() {
        CloseResultFileSet();
        rt::Files.CloseAll();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
};

void BM_BuildBeamOutlines(benchmark::State& state) {
    OpenProject project;
    for (auto _ : state) dralip::BuildBeamOutlines();
    state.counters["beams"] = Model.BeamTotal;
}
BENCHMARK(BM_BuildBeamOutlines)->Unit(benchmark::kMillisecond);

void BM_SlabSpanDirections(benchmark::State& state) {
    OpenProject project;
    dralip::IndexBeamNumbers();
    using namespace dralip::floorfields;
    for (auto _ : state) {
        for (std::int32_t s = 1; s <= Model.FloorCount; ++s) {
            const std::int32_t a1 = SideAxis(s, 1), a2 = SideAxis(s, 2), b1 = SideAxis(s, 3), b2 = SideAxis(s, 4);
            const std::int32_t pairs[4][2] = {{a1, b1}, {a1, b2}, {a2, b2}, {a2, b1}};
            double x[4], y[4];
            for (int k = 0; k < 4; ++k) {
                x[k] = common::AxisCrossX(pairs[k][0], pairs[k][1]);
                y[k] = common::AxisCrossY(pairs[k][0], pairs[k][1]);
            }
            benchmark::DoNotOptimize(dralip::SlabSpanDirection(s, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]));
        }
    }
    state.counters["slabs"] = Model.FloorCount;
}
BENCHMARK(BM_SlabSpanDirections)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

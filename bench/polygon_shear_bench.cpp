// The shear areas and the wall legs of 4,000 polygon walls (L, T and U
// shapes turned through every angle), each record written to ".COL".

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "bench/largest_building.h"
#include "common/geometry/work_polygon.h"
#include "model/passes/polygon_shear_areas.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/wall/wall_face_geometry.h"

namespace {

// Both benchmarks load one outline after another into the shared work polygon and call the
// geometry function on it, which takes no outline as an argument. LoadOutline must therefore run
// before every call. Only the shear area benchmark opens a record file, in a scratch folder.
constexpr int Walls = 4000;

// The corners run clockwise and the first is not repeated at the end; LoadOutline closes the
// outline.
const std::vector<std::array<double, 2>> Shapes[3] = {
    {{0, 0}, {0, -150}, {-25, -150}, {-25, -25}, {-200, -25}, {-200, 0}},
    {{-120, 0}, {-120, 25}, {120, 25}, {120, 0}, {12.5, 0}, {12.5, -175}, {-12.5, -175}, {-12.5, 0}},
    {{0, 0}, {0, -150}, {-25, -150}, {-25, -25}, {-225, -25}, {-225, -150}, {-250, -150}, {-250, 0}},
};

// Wall w's outline in the work polygon: its shape turned by w degrees.
void LoadOutline(int w) {
    const auto& pts = Shapes[w % 3];
    auto& p = common::WorkPolygon;
    // The polygon counts from 1 and holds its first corner again at the end: the L shape's 6
    // corners give a count of 7, and point 7 is corner 0.
    p.WorkPolygonCount = static_cast<std::int32_t>(pts.size()) + 1;
    for (std::size_t i = 0; i <= pts.size(); ++i) {
        p.WorkPolygonX[static_cast<long>(i) + 1] = static_cast<float>(pts[i % pts.size()][0]);
        p.WorkPolygonY[static_cast<long>(i) + 1] = static_cast<float>(pts[i % pts.size()][1]);
    }
    // The factor turns degrees into radians. The corners are reloaded unturned each time, so
    // rounding does not add up from wall to wall.
    common::RotatePolygon(w * 0.0174533);
}

struct ColumnFile {
    ColumnFile() : folder("polygon-shear") {
        rt::Open(model::ColumnFileNo, (folder.Path() / "P.COL").string(), rt::OpenMode::Random,
                 model::VerticalMemberRecordLength);
    }
    // The destructor body runs before the folder member is destroyed, so the file is closed by
    // then.
    ~ColumnFile() { rt::Files.CloseAll(); }
    bench::ScratchFolder folder;
};

void BM_PolygonShearAreas(benchmark::State& state) {
    ColumnFile file;
    model::VerticalMemberRecord r;
    for (auto _ : state)
        for (int w = 1; w <= Walls; ++w) {
            LoadOutline(w);
            benchmark::DoNotOptimize(model::PolygonShearAreas(w, r));
        }
    state.counters["walls"] = Walls;
}
BENCHMARK(BM_PolygonShearAreas)->Unit(benchmark::kMillisecond);

void BM_WallFaceGeometry(benchmark::State& state) {
    model::VerticalMemberRecord r;
    for (auto _ : state)
        for (int w = 1; w <= Walls; ++w) {
            LoadOutline(w);
            benchmark::DoNotOptimize(virmon::WallFaceGeometry(1, 1, r));
        }
    state.counters["walls"] = Walls;
}
BENCHMARK(BM_WallFaceGeometry)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

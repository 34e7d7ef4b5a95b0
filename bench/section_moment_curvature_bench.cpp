// The moment-curvature section solver over the largest building: the 16 end
// sections of each of its columns (two ends, four bending directions, the
// first and the second set of forces), with the columns' own sizes.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "engineering/design/member_section_state.h"
#include "largest_building.h"
#include "model/project/project_model.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/section_solvers.h"

namespace {

// Times section solves whose set-up passes through global state, so order matters. The model is
// filled and the materials are set once before timing; then, inside the timed loop, each column's
// outline and bars are written to the shared polygon and section records and 16 solves follow. The
// returned depths are summed so that the optimiser cannot drop the work.
void SetUpMaterials() {
    common::Materials = common::MaterialState{};
    common::MaterialState& m = common::Materials;
    m.DesignMethod = 1;
    m.ConcreteClassStrength[3] = 250;
    m.SteelClassStrength[4] = 4200;
    m.BeamColumnConcreteClass = 3;
    m.BeamColumnSteelClass = 4;
    m.BeamColumnStirrupClass = 4;
    common::SetElementMaterial(0);
    virmon::PerformanceInputs = virmon::PerformanceInputState{};
    virmon::PerformanceInputs.ColumnCover = 4;
}

// A b × h rectangle with three bars a face along both faces.
void FillSection(float b, float h) {
    common::WorkPolygonState& w = common::WorkPolygon;
    const float xs[] = {-b / 2, b / 2, b / 2, -b / 2, -b / 2}, ys[] = {-h / 2, -h / 2, h / 2, h / 2, -h / 2};
    for (int i = 0; i < 5; ++i) {
        w.WorkPolygonX[i + 1] = xs[i];
        w.WorkPolygonY[i + 1] = ys[i];
    }
    // The outline is closed and stored from element 1: the fifth point repeats the first, so four
    // corners give a count of 5. Points and count must be in place before PolygonExtents, which
    // takes no arguments.
    w.WorkPolygonCount = 5;
    common::PolygonExtents();
    common::PolygonSections.SectionCentroidX = 0;
    common::PolygonSections.SectionCentroidY = 0;
    engineering::MemberSectionState& s = engineering::MemberSection;
    s.SectionBarCount = 0;
    // Bar centres lie 4 inside the faces, the same figure as ColumnCover: b = 50 and h = 60 put
    // them at x = ±21 and y = ±26. The last two entries add a mid-height bar on each side, eight
    // in all.
    const float bx = b / 2 - 4, by = h / 2 - 4;
    const float px[] = {-bx, 0, bx, -bx, 0, bx, -bx, bx}, py[] = {by, by, by, -by, -by, -by, 0, 0};
    for (int j = 0; j < 8; ++j) {
        ++s.SectionBarCount;
        s.SectionBars[s.SectionBarCount].X = px[j];
        s.SectionBars[s.SectionBarCount].Y = py[j];
        s.SectionBars[s.SectionBarCount].Diameter = 20;
    }
}

void BM_MomentCurvatureOfAllColumnEnds(benchmark::State& state) {
    bench::FillModel(bench::LargestBuilding);
    SetUpMaterials();
    const int columns = model::Model.ColumnCount;
    double checksum = 0;
    for (auto _ : state) {
        for (int c = 1; c <= columns; ++c) {
            const model::ColumnEntry& e = model::Model.ColumnTable[c];
            const float b = e.SizeX, h = e.SizeY;
            FillSection(b, h);
            for (int end = 1; end <= 2; ++end)
                for (std::int32_t kind = 1; kind <= 4; ++kind)
                    for (int set = 1; set <= 2; ++set) {
                        std::int32_t material = 0, k = kind;
                        // The force varies with column, end and set: column 7, end 2, set 1 gives
                        // 20 + 28 + 20 + 5 = 73. The arguments are fresh locals, so nothing
                        // written back to them reaches the next case.
                        double n = 20.0 + (c % 50) * 4 + end * 10 + set * 5, dimB = b, dimH = h, ay = 2, ax = 2;
                        double s = 10, phi = 0.005 * set * end, es = 0, ec = 0, depth = 0, legs = 0, ke = 0, fcTest = 0;
                        virmon::SectionMomentCurvature(material, n, k, dimB, dimH, ay, ax, s, phi, es, ec, depth, legs, ke,
                                                       fcTest);
                        checksum += depth;
                    }
        }
    }
    benchmark::DoNotOptimize(checksum);
    // The 16 is 2 ends × 4 kinds × 2 sets and must change with those loops.
    state.SetItemsProcessed(state.iterations() * columns * 16);
    state.counters["columns"] = columns;
}
BENCHMARK(BM_MomentCurvatureOfAllColumnEnds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

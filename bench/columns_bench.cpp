// The column routines over the largest building: the tie layout, the
// biaxial check and the cross-ties of 15,000 columns, and one interaction
// surface of a 100-point polygon section.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "engineering/design/member_section_state.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "common/helpers/materials.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/columns/biaxial_check.h"
#include "virmon/columns/cross_ties.h"
#include "virmon/columns/interaction_surface.h"
#include "virmon/columns/tie_layout.h"
#include "virmon/design/member_bars.h"

namespace {

// Times four column routines on input built in memory. Three of the benchmarks call SetUpColumns
// first, which rebuilds the shared column table, and then walk columns 1 to Columns in each timed
// pass; the polygon benchmark needs no table. Much of the input travels through globals such as
// Model, WorkPolygon, MemberSection, MemberBars and ColumnBars, so each benchmark fills the ones
// it uses before calling its routine. Results go to DoNotOptimize so that the compiler cannot drop
// the work.
constexpr int Columns = 15000;

// Runs before the timed loops, so its cost is not measured. The reset comes first so that it
// cannot undo the values set after it.
void SetUpColumns() {
    model::ResetProjectModel();
    model::Options.Value[12][1] = 3;
    model::Options.Value[12][8] = 12;
    model::Options.Value[22][1] = 25;
    model::Options.Value[13][7] = 50;
    model::Model.ColumnDivisor = 1000;
    model::Model.ColumnCount = Columns;
    for (int c = 1; c <= Columns; ++c) {
        model::ColumnEntry& e = model::Model.ColumnTable[c];
        // Storey times ColumnDivisor plus a number from 1 to 150: column 149 gets 1150 and column
        // 150 gets 2001. Two benchmarks pass the same c % 150 + 1 beside c, so the expressions
        // must change together.
        e.Number = (c / 150 + 1) * 1000 + c % 150 + 1;
        e.SizeX = static_cast<std::int16_t>(30 + 5 * (c % 9));
        // Depths run from 40 to 70, except that every 13th column is 300 deep: column 13 is 50 by
        // 300.
        e.SizeY = static_cast<std::int16_t>(c % 13 == 0 ? 300 : 40 + 5 * (c % 7));
        e.V22 = 3.0f * (c / 150 + 1);
        e.V23 = 3.0f * (c / 150);
    }
}

void BM_TieLayoutOfAllColumns(benchmark::State& state) {
    SetUpColumns();
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    VM member;
    VR rebar;
    rebar.Set(VR::MainBarCount, std::int16_t{5});
    rebar.Set(VR::WebBarCount, std::int16_t{4});
    rebar.Set(VR::MainBarDiameter, std::int16_t{16});
    rebar.Set(VR::WebBarCode, std::int16_t{14});
    rebar.Set(VR::TiePattern, std::int16_t{2});
    rebar.Set(VR::TieLegCode, std::int16_t{11});
    for (auto _ : state) {
        for (int c = 1; c <= Columns; ++c) {
            // The same test as in SetUpColumns, so the flag marks exactly the columns 300 deep.
            // The record is reused, so the 0 must be written too, or the flag would stay set after
            // column 13.
            member.Set(VM::WallDirection, static_cast<std::int16_t>(c % 13 == 0 ? 1 : 0));
            virmon::TieLayout t;
            virmon::ColumnTieLayout(c, c % 150 + 1, t, member, rebar);
            benchmark::DoNotOptimize(t.MainLegLength);
        }
    }
}
BENCHMARK(BM_TieLayoutOfAllColumns)->Unit(benchmark::kMillisecond);

void BM_BiaxialCheckOfAllColumns(benchmark::State& state) {
    SetUpColumns();
    common::Materials.DesignMethod = 1;
    common::Materials.ConcreteClassStrength[0] = 250;
    common::Materials.SteelClassStrength[0] = 4200;
    using VR = model::VerticalRebarRecord;
    // A reference to the shared record, not a copy: the check is passed no bars or forces, only
    // the column number.
    VR& r = virmon::MemberBars.Rebar;
    r.Set(VR::BetaX, 1.0f);
    r.Set(VR::BetaY, 1.0f);
    r.Set(VR::MainBarCount, std::int16_t{4});
    r.Set(VR::MainBarDiameter, std::int16_t{16});
    r.Set(VR::WebBarCount, std::int16_t{2});
    r.Set(VR::WebBarCode, std::int16_t{14});
    for (int k = 1; k <= 2; ++k) {
        // Case 2 doubles the axial force and major moment of case 1, 80 and 6 becoming 160 and 12,
        // while the minor moment stays at 2.
        r.Set(VR::CaseAxialForceX(k), 80.0f * k);
        r.Set(VR::CaseMajorMomentX(k), 6.0f * k);
        r.Set(VR::CaseMinorMomentX(k), 2.0f);
        r.Set(VR::CaseAxialForceY(k), 80.0f * k);
        r.Set(VR::CaseMajorMomentY(k), 5.0f * k);
        r.Set(VR::CaseMinorMomentY(k), 2.0f);
    }
    for (auto _ : state) {
        std::int32_t failing = 0;
        for (int c = 1; c <= Columns; ++c) {
            std::int32_t bits = 0;
            virmon::ColumnBiaxialCheck(c, bits, 0);
            // Adds one per column with any bit set, however many bits there are.
            failing += bits != 0;
        }
        benchmark::DoNotOptimize(failing);
    }
}
BENCHMARK(BM_BiaxialCheckOfAllColumns)->Unit(benchmark::kMillisecond);

void BM_SurfaceOf100PointPolygon(benchmark::State& state) {
    constexpr double Pi = 3.14159265358979323846;
    for (auto _ : state) {
        // Filling the outline and bars is kept out of the measured time.
        state.PauseTiming();
        auto& w = common::WorkPolygon;
        for (int i = 1; i <= 100; ++i) {
            // Dividing by 99 brings point 100 back to the angle of point 1, which closes the
            // outline. The radius swings between 30 and 50 three times round, so the outline is
            // not convex.
            const double a = 2 * Pi * (i - 1) / 99, r = 40 + 10 * std::cos(3 * a);
            w.WorkPolygonX[i] = static_cast<float>(r * std::cos(a));
            w.WorkPolygonY[i] = static_cast<float>(r * std::sin(a));
        }
        w.WorkPolygonCount = 100;
        auto& s = engineering::MemberSection;
        s.SectionBarCount = 24;
        for (int i = 1; i <= 24; ++i) {
            s.SectionBars[i].X = static_cast<float>(30 * std::cos(2 * Pi * i / 24));
            s.SectionBars[i].Y = static_cast<float>(30 * std::sin(2 * Pi * i / 24));
            s.SectionBars[i].Diameter = 20;
        }
        state.ResumeTiming();
        virmon::SurfaceMaterials m;
        m.Fcd = 200;
        m.Fyd = 3650;
        const virmon::InteractionSurface surface = virmon::ComputeInteractionSurface(m, false);
        benchmark::DoNotOptimize(surface.M[9][5]);
    }
}
BENCHMARK(BM_SurfaceOf100PointPolygon)->Unit(benchmark::kMillisecond);

void BM_CrossTiesOfAllColumns(benchmark::State& state) {
    SetUpColumns();
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    VM member;
    member.Set(VM::TieAreaDemand, 0.004f);
    VR rebar, second;
    rebar.Set(VR::MainBarCount, std::int16_t{5});
    rebar.Set(VR::WebBarCount, std::int16_t{3});
    rebar.Set(VR::MainBarDiameter, std::int16_t{16});
    rebar.Set(VR::TieDiameter, std::int16_t{8});
    rebar.Set(VR::TiePattern, std::int16_t{2});
    rebar.Set(VR::TieLegCode, std::int16_t{11});
    rebar.Set(VR::LayoutSide, std::uint8_t{1});
    for (auto _ : state) {
        std::int32_t ties = 0;
        for (int c = 1; c <= Columns; ++c) {
            // Each column's own section: 5 bars on the faces along x, 3 web
            // bars on the others, 3 cm inside its outline.
            const model::ColumnEntry& e = model::Model.ColumnTable[c];
            // Caps the 300 deep columns at 100, so their outline here is shorter than their table
            // entry.
            const double b = e.SizeX, h = std::min<double>(e.SizeY, 100);
            auto& w = common::WorkPolygon;
            const float xs[5] = {float(-b / 2), float(-b / 2), float(b / 2), float(b / 2), float(-b / 2)};
            const float ys[5] = {float(-h / 2), float(h / 2), float(h / 2), float(-h / 2), float(-h / 2)};
            // Points are stored from index 1, and the fifth repeats the first to close the
            // rectangle.
            for (int k = 0; k < 5; ++k) w.WorkPolygonX[k + 1] = xs[k], w.WorkPolygonY[k + 1] = ys[k];
            w.WorkPolygonCount = 5;
            common::PolygonExtents();
            virmon::ColumnBarState& bars = virmon::ColumnBars;
            // Drops the previous column's bars and leaves a blank entry at index 0, so the real
            // bars start at 1.
            bars.Bars.assign(1, virmon::ColumnBar{});
            const double x0 = b / 2 - 3, y0 = h / 2 - 3;
            const auto add = [&bars](double x, double y, int code) {
                virmon::ColumnBar bar;
                bar.X = static_cast<float>(x), bar.Y = static_cast<float>(y), bar.Diameter = 16, bar.SideCode = code;
                bars.Bars.push_back(bar);
            };
            for (int k = 0; k < 5; ++k) {
                // The end bars, which are the section's corners, get a negative side code: -3 or
                // -4 instead of 3 or 4.
                const int code = k == 0 || k == 4 ? -3 : 3;
                add(-x0 + 2 * x0 * k / 4, -y0, code);
                add(-x0 + 2 * x0 * k / 4, y0, code == 3 ? 4 : -4);
            }
            // Quarter points only, so no corner bar is added twice: with y0 = 20 the bars lie at
            // -10, 0 and 10. With the ten face bars this makes 16.
            for (int k = 1; k <= 3; ++k) {
                add(-x0, -y0 + 2 * y0 * k / 4, 1);
                add(x0, -y0 + 2 * y0 * k / 4, 2);
            }
            virmon::SectionDrawingLists lists = virmon::RectangularTieLists(c % 150 + 1, c, member, rebar);
            // A fresh copy for each column, so nothing written to r can reach the next one.
            VR r = rebar;
            ties += static_cast<std::int32_t>(
                virmon::LayoutColumnCrossTies(2, c, lists, virmon::CrossTieFrame{}, r, second, member).Ties.size());
        }
        benchmark::DoNotOptimize(ties);
    }
}
BENCHMARK(BM_CrossTiesOfAllColumns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The hoop and tie layout of polygon column sections: the largest outline
// the work polygon holds (499 corners, 99 bar lines), and the L-shaped
// section with a U-tie laid out for every row of the polygon column table
// (4,001), as the column rebar table of the quantity take-off does once per
// polygon column.

#include <benchmark/benchmark.h>

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "dralip/chapters/capacity/polygon_tie_layout.h"
#include "dralip/plan/member_bar_lines.h"
#include "model/settings/options_file.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

void Outline(const double* xs, const double* ys, int corners) {
    common::WorkPolygonState& w = common::WorkPolygon;
    w.WorkPolygonCount = corners + 1;
    for (int k = 1; k <= corners + 1; ++k) {
        w.WorkPolygonX[k] = static_cast<float>(xs[(k - 1) % corners]);
        w.WorkPolygonY[k] = static_cast<float>(ys[(k - 1) % corners]);
    }
}

void Bar(std::int32_t link, std::int32_t code, double ax, double ay, double bx, double by) {
    dralip::BarLine& l = dralip::MemberBars.BarLines[++dralip::MemberBars.BarLineCount];
    l.Group = link;
    l.Code = code;
    l.Diameter = 16;
    l.Count = 4;
    l.AX = ax, l.AY = ay, l.BX = bx, l.BY = by;
}

// A 499-corner star walked clockwise (radii 100 and 80 cm alternating) and
// 99 bar lines paired into closed ties.
void BM_LargestOutline(benchmark::State& state) {
    model::Options.Pi = Pi;
    constexpr int Corners = 499;
    double xs[Corners], ys[Corners];
    for (int k = 0; k < Corners; ++k) {
        const double a = -2 * Pi * k / Corners, r = k % 2 == 0 ? 100 : 80;
        xs[k] = r * std::cos(a);
        ys[k] = r * std::sin(a);
    }
    Outline(xs, ys, Corners);
    dralip::MemberBars = dralip::MemberBarState{};
    for (int k = 0; k < 99; ++k) {
        const double y = -60 + k;
        Bar(1 + k / 2, 500 + k % 2 + 1, k % 2 == 0 ? -50 : 50, y, k % 2 == 0 ? 50 : -50, y);
    }
    for (auto _ : state) {
        dralip::capacity::LayOutPolygonTies({3, 160, 0}, 0);
        benchmark::DoNotOptimize(dralip::capacity::PolygonTies.TieSegmentCount);
    }
    state.counters["segments"] = dralip::capacity::PolygonTies.TieSegmentCount;
}
BENCHMARK(BM_LargestOutline)->Unit(benchmark::kMillisecond);

// The demo's L-shaped wall (300 by 200 cm, 25 thick) with its U-tie, laid
// out 4,001 times.
void BM_PolygonColumnTable(benchmark::State& state) {
    model::Options.Pi = Pi;
    const double xs[] = {12.5, 12.5, -12.5, -12.5, -287.5, -287.5}, ys[] = {12.5, -187.5, -187.5, -12.5, -12.5, 12.5};
    Outline(xs, ys, 6);
    dralip::MemberBars = dralip::MemberBarState{};
    Bar(0, 1, -225.5, 9.5, -49.5, 9.5);
    Bar(0, 102, 9.5, -134.5, 9.5, -184.5);
    Bar(0, 204, -9.5, -184.5, -9.5, -134.5);
    for (auto _ : state) {
        for (int k = 0; k < 4001; ++k) {
            dralip::capacity::LayOutPolygonTies({3, 200, 0}, 0);
            benchmark::DoNotOptimize(dralip::capacity::PolygonTies.TieSegmentCount);
        }
    }
    state.counters["segments"] = dralip::capacity::PolygonTies.TieSegmentCount;
}
BENCHMARK(BM_PolygonColumnTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

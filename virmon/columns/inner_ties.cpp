/*
 * Works out which bars each inner hoop of a rectangular section encloses and appends the resulting
 * rectangles, or a diamond, to the section drawing lists. AddInnerTieLines filters the cases,
 * finds the core size and the bar counts of both directions, and calls DistributeHoops once per
 * hoop set. The bar numbers it gets back become points in cm about the section centre, then lines
 * that refer to those points by 1-based number. Points and lines are only appended, so the four
 * outline corners have to be in the list first.
 */
#include "virmon/columns/inner_ties.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "virmon/columns/tie_requirement.h"

namespace virmon {

// The N bars include both corners, numbered 0 to N - 1. J is the number of bars a hoop spans, M
// the inner bars left over, O the free bars between neighbouring hoops and P those left for the
// ends. With k = 2 and N = 14, J goes 6, 5, 4 and M ends at 4, so O = 2, P = 2 and the hoops are
// {2, 5} and {8, 11}.
std::vector<std::array<int, 2>> DistributeHoops(int k, int N) {
    std::vector<std::array<int, 2>> hoops;
    if (k < 1 || N < 2) return hoops;
    const int R = N - 1;
    int J = std::max((N - 2) / k, 2);
    int M = N - 2 - k * J;
    // Fewer spare bars than hoops would leave hoops without a free bar between them, so each hoop
    // gives up one bar.
    if (J > 2 && M < k) {
        --J;
        M = N - 2 - k * J;
    }
    if (M / k < J && J > 3) {
        --J;
        M = N - 2 - k * J;
    }
    int O = M / k;
    int P = M - (k - 1) * O;
    if (M > 1 && P < 2) {
        P = 2;
        O = M - 2;
    }
    int t = P / 2 + 1;
    for (int i = 1; i <= k; ++i) {
        int S = 0, S2 = 0;
        // A single hoop is placed symmetrically at about the third points: N = 8 gives S = 7 / 3 =
        // 2 and S2 = 5.
        if (k == 1) {
            S = R / 3;
            S2 = N - S - 1;
        } else {
            S = t;
            S2 = S + J - 1;
            t = S2 + O + 1;
            // With at most one spare bar the last hoop is moved to end at the last inner bar. For
            // k = 2 and N = 7 it goes from {3, 4} to {4, 5}, which puts the free bar between the
            // hoops instead of at one end.
            if (i == k && S2 < N - 2 && P < 2) {
                S2 = N - 2;
                S = N - J - 1;
            }
        }
        hoops.push_back({S, S2});
    }
    return hoops;
}

void AddInnerTieLines(std::int32_t position, std::int32_t column, const model::VerticalMemberRecord& member,
                      const model::VerticalRebarRecord& rebar, SectionDrawingLists& lists) {
    using VR = model::VerticalRebarRecord;
    if (column < 1 || column > 15001) return;
    const int type = position >= 1 && position <= 10001 ? model::Model.NodeTable[position].Kind : 1;
    const int arrangement = rebar.Get(VR::TiePattern);
    const int code = rebar.Get(VR::TieLegCode);
    if (type > 1 || WallDirectionCode(member) >= 1 || arrangement <= 1 || code == 0) return;
    // The extra-line table is cleared only past the checks above; a section they turn away keeps
    // whatever its table held.
    lists.ExtraLines[0] = 0;
    lists.ExtraLines[5] = 0;
    int group = 0;
    // The outer tie runs 1.5 cm outside the bar centres, so the core measured to it uses the cover
    // less 1.5 cm.
    const double c = model::Options.Value[12][1], cc = c - 1.5;
    double B = model::Model.ColumnTable[column].SizeX, H = model::Model.ColumnTable[column].SizeY;
    if (B != H && type == 1 && lists.Points.size() >= 4) {
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (std::size_t i = 0; i < 4; ++i) {
            minX = std::min(minX, lists.Points[i].X);
            maxX = std::max(maxX, lists.Points[i].X);
            minY = std::min(minY, lists.Points[i].Y);
            maxY = std::max(maxY, lists.Points[i].Y);
        }
        // B has to be the size along the drawn x axis. A 30 x 60 column whose four corners form an
        // outline wider than high is therefore worked as 60 x 30.
        if (maxX - minX > maxY - minY && B < H) std::swap(B, H);
    }
    const int orientation = B == H ? rebar.Get(VR::LayoutSide) : 0;
    const double hx = (B - 2 * cc) / 2, hy = (H - 2 * cc) / 2, wx = B - 2 * cc, wy = H - 2 * cc;
    // Padding to four points makes the first appended point number 5 even for an empty list, since
    // numbers are taken from the list size.
    lists.Points.resize(std::max<std::size_t>(lists.Points.size(), 4));
    const auto point = [&lists](double x, double y) {
        lists.Points.push_back({static_cast<float>(x), static_cast<float>(y), 0});
        return static_cast<float>(lists.Points.size());
    };
    const auto line = [&lists](float a, float b, int g) { lists.Lines.push_back({a, b, 0, g}); };
    if (arrangement == 2) {
        const int n = rebar.Get(VR::MainBarCount), m = rebar.Get(VR::WebBarCount);
        const double d = rebar.Get(VR::MainBarDiameter) / 10.0;
        const double s = std::max(1.5 * d, ColumnTieOptions().BarClearSpacing);
        // The tens digit counts the hoops over the main bars and the units digit those over the
        // web bars: 21 gives T = 2 and U = 1.
        const int T = code / 10, U = code - 10 * T;
        int k1 = 0, k2 = 0, N1 = 0, N2 = 0, mode = 0;
        double L = 0;
        if (B >= H && orientation != 2) {
            // A square has no longer side to decide the direction, so without a layout side of 1
            // or 2 it gets no hoops.
            if (B == H && orientation != 1) return;
            k1 = U;
            N1 = m + 2;
            k2 = T;
            N2 = n;
            mode = 1;
            L = H - 2 * c + d;
        } else {
            k1 = T;
            N1 = n;
            k2 = U;
            N2 = m + 2;
            mode = 2;
            L = B - 2 * c + d;
        }
        // Bars that fit in one row of the main bars' side at the least clear spacing. With L = 26,
        // d = 2 and s = 4 it is floor(4.33) + 1 = 5; more main bars than that count as extra rows,
        // and the hoops are then spread over 5 positions only.
        const int fit = static_cast<int>(std::floor(L / (d + s))) + 1;
        const int extra = fit > 0 ? common::RoundUp(static_cast<double>(n) / fit) - 1 : 0;
        N1 = std::max(N1, 2);
        N2 = std::max(N2, 2);
        // One set of hoops: across x (the first set) or across y (the second);
        // each hoop is the rectangle from a1 to a2 along its axis over the
        // whole core the other way.
        const auto hoopSet = [&](int k, int N, bool acrossX) {
            const double w = acrossX ? wx : wy, h = acrossX ? hx : hy, other = acrossX ? hy : hx;
            for (const auto& [S, S2] : DistributeHoops(k, N)) {
                const double R = N - 1;
                // Bar i sits at (w - 3) * i / R + 1.5 - h, so the hoop passes 1 cm outside its two
                // end bars. For w = 53 and six bars, hoop {1, 4} runs from -16 to 16. Each extra
                // row draws both ends in by half the spacing.
                const double a1 = (w - 3) * S / R + 0.5 - h + s * extra / 2;
                const double a2 = (w - 3) * S2 / R + 2.5 - h - s * extra / 2;
                // The number runs on through both sets, so each hoop has its own tie group.
                ++group;
                const auto at = [&](double a, double b) { return acrossX ? point(a, b) : point(b, a); };
                const float p1 = at(a1, 0.3 - other), p2 = at(a2, 0.3 - other), p3 = at(a1, other - 0.3), p4 = at(a2, other - 0.3);
                line(p1, p3, group);
                line(p2, p4, group);
                line(p1, p2, group);
                line(p3, p4, group);
            }
        };
        if (k1 >= 1) {
            if (extra > 0 && mode == 2 && N1 > fit) N1 = fit;
            hoopSet(k1, N1, true);
        }
        if (k2 >= 1) {
            if (extra > 0 && mode == 1 && N2 > fit) N2 = fit;
            hoopSet(k2, N2, false);
        }
    } else if (arrangement == 3) {
        // The diamond's corners are cut 0.7 cm either side of the middle of each face. The four
        // slanted sides become ordinary lines of group 1, the four short flats go to the
        // extra-line table.
        const float p1 = point(0.7, -hy), p2 = point(hx, -0.7), p3 = point(hx, 0.7), p4 = point(0.7, hy), p5 = point(-0.7, hy),
                    p6 = point(-hx, 0.7), p7 = point(-hx, -0.7), p8 = point(-0.7, -hy);
        line(p1, p2, 1);
        line(p3, p4, 1);
        line(p5, p6, 1);
        line(p7, p8, 1);
        auto& x = lists.ExtraLines;
        x[0] = 1;
        x[5] = 1;
        const float from[4] = {p2, p1, p4, p6}, to[4] = {p3, p8, p5, p7};
        for (int i = 0; i < 4; ++i) {
            x[static_cast<std::size_t>(1 + i)] = static_cast<std::int16_t>(from[i]);
            x[static_cast<std::size_t>(6 + i)] = static_cast<std::int16_t>(to[i]);
        }
    }
}

}  // namespace virmon

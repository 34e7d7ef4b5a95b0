/*
 * Gives each mat panel four edge levels, each stored at the corner where its edge starts and first
 * set to the panel's own level. ResolveMatCornerLevels takes each panel m against the others: it
 * samples where m's edges touch theirs, and writes m's level to those of their edges that lie on
 * m's. Then m's own unchanged edges may drop to the sampled level. BuildMatFoundationList reads
 * MatCorners, so this has to run before it for steps to show.
 */
#include "virmon/view3d/mat_corner_levels.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "virmon/view3d/point_segment.h"

using namespace model;

namespace virmon {

MatCornerLevelTable MatCorners;

namespace {

struct Pt {
    double x = 0, y = 0;
};

// Corners 1..5 (5 repeats 1) of panel m.
std::array<Pt, 6> PanelCorners(std::int32_t m) {
    const SlabFoundationEntry& e = Model.SlabFoundationTable[m];
    auto cross = [](std::int32_t a, std::int32_t b) { return Pt{common::AxisCrossX(a, b), common::AxisCrossY(a, b)}; };
    std::array<Pt, 6> c{};
    c[1] = cross(e.V2, e.V4);
    c[2] = cross(e.V2, e.V5);
    c[3] = cross(e.V3, e.V5);
    c[4] = cross(e.V3, e.V4);
    c[5] = c[1];
    return c;
}

}  // namespace

void ResolveMatCornerLevels() {
    int count = 0;
    while (count < 1000 && Model.SlabFoundationTable[count + 1].V2 != 0) ++count;
    MatCorners.Levels.assign(static_cast<std::size_t>(count) + 1, std::array<float, 4>{});
    auto base = [](int m) { return Model.SlabFoundationTable[m].V6; };
    auto thickness = [](int m) { return static_cast<float>(Model.SlabFoundationTable[m].V1 / 100.0); };
    for (int m = 1; m <= count; ++m) MatCorners.Levels[static_cast<std::size_t>(m)].fill(base(m));

    for (int m = 1; m <= count; ++m) {
        const auto own = PanelCorners(m);
        // E[k] holds the level seen at the midpoint, start and end of edge k, in that order; a
        // later panel's hit replaces an earlier one.
        double E[5][3];
        int full[5] = {0, 0, 0, 0, 0};
        for (int k = 1; k <= 4; ++k)
            for (int s = 0; s < 3; ++s) E[k][s] = base(m);
        for (int a = 1; a <= count; ++a) {
            if (a == m) continue;
            // A difference below the other panel's thickness makes no step: with V1 = 40 the
            // levels must differ by at least 0.4.
            if (!(std::fabs(base(m) - base(a)) >= thickness(a))) continue;
            const auto other = PanelCorners(a);
            // Samples of m's edges lying on a's edges see a's level.
            for (int k = 1; k <= 4; ++k) {
                const Pt samples[3] = {Pt{(own[k].x + own[k + 1].x) / 2, (own[k].y + own[k + 1].y) / 2}, own[k], own[k + 1]};
                for (int f = 1; f <= 4; ++f) {
                    const Pt& p = other[f];
                    const Pt& q = other[f + 1];
                    const double len = std::hypot(q.x - p.x, q.y - p.y);
                    if (!(len > 0)) continue;
                    int hits = 0;
                    for (int s = 0; s < 3; ++s) {
                        const Pt& S = samples[s];
                        const double h = std::fabs((p.y - S.y) * q.x + (S.y - q.y) * p.x + (q.y - p.y) * S.x) / len;
                        const double da = common::SafeSqrt((S.x - p.x) * (S.x - p.x) + (S.y - p.y) * (S.y - p.y));
                        const double db = common::SafeSqrt((S.x - q.x) * (S.x - q.x) + (S.y - q.y) * (S.y - q.y));
                        const double t = std::max(da, db);
                        // e is the distance along a's edge from the sample's foot to the farther
                        // end, so e < len keeps only feet strictly between the ends. On an edge
                        // 0..6 a sample at 2 gives 4 and hits; one at 0 gives 6 and does not.
                        double e = t * t - h * h;
                        if (e > 0) e = std::sqrt(e);
                        if (e < len && h <= 0.1) {
                            E[k][s] = base(a);
                            ++hits;
                        }
                    }
                    if (hits == 3) full[k] = 1;
                }
            }
            // Edges of a lying on edges of m take m's level at their start corner.
            for (int j = 1; j <= 4; ++j)
                for (int q = 1; q <= 4; ++q) {
                    std::int32_t c1 = 0, c2 = 0;
                    double perp = 0;
                    const double d1 = PointToSegment(own[j].x, own[j].y, own[j + 1].x, own[j + 1].y, other[q].x,
                                                     other[q].y, c1, perp);
                    const double d2 = PointToSegment(own[j].x, own[j].y, own[j + 1].x, own[j + 1].y, other[q + 1].x,
                                                     other[q + 1].y, c2, perp);
                    if (d1 < 0.01 && d2 < 0.01 && c1 > 0 && c2 > 0) {
                        float& level = MatCorners.Levels[static_cast<std::size_t>(a)][static_cast<std::size_t>(q - 1)];
                        // With both codes at 1 the lower panel rises to the higher: for m at -1.0
                        // and a at -1.5, a's edge becomes -1.0, and on a's own turn this branch
                        // leaves m alone.
                        if (c1 == 1 && c2 == 1) {
                            if (base(m) >= base(a)) level = base(m);
                        } else {
                            level = base(m);
                        }
                    }
                }
        }
        auto& levels = MatCorners.Levels[static_cast<std::size_t>(m)];
        for (int j = 1; j <= 4; ++j) {
            float& level = levels[static_cast<std::size_t>(j - 1)];
            // An edge drops only if no earlier panel changed it and its three samples agree
            // without one single edge having caught them all. Neighbours at one level with edges
            // -1..6 and 6..11 do this for an edge 0..10: the first catches 0 and 5, the second 10.
            const bool unchanged = std::fabs(static_cast<float>(level - base(m))) < 0.1f;
            const bool oneLevel = std::fabs(E[j][0] - E[j][1]) < 0.1 && std::fabs(E[j][0] - E[j][2]) < 0.1;
            const bool lower = base(m) - E[j][0] > thickness(m);
            if (unchanged && oneLevel && lower && full[j] == 0) level = static_cast<float>(E[j][1]);
        }
    }
}

}  // namespace virmon

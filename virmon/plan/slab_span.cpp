#include <cmath>

#include "common/geometry/axis_lines.h"
#include "common/helpers/axis_geometry.h"
#include "platform/rt/convert.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/sheet_host.h"

using namespace model;

namespace virmon {

using namespace planfields;

namespace {

constexpr double DegPerRad = 57.2957795130823;

struct P {
    double x, y;
};

// Angle in degrees (0..360) of the vector from p to q as it looks on the plan.
double ScreenAngle(P p, P q) { return common::VectorAngle(p.x, q.x, q.y, p.y) * DegPerRad; }

bool ValidSlab(std::int32_t s) { return s >= 1 && s <= 15001; }

}  // namespace

double SlabGeometryValue(std::int32_t slab, double xa, double ya, double xb, double yb, double xc, double yc,
                         double xd, double yd) {
    PlanViewState& v = PlanView;
    const P A{xa, ya}, B{xb, yb}, C{xc, yc}, D{xd, yd};
    v.SlabSpanBeam = 0;
    v.SlabSpanEdge = 0;
    const double start = ScreenAngle({(xd + xa) / 2, (yd + ya) / 2}, {(xb + xc) / 2, (yb + yc) / 2});
    double angle = start;
    const bool coded = SlabEdgeCode(slab, 1) > 0 && SlabEdgeCode(slab, 2) > 0;
    const double e[5] = {0, ScreenAngle(A, B), ScreenAngle(C, B), ScreenAngle(D, C), ScreenAngle(A, D)};
    auto beamAlong = [&](int edge) { return SlabEdgeBeam(slab, edge); };
    auto choose = [&](int edge, bool setAngle) {
        v.SlabSpanEdge = edge;
        v.SlabSpanBeam = beamAlong(edge);
        if (setAngle) angle = e[edge];
    };
    bool done = false;

    // The direction beam, the slab's own or a neighbour's across a beamless edge.
    std::int32_t b = model::sheetfields::DirectionBeamNumber(slab), k = SlabCachedBeam(slab);
    if (b == 0 && coded) {
        for (const int edge : {1, 3, 4, 2}) {
            const std::int32_t n = SlabNeighbour(slab, edge);
            if (!ValidSlab(n) || beamAlong(edge) != 0 || k != 0) continue;
            if (model::sheetfields::DirectionBeamNumber(n) > 0 && SlabEdgeCode(n, 1) == SlabEdgeCode(slab, 1) &&
                SlabEdgeCode(n, 2) == SlabEdgeCode(slab, 2) && SlabSpanType(n) == SlabSpanType(slab)) {
                b = SlabDirectionBeam(n);
                k = SlabCachedBeam(n);
            }
        }
    }
    if (b > 0 && coded) {
        if (k == 0)
            for (std::int32_t j = 1; j <= Model.BeamTotal; ++j)
                if (BeamNumber(j) == SlabDirectionBeam(slab)) {
                    k = static_cast<std::int16_t>(j);
                    break;
                }
        // A cached position outside the beam table (a damaged neighbour) counts as not found.
        if (k < 0 || k > Model.BeamTotal || k > 30001) k = 0;
        if (k != 0) {
            const std::int32_t ax = BeamAxis(k);
            const P s1{common::AxisCrossX(ax, BeamStartAxis(k)), common::AxisCrossY(ax, BeamStartAxis(k))};
            const P s2{common::AxisCrossX(ax, BeamEndAxis(k)), common::AxisCrossY(ax, BeamEndAxis(k))};
            double beamAngle = ScreenAngle(s1, s2);
            v.SlabSpanBeam = k;
            SlabCachedBeam(slab) = static_cast<std::int16_t>(k);
            if (common::AngleDiff90Wrap(start, beamAngle) > 45) beamAngle += 90;
            angle = beamAngle;
            done = true;
        } else {
            SlabCachedBeam(slab) = 0;
        }
    }

    if (!done && coded && v.SlabSpanBeam == 0) {
        SlabCachedBeam(slab) = 0;
        const std::int32_t a1 = SlabAxis(slab, 1), a2 = SlabAxis(slab, 2), a3 = SlabAxis(slab, 3),
                           a4 = SlabAxis(slab, 4);
        auto square = [](double c) { return std::fabs(c - 90) < 1; };
        const bool sA = square(common::AngleDeg(a1, a3)), sB = square(common::AngleDeg(a2, a3)),
                   sC = square(common::AngleDeg(a2, a4)), sD = square(common::AngleDeg(a1, a4));
        const int count = sA + sB + sC + sD;
        const double lAB = common::Hypot(xb - xa, yb - ya), lBC = common::Hypot(xc - xb, yc - yb);
        double lCD = common::Hypot(xd - xc, yd - yc), lAD = common::Hypot(xa - xd, ya - yd);
        double ab = lAB, bc = lBC;
        bool spanRules = count != 2 && count != 4;
        if (count == 2) {
            const int edge = sC && sD ? 3 : sA && sD ? 4 : sB && sC ? 2 : sA && sB ? 1 : 0;
            if (edge != 0 && beamAlong(edge) != 0) {
                choose(edge, true);
            } else {
                spanRules = true;
            }
        } else if (count == 4) {
            for (const int edge : {1, 3, 4, 2})
                if (beamAlong(edge) != 0) {
                    choose(edge, true);
                    break;
                }
        }
        if (spanRules) {
            const std::int16_t mode = SlabSpanType(slab);
            if (mode == 1 || mode == 2) {
                const bool one = mode == 1;
                const double c = one ? common::AngleDeg(a1, a2) : common::AngleDeg(a3, a4);
                if (c >= 10) {
                    const int edge = one ? (0.95 * lCD >= lAB ? 3 : 1) : (0.95 * lBC >= lAD ? 2 : 4);
                    choose(edge, true);
                } else {
                    angle = one ? (ScreenAngle(D, A) + ScreenAngle(C, B)) / 2 - 90 : (e[1] + ScreenAngle(D, C)) / 2;
                    const bool near = one ? lBC + lAD <= 1.2 * (lCD + lAB) : lCD + lAB <= 1.2 * (lBC + lAD);
                    if (c >= 0.1 && SlabEdgeCode(slab, 2) != 0 && (c >= 5 || near)) {
                        const int first = one ? 1 : 4, second = one ? 3 : 2;
                        const double af = one ? e[1] : ScreenAngle(D, A), as = one ? e[3] : ScreenAngle(C, B);
                        const double lf = one ? lAB : lAD, ls = one ? lCD : lBC;
                        int edge = 0;
                        if (common::AngleDiff90Wrap(af, as) > 5) {
                            const double df = common::AngleDiff90Wrap(angle, af), ds = common::AngleDiff90Wrap(angle, as);
                            if (df < 5 && ds < 5 && beamAlong(first) && beamAlong(second))
                                edge = 1.1 * lf >= ls ? first : second;
                            else if (df < 5 && beamAlong(first))
                                edge = first;
                            else if (ds < 5 && beamAlong(second))
                                edge = second;
                        } else {
                            edge = beamAlong(first) ? first : beamAlong(second) ? second : 0;
                        }
                        if (edge != 0) choose(edge, false);
                    }
                }
            } else if (mode == 0) {
                if (count == 1) {
                    const int edge = sA ? (lAB > lAD ? 1 : 4) : sB ? (lAB > lBC ? 1 : 2) : sC ? (lCD > lBC ? 3 : 2)
                                                                                     : (lCD > lAD ? 3 : 4);
                    choose(edge, false);
                } else {
                    const double c12 = common::AngleDeg(a1, a2), c34 = common::AngleDeg(a3, a4);
                    bool stop = false;
                    if (c12 < 3 && c12 < c34) {
                        if (c12 < 0.1) {
                            stop = true;
                        } else {
                            ab /= 10;
                            lCD /= 10;
                        }
                    } else if (c34 < 3 && c34 < c12) {
                        if (c34 < 0.1) {
                            stop = true;
                        } else {
                            lAD /= 10;
                            bc /= 10;
                        }
                    }
                    if (!stop && SlabEdgeCode(slab, 2) != 0) {
                        const int edge = bc + lAD < lCD + ab ? (0.95 * lCD >= ab ? 3 : 1) : (0.95 * bc >= lAD ? 2 : 4);
                        choose(edge, true);
                    }
                }
            }
        }
    }

    angle -= 180 * std::floor(angle / 180);
    v.SlabMarkAngle = static_cast<float>(angle);
    return static_cast<float>(rt::RoundEven(1000 * angle) / 1000);
}

}  // namespace virmon

namespace virmon {

double SlabSpanForRibs(std::int32_t slab, double xa, double ya, double xb, double yb, double xc, double yc, double xd,
                       double yd) {
    const double angle = SlabGeometryValue(slab, xa, ya, xb, yb, xc, yc, xd, yd);
    SheetHost.RibBeam = PlanView.SlabSpanBeam;
    SheetHost.RibEdge = PlanView.SlabSpanEdge;
    return angle;
}

}  // namespace virmon

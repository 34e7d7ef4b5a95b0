/*
 * Designs punching reinforcement by moving an outer perimeter away from the column until it
 * carries the load, then choosing a bar for the excess force. DesignPunchingRebar rules out
 * unsuitable cases, asks PunchingOuterPerimeter for the length at each distance, and packs the
 * outcome into record values.
 */
#include "virmon/punching/punching_rebar.h"

#include <cmath>

#include "platform/rt/convert.h"
#include "virmon/rebar_edit/bar_area.h"

namespace virmon {

namespace {

constexpr double kCornerStrip = 25;  // cm: the reinforced strip at a corner

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double Nearest(double x) { return rt::RoundEven(x); }

}  // namespace

double PunchingOuterPerimeter(const PunchingRebarInputs& in, double s) {
    const double a = kCornerStrip;
    const double bx = in.ColumnWidth, by = in.ColumnDepth != 0 ? in.ColumnDepth : in.ColumnWidth;
    const auto& slab = in.SlabOnSide;
    if (in.LayoutCode == 1 || in.LayoutCode == 2) {
        double L = 2 * a;
        const double diag = Nearest(std::sqrt(2.0) * s);
        if (in.LayoutCode == 2) {
            const double m1 = slab[1] ? diag : s, m3 = slab[3] ? diag : s;
            if (slab[4]) L += 6 * bx + m1 + m3;
            if (slab[2]) L += 6 * bx + m1 + m3;
        } else {
            const double m4 = slab[4] ? diag : s, m2 = slab[2] ? diag : s;
            if (slab[1]) L += 6 * by + m4 + m2;
            if (slab[3]) L += 6 * by + m4 + m2;
        }
        return L;
    }
    const int nx = (slab[4] ? 1 : 0) + (slab[2] ? 1 : 0), ny = (slab[1] ? 1 : 0) + (slab[3] ? 1 : 0);
    // With slabs on both sides, bx = by = 40 and s = 90, px and py are 20 + 90 - 12.5 = 97.5, q is
    // about 137.9 and the length about 651.5.
    const double px = nx == 2 ? bx / 2 + s - a / 2 : nx == 0 ? 0 : bx + s - a;
    const double py = ny == 2 ? by / 2 + s - a / 2 : ny == 0 ? 0 : by + s - a;
    const double q = std::hypot(px, py);
    if (nx == 2) return ny == 2 ? 4 * a + 4 * q : 3 * a + 2 * q;
    if (nx == 1) return ny == 2 ? 3 * a + 2 * q : 2 * a + q;
    if (ny == 2) return 4 * s + 2 * by + 2 * a;
    if (ny == 1) return 2 * s + 2 * by + bx + a;
    return 0;
}

PunchingRebar DesignPunchingRebar(const PunchingRebarInputs& in) {
    PunchingRebar r;
    const engineering::PunchingVerdict& v = in.Verdict;
    // The negated comparisons also turn away values that are not numbers. Result stays 1 and
    // Written false.
    if (in.h < 25 || !(v.Vdx < 1.5 * v.Vpx) || !(v.Vdy < 1.5 * v.Vpy) || in.NodeKind >= 3) return r;
    if (in.fctd <= 0 || in.d <= 0) return r;
    r.Excess = v.Vdy - v.Vpy >= v.Vdx - v.Vpx ? v.Vdy - v.Vpy : v.Vdx - v.Vpx;
    // Dividing by 1000 turns kg into t: an excess of 10 t with fctd 10 and d 25 asks for 40 cm
    // beyond Up.
    const double required = in.Up + r.Excess / (in.fctd * in.d / 1000);
    // Searches from 3h to 10h, rounded to 5 cm: h = 30 gives 90 to 300.
    const double first = 5 * Nearest(3 * in.h / 5), last = 5 * Nearest(10 * in.h / 5);
    double L = 0, s = first;
    for (s = first; s <= last; s += 5) {
        L = PunchingOuterPerimeter(in, s);
        double vx = v.GammaX * in.fctd * L * in.d / 1000, vy = v.GammaY * in.fctd * L * in.d / 1000;
        if (in.Aci) vx *= v.BetaX, vy *= v.BetaY;
        if (L > required && vx > v.Vdx && vy > v.Vdy) break;
    }
    // An exhausted loop leaves s one step too far, while L still belongs to the last distance.
    if (s > last) s = last;
    r.Distance = s;
    r.OuterPerimeter = L;
    for (int side = 1; side <= 4; ++side) {
        if (!in.SlabOnSide[static_cast<std::size_t>(side)]) continue;
        const bool doubled = (in.LayoutCode == 1 && (side == 1 || side == 3)) || (in.LayoutCode == 2 && (side == 4 || side == 2));
        r.Legs += doubled ? 2 : 1;
    }
    if (!(L > required)) return r;
    r.Written = true;
    r.Asb = static_cast<float>(in.fyd > 0 ? r.Excess * 1000 / in.fyd : 0);
    // Four legs at 90 cm are stored as 4090.
    r.SidesAndDistance = static_cast<std::int16_t>(Nearest(r.Legs * 1000 + s));
    r.Spacing = static_cast<std::int32_t>(std::floor(in.h / 2));
    // Rows times legs: s = 90 at spacing 15 gives 7 rows, so 28 with 4 legs.
    const double n = Nearest((std::floor(s / r.Spacing) + 1) * r.Legs);
    // Table order decides: the first diameter of 8 or more with enough area wins. If none has,
    // Result stays 1.
    for (const double dia : in.BarDiameters) {
        r.Diameter = dia;
        if (dia >= 8 && 2 * BarArea(n, dia) > r.Asb) {
            r.Result = 0;
            break;
        }
    }
    r.SpacingAndDiameter = static_cast<std::int16_t>(Nearest(r.Spacing * 100 + r.Diameter));
    return r;
}

}  // namespace virmon

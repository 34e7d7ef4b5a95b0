/*
 * Sizes column ties by trial: core, minimum tie area and spacing limits come first, then the rows
 * of the bar table are tried in turn with falling spacings until a pair meets the area and shear
 * demand. Inputs and results share the TieDesign record, so a run can also rewrite its bar
 * diameter, width, wall flag and wall spacing limit for the caller. A confined spacing of 0 in the
 * results means one spacing over the whole height; CheckShortMiddleZone reads and writes the same
 * convention, so it needs spacings already chosen. CrossTieRule depends on its arguments alone.
 */
#include "engineering/design/column_ties.h"

#include <algorithm>
#include <cmath>

#include "model/settings/design_option_flags.h"

namespace engineering {

namespace {

// Halves go to the even neighbour.
double Nearest(double x) { return std::nearbyint(x); }
double IntPart(double x) { return std::floor(x); }
double Up(double x) { return std::ceil(x - 1e-9); }

}  // namespace

void DesignColumnTies(TieDesign& t, const TieColumn& c, const TieBars& bars, const TieOptions& o) {
    t.Written = false;
    if ((c.Shape < 3 && c.SideB == 0) || (c.Shape == 1 && c.SideH == 0)) return;
    t.Written = true;
    const bool rect = c.Shape == 1;
    const std::int32_t code = o.SeismicCodeIndex;
    // A wall takes no confinement demand here: with rt at 0 the loop makes no leg layout and
    // rhoLeg stays 0, which turns the area tests off.
    const double rt = c.WallSection != 0 || c.LinkedWall != 0 ? 0 : c.TieAreaDemand;

    // 1: set-up.
    std::int32_t W = t.w;
    // A linked wall sets W but not t.w, so the two can differ from here on: W steers the zone
    // lengths, t.w the diameter checks.
    if (c.LinkedWall >= 1) {
        W = 1;
        if (c.LinkedWallWidth > 0 && t.bmin > c.LinkedWallWidth) t.bmin = c.LinkedWallWidth;
    }
    const double Hcm = 100 * t.H;
    double lc = std::max(IntPart(Hcm / 6), 50.0);
    const double Dj = W == 1 ? 50 : std::max(c.RigidZoneX, c.RigidZoneY);
    if (W == 0) {
        const double f = code == 6 ? 1.5 : 1.0;
        if (c.SideB * f > lc) lc = Nearest(c.SideB * f);
        if (c.SideH * f > lc) lc = Nearest(c.SideH * f);
    }
    double al = lc;
    if (o.LapAnchorageOption == 1.0) al = std::max(lc, Nearest(c.AnchorageLength));
    double Lend = Dj + al + lc;
    // Lend 0 stands for no separate end zones. With H 3 m, Dj 60 and al and lc 50 each, Lend is
    // 160 and 140 cm remain, so the zones stay; below about 50 cm they are given up.
    if (static_cast<float>(Hcm - Lend) < 49.9f || W == 1) Lend = 0;
    if (t.m == 0) t.m = 25;
    const double cc = std::max(o.Cover - 2, 1.0);
    double bc = c.SideB - 2 * cc, hc = c.SideH - 2 * cc;

    // 2: minimum tie area and leg counts.
    double Amin = 0, rhoLeg = 0;
    double t1 = 2, t2 = 2;
    if (W == 0 || (code != 5 && code != 6 && code != 8) || c.LinkedWall != 0) {
        // Legs about 25 cm apart: a width of 60 gives nn 2, n 3 and Amin 60 * 100 * 0.002 * 2 / 3
        // = 8 cm², for two legs per metre of height, the same measure as a2 in the loop.
        const double nn = Nearest(t.bmin / 25);
        const double n = nn < 1 ? 2 : nn + 1;
        Amin = t.bmin * 100 * 0.002 * 2 / n;
        if (rect && c.WallSection == 0) {
            double legsB = 2, legsH = 2;
            if (c.LayoutSide == 2 || c.SideB < c.SideH) {
                legsB = std::max(c.BarCount1, 2);
                legsH = c.BarCount2 + 2;
            } else if (c.LayoutSide == 1 || c.SideB > c.SideH) {
                legsB = c.BarCount2 + 2;
                legsH = std::max(c.BarCount1, 2);
            }
            t1 = c.RequiredTies1;
            t2 = c.RequiredTies2;
            // The leg spacing can only lower the tie counts asked for, and two legs remain the
            // least. A core side of 58 with factor 25 gives 116 / 25 = 4.64, so at most 5.
            const double Lh = std::min(legsH, Up(2 * hc / o.TieLegSpacingFactor));
            const double Lb = std::min(legsB, Up(2 * bc / o.TieLegSpacingFactor));
            if (Lh >= 2 && Lh < t1) t1 = Lh;
            if (Lb >= 2 && Lb < t2) t2 = Lb;
            t1 = std::max(t1, 2.0);
            t2 = std::max(t2, 2.0);
            // rhoLeg is the area one leg must supply per cm of height, so A / rhoLeg is the widest
            // spacing the demand allows.
            rhoLeg = std::max(hc * rt / t1, bc * rt / t2);
            const double E = code == 0 ? 0.0015 : 0.002;
            Amin = 100 * E * 2 * std::max(hc / t1, bc / t2);
        } else if (c.Shape == 3 && c.WallSection == 0) {
            // The section summary's legs and core; the wall flag is its own.
            bc = c.PolygonCoreX;
            hc = c.PolygonCoreY;
            // Only t.w takes the summary's flag; W keeps what was settled above and is not worked
            // out again.
            t.w = c.PolygonWallFlag;
            t.ExtraLegsWritten = true;
            t.ExtraLegsX = static_cast<std::int32_t>(std::max(c.PolygonLegsX - 2, 0.0));
            t.ExtraLegsY = static_cast<std::int32_t>(std::max(c.PolygonLegsY - 2, 0.0));
            t1 = c.PolygonLegsX;
            t2 = c.PolygonLegsY;
            const double nx = t1 > 0 ? t1 : 2;
            double dm = std::min(bc, hc);
            if (model::PolygonColumnConfinementCheck(o.ConfinementShapeMask)) {
                const auto& E = c.EquivalentDims;
                bc = E[1] - 2 * cc;
                hc = E[2] - 2 * cc;
                dm = std::max(std::min(E[1], E[2]), std::min(E[3], E[4]));
                rhoLeg = (dm - 2 * cc) * rt / nx;
            }
            Amin = (dm - 2 * cc) * 100 * 0.002 * 2 / nx;
        }
    } else {
        Amin = t.bmin * 100 * o.WallMinWebRatio;
    }

    // 4: spacing limits.
    double slap = IntPart(o.TieSpacingBarFactor * t.dL / 10 + 0.1);
    if (slap == 0) slap = o.MaxTieSpacing;
    double sc = Nearest(o.MaxTieSpacing);
    double sm = Nearest(o.MinTieSpacing);
    if (t.mode == 1) {
        if (o.CircularTieOption != 1.0) {
            const double v = std::min(Nearest(c.SideB - o.Cover) / 3, 10.0);
            if (v < sm) sm = Nearest(v);
        } else {
            const double v = std::min(Nearest(c.SideB - o.Cover) / 5, 8.0);
            if (v < sc) sc = Nearest(v);
            if (v < sm) sm = Nearest(v);
        }
    }
    // k times dL in mm is read as cm, so 0.8 means eight bar diameters: 0.8 * 14 = 11.2, cut to 11
    // cm. The order matters, as a later line overrides an earlier one and code 0 wins.
    double k = (t.w > 0 || o.HighDuctility == 1.0) && o.ModernSeismicCode == 1 ? 0.6 : 0.8;
    if (o.ExistingDetailingOption * o.ExistingRebarMode >= 1 && c.MaterialIndex != 0) k = 1.0;
    if (code == 0) k = 2.0;
    if (W == 0 && t.bmin > 0) {
        sc = std::min(sc, IntPart(t.bmin / o.TieSpacingSideDivisor + 0.1));
        sm = std::min(sm, IntPart(t.bmin / o.ConfinedSpacingSideDivisor + 0.1));
        if (o.ModernSeismicCode == 1) sm = std::min(sm, IntPart(k * t.dL));
    } else if (t.w > 0) {
        sc = std::min(o.WallTieSpacing, 25.0);
        if (sm > 10) sm = 10;
        if (c.Low && o.ModernSeismicCode == 1) {
            if (t.sw > IntPart(0.6 * c.WorkBarDiameter)) t.sw = IntPart(k * c.WorkBarDiameter);
            if (t.bmin < 30 && t.sw >= Nearest(t.bmin / 3))
                t.sw = Nearest(t.bmin / 3);
            else if (t.sw >= IntPart(t.bmin / 3))
                t.sw = IntPart(t.bmin / 3);
        }
        slap = std::max(slap, sc);
    } else if (o.CriticalHeightDivisor > 0 && c.LinkedWall >= 1) {
        // Within the critical height f halves the limits. For a width of 30 with sc 20 and sm 10,
        // sc goes to 15, then to 10, and sm to 5; each step reads sc as the one before left it.
        double f = c.Low ? 2 : 1;
        if (o.SeismicZoneValue < 0.25 && code == 3) f = 1;
        if (c.SideB >= 20 && c.SideH >= 20 && o.StructuralSystemMode < 2) {
            if (sc > t.bmin / f && t.bmin / f > sm) sc = Nearest(t.bmin / f);
            if (20 / f < sc && W == 1) sc = Nearest(20 / f);
            if (10 / f < sm && W == 1) sm = Nearest(10 / f);
            if (W == 1 && c.Low && o.ModernSeismicCode == 1 && sc > IntPart(k * t.dL)) sc = IntPart(k * t.dL);
        }
        slap = std::max(slap, sc);
    }
    sm = std::max(sm, 5.0);
    // su keeps the confined limit as it stands before the loop, since sm is rewritten there and
    // carries over to the next diameter.
    const double su = sm;

    // 5: diameter loop.
    const std::int32_t last = std::clamp(static_cast<std::int32_t>(Nearest(bars.From14)), 1, 13);
    double n1 = 2, n2 = 2;
    double s = 0, s2 = 0, ws = 0;
    std::int32_t taken = 0;
    for (std::int32_t v = 1; v <= last && taken == 0; ++v) {
        const double d = bars.Diameter[static_cast<std::size_t>(v)];
        const double A = d * d / 127.3;
        double lower = su;
        if (t.w == 0) {
            double F = sm;
            double sh = su, sb = su;
            const bool layout = (c.Shape == 1 || c.Shape == 3) && rt > 0;
            const double K = o.TieLegSpacingFactor * d / 10;
            const double Lh = Up(2 * hc / K), Lb = Up(2 * bc / K);
            double t1p = t1, t2p = t2;
            if (Lh >= 2 && Lh < t1p) t1p = Lh;
            if (Lb >= 2 && Lb < t2p) t2p = Lb;
            t1p = std::max(t1p, 2.0);
            t2p = std::max(t2p, 2.0);
            if (layout) {
                // The legs needed at su, held to the number allowed, give the spacing this
                // diameter can reach. With core side 50, demand 0.012, su 10 and factor 25, an 8
                // mm tie needs 12 legs, may have 5 and reaches 4 cm; that is below 5, so the next
                // diameter is tried.
                const double nh = std::min(Up(hc * rt * su / A), Lh);
                const double nb = std::min(Up(bc * rt * su / A), Lb);
                sh = IntPart(A * nh / hc / rt);
                sb = IntPart(A * nb / bc / rt);
                F = std::min(sh, sb);
                if (F == 0)
                    F = sm;
                else if (sm < F)
                    F = sm;
                else if (F < 5)
                    continue;
            }
            const double kd = IntPart(k * t.dL);
            if (F < 10 && W == 0 && kd < 10) {
                if (d <= 8 && F < o.ConfinedSpacing8 && o.ConfinedSpacing8 >= kd) F = o.ConfinedSpacing8;
                if (d == 10 && F < o.ConfinedSpacing10 && o.ConfinedSpacing10 >= kd) F = o.ConfinedSpacing10;
            }
            sm = F;
            if (layout) {
                n1 = std::max(Up(hc * rt * F / A), 2.0);
                n2 = std::max(Up(bc * rt * F / A), 2.0);
                if (v >= bars.From10 || Lh < n1 || sh < su) n1 = Lh;
                if (v >= bars.From10 || Lb < n2 || sb < su) n2 = Lb;
                if (t1p >= 2 && t1p < n1) n1 = t1p;
                if (t2p >= 2 && t2p < n2) n2 = t2p;
                std::int32_t dir;
                // The larger core side decides which product becomes t.g; with equal sides the
                // smaller product does. The caller's own t.g therefore counts only where no leg
                // layout is made.
                if (bc > hc) {
                    t.g = bc * n1;
                    dir = 1;
                } else if (bc < hc) {
                    t.g = hc * n2;
                    dir = 2;
                } else if (bc * n1 < hc * n2) {
                    t.g = bc * n1;
                    dir = 1;
                } else {
                    t.g = hc * n2;
                    dir = 2;
                }
                const double C = (Hcm / t.m) * t.g * A / F;
                if (C < t.Vd) {
                    if (dir == 1 && n1 < Lh) n1 = Lh;
                    if (dir == 2 && n2 < Lb) n2 = Lb;
                }
                rhoLeg = std::max(hc * rt / n1, bc * rt / n2);
            }
            if (d <= 8 && o.ConfinedSpacing8 < su)
                lower = o.ConfinedSpacing8;
            else if (d >= 10 && o.ConfinedSpacing10 < su)
                lower = o.ConfinedSpacing10;
            const bool byShape = rect ? model::RectangularConfinementRules(o.ConfinementShapeMask)
                                      : c.Shape == 3 && model::PolygonColumnConfinementCheck(o.ConfinementShapeMask);
            if (rhoLeg > 0 && byShape) {
                // An area-based spacing between lower and su becomes the smallest candidate: 0.503
                // / 0.06 gives 8, which replaces an sm of 10 when lower is 8.
                const double sr = IntPart(A / rhoLeg);
                if (lower <= sr && sr < su + 1) sm = sr;
            }
            if (d < o.MinTieDiameter || static_cast<float>(rhoLeg * sm - 0.01) > static_cast<float>(A)) continue;
        } else if (d < o.WallMinTieDiameter) {
            continue;
        }
        // This must precede kd, which is worked out from dL; the raised diameter also goes back to
        // the caller.
        if (t.dL < o.MinBarDiameter) t.dL = o.MinBarDiameter;
        // What the spacing candidates of this diameter share: the bar's
        // spacing limit, the spacing the tie area allows and the capacity
        // terms of the full height and of the two zones, each worked out as
        // the candidates work them out.
        const double kd = IntPart(k * t.dL);
        const double areaSpacing = rhoLeg > 0 ? IntPart(A / rhoLeg) : 0;
        const double perDepth = Hcm / t.m;
        const double middleZone = ((Hcm - Lend) / t.m) * t.g * A;
        const double endZones = (Lend / t.m) * t.g * A;
        if (t.w == 0 && sm > kd) sm = kd;
        sm = std::max(sm, 1.0);

        // Steps of 5 try 20, 15 and 10 for column ties from the rows before 10 mm. With sm at 8
        // the walk ends at 10, and 8 is not tried as a middle spacing.
        const double step = v < bars.From10 && W == 0 && sc >= 20 ? 5 : 1;
        for (double cand = sc; cand >= sm; cand -= step) {
            s = cand;
            if (slap < cand) s = slap;
            if (s < cand) continue;
            if (v < bars.From12 && 20 - d > s && t.w > 0) continue;
            ws = t.w > 0 && t.sw > s ? s : t.sw;
            if (ws == 0) ws = 25;
            auto capacity = [&] { return (t.g / s + t.h / ws) * A * perDepth; };
            double C = capacity();
            double a2 = A * 200 / s;
            s2 = std::max(s - 10, sm);
            // U is the confined spacing aimed at: the area's limit, or s2 without demand, held to
            // the bar limit and then to 5 up to su. With s 20, sm 8, su 10, an 8 mm tie and rhoLeg
            // 0.06, s2 starts at 10, needs 0.6 against 0.503 and drops to 8.
            double U = rhoLeg > 0 ? areaSpacing : s2;
            if (W == 0 && U > kd) {
                if (d <= 8)
                    U = o.ConfinedSpacing8 >= kd ? kd : std::min(U, o.ConfinedSpacing8);
                else if (d == 10)
                    U = o.ConfinedSpacing10 >= kd ? kd : std::min(U, o.ConfinedSpacing10);
            }
            if (U > su)
                U = su;
            else if (U < 5)
                U = 5;
            if (((t.w > 0 || rhoLeg * s2 > A) && sm < s2) || s2 < U) s2 = U;
            s2 = std::max(s2, sm);
            if (t.w == 0 && c.LinkedWall >= 1) s2 = s;
            // Without end zones, or when the confined spacing is the wider one, s2 serves the full
            // height, so capacity and area must be worked out anew.
            if (t.w == 0 && (s < s2 || Lend == 0)) {
                s = s2;
                C = capacity();
                a2 = A * 200 / s;
            }
            if (!(t.w == 0 && rhoLeg * s2 > A && a2 < Amin)) {
                if (a2 >= Amin && C >= t.Vd) {
                    taken = v;
                    break;
                }
                if (W == 1) continue;
            }
            // Each zone counts by its length: 140 cm at 20 and 160 cm at 10 give 7 + 16 = 23 tie
            // sets, against 15 for 300 cm at 20. A column short of shear at s alone may still
            // pass.
            const double Cz = middleZone / s + endZones / s2;
            if (rhoLeg * s2 < A && a2 >= Amin && Cz >= t.Vd) {
                taken = v;
                break;
            }
        }
    }
    // No candidate passed: the last row is taken with the spacings last worked out, which do not
    // show that the demand is met.
    if (taken == 0) taken = last;

    // 6: results.
    if (s == 0) {
        s = IntPart(o.TieSpacingBarFactor * t.dL / 10);
        if (Lend == 0 && W == 0) s = std::min(s, sm);
    }
    t.TieDiameter = bars.Diameter[static_cast<std::size_t>(taken)];
    t.MiddleSpacing = s;
    t.ConfinedSpacing = s2;
    if (W == 0 && o.ConfinedSpacingOption > 0 && (t.ConfinedSpacing == 0 || t.ConfinedSpacing > su))
        t.ConfinedSpacing = su;
    // The order counts, as su may just have been written above: the middle spacing is lifted
    // first, and only then are equal spacings turned into the single-spacing form.
    if (t.MiddleSpacing < t.ConfinedSpacing) t.MiddleSpacing = t.ConfinedSpacing;
    if (W == 0 && t.MiddleSpacing == t.ConfinedSpacing) t.ConfinedSpacing = 0;
    if (t.w > 0) t.sw = ws;
    if ((t.mode == 1 || c.LinkedWall >= 1) && t.MiddleSpacing == t.ConfinedSpacing) t.ConfinedSpacing = 0;
    t.Legs1 = static_cast<std::int32_t>(n1);
    t.Legs2 = static_cast<std::int32_t>(n2);
    // A polygonal section with an equivalent rectangle: one leg for every
    // 20 cm of its further dimensions beyond the corner zones.
    if (c.Shape == 3 && c.WallSection == 0 && c.EquivalentAreaRatio >= 1) {
        const double P = c.EquivalentDims[2], Q = c.EquivalentDims[4];
        const std::int32_t n = c.PolygonPointCount;
        const double cS = P > 80 && n > 8 ? 40 : n > 6 ? 20 : 0;
        const double cT = Q > 80 && n > 8 ? 40 : n > 6 ? 20 : 0;
        t.ExtraLegsWritten = true;
        t.ExtraLegsX = static_cast<std::int32_t>(Nearest((Q - cS) / 20));
        t.ExtraLegsY = static_cast<std::int32_t>(Nearest((P - cT) / 20));
    }
}

void CheckShortMiddleZone(double& middle, double& confined, double clearHeight, double anchorage,
                          const TieColumn& c, const TieOptions& o) {
    if (o.MiddleZoneOption == 0 || o.SeismicCodeIndex != 6 || c.WallSection != 0 || middle == 0 || confined == 0)
        return;
    const double Hc = clearHeight;
    double l = std::max({1.5 * std::max(c.SideB, c.SideH), 50.0, Hc / 6});
    // The zone becomes a whole number of middle spacings: 90 / 20 = 4.5 goes to 4, so 80 cm.
    l = Nearest(l / middle) * middle;
    const double a = anchorage;
    const double p = o.StarterBarOption != 0 ? a : 0;
    double z = l;
    if (Hc / 3 > l && o.StarterBarOption == 1) z = Hc / 3;
    if (o.LapAnchorageOption == 1.0 && l < a) z = a;
    double D = Hc - l - z - p;
    if (D < o.MinMiddleZoneLength) D = 0;
    if (a + 20 > D && c.LinkedWall + c.WallFlag == 0 && o.LapAnchorageOption == 1.0) D = 0;
    // With both zones 80, no starter length and a clear height of 210, D is 50 and 50 / 20 rounds
    // to 2, so the confined spacing runs the full height.
    if (Nearest(D / middle) <= 2) {
        middle = confined;
        confined = 0;
    }
}

CrossTies CrossTieRule(double sideB, double sideH, std::int32_t wallSection, std::int32_t linkedWall,
                       std::int32_t barCount1, std::int32_t barCount2, const CrossTieOptions& o) {
    CrossTies x;
    if (o.Option == 0 || wallSection >= 1 || linkedWall > 0 || sideH == 0) return x;
    const double r = std::abs(sideB / sideH);
    const float rs = static_cast<float>(r);
    // A ratio limit holds either way round: 2 also admits 0.5. A limit of 0 falls back to a fixed
    // value instead of dividing.
    const double A = o.Ratio1 > 0 ? 1 / o.Ratio1 : 0.5;
    const double B = o.Ratio2 > 0 ? 1 / o.Ratio2 : 0.8;
    if ((A <= r && r <= 1) || (r >= 1 && rs <= static_cast<float>(o.Ratio1))) {
        if (0.9 < r && r < 1.1 && barCount1 == 3) {
            if (barCount2 == 1) return {3, 1};
            if (barCount2 > 1) x = {2, 1};
        } else if (barCount2 > 1) {
            x = {2, 1};
        }
        if (rs <= static_cast<float>(o.Ratio2) && r >= B && barCount1 > 3) {
            x.Layout = 2;
            // Tens and units are set independently: a 50 by 50 section with bar counts 4 and 2
            // first takes {2, 1} and ends with Counts 11.
            x.Counts += 10;
        }
    }
    if (o.SideLimit != 0 && x.Layout <= 0) {
        const double first = r > 1 ? sideB : sideH;
        const double second = r > 1 ? sideH : sideB;
        if (r != 1) {
            if (first > o.SideLimit && barCount2 > 1) x = {2, 1};
            if (second > o.SideLimit && barCount1 > 3) {
                x.Layout = 2;
                x.Counts += 10;
            }
        }
    }
    return x;
}

}  // namespace engineering

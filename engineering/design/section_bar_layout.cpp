/*
 * Chooses bar rows and counts for a column or wall section from two required steel areas.
 * LayOutSectionBars turns the section so that b is the short side, settles the spacing and minimum
 * steel, then picks end bars for a2 and web bars for what is left of a1. If a wall's web needs a
 * larger row than its ends, the selection restarts from that row. A last stage adds bars until the
 * whole section reaches its minimum ratio, except for panels (mode above 1). The lambdas share the
 * local variables by reference, so the order of the stages matters.
 */
#include "engineering/design/section_bar_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"

namespace engineering {

namespace {

// In the default rounding mode halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14.
double Nearest(double x) { return std::nearbyint(x); }
double IntPart(double x) { return std::floor(x); }
// The small allowance stops a quotient such as 2.0000000001 from being rounded up to 3.
double Up(double x) { return std::ceil(x - 1e-9); }

// " 4ø16": the count, then the last two characters of the diameter.
std::string BarText(std::int32_t n, double d) {
    const std::string ds = rt::Str(static_cast<std::int32_t>(d));
    // The sign is the single Latin-1 byte for ø, so the text is not UTF-8.
    return rt::Str(n) + "\xF8" + (ds.size() >= 2 ? ds.substr(ds.size() - 2) : ds);
}

}  // namespace

BarLayout LayOutSectionBars(double b, double h, double A1, double A2, double maxSpacing, std::int32_t wallSwitch,
                            std::int32_t uniform, std::int32_t mode, const BarLayoutMember& m,
                            const BarLayoutOptions& o) {
    BarLayout out;
    // Diameter has 14 elements with row 0 unused; clamping the count here and the row in d() keeps
    // lookups inside the array.
    const std::int32_t count = std::clamp(m.Count, 1, 13);
    auto d = [&](std::int32_t k) { return m.Diameter[static_cast<std::size_t>(std::clamp(k, 1, count))]; };
    auto area = [&](std::int32_t k) { return d(k) * d(k) / 127.3; };
    // A group without bars (a library not read, or damaged) lays out none.
    if (!(d(count) > 0)) return out;

    // A: starting values.
    double S = Nearest(maxSpacing / 10);
    // A spacing that rounds to 0 cm counts as not given.
    if (S == 0) S = 30;
    double rho0 = o.ColumnMinSteelRatio;
    if (o.OwnMaterialMinSteelRatio > 0 && m.ConcreteClass > 5) rho0 = o.OwnMaterialMinSteelRatio;
    double rhoMin = rho0;
    // The ratio is scaled to the area the member needs: 0.01 with 1000 cm² needed in a 40 x 50
    // section gives 0.005, which is also the floor applied next.
    if ((o.ColumnMinRatioHalving == 1.0 || m.ConcreteClass * o.ExistingClassFactor > 5) && b > 0 && h > 0)
        rhoMin = rho0 * m.RequiredSectionArea / b / h;
    if (rhoMin < 0.005) rhoMin = 0.005;
    if (m.SeismicTensionFlag == 1.0 && m.SteelDesignStrength > 0 && b > 0 && h > 0) {
        const double P = std::abs(std::min(m.MinAxialForceX, m.MinAxialForceY));
        const double fctd = 1.106 * std::sqrt(std::max(m.ConcreteStrength, 0.0)) / m.TensionMaterialFactor;
        // Steel alone carries the axial force, t converted to kg: 40 t at 3650 kg/cm² needs 10.96
        // cm², a ratio of 0.0055 on 2000 cm².
        double rhoT = P * 1000 / m.SteelDesignStrength / b / h;
        if (o.ConcreteTensionRuleOption == 1 && 1.5 * fctd / m.SteelDesignStrength > rhoT)
            rhoT = 1.5 * fctd / m.SteelDesignStrength;
        rhoMin = std::max(rhoMin, rhoT);
    }
    double a1 = A1, a2 = A2;

    // B: orientation and mode.
    if (b > h) {
        // The areas change places with the sides, so a2 stays with the short faces and a1 with the
        // long ones. A square section gives the larger area to a2.
        std::swap(b, h);
        std::swap(a1, a2);
    }
    if (b == h && a2 < a1) std::swap(a1, a2);
    std::int32_t W = o.WallAspectLimit * b <= h ? 1 : 0;
    double t = b;
    // A member flagged as a wall but too stocky for the aspect limit sizes its end zones from a
    // thickness derived from h instead of from b.
    if (W == 0 && m.WallFlag > 0) {
        W = 1;
        const double r = o.ExistingDetailingOption * o.ExistingRebarMode > 0 && m.OwnMaterial ? 5.0 : o.WallAspectLimit;
        if (r > 0) t = h / r;
    }
    if (wallSwitch == 1) {
        W = 1;
        uniform = 0;
    } else if (wallSwitch == -1) {
        W = 0;
    }
    out.Uniform = uniform;

    // C: end zones and smallest diameters.
    double Lez = 0, Lz = 0, Lweb = 0, Dend = 0, Dweb = 0;
    // Reads the current Lez, so it has to run after Lez is final. With Lez = 50, h = 200 gives
    // zones of 50 and a web of 100, while h = 90 gives zones of 25 and a web of 40.
    auto zones = [&] {
        Lz = mode == 2 ? 0 : h > 2 * Lez ? Lez : Lez / 2;
        Lweb = std::max(h - 2 * Lz, 0.0);
    };
    if (W == 1) {
        Lez = o.WallEndZoneMinLength;
        if (static_cast<float>(o.WallEndZoneFactorB * t) > static_cast<float>(Lez)) Lez = o.WallEndZoneFactorB * t;
        if (static_cast<float>(o.WallEndZoneFactorD * h) > static_cast<float>(Lez)) Lez = o.WallEndZoneFactorD * h;
        if (m.WithinCriticalHeight) {
            Lez = std::max({Lez, o.WallEndZoneCriticalFactorB * t, o.WallEndZoneCriticalFactorD * h});
        }
        // A panel shorter than three end zones gets none; Lz then becomes 0, and with it the end
        // demand a2.
        if (h < 3 * Lez && mode > 1) Lez = 0;
        zones();
        if (Lz == 0 && mode > 1) a2 = 0;
        double aw = o.WallMinWebRatio * b * Lweb;
        if (2 * a1 > aw) aw = 2 * a1;
        // For walls this replaces the column minimum worked out above: the demand of both ends
        // plus the larger of the web minimum and twice a1.
        if (b > 0 && h > 0) rhoMin = (2 * a2 + aw) / b / h;
        Dend = o.MinEndZoneBarDiameter;
        Dweb = o.MinWebBarDiameter;
        if (o.SeismicCodeIndex == 6 && m.WithinCriticalHeight && o.WallEndTieOption > 100) {
            // An option of 110 gives 10 / 1.2 = 8.33, rounded up to 9 and doubled to 18 mm. The
            // result may not exceed the largest bar of the group or 20 mm.
            double D6 = 2 * Up((o.WallEndTieOption - 100) / 1.2);
            D6 = std::min({D6, IntPart(d(count)), 20.0});
            if (D6 > Dend) Dend = D6;
        }
        if (o.RetrofitPanelEndZoneOption == 0 && mode == 2) Dend = o.MinWebBarDiameter;
        S = std::min(S, o.WallMaxWebSpacing);
        if (m.SteelClass == 9) {
            rhoMin = 0.001;
            Dweb = 10;
        }
    } else {
        Dend = Dweb = o.ColumnMinBarDiameter;
        // Keeps at least 8 cm² of steel in the whole section, which is a ratio of 0.0128 for 25 x
        // 25.
        if (o.AxialLimitOption == 1.0 && b > 0 && h > 0 && rhoMin < 8 / b / h) rhoMin = 8 / b / h;
        if (m.TieAreaDemand > 0 && 0.15 / m.TieAreaDemand < S) S = Nearest(0.15 / m.TieAreaDemand);
    }

    // D: limits of both modes.
    const double E = Nearest(std::max(o.ColumnMinTieDiameter, d(m.From8)));
    double T = m.TieDiameter * o.TieLegSpacingFactor / 10;
    // T is never below 20 cm: an 8 mm tie with factor 25 gives 20 and a 10 mm tie 25. A thicker
    // tie is held to 20 when E is at most 8.
    if (T < 20)
        T = 20;
    else if (T > 20 && m.TieDiameter > 10 && E <= 8)
        T = 20;
    if (T < S) S = Nearest(T);
    // A high tie demand can round S down to 0 above, and S is a divisor in the steps that follow.
    if (S == 0) S = 10;
    // Relies on the rows being in ascending order of diameter.
    auto first = [&](double least) {
        for (std::int32_t k = 1; k <= count; ++k)
            if (d(k) >= least) return k;
        return count;  // no bar that large: the largest
    };
    std::int32_t kend = first(Dend), kweb = first(Dweb);
    // Kept because a1 is reduced in each pass and a restart needs the full demand again.
    const double a0 = a1;
    const std::int32_t step = o.WallEndBarPairOption * W > 0 ? 2 : 1;

    // Each restart raises kend to a row above k1, which is itself at least kend, so 13 rows cannot
    // use up the 14 passes.
    for (int pass = 0; pass < 14; ++pass) {
        // E: end bars.
        std::int32_t lo = 1, n1 = 0, k1 = 0;
        double f = 1.0;
        for (std::int32_t k = kend; k <= count && k1 == 0; ++k) {
            const double a = area(k);
            f = 1.0;
            double up;
            if (W == 1) {
                up = Nearest(d(k) / 2);
                const double s = std::min(25.0, S);
                const double Ln = Lez - o.Cover / 2;
                double e = 0;
                lo = 4;
                if (o.WallEndBarPairOption == 1 && b - 2 * o.Cover > T) {
                    lo = 6;
                    e = 2;
                }
                // Bars stand in two lines along the end zone. For Lez = 50, cover 3 and s = 25,
                // 48.5 / 25 rounds up to 2 spaces, so 3 bars per line and 6 in all, with up to 9
                // allowed.
                const double mm = (Up(Ln / s) + 1) * 2 + e;
                if (lo < mm) {
                    lo = static_cast<std::int32_t>(mm);
                    up = IntPart(1.5 * mm);
                }
            } else {
                lo += 1;
                double c = IntPart(b / S) + 1;
                // Two corner bars are not enough when the gap between them exceeds S: b = 30,
                // cover 3 and S = 20 leave 26 cm, so a third bar is added.
                if (c == 2 && b - 2 * (o.Cover - 1) > S) c = 3;
                lo = std::max(lo, static_cast<std::int32_t>(c));
                up = IntPart((d(k) - 6) / 2);
                if (up < Nearest(b / 10)) up = Nearest(b / 10);
                if (k < count && uniform == 1) {
                    double p = d(k) / 10;
                    // Pitch in cm that the bars need side by side. 16 mm bars take 2.5 + 1.6 =
                    // 4.1, so a 40 cm face with 3 cm cover holds 9; 20 mm bars take 5.0.
                    p = 1.5 * p < o.MinBarClearDistance ? o.MinBarClearDistance + p : 2.5 * p;
                    up = std::min(up, IntPart((b - 2 * o.Cover) / p) + 1);
                    const double least = o.ColumnMinTensionRatio * b * h;
                    // In an elongated section where both demands are about the minimum, end bars
                    // covering just over 90 % of a2 are accepted.
                    if (h > 1.5 * b && a2 - least < 0.001 && a1 - least < 0.001) f = static_cast<float>(0.9);
                }
            }
            // There is no larger row to move on to, so the last one may take many bars.
            if (k == count) up = 50;
            if (lo > up) up = lo;
            std::int32_t n = lo;
            for (; n <= up; n += step) {
                if (f * a2 < n * a) {
                    n1 = n;
                    k1 = k;
                    break;
                }
            }
            // Even the last row did not reach the demand, so the count at which the search ended
            // is taken.
            if (k1 == 0 && k == count) {
                k1 = count;
                n1 = n;
            }
        }
        if (k1 == 0) {  // a start row past the group: its largest bar
            k1 = count;
            n1 = std::max(lo, 1);
        }
        {
            const double a = area(k1);
            const std::int64_t n = std::int64_t{n1} - 1;
            // Drops one bar if the rest give over 99.5 % of the demand and lack under a fifth of a
            // bar. For a2 = 10.08 cm² and 16 mm bars, 6 becomes 5 (10.055 cm²).
            if (n >= lo && step == 1 && n * a > 0.995 * a2 && a2 - n * a < 0.2 * a) n1 = static_cast<std::int32_t>(n);
        }
        out.Text = BarText(n1, d(k1));
        out.n1 = n1;
        out.k1 = k1;
        out.dL = d(k1);

        // F: web demand after the end bars.
        if (W == 0) {
            // The two corner bars of a column also count towards its long face.
            a1 -= 2 * area(k1);
        } else {
            // Half of each end zone's bars lie on one long face: n1 = 6 gives 3 at each end, so 6
            // bars come off a1.
            if (mode != 2) a1 -= 2 * IntPart(n1 / 2.0) * area(k1);
            zones();
            const double least = o.WallMinWebRatio * b * Lweb / 2;
            if (a1 < least) a1 = least;
        }

        // G: web bars.
        out.n2 = 0;
        out.k2 = 0;
        if (a1 > 0 || W == 1) {
            std::int32_t n2 = 0, k2 = 0;
            std::int32_t lo2 = 1;
            bool saving = false;
            bool found = false;
            double mcol = 0;
            double nmin = 1, nmax = 1;
            if (W == 0) {
                if (uniform == 1) kweb = k1;
                const double Lc = h - 2 * o.Cover;
                mcol = std::max(Nearest(Lc / S) - 1, 0.0);
                // Rounding can leave the gaps too wide. For Lc = 44 and S = 20 the first estimate
                // is 1 bar with gaps of 22, so a second is added.
                if (Nearest(Lc / (mcol + 1)) > S) mcol += 1;
                double up = n1 - 2;
                lo2 = 1;
                if (mcol > 1) {
                    lo2 = static_cast<std::int32_t>(mcol);
                    up = std::max(up, mcol);
                }
                // The first attempt keeps to rows no larger than the end bars and to n1 - 2 bars,
                // or mcol if greater. If it fails, the search below goes on from k1 upwards.
                if (up >= lo2) {
                    for (std::int32_t k = kweb; k <= k1 && !found; ++k)
                        for (std::int32_t n = lo2; n <= up; ++n)
                            if (n * area(k) >= a1) {
                                n2 = n;
                                k2 = k;
                                found = saving = true;
                                break;
                            }
                    if (!found) kweb = k1;
                }
            } else {
                const double s = std::min(25.0, S);
                // Least and greatest counts for the web: Lweb = 180 and s = 20 give 8 bars by the
                // spacing limit and 11 by a 15 cm pitch.
                nmin = std::max(IntPart(Lweb / s) - 1, 1.0);
                if (Nearest(Lweb / (nmin + 1)) > S) nmin += 1;
                nmax = std::max(IntPart(Lweb / 15) - 1, nmin);
            }
            if (!found) {
                for (std::int32_t k = kweb; k <= count && !found; ++k) {
                    double up;
                    if (k == count) {
                        lo2 = W == 0 ? 1 : static_cast<std::int32_t>(nmin);
                        up = W == 0 ? 20 : 200;
                    } else if (W == 0) {
                        lo2 = 1;
                        up = Nearest((d(k) - 6) / 2);
                        if (mcol > 1) {
                            lo2 = static_cast<std::int32_t>(mcol);
                            up = std::max(up, mcol);
                        }
                    } else {
                        lo2 = static_cast<std::int32_t>(nmin);
                        up = nmax;
                    }
                    for (std::int32_t n = lo2; n <= up; ++n)
                        if (n * area(k) > a1) {
                            n2 = n;
                            k2 = k;
                            found = true;
                            break;
                        }
                }
                if (!found) {
                    k2 = count;
                    // No bar area (an empty library) gives no count, not an overflow.
                    n2 = area(k2) > 0 ? rt::SaturatedLng(Nearest(a1 / area(k2))) : 0;
                    saving = true;
                }
            }
            // Only a count from the first column search or from the division above is trimmed by
            // one bar.
            if (saving) {
                const double a = area(k2);
                const std::int64_t n = std::int64_t{n2} - 1;
                if (n >= lo2 && n * a > 0.995 * a1 && a1 - n * a < 0.2 * a) n2 = static_cast<std::int32_t>(n);
            }
            out.Text += "+" + BarText(n2, d(k2)) + " (web) ";
            out.n2 = n2;
            out.k2 = k2;
            if (out.dL > d(k2)) out.dL = d(k2);
            // Web bars of a wall may not be thicker than its end bars. The restart begins at the
            // web's row and gives the ends steel at the web's density: a0 = 12, Lz = 50 and Lweb =
            // 200 make a2 = 3 cm².
            if (W == 1 && Lweb > 0 && n2 > 0 && k2 > k1) {
                kend = k2;
                a1 = a0;
                a2 = Lz * a0 / Lweb;
                continue;
            }
        } else {
            // H: no web demand.
            double i = Nearest((h - 2 * o.Cover) / S) - 1;
            // Spacing still calls for intermediate bars without any demand. For h = 50, cover 3
            // and S = 20, 44 cm first gives 1 bar, then 2 because 44 exceeds 2 * 20.
            if (h >= o.IntermediateBarSideLimit && h - 2 * o.Cover > (i + 1) * S) i += 1;
            if (h > 40) {
                out.n2 = static_cast<std::int32_t>(IntPart(h / 40));
                out.k2 = kend;
            }
            if (i > 0 && out.n2 < i) {
                out.n2 = static_cast<std::int32_t>(i);
                out.k2 = kend;
            }
        }
        break;
    }

    // I: minimum of the whole section.
    out.b = b;
    out.h = h;
    const double need = rhoMin * b * h;
    // Reads out at each call, so it follows later changes to the counts; the factor 2 covers the
    // opposite faces.
    auto total = [&] {
        const double d1 = d(out.k1), d2 = out.k2 > 0 ? d(out.k2) : 0;
        return 2 * (out.n1 * d1 * d1 + out.n2 * d2 * d2) / 127.3;
    };
    if (total() >= need || mode > 1) return out;
    // Nearly square sections get the same bars on all sides, in steps of four. Needing 20 cm² of
    // 16 mm starts at 8 bars (n1 = 3, n2 = 1, 16.1 cm²) and ends at 12 (n1 = 4, n2 = 2, 24.1 cm²).
    // The test on a prevents an endless loop.
    if (std::abs(b - h) < 5) {
        const double a = area(out.k1);
        const double n4 = 4 * Nearest(need / a / 4);
        out.n1 = static_cast<std::int32_t>(n4 / 4 + 1);
        out.n2 = out.n1 - 2;
        out.k2 = out.k1;
        while (a > 0 && 2 * (out.n1 + out.n2) * a <= need) {
            ++out.n1;
            ++out.n2;
        }
        return out;
    }
    double D = need - total();
    double s1, s2 = 0;
    if (W == 1) {
        zones();
        const double half = IntPart(out.n1 / 2.0);
        s1 = half > 0 ? Lz / half : Lz;
        if (out.n2 > 0) s2 = Lweb / (out.n2 + 1);
    } else {
        s1 = out.n1 > 0 ? b / out.n1 : b;
        if (out.n2 > 0) s2 = h / out.n2;
    }
    const double a1p = area(out.k1);
    double a2p = a1p;
    // Without web bars the end row stands in for the web row, so k2 is valid for total() and the
    // text. s2 is then 0 and the whole shortage goes to the end bars.
    if (out.n2 > 0)
        a2p = area(out.k2);
    else
        out.k2 = out.k1;
    const double mm = a2p == 0 ? 2 : IntPart((D / a2p + 1) / 2);
    // Without end zones or web bars there is no spacing to share by.
    if (mode < 2 && s2 != 0 && s1 + s2 != 0) out.n2 += static_cast<std::int32_t>(IntPart(mm * s2 / (s1 + s2)));
    if (total() >= need) return out;
    D = need - total();
    // The remainder is split between the two short faces, with 1 added before rounding down so
    // that it is covered: 5 cm² of 16 mm adds 2 bars per face.
    out.n1 += static_cast<std::int32_t>(IntPart(D / a1p / 2 + 1));
    out.Text = BarText(out.n1, d(out.k1)) + "+" + BarText(out.n2, d(out.k2)) + " (web) ";
    return out;
}

}  // namespace engineering

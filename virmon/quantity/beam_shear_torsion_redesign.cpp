// The stirrup and torsion-bar redesign of a beam line after its shear and
// torsion rows: the governing rows, the steel they need, the stirrup search
// where the stored stirrups fall short, the stirrup totals of the line's two
// parts and the torsion side bars, written into every ".KMX" record of the
// line.
#include <algorithm>
#include <cmath>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/beam_record_source.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/design/beam_design.h"
#include "virmon/quantity/beam_shear_torsion.h"
#include "virmon/quantity/beam_shear_torsion_work.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/rebar_options/option_values.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using model::Model;

// Bits of DesignWarnings. They are set with | and cleared with & ~, so the other warnings kept in
// the same field survive.
constexpr std::int16_t StirrupsShort = 16;
constexpr std::int16_t BarsShort = 4;

// The beams' column of the allowed bar diameters.
constexpr std::int32_t BeamBars = 2;
// The count is held to 0..13 and the start indexes below to 1..13, so an empty library (count 0)
// gives search loops with no pass instead of a read outside the table.
std::int32_t LastEntry() { return std::clamp(model::BarLibraries.BarGroupCount[BeamBars], 0, 13); }
std::int32_t StirrupStart() {
    return std::clamp(static_cast<std::int32_t>(model::BarLibraries.BarGroupFrom8[BeamBars]), 1, 13);
}
std::int32_t LongitudinalStart() {
    return std::clamp(static_cast<std::int32_t>(model::BarLibraries.BarGroupFrom12[BeamBars]), 1, 13);
}
// Rounded to a whole number, which the exact test for 10 and the whole-number diameter fields of
// the record rely on.
double Entry(std::int32_t i) { return rt::RoundEven(model::BarLibraries.BarTable[BeamBars][i]); }

// Calls f(record number, record) for every element of the line, writing
// the record back when f returns true; leaves the last record in `last`.
template <typename F>
void EachElement(const ShearTorsionWork& w, K& last, F f) {
    // Each record is read whole, changed in place and put back, so the fields f leaves alone keep
    // that element's own values. After the loop `last` holds the line's last element as f left it,
    // and SideBars and the report read it from there.
    for (std::int32_t k = w.First; k <= w.Last; ++k) {
        model::GetBeamBars(k, last);
        if (f(k, last)) model::PutBeamBars(k, last);
    }
}

bool AnyElementFlagged(const ShearTorsionWork& w) {
    for (std::int32_t k = w.First; k <= w.Last; ++k)
        if (Model.BeamTable.InRange(k) && Model.BeamTable[k].V29 > 0) return true;
    return false;
}

bool EndOnColumn(const ShearTorsionWork& w) {
    return w.FirstRecord.Get(B::StartColumn) != 0 || w.LastRecord.Get(B::EndColumn) != 0;
}

bool UniformSpacing(const ShearTorsionWork& w) {
    // All three conditions are needed: the setting, a column under at least one outer end of the
    // line, and at least one flagged element.
    return model::Settings.KirSap2EtrOps == 1 && EndOnColumn(w) && AnyElementFlagged(w);
}

void GoverningRows(ShearTorsionWork& w) {
    // Both start at 0 and the comparison is strict, so the first of equal rows governs and an end
    // whose check values are all 0 keeps row 0, meaning none. Vmax and LineFails only build up, so
    // w's values must be fresh for the line.
    double bestL = 0, bestR = 0;
    for (int j = 1; j <= 14; ++j) {
        const ShearTorsionRow& r = w.Rows[j];
        if (r.Left > bestL) bestL = r.Left, w.GovernLeft = j;
        if (r.Right > bestR) bestR = r.Right, w.GovernRight = j;
        if (r.FailLeft || r.FailRight) w.LineFails = true;
        w.Vmax = std::max({w.Vmax, r.V1, r.V2});
    }
}

void RequiredSteel(ShearTorsionWork& w) {
    // Works in kg and cm: 1000 turns t into kg and 100000 turns t·m into kg·cm, so the results are
    // cm² per cm. With V - Vc = 10 t, 2 legs, d = 50 and fywd = 3650, Avs = 10000 / (2 · 50 ·
    // 3650) = 0.0274. Shear below Vc needs no stirrups, while torsion is counted in full.
    auto end = [&](double V, double T, double Vc, double d, double& Avs, double& Ats, double& Asl, double& Aos) {
        Avs = V < Vc ? 0 : (V - Vc) * 1000 / (w.Section.Legs * d * w.fywd);
        Ats = 100000 * T / (2 * w.Section.Ao * w.fywd);
        Asl = Ats * w.Section.ph * w.fywd / w.fyd;
        Aos = Avs + Ats;
    };
    // An end without a governing row keeps its zero areas; row 0 is outside the table and must not
    // be read.
    if (w.GovernLeft > 0) {
        const ShearTorsionRow& r = w.Rows[w.GovernLeft];
        end(r.V1, r.T1, w.Section.VcL, w.dL, w.AvsL, w.AtsL, w.AslL, w.AosL);
    }
    if (w.GovernRight > 0) {
        const ShearTorsionRow& r = w.Rows[w.GovernRight];
        end(r.V2, r.T2, w.Section.VcR, w.dR, w.AvsR, w.AtsR, w.AslR, w.AosR);
    }
    // On a tie, two zeros included, the right end governs.
    w.GovernIsLeft = w.AosL > w.AosR;
    w.Required = w.GovernIsLeft ? w.AosL : w.AosR;
    // Goes through the thread's own state, so a check made ahead on another thread does not
    // overwrite the shared value.
    BeamShearTorsionInWork().RequiredStirrupRatio = w.Required;
    w.AslRequired = std::max(w.AslL, w.AslR);
}

double StoredBarArea(const ShearTorsionWork& w, const K& r) {
    double a = BarArea(r.Get(K::TopHangerCount), r.Get(K::TopHangerDiameter)) +
               BarArea(r.Get(K::BottomStraightCount), r.Get(K::BottomStraightDiameter)) +
               BarArea(r.Get(K::WebBarCount), r.Get(K::WebBarDiameter));
    // For these two end codes the extra top bars at both ends count as longitudinal steel as well.
    if (w.EndCode == 3 || w.EndCode == 4)
        a += BarArea(r.Get(K::StartExtraTopCount), r.Get(K::StartExtraTopDiameter)) +
             BarArea(r.Get(K::EndExtraTopCount), r.Get(K::EndExtraTopDiameter));
    return a;
}

// The stirrup search: the new diameter, set count and spacing, and the
// stirrup totals, written into every element of the line.
void SearchStirrups(ShearTorsionWork& w) {
    const BeamDesignOptions& o = BeamDesign.Options;
    const K& R = w.Rebar;
    const double h = w.h;
    const double se = R.Get(K::StirrupSpacing2);
    // Lower bound of the spacings tried. With h = 60, a divisor of 4 and a cap of 10 it is 15,
    // then 10. It is then raised to at least 7 and to the stored end-zone spacing.
    double sLow = rt::RoundEven(h / o.ZoneDepthDivisor);
    if (o.ZoneSpacingCap < sLow) sLow = rt::RoundEven(o.ZoneSpacingCap);
    sLow = std::max({sLow, 7.0, se});
    double sHigh = h / 2 < o.MaxStirrupSpacing ? rt::Int(h / 2) : rt::RoundEven(o.MaxStirrupSpacing);
    // Without a stored end zone the range shrinks to its tight end, so a single spacing serves the
    // whole span.
    if (se == 0 && sHigh > sLow) sHigh = sLow;
    const double phiLong =
        std::max(12.0, static_cast<double>(std::min(R.Get(K::TopHangerDiameter), R.Get(K::BottomStraightDiameter))));
    const model::ViewerSettings& v = model::Settings;
    const double option[3] = {static_cast<double>(v.Kir2EtrOpsQ8), static_cast<double>(v.Kir2EtrOpsQ10),
                              static_cast<double>(v.Kir2EtrOpsQ12)};
    const double spacing[3] = {static_cast<double>(v.Kir2EtrQ8), static_cast<double>(v.Kir2EtrQ10),
                               static_cast<double>(v.Kir2EtrQ12)};
    const int nMin = w.bw > RebarOptionValues.SecondStirrupMinWidth ? 2 : 1;
    int nMax = nMin;
    if (option[0] > 0 && nMax == 1) nMax = 2;

    double phi = R.Get(K::StirrupDiameter), found = 0;
    int sets = R.Get(K::StirrupSets);
    bool accepted = false;
    const double present = R.Get(K::StirrupDiameter);
    // Bar diameters are in mm and spacings in cm, hence the division by 10: a factor of 8 with 12
    // mm bars gives 9.6, rounded to 10.
    const double zoneBar = rt::RoundEven(o.ZoneBarFactor * phiLong / 10);
    // Diameters go up, then sets, then spacings come down, so the first hit is the thinnest bar
    // with the fewest sets at the widest spacing. Entries thinner than the stored stirrup are
    // passed over.
    for (std::int32_t i = StirrupStart(); i <= LastEntry() && !accepted; ++i) {
        const double p0 = Entry(i);
        if (p0 < present) continue;
        const int cls = p0 <= 8 ? 0 : p0 == 10 ? 1 : 2;
        // Once raised, nMax stays at 2 for the thicker entries that follow.
        if (p0 > 10 && nMax < 2) nMax = 2;
        if (option[cls] > 0 && nMax == 1) nMax = 2;
        for (int n = nMin; n <= nMax && !accepted; ++n) {
            // From the first bar of 10 mm on, the lower bound may drop to zoneBar and stays there.
            // This opens tighter spacings even where sHigh was set equal to sLow.
            if (sLow > zoneBar && p0 >= 10) sLow = zoneBar;
            for (double t = sHigh; t >= sLow; t -= 1) {
                // A single set needs the option of this diameter class to be nonzero; the break
                // moves on to two sets. With the option positive, two sets are not tried below the
                // spacing of the class.
                if (n == 1 && option[cls] == 0) break;
                if (n > 1 && !(spacing[cls] <= t || option[cls] <= 0)) continue;
                // Area of two legs per cm: 2 · π/4 / 100 = 0.0157. A 10 mm bar at 10 cm gives 1.57
                // / 10 = 0.157.
                const double p = 0.0157 * p0 * p0 / t;
                double VrL = w.Section.VcL + p * n * w.fywd * (w.dL - w.c) / 1000;
                double VrR = w.Section.VcR + p * n * w.fywd * (w.dR - w.c) / 1000;
                if (w.Aci) VrL *= w.phi, VrR *= w.phi;
                // Both ends must carry Vmax. The set count n raises only the shear capacities;
                // Required is held against the area of one set.
                if (w.Required < p && w.Vmax <= std::min(VrL, VrR)) {
                    phi = p0;
                    found = t;
                    sets = n;
                    accepted = true;
                    break;
                }
            }
        }
    }
    std::int16_t flags = R.Get(K::DesignWarnings);
    if (!accepted) {
        // Nothing fitted: take the thickest allowed bar, raise the warning and go on with the
        // stored end-zone spacing and set count.
        phi = LastEntry() >= 1 ? Entry(LastEntry()) : phi;
        flags = static_cast<std::int16_t>(flags | StirrupsShort);
        found = se;
    }
    // d² / 127.3 is the area in cm² of a bar of d mm (127.3 = 400/π). One two-legged set of 10 mm
    // bars has 1.57 cm².
    const double Aset = 2.0 * sets * phi * phi / 127.3;
    // The spacing found goes to the end zones and the span keeps its stored one. Without an end
    // zone, or when both ends need more than 80 % of the governing area, it becomes the single
    // spacing instead.
    double seNew = found, sNew = R.Get(K::StirrupSpacing);
    if (se == 0 && seNew > 0) sNew = seNew, seNew = 0;
    if (w.AosL > 0 && w.AosR > 0 && w.AosL > 0.8 * w.Required && w.AosR > 0.8 * w.Required && seNew > 0)
        sNew = seNew, seNew = 0;

    // The stirrup totals of the line's left and right parts.
    const double tL0 = R.Get(K::AswLeft), tR0 = R.Get(K::AswRight);
    const double sum = tL0 + tR0 != 0 ? tL0 + tR0 : 1;
    // The clear span is shared out in proportion to the old totals: 20 and 30 over 5 m give parts
    // of 2 and 3 m.
    double pL = tL0 * w.Ln / sum, pR = tR0 * w.Ln / sum;
    double zL = 2.0 * Model.BeamTable[w.First].Depth / 100, zR = 2.0 * Model.BeamTable[w.Last].Depth / 100;
    if (tL0 == 0 || w.EndCode == 3) zL = 0, pL = 0, pR = w.Ln;
    if (tR0 == 0 || w.EndCode == 4) zR = 0, pR = 0, pL = w.Ln;
    // Zones that do not fit into the span together, or that have no spacing of their own, are
    // dropped. Otherwise a part shorter than its zone grows to it at the other part's cost, so the
    // two still add up to Ln.
    if (w.Ln - zL - zR < 0 || seNew == 0) zL = zR = 0;
    if (pL < zL) pR = pR - pL + zL, pL = zL;
    if (pR < zR) pL = pL - pR + zR, pR = zR;
    // Part 3 m, zone 1.2 m, sNew 25, seNew 9 and Aset 1.571: Int(180 / 25) - 1 = 6 stirrups in the
    // span and Int(120 / 9) = 13 in the zone, total 19 · 1.571 = 29.85. A part whose old total was
    // 0 stays 0.
    auto total = [&](double t0, double part, double zone) {
        double t = 0;
        if (t0 > 0) {
            if (sNew > 0) t += (rt::Int(100 * (part - zone) / sNew) - 1) * Aset;
            if (seNew > 0) t += rt::Int(100 * zone / seNew) * Aset;
        }
        return t;
    };
    const double tL = total(tL0, pL, zL), tR = total(tR0, pR, zR);
    // Comes after the totals, which were counted with both spacings; moving it up would change
    // AswLeft and AswRight.
    if (UniformSpacing(w) && seNew > 0) sNew = seNew, seNew = 0;
    if (sNew == 0) sNew = rt::RoundEven(o.MaxStirrupSpacing);

    w.Redesigned = true;
    w.NewDiameter = static_cast<std::int32_t>(phi);
    w.NewSets = sets;
    EachElement(w, w.InWork, [&](std::int32_t, K& r) {
        r.Set(K::StirrupDiameter, static_cast<std::int32_t>(phi));
        r.Set(K::StirrupSets, sets);
        r.Set(K::DesignWarnings, flags);
        r.Set(K::StirrupSpacing, static_cast<std::int32_t>(rt::RoundEven(sNew)));
        r.Set(K::StirrupSpacing2, static_cast<std::int32_t>(rt::RoundEven(seNew)));
        r.Set(K::AswLeft, tL);
        r.Set(K::AswRight, tR);
        return true;
    });
}

// The torsion side bars where the line's longitudinal steel is short.
void SideBars(ShearTorsionWork& w) {
    // Leaving here keeps Ratio at 0, by which the report knows that it has no ratio to show.
    if (!(w.AslRequired > w.StoredAs)) return;
    // The record in work, not w.Rebar, because its warnings already carry what the stirrup step
    // set or cleared. It is a reference to what EachElement reads into, so everything needed from
    // it is taken before that call.
    const K& r = w.InWork;
    std::int32_t C1 = r.Get(K::TopHangerCount), C2 = r.Get(K::BottomStraightCount);
    std::int32_t Cs = r.Get(K::WebBarCount), Ds = r.Get(K::WebBarDiameter);
    std::int16_t flags = r.Get(K::DesignWarnings);
    const double Aother = w.StoredAs - Cs * static_cast<double>(Ds) * Ds / 127.3;
    if (Aother > 0 && w.bw > w.h) {
        // A beam wider than deep gets more top and bottom bars instead of side bars. With 20 cm²
        // required and 16 present, k = 1.25 and 4 bars become 5. The caps keep k and the counts
        // bounded when Aother is tiny.
        const double k = std::min(w.AslRequired / Aother, 100.0);
        C1 = static_cast<std::int32_t>(std::min(rt::RoundEven(k * C1), 5000.0));
        C2 = static_cast<std::int32_t>(std::min(rt::RoundEven(k * C2), 5000.0));
    } else {
        if (Cs == 0) Cs = 2;
        // Side bars are added in pairs, so the limit is made even: h = 60 and c = 4 give Int(22.4)
        // = 22, then 2 · 11 = 22.
        const std::int32_t CsMax = 2 * static_cast<std::int32_t>(rt::Int(rt::Int(2 * (w.h - w.c) / 5) / 2));
        bool accepted = false;
        for (std::int32_t i = LongitudinalStart(); i <= LastEntry() && !accepted; ++i) {
            const double phi = Entry(i);
            if (Ds > 0 && phi < Ds) continue;
            for (std::int32_t m = Cs; m <= CsMax; m += 2) {
                // With 16 cm² of other steel, 20 required and 12 mm bars of 1.131 cm², two bars
                // give 18.26 and four give 20.52, so four are taken.
                if (Aother + m * phi * phi / 127.3 > w.AslRequired) {
                    Cs = m;
                    Ds = static_cast<std::int32_t>(phi);
                    accepted = true;
                    break;
                }
            }
        }
        if (!accepted) {
            Cs = CsMax;
            if (LastEntry() >= 1) Ds = static_cast<std::int32_t>(Entry(LastEntry()));
            flags = static_cast<std::int16_t>(flags | BarsShort);
        }
    }
    auto cd2 = [](double n, double d) { return n * d * d; };
    // 0.00785 is π/4 / 100, turning n·d² in mm² into cm²; eight 16 mm bars in 30 × 60 give 16.08 /
    // 1800 = 0.0089. Bent-up bars count here though StoredBarArea leaves them out.
    w.Ratio = 0.00785 *
              (cd2(C1, r.Get(K::TopHangerDiameter)) + cd2(C2, r.Get(K::BottomStraightDiameter)) +
               cd2(r.Get(K::BentUpCount), r.Get(K::BentUpDiameter)) +
               cd2(r.Get(K::SecondBentUpCount), r.Get(K::SecondBentUpDiameter)) + cd2(Cs, Ds)) /
              (w.bw * w.h);
    if (w.Ratio >= 0.03) flags = static_cast<std::int16_t>(flags | BarsShort);
    EachElement(w, w.InWork, [&](std::int32_t, K& e) {
        e.Set(K::TopHangerCount, C1);
        e.Set(K::BottomStraightCount, C2);
        e.Set(K::WebBarCount, Cs);
        e.Set(K::WebBarDiameter, Ds);
        e.Set(K::DesignWarnings, flags);
        return true;
    });
}

}  // namespace

void RedesignShearTorsionBars(ShearTorsionWork& w) {
    // The order matters: the governing rows select the forces for the required steel, and that and
    // Vmax decide whether the stored stirrups suffice.
    GoverningRows(w);
    RequiredSteel(w);
    const K& R = w.Rebar;
    w.StoredAs = StoredBarArea(w, R);
    const double phiS = R.Get(K::StirrupDiameter);
    const double se = R.Get(K::StirrupSpacing2);
    // Two legs per cm at the end-zone spacing if there is one, else at the span's: 8 mm at 10 cm
    // gives 1.005 / 10 = 0.1005. The span spacing in w.Rebar is not 0, since 0 was read as 25.
    w.Provided = 2 * phiS * phiS / 127.3 / (se > 0 ? se : static_cast<double>(R.Get(K::StirrupSpacing)));
    w.Suffice = w.Required <= w.Provided && w.Vmax <= w.Section.Vr;
    // Gives SideBars and the report a filled record even when no element is read below.
    w.InWork = R;
    if (w.Suffice) {
        if (R.Get(K::DesignWarnings) & StirrupsShort)
            EachElement(w, w.InWork, [](std::int32_t, K& r) {
                r.Set(K::DesignWarnings, static_cast<std::int16_t>(r.Get(K::DesignWarnings) & ~StirrupsShort));
                return true;
            });
        if (UniformSpacing(w))
            EachElement(w, w.InWork, [](std::int32_t, K& r) {
                const std::int16_t s = r.Get(K::StirrupSpacing), e = r.Get(K::StirrupSpacing2);
                // Returning false leaves the element's record unwritten; only an end zone tighter
                // than the span is spread over it.
                if (!(e > 0 && s > e)) return false;
                r.Set(K::StirrupSpacing, e);
                r.Set(K::StirrupSpacing2, 0);
                return true;
            });
    } else {
        SearchStirrups(w);
    }
    // Runs whether or not the stirrups sufficed, and after them, since it writes back the warnings
    // they left in w.InWork.
    SideBars(w);
}

}  // namespace virmon

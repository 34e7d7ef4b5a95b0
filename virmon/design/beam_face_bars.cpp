// Bars of a beam face: the smallest usable diameter whose count within the
// width covers the area, split into two groups where the span allows it,
// raised to the least count of the width and to the crack-width limit.

#include <algorithm>
#include <cmath>

#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "platform/rt/convert.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/design_services.h"
#include "virmon/rebar_options/option_values.h"

namespace virmon {

namespace {

// Diameter in mm gives area in cm², 127.3 being 400/π: a 16 mm bar is 256 / 127.3 = 2.01.
double BarA(double d) { return d * d / 127.3; }

}  // namespace

// U bars of d1 and q bars of d2 are the result, and q = 0 means one group. As is in/out: a
// negative area is raised to zero for the caller too. Whatever d1 and d2 hold on entry is
// overwritten. The beam's line must have been walked first, because ChainDiscontinuity reads the
// chain which that walk left.
void ChooseBeamFaceBars(std::int32_t beam, double& As, double Msup, double Mspan, std::int32_t& U, std::int32_t& q,
                        double& d1, double& d2, double L, std::int32_t fixity, std::int32_t kind) {
    const BeamDesignOptions& o = BeamDesign.Options;
    const auto& rules = model::BarLibraries;
    const auto& sd = engineering::SectionDesignInWork();
    const std::int32_t disc = ChainDiscontinuity();
    if (As < 0) As = 0;
    const std::int32_t count = std::clamp(rules.BarGroupCount[kind], 0, 13);
    const bool minimumRule = sd.MinDiameterOptionA > 0 && sd.MinDiameterOptionB > 0 &&
                             common::MaterialsInWork().CurrentSteelClass == 5;
    std::int32_t s = rt::CLng(rules.BarGroupFrom12[kind]);
    // The start row can only move down here: rows up to the usual start are searched for the first
    // one reaching the smaller of the two minimum diameters. When none does, s stays 0, rowS
    // becomes 0 and the search below starts from row 1.
    if (minimumRule) {
        const double least = rt::RoundEven(std::min(o.MinMainBarDiameter, o.MinSecondBarDiameter));
        const std::int32_t upTo = s;
        s = 0;
        for (std::int32_t r = 1; r <= std::min(upTo, 13); ++r)
            if (rules.BarTable[kind][r] >= least) {
                s = r;
                break;
            }
    }
    const double rowS = s >= 1 && s <= 13 ? rules.BarTable[kind][s] : 0;
    d1 = rt::RoundEven(std::max(rowS, o.MinMainBarDiameter));
    d2 = rt::RoundEven(std::max(rowS, o.MinSecondBarDiameter));
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    const double b = e.Width, h = e.Depth;
    const double Lcm = 100 * L;
    // Without a divisor the extension is a seventh of the span less the depth: a 600 cm span with
    // h = 60 gives 85.7 - 60, rounded to 26. Short deep beams can make this negative, which the
    // minimum below lifts.
    double ext = o.ExtensionDivisor > 0 ? Lcm / o.ExtensionDivisor - h : rt::RoundEven(Lcm / 7 - h);
    const double emin = static_cast<float>(h / o.ExtensionDepthDivisor) > o.ExtensionMinimum
                            ? h / o.ExtensionDepthDivisor : o.ExtensionMinimum;
    ext = std::max(ext, emin);
    const double middle = Lcm - 2 * ext - 2 * h;
    double t = ext;
    if (t < Lcm / 4 - h / 2) t = rt::RoundEven(Lcm / 4 - h / 2);
    // Keeps a middle length of at least Lcm / MidLengthDivisor: with 600 cm and a divisor of 3, t
    // becomes 400 / 2 = 200 and leaves 200. The next step may shorten t again to leave 100 cm
    // after both depths.
    if (o.MidLengthDivisor > 0 && Lcm - 2 * t < Lcm / o.MidLengthDivisor)
        t = rt::RoundEven((1 - 1 / o.MidLengthDivisor) * Lcm) / 2;
    if (Lcm - 2 * t - 2 * h < 100) t = rt::RoundEven((Lcm - 100) / 2 - h);

    const bool oneGroup = (static_cast<std::int64_t>(rt::Int(o.SingleGroupOption)) % 2 != 0) || fixity == 3 ||
                          fixity == 4 || disc == 1;
    // The spacing factor and whether the span takes two groups at all (the
    // same for every diameter).
    const double f = Mspan > 0 && Msup / Mspan > 1.5 ? 0.75 : 1;
    const bool twoSpan = !oneGroup && o.MidLengthDivisor > 0 && Lcm / o.MidLengthDivisor < middle && h < middle &&
                         middle >= 100;
    bool chosen = false;
    // With no area to cover, these fixities get two bars at the starting diameters set above, and
    // the search is skipped.
    if (As == 0 && (fixity == 3 || fixity == 4)) {
        U = 2;
        q = 0;
        chosen = true;
    }
    for (std::int32_t r = std::max(s, 1); r <= count && !chosen; ++r) {
        d1 = std::max(static_cast<double>(rules.BarTable[kind][r]), o.MinMainBarDiameter);
        d2 = std::max(static_cast<double>(rules.BarTable[kind][r]), o.MinSecondBarDiameter);
        const double a1 = BarA(d1), a2 = BarA(d2);
        // Two bars are enough, so no split is tried: for As = 3.5, two of 16 mm give 4.02. The
        // test is strict, so an exact match goes on to the count loop, which starts at 3.
        if (2 * a1 > As) {
            U = 2;
            q = 0;
            chosen = true;
            break;
        }
        // Estimates the count, then turns it into a spacing. With b = 30, f = 1, As = 8 and 16 mm
        // bars, 8 / 2.01 rounds to 4 and s1 = 25 / 4 = 6.25.
        const double n = std::max(rt::RoundEven(As / a1), 1.0);
        double s1 = (b - 5) * f / n;
        if (s1 < 6 && b > 40) s1 = 6;
        if (s1 > 15) s1 = 15;
        // The least centre-to-centre spacing in cm: diameter plus the clear spacing for thin bars,
        // twice the diameter for the others.
        const double smin = static_cast<float>(d1 / 10) < o.MinClearSpacing ? d1 / 10 + o.MinClearSpacing : 2 * d1 / 10;
        s1 = std::max(s1, smin);
        // While no spacing limit has changed s1, this gives back the estimated n and f cancels
        // out; f matters only once a limit applies. An estimate that was rounded down can
        // therefore fail on area and pass the search to the next diameter.
        std::int32_t nmax = std::max(static_cast<std::int32_t>(rt::RoundEven((b - 5) * f / s1)), 3);
        // No larger diameter is left to try, so the last row may go up to 20 bars whatever the
        // spacing.
        if (r == count) nmax = 20;
        // Two groups where the span allows them (the same for every count).
        const bool two =
            twoSpan && (DesignSettings.GroundAccelerationCoefficient <= 0 || o.SupportBarOption != 1 || t >= 5 * d2);
        for (std::int32_t c = 3; c <= nmax; ++c) {
            if (two) {
                if (c == 3) {
                    U = 2;
                    q = 1;
                } else if (c % 2 == 0) {
                    // Even counts split equally. For 5 bars OddCountSplit decides between 2 + 3
                    // and 3 + 2, while 3 bars are 2 + 1 under either setting.
                    U = q = c / 2;
                } else if (o.OddCountSplit == 0) {
                    U = c / 2;
                    q = c / 2 + 1;
                } else {
                    U = c / 2 + 1;
                    q = c / 2;
                }
            } else {
                U = c;
                q = 0;
            }
            // The groups are summed separately because their minimum diameters can make d1 and d2
            // differ. In the example above, 3 bars give 6.03 and 4 give 8.04, so 4 is taken.
            if (U * a1 + q * a2 >= As) {
                chosen = true;
                break;
            }
        }
    }
    // Reached when no row covered the area or there was no row to try. The count is the whole part
    // of the quotient plus one, and the second group takes the odd bar: 21 becomes 10 + 11.
    if (!chosen) {
        d1 = d2 = count >= 1 ? rules.BarTable[kind][count] : d1;
        const std::int32_t n = static_cast<std::int32_t>(rt::Int(As / BarA(d1))) + 1;
        U = n / 2;
        q = n - U;
        if (oneGroup) {
            U = n;
            q = 0;
            d2 = 0;
        }
    }
    // Least count of the width.
    std::int32_t nmin = std::max(static_cast<std::int32_t>(rt::Int(b / o.WidthPerBar)) + 1, 2);
    if (b > RebarOptionValues.SecondStirrupMinWidth) nmin = std::max(nmin, 4);
    // Only the first group is held to the least count; q is left as it is.
    if (U < nmin) {
        std::int32_t p = 0;
        // Finds the table row of d1. p stays 0 when d1 is a minimum diameter that matches no row,
        // and the count is then simply raised.
        for (std::int32_t r = std::max(s, 1); r <= count; ++r)
            if (static_cast<float>(rules.BarTable[kind][r]) == static_cast<float>(d1)) p = r;
        // Rather than adding bars of the same size, one size down is used if it is not below the
        // step-down limit and d1 was above the starting row. p > 1 keeps p - 1 inside the table.
        if (p > 1 && rules.BarTable[kind][p - 1] >= o.MinStepDownDiameter && d1 > rowS) {
            d1 = rules.BarTable[kind][p - 1];
            // The first group has to cover what the second leaves. A shortfall of up to 0.02 bar
            // is accepted: 4.01 stays 4, 4.3 becomes 5.
            const double exact = (As - q * BarA(d2)) / BarA(d1);
            U = static_cast<std::int32_t>(rt::RoundEven(exact));
            if (exact - U > 0.02) ++U;
            U = std::max(U, nmin);
        } else {
            U = nmin;
        }
    }
    // Crack width.
    if (o.CrackWidthLimit > 0 && fixity != 3 && fixity != 4 && !minimumRule) {
        const double cover = engineering::SectionDesign.BeamCover;
        const auto& m = common::MaterialsInWork();
        const double fyTab = m.SteelClassStrength[std::clamp(m.CurrentSteelClass, 0, 10)];
        // Captures by reference, so each call sees the current U and q. It also stores the tension
        // area, in the thread's own work record when one is set, so that a design made ahead does
        // not write the shared BeamDesign; Take copies it over later.
        auto width = [&]() {
            const double prov = U * BarA(d1) + q * BarA(d2);
            const std::int32_t n = std::max(U + q, 2);
            // A second row is assumed once the bars, each taking its diameter plus 2 cm, exceed
            // the width: at b = 30, eight of 16 mm need 28.8 and nine need 32.4.
            const double rows = n * (d1 / 10 + 2) > b ? 2 : 1;
            const double hc = 2 * cover + rows * d1 / 10 + rows;
            const double area = b * hc;
            if (BeamWorkLeft* left = BeamWorkOfThread) {
                left->Crack = true;
                left->CrackTensionArea = area;
            } else {
                BeamDesign.CrackTensionArea = area;
            }
            const double A = area / n;
            const double fsd = fyTab / m.CurrentSteelFactor;
            double w = 1.3e-5 * (0.7 * fsd) * std::pow(cover * A, 0.333);
            if (fyTab < 3500) w *= 1.7;
            // More than 20 % of steel beyond As lowers the stress, and the width is reduced to
            // match.
            if (prov > 1.2 * As) w /= 1.2;
            return w;
        };
        // Each added bar shrinks the area per bar and so the width. Two groups grow in turn, 3 + 2
        // to 3 + 3 to 4 + 3. After 20 additions the loop ends even if the limit is still exceeded.
        for (int k = 0; k < 20 && width() > o.CrackWidthLimit; ++k) {
            if (q > 0 && U > q) ++q; else ++U;
        }
    }
}

}  // namespace virmon

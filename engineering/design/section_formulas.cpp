/*
 * Works out small beam design quantities and picks bars for a required steel area.
 * BalancedRebarRatio feeds the k1 and balanced ratio formulas from the material tables and leaves
 * the design strengths in the shared design state. BeamBarFit walks the rows of bar group 2,
 * weighs each row's surplus steel against its bar count, then checks the winner against the clear
 * width. It reads its diameter and row limits from SectionDesign, so those have to be set before
 * the call.
 */
#include "engineering/design/section_formulas.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "engineering/design/cracked_section.h"
#include "model/libraries/libraries.h"
#include "engineering/design/section_design_state.h"
#include "platform/rt/convert.h"

namespace engineering {

double StressBlockK1(double fc) { return fc > 250 ? 0.85 - 0.0006 * (fc - 250) : 0.85; }

double AciBeta1(double fc) { return fc > 550 ? 0.65 : fc > 280 ? 0.85 - 0.00074 * (fc - 280) : 0.85; }

double EffectiveDepth(double h) { return EffectiveDepth(h, SectionDesign.BeamCover, SectionDesign.SlabCover); }

// The first test that holds wins, so h = 80 takes beamCover and h = 20 takes slabCover. Above 80
// the covers passed in have no effect.
double EffectiveDepth(double h, double beamCover, double slabCover) {
    if (h > 80) return h - 5;
    if (h > 20) return h - beamCover;
    return h - slabCover;
}

double BalancedRatio(double k1, double fcd, double fyd) { return fyd > 0 ? 0.85 * k1 * (6000 / (fyd + 6000)) * fcd / fyd : 0; }

double BalancedRebarRatio(std::int32_t concreteClass, std::int32_t steelClass) {
    SectionDesignState& sd = SectionDesignInWork();
    const double fc = common::ConcreteStrength(concreteClass);
    // k1 comes from fc before the material factor is applied, while the ratio uses the divided
    // strengths. These are read back from the float fields, so the result carries their
    // single-precision rounding.
    sd.DesignConcreteStrength = static_cast<float>(fc / common::MaterialFactor(1));
    sd.DesignSteelStrength =
        static_cast<float>(common::SteelStrength(steelClass) / common::MaterialsInWork().CurrentSteelFactor);
    return BalancedRatio(StressBlockK1(fc), sd.DesignConcreteStrength, sd.DesignSteelStrength);
}

namespace {

// The bar area d²/127.3 of each row of bar group 2 as last worked out, with
// the diameter it was worked out for: a row's area again for the same
// diameter is the area kept.
struct RowAreas {
    double diameter[14] = {};
    double area[14] = {};
};
thread_local RowAreas KeptRowAreas;

double RowArea(std::int32_t r, double dia) {
    RowAreas& kept = KeptRowAreas;
    const auto i = static_cast<std::size_t>(r);
    // A fresh table holds diameter 0, which BeamBarFit does not pass, so an unfilled row cannot
    // match. r has to stay within 0 to 13.
    if (kept.diameter[i] != dia) {
        kept.area[i] = dia * dia / 127.3;
        kept.diameter[i] = dia;
    }
    return kept.area[i];
}

// Int(As / a1) for a quotient of 0 or more: below 2^31 the truncation is the floor.
std::int32_t WholeBars(double As, double a1) {
    const double q = As / a1;
    if (q >= 0 && q < 2147483648.0) return static_cast<std::int32_t>(q);
    return static_cast<std::int32_t>(std::floor(q));
}

}  // namespace

void BeamBarFit(double As, std::int32_t& n, double& d, double clearWidth, double atLeastTwo) {
    n = 0;
    d = 0;
    if (As <= 0) return;
    const auto& rules = model::BarLibraries;
    SectionDesignState& g = SectionDesign;
    const float from12 = rules.BarGroupFrom12[2];
    // The raised limit stays in SectionDesign after the call.
    if (g.AnchoredBarLimit < from12) g.AnchoredBarLimit = from12;
    std::int32_t first = rt::CLng(from12);
    if (g.MinDiameterOptionA > 0 && g.MinDiameterOptionB > 0 && common::Materials.CurrentSteelClass == 5) {
        first = 0;
        for (std::int32_t r = 1; r <= std::min(rt::CLng(from12), 13); ++r) {
            if (rules.BarTable[2][r] >= g.MinBarDiameter) {
                first = r;
                break;
            }
        }
    }
    const std::int32_t last = std::min(rt::CLng(g.AnchoredBarLimit), 13);
    double limit = 0.4;
    double bestExcess = 1000;
    std::int32_t bestN = 0, lastN = 0;
    double bestD = 0, lastD = 0;
    // The rows taken, for the narrowest row where the least-excess one is tight.
    std::int32_t counts[14];
    double diameters[14];
    std::size_t taken = 0;
    for (std::int32_t r = std::max(first, 1); r <= last; ++r) {
        const double dia = rules.BarTable[2][r];
        if (dia <= 0) continue;
        if (dia < g.MinBarDiameter && r != last) continue;
        // If no row has been chosen by the last one, the count limit rises from 0.4 to 100 bars
        // per mm of diameter. At 0.4 a 16 mm row may hold at most 6 bars (6 < 6.4).
        if (r == last && bestD == 0) limit = 100;
        const double a1 = RowArea(r, dia);
        std::int32_t count = WholeBars(As, a1);
        if (count * a1 < As) ++count;
        if (count == 1 && atLeastTwo > 0) count = 2;
        lastN = count;
        lastD = dia;
        // Surplus times count, so of two rows with equal surplus the one with fewer bars wins. For
        // As = 10 and 16 mm bars, a1 is 2.011, count goes from 4 to 5 and the excess is 0.055 * 5
        // = 0.275.
        const double excess = (count * a1 - As) * count;
        if (excess < bestExcess && count < limit * dia) {
            bestN = count;
            bestD = dia;
            bestExcess = excess;
        }
        counts[taken] = count;
        diameters[taken] = dia;
        ++taken;
    }
    n = lastN;
    d = lastD;
    if (bestN > 0 && bestD > 0) {
        n = bestN;
        d = bestD;
    }
    if (taken == 0 || !(clearWidth - BarRowWidth(n, d) < 20)) return;
    // The narrowest row (the first of the least width).
    float narrowW = 1000;
    std::int32_t narrowN = 0;
    double narrowD = 0;
    for (std::size_t i = 0; i < taken; ++i) {
        const float w = BarRowWidth(counts[i], diameters[i]);
        if (w < narrowW) {
            narrowN = counts[i];
            narrowD = diameters[i];
            narrowW = w;
        }
    }
    // The narrowest row replaces the choice only if it fits the clear width; otherwise the
    // least-excess row stands although it is tight.
    if (narrowD > 0 && (narrowN != n || narrowD != d) && clearWidth - narrowW > 0) {
        n = narrowN;
        d = narrowD;
    }
}

void CrackedSectionInertia(double& Icr, double& y, double As, double b, double h, double fc, double fy,
                           double Ec) {
    const CrackedSection s = CrackedSectionOf(As, b, h, fc, fy, Ec, SectionDesign.BeamCover, CrackedSectionRules{});
    Icr = s.Inertia;
    y = s.Below;
}

}  // namespace engineering

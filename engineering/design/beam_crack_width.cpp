/*
 * Picks the bar groups on the tension face, then works out the crack width from them. The groups
 * pass between the two steps through the input's three slots, whose order matters: the first two
 * set the bar diameter, and a rule can drop the third from a slab beam's steel. Steel and the
 * effective concrete area come first, since both crack formulas depend on them.
 */
#include "engineering/design/beam_crack_width.h"

#include <algorithm>
#include <cmath>

namespace engineering {

namespace {

using K = model::BeamRebarRecord;
namespace Bars = model::BeamBars;

constexpr double SteelModulus = 2000000, UserBarModulus = 550000;  // kgf/cm²
// The least bar taken for the spacing and the layer test (mm), and the one
// taken in its place; the yield strength below which the strain takes 1.7.
constexpr double SmallBar = 8, TakenBar = 14, MildSteel = 3500;

CrackBars Of(const K& r, model::BeamBarGroup g) {
    return {static_cast<double>(r.Get(g.Count)), static_cast<double>(r.Get(g.Diameter))};
}

// cm² per metre of bars d (mm) at spacing s (cm); 0 without a spacing.
double PerMetre(const CrackBars& g) { return g.Count > 0 ? g.Diameter * g.Diameter / 127.3 * 100 / g.Count : 0.0; }

double Area(const CrackBars& g) { return g.Count * 0.00785 * g.Diameter * g.Diameter; }

}  // namespace

void CrackTensionGroups(const K& own, const K* neighbour, std::int32_t supportCase, CrackBars (&groups)[3]) {
    if (supportCase == kCrackHeldAtEnd || supportCase == kCrackHeldAtStart) {
        const bool atEnd = supportCase == kCrackHeldAtEnd;
        groups[0] = Of(own, Bars::Montage);
        groups[1] = Of(own, atEnd ? Bars::RightTop : Bars::LeftTop);
        groups[2] = Of(own, Bars::SecondBent);
        if (neighbour != nullptr) {
            // The neighbour's bent bars replace the own second bent group even when they are zero;
            // the top extras below replace theirs only when present.
            groups[2] = Of(*neighbour, Bars::Bent);
            const CrackBars extra = Of(*neighbour, atEnd ? Bars::LeftTop : Bars::RightTop);
            if (extra.Count >= 1 && extra.Diameter >= 1) groups[1] = extra;
        }
        return;
    }
    groups[0] = Of(own, Bars::Straight);
    groups[1] = Of(own, Bars::Bent);
    groups[2] = Of(own, Bars::SecondBent);
}

BeamCrackResult BeamCrackWidth(const BeamCrackInput& in, const BeamCrackRules& rules) {
    BeamCrackResult out;
    const CrackBars& g1 = in.Groups[0];
    const CrackBars& g2 = in.Groups[1];
    const CrackBars& g3 = in.Groups[2];
    double dm = std::max(g1.Diameter, g2.Diameter);
    // Also keeps the spacing and depth terms above zero when the first two groups are empty.
    if (dm < SmallBar) dm = TakenBar;
    const double c = in.Cover - 0.5;
    double hz = 0;
    if (in.SlabBeam) {
        out.Steel = PerMetre(g1) + PerMetre(g2) + (rules.SlabBeamThirdGroup ? PerMetre(g3) : 0.0);
        hz = dm / 10 + 2 * c;
    } else {
        out.Steel = Area(g1) + Area(g2) + Area(g3);
        const double n = g1.Count + g2.Count + g3.Count;
        // With 16 mm bars in a 25 cm width, 6 bars need 3.6 · 6 = 21.6 cm and fit one layer; 8
        // need 28.8 cm and take two.
        out.Layers = (dm / 10 + 2) * n > in.Width ? 2 : 1;
        hz = out.Layers * dm / 10 + 2 * c + out.Layers;
    }
    out.TensionArea = in.Width * hz;
    if (rules.SingleTensionArea) out.TensionArea = static_cast<float>(out.TensionArea);
    // No concrete around the bars, or no steel where no ratio stands for it.
    if (!(out.TensionArea > 0)) return out;
    double rho = rules.RatioWithoutSteel;
    if (out.Steel > 0) rho = out.Steel / out.TensionArea;
    if (!(rho > 0)) return out;
    out.Given = true;

    const double Es = in.UserBars ? UserBarModulus : SteelModulus;
    const double fyk = in.fyk, fyd = in.SteelFactor != 0 ? fyk / in.SteelFactor : fyk;
    if (in.Method == 0) {
        const double srm = 2 * c + 0.12 * (dm / 10) / rho;
        const double ssr = 30 * std::sqrt(std::max(in.fck, 0.0));
        // Mild steel takes a flat 1.2 on the strain; other steel has it reduced by the squared
        // ratio of ssr to fyd.
        const double w0 = fyk < MildSteel ? srm * 1.2 * fyd / Es : srm * fyd / Es * (1 - 0.7 * (ssr / fyd) * (ssr / fyd));
        // The 10 turns cm into mm.
        out.Width = w0 * 1.7 * 10;
    } else {
        const double n = std::max(2.0, std::nearbyint(g1.Count + g2.Count + g3.Count));
        const double w = std::pow(out.TensionArea / n * in.Cover, 0.333) * 0.000013 * (0.7 * fyd);
        out.Width = fyk < MildSteel ? 1.7 * w : w;
        // With 10 cm² required, 12.5 cm² provided exceeds 12, so the width is divided by 1.2.
        if (1.2 * in.SpanRequiredArea < out.Steel) out.Width /= 1.2;
    }
    return out;
}

}  // namespace engineering

/*
 * Turns one bending moment into tension steel, compression steel and a strength figure that tells
 * the caller whether the section holds. DesignFlexuralSection fills a Section, runs the ultimate
 * or the working stress design, then applies the minimum ratio and the cap. Under design code 3
 * DesignAci follows and replaces both areas, using the steel of the first design as its starting
 * value. Settings come from the shared state behind SectionDesignInWork and MaterialsInWork, and
 * some values are written back there, so a call can affect later ones.
 */
#include "engineering/design/flexural_section.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "engineering/design/section_design_state.h"
#include "engineering/design/section_formulas.h"

namespace engineering {

namespace {


// Outcome of the design before the tail.
enum class Outcome { Designed, Marked, Unmarked };

// Working values of one call. hf points at the caller's variable, so a design that sets it to 0
// changes the caller's section and what DesignAci reads afterwards.
struct Section {
    std::int32_t slab = 0;
    std::int32_t kind = 0;
    double bw = 0, h = 0, bf = 0;
    double* hf = nullptr;
    double Mp = 0;  // kgf·cm
    double c = 0, d = 0;
    double fc = 0, fy = 0, fyTab = 0;
    double rhoMin = 0;
};

// Mechanical steel ratio ω = ρ·fyd/fcd for the relative moment m = M/(fcd·b·d²), the smaller root
// of m = ω(1 - ω/1.7). For m = 0.1 it is 0.85 - √0.5525 = 0.107. The root is real only up to m =
// 0.425, so callers must turn away m above 0.4 first.
double StressBlockOmega(double m) { return 0.85 - std::sqrt(0.7225 - 1.7 * m); }

// Minimum ratio of the beam rule.
double BeamMinimumRatio(const Section& s) {
    double rho = s.fyTab > 3500 ? 0.0015 : 0.0025;
    if (common::MaterialsInWork().DesignCodeIndex == 3) {
        rho = 0.8 * std::sqrt(s.fc) / s.fy;
        // The larger of the two ratios governs. With fc = 250 and fy = 4200 the first is 0.00301
        // and 14/fy is 0.00333, so 0.00333 is kept.
        if (static_cast<float>(14 / s.fy) > static_cast<float>(rho)) rho = 14 / s.fy;
    } else if (common::MaterialsInWork().DesignCodeIndex == 2) {
        rho = std::max(0.26 * 3 * std::pow(s.fc / 10, 0.667) / s.fy, 0.0013);
    } else if (SectionDesignInWork().Ts500Rules == 1) {
        const double fctd = 1.106 * std::sqrt(s.fc) / common::MaterialFactor(5);
        const double fyd = s.fy / common::MaterialsInWork().CurrentSteelFactor;
        // Asking for the ratio also stores fyd in the shared state; this branch is reached only
        // when the design code is neither 2 nor 3.
        SectionDesignInWork().DesignSteelStrength = static_cast<float>(fyd);
        rho = 0.8 * fctd / fyd;
    }
    return rho;
}

double MinimumRatio(const Section& s) {
    switch (s.kind) {
    case BeamRule:
        return BeamMinimumRatio(s);
    case SlabRules: {
        const SlabSectionValues v = SlabValuesOf(s.slab);
        // A slab with both a rib width and a rib spacing of at least 1 is treated as a row of
        // beams.
        if (v.RibWidth >= 1 && v.RibSpacing >= 1) return BeamMinimumRatio(s);
        if (s.fyTab < 3500 && v.SpanMode > 0) return SectionDesignInWork().SlabMinRatioPlain;
        return SectionDesignInWork().SlabMinRatio;
    }
    case SlabMinimumRatio:
        return SectionDesignInWork().SlabMinRatio;
    default:
        return 0;
    }
}

// Ultimate strength design; As, As' written on success.
Outcome DesignUltimate(Section& s, double& As, double& AsComp, double& strength) {
    const double fyd = s.fy / common::MaterialsInWork().CurrentSteelFactor;
    const double fcd = s.fc / common::MaterialFactor(1);
    const double k1 = StressBlockK1(s.fc);
    const double rhoB = 0.85 * k1 * (6000 / (6000 + fyd)) * fcd / fyd;
    const double rhoDef = 0.235 * fcd / fyd;
    const double bw = s.bw, d = s.d, c = s.c, Mp = s.Mp;
    // K falls as the moment grows, so a section is overloaded for single reinforcement when its K
    // is below the limiting value.
    const double K = bw * d * d / Mp;
    double rhoMax = 0;
    bool ruleKnown = true;
    if (s.kind == SlabRules) {
        rhoMax = rhoDef;
    } else if (SectionDesignInWork().MaxRatioRule == 1) {
        rhoMax = rhoDef;
    } else if (SectionDesignInWork().MaxRatioRule == 2) {
        rhoMax = 0.6 * rhoB;
    } else if (SectionDesignInWork().MaxRatioRule == 3) {
        rhoMax = 0.85 * rhoB;
    } else {
        ruleKnown = false;
    }

    double rho = 0;
    const double hf = *s.hf;
    if (hf > 0 && s.bf > bw) {
        const double bf = s.bf;
        // Moment the full flange can carry with its compression centred at hf / 2. If it covers
        // Mp, the section works as a rectangle bf wide and needs no largest ratio.
        const double Mf = 0.85 * fcd * bf * hf * (d - hf / 2);
        if (Mf >= Mp) {
            // The flange holds the whole compression zone.
            const double m = Mp / (fcd * bf * d * d);
            if (m > 0.4) return Outcome::Marked;
            const double w = StressBlockOmega(m);
            As = Mp / (d * (1 - 0.59 * w) * fyd);
            strength = static_cast<float>(s.fc / common::MaterialFactor(1));
            return Outcome::Designed;
        }
        // The flange parts outside the web carry Mf2 with their own steel Asf; the web is then
        // designed for the remaining Mp - Mf2.
        const double Mf2 = 0.85 * fcd * (bf - bw) * hf * (d - hf / 2);
        if (d <= hf / 2) *s.hf = 0;
        const double hfw = *s.hf;
        const double Asf = Mf2 / (fyd * (d - hfw / 2));
        const double mw = (Mp - Mf2) / (fcd * bw * d * d);
        if (mw > 0.4) return Outcome::Marked;
        const double w = StressBlockOmega(mw);
        const double rhoW = w * fcd / fyd;
        const double rhoF = Asf / (bw * d);
        As = (rhoW + rhoF) * bw * d;
        rho = As / (bw * d);
        // The steel that balances the flange is taken off before the comparison, by the same share
        // that the rule applies to the balanced ratio. Without that, a wide flange would count as
        // an overloaded web.
        switch (SectionDesignInWork().MaxRatioRule) {
        case 1: if (rho - rhoF > rhoMax) return Outcome::Marked; break;
        case 2: if (rho - 0.6 * rhoF > rhoMax) return Outcome::Marked; break;
        case 3: if (rho - 0.85 * rhoF > rhoMax) return Outcome::Marked; break;
        default: return Outcome::Unmarked;
        }
    } else {
        // A rule outside 1..3 leaves no largest ratio to design against.
        if (!ruleKnown || rhoMax <= 0) return Outcome::Unmarked;
        // Klim is the K of a section reinforced at exactly rhoMax. A smaller K means that single
        // reinforcement cannot carry Mp, so compression steel is added.
        const double Klim = 1 / ((1 - 0.59 * rhoMax * fyd / fcd) * rhoMax * fyd);
        if (d - c > 0 && Klim > K) {
            // M1 is what the section carries at rhoMax. The rest, dM, goes to a steel couple with
            // the arm d - c.
            const double M1 = bw * d * d / Klim;
            const double dM = Mp - M1;
            const double m1 = M1 / (fcd * bw * d * d);
            if (m1 > 0.4) return Outcome::Unmarked;
            const double w1 = StressBlockOmega(m1);
            const double As1 = (w1 * fcd / fyd) * bw * d;
            const double As2 = dM / ((d - c) * fyd);
            const double a = d * w1 / 0.85;
            if (a <= 0) return Outcome::Unmarked;
            // Stress of the compression bars from their distance to the neutral axis, which lies
            // at a / k1. With a = 15, c = 3 and k1 = 0.85 it is 6000 · (1 - 0.17) = 4980.
            const double sigma = 6000 * (1 - k1 * c / a);
            // Compression steel that would not be compressed cannot help.
            if (sigma <= 0) return Outcome::Unmarked;
            As = As1 + As2;
            // Bars that do not reach yield need more area for the same force: at half of fyd, As2
            // doubles. The tension side keeps As2, since it is taken at yield.
            AsComp = sigma >= fyd ? As2 : As2 * fyd / sigma;
            strength = static_cast<float>(s.fc / common::MaterialFactor(1));
            return Outcome::Designed;
        }
        const double m = Mp / (fcd * bw * d * d);
        if (m > 0.4) return Outcome::Marked;
        rho = StressBlockOmega(m) * fcd / fyd;
    }

    As = rho * bw * d;
    // Lightly reinforced sections are lifted to 12/fyd, but by no more than 30 % over the
    // calculated steel. With fyd = 4000 the limit is 0.003: a ratio of 0.0025 becomes 0.003, while
    // 0.002 becomes 0.0026, or rhoMin if that is larger.
    if (s.kind != SlabRules && 12 / fyd > rho) {
        if (12 / fyd > 1.3 * rho) {
            As = 1.3 * rho < s.rhoMin ? s.rhoMin * bw * d : 1.3 * rho * bw * d;
        } else {
            As = 12 * bw * d / fyd;
        }
    }
    strength = static_cast<float>(s.fc / common::MaterialFactor(1));
    return Outcome::Designed;
}

// Minimum rule of the working stress method.
void WorkingMinimum(const Section& s, double rho, double& As) {
    const double bwd = s.bw * s.d;
    if (s.kind == SlabRules) {
        if (rho < s.rhoMin) As = s.rhoMin * bwd;
        return;
    }
    // The limit uses the table strength of the steel class, not the working strength, and the
    // comparisons are made in single precision.
    const float limit = static_cast<float>(12 / s.fyTab);
    if (limit > static_cast<float>(rho)) {
        if (limit > static_cast<float>(1.3 * rho)) {
            As = 1.3 * rho < s.rhoMin ? s.rhoMin * bwd : 1.3 * rho * bwd;
        } else {
            As = 12 * bwd / s.fyTab;
        }
    }
}

Outcome DesignWorking(Section& s, double& As, double& AsComp, double& strength) {
    const double bw = s.bw, d = s.d, c = s.c, Mp = s.Mp, fy = s.fy, fc = s.fc;
    const double hf = *s.hf;
    // First guess with a lever arm of 0.9 d; the rectangular path needs an area before it can find
    // a neutral axis.
    As = Mp / (0.9 * d * fy);
    if (hf > 0 && s.bf > bw) {
        const double bf = s.bf;
        As = Mp / (fy * (d - hf / 2));
        WorkingMinimum(s, As / (bw * d), As);
        strength = fy * (15 * d * As + bf * hf * hf / 2) / (15 * bf * hf * (d - hf / 2));
        return Outcome::Designed;
    }
    // Solves the elastic cracked section with modular ratio 15 for the depth x, then returns the
    // edge stress of the triangular compression block. The area must be above 0, because it is a
    // divisor.
    auto stress = [&](double area, double& x) {
        const double r = std::sqrt(1 + bw * d / (7.5 * area)) - 1;
        x = 15 * area * r / bw;
        return 2 * Mp / (bw * x * (d - x / 3));
    };
    double x = 0;
    strength = stress(As, x);
    As = Mp / ((d - x / 3) * fy);
    WorkingMinimum(s, As / (bw * d), As);
    // The area was refined and perhaps raised to the minimum, so depth and stress are computed
    // again to match it.
    strength = stress(As, x);
    if (strength > fc) {
        // Depth at which concrete and tension steel reach fc and fy together. For fc = 100, fy =
        // 2000 and d = 50 it is 1500 · 50 / 3500 = 21.4 cm. The moment above what this depth
        // carries goes to compression steel.
        const double xb = 15 * fc * d / (15 * fc + fy);
        const double As1 = bw * xb * xb / (30 * (d - xb));
        const double M1 = fy * As1 * (d - xb / 3);
        const double dM = Mp - M1;
        const double As2 = dM / (fy * (d - c));
        const double sigma = fy * (xb - c) / (d - xb);
        if (sigma <= 0 || d - c <= 0) return Outcome::Unmarked;
        AsComp = dM / ((d - c) * sigma);
        As = As1 + As2;
        strength = fc;
    }
    return Outcome::Designed;
}

// The ACI 318 design with the unfactored strengths; false when the
// compression steel would not be compressed.
bool DesignAci(const Section& s, double M, double& As, double& AsComp) {
    const double fc = s.fc, fy = s.fy, d = s.d, c = s.c, bw = s.bw, hf = *s.hf;
    const double phi = common::MaterialsInWork().PhiFactors[1];
    const double beta1 = AciBeta1(fc);
    // Stress block depth implied by the steel of the first design, so As must be filled before
    // this function is called.
    const double a0 = As * fy / (0.85 * fc * bw);
    const double Mu = std::abs(M) * 100000 * SectionDesignInWork().MemberWorkFactor;
    const double cb = 6000 * d / (fy + 6000);
    const double amax = 0.75 * beta1 * cb;
    const double sigma = 6300 * (1 - beta1 * c / amax);
    auto depth = [&](double moment, double width) {
        // Clamping at 0 keeps the root real for a moment too large for the width. The depth then
        // comes out as d, which is above amax and leads to compression steel.
        return d - std::sqrt(std::max(0.0, d * d - 2 * moment / (0.85 * fc * phi * width)));
    };
    // The flange width holds the web: a flange section is s.bf wide.
    bool tee = false;
    double b = bw;
    if (s.bf > 0 && hf <= a0) {
        b = s.bf;
        tee = depth(Mu, b) >= hf;
    }
    if (!tee) {
        const double a = depth(Mu, b);
        const double Mmax = phi * 0.85 * fc * b * amax * (d - amax / 2);
        const double dM = Mu - Mmax;
        if (dM > 0 && a > amax) {
            // A compression bar at the cover's depth takes no stress when
            // sigma is 0: no finite area carries dM there.
            if (sigma == 0) return false;
            AsComp = std::max(0.0, dM / (sigma * (d - c) * phi));
            As = std::max(0.0, Mmax / (phi * fy * (d - amax / 2))) + std::max(0.0, dM / (fy * (d - c) * phi));
        } else {
            As = Mu / (phi * fy * (d - a / 2));
            AsComp = 0;
        }
        return true;
    }
    const double Cf = 0.85 * fc * (s.bf - bw) * hf;
    const double Asf = Cf / fy;
    // The flange overhangs take their share first, and only the rest of the moment bends the web.
    const double Mw = Mu - phi * Cf * (d - hf / 2);
    const double aw = depth(Mw, bw);
    if (aw > amax) {
        const double Mmax = phi * 0.85 * fc * bw * amax * (d - amax / 2);
        const double dM = Mw - Mmax;
        if (sigma == 0) return false;
        AsComp = std::max(0.0, dM / (sigma * (d - c) * phi));
        As = Asf + std::max(0.0, Mmax / (phi * fy * (d - amax / 2))) + std::max(0.0, dM / (fy * (d - c) * phi));
    } else {
        As = Asf + Mw / (phi * fy * (d - aw / 2));
        AsComp = 0;
    }
    return true;
}

}  // namespace

// With fc = 200 both failure figures, 200 and 201, reach 199, while a design strength of 133 does
// not.
bool SectionInsufficient(double strength, double fc) {
    return static_cast<float>(strength) >= static_cast<float>(fc - 1);
}

void DesignFlexuralSection(std::int32_t slab, std::int32_t kind, double bw, double h, double bf,
                           double& hf, double M, double& AsComp, double& As, double& strength,
                           std::int32_t concreteClass, std::int32_t steelClass) {
    AsComp = 0;
    As = 0;
    strength = 0;
    SectionDesignState& g = SectionDesignInWork();
    // The correction is written to the shared state, so later readers also see 1.
    if (g.MemberWorkFactor < 1) g.MemberWorkFactor = 1;

    Section s;
    s.slab = slab;
    s.kind = kind;
    s.bw = bw;
    s.h = h;
    s.bf = bf;
    s.hf = &hf;
    s.Mp = std::abs(M) * 100000 * g.MemberWorkFactor;
    // Sections deeper than 80 cm get a cover of 5, those above 20 cm the beam cover and thinner
    // ones the slab cover.
    s.c = h > 80 ? 5 : h > 20 ? g.BeamCover : g.SlabCover;
    if (g.DesignPassKind == 1 && h < 40) s.c = g.SlabCover;
    s.d = h - s.c;

    // Both failures clear the steel, since a design may have written partial areas; the figure
    // alone tells them apart.
    auto fail = [&](Outcome o) {
        AsComp = 0;
        As = 0;
        strength = o == Outcome::Marked ? s.fc + 1 : s.fc;
    };
    if (s.d < 4 || bw <= 0) {
        s.fc = common::ConcreteStrength(concreteClass);
        fail(Outcome::Unmarked);
        return;
    }
    s.fc = common::ConcreteStrength(concreteClass);
    s.fy = common::SteelStrength(steelClass);
    g.WorkConcreteStrength = static_cast<float>(s.fc);
    g.WorkSteelStrength = static_cast<float>(s.fy);
    // Returns before the strength table is read with this class; both steel areas stay 0.
    if (steelClass > 5) {
        strength = s.Mp / (bw * s.d * s.d / 6);
        return;
    }
    s.fyTab = common::MaterialsInWork().SteelClassStrength[steelClass];
    const double rhoK = MinimumRatio(s);
    s.rhoMin = kind > 0 ? rhoK : 0;

    // The test reads the signed M, so a negative moment also skips the first design. With a
    // minimum ratio the steps below still give steel.
    if (M < 1e-9) {
        if (s.rhoMin == 0) return;
    } else {
        const Outcome o = common::MaterialsInWork().DesignMethod > 0 ? DesignUltimate(s, As, AsComp, strength)
                                                     : DesignWorking(s, As, AsComp, strength);
        if (o != Outcome::Designed) {
            fail(o);
            return;
        }
    }

    const double bwd = bw * s.d;
    As = std::max(As, s.rhoMin * bwd);
    if (As > g.WorkingMaxSteelRatio * bwd) {
        As = g.WorkingMaxSteelRatio * bwd;
        // Reporting fc makes SectionInsufficient true for a section whose steel was cut.
        strength = s.fc;
    }
    if (common::MaterialsInWork().DesignCodeIndex == 3) {
        // The strength figure is not touched here, so a cut found above is still reported after
        // the areas are replaced.
        if (!DesignAci(s, M, As, AsComp)) {
            fail(Outcome::Unmarked);
            return;
        }
        As = std::max(As, s.rhoMin * bwd);
    }
}

}  // namespace engineering

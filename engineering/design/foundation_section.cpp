/*
 * Designs the bending steel of a foundation or slab strip that may have a base part bB x hB
 * besides its web, and computes a shear resistance. DesignFoundationSection gathers geometry,
 * strengths and the minimum ratio in a Work, hands it to the ultimate or the working stress
 * design, and then holds the steel between the minimum and 4 %. Failures come back as a Result
 * with ok false, which ends as zero steel and the full concrete strength. Settings are read from
 * shared state, and the strengths in use are written back to it.
 */
#include "engineering/design/foundation_section.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/helpers/materials.h"
#include "engineering/design/section_design_state.h"

namespace engineering {

namespace {

using common::Materials;

constexpr std::int32_t AciCode = 3, EuroCode = 2;

// The root is real up to m = 0.425; the callers stop at 0.4.
double Omega(double m) { return 0.85 - std::sqrt(0.7225 - 1.7 * m); }

// k is the size of kind and selects the ratio rules, while its sign selects the width. b is the
// width used in the web formulas, and bm is the mean width over base and web.
struct Work {
    std::int32_t kind = 0, k = 0;
    double bw = 0, hw = 0, bf = 0, hf = 0, bB = 0, hB = 0;
    double M = 0, b = 0, bm = 0, c = 0, d = 0;
    double fck = 0, fyk = 0;
    double fyTab = 0;  // the class table's strength
    double rhoMin = 0;
};

// Returns the fallback unless the rules are switched on. When they are, fyd is also stored in the
// shared state, and a negative kind under seismic code 1 gets the full fctd/fyd instead of 0.8 of
// it.
double Ts500Ratio(const Work& w, double fallback) {
    if (SectionDesign.Ts500Rules != 1) return fallback;
    const double fctd = 1.106 * std::sqrt(w.fck) / common::MaterialFactor(1);
    const double fyd = w.fyk / Materials.CurrentSteelFactor;
    SectionDesign.DesignSteelStrength = static_cast<float>(fyd);
    if (w.kind < 0 && Materials.SeismicCodeIndex == 1) return fctd / fyd;
    return 0.8 * fctd / fyd;
}

double MinimumRatio(const Work& w) {
    if (w.k == 1) {
        const double rho = SectionDesign.FoundationMinRatio;
        if (Materials.DesignCodeIndex == AciCode) return std::max(0.8 * std::sqrt(w.fck) / w.fyk, 14 / w.fyk);
        if (Materials.DesignCodeIndex == EuroCode)
            return std::max(0.26 * 3 * std::pow(w.fck / 10, 0.667) / w.fyk, 0.0013);
        return Ts500Ratio(w, rho);
    }
    if (w.k == 2) return Ts500Ratio(w, SectionDesign.SlabMinRatio);
    return 0;
}

struct Result {
    bool ok = true;
    double AsComp = 0, As = 0, concrete = 0;
};

Result Insufficient() { return {false, 0, 0, 0}; }

// The ultimate strength design; concrete = fcd.
Result UltimateDesign(const Work& w) {
    const double gc = common::MaterialFactor(1);
    const double fyd = w.fyk / Materials.CurrentSteelFactor;
    const double fcd = w.fck / gc;
    const double rho235 = 0.235 * fcd / fyd;
    double k1 = 0.85;
    // Each unit of strength above 250 lowers the factor by 0.0006: fck = 300 gives 0.85 - 0.03 =
    // 0.82.
    if (w.fck > 250) k1 = 0.85 - 0.0006 * (w.fck - 250);
    const double rhoB = 0.85 * k1 * 6000 / (6000 + fyd) * fcd / fyd;
    const double K = w.bm * w.d * w.d / w.M;
    const std::int32_t rule = SectionDesign.MaxRatioRule;
    double rhoMax = 0;
    if (w.k == 2 || rule == 1) rhoMax = rho235;
    else if (rule == 2) rhoMax = 0.6 * rhoB;
    else if (rule == 3) rhoMax = 0.85 * rhoB;
    Result r;
    r.concrete = fcd;
    // Picks the first case that fits. With fyd = 4000 the limit is 0.003: a ratio of 0.0025 is
    // raised to it because 1.3 · 0.0025 = 0.00325 passes, while 0.002 gets only 0.0026, or rhoMin
    // if that is larger.
    auto twelveRule = [&](double rho) {
        const double web = w.hw - w.c;
        if (rho >= 12 / fyd) r.As = rho * w.bw * web;
        else if (1.3 * rho >= 12 / fyd) r.As = 12 * w.bw * web / fyd;
        else if (1.3 * rho >= w.rhoMin) r.As = 1.3 * rho * w.bm * w.d;
        else r.As = w.rhoMin * w.bw * web;
    };
    // Designs the section as one rectangle of the mean width bm, without a check of the largest
    // ratio.
    auto rectangle = [&]() {
        const double m = w.M / (w.bm * w.d * w.d * fcd);
        if (m > 0.4) return Insufficient();
        const double om = Omega(m);
        r.As = w.M / (w.d * (1 - 0.59 * om) * fyd);
        return r;
    };
    // A section with a base part is settled here, so the flange and double reinforcement paths
    // below never see one.
    if (w.bB > 0 && w.hB > 0) return rectangle();
    if (w.hf > 0 && w.bf > w.b) {
        const double arm = w.d - w.hf / 2;
        const double Mf = 0.85 * fcd * w.bf * w.hf * arm;
        if (Mf >= w.M) return rectangle();
        // Must come before the divisions by arm. A flange with its middle at or below the steel
        // gives Mf <= 0 and so always gets this far.
        if (arm <= 0) return Insufficient();
        const double Mo = 0.85 * fcd * w.hf * (w.bf - w.b) * arm;
        const double Asf = Mo / (arm * fyd);
        const double m = (w.M - Mo) / (w.b * w.d * w.d * fcd);
        if (m > 0.4) return Insufficient();
        const double rhoW = Omega(m) * fcd / fyd;
        const double rhoF = Asf / (w.b * w.d);
        const double rho = rhoW + rhoF;
        // Part of the flange steel that is left out of the largest-ratio check, matching the
        // factor on the balanced ratio. Without a known rule there is no limit to check.
        double share = 0;
        if (rule == 1) share = 1;
        else if (rule == 2) share = 0.6;
        else if (rule == 3) share = 0.85;
        else return Insufficient();
        if (rho - share * rhoF > rhoMax) return Insufficient();
        twelveRule(rho);
        return r;
    }
    // An unknown largest-ratio rule gives no largest ratio to design to.
    if (rhoMax <= 0) return Insufficient();
    // Kmax belongs to a section reinforced at rhoMax. K at or above it means that tension steel
    // alone is enough; below it, the moment over M1 needs a steel couple.
    const double Kmax = 1 / ((1 - 0.59 * rhoMax * fyd / fcd) * rhoMax * fyd);
    if (Kmax <= K) {
        const double m = w.M / (w.b * w.d * w.d * fcd);
        if (m > 0.4) return Insufficient();
        twelveRule(Omega(m) * fcd / fyd);
        return r;
    }
    const double M1 = w.b * w.d * w.d / Kmax;
    const double m = M1 / (w.b * w.d * w.d * fcd);
    if (m > 0.4 || w.d - w.c <= 0) return Insufficient();
    const double om = Omega(m);
    const double As1 = w.b * w.d * om * fcd / fyd;
    const double As2 = (w.M - M1) / ((w.d - w.c) * fyd);
    const double a = w.d * om / 0.85;
    const double fsComp = a > 0 ? 6000 * (1 - k1 * w.c / a) : 0;
    // Steel at or above the neutral axis carries no compression.
    if (fsComp <= 0) return Insufficient();
    r.As = As1 + As2;
    // The compression bars must supply the force As2 · fyd, so at half of fyd their area doubles.
    r.AsComp = fsComp < fyd ? As2 * fyd / fsComp : As2;
    return r;
}

// The working stress design; concrete = the stress found.
Result WorkingStressDesign(const Work& w) {
    const double sc = w.fck, ss = w.fyk;
    const double fy = w.fyTab;
    Result r;
    r.As = w.M / (0.9 * w.d * ss);
    // Replaces r.As when the ratio is low. The depth is passed in because the flanged path
    // measures the minimum on the web and the rectangular path on d.
    auto minimum = [&](double rho, double depth) {
        if (w.k == 2) {
            if (rho < w.rhoMin) r.As = w.b * w.rhoMin * depth;
            return;
        }
        if (rho >= 12 / fy) return;
        if (1.3 * rho >= 12 / fy) r.As = 12 * w.b * depth / fy;
        else if (1.3 * rho >= w.rhoMin) r.As = 1.3 * rho * w.b * depth;
        else r.As = w.b * w.rhoMin * depth;
    };
    if (w.hf > 0 && w.bf > w.b) {
        const double arm = w.d - w.hf / 2;
        if (arm <= 0) return Insufficient();
        r.As = w.M / (ss * arm);
        minimum(r.As / (w.b * w.d), w.hw - w.c);
        r.concrete = ss * (15 * w.d * r.As + w.bf * w.hf * w.hf / 2) / (15 * w.bf * w.hf * arm);
        return r;
    }
    // Reads r.As at the time of the call, so the area must be set and above 0 first. It returns
    // the concrete stress and leaves the neutral axis depth in x.
    auto stress = [&](double& x) {
        x = 15 * r.As * (std::sqrt(1 + w.b * w.d / (7.5 * r.As)) - 1) / w.b;
        return 2 * w.M / (x * w.b * (w.d - x / 3));
    };
    double x = 0;
    r.concrete = stress(x);
    r.As = w.M / ((w.d - x / 3) * ss);
    minimum(r.As / (w.b * w.d), w.d);
    // Repeated because the refined area and the minimum have changed r.As since the first call.
    r.concrete = stress(x);
    if (r.concrete > sc) {
        // Too much concrete stress fixes the neutral axis where concrete and steel both reach
        // their limits. As1 balances that depth, and the moment beyond M1 goes to compression
        // steel.
        x = 15 * sc * w.d / (15 * sc + ss);
        const double As1 = w.b * x * x / (30 * (w.d - x));
        const double M1 = (w.d - x / 3) * ss * As1;
        const double dM = w.M - M1;
        const double ssComp = (x - w.c) * ss / (w.d - x);
        if (ssComp <= 0 || w.d - w.c <= 0) return Insufficient();
        r.As = As1 + dM / (ss * (w.d - w.c));
        r.AsComp = dM / ((w.d - w.c) * ssComp);
        r.concrete = sc;
    }
    return r;
}

}  // namespace

void DesignFoundationSection(std::int32_t kind, double bw, double& hw, double bf, double hf, double bB, double hB,
                             double moment, double& AsComp, double& As, double& concrete, std::int32_t concreteClass,
                             std::int32_t steelClass) {
    AsComp = 0;
    As = 0;
    concrete = 0;
    Work w;
    w.kind = kind;
    w.k = std::abs(kind);
    w.M = std::fabs(moment) * 100000;
    const double h = hw + hB;
    w.b = kind < 0 && bB > 0 ? bB : bw;
    // hw is a reference, so the caller also gets the 30 back.
    if (hw == 0) hw = 30;
    w.bw = bw;
    w.hw = hw;
    w.bf = bf;
    w.hf = hf;
    w.bB = bB;
    w.hB = hB;
    // Width averaged over the height: a 200 x 40 base with a 50 x 60 web gives (8000 + 3000) / 100
    // = 110 cm.
    w.bm = (bB * hB + bw * hw) / (hB + hw);
    w.c = h > 20 ? SectionDesign.FoundationCover : SectionDesign.SlabCover;
    w.d = h - w.c;
    w.fck = common::ConcreteStrength(concreteClass);
    w.fyk = common::SteelStrength(std::min<std::int32_t>(steelClass, 10));
    // The index is clamped at both ends to stay within entries 0 to 10.
    w.fyTab = Materials.SteelClassStrength[std::clamp<std::int32_t>(steelClass, 0, 10)];
    SectionDesign.WorkConcreteStrength = static_cast<float>(w.fck);
    SectionDesign.WorkSteelStrength = static_cast<float>(w.fyk);
    // Needs kind, k, fck and fyk, so it follows their assignment.
    w.rhoMin = MinimumRatio(w);
    Result r;
    if (std::fabs(moment) < 1e-9) {
        // Without a moment, a kind of 0 has no minimum and leaves all results at 0; the others go
        // on to receive the minimum steel.
        if (w.k == 0) return;
    } else {
        const bool usable = w.d > 0 && w.b > 0 && w.bm > 0 && w.fck > 0 && w.fyk > 0;
        r = !usable ? Insufficient() : Materials.DesignMethod >= 1 ? UltimateDesign(w) : WorkingStressDesign(w);
        // The finite check also catches areas spoiled by a division by zero inside a design.
        if (!r.ok || !std::isfinite(r.As) || !std::isfinite(r.AsComp)) {
            concrete = w.fck;
            return;
        }
    }
    AsComp = r.AsComp;
    As = r.As;
    concrete = r.concrete;
    const double web = hw - w.c;
    const double Amin = w.rhoMin * bw * web;
    if (As < Amin) As = Amin;
    const double Amax = 0.04 * bw * web;
    // Steel above 4 % of the web is cut, and the full concrete strength is reported as after a
    // failed design. A web 50 wide and 55 deep allows 110 cm².
    if (As > Amax) {
        As = Amax;
        concrete = w.fck;
    }
}

// Adds the concrete and stirrup shares, with / 1000 turning kgf into t. A spacing of 0 means no
// stirrup share rather than a division by zero, and a negative strength counts as 0 under the
// root. The Aci factor reduces the whole sum, while the other branch reduces only the concrete
// share, by its 0.65.
double FoundationShearResistance(const FoundationShearInputs& in) {
    double vc;
    if (in.Aci) {
        vc = 0.5376 * std::sqrt(std::max(0.0f, in.AciStrength)) * in.ConcreteArea / 1000;
    } else {
        const double fctd = 1.106 * std::sqrt(std::max(0.0, in.TsStrength)) / common::MaterialFactor(5);
        vc = 0.65 * fctd * in.ConcreteArea / 1000;
    }
    const double vw = in.Spacing > 0 ? in.StirrupArea * in.Depth * in.StirrupStrength / in.Spacing / 1000 : 0;
    double vr = vc + vw;
    if (in.Aci) vr *= in.AciFactor;
    return vr;
}

}  // namespace engineering

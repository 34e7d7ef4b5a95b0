/*
 * Both solvers find the neutral-axis depth of a section at a given curvature by trial: a depth
 * fixes the strains, the material laws turn these into forces, and the imbalance steers the next
 * step, which reverses and shrinks once the balance is passed. The core size, spacing and
 * confinement effectiveness are worked out first, because the concrete law needs them and because
 * they are returned even when there is no curvature to solve for. The beam balances its internal
 * forces to zero, the column to its axial force. Nothing is kept between calls.
 */
#include "engineering/nonlinear/section_strain_solvers.h"

#include <algorithm>
#include <cmath>

#include "engineering/design/outline_clipping.h"
#include "engineering/nonlinear/material_laws.h"
#include "platform/rt/convert.h"

namespace engineering {

namespace {

constexpr double SteelModulus = 2000000;

double BarArea(double diameter) { return diameter * diameter / 127.38; }

}  // namespace

SectionStrains BeamSectionStrains(const BeamStrainInputs& in, const SectionStrainRules& rules) {
    SectionStrains r;
    const StrainMaterial& mat = in.Material;
    const double c0 = mat.Cover;
    const double bw = in.B, h = in.H;
    r.Curvature = std::fabs(in.Curvature);

    // The cover runs to the bar centres, so 2 cm less puts the core edge outside the bars: a 30 cm
    // web with cover 4 has a core of 30 − 2·2 = 26. Only the beam limits the core width to 60.
    const double bo = std::min(60.0, bw - 2 * (c0 - 2));
    const double ho = h - 2 * (c0 - 2);
    double s = in.Spacing == 0 ? 30 : in.Spacing;
    // A spacing above twice a core size drops to that size itself, not to twice it: with a core
    // width of 26, a spacing of 60 becomes 26. The depth test then works on the spacing already
    // cut.
    if (rules.CapBeamSpacing) {
        if (bo > 0 && s > 2 * bo) s = bo;
        if (ho > 0 && s > 2 * ho) s = ho;
    }
    r.Spacing = s;

    // The count n joins the bars across the width to those up the sides at the same spacing w. Two
    // legs on a 26 × 56 core give w = 13 and n = 2 + 52/13 = 6. A core without width skips the
    // division.
    const double legs = in.Legs < 2 ? 1 : in.Legs;
    const double w = in.Legs < 2 ? bo : bo / in.Legs;
    const double n = w > 0 ? legs + std::nearbyint((ho - 4) / w) : legs;
    r.Legs = in.Legs;
    r.Ke = std::fabs(ConfinementEffectiveness(n, w, bo, ho, s, in.As + in.As2));
    const double phi = r.Curvature;
    // This exit stands after Ke is set, so a caller without a curvature still gets the
    // effectiveness, with depth and strains at 0.
    if (phi == 0) return r;

    double rh = 0, rb = 0;
    HoopRatios(in.A1, in.A2, bo, ho, s, mat.Hooks90, rh, rb);
    const ConfinedConcreteLaw law = ConfinedConcreteParameters(mat.Fc, mat.Fyw, r.Ke, rh, rb, false);
    const double k1 = StressBlockFactor(mat.Fc);

    // The depth grows by 1 cm until compression exceeds tension, then goes back in steps of 0.1,
    // forward in 0.01 and so on. For a balance at 7.35 it passes 8, returns to 7.3 and continues
    // from 7.31.
    double c = 1, step = 1;
    for (int i = 0; i < 100; ++i) {
        // The outputs are those of the last depth evaluated.
        r.C = c;
        r.ConcreteStrain = c * phi / 100;
        r.SteelStrain = (h - c - c0) * phi / 100;
        const double cc = ConfinedConcreteStress(law, r.ConcreteStrain) * bw * k1 * c;
        const double t = SteelStressStrainModel(r.SteelStrain, mat.Fy) * in.As;
        // Compression bars lie at the cover, so their strain is negative while the neutral axis is
        // still above them.
        const double c2 = SteelStressStrainModel((c - c0) * phi / 100, mat.Fy) * in.As2;
        const double sum = c2 + cc - t;
        if ((sum > 0 && step > 0) || (sum <= 0 && step < 0)) step = -step / 10;
        // The search ends within 100 kg of balance, or before a step would make the depth
        // negative.
        if (c + step < 0 || std::fabs(sum) < 100) break;
        c += step;
    }
    return r;
}

SectionStrains ColumnSectionStrains(const ColumnStrainInputs& in, const SectionStrainRules& rules) {
    SectionStrains r;
    const StrainMaterial& mat = in.Material;
    const double phi = std::min(in.Curvature, 0.9);
    r.Curvature = in.Curvature > 0.9 ? 0.9 : in.Curvature;
    const double nk = in.N * 1000;
    const double fc = mat.Fc, fy = mat.Fy;
    // This modulus enters only the linear bar stresses of the depth loop. Their limit smax comes
    // from the steel law, which is not given it.
    const double es = rules.UserSteelModulus && mat.UserSteel ? 550000 : SteelModulus;
    const std::size_t barCount = in.Bars.size();
    double ast = 0;
    for (const StrainBar& b : in.Bars) ast += BarArea(b.Diameter);
    const double c0 = mat.Cover;

    const double bo = in.B - 2 * (c0 - 2);
    const double ho = in.H - 2 * (c0 - 2);
    double s = in.Spacing == 0 ? 30 : in.Spacing;
    // The column's spacing is cut in this way under either rule set; CapBeamSpacing governs the
    // beam alone.
    if (bo > 0 && 2 * bo < s) s = bo;
    if (ho > 0 && 2 * ho < s) s = ho;
    r.Spacing = s;

    double count = 0, w = 0;
    r.Legs = in.Legs;
    if (barCount < 1) {
        if (in.Legs > 1) {
            w = bo / in.Legs;
        } else {
            w = bo;
            r.Legs = 1;
        }
        count = r.Legs;
    } else {
        count = static_cast<double>(barCount);
        // The bars are taken as evenly spread round the section: 12 bars in 40 × 60 with cover 4
        // stand 2·(56 + 36)/12 = 15.3 cm apart.
        w = 2 * ((in.H - c0) + (in.B - c0)) / count;
    }
    w = std::min(w, 30.0);
    r.Ab = std::max(0.0, in.Ab);
    r.Ah = std::max(0.0, in.Ah);
    double rh = 0, rb = 0;
    HoopRatios(r.Ah, r.Ab, bo, ho, s, mat.Hooks90, rh, rb);

    // The bar count is halved while the effectiveness comes out negative.
    double ke = 0;
    // Halving changes the count alone, 12 to 6 for instance, while w stays the spacing of the full
    // bar set. A core without width or depth leaves ke at 0.
    if (bo > 0 && ho > 0) {
        for (int i = 0; i < 100 && !(ke > 0); ++i) {
            ke = ConfinementEffectiveness(count, w, bo, ho, s, ast);
            if (ke < 0) count = rt::CInt(count / 2);
            if (ke == 0) break;  // the bars fill the core: no confinement
        }
    }
    r.Ke = std::fabs(ke);
    if (in.N == 0 || phi == 0) return r;

    const StrainOutline& o = in.Outline;
    double twiceArea = 0;
    // Shoelace sum over the closed outline; the magnitude is taken below, so the points may run
    // either way round.
    for (std::size_t j = 0; j + 1 < o.Points; ++j) twiceArea += double(o.X[j]) * o.Y[j + 1] - double(o.X[j + 1]) * o.Y[j];
    const double ac = std::fabs(twiceArea / 2);

    const ConfinedConcreteLaw law = ConfinedConcreteParameters(fc, mat.Fyw, r.Ke, rh, rb, true);
    const double k1 = std::max(0.5, StressBlockFactor(fc));

    double yTop = 0, sg = 1, yRef = 0, depth = 0;
    // The sign sg makes distances towards the compression face positive in all four directions, so
    // the loop needs no case of its own. With direction 2, MinX 0 and the reference at 20, dt is
    // 20 and a bar at X = 5 has the lever 15.
    switch (in.Direction) {
        case 1: yTop = o.MaxX, sg = 1, yRef = o.CentroidX, depth = o.MaxX - o.MinX; break;
        case 2: yTop = o.MinX, sg = -1, yRef = o.CentroidX, depth = o.MaxX - o.MinX; break;
        case 3: yTop = o.MaxY, sg = 1, yRef = o.CentroidY, depth = o.MaxY - o.MinY; break;
        default: yTop = o.MinY, sg = -1, yRef = o.CentroidY, depth = o.MaxY - o.MinY; break;
    }
    const bool alongX = in.Direction == 1 || in.Direction == 2;
    const int mode = in.Direction >= 1 && in.Direction <= 4 ? in.Direction : 4;
    const double dt = (yTop - yRef) * sg;
    const double squash = (ac - ast) * fc + fy * ast;
    // Each bar's area and its lever about the reference point, along the
    // direction of bending.
    std::vector<double> areas(barCount), levers(barCount);
    for (std::size_t j = 0; j < barCount; ++j) {
        areas[j] = BarArea(in.Bars[j].Diameter);
        levers[j] = ((alongX ? in.Bars[j].X : in.Bars[j].Y) - yRef) * sg;
    }
    r.BarStress.assign(barCount, 0.0);

    // Only an imbalance below 100000 kg is remembered; if none occurs, depth and strains come back
    // as 0. takeBest replaces just these three values, so the moment and bar stresses remain those
    // of the last depth evaluated.
    double bestResidual = 100000, bestC = 0, bestEc = 0, bestEs = 0;
    const auto takeBest = [&] {
        r.C = bestC;
        r.ConcreteStrain = bestEc;
        r.SteelStrain = bestEs;
        return r;
    };
    if (!(depth > 0)) return takeBest();
    double c = 0.3 * depth;
    double step = depth / 20;
    for (int i = 0; i < 100; ++i) {
        double zoneArea = 0, zoneCentroid = 0;
        // The stress block reaches k1·c from the compression face: with MaxX 40, k1 0.85 and c 10
        // in direction 1, the section is cut at X = 31.5.
        ClippedSectionArea(mode, yTop - sg * k1 * c, o.X, o.Y, o.Points, zoneArea, zoneCentroid);
        r.MomentSet = true;
        if (zoneArea == 0) {
            // Nothing in compression: every further step would be the same.
            r.SectionMoment = 0.1;
            break;
        }
        const double ec = c * phi / 100;
        const double est = (depth - c0 - c) * phi / 100;
        const double fcForce = ConfinedConcreteStress(law, ec) * 0.85 * zoneArea;
        double sum = fcForce;
        double moment = fcForce * (zoneCentroid - yRef) * sg;
        const double smax = std::fabs(SteelStressStrainModel(est, fy));
        for (std::size_t j = 0; j < barCount; ++j) {
            const double p = levers[j];
            // The stress of a strain 0.003 at the compression face, 0 at the neutral axis.
            double sigma = es * 0.003 * (1 + (p - dt) / c);
            // A bar d below the compression face has 1 − d/c of the face stress. With c = 18 and d
            // = 4 that is 0.778 · 6000 = 4667 kg/cm², then limited to the stress the steel law
            // gives at the tension bars.
            if (sigma != 0 && std::fabs(sigma) > smax) sigma = sigma > 0 ? smax : -smax;
            r.BarStress[j] = sigma;
            sum += sigma * areas[j];
            moment += sigma * areas[j] * p;
        }
        r.SectionMoment = moment;
        r.C = c;
        r.ConcreteStrain = ec;
        r.SteelStrain = est;
        // An axial force more than 1 t above the squash load has no balance to find, so fixed
        // strains of 0.099 mark the section as crushed.
        if (squash + 1000 < nk) {
            r.C = 0;
            r.ConcreteStrain = r.SteelStrain = 0.099;
            return r;
        }
        if ((sum > nk && step > 0) || (sum <= nk && step < 0)) step = -step / 2;
        // Near either end of the section the walk slows down: at depth 60 and c = 54 a step of 3
        // would reach 60 in two moves, so it becomes 1.5.
        if (c + 2 * step <= 0) {
            step /= 2;
        } else if (c + 2 * step >= depth) {
            step /= 2;
        }
        const double residual = std::fabs(nk - sum);
        // The residual is in kg and N in t, so the first test allows a thousandth of the axial
        // force: 200 kg for 200 t. Small or tensile forces fall under the fixed 100 kg.
        if (residual < in.N || residual < 100) return r;
        if (c <= 0 || c >= depth) return takeBest();
        if (residual < bestResidual) {
            bestResidual = residual;
            bestC = c;
            bestEc = ec;
            bestEs = est;
        }
        c += step;
    }
    return takeBest();
}

}  // namespace engineering

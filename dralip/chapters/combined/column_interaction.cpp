/*
 * Computes axial force and moment interaction diagrams for rectangular and round columns. Each
 * entry point first calls Strengths, which records the member's characteristic strengths in
 * ColumnCapacity and returns design values. The rectangular path hands bars already placed in
 * SectionWorkspace to the engineering library, while the ring path places its own bars and
 * integrates the forces here. Curves are returned through the caller's arrays, counted from 1, and
 * the moments found at given forces go to SectionWorkspace. Both globals are overwritten by the
 * next member, so results must be taken before then.
 */
#include "dralip/chapters/combined/column_interaction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/materials.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/design/circular_column.h"
#include "engineering/design/rect_interaction_curve.h"
#include "model/libraries/libraries.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "platform/rt/convert.h"

namespace dralip::combined {

// Shared by the functions below: Strengths fills the strengths, and the diagram functions fill the
// bar positions and demands. It describes the last member worked on.
ColumnCapacityState ColumnCapacity;

namespace {

// The curve arrays are filled from index 1 to n + 1, so they need n + 2 elements.
constexpr int n = DiagramPoints;

bool Ultimate() { return common::Materials.DesignMethod != 0; }

// fck, fyk and the design strengths of the member in work.
void Strengths(double& fcd, double& fyd) {
    const common::MaterialState& mat = common::Materials;
    const double fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fyk = common::SteelStrength(mat.CurrentSteelClass);
    // Stored undivided, because the assessment paths and the test for zero steel strength read
    // these values after the call.
    ColumnCapacity.ConcreteStrength = static_cast<float>(fck);
    ColumnCapacity.SteelStrength = static_cast<float>(fyk);
    const double mf = common::MaterialFactor(2);
    // A factor of zero means no division. With factors of 1.5 and 1.15, strengths of 250 and 4200
    // become about 167 and 3652; the steel is divided under design method 1 only.
    fcd = mf != 0 ? fck / mf : fck;
    const double sf = mat.CurrentSteelFactor;
    fyd = mat.DesignMethod == 1 && sf > 0 ? fyk / sf : fyk;
}

void StoreDesignStrengths(double fcd, double fyd) {
    SectionWorkspace.Fcd = static_cast<float>(fcd);
    SectionWorkspace.Fyd = static_cast<float>(fyd);
}

// Limits the stress to yield and keeps its sign: -5000 with fyd 3652 becomes -3652.
double Capped(double sigma, double fyd) { return std::fabs(sigma) > fyd ? std::copysign(fyd, sigma) : sigma; }

// The missing share of the member's own bars (%), as the existing-bar
// record of the member in work last gave it.
double MemberRebarLoss() { return model::ExistingRebar.CorrosionPercent; }

// A number outside the table gives 0, the project's own material, for which the ring functions
// apply no bar loss.
std::int32_t ColumnMaterial(std::int32_t column) {
    return column >= 1 && column <= 15001 ? model::Model.ColumnTable[column].MaterialNumber : 0;
}

}  // namespace

double DiagramMomentAt(const CurveArray& N, const CurveArray& M, double force) {
    return engineering::CurvePointsMomentAt({N.begin(), N.size()}, {M.begin(), M.size()}, force, engineering::PrintedCurveReading);
}

// The section's bars must already be in SectionWorkspace, since only their count is passed. The
// sign of direction chooses between design and assessment and its size chooses the axis: -1 is an
// assessment along X. The curve goes to N and M, and the moments at n1 and n2 go to the workspace.
void RectColumnInteraction(std::int32_t column, double h, double b, double n1, double n2, std::int32_t barCount,
                           CurveArray& N, CurveArray& M, std::int32_t direction, std::int32_t wallMember,
                           std::int32_t linkedMember) {
    const ColumnSectionSettingValues& o = ColumnSectionSettings;
    const common::MaterialState& mat = common::Materials;
    SectionWorkspaceState& s = SectionWorkspace;
    double fcd, fyd;
    Strengths(fcd, fyd);
    const std::int32_t dir = static_cast<std::int32_t>(rt::RoundEven(std::fabs(static_cast<double>(direction))));
    // The member's strengths and the design's factors (the steel's only under
    // ultimate strength), or for an assessment the characteristic strengths
    // with the rebar reductions.
    engineering::CurveMaterialValues v;
    // Read back from ColumnCapacity, so Strengths must have run for this member first.
    v.ConcreteStrength = ColumnCapacity.ConcreteStrength;
    v.SteelStrength = ColumnCapacity.SteelStrength;
    v.ConcreteFactor = common::MaterialFactor(2);
    v.SteelFactor = mat.CurrentSteelFactor > 0 ? mat.CurrentSteelFactor : 0;
    v.DesignMethod = mat.DesignMethod;
    v.SteelClass = mat.CurrentSteelClass;
    v.SpecialSteelStrength = o.CustomSteelStrength;
    v.SpecialSteelModulus = o.CustomSteelModulus;
    v.Existing = direction < 0;
    v.CorrosionPercent = MemberRebarLoss();
    // The project's shortfalls are read live: the risk chapter sets the
    // column share aside while its capacity pass runs.
    v.ColumnMissingPercent = model::ColumnRebarLossPercent(model::Model);
    v.WallMissingPercent = model::WallRebarLossPercent(model::Model);
    v.WallSection = wallMember;
    v.ExistingRebarMode = o.RebarReductionMode;
    v.MaterialIndex = ColumnMaterial(column);
    v.LinkedMember = linkedMember;
    v.LinkedMaterialIndex = linkedMember > 0 ? ColumnMaterial(linkedMember) : 0;
    v.AssessmentBit2 = o.ReductionKind;
    v.ProjectConcreteStrength = mat.MaterialTable[0].MaterialConcreteStrength;
    const engineering::CurveMaterials materials = engineering::RectangularCurveMaterials(v);
    // The workspace gets the strengths the curve really uses, which replace nothing in
    // ColumnCapacity.
    StoreDesignStrengths(materials.Fcd, materials.Fyd);
    // Keeps the loop inside the fixed workspace arrays; a negative count becomes a section without
    // bars.
    const std::int32_t count = std::clamp(barCount, 0, 10005);
    std::vector<engineering::CurveBar> bars(static_cast<std::size_t>(count));
    for (std::int32_t i = 1; i <= count; ++i) {
        // The axis picks which coordinate acts as the bar's position along the depth. The
        // workspace counts bars from 1 and the library's vector from 0.
        const double x = dir == 1 ? s.SectionBarX[i] : s.SectionBarY[i];
        ColumnCapacity.BarPositions[i] = x;
        bars[static_cast<std::size_t>(i - 1)] = {x, s.SectionBarDiameter[i]};
    }
    const auto& rules = engineering::PrintedInteractionCurveRules;
    const engineering::InteractionCurve c = engineering::RectangularInteractionCurve(h, b, bars, materials, rules);
    if (materials.Unreinforced) s.SectionArea = static_cast<float>(b * h);
    for (int i = 1; i <= n + 1; ++i) {
        N[i] = c.N[static_cast<std::size_t>(i)];
        M[i] = c.M[static_cast<std::size_t>(i)];
    }
    s.InteractionMomentA = static_cast<float>(engineering::CurveMomentAt(c, n1, rules));
    s.InteractionMomentB = engineering::CurveMomentAt(c, n2, rules);
}

namespace {

// Holds the section data for repeated force sums: outer and inner radius, design strengths and the
// area of one bar. The bar positions are borrowed, not owned; x must be set before Forces or
// Capacity is called, its vector must outlive them, and its element 0 is not used.
struct Ring {
    double R = 0, r = 0, fcd = 0, fyd = 0, Ab = 0;
    bool ultimate = true;
    const std::vector<double>* x = nullptr;

    // Axial force and moment about the centre for neutral-axis depth c.
    void Forces(double c, double& sumN, double& sumM) const {
        // Under ultimate strength the compressed zone is 0.85 of the neutral-axis depth and its
        // stress 0.85 of fcd; otherwise both are taken in full.
        const engineering::ZoneArea z = engineering::CircularCompressionZone(R, r, ultimate ? 0.85 * c : c);
        const double Fc = (ultimate ? 0.85 : 1.0) * fcd * z.A;
        sumN = Fc;
        sumM = z.Y * Fc;
        for (std::size_t i = 1; i < x->size(); ++i) {
            const double xi = (*x)[i], d = R - xi;
            // The stress is linear over the depth and then cut at yield. With c = 20 a bar at d =
            // 10 gets 6000 × 0.5 = 3000, and one at d = 40 gets -6000, which is capped. The
            // division needs c above zero; Capacity and RingDiagram both keep it so.
            const double sigma = Capped(ultimate ? 6000 * (c - d) / c : 15 * fcd * (c - d) / c, fyd);
            sumN += sigma * Ab;
            sumM += xi * sigma * Ab;
        }
    }

    // The moment at axial force Nk by the secant search on the depth.
    double Capacity(double Nk) const {
        double c = 0.5 * R, cPrev = 0, fPrev = 0, m = 0;
        for (int it = 1; it <= 50; ++it) {
            double sumN;
            Forces(c, sumN, m);
            const double f = sumN - Nk;
            // The residual is in the units of Nk, which the caller has already multiplied by 1000.
            if (std::fabs(f) < 100) break;
            double next;
            if (it <= 2) {
                // The secant needs two earlier points, so the first two steps move by a tenth of R
                // against the sign of the error: for R = 50 the depth starts at 25 and moves by 5.
                next = f > 0.5 ? c - R / 10 : c + R / 10;
            } else {
                // Two nearly equal residuals would make the secant's divisor vanish, so the search
                // ends here.
                if (std::fabs(f - fPrev) < 1) break;
                // From depth 30 with residual 6000 and depth 25 with residual 2000 the next depth
                // is 25 - 2000 × 5 / 4000 = 22.5.
                next = c - f * (cPrev - c) / (fPrev - f);
            }
            // The floor of R / 20 keeps the depth away from zero, where Forces would divide by it.
            if (next < R / 20) next = R / 20;
            if (std::fabs(next - c) < 0.1) break;
            cPrev = c;
            fPrev = f;
            c = next;
        }
        // Gives the moment of the last depth evaluated, also when the search stopped on a small
        // step or after 50 rounds without meeting the force.
        return m;
    }
};

}  // namespace

namespace {

// The bars of a ring section evenly placed on radius rb, into the section
// workspace and the bar positions of the ring.
void PlaceRingBars(std::int32_t bars, double d, double rb, std::vector<double>& x) {
    SectionWorkspaceState& s = SectionWorkspace;
    const double twoPi = 2 * 3.14159265358979323846;
    x.assign(static_cast<std::size_t>(bars) + 1, 0);
    s.SectionBarCount = std::min(bars, 10005);
    for (std::int32_t i = 1; i <= bars; ++i) {
        // The first bar lies at -rb and the others follow at equal angles: four bars give x of
        // -rb, 0, rb and 0.
        const double a = twoPi * (i - 1) / bars;
        x[static_cast<std::size_t>(i)] = -rb * std::cos(a);
        // Positions beyond the fixed arrays still reach x, so the force sums use every bar even
        // where the workspace cannot hold it.
        if (i > 10005) continue;
        ColumnCapacity.BarPositions[i] = x[static_cast<std::size_t>(i)];
        s.SectionBarX[i] = -rb * std::cos(a);
        s.SectionBarY[i] = rb * std::sin(a);
        s.SectionBarDiameter[i] = d;
    }
}

// The 41 points of the ring with `bars` bars of d mm (areas in the ring).
void RingDiagram(const Ring& ring, std::int32_t bars, double d, double rb, double Ac, CurveArray& N, CurveArray& M) {
    std::vector<double> x;
    PlaceRingBars(bars, d, rb, x);
    // Works on a copy so that the pointer to the local positions does not outlive this call in the
    // caller's ring.
    Ring placed = ring;
    placed.x = &x;
    const double As = bars * ring.Ab;
    // The first point is pure compression and the last pure tension, both without moment; they are
    // set directly because no finite neutral-axis depth is used for them.
    N[1] = (ring.ultimate ? 0.85 * ring.fcd : ring.fcd) * Ac + ring.fyd * As;
    M[1] = 0;
    // The depths fall from just under 2.4 R to two steps above zero. With 41 points and R = 50 the
    // step is 2.93 and the depths run from 117.07 to 5.85.
    const double step = 2.4 * ring.R / (n + 1);
    for (int i = 1; i <= n - 1; ++i) {
        double sumN, sumM;
        placed.Forces(2.4 * ring.R - i * step, sumN, sumM);
        // Net tension is drawn at zero axial force while its moment is kept; only the final point
        // goes negative.
        N[i + 1] = sumN < 0 ? 0 : sumN;
        M[i + 1] = sumM;
    }
    N[n + 1] = -ring.fyd * As;
    M[n + 1] = 0;
}

}  // namespace

// Draws the diagram for bars that are given, with no search. Any early return leaves N and M as
// they were, so the caller's arrays should hold sensible values beforehand.
void CircularSectionPoints(std::int32_t column, double R, double r, std::int32_t count, double diameter, CurveArray& N, CurveArray& M,
                           std::int32_t mode) {
    const ColumnSectionSettingValues& o = ColumnSectionSettings;
    double fcd, fyd;
    Strengths(fcd, fyd);
    StoreDesignStrengths(fcd, fyd);
    if (ColumnCapacity.SteelStrength == 0) return;
    double k = 1;
    if (mode > 0) {
        const double memberLoss = MemberRebarLoss();
        // An assessment (mode above 0) uses the characteristic strengths, and the workspace is
        // written again so that it shows the same values.
        fcd = ColumnCapacity.ConcreteStrength;
        fyd = ColumnCapacity.SteelStrength;
        StoreDesignStrengths(fcd, fyd);
        const double missing = model::ColumnRebarLossPercent(model::Model);
        if (ColumnMaterial(column) > 0 && o.RebarReductionMode == 1 && missing + memberLoss > 0)
            k = (1 - memberLoss / 100) * (1 - missing / 100);
    }
    if (count <= 0 || R <= 0 || diameter <= 0) return;
    const double Ac = 3.14 * (R * R - r * r);
    const double rb = R - ColumnBarCover();
    // The divisor turns a diameter in mm into cm²: 16 mm gives 256 / 127.38 = 2.01, before the
    // reduction k.
    Ring ring{R, r, fcd, fyd, k * diameter * diameter / 127.38, Ultimate(), nullptr};
    RingDiagram(ring, std::min(count, 999), diameter, rb, Ac, N, M);
}

// Searches for reinforcement that carries the given force and moment. It starts at the count
// passed in and tries the library's diameters for each count before adding a bar, so fewer,
// thicker bars win over more, thinner ones. Count and diameter are both input and result.
void CircularColumnInteraction(std::int32_t column, double R, double r, double n_, double m_, std::int32_t& count,
                               double& diameter, CurveArray& N, CurveArray& M, std::int32_t mode) {
    const ColumnSectionSettingValues& o = ColumnSectionSettings;
    SectionWorkspaceState& s = SectionWorkspace;
    // Signs are dropped and the demands scaled to the units of the force sums: 50 becomes 50000
    // and a moment of 12 becomes 1200000.
    const double Nk = std::fabs(n_) * 1000, Mk = std::fabs(m_) * 100000;
    double fcd, fyd;
    Strengths(fcd, fyd);
    double k = 1;
    double rhoMin = o.HalfMinRatioSwitch == 1 ? o.MinColumnRatio / 2 : o.MinColumnRatio;
    // Halving cannot take the ratio below 0.005: 0.008 halves to 0.004 and is raised again.
    if (rhoMin < 0.005) rhoMin = 0.005;
    StoreDesignStrengths(fcd, fyd);
    if (ColumnCapacity.SteelStrength == 0) return;
    if (mode > 0) {
        const double memberLoss = MemberRebarLoss();
        fcd = ColumnCapacity.ConcreteStrength;
        fyd = ColumnCapacity.SteelStrength;
        StoreDesignStrengths(fcd, fyd);
        const double missing = model::ColumnRebarLossPercent(model::Model);
        if (ColumnMaterial(column) > 0 && o.RebarReductionMode == 1 && missing + memberLoss > 0)
            k = (1 - memberLoss / 100) * (1 - missing / 100);
    }
    if (count <= 0 || R <= 0) return;
    const double Ac = 3.14 * (R * R - r * r);
    const double rb = R - ColumnBarCover();
    const double twoPi = 2 * 3.14159265358979323846;
    const model::BarLibraryState& lib = model::BarLibraries;
    // Clamped so that the loops below stay within the library's table.
    const std::int32_t groupCount = std::clamp(lib.BarGroupCount[3], 0, 13);
    const auto diameterOf = [&](std::int32_t e) { return e >= 1 ? static_cast<double>(lib.BarTable[3][e]) : 0.0; };
    std::int32_t first = 0;
    for (std::int32_t e = 1; e <= groupCount; ++e)
        if (diameterOf(e) >= o.MinColumnBarDiameter) {
            first = e;
            break;
        }
    std::vector<double> x;
    // The ring points at the vector itself, so refilling x for each count needs no new pointer;
    // only Ab changes with the diameter.
    Ring ring{R, r, fcd, fyd, 0, Ultimate(), &x};
    // Without a diameter tried the bar number of a failed search takes the
    // diameter passed in.
    double lastAb = k * diameter * diameter / 127.38;
    for (std::int32_t bars = count; bars <= 999; ++bars) {
        x.assign(static_cast<std::size_t>(bars) + 1, 0);
        for (std::int32_t i = 1; i <= bars && i <= 10005; ++i) {
            x[static_cast<std::size_t>(i)] = -rb * std::cos(twoPi * (i - 1) / bars);
            ColumnCapacity.BarPositions[i] = x[static_cast<std::size_t>(i)];
        }
        for (std::int32_t e = first; groupCount > 0 && e <= groupCount; ++e) {
            const double d = diameterOf(e);
            diameter = d;
            ring.Ab = k * d * d / 127.38;
            lastAb = ring.Ab;
            const double As = bars * ring.Ab;
            // Too little steel for the minimum ratio is no reason to stop, as a larger diameter
            // may still reach it.
            if (As < rhoMin * Ac) continue;
            const double N0 = 0.85 * fcd * Ac + fyd * As;
            if (N0 < Nk) break;
            const double Mr = ring.Capacity(Nk);
            // The capacity must exceed the demand; an equal moment is not accepted.
            if (Mr <= Mk) continue;
            // Found: the diagram of this section.
            count = bars;
            ColumnCapacity.DemandAxialForce = static_cast<float>(Nk);
            ColumnCapacity.DemandMoment = static_cast<float>(Mk);
            s.InteractionMomentA = static_cast<float>(Mr);
            // Repeats the bar placing for the chosen section, because the search itself does not
            // fill the workspace's bar coordinates, count and diameters.
            RingDiagram(ring, bars, d, rb, Ac, N, M);
            return;
        }
    }
    // No count carries the forces: the count of the last bar whose total
    // area equals the section's.
    count = lastAb > 0 ? static_cast<std::int32_t>(rt::RoundEven(std::min(Ac / lastAb, 999.0))) : 999;
}

}  // namespace dralip::combined

/*
 * Prepares hinge sections for the strain solvers and finds the axial-force balance of a section at
 * its ultimate state. The two strain functions pack their arguments and the material in force into
 * an input struct, and hand the results back through the same reference arguments.
 * HingeCapacityValues runs its own bisection instead. Outline, extents, centroid and material
 * classes come from shared state, so they must be set for the section in work before a call.
 */
#include "engineering/nonlinear/hinge_section_strains.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "engineering/design/outline_clipping.h"
#include "engineering/nonlinear/material_laws.h"
#include "engineering/nonlinear/section_strain_solvers.h"
#include "engineering/nonlinear/section_inputs.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"

namespace engineering {

HingeSectionResultState HingeSectionResults;

namespace {

// Takes mm and returns cm²; the divisor is close to 400/π. A 16 mm bar gives 256 / 127.38 = 2.01.
double BarArea(double diameter) { return diameter * diameter / 127.38; }

// The compressed side of a bending direction: the edge coordinate, the
// sign, the reference (centroid) coordinate and the section depth.
struct SideOfDirection {
    // Sign points from the centroid to the compressed edge, so Sign · (coordinate − Reference) is
    // positive on the compressed side in all four directions.
    double Edge = 0, Sign = 1, Reference = 0, Depth = 0;
    bool AlongX = true;
};

SideOfDirection Side(std::int32_t direction) {
    const common::WorkPolygonState& wp = common::WorkPolygon;
    const common::PolygonSectionState& ps = common::PolygonSections;
    SideOfDirection d;
    const double depthX = double(wp.PolygonMaxX) - wp.PolygonMinX, depthY = double(wp.PolygonMaxY) - wp.PolygonMinY;
    switch (direction) {
        case 1: d = {wp.PolygonMaxX, 1, ps.SectionCentroidX, depthX, true}; break;
        case 2: d = {wp.PolygonMinX, -1, ps.SectionCentroidX, depthX, true}; break;
        case 3: d = {wp.PolygonMaxY, 1, ps.SectionCentroidY, depthY, false}; break;
        // Direction 4 and any value outside 1..4 come here; for the latter CompressedPart gives
        // area 0, which ends the capacity search in its first pass.
        default: d = {wp.PolygonMinY, -1, ps.SectionCentroidY, depthY, false}; break;
    }
    return d;
}

// The compressed part of the work polygon beyond `line`: area and centroid
// coordinate along the bending direction (0 and 0 for a direction outside
// 1..4 or fewer than two points).
void CompressedPart(std::int32_t direction, double line, double& area, double& centroid) {
    const common::WorkPolygonState& wp = common::WorkPolygon;
    area = centroid = 0;
    if (wp.WorkPolygonCount < 2 || direction < 1 || direction > 4) return;
    // The outline starts at entry 1, so the address of that entry is passed together with the
    // count.
    ClippedSectionArea(direction, line, &wp.WorkPolygonX[1], &wp.WorkPolygonY[1],
                       static_cast<std::size_t>(wp.WorkPolygonCount), area, centroid);
}

double BarCoordinate(const HingeSectionBars& bars, std::int32_t j, bool alongX) {
    return alongX ? bars.X[j] : bars.Y[j];
}

}  // namespace

namespace {

// The material of the member in work as the printed hinge tables take it.
StrainMaterial MaterialInWork(double cover) {
    const common::MaterialState& mat = common::Materials;
    StrainMaterial m;
    m.Fc = common::ConcreteStrength(mat.CurrentConcreteClass);
    m.Fy = common::SteelStrength(mat.CurrentSteelClass);
    m.Fyw = common::SteelStrength(mat.CurrentStirrupClass);
    m.Cover = cover;
    m.Hooks90 = HingeSectionInputs.StirrupHooks90 == 1;
    // Both conditions are needed: defined fibre bars with another steel class, or class 5 without
    // them, leave this off.
    m.UserSteel = HingeSectionInputs.FibreBarsDefined == 1 && mat.CurrentSteelClass == 5;
    return m;
}

}  // namespace

void ConfinedConcreteModel(std::int32_t& materialIndex, double& b, double& h, double& flangeWidth, double& as,
                           double& as2, double& a1, double& a2, double& s, double& curvature, double& steelStrain,
                           double& concreteStrain, double& c, std::int16_t& m, float& ke) {
    // The index is only range-checked; the strengths come from the classes in force through
    // MaterialInWork.
    if (materialIndex < 0 || materialIndex > 10) rt::Raise(rt::ErrSubscript);
    flangeWidth = std::max(flangeWidth, b);
    BeamStrainInputs in;
    in.B = b;
    in.H = h;
    in.As = as;
    in.As2 = as2;
    in.A1 = a1;
    in.A2 = a2;
    in.Spacing = s;
    in.Curvature = curvature;
    in.Legs = m;
    in.Material = MaterialInWork(HingeSectionInputs.BeamCover);
    const SectionStrains r = BeamSectionStrains(in, PrintedSectionStrainRules);
    // Spacing and curvature are outputs too, since the solver may replace them; the caller's
    // variables then hold the values really used.
    s = r.Spacing;
    curvature = r.Curvature;
    ke = static_cast<float>(r.Ke);
    steelStrain = r.SteelStrain;
    concreteStrain = r.ConcreteStrain;
    c = r.C;
}

void SectionMomentCurvature(std::int32_t& materialIndex, double& n, std::int32_t& direction, double& b, double& h,
                            double& ab, double& ah, double& s, double& curvature, double& steelStrain,
                            double& concreteStrain, double& c, std::int32_t& legCount, float& ke, float& altStrength,
                            const HingeSectionBars& bars) {
    if (materialIndex < 0 || materialIndex > 10) rt::Raise(rt::ErrSubscript);
    const common::WorkPolygonState& wp = common::WorkPolygon;
    const common::PolygonSectionState& ps = common::PolygonSections;
    ColumnStrainInputs in;
    in.N = n;
    in.Direction = direction;
    in.B = b;
    in.H = h;
    in.Ab = ab;
    in.Ah = ah;
    in.Spacing = s;
    in.Curvature = curvature;
    in.Legs = legCount;
    in.Material = MaterialInWork(HingeSectionInputs.ColumnCover);
    // altStrength can only raise the concrete strength, so passing 0 keeps the class value.
    in.Material.Fc = std::max<double>(in.Material.Fc, altStrength);
    in.Outline.X = wp.WorkPolygonCount > 0 ? &wp.WorkPolygonX[1] : nullptr;
    in.Outline.Y = wp.WorkPolygonCount > 0 ? &wp.WorkPolygonY[1] : nullptr;
    // A negative count becomes 0 before the conversion, which would otherwise wrap to a huge
    // unsigned number.
    in.Outline.Points = static_cast<std::size_t>(std::max(wp.WorkPolygonCount, 0));
    in.Outline.MaxX = wp.PolygonMaxX;
    in.Outline.MinX = wp.PolygonMinX;
    in.Outline.MaxY = wp.PolygonMaxY;
    in.Outline.MinY = wp.PolygonMinY;
    in.Outline.CentroidX = ps.SectionCentroidX;
    in.Outline.CentroidY = ps.SectionCentroidY;
    in.Bars.resize(static_cast<std::size_t>(std::max(bars.Count, 0)));
    // The caller's bars are numbered from 1 and the solver's from 0; the stresses are shifted back
    // by one when they are copied out below.
    for (std::int32_t j = 1; j <= bars.Count; ++j) in.Bars[static_cast<std::size_t>(j - 1)] = {bars.Diameter[j], bars.X[j], bars.Y[j]};
    const SectionStrains r = ColumnSectionStrains(in, PrintedSectionStrainRules);
    curvature = r.Curvature;
    ab = r.Ab;
    ah = r.Ah;
    legCount = static_cast<std::int32_t>(r.Legs);
    ke = static_cast<float>(r.Ke);
    steelStrain = r.SteelStrain;
    concreteStrain = r.ConcreteStrain;
    c = r.C;
    // Without a new moment from the solver, the shared result keeps its earlier value.
    if (r.MomentSet) HingeSectionResults.SectionMoment = r.SectionMoment;
    if (bars.Stress != nullptr)
        for (std::size_t j = 0; j < r.BarStress.size(); ++j) bars.Stress[j + 1] = r.BarStress[j];
}

// Each pass assumes a neutral-axis depth c, adds the concrete block and the bar forces, and
// compares the sum with the axial force. Too small a sum raises the lower bound, too large a sum
// reduces the upper one. A search that finds no balance leaves a moment of 0.1.
void HingeCapacityValues(double n, std::int32_t direction, double& yieldCurvature, float& altStrength,
                         const HingeSectionBars& bars) {
    const common::MaterialState& mat = common::Materials;
    double fc = common::ConcreteStrength(mat.CurrentConcreteClass);
    if (altStrength > fc) fc = altStrength;
    const double fy = common::SteelStrength(mat.CurrentSteelClass);
    const double nkg = 1000 * n;
    const SideOfDirection side = Side(direction);
    const double depth = side.Depth;
    // The stress block reaches k·c: 0.85 under ultimate (table-strength)
    // design, the full depth otherwise.
    const double k = mat.DesignMethod != 0 ? 0.85 : 1.0;
    double lower = 0, upper = 1.2 * depth;
    double c = 0.3 * depth;
    HingeSectionResultState& out = HingeSectionResults;
    // Set before the loop so that a first pass without compressed area still leaves a value for
    // this section; c is in cm, the result in m.
    out.UltimateNeutralAxis = static_cast<float>(c / 100);
    for (;;) {
        // Inner boundary of the stress block, measured from the compressed edge: edge 25, sign 1,
        // k 0.85 and c 15 give 12.25.
        const double line = side.Edge - side.Sign * k * c;
        double area = 0, centroid = 0;
        CompressedPart(direction, line, area, centroid);
        if (area == 0) break;
        const double fcForce = 0.85 * fc * area;
        double sum = fcForce;
        double moment = fcForce * side.Sign * (centroid - side.Reference);
        for (std::int32_t j = 1; j <= bars.Count; ++j) {
            const double ai = BarArea(bars.Diameter[j]);
            const double pi = side.Sign * (BarCoordinate(bars, j, side.AlongX) - side.Reference);
            // Depth of the bar below the compressed edge. With the edge at 25, the centroid at 0
            // and a bar at −20, pi is −20 and di is 45.
            const double di = side.Sign * (side.Edge - side.Reference) - pi;
            // Compression is positive and the stress passes through 0 at the neutral axis. For c
            // 30, a bar at di 10 gets 4000 and one at di 45 gets −3000, before the limits of ±fy.
            double sigma = 6000 * (1 - di / c);
            if (sigma > fy) sigma = fy;
            if (sigma < -fy) sigma = -fy;
            if (bars.Stress) bars.Stress[j] = sigma;
            sum += sigma * ai;
            moment += pi * sigma * ai;
        }
        out.SectionMoment = moment;
        // The divisor stays above 0 for a section with depth, because any c beyond 0.99 of the
        // depth has already returned below.
        yieldCurvature = 100 * (fy / 2000000) / (depth - c);
        out.UltimateNeutralAxis = static_cast<float>(std::max(0.01, c / 100));
        // Balance is accepted within 100 kg, that is 0.1 t of axial force.
        if (std::fabs(sum - nkg) <= 100) return;
        if (sum < nkg) {
            lower = c;
        } else {
            upper = c;
        }
        c = (lower + upper) / 2;
        // The force is more than the section balances with the axis inside this depth, so the
        // search gives up with the small moment and a curvature of 0.
        if (c > 0.99 * depth) {
            out.SectionMoment = 0.1;
            yieldCurvature = 0;
            return;
        }
        if (c < 0.01) break;
        // The bounds have met without reaching the force tolerance; the results of the last
        // evaluated c stand.
        if (std::fabs(lower - upper) < 0.01) return;
    }
    // Reached when there is no compressed area or c falls below 0.01 cm. yieldCurvature is not
    // changed here: it holds the last pass's value, or the caller's if the first pass broke off.
    out.SectionMoment = 0.1;
}

}  // namespace engineering

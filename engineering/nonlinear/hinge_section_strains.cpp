#include "engineering/nonlinear/hinge_section_strains.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "engineering/design/outline_clipping.h"
#include "engineering/nonlinear/material_laws.h"
#include "engineering/nonlinear/section_inputs.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"

namespace engineering {

HingeSectionResultState HingeSectionResults;

namespace {

double BarArea(double diameter) { return diameter * diameter / 127.38; }

// The compressed side of a bending direction: the edge coordinate, the
// sign, the reference (centroid) coordinate and the section depth.
struct SideOfDirection {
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
    ClippedSectionArea(direction, line, &wp.WorkPolygonX[1], &wp.WorkPolygonY[1],
                       static_cast<std::size_t>(wp.WorkPolygonCount), area, centroid);
}

double BarCoordinate(const HingeSectionBars& bars, std::int32_t j, bool alongX) {
    return alongX ? bars.X[j] : bars.Y[j];
}

}  // namespace

void ConfinedConcreteModel(std::int32_t& materialIndex, double& b, double& h, double& flangeWidth, double& as,
                           double& as2, double& a1, double& a2, double& s, double& curvature, double& steelStrain,
                           double& concreteStrain, double& c, std::int16_t& m, float& ke) {
    if (materialIndex < 0 || materialIndex > 10) rt::Raise(rt::ErrSubscript);
    const common::MaterialState& mat = common::Materials;
    const HingeSectionInputState& in = HingeSectionInputs;
    const double fyw = common::SteelStrength(mat.CurrentStirrupClass);
    const double fco = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fy = common::SteelStrength(mat.CurrentSteelClass);
    flangeWidth = std::max(flangeWidth, b);
    curvature = std::fabs(curvature);
    if (s == 0) s = 30;

    const double cover = in.BeamCover;
    const double bc = std::min(60.0, b - 2 * (cover - 2));
    const double hc = h - 2 * (cover - 2);
    double spacings = m, a = 0;
    if (m < 2) {
        spacings = 1;
        a = bc;
    } else {
        a = bc / m;
    }
    const double n = spacings + rt::CInt((hc - 4) / a);
    const double rhoCc = (as + as2) / (bc * hc);
    const double keValue = (1 - n * a * a / (6 * bc * hc)) * (1 - s / (2 * bc)) * (1 - s / (2 * hc)) / (1 - rhoCc);
    ke = static_cast<float>(std::fabs(keValue));
    if (curvature == 0) {
        // A hinge without curvature has no strains; nothing of the caller's
        // previous member is left in the outputs.
        steelStrain = concreteStrain = c = 0;
        return;
    }

    double rho1 = a1 / (hc * s), rho2 = a2 / (bc * s);
    if (in.StirrupHooks90 == 1) {
        rho1 *= 0.3;
        rho2 *= 0.3;
    }
    const ConfinedConcreteLaw law = ConfinedConcreteParameters(fco, fyw, std::fabs(keValue), rho1, rho2, false);
    const double k1 = StressBlockFactor(fco);

    c = 1;
    double step = 1;
    for (int i = 0; i < 100; ++i) {
        concreteStrain = c * curvature / 100;
        steelStrain = (h - c - cover) * curvature / 100;
        const double compressionStrain = (c - cover) * curvature / 100;
        const double fc = ConfinedConcreteStress(law, concreteStrain) * (k1 * c) * b;
        const double fs = SteelStressStrainModel(steelStrain, fy) * as;
        const double fs2 = SteelStressStrainModel(compressionStrain, fy) * as2;
        const double sum = fs2 + fc - fs;
        if ((sum > 0 && step > 0) || (sum <= 0 && step < 0)) step = -step / 10;
        if (c + step < 0 || std::fabs(sum) < 100) break;
        c += step;
    }
}

void SectionMomentCurvature(std::int32_t& materialIndex, double& n, std::int32_t& direction, double& b, double& h,
                            double& ab, double& ah, double& s, double& curvature, double& steelStrain,
                            double& concreteStrain, double& c, std::int32_t& legCount, float& ke, float& altStrength,
                            const HingeSectionBars& bars) {
    if (materialIndex < 0 || materialIndex > 10) rt::Raise(rt::ErrSubscript);
    if (curvature > 0.9) curvature = 0.9;
    const double nkg = 1000 * n;
    const common::MaterialState& mat = common::Materials;
    const HingeSectionInputState& in = HingeSectionInputs;
    const double fyw = common::SteelStrength(mat.CurrentStirrupClass);
    double fco = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fy = common::SteelStrength(mat.CurrentSteelClass);
    if (altStrength > fco) fco = altStrength;

    double ast = 0;
    for (std::int32_t j = 1; j <= bars.Count; ++j) ast += BarArea(bars.Diameter[j]);
    double spacing = s == 0 ? 30 : s;
    const double cover = in.ColumnCover;
    const double bc = b - 2 * (cover - 2), hc = h - 2 * (cover - 2);
    if (2 * bc < spacing) spacing = bc;
    if (2 * hc < spacing) spacing = hc;

    double count = 0, a = 0;
    if (bars.Count >= 1) {
        count = bars.Count;
        a = 2 * ((h - cover) + (b - cover)) / count;
    } else if (legCount > 1) {
        count = legCount;
        a = bc / legCount;
    } else {
        legCount = 1;
        count = 1;
        a = bc;
    }
    a = std::min(a, 30.0);

    if (ab < 0) ab = 0;
    if (ah < 0) ah = 0;
    double rhoB = ab / (bc * spacing), rhoH = ah / (hc * spacing);
    if (in.StirrupHooks90 == 1) {
        rhoB *= 0.3;
        rhoH *= 0.3;
    }

    const auto keOf = [&](double spacings) {
        return (1 - spacings * a * a / 6 / hc / bc) * (1 - spacing / 2 / bc) * (1 - spacing / 2 / hc) /
               (1 - ast / (bc * hc));
    };
    double keValue = keOf(count);
    for (int tries = 0; tries < 100 && keValue <= 0; ++tries) {
        if (keValue < 0) count = rt::CInt(count / 2);
        keValue = keOf(count);
    }
    ke = static_cast<float>(std::fabs(keValue));
    if (n == 0 || curvature == 0) {
        // No strains are computed: they are 0, never the previous member's.
        steelStrain = concreteStrain = c = 0;
        return;
    }

    const common::WorkPolygonState& wp = common::WorkPolygon;
    double twiceArea = 0;
    for (std::int32_t j = 1; j < wp.WorkPolygonCount; ++j)
        twiceArea += double(wp.WorkPolygonX[j]) * wp.WorkPolygonY[j + 1] - double(wp.WorkPolygonX[j + 1]) * wp.WorkPolygonY[j];
    const double grossArea = std::fabs(twiceArea / 2);

    const ConfinedConcreteLaw law = ConfinedConcreteParameters(fco, fyw, ke, rhoH, rhoB, true);
    const double k1 = std::max(0.5, StressBlockFactor(fco));

    const SideOfDirection side = Side(direction);
    const double depth = side.Depth;
    double bestResidual = 100000, bestC = 0, bestConcrete = 0, bestSteel = 0;
    const auto putBack = [&] {
        c = bestC;
        concreteStrain = bestConcrete;
        steelStrain = bestSteel;
    };
    c = 0.3 * depth;
    double step = depth / 20;
    for (int i = 0; i < 100; ++i) {
        const double line = side.Edge - side.Sign * k1 * c;
        double area = 0, centroid = 0;
        CompressedPart(direction, line, area, centroid);
        if (area == 0) {
            HingeSectionResults.SectionMoment = 0.1;
            continue;
        }
        concreteStrain = c * curvature / 100;
        steelStrain = ((depth - c) - cover) * curvature / 100;
        const double fc = 0.85 * ConfinedConcreteStress(law, concreteStrain) * area;
        double sum = fc;
        double moment = fc * side.Sign * (centroid - side.Reference);
        const double cap = std::fabs(SteelStressStrainModel(steelStrain, fy));
        for (std::int32_t j = 1; j <= bars.Count; ++j) {
            const double ai = BarArea(bars.Diameter[j]);
            const double pi = side.Sign * (BarCoordinate(bars, j, side.AlongX) - side.Reference);
            const double di = side.Sign * (side.Edge - side.Reference) - pi;
            double sigma = 6000 * (1 - di / c);
            if (sigma > cap) sigma = cap;
            if (sigma < -cap) sigma = -cap;
            if (bars.Stress) bars.Stress[j] = sigma;
            sum += sigma * ai;
            moment += sigma * ai * pi;
        }
        HingeSectionResults.SectionMoment = moment;
        const double squash = (grossArea - ast) * fco + ast * fy;
        if (squash + 1000 < nkg) {
            c = 0;
            concreteStrain = steelStrain = 0.099;
            return;
        }
        if ((nkg < sum && step > 0) || (nkg >= sum && step < 0)) step = -step / 2;
        if (c + 2 * step <= 0) {
            step /= 2;
        } else if (c + 2 * step >= depth) {
            step /= 2;
        }
        const double residual = std::fabs(nkg - sum);
        if (residual < n || residual < 100) return;
        if (c <= 0 || c >= depth) return putBack();
        if (residual < bestResidual) {
            bestResidual = residual;
            bestC = c;
            bestConcrete = concreteStrain;
            bestSteel = steelStrain;
        }
        c += step;
    }
    putBack();
}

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
    out.UltimateNeutralAxis = static_cast<float>(c / 100);
    for (;;) {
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
            const double di = side.Sign * (side.Edge - side.Reference) - pi;
            double sigma = 6000 * (1 - di / c);
            if (sigma > fy) sigma = fy;
            if (sigma < -fy) sigma = -fy;
            if (bars.Stress) bars.Stress[j] = sigma;
            sum += sigma * ai;
            moment += pi * sigma * ai;
        }
        out.SectionMoment = moment;
        yieldCurvature = 100 * (fy / 2000000) / (depth - c);
        out.UltimateNeutralAxis = static_cast<float>(std::max(0.01, c / 100));
        if (std::fabs(sum - nkg) <= 100) return;
        if (sum < nkg) {
            lower = c;
        } else {
            upper = c;
        }
        c = (lower + upper) / 2;
        if (c > 0.99 * depth) {
            out.SectionMoment = 0.1;
            yieldCurvature = 0;
            return;
        }
        if (c < 0.01) break;
        if (std::fabs(lower - upper) < 0.01) return;
    }
    out.SectionMoment = 0.1;
}

}  // namespace engineering

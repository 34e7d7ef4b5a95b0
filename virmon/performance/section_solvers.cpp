#include "virmon/performance/section_solvers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/outline_clipping.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "virmon/performance/material_laws.h"
#include "virmon/performance/performance_inputs.h"

namespace virmon {

SectionCurvatureState SectionCurvature;

namespace {

double BarArea(double diameter) { return diameter * diameter / 127.38; }

}  // namespace

void ConfinedConcreteModel(std::int32_t& materialSet, double& bw, double& h, double& bf, double& as, double& as2,
                           double& ax, double& ay, double& s, double& phi, double& esOut, double& ecOut, double& c,
                           double& legs, double& keOut, double& fcTest, double& fywTest) {
    if (materialSet < 0 || materialSet > 10) rt::Raise(rt::ErrSubscript);
    c = 1;
    const common::MaterialState& mat = common::Materials;
    double fyw = common::SteelStrength(mat.CurrentStirrupClass);
    double fc = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fy = common::SteelStrength(mat.CurrentSteelClass);
    if (fcTest > fc) fc = fcTest;
    if (fywTest > fyw) fyw = fywTest;
    const double c0 = PerformanceInputs.BeamCover;
    phi = std::fabs(phi);
    const double ast = as + as2;
    if (bf < bw) bf = bw;

    const double bo = std::min(60.0, bw - 2 * (c0 - 2));
    const double ho = h - 2 * (c0 - 2);
    if (s == 0) s = 30;
    if (bo > 0 && s > 2 * bo) s = bo;
    if (ho > 0 && s > 2 * ho) s = ho;

    const double legCount = legs < 2 ? 1 : legs;
    const double w = legs < 2 ? bo : bo / legs;
    const double n = w > 0 ? legCount + std::nearbyint((ho - 4) / w) : legCount;
    const double ke = std::fabs(ConfinementEffectiveness(n, w, bo, ho, s, ast, true));
    keOut = ke;
    if (phi == 0) return;

    double rx = 0, ry = 0;
    TransverseRatios(ax, ay, bo, ho, s, rx, ry);
    const ConfinedConcreteLaw law = ConfinedConcreteParameters(fc, fyw, ke, rx, ry, false);
    const double k1 = StressBlockFactor(fc);

    double step = 1;
    for (int i = 0; i < 100; ++i) {
        ecOut = c * phi / 100;
        esOut = (h - c - c0) * phi / 100;
        const double cc = ConfinedConcreteStress(law, ecOut) * bw * k1 * c;
        const double t = SteelStressStrainModel(esOut, fy) * as;
        const double es2 = (c - c0) * phi / 100;
        const double c2 = SteelStressStrainModel(es2, fy) * as2;
        const double r = c2 + cc - t;
        if ((r > 0 && step > 0) || (r <= 0 && step < 0)) step = -step / 10;
        if (c + step < 0 || std::fabs(r) < 100) break;
        c += step;
    }
}

void SectionMomentCurvature(std::int32_t& /*materialSet*/, double& n, std::int32_t& kind, double& dimB, double& dimH,
                            double& ay, double& ax, double& s, double& phi, double& esOut, double& ecOut, double& c,
                            double& legs, double& keOut, double& fcTest) {
    if (phi > 0.9) phi = 0.9;
    const double nk = n * 1000;
    const common::MaterialState& mat = common::Materials;
    const double fyw = common::SteelStrength(mat.CurrentStirrupClass);
    double fc = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fy = common::SteelStrength(mat.CurrentSteelClass);
    const double es = ReinforcementModulus();
    engineering::MemberSectionState& bars = engineering::MemberSection;
    const std::int32_t barCount = bars.SectionBarCount;
    double ast = 0;
    for (std::int32_t j = 1; j <= barCount; ++j) ast += BarArea(bars.SectionBars[j].Diameter);
    if (fcTest > fc) fc = fcTest;
    const double c0 = PerformanceInputs.ColumnCover;

    const double bo = dimB - 2 * (c0 - 2);
    const double ho = dimH - 2 * (c0 - 2);
    double spacing = s == 0 ? 30 : s;
    if (bo > 0 && 2 * bo < spacing) spacing = bo;
    if (ho > 0 && 2 * ho < spacing) spacing = ho;

    double count = 0, w = 0;
    if (barCount < 1) {
        if (legs > 1) {
            w = bo / legs;
        } else {
            w = bo;
            legs = 1;
        }
        count = legs;
    } else {
        count = barCount;
        w = 2 * ((dimH - c0) + (dimB - c0)) / count;
    }
    w = std::min(w, 30.0);
    if (ax < 0) ax = 0;
    if (ay < 0) ay = 0;
    double rx = 0, ry = 0;
    TransverseRatios(ax, ay, bo, ho, spacing, rx, ry);

    double ke = 0;
    if (bo > 0 && ho > 0) {
        for (int i = 0; i < 100 && !(ke > 0); ++i) {
            ke = ConfinementEffectiveness(count, w, bo, ho, spacing, ast);
            if (ke < 0) count = rt::CInt(count / 2);
            if (ke == 0) break;  // the bars fill the core: no confinement
        }
    }
    keOut = std::fabs(ke);
    if (n == 0 || phi == 0) return;

    const common::WorkPolygonState& wp = common::WorkPolygon;
    const int points = wp.WorkPolygonCount;
    std::vector<float> px(static_cast<std::size_t>(std::max(points, 0))), py(px.size());
    double twiceArea = 0;
    for (int j = 1; j <= points; ++j) {
        px[static_cast<std::size_t>(j - 1)] = wp.WorkPolygonX[j];
        py[static_cast<std::size_t>(j - 1)] = wp.WorkPolygonY[j];
        if (j < points)
            twiceArea += double(wp.WorkPolygonX[j]) * wp.WorkPolygonY[j + 1] - double(wp.WorkPolygonX[j + 1]) * wp.WorkPolygonY[j];
    }
    const double ac = std::fabs(twiceArea / 2);

    const ConfinedConcreteLaw law = ConfinedConcreteParameters(fc, fyw, keOut, rx, ry, true);
    const double k1 = std::max(0.5, StressBlockFactor(fc));

    const common::PolygonSectionState& ps = common::PolygonSections;
    double yTop = 0, sg = 1, yRef = 0, depth = 0;
    switch (kind) {
        case 1: yTop = wp.PolygonMaxX, sg = 1, yRef = ps.SectionCentroidX, depth = wp.PolygonMaxX - wp.PolygonMinX; break;
        case 2: yTop = wp.PolygonMinX, sg = -1, yRef = ps.SectionCentroidX, depth = wp.PolygonMaxX - wp.PolygonMinX; break;
        case 3: yTop = wp.PolygonMaxY, sg = 1, yRef = ps.SectionCentroidY, depth = wp.PolygonMaxY - wp.PolygonMinY; break;
        default: yTop = wp.PolygonMinY, sg = -1, yRef = ps.SectionCentroidY, depth = wp.PolygonMaxY - wp.PolygonMinY; break;
    }
    const bool alongX = kind == 1 || kind == 2;
    const double dt = (yTop - yRef) * sg;
    double bestResidual = 100000, bestC = 0, bestEc = 0, bestEs = 0;
    c = 0.3 * depth;
    double step = depth / 20;
    const double squash = (ac - ast) * fc + fy * ast;
    // Each bar's area and its lever about the reference point, along the
    // direction of the call.
    std::vector<double> barAreas(static_cast<std::size_t>(std::max(barCount, 0))), barLever(barAreas.size());
    for (std::int32_t j = 1; j <= barCount; ++j) {
        const engineering::SectionBar& bar = bars.SectionBars[j];
        barAreas[static_cast<std::size_t>(j - 1)] = BarArea(bar.Diameter);
        barLever[static_cast<std::size_t>(j - 1)] = ((alongX ? bar.X : bar.Y) - yRef) * sg;
    }

    const auto takeBest = [&] {
        c = bestC;
        ecOut = bestEc;
        esOut = bestEs;
    };
    if (!(depth > 0)) return takeBest();

    for (int i = 0; i < 100; ++i) {
        const double cut = yTop - sg * k1 * c;
        double zoneArea = 0, zoneCentroid = 0;
        engineering::ClippedSectionArea(kind >= 1 && kind <= 4 ? kind : 4, cut, px.data(), py.data(), px.size(),
                                        zoneArea, zoneCentroid);
        if (zoneArea == 0) {
            // Nothing in compression: every further step would be the same.
            SectionCurvature.SectionMomentSum = 0.1;
            break;
        }
        ecOut = c * phi / 100;
        esOut = (depth - c0 - c) * phi / 100;
        const double fcForce = ConfinedConcreteStress(law, ecOut) * 0.85 * zoneArea;
        double sum = fcForce;
        double moment = fcForce * (zoneCentroid - yRef) * sg;
        const double smax = std::fabs(SteelStressStrainModel(esOut, fy));
        for (std::size_t j = 0; j < barLever.size(); ++j) {
            const double area = barAreas[j], p = barLever[j];
            double sigma = es * 0.003 * (1 + (p - dt) / c);
            if (sigma != 0 && std::fabs(sigma) > smax) sigma = sigma > 0 ? smax : -smax;
            bars.SectionBars[static_cast<std::int32_t>(j) + 1].Stress = static_cast<float>(sigma);
            sum += sigma * area;
            moment += sigma * area * p;
        }
        SectionCurvature.SectionMomentSum = moment;
        if (squash + 1000 < nk) {
            c = 0;
            ecOut = esOut = 0.099;
            return;
        }
        if ((sum > nk && step > 0) || (sum <= nk && step < 0)) step = -step / 2;
        if (c + 2 * step <= 0) {
            step /= 2;
        } else if (c + 2 * step >= depth) {
            step /= 2;
        }
        const double residual = std::fabs(nk - sum);
        if (residual < n || residual < 100) return;
        if (c <= 0 || c >= depth) return takeBest();
        if (residual < bestResidual) {
            bestResidual = residual;
            bestC = c;
            bestEc = ecOut;
            bestEs = esOut;
        }
        c += step;
    }
    takeBest();
}

}  // namespace virmon

#include "virmon/columns/panel_capacity.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "engineering/design/anchor_rod_capacity.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/outline_clipping.h"
#include "model/project/project_model.h"

namespace virmon {

// The bearing stress of the given class and the current steel, through the
// anchor rod computation the printed retrofit check shares.
void PanelRodForce(double diameter, double& force, double& length, std::int32_t concreteClass) {
    const int cls = std::clamp<int>(concreteClass, 0, 20);
    const double fc = 0.8 * common::Materials.ConcreteClassStrength[cls];
    const double fy = common::SteelStrength(common::Materials.CurrentSteelClass);
    const engineering::AnchorRodCapacity r = engineering::AnchorRodCapacityOf(diameter, fc, fy);
    force = r.Capacity;
    length = r.Length;
}

double PanelMomentCapacity(double axial, int direction, double refX, double refY) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    const bool ultimate = common::Materials.DesignMethod == 1;
    double fcd = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    double fyd = common::SteelStrength(common::Materials.CurrentSteelClass);
    if (direction > 0) {
        const float mf = common::MaterialFactor(3);
        if (mf != 0) fcd /= mf;
        if (ultimate && common::Materials.CurrentSteelFactor != 0) fyd /= common::Materials.CurrentSteelFactor;
    }
    const int code = std::abs(direction);
    if (code < 1 || code > 4) return 0.1;
    const bool alongX = code <= 2;
    const double e0 = code == 1 ? w.PolygonMaxX : code == 2 ? w.PolygonMinX : code == 3 ? w.PolygonMaxY : w.PolygonMinY;
    const double r = alongX ? refX : refY;
    const double s = code == 1 || code == 3 ? 1 : -1;
    const double h = alongX ? w.PolygonMaxX - w.PolygonMinX : w.PolygonMaxY - w.PolygonMinY;
    const double k1 = ultimate ? 0.85 : 1.0;
    // The clip keeps the side of the cut towards the compression edge.
    const int keep = code == 1 ? 1 : code == 2 ? 2 : code == 3 ? 3 : 4;
    double lo = 0, hi = 1.2 * h, x = 0.3 * h;
    auto& section = engineering::MemberSection;
    double m = 0.1;
    // The search cuts the same outline at every step: the cut's area and
    // centroid are summed from the work polygon in place.
    if (w.WorkPolygonCount < 3) return 0.1;
    const float* px = &w.WorkPolygonX[1];
    const float* py = &w.WorkPolygonY[1];
    const auto points = static_cast<std::size_t>(w.WorkPolygonCount);
    // Each bar's area and lever from the reference line, the same at every step.
    struct BarTerms {
        double area, y;
    };
    const int bars = std::min(section.SectionBarCount, engineering::MaxSectionBars);
    std::vector<BarTerms> terms(static_cast<std::size_t>(std::max(bars, 0)));
    for (int i = 1; i <= bars; ++i) {
        const engineering::SectionBar& b = section.SectionBars[i];
        terms[static_cast<std::size_t>(i - 1)] = {b.Diameter * b.Diameter / 127.38, ((alongX ? b.X : b.Y) - r) * s};
    }
    for (int guard = 0; guard < 200; ++guard) {
        double ac = 0, c = 0;
        engineering::ClippedSectionArea(keep, e0 - k1 * x * s, px, py, points, ac, c);
        if (ac == 0) return 0.1;
        const double fc = 0.85 * ac * fcd;
        m = fc * (c - r) * s;
        double f = fc;
        const double edge = (e0 - r) * s;
        for (int i = 1; i <= bars; ++i) {
            const auto [area, y] = terms[static_cast<std::size_t>(i - 1)];
            double sigma = ultimate ? ((y - edge) / x + 1) * 6000 : (y + x - edge) * 15 * fcd / x;
            if (std::fabs(sigma) > fyd) sigma = std::copysign(fyd, sigma);
            section.SectionBars[i].Stress = static_cast<float>(sigma);
            f += sigma * area;
            m += sigma * area * y;
        }
        if (std::fabs(axial - f) <= 5) return m;
        if (f < axial)
            lo = x;
        else
            hi = x;
        x = (lo + hi) / 2;
        if (x < 0.01) return 0.1;
        if (std::fabs(lo - hi) < 0.01) return m;
    }
    return m;
}

}  // namespace virmon

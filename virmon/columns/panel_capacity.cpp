#include "virmon/columns/panel_capacity.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "engineering/design/member_section_state.h"
#include "model/project/project_model.h"
#include "virmon/columns/section_clip.h"

namespace virmon {

namespace {

constexpr double Pi = 3.14159265358979323846;

// The moment in the rod at the depth u of zero shear, the bearing pressure
// falling linearly from d·fc at the face to 0 at the depth t.
double RodMoment(double d, double fc, double u, double t) { return d * fc * u * u * (3 * t - 2 * u) / (6 * t); }

struct RodStep {
    double force = 0;
    bool yields = false;
};

RodStep RodAt(double x, double d, double fc, double my) {
    RodStep s;
    const double t = 2 * x / 3;
    s.force = 3 * d * fc * t / 8;
    const double root = t * t - 2 * s.force * t / (d * fc);
    if (root < 0) return s;
    const double u = t - std::sqrt(root);
    s.yields = RodMoment(d, fc, u, t) > my;
    return s;
}

}  // namespace

void PanelRodForce(double diameter, double& force, double& length, std::int32_t concreteClass) {
    const int cls = std::clamp<int>(concreteClass, 0, 20);
    const double fc = 0.8 * common::Materials.ConcreteClassStrength[cls];
    const double fy = common::SteelStrength(common::Materials.CurrentSteelClass);
    const double d = (diameter + 2) / 10;
    const double my = Pi * d * d * d * fy / 32;
    force = 0;
    if (fc <= 0 || d <= 0) {
        length = 0;
        return;
    }
    double x = 5;
    for (; x <= 60; x += 1) {
        const RodStep s = RodAt(x, d, fc, my);
        force = s.force;
        if (s.yields) break;
    }
    if (x > 60) x = 61;
    const double top = x;
    // Tenth steps from one below; integer counting keeps the steps exact.
    for (int k = 0; k <= 10; ++k) {
        x = top - 1 + k / 10.0;
        const RodStep s = RodAt(x, d, fc, my);
        force = s.force;
        if (s.yields) break;
        if (k == 10) x = top + 0.1;
    }
    if (x > 15 * d) {
        const RodStep s = RodAt(15 * d, d, fc, my);
        if (!s.yields) {
            x = 15 * d;
            force = s.force;
        }
    }
    force /= 1000;
    length = x * 10;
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
    for (int guard = 0; guard < 200; ++guard) {
        std::int32_t count = 0;
        double ac = 0, c = 0;
        ClipSectionOutline(keep, e0 - k1 * x * s, count, ac, c);
        if (ac == 0) return 0.1;
        const double fc = 0.85 * ac * fcd;
        m = fc * (c - r) * s;
        double f = fc;
        const double edge = (e0 - r) * s;
        for (int i = 1; i <= section.SectionBarCount && i <= engineering::MaxSectionBars; ++i) {
            engineering::SectionBar& b = section.SectionBars[i];
            const double area = b.Diameter * b.Diameter / 127.38;
            const double y = ((alongX ? b.X : b.Y) - r) * s;
            double sigma = ultimate ? ((y - edge) / x + 1) * 6000 : (y + x - edge) * 15 * fcd / x;
            if (std::fabs(sigma) > fyd) sigma = std::copysign(fyd, sigma);
            b.Stress = static_cast<float>(sigma);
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

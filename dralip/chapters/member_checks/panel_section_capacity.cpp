#include "dralip/chapters/member_checks/panel_section_capacity.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/plan/section_workspace.h"

namespace dralip::member_checks {

PanelCapacityStrengths PanelCapacityUsed;

namespace {

constexpr double NoZone = 0.1;          // kgf·cm: the moment of a section without compression zone
constexpr double ForceTolerance = 5;    // kgf
constexpr double DepthTolerance = 0.01; // cm
constexpr double SteelStrainStress = 6000;  // εcu·Es, kgf/cm²
constexpr double ModularRatio = 15;

}  // namespace

double PanelSectionCapacity(double N, int direction) {
    const common::MaterialState& m = common::Materials;
    const common::WorkPolygonState& w = common::WorkPolygon;
    SectionWorkspaceState& s = SectionWorkspace;
    // 1. and 2. Strengths.
    const float fc = common::ConcreteStrength(m.CurrentConcreteClass), fy = common::SteelStrength(m.CurrentSteelClass);
    const bool ultimate = m.DesignMethod == 1;
    const float factor = common::MaterialFactor(3);
    double fcd = factor != 0 ? fc / factor : fc;
    double fyd = ultimate && m.SteelMaterialFactor != 0 ? fy / m.SteelMaterialFactor : fy;
    if (direction < 0) fcd = fc, fyd = fy;
    PanelCapacityUsed = {fc, fy, static_cast<float>(fcd), static_cast<float>(fyd)};
    // 3. and 4. The compression side, the reference and the depth.
    const int d = std::abs(direction);
    const bool alongX = d == 1 || d == 2;
    const double e = d == 1 ? w.PolygonMaxX : d == 2 ? w.PolygonMinX : d == 3 ? w.PolygonMaxY : w.PolygonMinY;
    const double ref = alongX ? common::PolygonSections.SectionCentroidX : common::PolygonSections.SectionCentroidY;
    const double sign = d == 1 || d == 3 ? 1 : -1;
    const double h = alongX ? w.PolygonMaxX - w.PolygonMinX : w.PolygonMaxY - w.PolygonMinY;
    // 5. The stress block.
    const double k1 = ultimate ? 0.85 : 1;
    // 6. Bisection on the depth of the neutral axis.
    double lower = 0, upper = 1.2 * h, c = 0.3 * h;
    for (;;) {
        std::int16_t count = 0;
        double Ac = 0, yc = 0;
        CompressionZoneCut(static_cast<std::int16_t>(d), e - sign * k1 * c, count, Ac, yc);
        if (Ac == 0) return NoZone;
        const double Fc = 0.85 * fcd * Ac, ymax = sign * (e - ref);
        double M = Fc * sign * (yc - ref), sum = Fc;
        for (std::int32_t i = 1; i <= s.SectionBarCount; ++i) {
            const double Ai = s.SectionBarDiameter[i] * s.SectionBarDiameter[i] / 127.38;
            const double yi = sign * (s.SectionBarAxisPos[i] - ref);
            double sigma = ultimate ? SteelStrainStress * (1 + (yi - ymax) / c) : ModularRatio * fcd * (c + yi - ymax) / c;
            if (std::fabs(sigma) > fyd) sigma = sigma < 0 ? -fyd : fyd;
            s.SectionBarStress[i] = sigma;
            sum += sigma * Ai;
            M += yi * sigma * Ai;
        }
        if (std::fabs(sum - N) <= ForceTolerance) return M;
        if (sum < N) lower = c;
        else upper = c;
        c = (lower + upper) / 2;
        if (c < DepthTolerance) return NoZone;
        if (std::fabs(lower - upper) < DepthTolerance) return M;
    }
}

}  // namespace dralip::member_checks

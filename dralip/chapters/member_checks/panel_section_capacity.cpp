/*
 * Turns the section in work into the inputs of the shared neutral-axis search and returns the
 * moment it finds. Materials, outline extents, centroid and bars come from shared state, so the
 * caller has to set these up first. The search calls back twice: to cut the compression zone at a
 * trial line and to store the bar stresses in the workspace.
 */
#include "dralip/chapters/member_checks/panel_section_capacity.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/walls/panel_moment_search.h"

namespace dralip::member_checks {

PanelCapacityStrengths PanelCapacityUsed;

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
    // Comes after the factored values so that it overrides both; for direction -2 the design
    // strengths equal the class strengths, while edge and sign are still those of 2.
    if (direction < 0) fcd = fc, fyd = fy;
    PanelCapacityUsed = {fc, fy, static_cast<float>(fcd), static_cast<float>(fyd)};
    // 3. and 4. The compression side, the reference and the depth.
    const int d = std::abs(direction);
    const bool alongX = d == 1 || d == 2;
    const double e = d == 1 ? w.PolygonMaxX : d == 2 ? w.PolygonMinX : d == 3 ? w.PolygonMaxY : w.PolygonMinY;
    const double ref = alongX ? common::PolygonSections.SectionCentroidX : common::PolygonSections.SectionCentroidY;
    const double sign = d == 1 || d == 3 ? 1 : -1;
    const double h = alongX ? w.PolygonMaxX - w.PolygonMinX : w.PolygonMaxY - w.PolygonMinY;
    // 5. and 6. The stress block; the search of the neutral axis depth.
    engineering::PanelMomentSearchInputs in;
    in.Edge = e, in.Sign = sign, in.Reference = ref, in.Depth = h, in.Fcd = fcd, in.Fyd = fyd, in.Ultimate = ultimate;
    // A negative bar count is raised to 0 before the cast, which would otherwise ask for a huge
    // vector.
    std::vector<engineering::PanelBarTerm> bars(static_cast<std::size_t>(std::max(s.SectionBarCount, 0)));
    // Workspace bars count from 1, the vector from 0. A 16 mm bar gives 256 / 127.38 = 2.01 cm².
    // Offsets are positive towards the compression side: with the reference at 100, direction 2
    // and x = 20 give -(20 - 100) = 80.
    for (std::int32_t i = 1; i <= s.SectionBarCount; ++i)
        bars[static_cast<std::size_t>(i - 1)] = {s.SectionBarDiameter[i] * s.SectionBarDiameter[i] / 127.38,
                                                 sign * ((d == 3 || d == 4 ? s.SectionBarY[i] : s.SectionBarX[i]) - ref)};
    return engineering::PanelMomentSearch(
        in, N, bars,
        [&](double line, double& Ac, double& yc) {
            std::int16_t count = 0;
            CompressionZoneCut(static_cast<std::int16_t>(d), line, count, Ac, yc);
        },
        [&](std::size_t i, double sigma) { s.SectionBarStress[static_cast<std::int32_t>(i) + 1] = sigma; });
}

}  // namespace dralip::member_checks

/*
 * Adapts the nonlinear chapters' section and damage routines to the outside tables. Those routines
 * hand several results back through their arguments, so each function copies its inputs to local
 * variables, makes the call and returns the one value the tables need.
 */
#include "dralip/performance/outside/strain_zone_codes.h"

#include "dralip/performance/nonlinear/hinge_sections.h"
#include "model/results/records.h"

namespace dralip::outside {

// Curvature goes in as 0, since the term ke is wanted and not a strain state. The leg count is
// narrowed to 16 bits, and bw also serves as the effective width.
float BeamConfinementTerm(double material, double bw, double h, double top, double bottom, double asw, double legsAsw,
                          double spacing, std::int32_t legs) {
    std::int32_t m = static_cast<std::int32_t>(material);
    double width = bw, depth = h, effective = bw, as = top, as2 = bottom, a1 = asw, a2 = legsAsw, s = spacing;
    double curvature = 0, steelStrain = 0, concreteStrain = 0, c = 0;
    std::int16_t sets = static_cast<std::int16_t>(legs);
    float ke = 0;
    nonlinear::ConfinedConcreteModel(m, width, depth, effective, as, as2, a1, a2, s, curvature, steelStrain, concreteStrain, c, sets, ke);
    return ke;
}

// Works without axial force and gives the same tie area to both directions; bending selects the
// direction.
float ColumnConfinementTerm(double material, std::int32_t bending, double across, double along, double asw, double spacing,
                            std::int32_t legs) {
    std::int32_t m = static_cast<std::int32_t>(material), direction = bending, legCount = legs;
    double n = 0, b = across, h = along, ab = asw, ah = asw, s = spacing, curvature = 0, steelStrain = 0, concreteStrain = 0, c = 0;
    float ke = 0, altStrength = 0;
    nonlinear::SectionMomentCurvature(m, n, direction, b, h, ab, ah, s, curvature, steelStrain, concreteStrain, c, legCount, ke,
                                      altStrength);
    return ke;
}

// Keeps the code and drops the strain range.
std::string SteelStrainCode(double strain) {
    std::string range, code;
    nonlinear::ClassifyBeamDamage(strain, range, code);
    return code;
}

// Serves beam ends as well as column ends.
std::string ConcreteStrainCode(double strain, float confinement, float shearRatio) {
    std::string range, code;
    float factor = shearRatio;
    nonlinear::ClassifyColumnDamage(strain, confinement, 1.0, range, code, factor);
    return code;
}

void CircleSection(std::int32_t column) { nonlinear::CircleSectionPoints(column); }

}  // namespace dralip::outside

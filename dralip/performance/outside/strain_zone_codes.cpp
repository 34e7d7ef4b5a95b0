#include "dralip/performance/outside/strain_zone_codes.h"

#include "common/helpers/stand_ins.h"

namespace dralip::outside {

using common::ReachStandIn;
using common::StandIn;

float BeamConfinementTerm(double, double, double, double, double, double, double, double, std::int32_t) {
    ReachStandIn(StandIn::ConfinedConcreteModel);
    return 0;
}

float ColumnConfinementTerm(double, std::int32_t bending, double, double, double, double, std::int32_t) {
    ReachStandIn(StandIn::SectionMomentCurvature, bending);
    return 0;
}

std::string SteelStrainCode(double) {
    ReachStandIn(StandIn::ClassifyBeamDamage);
    return "  ";
}

std::string ConcreteStrainCode(double, float, float) {
    ReachStandIn(StandIn::ClassifyColumnDamage);
    return "  ";
}

void CircleSection(std::int32_t column) { ReachStandIn(StandIn::CircleSectionPoints, column); }

}  // namespace dralip::outside

#include "dralip/retrofit/rod_shear_capacity.h"

#include <algorithm>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/anchor_rod_capacity.h"

namespace dralip::retrofit {

RodCapacity RodShearCapacity(double diameter, int concreteClass) {
    const common::MaterialState& m = common::Materials;
    const double sigma = 0.8 * m.ConcreteClassStrength[std::clamp(concreteClass, 0, 20)];
    const double fy = common::SteelStrength(m.BeamColumnSteelClass);
    const engineering::AnchorRodCapacity r = engineering::AnchorRodCapacityOf(diameter, sigma, fy);
    return {r.Capacity, r.Length};
}

}  // namespace dralip::retrofit

/*
 * The wall's first joint decides whether the shear is read directly from the beam's record or
 * worked out from its end moments.
 */
#include "engineering/walls/panel_connection_shear.h"

#include <algorithm>
#include <cmath>

namespace engineering {

double PanelConnectionShear(const model::VerticalMemberRecord& wall, const model::BeamRecord& beam, int k,
                            double columnCentres, bool* unworked) {
    using VM = model::VerticalMemberRecord;
    using BR = model::BeamRecord;
    if (wall.Get(VM::WallFirstJoint) > 0)
        return std::max(std::fabs(beam.Get(BR::LeftTorsion, k)), std::fabs(beam.Get(BR::RightTorsion, k)));
    if (columnCentres == 0) {
        // Never cleared here, so the caller sets it to false beforehand.
        if (unworked) *unworked = true;
        return 0;
    }
    // The signs count in the sum: moments 30 and -10 over 4 m give 5, not 10.
    return std::fabs(beam.Get(BR::LeftMoment, k) + beam.Get(BR::RightMoment, k)) / columnCentres;
}

}  // namespace engineering

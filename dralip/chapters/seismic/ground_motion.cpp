/*
 * Reads two values from the project: the spectrum table's Sds for ground-motion levels 1 to 4,
 * with the model's own SpectralAccelerationS standing in when the level is outside that range or
 * the entry is 0, and the storey overstrength from the engineering formulas.
 */
#include "dralip/chapters/seismic/ground_motion.h"

#include <algorithm>

#include "engineering/seismic/basement_overstrength.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::seismic {

float GroundMotionSds() {
    const model::ProjectModel& m = model::Model;
    const int level = m.Setting11_6Tens;
    const float sds = level >= 1 && level <= 4 ? model::GroundMotionSpectraOf(m).Sds[level] : 0;
    return sds == 0 ? m.SpectralAccelerationS : sds;
}

float StoreyOverstrengthFactor(long storey) {
    // The codes with an Sds spectrum give the basement storeys their own value.
    const int code = model::Options.SeismicCodeIndex();
    return engineering::StoreyOverstrength(
        engineering::ProjectStoreyOverstrengthInputs(storey, code == 6 || code == 8 || code == 9));
}

}  // namespace dralip::seismic

#include "dralip/chapters/seismic/ground_motion.h"

#include <algorithm>

#include "engineering/seismic/basement_overstrength.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"

namespace dralip::seismic {

float GroundMotionSds() {
    const model::ProjectModel& m = model::Model;
    const int level = m.Setting11_6Tens;
    const float sds = level >= 1 && level <= 4 ? model::GroundMotionSpectraOf(m).Sds[level] : 0;
    return sds == 0 ? m.SpectralAccelerationS : sds;
}

float StoreyOverstrengthFactor(long storey) {
    const model::ProjectModel& m = model::Model;
    engineering::StoreyOverstrengthInputs in;
    in.StoreyLevel = m.StoreyTable[std::clamp<long>(storey, 0, 99)].Level;
    in.BasementLevelX = m.SeismicLoadLevel;
    in.BasementLevelY = m.Setting7_6;
    // The codes with an Sds spectrum give the basement storeys their own value.
    const int code = model::Options.SeismicCodeIndex();
    in.BasementCode = code == 6 || code == 8 || code == 9;
    const auto& v = model::SeismicResults.BasementValues;
    for (int k = 0; k < 4; ++k) in.Shares[k] = v[k + 1];
    in.Rx = m.BehaviourFactorX;
    in.Ry = m.BehaviourFactorY;
    in.D = m.Setting11_1;
    return engineering::StoreyOverstrength(in);
}

}  // namespace dralip::seismic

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
    const float bx = m.SeismicLoadLevel, by = m.Setting7_6;
    const float top = std::max(bx, by);
    const float d = m.Setting11_1;
    float result = d;
    const int code = model::Options.SeismicCodeIndex();
    const bool sdsSpectrum = code == 6 || code == 8 || code == 9;
    if (0.2f < by + bx && sdsSpectrum) {
        const auto& v = model::SeismicResults.BasementValues;
        const float ry = m.BehaviourFactorY == 0 ? m.BehaviourFactorX : m.BehaviourFactorY;
        result = engineering::BasementOverstrength(v[1], v[2], v[3], v[4], m.BehaviourFactorX, ry, d);
    }
    const long s = std::clamp<long>(storey, 0, 99);
    return m.StoreyTable[s].Level > top ? d : result;
}

}  // namespace dralip::seismic

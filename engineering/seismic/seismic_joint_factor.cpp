/*
 * Two stateless rules, one choosing the importance factor and one turning R into α; both replace a
 * zero importance by 1, so the division by it stays defined.
 */
#include "engineering/seismic/seismic_joint_factor.h"

#include "model/project/project_model.h"

namespace engineering {

float SpectrumImportanceFactor(const model::ProjectModel& m) {
    const float i = m.EffectiveImportance > 0 ? m.EffectiveImportance : m.ImportanceFactor;
    return i != 0 ? i : 1.0f;
}

float SeismicJointFactor(int seismicCode, double r, double jointFactor, double importance) {
    const double i = importance != 0 ? importance : 1.0;
    return static_cast<float>(seismicCode == 6 ? jointFactor * r / i : r / 4);
}

}  // namespace engineering

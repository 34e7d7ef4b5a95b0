#pragma once
// The factor j of the TBDY 2018 seismic-joint gap (alpha = R x j / I), one
// value for the viewer's seismic report and the printed seismic joint
// chapter: the options give it at no place either program knows, so it is
// the named setting SeismicJointGapFactor; a value below 0.2 is taken as 0.5.

#include "model/settings/named_settings.h"

namespace model {

inline double SeismicJointGapFactor() {
    const double j = NamedSettingValue("SeismicJointGapFactor");
    return j < 0.2 ? 0.5 : j;
}

}  // namespace model

// The ground-motion level the project is assessed at
// (BuildingSpec::groundMotionLevel, 1 to 4 for DD1 to DD4): under the new
// codes (2018 rules, IBC2015, ASCE7) the project text's level and the
// design spectra of the four levels, so that the data block's probability
// text and spectral pair, the pushover's performance point and the
// building's decision all follow the chosen level. The spectra are those
// of a soil class ZC site: DD1 the rare, DD4 the frequent earthquake.

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

void ApplyGroundMotionLevel(const BuildingSpec& spec) {
    if (spec.groundMotionLevel < 1 || spec.groundMotionLevel > 4) return;
    const int code = spec.seismicCode;
    if (code != 6 && code != 8 && code != 9) return;
    model::ProjectModel& m = model::Model;
    m.Setting11_6Tens = spec.groundMotionLevel;
    // Sds / Sd1 of DD1 and DD4 beside DD2 (1.44 / 0.525) and DD3 (0.6 / 0.2).
    m.Setting12_2 = 2.16f, m.Setting12_3 = 0.84f;
    m.Setting12_4 = 0.36f, m.Setting12_5 = 0.13f;
}

}  // namespace demo

// The ground-motion level the project is assessed at
// (BuildingSpec::groundMotionLevel, 1 to 4 for DD1 to DD4), written as the
// project text holds it, so that the printed assessment's data block, the
// pushover's performance point and the building's decision all follow it:
//
//  - under the new codes (2018 rules, IBC2015, ASCE7) the level and the
//    design spectra Sds / Sd1 of all four levels, those of a soil class ZC
//    site (DD1 the rare, DD4 the frequent earthquake);
//  - under the older codes, which know three levels by the design spectrum
//    multiplier, the level and the importance factor of its earthquake:
//    1.5 for DD1 (2 % in 50 years), 1.0 for DD2 (10 %), 0.5 for DD3 (50 %);
//    DD4 has no multiplier there and is left to the new codes.

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

void ApplyGroundMotionLevel(const BuildingSpec& spec) {
    const int level = spec.groundMotionLevel;
    if (level < 1 || level > 4) return;
    model::ProjectModel& m = model::Model;
    const int code = spec.seismicCode;
    if (code == 6 || code == 8 || code == 9) {
        m.Setting11_6Tens = level;
        // DD1 and DD4 beside DD2 (1.44 / 0.525) and DD3 (0.6 / 0.2).
        m.Setting12_2 = 2.16f, m.Setting12_3 = 0.84f;
        m.Setting12_4 = 0.36f, m.Setting12_5 = 0.13f;
    } else if (level <= 3) {
        static constexpr float Multiplier[] = {0, 1.5f, 1.0f, 0.5f};
        m.Setting11_6Tens = level;
        m.ImportanceFactor = Multiplier[level];
    }
}

}  // namespace demo

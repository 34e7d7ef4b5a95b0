/*
 * Turns one joint's stored results into the number that the contours show. The level fitting and
 * the band fill both call it, so they work on the same values; component, load case and moment
 * rotation are read from FeaDisplay at the moment of the call.
 */
#include "virmon/fea/plate_joint_value.h"

#include <cmath>

#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/masonry_building.h"

namespace virmon {

double FeaJointValue(std::int32_t joint, int set) {
    const FeaDisplayState& d = FeaDisplay;
    const model::FeaJointResultRecord& r = model::FeaModel.FeaGdep.at(static_cast<std::size_t>(joint));
    // The second set lies six rows further on: component 3 reads row 3 or row 9.
    const int c = d.FeaLoadCase, r0 = set == 0 ? 0 : 6, component = d.FeaComponent;
    if (d.FeaMomentRotation == 1 && (component == 1 || component == 2)) {
        const float a = d.FeaMomentAngle;
        const float ca = std::cos(a), sa = std::sin(a);
        // Angle 0 gives row 4 back; rows 4 to 6 holding 3, 1 and 2 give 1.5 + 0.5 + 2 = 4 at 45
        // degrees. Returning here skips the peak cut at the end.
        return static_cast<float>(ca * ca * r.Stress(c, r0 + 4) + sa * sa * r.Stress(c, r0 + 5) +
                                  2 * sa * ca * r.Stress(c, r0 + 6));
    }
    float value = 0;
    switch (component) {
        case 1: value = r.Stress(c, r0 + 4); break;
        case 2: value = r.Stress(c, r0 + 5); break;
        case 3: value = r.Stress(c, r0 + 3); break;
        case 6: value = r.Stress(c, r0 + 6); break;
        case 4:
        case 5: {
            value = r.Stress(c, r0 + (component == 4 ? 1 : 2));
            if (FeaMasonryBuildingFlags() > 0 && d.FeaToolViewState > 0 && d.FeaMainViewKind == 3) {
                const float w = r.Disp(0, model::FeaJointResultRecord::WallThicknessRow);
                value = 10 * value / (w > 0 ? w : 20);
            }
            if (component == 4 && d.TopBarPage == 3) {
                const float n1 = r.Stress(c, 1), n2 = r.Stress(c, 2);
                if (d.DiaphragmForceMode == 0) {
                    // The magnitude takes its sign from one of the two forces: 3 and -4 give -5 in
                    // case 9 but 5 in case 11.
                    value = static_cast<float>(std::hypot(static_cast<double>(n1), static_cast<double>(n2)));
                    if (((c == 9 || c == 10) && n2 < 0) || ((c == 11 || c == 12) && n1 < 0)) value = -value;
                } else if (d.DiaphragmForceMode == 1) {
                    if (c == 9 || c == 10) value = n2;
                    else if (c == 11 || c == 12) value = n1;
                } else if (d.DiaphragmForceMode == 2) {
                    value = r.Stress(c, 9);
                }
            }
            break;
        }
        // Downward movement counts as positive stress: -0.002 with a modulus of 5000 gives 10.
        case 7: return -static_cast<double>(r.Disp(c, 3)) * model::Model.SubgradeModulus;
        default: return 0;
    }
    // A peak becomes zero and is not clamped to the limit: 25 gives 0, while 20 stays.
    if ((component == 1 || component == 2 || component == 6) && (value < -20 || value > 20)) value = 0;
    if (component == 3 && (value < -2 || value > 2)) value = 0;
    return value;
}

}  // namespace virmon

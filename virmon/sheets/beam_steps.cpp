/*
 * Measures how far the tops or the bottoms of two meeting beams differ, from the model's offsets,
 * depths and haunches. Both functions take the top offset of b1 at its end and that of b2 at its
 * start, or at its end when both beams end at the same joint.
 */
#include "virmon/sheets/beam_steps.h"

#include <cmath>

#include "model/geometry/model_fields.h"

using namespace model;

namespace virmon {

using namespace sheetfields;

double BeamTopStep(std::int32_t b1, std::int32_t b2) {
    if (b1 == 0 || b2 == 0) return 50;
    const double t1 = TopOffsetEnd(b1);
    const double t2 = EndJoint(b1) == EndJoint(b2) ? TopOffsetEnd(b2) : TopOffsetStart(b2);
    return std::fabs(t1 - t2);
}

double BeamBottomStep(std::int32_t b1, std::int32_t b2) {
    if (b1 == 0 || b2 == 0) return 50;
    // With top offsets 0 and -10 and depths 50 and 40 both bottoms lie at -50: the step is 0
    // though the tops differ by 10.
    double bottom1 = static_cast<double>(TopOffsetEnd(b1)) - BeamDepth(b1);
    double bottom2 = (EndJoint(b1) == EndJoint(b2) ? static_cast<double>(TopOffsetEnd(b2))
                                                   : static_cast<double>(TopOffsetStart(b2))) -
                     BeamDepth(b2);
    // Which end of each beam lies at the joint; the first case that holds.
    int end1 = 0, end2 = 0;  // 1 start, 2 end
    if (StartJoint(b1) == EndJoint(b2)) {
        end1 = 1, end2 = 2;
    } else if (StartJoint(b1) == StartJoint(b2)) {
        end1 = 1, end2 = 1;
    } else if (EndJoint(b1) == StartJoint(b2)) {
        end1 = 2, end2 = 1;
    } else if (EndJoint(b1) == EndJoint(b2)) {
        end1 = 2, end2 = 2;
    }
    // An end of 0, when no joint is shared, ignores the haunches.
    auto haunched = [](std::int32_t b, int end) {
        return end == 1 ? HaunchStart(b) > 0 : end == 2 ? HaunchEnd(b) > 0 : false;
    };
    if (haunched(b1, end1)) bottom1 -= HaunchDepth(b1);
    if (haunched(b2, end2)) bottom2 -= HaunchDepth(b2);
    return std::fabs(bottom1 - bottom2);
}

}  // namespace virmon

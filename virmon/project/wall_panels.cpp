/*
 * Grouping beams and adding support columns change nothing; the mid-span crossing comes back as
 * zeros.
 */
#include "virmon/project/wall_panels.h"

namespace virmon {

void GroupPanelBeams(int32_t&, int32_t) {}
void AddPanelSupportColumns() {}
void MidspanCrossAxis(int32_t, int32_t& xIndex, int32_t& yIndex, double& length) {
    xIndex = 0;
    yIndex = 0;
    length = 0;
}

}  // namespace virmon

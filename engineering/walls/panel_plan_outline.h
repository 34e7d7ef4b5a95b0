#pragma once
// The plan outline of a shear-wall panel for the shear-wall to diaphragm
// transfer check, as both programs build it: the strip between the panel's
// two faces, cut back at each end to the outline of the column it meets, with
// the column's points between the two face crossings, closed (its first point
// repeated last) in the work polygon, in metres.

#include <cstdint>

namespace engineering {

struct PanelOutlineRules {
    // Fills the work polygon with column `column`'s outline on node `node`,
    // in cm about the node point, grown by 1 cm.
    void (*ColumnOutline)(std::int32_t node, std::int32_t column) = nullptr;
    // Degrees per radian of the face search's directions.
    double DegreesPerRadian = 57.2957795130823;
    // An end column of more than 100 points, or an outline of more than 500,
    // leaves a line in the project's error list (the column is left out, the
    // outline stops at 500 points either way).
    bool LogLimits = false;
};

// The viewer's sheet: `model::BuildColumnOutline` with a 37-point circle, the
// limits logged.
PanelOutlineRules ViewerPanelOutlineRules();

// Panel `panel` (a beam-table index) between its start and end columns
// (column-table indices, 0 none). The face lines are held as values. A panel
// without usable end columns gives the strip between its crossing axes; a
// circular end column, a polygon wall column and a column without an outline
// leave that end at the axis crossings.
void PanelPlanOutline(std::int32_t panel, std::int32_t startColumn, std::int32_t endColumn,
                      const PanelOutlineRules& rules);

// Moves (px, py) to the foot of the perpendicular on the line through the
// two points and returns the distance from the point to the foot, or 10000
// when the foot lies off the segment (its distances to the two ends sum to
// at least the segment's length + 0.001).
double PointFootOnSegment(double x1, double y1, double x2, double y2, double& px, double& py);

}  // namespace engineering

#pragma once
// The option values the joint and column shear chapters read, loaded once
// by the start-up; tests reset them with `JointSettings = JointSettingValues{}`
// and load them again with LoadJointSettings().

#include "engineering/design/column_design_forces.h"

namespace dralip::joints {

struct JointSettingValues {
    // Confinement rules in force: 1 Asw1, 2 rho1, 4 Asw2, 8 rho2; 16 polygon
    // columns checked as rectangles. 0 leaves the confinement table out.
    int ConfinementOptions = 0;
    double ColumnCover = 0;          // cm
    double FrictionCoefficient = 0;  // mu of the work joints
    double TieSpacingLimit = 25;     // cm, the largest tie spacing (at least 25)
    double TieLegFactor = 0;         // tie-leg spacing as a multiple of the tie diameter
    // 0 leaves cantilevers that carry no column out of a joint.
    int CantileverOption = 0;
    // 0 lets the larger top bars running through of two continuous beams count.
    int NeighbourBarOption = 0;
    // A polygon section this much longer one way acts as a wall the other way.
    double WallAspectRatio = 0;
    // 1 when the design multiplied the strong columns by 1/alpha.
    int StrongColumnAmplified = 0;
    // The infill wall option (options 24.3; below 1 it reads 1010): walls
    // thicker than its last three digits (cm) count in the clear heights.
    int InfillWallOption = 0;
    // 1: the capacity shears of the columns are limited to the design shear
    // with the amplified seismic load (the viewer's column check reads the same).
    int ShearLimitOption = 0;
    // The seismic combination values the governing seismic pairs take.
    engineering::SeismicCaseSettings Seismic;
};

extern JointSettingValues JointSettings;

void LoadJointSettings();

// The infill wall option of the clear heights as the printed chapters take
// it: options 24.3, 1010 when below 1.
int PrintedInfillWallOption();

}  // namespace dralip::joints

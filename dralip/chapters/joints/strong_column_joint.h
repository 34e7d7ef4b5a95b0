#pragma once
// The strong-column rule at the top joint of a column: the beams whose end
// lies on the joint with their support moment capacities projected on the
// column's axes, the capacities of the column and of the column above, and
// per direction the exemption that takes the rule off; the storey shares of
// the passing columns; the printed texts of the exemptions.
// Tests reset the state with `StrongColumns = StrongColumnState{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "engineering/joints/strong_column_joint_core.h"
#include "platform/rt/table.h"

namespace dralip::joints {

// Why the rule does not apply in a direction.
enum StrongColumnExemption : std::int32_t {
    ExemptNone = 0,
    ExemptWallWeakDirection = engineering::StrongJointWallWeakDirection,
    ExemptTopLevel = engineering::StrongJointTopLevel,
    ExemptLowAxialForce = engineering::StrongJointLowAxialForce,
    ExemptBasement = engineering::StrongJointBasement,
    ExemptPanelEndZone = engineering::StrongJointPanelEndZone,
};

struct StrongColumnJointResult {
    // In: above 0 leaves the beams of shear-wall panels out. Out: the beams found.
    std::int32_t BeamCount = 0;
    // In: the capacities of the beams, of the column and of the column above
    // with the bars found in them (an existing building's survey) in place
    // of the design.
    bool ExistingBars = false;
    std::int32_t CodeX = 0, CodeY = 0;
    double Cap[4] = {0, 0, 0, 0};       // the column: x +, x -, y +, y - (t·m)
    double UpCap[4] = {0, 0, 0, 0};     // the column above; 0 none
    double BeamXPos = 0, BeamXNeg = 0, BeamYPos = 0, BeamYNeg = 0;
    std::string UpperLabel;             // the column above, empty none
    double ColumnAngle = 0;             // degrees, rectangles only
    std::int32_t SmallAxialX = 0, SmallAxialY = 0;
    double BeamDepth = 0;               // cm, the deepest beam below 150
    // False when the joint has more beams than a joint holds
    // (engineering::MaxStrongJointBeams): the column is left out of the
    // storey sums and nothing else is filled.
    bool Complete = true;
};

struct StrongColumnState {
    // The beams of the last joint, 1..count.
    std::vector<std::int32_t> JointBeamRow{0};
    std::vector<double> JointBeamAngle{0};
    std::vector<std::int32_t> JointBeamEnd{0};
    std::vector<double> JointBeamMomentPos{0};
    std::vector<double> JointBeamMomentNeg{0};
    std::vector<std::int32_t> JointBeamDirection{0};
    // Beam moments per joint side, accumulated while JointTableRow is above 0.
    rt::Table<rt::Table<double, 0, 10>, 0, 10> JointMomentTable;
    std::int32_t JointTableRow = 0;
    // Storey sums by seismic row.
    rt::Table<double, 0, 1111> ColumnShearX, ColumnShearY;
    rt::Table<double, 0, 1111> StrongColumnShearX, StrongColumnShearY;
    std::vector<std::int32_t> StrongColumnFailure;  // by vertical-member index: 1 x fails, 2 y fails
    std::int32_t StrongColumnStoreyOk = 0;
    // While a chapter runs: each column's capacities, axial load ratios and
    // section extents, worked out once per strength basis (a column is asked
    // for as itself and as the column above, in the storey pass and in the
    // table).
    engineering::JointCapacityCache Capacities;
};

extern StrongColumnState StrongColumns;

// The column's ".COL" record is in the first vertical-member buffer.
// characteristic 1: class strengths for the column and the beams.
void StrongColumnJointCheck(std::int32_t column, std::int32_t characteristic, StrongColumnJointResult& joint);

// Every column's check, its failure bits and the storey sums; the verdict
// against 0.70 of the storey shear.
void StrongColumnStoreyRatios();

// Keeps each column's capacities from the first ask until EndKeptCapacities.
void BeginKeptCapacities();
void EndKeptCapacities();

// The text of an exemption code in the current language; code 2, and code
// 0 unless the strong columns were amplified and the text is not " ò",
// leave the text as it is.
void StrongColumnConditionText(std::string& text, std::int32_t code);

}  // namespace dralip::joints

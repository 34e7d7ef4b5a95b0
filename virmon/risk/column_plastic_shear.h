#pragma once
// The shear force a column must carry when the members at its two joints
// reach their capacity moments (the column-beam balanced plastic capacity
// rule of the 2019 risky-building rules), one value per loading sense +X,
// -X, +Y, -Y, and the rows of its table in the report list. The joint
// quantities come from BalancedJointCapacities, once for the column's top
// joint and once for the top joint of the column below.
// Tests reset the state with `BalancedTable = BalancedTableState{}`.

#include "engineering/joints/balanced_column_shear_terms.h"
#include <array>
#include <cstdint>

namespace virmon {

class ReportLines;

// The globals of the balanced-capacity table, set by the marking pass.
struct BalancedTableState {
    std::int32_t BalancedTableStarted = 0;
    std::int32_t BalancedTableLastColumn = 0;
};
extern BalancedTableState BalancedTable;

// Senses in the order +X, -X, +Y, -Y (index 0..3).
struct BalancedJoint {
    std::int32_t BeamCount = 0;
    std::array<double, 4> Own{};    // Mc of the column
    std::array<double, 4> Above{};  // Mc of the column across the top joint, 0 none
    std::array<double, 4> Beams{};  // Sb: +X, +Y not negative, -X, -Y not positive
};

// The beams at the top joint of `column` (".COL" record and column-table
// index) and the column capacities there. mode 1 takes the class strengths
// without material factors; panelBeams above 0 leaves the beams of wall
// panels out. Reads into the shared record buffers.
void BalancedJointCapacities(std::int32_t column, std::int32_t mode, std::int32_t panelBeams, BalancedJoint& joint);

// What one call works out, for the table and for tests.
struct ColumnPlasticShearValues {
    bool Skipped = true;
    bool PanelEnd = false;          // wall-panel beams end at the column
    double Lnx = 0, Lny = 0;
    float Hsx = 0, Hsy = 0;
    BalancedJoint Top, Bottom;
    std::array<double, 4> Below{};  // Mc of the column below
    std::array<double, 4> Mu{}, Ma{};
    std::array<float, 4> Ve{};      // before the cap
    double Ve2x = 0, Ve2y = 0;
};

// ve[1..4] receive Ve of +X, -X, +Y, -Y (t) after the cap, all 0 for a
// skipped column; spare1 and spare2 are set to 0. reportFlag not 0 writes
// the column's rows into `out` (may be null with flag 0).
void ReportColumnPlasticShear(std::int32_t column, std::array<double, 5>& ve, double& spare1, double& spare2,
                              std::int32_t reportFlag, ReportLines* out);

// The end moment of one sense at a joint: the beams' sum times the
// column's share, at most the column's own capacity, when the columns there
// (`columns`, the sum of both capacities) are stronger than k times the
// beams; otherwise the column's own capacity.
using engineering::BalancedEndMoment;

// While kept (a report's run over the building, which changes no bars or
// forces), each column's capacities, joint quantities and balanced shear are
// worked out once; dropping them (false) makes every call work them out
// afresh.
void KeepBalancedCapacities(bool keep);

// The values of the last call.
const ColumnPlasticShearValues& LastColumnPlasticShear();

}  // namespace virmon

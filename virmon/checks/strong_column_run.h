#pragma once
// The strong-column check over the building: at the top joint of every
// column the column capacities against 1.2 times the beam capacities, the
// failing columns and beam ends marked in the result files, the capacities
// the failing columns would need, and per diaphragm the earthquake shear of
// the walls and passing columns (Vs) against the whole shear (Vk); then the
// storey factors Vk / Vs of the passing columns, and the storey shear table
// of the capacity assessment.
// Tests reset the state with `CheckRuns = CheckRunState{}`.

#include <cstdint>
#include <vector>

#include "platform/rt/table.h"

namespace virmon {

// Per diaphragm row d (1..DiaphragmCount, index 0 unused): the earthquake
// shear of the row's columns and walls (Vk) and the part of it carried by the
// walls and by the columns that pass the check (Vs), in X and in Y.
struct StrongColumnSums {
    std::int32_t DiaphragmCount = 0;
    std::vector<double> Vsx, Vkx, Vsy, Vky;

    // Sized for `count` rows, all sums 0.
    void Reset(std::int32_t count);
};

// Building results of the run.
inline constexpr std::int32_t StrongColumnAllPass = 2;       // every evaluated Vs/Vk at least 0.999
inline constexpr std::int32_t StrongColumnStoreysHold = 1;   // some below 0.999, none below 0.70
inline constexpr std::int32_t StrongColumnStoreyFails = 0;   // some below 0.70
inline constexpr std::int32_t StrongColumnNotAvailable = -1;
// The start-up's run whose held record writes could not be committed: taken
// as a failing check (a run that meets an error while reading still judges
// the sums gathered up to then).
inline constexpr std::int32_t StrongColumnRunError = -2;

struct CheckRunState {
    int32_t StrongColumnResult = 0;
    int32_t StrongColumnRuns = 0;
    StrongColumnSums Sums;
    // Per column: bit value 1 fails in X, 2 fails in Y.
    rt::Table<std::int32_t, 0, 15001> StrongColumnFail;
    // 1 once the storey factors have been applied.
    std::int32_t StoreyShearConditionMet = 0;
    // Set by the storey ratios after a failed check, cleared by the cancel of
    // the report window's adjustments.
    bool StrongColumnFailure = false;
    // The storey shear table of the capacity assessment: [row 0..1111][1 X, 2 Y];
    // row 0 column 0 is 1 once it is built.
    rt::Table<rt::Table<float, 0, 2>, 0, 1111> StoreyShearTable;
    // The columns' capacities of the check are worked out side by side
    // before the joints are visited (false: each at its joint's turn).
    bool CapacitiesSideBySide = true;
    // Those of columns alike in section, bars and strengths share one
    // interaction table on each thread (false: each works out its own).
    bool CapacityTablesShared = true;
    // The joint shear pass works out the joints' outlines, beams and beam
    // groups side by side ahead of its walk (false: each at its column's turn).
    bool JointsSideBySide = true;
    // The joints of the last joint shear pass whose geometry was taken from
    // the threads.
    std::int32_t JointsTakenAhead = 0;
    // Of those, the joints whose beams' bar areas and group sums were taken
    // from the threads too.
    std::int32_t JointBarsTakenAhead = 0;
    // Of those, the joints whose geometry was worked out before the pass,
    // beside the beam shear pass.
    std::int32_t JointsTakenEarly = 0;
    // The punching pass finds the members at the columns' top joints side by
    // side ahead of its walk (false: each at its column's turn).
    bool PunchingSideBySide = true;
    // The columns of the last punching pass whose members were taken from
    // the threads.
    std::int32_t PunchingMembersTakenAhead = 0;
    // The strong-column run works out the beams of the joints (which beams,
    // their directions, the steel of their faces) side by side ahead of its
    // walk (false: each at its column's turn).
    bool StrongJointsSideBySide = true;
    // The joints of the last strong-column run whose beams were taken from
    // the threads.
    std::int32_t StrongJointsTakenAhead = 0;
    // The design start keeps the records written by the check, its storey
    // factors and the columns' second design in the held copies and writes
    // each file back once (false: the check writes each record as it goes
    // and the storey factors write theirs back at their end).
    bool StartWritesHeld = true;
};

extern CheckRunState CheckRuns;

struct StrongColumnJoint;
// The directions in which a column fails at its top joint: bit 1 X, bit 2 Y
// (1.2·|Mk| above Mc below + Mc above in either sense; an exempt direction
// never fails).
std::int32_t StrongColumnFailBits(const StrongColumnJoint& j);

// The strong-column check at every joint; the result in StrongColumnResult.
void RunStrongColumnCheck();
// After a run with a result above 0: the storey factors of the passing columns.
// Their records are written back at the end (a failure raised), unless
// `writeBack` is false: the caller then holds the member files with held
// writes and writes them back itself.
void StrongColumnStoreyRatios(bool writeBack = true);
// The design start's check, after the design run: the check; after a result
// above 0 the storey factors, and after a result of 1 the columns' second
// design. True when the result was above 0.
bool RunStartStrongColumnCheck();
// Builds StoreyShearTable (the argument is not used).
void StoreyColumnSums(std::int32_t& unused);

// The shear of a member record under the X and Y earthquakes in the plan
// directions, its local axes turned by `angle` (radians).
void PlanShears(double v498, double v586, double v506, double v594, double angle, double& vx, double& vy);

}  // namespace virmon

#pragma once
// The joint and storey sums a building's balanced moment mechanism is taken
// from: at every beam-column joint the capacity moments of the columns and
// wall halves meeting there (ΣMc) and of the beam chain ends framing into it
// (ΣMb, with the chain ends' tally: 100 an end of the default material, 1
// one of an own material, per case); per storey row the column and wall
// moments, those of the members with an own material, and the soft-storey
// capacities Σ 2·M / H; the building's beam totals and joint beam sums; and
// the storey loads above the base. The viewer's joint moment check and the
// printed balanced moment chapter both take them from here; each gathers its
// own records and member capacities into the inputs.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engineering/capacity/turned_column_capacity.h"

namespace model {
struct SeismicResultsState;
}  // namespace model

namespace engineering {

// What the two programs' steps ask differently.
struct JointMomentRules {
    TurnedCapacityRules Turn;
    // Member heights are level spans: one below 0.2 m counts as 1 (else only
    // a height of 0 does).
    bool ShortLevelSpans = false;
    // A wall's height is the mean height of its panel beam's end columns
    // (else the wall record's own length value).
    bool WallHeightFromEndColumns = false;
};
inline constexpr JointMomentRules ScreenJointMomentRules{ScreenTurnedCapacityRules, false, false};
inline constexpr JointMomentRules PrintedJointMomentRules{PrintedTurnedCapacityRules, true, true};

// The height a member's soft-storey term divides by.
double MemberHeight(double height, const JointMomentRules& rules);

// The seismic storey forces of X (else Y) over the storey rows above a base
// level + 0.5: Load = Σ F, Moment = Σ F·(h − base), First = the lowest such
// row (the row count when none).
struct BaseStoreyLoads {
    double Load = 0, Moment = 0;
    std::int32_t First = 0;
};
BaseStoreyLoads StoreyLoadsAbove(const model::SeismicResultsState& results, bool x, double base);

struct JointMomentColumn {
    std::int32_t Number = 0;  // member number: the label of its top joint
    std::int32_t Row = 0;     // storey row
    std::int32_t TopJoint = 0, BottomJoint = 0;
    std::int32_t Material = 0;
    double Height = 0;  // m, before MemberHeight
    double Angle = 0;   // degrees; 0 for a section that is not turned
    // The two curves' moments at each case's axial force (1..4), t·m.
    std::array<double, 5> Curve1{}, Curve2{};
};

struct JointMomentWall {
    std::int32_t Row = 0;
    std::int32_t Material = 0;  // the panel beam's
    std::int32_t TopJoint = 0, BottomJoint = 0;
    std::int32_t FirstAlternate = 0, SecondAlternate = 0;  // the record's two other joints
    std::int32_t BeamStartJoint = 0, BeamEndJoint = 0;     // the panel beam's
    std::int32_t StartColumnMaterial = 0, EndColumnMaterial = 0;
    double StartColumnHeight = 0, EndColumnHeight = 0;  // m, before MemberHeight
    double Length = 0;                                  // the record's length value, m
    std::array<float, 5> Moment{};                      // by case, t·m
};

struct JointMomentBeam {
    bool Panel = false;  // a shear-wall panel's beam record: left out
    // The record of the chain's last beam (out of 1..beams: this one).
    std::int32_t ChainLast = 0;
    std::int32_t StartColumn = 0, StartJoint = 0, EndColumn = 0, EndJoint = 0;
    std::int32_t Material = 0;
    float Level = 0;  // its storey's level, m
    double ShareX = 0, ShareY = 0;
    // The chain's balanced end moments, by case (1..4), t·m.
    std::array<float, 5> MomentI{}, MomentJ{};
};

// Records 1..n sit at index 1..n; index 0 is not read.
struct JointMomentInputs {
    std::span<const JointMomentColumn> Columns;
    std::span<const JointMomentWall> Walls;
    std::span<const JointMomentBeam> Beams;
    std::int32_t JointCount = 0;  // joints outside 0..JointCount are left out
    float Basement = 0;           // the lower basement level: beams at or below it + 0.5 are left out
    float BaseLevelX = 0, BaseLevelY = 0;
};

// The storey sums by row; the routine adds to them. A member whose row is
// outside them reaches no storey sum.
struct StoreySums {
    std::vector<std::array<float, 5>>& Column;
    std::vector<std::array<float, 5>>& OwnMaterial;
    std::vector<float>& SoftX;
    std::vector<float>& SoftY;
};

struct JointMomentSums {
    // By joint 0..JointCount: slot 0 the label (ΣMc) or the tally (ΣMb),
    // slots 1..4 the cases.
    std::vector<std::array<float, 5>> Column, Beam;
    std::int32_t FramedChains = 0;    // chains with a column at both ends
    std::int32_t LabelledJoints = 0;  // joints with a label
    std::int32_t LastChain = 0;       // the record of the last chain's first beam (0: none)
    // Moments left out for a joint past JointCount or a row outside the
    // storey sums.
    std::int32_t LeftOut = 0;
    std::array<double, 5> BeamTotals{};  // T1..T4
    double BeamTotalX = 0, BeamTotalY = 0;  // the smaller of T1, T2 and of T3, T4 (the first on a tie)
    // B1..B4: the joints' beam sums added up; 0 when no joint is labelled.
    std::array<double, 5> JointBeamSums{};
};

JointMomentSums SumJointMoments(const JointMomentInputs& in, StoreySums storeys, const JointMomentRules& rules);

}  // namespace engineering

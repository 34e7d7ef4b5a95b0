#pragma once
// The balancing of beam against column capacities at every joint, as the
// viewer's capacity run and the printed capacity chapters both compute it:
// the beam chains' capacity shears and the axial forces they add to their
// end columns (carried down the column stacks), the columns' capacities at
// those forces from their interaction curves summed at their joints, and
// the chain end moments scaled down where a joint's columns cannot carry
// its beams, repeated until no chain is reduced (then once more) or 1000
// passes. After the column lines are spread over their storeys: each
// joint's beam moment shared between the column below and the column above
// it, then the signs of the column end moments and the column shears.
//
// The members are what the records say, read once by each program's own
// reader; the tables are what the programs' capacity tables hold, copied
// in before and out after each step. Cases 1..4: cases 1 and 2 bend about
// X, 3 and 4 about Y; the case sign is +1 for cases 1 and 3, -1 for 2, 4.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace engineering {

// Values of cases 1..4 (index 0 unused).
using BalanceCaseValues = std::array<float, 5>;

// What the balancing needs of a column, from its records.
struct BalanceColumn {
    std::int32_t TopJoint = 0, BottomJoint = 0;  // joints of its sums (a polygon column's companion's where they differ)
    std::int32_t Above = 0, Companion = 0;
    std::int32_t MemberNumber = 0;
    double CosAngle = 1, SinAngle = 0;           // |cos|, |sin| of the section angle
    double GravityAxial = 0;                     // N0 = NG + n·NQ (t)
    double TopX = 0, BottomX = 0, TopY = 0, BottomY = 0;  // projected gravity moments (t·m)
    // The ten points of both curves: [direction 0, 1][point 0..9].
    std::array<std::array<float, 10>, 2> CurveAxial{}, CurveMoment{};
    // For the balanced end moments: the record's own top and bottom joints
    // (where a polygon column's member number goes and its sign overrides
    // are read), its storey and plan position, a polygon section (kind 3),
    // its height (m), the earthquake end moments (X of load case 9, Y of
    // 11), axial forces of load cases 9..12 and shears (X 9, 10; Y 11, 12);
    // Sign* the moments the signs come from (a polygon column's companion's).
    std::int32_t OwnTopJoint = 0, OwnBottomJoint = 0, Storey = 0, Position = 0;
    std::int32_t StoreyRow = 0;                  // the record's own storey row (0 none)
    bool Polygon = false;
    double Height = 0;
    double EqTopX = 0, EqBottomX = 0, EqTopY = 0, EqBottomY = 0;
    double SignTopX = 0, SignBottomX = 0, SignTopY = 0, SignBottomY = 0;
    std::array<double, 5> EqAxial{}, EqShear{};  // cases 1..4 = load cases 9..12
};

// A beam record: its panel link (above 0 a wall panel's beam; a negative
// link adds its shear and moments but is never reduced), and the column
// and joint at end i of the beam and at end j of the chain it heads.
struct BalanceBeam {
    std::int32_t WallLink = 0;
    std::int32_t ColumnI = 0, JointI = 0, ColumnJ = 0, JointJ = 0;
};

// A wall panel: its beam's end joints, its own joints, its two further
// joints, and whether the beam's material is that of each end column.
struct BalanceWall {
    std::int32_t JointI = 0, JointJ = 0;
    std::int32_t WallTop = 0, WallBottom = 0;
    std::int32_t Further1 = 0, Further2 = 0;
    bool SameMaterialI = false, SameMaterialJ = false;
};

struct BalanceMembers {
    std::vector<BalanceColumn> Columns;  // 1..column count (row 0 no member)
    std::vector<BalanceBeam> Beams;      // 1..beam count
    std::vector<BalanceWall> Walls;      // 1..wall count
    // Columns of storey s: StoreyColumns[StoreyStart[s] .. StoreyStart[s + 1] - 1], s = 1..StoreyCount.
    std::vector<std::int32_t> StoreyStart, StoreyColumns;
    std::int32_t StoreyCount = 0;
    std::int32_t JointCount = 0;
};

// What the two programs' steps ask differently.
struct BalanceRules {
    // The passes sum the column capacities at the joints but leave the
    // columns' end moments as they are.
    bool KeepColumnEnds = false;
    // The column shears and axial forces are the analysis's.
    bool AnalysisForces = false;
};

// A column's row of the capacity tables.
struct BalanceColumnRow {
    BalanceCaseValues Top{}, Bottom{}, Axial{}, Shear{};
    float AxialShare = 0, BendingShareX = 0, BendingShareY = 0;
};

// A beam's row: the chain's end moments and shear, its clear span, end
// lengths, direction shares and last beam.
struct BalanceBeamRow {
    BalanceCaseValues End1{}, End2{}, Shear{};
    float Span = 0, EndLength1 = 0, EndLength2 = 0, ShareX = 0, ShareY = 0;
    std::int32_t ChainEnd = 0;
};

// A joint: Column[0] the member number of the first column whose own top
// joint it is, Column[1..4] and Beam[1..4] the capacity sums, Govern[1..4]
// -1 where the column above governed the joint's share.
struct BalanceJoint {
    std::array<float, 5> Column{}, Beam{};
    std::array<std::int16_t, 5> Govern{};
};

struct BalanceTables {
    std::vector<BalanceColumnRow> Columns;      // as BalanceMembers::Columns
    std::vector<BalanceBeamRow> Beams;          // as BalanceMembers::Beams
    std::vector<BalanceCaseValues> WallMoments;  // the panels' moment capacities
    std::vector<BalanceJoint> Joints;           // 0..JointCount
};

// One pass of chain shears: each chain's shear from its end moments, the
// axial forces it adds to its end columns (no axial shares, no companions)
// and its end moments added to the beam sums of its end joints.
void BeamChainShears(const BalanceMembers& m, BalanceTables& t);
// One pass of column capacities at the current axial forces, summed at the
// columns' joints, with half of each wall panel's moment at its joints.
void ColumnJointCapacities(const BalanceMembers& m, const BalanceRules& rules, BalanceTables& t);
// The passes; returns the number of passes made.
std::int32_t BalanceCapacities(const BalanceMembers& m, const BalanceRules& rules, BalanceTables& t);

// The column line's share at (case, storey, plan position); storey 0 the
// line's base flag (1 or 0). 0 for a storey or position without a line.
using LineShareOf = std::function<float(int caseNo, std::int32_t storey, std::int32_t position)>;

// Each joint's beam moment shared between the column below and the column
// above it, storey by storey from the lowest.
void ShareJointMoments(const BalanceMembers& m, const LineShareOf& share, BalanceTables& t);

// The signs of the column end moments, read at each column's own joints,
// and the column shears (and with the analysis forces the axial forces). A
// column of height 0 takes a shear of 0.
void SignColumnEnds(const BalanceMembers& m, const BalanceRules& rules, BalanceTables& t);

// The axial force n (t) of a column beyond its first-direction curve, which
// its linked column takes: n less the curve's first axial force when above
// it, n less the last when below it, else 0.
double AxialBeyondCurve(const BalanceColumn& col, double n);

}  // namespace engineering

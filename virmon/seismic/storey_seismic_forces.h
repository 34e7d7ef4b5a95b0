#pragma once
// The storey seismic forces of the seismic report: the "Story seismic shear
// and moment" table with its base shear and base overturning moment totals,
// and the preparation that the shear-wall base checks after it share: the
// last storey common to all blocks, the base level of the blocks, the base
// rows (the first row above the base of each standing member group), the
// base moments per block and the heads of the per-block shear-wall tables.
//
// Modes: 0 the full report, 1 a pass whose lines the caller removes (no
// per-block heads), 2 a computation pass that adds no lines.
//
// The work data stay in `StoreyForces` after the call for the steps that
// continue the check; reset with `StoreyForces = StoreyForceWork{}`.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engineering/seismic/block_bases.h"
#include "engineering/seismic/wall_shear_sums.h"
#include "platform/rt/table.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

// A column or wall panel as the base-row search sees it.
using BaseRowMember = engineering::BaseRowMember;

constexpr int MaxStoreyBlocks = 200;

struct StoreyForceWork {
    int32_t LastCommonStorey = 0;   // the last storey below the blocks with one row only
    float BlockBaseLevel = 0;       // m
    std::vector<int32_t> BaseRows;  // in the order found
    std::vector<int32_t> BaseRowBlock;
    rt::Table<int32_t, 0, 200> BlockBaseRow;
    rt::Table<int32_t, 0, 1111> RowBaseIndex;  // by row
    int32_t BaseRowsMatchBlocks = 0;            // -1: the base rows and the blocks differ in count
    double BaseMomentX = 0, BaseMomentY = 0;    // t.m
    rt::Table<float, 0, 200> BlockBaseMomentX;
    rt::Table<float, 0, 200> BlockBaseMomentY;
    std::vector<std::string> RowLines = std::vector<std::string>(1112);  // the table line of each row
    // The per-block shear-wall table lines (blocks 1..200, line 1 first) and
    // the bottom line that closes every block's table.
    std::vector<std::vector<std::string>> BlockLines = std::vector<std::vector<std::string>>(201);
    std::string BlockBottomLine;
    // Per row the shear sums of the wall check (columns 1..6).
    std::vector<std::array<double, 7>> RowWallShear = std::vector<std::array<double, 7>>(1112);
    int32_t WallMomentBeamsOmitted = 0;  // the option as the call used it

    // ---- The column and wall-panel passes of the base check ----
    // The base reaction rows of the columns on the foundation ("S" rows)
    // under their heading; kept apart from the report.
    std::vector<std::string> ReactionLines;
    // Per row: the gravity load of its vertical members (t) and its extreme
    // members ([1] least, [2] greatest coordinate; [3], [4] the drifts of the
    // finite-element tracking), with their member numbers.
    std::vector<double> RowGravityAxialLoad = std::vector<double>(1112);
    std::vector<std::array<double, 5>> RowEdgeX = std::vector<std::array<double, 5>>(1112);
    std::vector<std::array<double, 5>> RowEdgeY = std::vector<std::array<double, 5>>(1112);
    std::vector<std::array<int32_t, 3>> RowEdgeMemberA = std::vector<std::array<int32_t, 3>>(1112);
    std::vector<std::array<int32_t, 3>> RowEdgeMemberB = std::vector<std::array<int32_t, 3>>(1112);
    // Per storey: section areas (m2) of the columns, of the walls acting in X
    // and in Y, and of the wall end-zone columns in X ([1]) and Y ([2]).
    std::vector<double> RowColumnArea = std::vector<double>(1112);
    std::vector<double> RowWallAreaX = std::vector<double>(1112);
    std::vector<double> RowWallAreaY = std::vector<double>(1112);
    std::vector<std::array<double, 3>> RowEndZoneArea = std::vector<std::array<double, 3>>(1112);
    // The walls counted at the base: own moments, the moments of the members
    // connected to them, shears; the same per block.
    double WallBaseMomentX = 0, WallBaseMomentY = 0;
    double CoupledColumnMomentX = 0, CoupledColumnMomentY = 0;
    double WallBaseShearX = 0, WallBaseShearY = 0;
    rt::Table<float, 0, 200> BlockWallShearX, BlockWallShearY, BlockWallMomentX, BlockWallMomentY;
    int32_t BlockLineTotal = 0;
    uint32_t BlockMoverMoMask = 0;  // bit q: a wall of block q (< 17) above M/Mo = 1/3
    // Edge-axis wall candidates: member, moment, block * 100 + edge code.
    std::vector<std::array<float, 3>> EdgeWalls;
    rt::Table<int32_t, 0, 200> NegativeShearUpperRow;
    std::vector<int32_t> MemberMarks = std::vector<int32_t>(10002);  // by plan position
    int32_t LastMemberDirection = 0;  // 1 along X, 2 along Y
    std::vector<char> ColumnCounted;  // by column index: base moments taken
    std::vector<char> ChainVisited;   // by column index: its moments added by a chain walk
    bool ChainNegativeYOnly = false;  // finite-element blocks: the members above add only negative Y
    bool PlainComponents = false;     // the plain-component mode under TBDY2018

    // ---- Lines and shares ----
    int32_t ListStart = 0;       // the report's line count at entry
    int32_t ListAfterTable = 0;  // and after the storey table
    double WallShareX = 0, WallShareY = 0;
    float WallShareMax = 0;
    // The whole building's base moments, before the block loop takes the blocks'.
    double BuildingBaseMomentX = 0, BuildingBaseMomentY = 0;
    // The base moments of the block the moment check of the block loop took
    // last (TDY97, TBDY 2018, IBC 2015): the totals the coupled-wall check
    // forms its share of passing groups against; 0 when no block took them.
    double CheckedBaseMomentX = 0, CheckedBaseMomentY = 0;
    int32_t Block = 0;           // the block of the block loop
    int32_t PerBlockReport = 0;  // the base row count when the blocks print their own tables
    bool ShearTablesDue = false;  // the share totals reached the shear participation tables
    // The columns and wall panels of the project with their shears turned
    // into X and Y (the wall shear sums and the basement rigidity search).
    std::vector<engineering::WallShearMember> WallShearMembers;
};

extern StoreyForceWork StoreyForces;

struct BaseColumn;
struct BasePanel;
struct ArrangementMember;
struct BaseCheckInputs;

// What the call reads besides the seismic tables and the block tables of
// the start-up: the members of the base-row search and the columns of the
// base check.
struct StoreyForceSource {
    std::vector<BaseRowMember> Members;
    std::vector<BaseColumn>* Columns = nullptr;  // none: no column pass
    const BaseCheckInputs* Check = nullptr;
    const std::vector<BasePanel>* Panels = nullptr;
    const std::vector<ArrangementMember>* Arrangement = nullptr;  // none: no share totals
};

void StoreySeismicForces(ReportLines& out, const SeismicReportInputs& in, const StoreyForceSource& source,
                         StoreyForceResults& result, int mode);
// The same with the columns (".COL") and wall panels (".SWL") of the project.
void StoreySeismicForces(ReportLines& out, const SeismicReportInputs& in, StoreyForceResults& result, int mode);

// The extreme members and gravity loads of the rows, as the storey drift
// tables read them (after a call).
struct DriftTableSource;
DriftTableSource DriftSourceOfStoreyForces();

// The member label of the drift tables: "»" and "S" (a column-table index)
// or "P" (10000 + a beam-table entry, a wall panel) with the member's name,
// right-aligned in seven characters.
std::string ReportMemberLabel(int member);

// Clears the plan mark of every column (the highlight the edge shear-wall
// window gives the columns); the storey forces do it while they look for
// the base rows.
void ClearColumnPlanMarks();

// The columns and wall panels of the open result files.
std::vector<BaseRowMember> BaseRowMembersOfProject();

}  // namespace virmon

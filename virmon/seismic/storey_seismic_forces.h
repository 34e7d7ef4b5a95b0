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

#include "platform/rt/table.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

// A column or wall panel as the base-row search sees it.
struct BaseRowMember {
    int32_t TopRow = 0;      // diaphragm row at its top
    int32_t BottomRow = 0;   // diaphragm row at its foot (the top row of the member below), 0 none
    int32_t FootStorey = 0;  // storey at the member's foot, 0 on the foundation
    bool Column = true;      // false: a wall panel
};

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
};

extern StoreyForceWork StoreyForces;

// The storey force table and its preparation from the seismic tables, the
// block tables of the start-up and the given members.
void StoreySeismicForces(ReportLines& out, const SeismicReportInputs& in, const std::vector<BaseRowMember>& members,
                         StoreyForceResults& result, int mode);
// The same with the columns (".COL") and wall panels (".SWL") of the project.
void StoreySeismicForces(ReportLines& out, const SeismicReportInputs& in, StoreyForceResults& result, int mode);

// The columns and wall panels of the open result files.
std::vector<BaseRowMember> BaseRowMembersOfProject();

}  // namespace virmon

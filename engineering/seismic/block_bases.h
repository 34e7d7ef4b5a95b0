#pragma once
// Where the blocks of a building rise from: the last storey with a single
// analysis row below the storeys of several rows, the block base level, the
// analysis row at the base of each block, and the directions in which the
// end columns of a seismic wall panel count. The viewer's storey seismic
// forces and the printed structural-system checks both start from it.
//
// Rows are numbered from 1; storeys 0..200, blocks 0..200. A row, storey or
// block outside the tables given reads as 0.

#include <cstdint>
#include <utility>
#include <vector>

namespace engineering {

// A column or wall panel as the base-row search sees it.
struct BaseRowMember {
    int32_t TopRow = 0;      // analysis row at its top
    int32_t BottomRow = 0;   // analysis row at its foot, 0 none
    int32_t FootStorey = 0;  // storey index of its foot, 0 on the foundation
    bool Column = true;      // false: a wall panel
};

struct BlockBaseInputs {
    // Per row 0..: storey, level (m), block (0 none), the row above it.
    std::vector<int32_t> RowStorey, RowBlock, RowAbove;
    std::vector<double> RowLevel;
    int32_t RowTableCount = 0;     // rows of the row table
    int32_t AnalysisRowCount = 0;  // rows of the force tables
    std::vector<float> StoreyLevel;  // per storey 0..
    int32_t StoreyCount = 0;
    float BaseLevel = 0;           // the X base level of the project, m
    int32_t BlockCount = 0;
    int32_t BlockMode = 0;         // 0 one base row per block; 1 the blocks have their own bases
    int32_t KeepBaseLevel = 0;     // not 0: the blocks rise from the base level
    std::vector<BaseRowMember> Members;  // the columns, then the wall panels, in record order
};

struct BlockBases {
    int32_t LastSingleStorey = 0;  // S1
    float BaseLevel = 0;           // Lb
    std::vector<std::pair<int32_t, int32_t>> BaseRows;  // (row, block) in the order found
    std::vector<int32_t> BlockBaseRow = std::vector<int32_t>(201, 0);  // by block 0..200
};

BlockBases FindBlockBases(const BlockBaseInputs& in);

// The rows, storeys and block mode of the loaded project: the row table's
// rows (common::NumberText.SeismicStoreyCount), the force tables' rows
// (SeismicResults.DiaphragmCount), the blocks of the rows. The caller adds
// its base level, option, block count and members.
BlockBaseInputs BlockBaseRowsOfProject();

// The first `columns` records of the open column file and the first `panels`
// of the open wall-panel file, in record order: each record's top and bottom
// analysis rows and its foot storey. A file that is not open gives none.
std::vector<BaseRowMember> BaseRowMembersOfFiles(int columnFile, long columns, int panelFile, long panels);

// The directions in which a seismic wall panel on axis `axisId` with slope
// coefficient `slope` counts: an axis up to 2000 runs in Y, a later one in X;
// one inclined more than 0.5 rad to its family's direction counts in both.
struct PanelDirections {
    bool X = false, Y = false;
};
PanelDirections PanelEndColumnDirections(int32_t axisId, double slope);

}  // namespace engineering

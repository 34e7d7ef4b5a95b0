#pragma once
// The edge shear walls of the first storey above the basement: block by
// block the outer edges are traced, and every wall-like column and wall
// panel on an edge gets an edge code in its result record (10 + side acting
// along X, 20 + side along Y; sides 1 bottom, 2 right, 3 top, 4 left). The
// edges stay in `EdgeWallTable` for the plan; the marked members are listed
// in "<base>.KenPer", whose existence keeps the codes the engineer edited
// at the next start.
//
// Reset with `EdgeWallTable = EdgeWallTableState{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "virmon/seismic/block_outline.h"

namespace virmon {

struct EdgeWallTableState {
    std::vector<EdgeEntry> Edges;  // all blocks, grows as needed
    int32_t Storey = 0;            // the project storey the edges belong to
};

extern EdgeWallTableState EdgeWallTable;

// Mode 1 traces the edges and rewrites the file only; any other mode also
// marks the members, unless the file exists already.
void MarkEdgeShearWalls(int mode);

// Hands the traced edges to the plan: the storey of the edge-wall mode and
// one edge line per edge (at most the plan's 2000), each with the number of
// blocks of that storey and the edge's side code.
void ShowEdgesOnPlan();

// Writes "<base>.KenPer" from the records: columns ("1", index, code), then
// wall panels ("2", beam-table entry, code).
void WriteEdgeWallFile(const std::string& path);

// The segments of block row `row` of storey `storey` (beams and wall panels,
// slabs, rectangular columns) from the model.
std::vector<OutlineSegment> BlockSegmentsOfProject(int row, int storey);

// The examined storey: that of the first row more than 0.5 m above the
// higher basement level; 1 when none.
int EdgeWallStorey(float basementX, float basementY);

// The edge code of a column whose outline (m) lies on an edge of the block
// (edges with side 0 or up to 3.9 m long are skipped); `second` receives the
// code replaced on a column acting in both directions.
int ColumnEdgeCode(const std::vector<double>& xs, const std::vector<double>& ys, int wallKind,
                   const std::vector<EdgeEntry>& edges, int current, int& second);
// The edge code of a wall panel from (x1, y1) to (x2, y2).
int PanelEdgeCode(double x1, double y1, double x2, double y2, const std::vector<EdgeEntry>& edges, int current);

}  // namespace virmon

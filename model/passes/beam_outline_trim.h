#pragma once
// Trimming of a beam's plan outline (PreparedMembers.Beams[b].OutlineX/Y)
// to what it frames into: the outline of the column at an end, or the faces
// of a beam crossing the end; then the axis end points pulled level with the
// face corners.
//
// For one beam the member record preparation calls TrimBeamOutlineEnd on the
// axis line (mode 10) and the two face lines (mode 1), keeps the work polygon
// (the start column's outline) with SaveTrimOutline(BeamTrim.SavedStartOutline),
// does the same at the end (modes 20, 2, 2; SavedEndOutline), then calls
// AlignBeamOutlineEnds. The beam's ".BEA" record must be in the main work
// buffer (WorkBuffers.Beam[0]).

#include <cstdint>
#include <vector>

#include "platform/rt/table.h"

namespace model {

struct SavedOutline {
    rt::Table<float, 0, 500> X;
    rt::Table<float, 0, 500> Y;
    int32_t Count = 0;
};

struct BeamTrimState {
    int32_t TrimColumn = 0;   // the vertical member whose outline the work polygon holds
    int32_t TrimNode = 0;     // node of the end in work
    rt::Table<int32_t, 1, 100> TrimCandidates;
    float TrimOriginX = 0, TrimOriginY = 0;
    SavedOutline SavedStartOutline;
    SavedOutline SavedEndOutline;
    // Beams by end node (model StartNode / EndNode), in index order: the
    // beams of node n are NodeBeams[NodeStart[n] .. NodeStart[n + 1] - 1].
    // Empty when not built; the candidates are then found by a scan.
    std::vector<int32_t> NodeStart;
    std::vector<int32_t> NodeBeams;
};

extern BeamTrimState BeamTrim;

// What the two programs' outline passes do differently: the column outline
// an end is trimmed to (the viewer's outline with a 37-point circle unless
// set: fills the work polygon in cm about the node point), and whether a
// direction-outline end marked in V30 is pulled in by 1 cm (the viewer does).
struct BeamOutlineRules {
    void (*ColumnOutline)(int32_t node, int32_t column) = nullptr;
    bool InsetMarkedDirectionEnds = true;
    // The printed plan: the record's stored corners are trimmed and aligned
    // at the ends like the corners of the axis crossings.
    bool TrimStoredCorners = false;
    // The printed plan: each corner of a skewed end is scaled by the angle of
    // its own end (the viewer scales face 1 by the start angle and face 2 by
    // the end angle at both ends).
    bool SkewedCornersByOwnEnd = false;
};
extern BeamOutlineRules BeamOutlineStyle;

// Foot of the perpendicular from (px, py) on the segment A-C: the point
// becomes the foot; the result is the foot's distance from the nearer end,
// positive when the foot lies on the segment (0.001 tolerance), negative
// otherwise; -10 (point unchanged) for a segment shorter than 0.000001.
float SegmentFootDistance(double ax, double ay, double cx, double cy, float& px, float& py);

// Moves the near end of the line (x1, y1)-(x2, y2) of `beam`'s outline to the
// face of the column at that end or to a crossing beam's face. mode 1 / 10:
// the start, 2 / 20: the end; 10 and 20 are the axis line, left alone at a
// column. `axis` is the id of the line's axis.
void TrimBeamOutlineEnd(int32_t beam, int32_t mode, int32_t axis, float& x1, float& y1, float& x2, float& y2);

// Pulls the axis end points 0, 1 and 4, 5 level with the face corners where
// the corners project beyond them (inside the saved column outlines).
void AlignBeamOutlineEnds(int32_t beam, int32_t axis1, int32_t axis2);

// Copies the work polygon into `to`.
void SaveTrimOutline(SavedOutline& to);

// Builds / drops the index of beams by end node (nodes 0..nodeMax).
void BuildTrimNodeIndex(int32_t nodeMax);
void ClearTrimNodeIndex();

}  // namespace model

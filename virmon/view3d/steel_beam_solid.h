#pragma once
// A steel beam inside its display list: the profile's outline placed square
// to the member near each end and projected along it onto the end's cut
// plane, so that skewed cuts, the set-backs for end connections and the
// clearances to the supports come out of one construction; the side faces,
// the edge lines and the end faces; the copes at coped ends; the member's
// label on both sides; and the connection items at the ends.

#include <cstdint>
#include <vector>

#include "common/helpers/vec_types.h"
#include "virmon/view3d/beam_solids.h"
#include "virmon/view3d/member_list_frame.h"

namespace virmon {

// The steel beam in work (plan x, plan y, level): the start and end of the
// shortened member, the two outward unit directions, the outward normals of
// the two end cut planes and whether the beam is marked by its checks.
// Left for the steel parts of the ends.
struct SteelBeamFrameState {
    common::Vec3 Start, End, StartOutward, EndOutward, StartNormal, EndNormal;
    bool Marked = false;
};
extern SteelBeamFrameState SteelBeamFrame;

// Draws beam row `row` as a steel member inside its open list `listId`;
// `oneRow` is a rebuild of that row alone (highlighted while the highlight
// request is set); `insufficient` darkens its end faces. `g` gives the axis
// ends, the half widths and the tops. The row is not changed: a cut angle
// of 0 is taken as square.
void DrawSteelMemberSolid(std::int32_t row, std::int32_t listId, bool oneRow, bool insufficient,
                          const BeamSolidGeometry& g);

// A cope code: band depth at the bottom A, at the top B and length C (mm).
struct CopeSize {
    int A = 0, B = 0, C = 0;
};
CopeSize DecodeCope(std::int32_t code);

// One point of a coped end's outline, tagged 0 (kept on the inner plane),
// 1 (a notch corner on the inner plane) or 2 (on the outer plane).
struct CopePoint {
    double x = 0, y = 0;
    int tag = 0;
};

// Clips the section outline q[1..n] (m, y down) of a coped end to the bands
// La (bottom) and Lb (top) with web half thickness w (m). False when the
// clipped outline would pass 100 points (the cope is then skipped).
bool ClipCopedOutline(const std::vector<common::Vec2>& q, int n, const CopeSize& cope, double La, double Lb,
                      double w, std::vector<CopePoint>& out);

}  // namespace virmon

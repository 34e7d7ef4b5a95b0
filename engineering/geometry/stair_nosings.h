#pragma once
// The step lines of a stair slab in plan, as the viewer (plan, 3D slabs,
// finite-element stair view, sheets) and the printed storey plans and stair
// pictures lay them out: one line per step nosing, given by points on each
// edge of the flight, with the tread level of the step that starts there.
// A straight flight runs across the slab from one side to the opposite one
// (slope kinds 1 to 4); a corner stair turns around one corner (5 to 8), as
// two straight flights meeting at the opposite corner or one curved flight.
// Each program gathers the slab's corners and levels, calls StairNosings
// with its rules and copies the lines into its own table.

#include <cstdint>
#include <vector>

namespace engineering {

// What the two programs do differently on purpose.
struct StairNosingRules {
    // A straight flight whose per-riser side lengths add up to less than
    // this (m) gets no lines.
    double MinTread = 0.27;
    // The tread test and the corner stair's level difference in single
    // precision.
    bool SinglePrecision = true;
    // A corner stair of more than 150 risers is clipped to 150; otherwise
    // (and always for straight flights) it gets no lines.
    bool ClipCornerRisers = true;
};
inline constexpr StairNosingRules ViewerStairNosingRules{0.27, true, true};
inline constexpr StairNosingRules PrinterStairNosingRules{0.34, false, false};

struct StairNosingSlab {
    std::int32_t Slope = 0;          // 1..4 straight flight, 5..8 corner stair about corner Slope - 4
    double X[5] = {}, Y[5] = {};     // corners P1..P4 (entries 1..4), m
    double StoreyLevel = 0;          // m
    std::int32_t FirstLevel = 0;     // cm above the storey level
    std::int32_t SecondLevel = 0;    // cm
    std::int32_t WidthFlags = 0;     // corner stair: width (cm) x 10 + flags (1 reverse, 2 curved)
    // Corner stair, curved: the slab's own edge axes (a1 left, a2 right, b1
    // top, b2 bottom), whose crossings give the diagonal the sweep is
    // measured against.
    std::int32_t Left = 0, Right = 0, Top = 0, Bottom = 0;
};

struct StairNosing {
    std::int16_t LastPoint = 0;  // points 0..LastPoint of both rows
    float X1[7] = {}, Y1[7] = {}, X2[7] = {}, Y2[7] = {};
    float Level = 0;             // m
};

struct StairNosingResult {
    std::int32_t Count = 0;            // lines 0..Count are valid; 0 none
    std::vector<StairNosing> Lines;    // Count + 1 lines when Count > 0
    // Corner stair: the levels at the corners before and after the turning
    // corner (after the reverse exchange, before the one-riser raise).
    double CornerBefore = 0, CornerAfter = 0;
};

StairNosingResult StairNosings(const StairNosingRules& rules, const StairNosingSlab& slab);

}  // namespace engineering

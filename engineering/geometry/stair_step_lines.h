#pragma once
// The outlines of a stair flight's steps as both programs draw them beside
// the flight's finite-element results (the viewer's stair view and the
// printed stair pictures): each tread raised 0.03 m above its level with
// its back edge at the next step's front edge, its front, back and side
// edges, and the risers from the step below up to each tread. Each program
// fills the step records from its own step table and draws the lines.

#include <cstdint>
#include <vector>

namespace engineering {

// Step record k of a flight: its two side edges A and B as polylines (m,
// points 0..LastPoint; point LastPoint + 1 is the back end) and its level
// (m). Records 0..count − 1 are the treads, record count the end of the
// last one.
struct StairStep {
    std::int16_t LastPoint = 0;
    float AX[7] = {}, AY[7] = {}, BX[7] = {}, BY[7] = {};
    float Level = 0;
};

struct StairLine {
    float x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
};

// The lines of records 0..count (steps.size() − 1, at most 150 treads): for
// each tread A0–B0, the back edge A–B, then A(j)–A(j + 1) and B(j)–B(j + 1);
// then the risers at A0 and B0 of each record from the level below (the
// first only when the flight ascends: one step height below the first
// tread; the last only when it descends). Raises the treads' levels and
// sets their back ends in `steps`, as the step tables keep them.
std::vector<StairLine> StairStepLines(std::vector<StairStep>& steps);

}  // namespace engineering

#pragma once
// What the beam design result sheet leaves for the parts of the sheet that
// follow and for the windows that read it afterwards: the member's span
// chain, the section state and steel ratio, the two axis text columns of the
// elevation, the current column-over-beam factor and the beam-table state
// flags (a copy of each member's rebar-record check flags).
// Tests reset the state with `BeamSheet = BeamSheetState{}`.

#include <cstdint>
#include <vector>

#include "model/results/records.h"

namespace virmon {

struct BeamSheetState {
    // ---- Member in work and its span chain ----
    std::int32_t Member = 0;
    std::int32_t FirstSegment = 0;    // first and last entry sharing the member key
    std::int32_t LastSegment = 0;
    std::int32_t LeftNeighbour = 0;   // beams continuing the chain; 0 none
    std::int32_t RightNeighbour = 0;

    // ---- Records read for the sheet ----
    model::BeamRecord Beam;
    model::BeamRebarRecord Rebar;        // the member's own record
    model::BeamRebarRecord FirstRebar;   // first segment (then the existing bars)
    model::BeamRebarRecord LastRebar;    // last segment
    model::BeamRebarRecord LeftRebar;    // left and right neighbour
    model::BeamRebarRecord RightRebar;

    // ---- Values of the sheet ----
    double SectionState = 0;  // 0 sufficient; 1.. insufficient or a check failed; 2 at 3 % steel
    double SteelRatio = 0;
    bool FlagsChanged = false;
    double SlabReduction = 0;         // cm taken off the depth in the "D=" text
    std::int32_t LeftAxisColumn = 0;  // text columns of the two axes of the elevation
    std::int32_t RightAxisColumn = 0;
    double AxisX[2] = {0, 0};         // pixel x of the two axes
    double ColumnOverBeamFactor = 1;  // kept from sheet to sheet
    std::int32_t AnalysisWindowFlag = 0;  // 1 while tool1 shows this sheet's member
    std::int32_t SheetToolWindowFlag = 0;  // 1 when a sheet opened tool1; 0 at the start of each sheet

    // ---- Beam-table state flags, by member number (grown on demand) ----
    std::vector<std::int16_t> StateFlags;
};

extern BeamSheetState BeamSheet;

// The state flags kept for beam-table entry `member` (0 until a sheet or a
// check sets them).
std::int16_t& BeamStateFlagsOf(std::int32_t member);

}  // namespace virmon

#pragma once
// What the plan reads of the beams' ".BEA" records and the wall-panel
// ".SWL" records, read once per run and kept, so that a redraw or a mouse
// move reads no file. ForgetPlanRecords drops the copies (after a project
// is read again, and in tests).

#include <cstdint>

namespace virmon {

struct PlanBeamRecordValues {
    std::int16_t StartColumn = 0, EndColumn = 0;
    std::int16_t PreviousBeam = 0, NextBeam = 0;  // the beams that continue it
    std::int16_t PanelRecord = 0;                 // ".SWL" record; 1 or more: a shear-wall panel
    std::int16_t LabelPush = 0;                   // above 0: the label moves along the beam
    // How far the supports reach from the axis crossings, m: a masonry
    // panel's ends (the outer pair) and any other member's faces (the inner).
    float MasonryStart = 0, MasonryEnd = 0, FaceStart = 0, FaceEnd = 0;
    float CornerX[4] = {}, CornerY[4] = {};       // P1..P4 of the body, m
};

// The values of beam b's record (zeros when ".BEA" is not open or b is out of range).
const PlanBeamRecordValues& PlanBeamRecord(std::int32_t beam);

// The storey of ".SWL" record r, the storey whose level the panel stands on
// (one below its beam's storey for a panel one storey high); -1 when there
// is no record.
std::int32_t PanelRecordStorey(std::int32_t record);
// The wall state of a panel record: the record of the member directly above
// it (0: none, the wall ends with this panel); -1 without the record.
std::int32_t PanelRecordState(std::int32_t record);

void ForgetPlanRecords();

// Raises the result flag of each beam proper whose analysis record lies in
// the open ".BEA" and clears it on every other beam-table entry, so that the
// plan's labels read the panel mark and label push of those records only.
void MarkBeamsWithResults();

// Marks each column whose ".SMX" record gives both a ZUR product and a
// number of wrap layers as wrapped (PlanColumnValues::Wrapped) and clears
// the mark on every other column; nothing is marked when ".SMX" is not open.
void MarkWrappedColumns();

// The wall values of the columns from their ".COL" records, once the
// record preparation has run: the wall kind (the record's wall directions,
// above 0 for a shear wall of the column table) and the wall mark (the
// record's wall-height mark, above 0 for the walls that edge shear-wall
// editing offers). Both are 0 when ".COL" is not open.
void MarkColumnWalls();

}  // namespace virmon

#pragma once
// The punching check of the slab at a column: the members at the column
// and the slab thickness, the column outline cut by the beams and tagged
// with the slabs, the critical section at d/2, the fourteen combinations
// and the verdict, the punching reinforcement written into the column's
// ".SMX" record, and (drawing mode) the sheet with its punching table.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "virmon/punching/punching_rebar.h"
#include "engineering/punching/punching_verdict.h"

namespace virmon {

// The options of the check (loaded with the project's values).
struct PunchingOptionValues {
    double SlabCover = 0, BeamCover = 0;  // cm
    std::int32_t FlatSlabFlag = 0;        // 1: real beams carry flat-slab punching too
    std::int32_t PerimeterFactorSwitch = 0;  // the TS500-2000 flag: factor 3 instead of 2 in the segment limit
};
extern PunchingOptionValues PunchingOptions;

// Fills PunchingOptions from the design options, the TS500 edition of the
// options file and the named settings.
void LoadPunchingOptions();

// One member at the column.
struct PunchingMember {
    std::int32_t Beam = 0;  // beam-table number
    std::int32_t Side = 0;  // 1..4
    bool AtStart = false;   // its start end lies at the column
    bool Real = false;      // a beam, not a slab beam
};

// What the last check found (the sheet draws it).
struct ColumnPunchingState {
    std::int32_t Column = 0;
    std::int32_t Result = 0;
    bool Note = false;
    std::string NoteText;
    bool NoteShown = false;     // the check was not made: the note stands alone
    bool PictureShown = false;  // the sketch beside the note is painted
    double PictureScale = 1;    // its scale k by the plan's drawing height
    bool Checked = false;       // a critical section was found and decided
    double h = 0, hs = 0, d = 0, HeadOffset = 0;
    bool HeadFlag = false;
    std::int32_t NodeKind = 1;
    std::array<std::int32_t, 5> SideMember{};  // sides 1..4: the member there, 0 none
    std::array<bool, 5> SideSlab{};            // a slab lies beyond that face
    std::array<bool, 5> SideBeamMark{};        // a real beam of the filtered list lies there
    std::vector<PunchingMember> Members;       // after the level filter
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;  // column extents (cm)
    std::array<double, 5> Margin{};                  // the sketch's slab margin per side (cm)
    double OutlineCx = 0, OutlineCy = 0;             // centroid of the outline (cm)
    std::vector<double> OutlineX, OutlineY;          // before the beam cuts (closed)
    std::vector<double> RealOutlineX, RealOutlineY;  // the column without its head
    std::vector<double> CutX, CutY;                  // after the beam cuts (closed)
    std::vector<double> OffsetX, OffsetY;            // the perimeter at d/2 (closed)
    std::vector<engineering::CriticalSegment> Segments;
    double Ap = 0;
    engineering::PunchingSection Section;
    engineering::PunchingFactors Factors;
    double D = 0;  // the project's overstrength factor as stored
    double Fctd = 0, Vpr = 0;
    std::array<engineering::PunchingRow, 14> Rows{};
    engineering::PunchingVerdict Verdict;
    bool RebarTried = false;
    PunchingRebarInputs RebarIn;
    PunchingRebar Rebar;
    double RequiredPerimeter = 0;
    bool Overflow = false;
};
extern ColumnPunchingState ColumnPunching;

// The check of column row `column`. mode on entry: 0 the sheet, 1 silent;
// on return -1 no check could be made, 0 sufficient (or not needed, or
// covered by punching reinforcement), 1 punching fails.
void ColumnPunchingCheck(std::int32_t column, std::int32_t& mode);

// The same for the main window's current column.
void DrawColumnPunchingSheet(std::int32_t& mode);

}  // namespace virmon

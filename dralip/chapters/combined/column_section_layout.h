#pragma once
// The section of one rectangular column or wall for the capacity routines:
// wall or column, the length of a wall's confined end zones, the outline and
// every longitudinal bar as a point with its diameter.
//
// Results (overwritten by every call; the caller runs its capacity routine
// before the next layout):
//  - SectionWorkspace.SectionBarCount, SectionBarX/Y (cm about the section
//    centre, x along b, y along h) and SectionBarDiameter (mm);
//  - the work polygon: the closed rectangle (-b/2,-h/2), (-b/2,h/2),
//    (b/2,h/2), (b/2,-h/2), (-b/2,-h/2), count 5, with its extents;
//  - ColumnSectionWork below.

#include <cstdint>

#include "model/results/records.h"

namespace dralip::combined {

// What the layout takes of one member; ColumnSectionLayout fills it from
// the model and the record buffers, tests fill it by hand.
struct SectionLayoutInput {
    double b = 0, h = 0;                 // cm
    std::int32_t MaterialIndex = 0;      // 0: the project's classes
    std::int32_t MaterialKind = 0;       // kind of the member's class (5: no bars)
    std::int32_t MaterialSteelClass = 0; // steel class of the member's own class
    std::int32_t SteelProfile = 0;       // 0 none
    std::int32_t SteelOnly = 0;          // 1: a steel section without concrete bars
    double RotationAngle = 0;            // plan angle of the column, degrees (the profile's turn)
    std::int32_t DirectionCode = 0;      // 0 none (no end zones), 1 X, 2 Y
    std::int32_t OrientationByte = 0;    // square sections: 1 or 2, 0 by the areas
    double AreaX = 0, AreaY = 0;         // the (G+Q) and (G+Q+E) required areas summed per direction
    std::int32_t BarCount = 0;           // N, per face
    std::int32_t BarDiameter = 0;        // mm
    std::int32_t WebCount = 0;
    std::int32_t WebCode = 0;            // mm; above 10000: welded mesh entry + 10000
    std::int32_t Mode = 0;               // 1 allows the 90 degree turn of a wall along h
    // Critical wall height: known only when the critical-height file is open.
    bool CriticalHeightKnown = false;
    double CriticalHeight = 0;           // Hcr, in storey-level units
    double Level = 0;                    // the member's storey level
    double BaseLevel = 0;                // the building's base level in the member's direction
    std::int32_t MemberStorey = 0;       // member number / storey divisor
};

struct ColumnSectionWorkState {
    std::int32_t WallKind = 0;           // 0 column-like, 1 wall along b, 2 wall along h
    std::int32_t Orientation = 0;        // 1 X (bars on the faces x = +-cx), 2 Y
    double EndZoneLength = 0;            // L (cm); the layer depth of layered bars
    double EndZoneCoreLength = 0;        // L - 2 (cover - 1.5)
    double Cover = 0;                    // the cover the layout used
    bool Turned = false;
    bool Layered = false;
    // The rows of bars passed the bar table's bound: the layout ended there,
    // and its bars are not carried onto the plan outline.
    bool RowsCut = false;
};
extern ColumnSectionWorkState ColumnSectionWork;

// The confined end-zone length of a wall of thickness t (tR for the
// factors) and length l, before the short-wall and minimum web rules.
double WallEndZoneLength(const SectionLayoutInput& in, double t, double tR, double l);

// Lays the section out from `in` (the core of ColumnSectionLayout).
void LayOutColumnSection(const SectionLayoutInput& in);

// Reads column `memberIndex` (ColumnTable index; the caller has read its
// ".COL" record into the shared buffer and its ".SMX" record into the rebar
// buffer) and lays its section out; `planNumber` is the column's node.
// When the node is a rectangle with curved sides the bars on the faces are
// moved onto the curved outline, whose corners are built here for this
// member.
void ColumnSectionLayout(std::int32_t planNumber, std::int32_t memberIndex, std::int32_t mode);
// The same with the member's ".COL" and ".SMX" records already read.
void ColumnSectionLayout(std::int32_t planNumber, std::int32_t memberIndex, std::int32_t mode,
                         const model::VerticalMemberRecord& col, const model::VerticalRebarRecord& bars);

}  // namespace dralip::combined

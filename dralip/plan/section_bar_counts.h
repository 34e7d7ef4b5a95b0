#pragma once
// The gross section of a vertical member and the number of longitudinal bars
// to assume along its faces when its own bars are not at hand.

#include <cstdint>

namespace dralip {

// The detailing values and the member's own marks the counts depend on.
struct SectionBarRules {
    double Cover = 0;               // cover of the longitudinal bars, cm
    double BarSpacing = 0;          // largest bar spacing w0, cm
    double CrossTieFactor = 0;      // minimum tie spacing as a multiple of the tie diameter
    std::int32_t TieDiameter = 0;   // the member's tie, mm; 0 is taken as 8
    bool ExistingBuilding = false;  // the project is an existing building
    std::int32_t DirectionMask = 0; // the member's plan-direction bits (1, 2)
    std::int32_t FlagByte = 0;      // the member's existing-capacity mark
};

struct SectionBars {
    double Area = 0;          // cm2
    double FirstCount = 0;    // bars along h
    double SecondCount = 0;   // bars along b
    double B = 0, H = 0;      // outer sizes, cm
    std::int32_t Flag = 0;
};

// Puts column `column`'s own marks into `rules`: its plan-direction bits
// (the column table's), whether the project is an existing building and the
// column's existing-capacity mark (its material set, 0 none).
void MemberSectionMarks(std::int32_t column, SectionBarRules& rules);

// For column `column` on node `node` (kind 1 rectangle, 2 circle or ring,
// 3 polygon; other kinds give only Flag 0). A polygon member's outline is
// loaded into the work polygon.
SectionBars ClearHeightGeometry(std::int32_t column, std::int32_t node, const SectionBarRules& rules);

}  // namespace dralip

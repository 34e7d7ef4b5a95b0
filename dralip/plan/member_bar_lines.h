#pragma once
// The longitudinal bars of a vertical member from the bar layout file
// ".PMX": its bar lines, the single bars, the count per bar diameter, the
// bar text, and the area and centroid of the outline in the work polygon.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace dralip {

struct BarLine {
    std::int32_t Group = 0;
    std::int32_t Code = 0;       // the line code without its thousands
    std::int16_t Diameter = 0;   // mm
    std::int32_t Count = 0;
    double AX = 0, AY = 0, BX = 0, BY = 0;
    std::int32_t Record = 0;
};

struct SingleBar {
    double X = 0, Y = 0, Diameter = 0;
    double Line = 0;        // the bar line it belongs to
    double EndCode = 0;     // last two digits of the line code at the line's ends, else 0
};

struct MemberBarState {
    rt::Table<BarLine, 1, 100> BarLines;
    std::int32_t BarLineCount = 0;
    rt::Table<SingleBar, 1, 10005> Bars;
    std::int32_t BarCount = 0;
    // Bars per entry of the options' bar diameters (1..13); 14 past the largest.
    rt::Table<double, 1, 20> BarCountsByDiameter;
    float OutlineArea = 0, OutlineCentroidX = 0, OutlineCentroidY = 0;
};
extern MemberBarState MemberBars;

// Loads the bar lines of member |member| (".PMX" open on file 14) and
// expands them into single bars. Unless `member` is negative it also counts
// the bars per diameter, writes the bar text ("2ø14+4ø16") and the outline's
// area and centroid (also the section centroid the interaction curve takes
// as its reference). `directionMask` is the member's plan-direction mark and
// `medCode` the member code of its capacity record (0 none).
void ReadMemberRecords35(std::int32_t member, std::string& barText, std::int32_t directionMask, std::int32_t medCode);

// The area and centroid of the work polygon's outline into `MemberBars`,
// its centroid also as the section centroid of the interaction curve.
void MeasureMemberOutline();

// The same for the member's own marks: its plan-direction bits from the
// column table and the key of its existing-bar records (".MED" in force).
void ReadMemberRecords35(std::int32_t member, std::string& barText);

}  // namespace dralip

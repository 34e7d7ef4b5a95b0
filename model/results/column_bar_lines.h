#pragma once
// The stored bar lines of one column or wall member in ".PMX" (file number
// 14), read through the by-member index, and the area and centroid of the
// outline in the work polygon. The viewer's column bars and the printed
// member sections each expand and count these lines by their own rules.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace model {

struct StoredBarLine {
    std::int32_t Tag = 0;        // LineCode div 1000 (0 below 1000)
    std::int32_t Code = 0;       // LineCode less 1000 x Tag; last two digits the section edge
    std::int16_t Diameter = 0;   // mm; 0 none given
    std::int32_t Bars = 0;       // bars on the line, both ends included
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // cm
    std::int32_t Record = 0;     // record number in ".PMX"
};

// The bar-line tables hold at most this many lines of one member.
inline constexpr std::size_t MaxStoredBarLines = 99;

// The first `MaxStoredBarLines` bar lines of member `member` in file order;
// further lines of the member are ignored. None when the file is not open
// or holds none of the member's lines.
std::vector<StoredBarLine> ReadStoredBarLines(std::int32_t member);

struct OutlineArea {
    double Area = 0;             // absolute
    double CentreX = 0, CentreY = 0;  // 0 for an outline without area
    double SignedArea = 0;       // above 0 counter-clockwise (y up)
};

// Shoelace area and centroid of the closed work polygon (its last point
// repeats the first), either winding.
OutlineArea WorkPolygonAreaCentre();

}  // namespace model

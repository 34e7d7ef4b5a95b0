#pragma once
// The gross section of a column or wall-like column for its shear checks:
// its area, its two sides, the tie legs its shear reinforcement counts along
// each side, and whether it acts as a shear wall. Both programs' column
// shear checks take it from here.

#include <cstdint>

namespace engineering {

struct SectionTieInputs {
    std::int32_t Kind = 1;           // 1 rectangle, 2 circle, 3 polygon
    double SizeB = 0, SizeH = 0;     // the column table's two sizes, cm
    double TieDiameter = 0;          // mm; 0 reads as 8
    double Cover = 0;                // cm
    double SpacingLimit = 25;        // cm
    double TieFactor = 0;            // multiple of the tie diameter
    std::int32_t WallDirection = 0;  // above 0: the member acts as a shear wall
    bool Existing = false;           // an existing member of an assessed building
    std::int32_t OutlineTag = 0;     // a polygon: its outline's key
    double Angle = 0;                // a polygon: its position's angle, degrees
    double LeastHalfWidth = 0;       // a polygon: the least half extent stored with its record, cm
};

// What the section gives. A polygon of fewer than three points leaves the
// values as they were (the wall flag becomes 0).
struct SectionTieValues {
    double Area = 0;                 // cm²
    double LegsB = 0, LegsH = 0;     // legs acting parallel to side b and to side h
    double SideB = 0, SideH = 0;     // cm
    std::int32_t WallFlag = 0;
};

void SectionTieLegs(const SectionTieInputs& in, SectionTieValues& out);

// The hole of a circular column: its second size h is the inner diameter of
// a ring only when it is positive and smaller than the diameter b less 5 cm;
// else the circle is solid (0).
inline double RingInnerDiameter(double b, double h) { return h + 5 < b && h > 0 ? h : 0; }

}  // namespace engineering

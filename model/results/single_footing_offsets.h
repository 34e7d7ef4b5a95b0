#pragma once
// The column section's extents from a single footing's joint, as the ".THE"
// record of the footing holds them in its four end-point fields: hundredths
// of a cm (a 40 cm column centred on its joint: 2000 on each side).

#include <cstdint>

#include "model/results/records.h"

namespace model {

inline constexpr double SingleFootingOffsetUnitsPerCm = 100;

struct FootingColumnExtents {
    double Left = 0, Right = 0, Top = 0, Bottom = 0;  // cm
};

inline FootingColumnExtents SingleFootingColumnExtents(const FoundationRecord& r) {
    return {r.Get(FoundationRecord::X1) / SingleFootingOffsetUnitsPerCm, r.Get(FoundationRecord::X2) / SingleFootingOffsetUnitsPerCm,
            r.Get(FoundationRecord::Y1) / SingleFootingOffsetUnitsPerCm, r.Get(FoundationRecord::Y2) / SingleFootingOffsetUnitsPerCm};
}

// The distances (m) from the column axis to the footing's left, right, top
// and bottom edges.
struct FootingEdgeDistances {
    double Left = 0, Right = 0, Top = 0, Bottom = 0;
};

// Placement codes of a footing type in one direction: 1 the column face
// flush with the right (or bottom) edge, 2 flush with the left (or top)
// edge, any other centred on the footing.
inline constexpr std::int32_t FootingFlushAhead = 1;
inline constexpr std::int32_t FootingFlushBehind = 2;

// The column axis from the footing's left (or top) edge, cm: flush ahead it
// stands the column's right extent in from the far edge, flush behind its
// left extent in from the near edge, centred so that the column section sits
// in the middle.
double FootingColumnAxis(double size, std::int32_t mode, double before, double after);

// The edge distances of a footing of sizes `sizeX` by `sizeY` cm carrying a
// column of the given extents: a flush column refers to its own axis (the two
// distances of a direction add up to the footing's size), a centred one to
// the footing's centre.
FootingEdgeDistances FootingEdgeDistancesOf(double sizeX, double sizeY, std::int32_t modeX, std::int32_t modeY,
                                            const FootingColumnExtents& column);

}  // namespace model

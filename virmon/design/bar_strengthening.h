#pragma once
// One growth step of the bars of a section laid from its outline
// (PolygonBars on the side records of SectionGeometry): the bar lines whose
// bars carry the largest tension under the two bending cases get a larger
// diameter or more bars, the lines of each end zone are evened out, and the
// caller learns whether the steel area grew.

#include <cstdint>
#include <vector>

namespace virmon {

struct StrengthenInput {
    double CapacityMoment = 0, DesignMoment = 0;  // one unit
    // Bar stresses (kg/cm², compression positive, uncapped) of the two
    // bending cases: compression at the largest and at the smallest Y of
    // the bending frame, by bar.
    std::vector<double> Stress1, Stress2;
    std::int32_t MinBarRow = 1;        // smallest allowed row of the column bar group
    double MinBarClearDistance = 2.5;  // cm
    double Fyd = 0;                    // kg/cm², the steel's design strength
    bool FramedByBeams = false;        // web lines take no part
    bool SmallSection = false;         // both extents below 70 cm
};

// Returns true when the total bar area grew by more than 0.01 cm².
bool StrengthenSectionBars(const StrengthenInput& in);

// Makes bar line `line` hold `count` bars of `diameter` mm, evenly between
// its end bars: bars are moved, surplus ones taken off the list (with any
// other bar already off its line), missing ones added.
void ApplyLineBars(std::int32_t line, std::int32_t count, double diameter);

}  // namespace virmon

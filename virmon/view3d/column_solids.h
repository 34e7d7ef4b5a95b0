#pragma once
// The display lists of the plain columns: a prism over the section outline
// from the column's foot to its head, split around a seismic isolator band
// with its plates, a steel column's concrete encasement, written to the 3D
// DXF export while it runs.

#include <cstdint>

namespace virmon {

// The isolator split of a column: the passes of its solid and its band.
struct IsolatorSplit {
    int Passes = 1;                    // 1, or 2 around the band
    double Top = 0, Bottom = 0;        // pass 1
    double Top2 = 0, Bottom2 = 0;      // pass 2
    bool Band = false;                 // a band is drawn
    double BandBottom = 0, BandTop = 0;
    int Position = 0;                  // hundreds of the isolator code
};

// The split of a column from its top and bottom, its bottom as stored
// (`storedBottom`), the foundation level under it, the isolator code and
// the level of its storey. Codes whose hundreds are not 1, 2 or 3 draw one
// pass and no band.
IsolatorSplit SplitAroundIsolator(double top, double bottom, double storedBottom, double foundationLevel,
                                  std::int32_t code, double storeyLevel);

}  // namespace virmon

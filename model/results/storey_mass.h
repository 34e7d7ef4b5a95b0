#pragma once
// The storey mass file ".MASS" of the earthquake analysis: one line per
// diaphragm (analysis storey) row, six comma-separated numbers:
//
//     A, Ix, Iy, Xg, Yg, Jmass
//
// A the row's floor area (m2), Ix and Iy its second moments of area (m4), Xg
// and Yg the centre of the floor (m) and Jmass = (Ix + Iy) / A (m2). The
// first value is an area, never a mass: every reader that sums or compares
// storey areas takes it, the torsional tables take the rest.

#include <string>
#include <vector>

namespace model {

struct StoreyMassRow {
    float Area = 0;            // m2, read as a single
    double Ix = 0, Iy = 0;     // m4
    double CentreX = 0, CentreY = 0;  // m
    double Jmass = 0;          // m2
};

// Reads up to `maxRows` lines of the file at `path`. A missing file gives no
// rows; the end of the file ends the reading with the whole lines read so far
// (a last line cut short is dropped). A number too large for its field raises
// error 6 like every other text input.
std::vector<StoreyMassRow> ReadStoreyMassFile(const std::string& path, long maxRows);

}  // namespace model

#pragma once
// The reinforcement detail of a beam on the current result picture: the
// elevation of its beam line with the neighbouring lines' concrete, the
// supports and bars, the bar texts, the bent-up bar legs, the dimension
// lines, the hanger and plan-curvature notes, and the cross sections to
// the right.

#include <cstdint>

namespace virmon {

// Bent-up bar settings, loaded from the named settings with the beam design
// values.
struct RebarDetailOptions {
    double BentBarSwitch = 1.0;        // 1.0: the seismic bent-bar rules apply
    double BentBarMiddleDivisor = 3;   // the middle part is at least the clear span / k
};

extern RebarDetailOptions RebarDetail;

// The distance (m) of the bend from the start face for a clear span ln, a
// depth h (m) and bent bars of `diameter` mm; `seismic` applies the rules of
// a seismic design. `shortNote` tells that the distance is below 50
// diameters.
double BentBarDistance(double ln, double h, int diameter, bool seismic, double k, bool& shortNote);

// Mode 0 from the beam result sheet, 1 from the shear and torsion sheet.
void DrawBeamRebarDetail(std::int32_t beam, std::int32_t mode);

}  // namespace virmon

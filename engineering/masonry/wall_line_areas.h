#pragma once
// A whole masonry wall on its line member as the wall-based rigidity
// analysis measures it, for the viewer's report and the printed chapter
// alike: its clear length from the axis length and the support
// corrections, its direction shares, its areas (gross, openings, net, shear
// area with the jacket concrete counted five times), its rigidity, its
// centroid and its slenderness. Lengths in m unless said otherwise, areas
// in cm2.

#include <cstdint>
#include <vector>

#include "engineering/masonry/wall_openings.h"

namespace engineering::masonry {

// The wall's axis and section as its line member gives them.
struct WallAxisShape {
    double Hw = 0;                          // height, m
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // ends of the wall's axis length, m
    bool AlongX = false;                    // on an axis of the Y family (id above 2000)
    double Cx = 0, Cy = 0;                  // direction factors
    double Bw = 0;                          // thickness, cm
    std::int32_t Bc = 0;                    // jacket of both faces, cm
    const std::vector<WallOpening>* Openings = nullptr;
};

// Areas (cm2), rigidities (m2/m), centroid (m) and slenderness of a wall
// whose clear length is taken as `lw` metres.
struct WallAreas {
    double Dx = 0, Dy = 0;    // extents along X and Y, cm
    double Abt = 0, Abo = 0;  // gross area and the openings' area
    double An = 0;            // net area
    double Aw = 0;            // shear area: the jacket counted five times
    double Kw = 0, Kx = 0, Ky = 0;
    double X = 0, Y = 0;
    bool SlendernessKnown = false;  // false for a wall of no thickness
    double Slenderness = 0;   // H/t
    double Ca = 0;            // slenderness factor
};

WallAreas WallAreasOf(const WallAxisShape& w, double lw);

// The clear length (m) of a wall of axis length `axisLength`: at each end
// half the support widths (cm, outer and inner) come off when a column
// stands there, else half their difference is added.
double WallClearLength(double axisLength, double startOuter, double startInner, bool startColumn, double endInner,
                       double endOuter, bool endColumn);

// The direction factors of a wall on an axis of slope `slope`: along X
// (an axis of the Y family) cos and sin of its angle, along Y the other way.
void WallDirectionFactors(bool alongX, double slope, double& cx, double& cy);

}  // namespace engineering::masonry

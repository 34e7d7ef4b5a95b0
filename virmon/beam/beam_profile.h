#pragma once
// The profile of the beam line in work for its elevation drawing: where
// each beam of the line ends along the line and its top levels at its two
// ends; the top level at any station; and the two drawing primitives of the
// elevation (concrete polygons and bar lines) in stations and depths.

#include <cstdint>
#include <vector>

namespace virmon {

struct BeamLineProfile {
    // Element 0 is 0; element i the station (m) of the end of the i-th beam.
    std::vector<double> Stations{0.0};
    // Top levels (m, upward from the storey level) at the start and end of
    // the i-th beam; element 0 unused.
    std::vector<double> StartLevels{0.0}, EndLevels{0.0};
    int Count() const { return static_cast<int>(Stations.size()) - 1; }
};

// Scale and origin of the beam detail drawing.
struct BeamDetailState {
    double Scale = 1;     // pixels per m
    double OriginX = 0;   // pixel x of station 0
    double OriginY = 0;   // pixel y of the storey's level 0
    double BottomY = 0;   // pixel y of the lower end of the drawn supports
    BeamLineProfile Profile;
};

extern BeamDetailState BeamDetail;

// Length (m) of a beam between the crossings of its axis with its start
// and end axes.
double BeamAxisLength(std::int32_t beam);

// The profile of beams first..last (beam-table indices) into BeamDetail.
// Any number of beams fits; a line of first above last has none.
void BuildBeamLineProfile(std::int32_t first, std::int32_t last);

// The negated top level -L(s) of the profile at station s (m); stations
// outside the line follow its first or last beam. A beam of no length gives
// its start level.
double BeamLineLevel(const BeamLineProfile& p, double s);
double BeamLineLevel(double s);

// x on the line through (x1, y1), (x2, y2) at y; x1 when the line is level
// or upright.
double LineXAtY(double y, double x1, double y1, double x2, double y2);
// y on that line at x; y1 when the line is level or upright.
double LineYAtX(double x, double x1, double y1, double x2, double y2);

// Pixel of the point (station s, depth d below the top surface).
double DetailX(double s);
double DetailY(double s, double d);

// Outline kinds of the elevation: 1 concrete, 2 cut carrying beam, 3 column,
// 4 start haunch, 5 end haunch, 6 drop panel.
void DrawElevationPolygon(double s1, double d1, double s2, double d2, int kind);

// A line from (s1, d1) to (s2, d2): mode 0 depths below the profile, mode 3
// absolute levels (m, upward). Width above 1 and style above 0 hold for this
// line only.
void DrawProfileLine(double s1, double d1, double s2, double d2, int colour, int width, int style, int mode);

}  // namespace virmon

#pragma once
// The longitudinal bars of one face of a beam cross-section arranged in up
// to three layers inside the stirrups, main bars at the corners, and the web
// bars of the two side faces; drawn to scale on the current result picture.

#include <cstdint>
#include <vector>

namespace virmon {

// A bar of a face: kind 1 and 2 main bars (kind 1 alone takes the corners),
// 3 additional support bars, 4 bent-up bars; diameter in mm.
struct SectionBar {
    int Kind = 1;
    int Diameter = 0;
    int Layer = 0;     // 1..3 once placed
    int Position = 0;  // place from the left within the layer
};

// A drawn bar: its centre and radius in pixels.
struct BarCircle {
    int Layer = 0;
    double x = 0, y = 0;
    int Radius = 2;
};

// Cover to the bar centres and least clear spacing of bars, cm.
struct BarSpacing {
    double Cover = 4;
    double MinSpacing = 2.5;
};

// Places the bars of `bars` into layers and sorts each layer from left to
// right in list order (the list comes back so); returns the circles. The
// face runs between the web faces xa and xb (pixels) of a beam w cm wide, its
// first layer on row y, at s pixels per cm; sigma +1 for a top face (further
// layers lower), -1 for a bottom face.
std::vector<BarCircle> PlaceBarLayers(std::vector<SectionBar>& bars, double w, double xa, double xb, double y,
                                      double s, int sigma, const BarSpacing& spacing);

// The web bars: pairs of circles on both side faces over `depth` cm below
// row yt. 0 or 1 bar gives none.
std::vector<BarCircle> PlaceWebBars(double depth, int count, int diameter, double xa, double xb, double yt, double s,
                                    const BarSpacing& spacing);

// Draws the circles filled in light blue with a blue outline.
void DrawBarCircles(const std::vector<BarCircle>& circles);

}  // namespace virmon

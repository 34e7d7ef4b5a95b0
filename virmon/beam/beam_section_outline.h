#pragma once
// The concrete of one beam cross-section: the web with its slab flanges and
// the haunch at a support, filled with the concrete hatch, the stirrup
// frame and, under a precast floor, the precast joint with its tie bar.

#include <vector>

namespace virmon {

// One section's concrete, cm: web w by d with haunch h; the flanges' slab
// thickness t, depth o of the slab top below the beam top and drawn length
// f on the left (side 1) and right (side 2); the precast depth P.
struct SectionConcrete {
    double w = 0, d = 0, h = 0;
    double tL = 0, oL = 0, fL = 0, tR = 0, oR = 0, fR = 0;
    double P = 0;
};

struct OutlinePoint {
    double x = 0, y = 0;  // cm from the left edge and down from the beam top
    bool operator==(const OutlinePoint&) const = default;
};

// The outline's vertices in drawing order (at most 12).
std::vector<OutlinePoint> SectionOutlineVertices(const SectionConcrete& c);

// Draws the section with its left edge at pixel column xs and its top on
// row 30, at s pixels per cm. `stirrupDia` in mm; `reinforced` false for a
// member of another material (outline only).
void DrawSectionOutline(double xs, double s, const SectionConcrete& c, int stirrupDia, bool reinforced);

}  // namespace virmon

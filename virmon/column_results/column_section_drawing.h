#pragma once
// The reinforced section of a column on the current result picture: the
// hatched outline, the ties, the hook ties, the axes, the bars coloured by
// diameter and the diameter legend, fitted into the lower left part of the
// picture; a circular column with its disc, core, tie circle and bar
// rings; a column and its jacket as two drawings at one scale.

#include <cstdint>

#include "platform/gui/colors.h"

namespace virmon {

struct SectionDrawFrameState {
    double X0 = 0, Y0 = 0, Scale = 0;    // picture point = origin + scale x section point (y down)
};
extern SectionDrawFrameState SectionDrawFrame;

// What the drawing of a pair hands from the first drawing to the second.
struct SectionPairState {
    double OriginX = 0, OriginY = 0;     // origin of the first or only drawing
    double LinkOffsetX = 0, LinkOffsetY = 0;  // cm, second drawing relative to the first
};
extern SectionPairState SectionPair;

// Colour of a bar of `diameter` mm: the colour code of the column bar group's
// order at Int(d / 2 - 4); thinner and thicker bars take the nearest code.
gui::Color RebarColourOf(double diameter);

// Draws column `column` with the designed (existing 0) or the existing
// (existing 1) bars; the area's top-left is (x, y). Leaves the column's
// records in the shared buffers and its material set.
void DrawColumnSection(std::int32_t column, double x, double y, std::int32_t existing);

// One section drawing of the selected column `selected` from the outline,
// bars and ties now in the tables; `scale` 0 fits it and comes back set,
// above 0 draws the second drawing of a pair at the link offset.
void DrawColumnReinforcement(std::int32_t selected, double& scale, double x, double y, std::int32_t other,
                             std::int32_t hatch, std::int32_t existing);

// The circular column `column` at centre (originX, originY) and `scale`
// pixels per cm, or fitted below originY with its legend when scale is 0.
void DrawCircularColumnSection(std::int32_t column, double originX, double originY, double scale);

}  // namespace virmon

#pragma once
// Small drawings over the plan picture: the sunken frame along its edges and
// the haloed line, the rotated rectangle of member sections, the mass and
// rigidity centre marks of the storey, and the blinking edge lines of the
// edge shear-wall mode.

#include <cstdint>

#include "platform/rt/table.h"

namespace virmon {

// Element 0: 1 when the last rectangle reached the screen, else 0; 1..4 its
// pixel corners, 5 = 1.
struct RectCornerState {
    rt::Table<float, 0, 5> X;
    rt::Table<float, 0, 5> Y;
};
extern RectCornerState RectCorners;

// The 15-pixel button-face strips along the picture's edges and the sunken
// frame 16 pixels in.
void DrawPlanBevel();

// A line (pixels) in `colour`, with a 3-pixel black line under it above 30
// pixels per metre. Leaves pen width 1.
void DrawPlanHaloLine(double x1, double y1, double x2, double y2, std::int32_t colour);

// The rectangle with the sides a (back), b (forward), c, d (cm) about the
// point (x0, y0) (metres, the plan offsets already added), turned by the
// cosine and sine; filled with FillPlanPolygon unless noDraw is 1. The
// corners stay in RectCorners and SheetState::ScreenPoints 0..3.
void DrawRotatedRect(double cosine, double sine, double x0, double y0, double a, double b, double c, double d,
                     std::int32_t outlineCode, std::int32_t fillCode, std::int32_t noDraw);

// The centres of the current storey's diaphragms.
void DrawMassAndRigidityCentres();

// The edge lines of the edge shear-wall check, blinking between yellow and
// light cyan at every call.
void DrawHighlightLines();

}  // namespace virmon

#pragma once
// The one face painter of the push buttons: the viewer's drawn-controls
// Button and the library editor's button both paint their faces here. Each
// button kind maps its look number (Style, ButtonType) to a FaceLook, brings
// the colour set of its scheme (button_scheme.h) and draws its own caption
// and picture; what the two kinds paint differently within a shared look is
// their FaceKind.

#include <functional>

#include <QImage>

#include "common/controls/button_scheme.h"
#include "common/controls/colour_steps.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"

namespace common {

enum class FaceLook {
    None,                   // nothing beyond the face fill and the picture, no caption
    Raised,                 // raised 3D border, sunken when pressed
    RoundedGradient,        // gradient bar in the rounded frame with its bevels
    GradientOnHover,        // thin raised; the gradient in a grey frame when hovered or pressed
    Bevelled,               // the bevelled face with its inner frames when pressed
    ThinBorder,             // flat with a thin border
    BorderOnHover,          // thin border only when hovered or pressed
    FlatHighlight,          // hover fill inside the hover frame
    WhiteGradientOnHover,   // thin border; a white gradient when hovered
    FlatHighlightBordered,  // thin border; as FlatHighlight when hovered
    Captured,               // the captured background
    Skin,                   // the skin picture; a flat frame when hovered
    RaisedOnHover,          // caption only; the raised border when hovered
};

// What the two kinds of button paint differently in the same look.
struct FaceKind {
    ShadeRounding rounding = ShadeRounding::StepToZero;
    // The gradient rows' shade: the step s = k / H is held in single
    // precision; the row's amount -s x i is worked out in single precision
    // too, or else in double; either is then rounded to the nearest, halves
    // to even.
    bool singlePrecisionRows = true;
    // The rounded gradient's hover bevel: its frame, bottom line, top line,
    // the line under it, and the two side lines.
    gui::Color hotFrame = 0, hotBottom = 0, hotTop = 0, hotUnderTop = 0, hotSides = 0;
};

// One face to paint.
struct FacePaint {
    gui::Picture* surface = nullptr;
    int width = 0, height = 0;
    // The colour set; the bevelled look's pressed face changes its gradient base.
    ButtonSchemeColours* colours = nullptr;
    FaceLook look = FaceLook::None;
    bool enabled = true;
    bool pressed = false;
    bool hovered = false;
    int colorScheme = 1;
    gui::Color backOver = 0;            // as stored: the pressed fill of the skin look
    bool hoverBarBaseSet = false;       // the gradient of the hovered rounded look starts
    gui::Color hoverBarBase = 0;        // from this colour instead of the gradient base
    const QImage* capture = nullptr;    // Captured: the copy under the button
    const QImage* skin = nullptr;       // Skin: the picture stretched over the face
    std::function<void(int captionState)> caption;
};

void PaintButtonFace(const FaceKind& kind, FacePaint& face);

}  // namespace common

#pragma once
// The colour set a push button paints with, worked out from its colour
// scheme by the one set of rules both programs' buttons follow (the drawn
// controls' Button and the library editor's button); each button keeps the
// rounding of its shades (colour_steps.h) and where its container's colours
// come from. Colours are 0x00BBGGRR values; system colour numbers are
// translated first.

#include "common/controls/colour_steps.h"
#include "platform/gui/colors.h"

namespace common {

// The colours a button draws with.
struct ButtonSchemeColours {
    gui::Color face = 0;
    gui::Color text = 0;
    gui::Color textOver = 0;
    gui::Color shadow = 0;
    gui::Color light = 0;
    gui::Color highlight = 0;
    gui::Color darkShadow = 0;
    gui::Color hoverFrame = 0;
    gui::Color hoverFill = 0;
    gui::Color mask = 0;
    gui::Color gradient = 0;  // the base of the gradient faces

    bool operator==(const ButtonSchemeColours&) const = default;
};

// What the colour set is derived from.
struct ButtonSchemeInputs {
    int colorScheme = 1;  // 1 system, 2 own, 3 fixed grey, 4 the container's
    int buttonType = 1;   // 2: the gradient base shades its blue relatively
    gui::Color backColor = gui::vbButtonFace;
    gui::Color foreColor = gui::vbButtonText;
    gui::Color foreOver = gui::vbButtonText;
    gui::Color maskColor = 0xC0C0C0;
    gui::Color containerBack = gui::vbButtonFace;  // the container's current colours (scheme 4)
    gui::Color containerFore = gui::vbButtonText;
};

ButtonSchemeColours ButtonSchemeColoursOf(const ButtonSchemeInputs& in, ShadeRounding rounding);

}  // namespace common

#pragma once
// The colour set of the editor's push button and the shading helpers it
// draws with. Colours are 0x00BBGGRR values; system colour numbers are
// translated to their colours first.

#include "platform/gui/colors.h"

namespace zur {

using gui::Color;

// The colour with `amount` added to each of red, green and blue, each kept
// within 0..255. With `relativeBlue` the blue part changes by
// amount * blue / 192 instead (rounded to the nearest, halves to even).
Color ShadeColor(Color colour, int amount, bool relativeBlue = false);

// Each part p becomes floor + (255 - floor) * p / 255 (rounded, at most 255).
Color TintColor(Color colour, int floor);

// The colours a button draws with.
struct ButtonColours {
    Color face = 0;
    Color text = 0;
    Color textOver = 0;
    Color shadow = 0;
    Color light = 0;
    Color highlight = 0;
    Color darkShadow = 0;
    Color hoverFrame = 0;
    Color hoverFill = 0;
    Color mask = 0;
    Color gradient = 0;   // the base of the gradient faces

    bool operator==(const ButtonColours&) const = default;
};

// What the colour set is derived from.
struct ButtonColourInputs {
    int colorScheme = 1;       // 1 system, 2 own, 3 fixed grey, 4 the container's
    int buttonType = 1;
    Color backColor = gui::vbButtonFace;
    Color foreColor = gui::vbButtonText;
    Color foreOver = gui::vbButtonText;
    Color maskColor = 0xC0C0C0;
    Color containerBack = gui::vbButtonFace;   // the container's current colours (scheme 4)
    Color containerFore = gui::vbButtonText;
};

ButtonColours RecalcColors(const ButtonColourInputs& in);

}  // namespace zur

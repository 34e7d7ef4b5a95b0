#pragma once
// Help pictures: a picture shown next to the mouse pointer, fading in, while
// the pointer rests on one of the controls a dialog has registered, and
// fading out when it leaves; and the ratio written into help picture 34.
// Tests reset the state with `HelpHover = HelpHoverState{}`.

#include <cstdint>

#include "platform/rt/table.h"

class QWidget;

namespace common {

struct HelpHoverState {
    // Registered controls 1..50 (nullptr ends the list) and the picture of
    // the picture library each one shows.
    rt::Table<const QWidget*, 1, 50> HelpHoverControl;
    rt::Table<std::int32_t, 1, 50> HelpHoverPicture;
    std::int32_t HelpHoverAlpha = 0;  // opacity 0..255 of the help window
    std::int32_t HelpHoverLast = 0;   // the registered entry whose picture is shown; 0 none
};

extern HelpHoverState HelpHover;

// One tick of the hover (a 20 ms timer of the dialog): over a registered
// control its picture appears at opacity 5 and grows by 10 a tick up to
// 255, placed 15 pixels right of and 20 below the pointer; elsewhere a shown
// picture fades by 10 a tick and the window is hidden at 0.
void HoverHelpPicture();

// Writes "0.2" (setting 1) or "0.3" (setting 2) at (44, 210) in white, size
// 10, on help picture 34; other settings leave the picture as it is.
void MarkRatioOnHelpPicture(double setting8_8);

}  // namespace common

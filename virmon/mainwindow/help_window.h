#pragma once
// HelpForm: the small borderless window that shows a help picture of the
// picture store (its "BMP" pictures) beside the mouse pointer while the
// pointer rests on a control a dialog has registered, fading in and out
// (common/ui/help_picture.h). It never takes the focus. The viewer registers
// it as the shared helpers' help picture window, which also writes the
// start-up's note on help picture 34.

#include <cstdint>
#include <string>

#include "common/ui/viewer_port.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"

namespace virmon {

class HelpForm : public gui::Form {
public:
    HelpForm();

    gui::PictureBox Picture1;

    // The store picture shown last (-1 none) and the opacity applied last.
    std::int32_t PictureNumber() const { return picture_; }
    std::int32_t Opacity() const { return opacity_; }

    // Loads picture `picture` of the store into Picture1, sizes the window
    // to it plus 2 pixels each way and shows it without activating it.
    void ShowPicture(std::int32_t picture);
    // Opacity 0 (invisible) .. 255 (opaque).
    void SetOpacity(std::int32_t alpha);

private:
    std::int32_t picture_ = -1;
    std::int32_t opacity_ = 255;
};

// The help window (made at the first call; it lives until the program ends).
HelpForm& HelpWindow();

// The help window as the shared helpers' help picture window.
void RegisterHelpPictureWindow();

}  // namespace virmon

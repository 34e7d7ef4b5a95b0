#pragma once
// Pictures of the 3D view: the project's 3D picture (kept in the main
// window's output picture and stored in "<base>.SGL"), a bitmap handed to
// the desktop's picture program, the automatic picture at start-up, and the
// small dialog VIEWprn that starts them and the DXF export.

#include <cstdint>

#include "platform/gui/controls_basic.h"
#include "platform/gui/form.h"

namespace virmon {

// Settings kept while the viewer runs: the automatic picture switch
// ("ImageFoto": 1 on, 0 off, -1 an automatic capture did not finish) and the
// screen-size choice of the dialog.
struct PictureOutputState {
    std::int32_t AutoPicture3D = 1;
    std::int16_t ScreenSizePicture = 0;
    // Where the last picture handed to the picture program was written.
    std::string LastHandOffPath;
};

extern PictureOutputState PictureOutput;

// kind 0 output picture, 1 the picture program, 10 the automatic picture.
// The view is prepared for a clean picture (white background, black grid),
// its frame buffer is read, cropped to its content with a margin and
// written; then the view is put back as it was. True when a picture was
// written.
bool Capture3DView(std::int32_t kind);

class VIEWprn : public gui::Form {
    Q_OBJECT
public:
    VIEWprn();
    gui::ControlArray<gui::CommandButton> Command1;
    gui::Frame ButFrm1;
    gui::ControlArray<gui::OptionButton> Option1;
    gui::CheckBox Check1;

    void Command1_Click(int Index);
    void Check1_Click();

protected:
    void Form_Load() override;

private:
    bool loading_ = false;
};

// Opens the picture dialog beside the view.
void OpenPictureWindow();

}  // namespace virmon

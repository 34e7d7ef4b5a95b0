#pragma once
// Pictures of the 3D view: the project's 3D picture (kept in the main
// window's output picture and stored in "<base>.SGL"), a bitmap handed to
// the desktop's picture program, the automatic picture at start-up, and the
// small dialog VIEWprn that starts them and the DXF export.

#include <cstdint>
#include <string>
#include <vector>

#include <QImage>

#include "common/controls/but_frm.h"
#include "platform/gui/controls_basic.h"
#include "platform/gui/form.h"
#include "platform/gui/picture.h"

namespace virmon {

// Settings kept while the viewer runs: the automatic picture switch
// ("ImageFoto": 1 on, 0 off, -1 an automatic capture did not finish) and the
// screen-size choice of the dialog.
struct PictureOutputState {
    std::int32_t AutoPicture3D = 1;
    std::int16_t ScreenSizePicture = 0;
    // Where the last capture wrote the picture handed to the picture program
    // and the desktop picture ("" none).
    std::string LastHandOffPath;
    std::string LastDesktopPicture;
    // The ways of copying the view's drawing a capture tries in turn: 1 the
    // view's frame buffer, 2 a bitmap of the viewport's pixels, 3 the
    // screen. The ways the last capture tried, in order, and the one whose
    // copy it used (0 none). Tests: the first `FailingCopyWays` ways fail
    // (listed as tried, nothing copied).
    std::vector<std::int32_t> CopyWaysTried;
    std::int32_t CopyWay = 0;
    std::int32_t FailingCopyWays = 0;
};

extern PictureOutputState PictureOutput;

// kind 0 output picture, 1 the picture program, 2 the desktop picture, 10
// the automatic picture.
// The view is prepared for a clean picture (white background, black grid),
// its drawing copied (its frame buffer when that shows something, else a
// bitmap of the viewport's pixels, else the screen), cropped to its content
// with a margin and written; then the view is put back as it was. True when
// a picture was written (the desktop picture: written and taken by the
// desktop).
bool Capture3DView(std::int32_t kind);

// The folder of the picture handed to the picture program: the data folder,
// or when it is longer than 20 characters its part before the first
// separator from the fifth character on (the whole path without one).
std::string PaintHandOffFolder(const std::string& dataFolder);

// The view's frame copied into the work picture, 8 pixels narrower and
// lower than the frame; true when the work picture has content: a point at
// least 10 pixels inside its edges differs from its top-left pixel.
bool CopyFrameToWorkPicture(const QImage& frame, gui::Picture& work);

// The place and size (pixels) of the view's drawing in a window resized for
// a capture: below the 59-pixel tool strip (at 15 twips a pixel), the
// window's inner size, or its outer size where the inner one is below 10
// pixels (a window not laid out yet).
struct CaptureHostSize {
    double Top = 0, Width = 0, Height = 0;
};
CaptureHostSize HostSizeForCapture(double innerWidth, double innerHeight, double outerWidthTwips,
                                   double outerHeightTwips, double twipsPerPixel);

class VIEWprn : public gui::Form {
    Q_OBJECT
public:
    VIEWprn();
    gui::ControlArray<gui::CommandButton> Command1;
    common::ButFrm ButFrm1;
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

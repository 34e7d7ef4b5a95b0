#pragma once
// The pushover window PusOv: the building's capacity curve in one
// direction (base shear over roof displacement of the analysis steps, cut
// where the curve runs flat), the design base shear level, the performance
// point and the IO, LS, CP points, with the list of the steps beside it. The
// step picked in the list is the one the displaced shape of the main window
// shows (DisplacedFrame.PushoverStep); X and Y switch the direction. A
// drawn curve turns the hinge display on (MainEvents.HingeAnimation): the
// displaced-shape command then takes the pushover step and draws the curve
// again, and the animation swings in its hinge mode, until the combination
// window sets the display anew.
// Tests reset the state with `PushoverWindow = PushoverWindowState{}`.

#include <cstdint>
#include <vector>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"

namespace model {
struct PushoverList;
}

namespace virmon {

struct PushoverWindowState {
    // The screen row of each step's point (steps 1..m), of the direction drawn last.
    std::vector<double> StepRows;
    std::int32_t ListedSteps = 0;  // m of the direction drawn last
    // Where the "LS" marker stands (the picture's origin when no step crosses).
    double LifeSafetyX = 0, LifeSafetyY = 0;
};

extern PushoverWindowState PushoverWindow;

class PushoverCurveWindow : public gui::Form {
public:
    PushoverCurveWindow();
    ~PushoverCurveWindow() override;

    gui::PictureBox pushscr;
    gui::ControlArray<gui::OptionButton> Option1;
    gui::ListBox List1;
    gui::Line Line1;

    void List1_Scroll();
    void Option1_Click(int index);
};

// The one window, made on first use; nullptr while none is made.
PushoverCurveWindow* OpenPushoverWindow();
void ClosePushoverWindow();
// Hides the window when it is made and visible; it stays loaded.
void HidePushoverWindow();

// The phase the main window's displaced shape takes from the pushover of a
// direction (1 X, else Y): 1, or the performance step's base shear over the
// last step's rounded to a whole number when the last step's is above 0.
std::int32_t PushoverShapeStep(std::int32_t direction);

// The last step listed and drawn: the first step after 1 at which the roof
// displacement jumps by more than a fifteenth while the base shear changes
// by less than a sixtieth, else the last step; never below the performance
// step.
std::int32_t PushoverListedSteps(const model::PushoverList& list);

// Fills and draws the window: direction 1 the X curve, any other value the Y curve.
void DrawPushoverCurve(std::int32_t direction);

// Writes text on the curve picture in "Courier ZOV" 8 and QBColor(colour), at (x, y − 8).
void PushoverLabel(std::string_view text, double x, double y, int colour);

}  // namespace virmon

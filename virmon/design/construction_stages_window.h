#pragma once
// The construction stages window (Tool5) of a slab of light-gauge-profile
// deck units: three tabs, montage, concrete casting and after casting, each
// with its stage's report lines and drawing. The stage analysis fills it;
// the window lays out its controls, sets its texts in the current language
// and keeps its open state (the tool window state) and the lock of its
// caption strip (bit 16 of the saved strip locks).

#include <cstdint>

#include "common/controls/left_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace virmon {

// The strip lock bit of this window in the saved strip locks.
inline constexpr std::int32_t StagesStripLockBit = 16;

class ConstructionStagesWindow : public gui::Form {
public:
    ConstructionStagesWindow();
    ~ConstructionStagesWindow() override;

    common::LeftForm LeftForm1;
    gui::TabControl SSTab1;
    gui::Label Label1, Label2, Label3;
    gui::ListBox List1, List2, List3;
    gui::PictureBox Picture1, Picture2, Picture3;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
};

// The one instance, made on first use; nullptr while none is made.
ConstructionStagesWindow& TheStagesWindow();
ConstructionStagesWindow* OpenStagesWindow();
void CloseStagesWindow();

// Places the window at the right edge of the screen and the tool-window
// top, lets its strip slide it away on a screen narrower than 1201 pixels,
// shows it over the main window with its strip locked when the saved lock
// says so, and empties its lists and pictures for the stage analysis of
// `slab` to fill.
void ShowLgpSlabStages(std::int32_t slab);

}  // namespace virmon

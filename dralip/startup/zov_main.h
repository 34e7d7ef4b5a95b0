#pragma once
// ZovMain: the printing program's main window: the tab bar, the storey plan
// picture SCR, and the toggle buttons "printer output" (the chapter
// selection dialog while down), "printer status" (hidden), "printer editor"
// and "output index" (the output index window while down). Its load runs the
// start-up; its tab bar hands back to the viewer and closes the program.

#include "common/controls/button.h"
#include "dralip/engine/print_tab_bar.h"
#include "dralip/startup/print_startup.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace dralip {

class ZovMain : public gui::Form {
public:
    // The program folder: the executable's unless given.
    explicit ZovMain(std::string programFolder = {});
    ~ZovMain() override;

    PrintTabBar ZovTopBar1;
    gui::PictureBox SCR;
    gui::ControlArray<common::Button> Button;   // 0..3, Value true while down
    gui::Label ProjectLabel;

    StartOutcome Outcome() const { return outcome_; }
    // What a click on toggle i does: the button goes down or up and its
    // action runs.
    void PressButton(int i, bool down);
    // The storey plan of the current storey on SCR.
    void DrawPlan();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void MakeControls();
    void ButtonClick(int i);
    void TabPageChange(int tab);
    StartOutcome outcome_ = StartOutcome::Started;
    std::string programFolder_;
};

// Starts the viewer with the hand-back argument 64, waits a second and ends
// the program: false when the viewer is not there (the program goes on).
bool HandBackToViewer();

}  // namespace dralip

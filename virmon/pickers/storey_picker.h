#pragma once
// KATSECIMI, the storey list that the "select story" command opens beside the
// plan: one click makes a storey (or the foundation plan, entry 0) current,
// redraws the plan, keeps the main window's storey list in step and closes.

#include "common/controls/left_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace virmon {

class StoreyPicker : public gui::Form {
public:
    StoreyPicker();
    ~StoreyPicker() override;

    common::LeftForm LeftForm1;
    gui::Label Label1;
    gui::ListBox ListKAT;

    // Fills the list for the model and selects the current storey.
    void Fill();

protected:
    void Form_Unload(int& Cancel) override;
    void Form_MouseDown(int& Button, int& Shift, float& X, float& Y) override;
    void Form_MouseMove(int& Button, int& Shift, float& X, float& Y) override;

private:
    void ListClick();
};

// Opens the picker (command 55) over the disabled main window.
void ShowStoreyPicker();
void CloseStoreyPicker();
StoreyPicker* OpenStoreyPicker();

}  // namespace virmon

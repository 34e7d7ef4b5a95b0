#pragma once
// SeqConst: the construction stages of load combination 16 listed as the
// storey numbers that end each stage. Picking a stage draws the frame
// diagram or the displaced shape up to it; the check button steps through
// the stages every 2 seconds.

#include <cstdint>
#include <string>
#include <vector>

#include "common/controls/left_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace virmon {

class StageWindow : public gui::Form {
public:
    StageWindow();
    ~StageWindow() override;

    common::LeftForm LeftForm1;
    gui::Label KatLabel;
    gui::ListBox ListKAT;
    gui::CheckBox Check1;
    gui::Timer Timer1;

    void ListClick();
    void TimerTick();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};

// The stage list: the storey that ends each stage, `step` storeys a stage
// (the window takes the project's step, Model.Setting9_1Step).
std::vector<int32_t> StageStoreys(int32_t storeyCount, int32_t step);

void ShowStageWindow();
void CloseStageWindow();
StageWindow* CurrentStageWindow();

}  // namespace virmon

#pragma once
// EdgeWall: in edge shear-wall editing the engineer marks which edge of a
// picked shear wall is a free edge of the building. One toggle button on
// each side of a grey rectangle; OK writes the edge codes into the wall's
// result record and the member table and redraws the plan. The window stays
// open for the next wall until the editing mode ends.

#include <cstdint>

#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace virmon {

class ZovMain;

class EdgeWallWindow : public gui::Form {
public:
    EdgeWallWindow();
    ~EdgeWallWindow() override;

    common::ZovForm ZovForm1;
    gui::ControlArray<gui::CheckBox> Button1;  // 0 bottom, 1 right, 2 top, 3 left
    gui::Shape Shape1;

    // The OK of the caption bar: stores the pressed edges.
    void StoreChoice();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void ButtonClick(int index);
};

// Edge codes of the buttons: bottom 11, right 22, top 13, left 24.
int32_t EdgeCodeOfButton(int index);

// The codes that the pressed buttons (index order 0..3) give: the first
// pressed one gives a, every further one replaces b; 0 when none.
void EdgeCodesOfButtons(const bool pressed[4], int32_t& a, int32_t& b);

// Writes codes a and b for the picked member (CopySourceKind 3 a column of
// ".COL", 2 a panel of the beam table through its ".SWL" record) and its
// mark in the member table. Codes below 1 clear the choice; no record below
// 1 is ever written. False when nothing was written.
bool WriteEdgeWallCodes(int32_t kind, int32_t number, int32_t a, int32_t b);

// The click on a wall in edge-wall mode: the window shown for the current
// member, captioned, placed at the right edge and preset from its record.
void OpenEdgeWallWindow(ZovMain& w);
EdgeWallWindow* CurrentEdgeWallWindow();
void CloseEdgeWallWindow();

}  // namespace virmon

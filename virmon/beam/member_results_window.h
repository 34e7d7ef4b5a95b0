#pragma once
// The member force window of command 78 as the beam list uses it: a list of
// MemberResultsShown.Table with the beam's section drawn below it. A small
// window of its own until the member lists' force window takes the list.

#include <cstdint>

#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"

namespace virmon {

class MemberResultsWindow : public gui::Form {
public:
    MemberResultsWindow();
    ~MemberResultsWindow() override;
    gui::PictureBox Image1;  // the whole window, under the other controls
    common::ZovForm ZovForm1;
    gui::ListView ListView1;

protected:
    void Form_Load() override;
};

void ShowMemberResultsWindow(std::int32_t beam);
MemberResultsWindow* CurrentMemberResultsWindow();
void CloseMemberResultsWindow();

}  // namespace virmon

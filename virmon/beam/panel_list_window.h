#pragma once
// The panel list of command 86 on a small window of its own: ten rows of a
// panel button, its bar text and its steel ratio, and a scroll bar when the
// wall has more than ten panels. Until the column size window takes the
// panel mode, this window shows PanelList.

#include <cstdint>

#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace virmon {

class PanelListWindow : public gui::Form {
public:
    PanelListWindow();
    ~PanelListWindow() override;
    common::ZovForm LeftForm1;
    gui::Label Header;
    gui::ControlArray<gui::Label> Lab;
    gui::ControlArray<gui::Label> DON;
    gui::VScrollBar VScroll1;
    gui::CheckBox Check1;        // copy mode
    gui::CommandButton Command1; // vertical bar arrangement

    // Shows the rows of PanelList.Visible.
    void ShowRows();

protected:
    void Form_Load() override;
};

void ShowPanelListWindow();
PanelListWindow* CurrentPanelListWindow();
void ClosePanelListWindow();

}  // namespace virmon

#pragma once
// Tool2C: the column and panel reinforcement tool window. A plain window
// with the section picture SCR at its bottom and the controls the column,
// wall and panel editors set and read; its events call the editors.

#include <memory>
#include <string>

#include "common/controls/pop_menu.h"
#include "common/controls/sliders.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"

namespace virmon {

class Tool2C : public gui::Form {
public:
    Tool2C();
    ~Tool2C() override;

    gui::ControlArray<gui::CommandButton> Command;  // 0 apply, 1 close, 2 new end zone, 3 zoom all, 4/5 edge line ends
    gui::CheckBox LockMove;
    gui::PictureBox SCR;
    gui::ListBox List1;       // welded meshes
    common::PopMenu PopMenu1;    // the group menu of a polygon section, on SCR's right button
    gui::Label Label1;        // the bar or edge under the pointer
    gui::Shape Shape1;        // the marker on a group end
    gui::Line LineMOVE1;      // the pan line
    gui::Label EditorNote;    // the red note of a refused apply
    gui::Frame Frame1;        // polygon stirrups
    gui::ComboBox LISTCAP, LISTARA1, LISTARA2;
    gui::Label Label2a, Label2b, LABETR0, LABETR1;
    gui::Frame Frame2;        // ZUR wraps
    gui::ComboBox Combo3, Combo4;
    gui::Label Label2Wraps, Label2Product;  // the headings over Combo3 and Combo4
    gui::Frame Frame3;        // inner hoops and tie bars
    gui::ComboBox Combo1, Combo2, Combo5, Combo6;
    gui::CheckBox KenYon, KolEtrTipChk;
    std::unique_ptr<common::Xspace> Xspace1, Xspace2;

protected:
    void Form_Activate() override;
    void Form_MouseDown(int& Button, int& Shift, float& X, float& Y) override;
    void Form_MouseMove(int& Button, int& Shift, float& X, float& Y) override;
    void Form_Unload(int& Cancel) override;
};

// The window, made on first use.
Tool2C& Tool2CWindow();
bool Tool2CLoaded();

// Sizes the window to the screen size, places it just right of the screen
// at the main window's top and shows it without modality, with the section
// picture and the window's surface as the editor's drawing surfaces; the
// opener slides it in (SlideTool2CIn) once the editor has filled it.
void ShowTool2C();

// Shows `text` as the window's red note (a refused apply or group edit).
void ShowTool2CNote(const std::string& text);

// Shows the section picture's marker, label, pan line and menu as the
// mouse on the picture left them.
void ShowSectionPictureState();

// Hides the window (the editor is closed).
void CloseTool2C();

}  // namespace virmon

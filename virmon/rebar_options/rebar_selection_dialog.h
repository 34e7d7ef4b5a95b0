#pragma once
// donsec, the rebar selection dialog of command 1: the allowed diameters and
// minimum diameters of each member family (bar_choice.h), the welded meshes
// (mesh_selection.h, the right side shown while a mesh box is on), the
// bar arrangement options of columns and walls, the four option dialogs, the
// ZUR and mesh library editors, the existing reinforcement, and the backup
// and restore of the reinforcement. OK of the caption bar stores every
// choice and re-designs the families whose choice or options changed; the
// close button keeps the choices in memory and writes nothing.

#include <cstdint>
#include <memory>

#include "common/controls/button.h"
#include "common/controls/large_chk.h"
#include "common/controls/sliders.h"
#include "common/controls/tooltip.h"
#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace virmon {

// The dialog's width in twips with and without its mesh side.
inline constexpr double RebarDialogWideTwips = 11460;
inline constexpr double RebarDialogNarrowTwips = 6645;

class donsec : public gui::Form {
public:
    donsec();
    ~donsec() override;

    common::ZovForm ZovForm1;
    gui::ControlArray<gui::Frame> Frame;          // 0 slab, 1 beam, 2 column-wall, 3 foundation, 4 backup, 5 mesh
    gui::ControlArray<gui::CommandButton> Command;  // 0..51 diameter buttons
    gui::ControlArray<gui::ComboBox> minCom;      // 0..22 minimum diameters
    gui::ControlArray<gui::Label> minLabel;       // their captions
    gui::ControlArray<common::LargeChk> DonDuzChk;  // 0..3 rearrangement switches
    gui::ControlArray<gui::CheckBox> Check1;      // 0 slab mesh, 1 column-wall mesh
    gui::ControlArray<gui::CheckBox> Check2;      // 0 polygon wall end zones, 1 doubled end zone
    gui::ControlArray<gui::CheckBox> Check3;      // 0..5 member kinds of the backup
    gui::CheckBox Check4;                         // end zones in panel walls
    gui::CheckBox Check5;                         // a column's bars pass to the column above
    gui::CheckBox Check6;                         // the restore raises insufficient bars
    gui::ControlArray<gui::CheckBox> Check7;      // 0 E1, 1 E2-E9 members of the restore
    common::Xslider Xslider1;                     // beam montage ratio x 1000
    gui::ControlArray<gui::Label> SliderLabel;    // 0 left, 1 right end of the slider
    gui::CommandButton Button1, Button3, Button4, Button5;  // option dialogs
    gui::CommandButton Button2;                   // mesh library editor
    gui::CommandButton Button6;                   // ZUR library editor
    gui::ControlArray<gui::CommandButton> komut;  // 2 backup, 3 restore
    gui::CommandButton E2Bar;                     // existing reinforcement
    common::Button Help;                          // hover help, a check button
    // Mesh side.
    gui::Label Label2, Label3, Label4;
    gui::ControlArray<gui::Label> Label1;         // 1, 2 list header lines
    gui::ListBox List1;
    gui::ComboBox Combo1, Combo2;
    gui::Timer Timer1, TimerHelp;

    // The controls shown from the dialog's state.
    void ShowBarChoice();
    void ShowMeshSide();
    void ShowWidth();

    // Events, callable without the mouse (tests and headless runs).
    void DiameterClick(int i);
    void MinimumClick(int k);
    void SwitchClick(int k);
    void MeshBoxClick(int i);
    void ListClick();
    void CompanyClick();
    void CompanyKeyDown(int keyCode);
    void MeshEditorClick();
    void ZurEditorClick();
    void ExistingRebarClick();
    void HelpClick();
    void BackupClick(int index);
    void ArrangementOptionClick();
    void SliderChange();
    void Confirm();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void Form_Resize() override;
    void Form_MouseMove(int& Button, int& Shift, float& X, float& Y) override;

private:
    void HoverButton(int i);
    void HoverTick();
    void ListMouseMove();
    void EnableOwners(bool on);
    // The backup frame's kind boxes into BackupKindMask, and the polygon and
    // panel end-zone boxes into their settings.
    void TakeBackupBoxes();
    std::unique_ptr<common::CTooltip> tip_;
};

// Command 1: shows the dialog (once; a second press brings it forward).
void ShowRebarOptionsDialog();
donsec* CurrentRebarOptionsDialog();
void CloseRebarOptionsDialog();

// What the option dialogs ask of it: disabled while one is open, and the
// rearrangement switch of a family turned on when one changed a value
// (k = family - 1).
void EnableRebarOptionsDialog(bool on);
void SwitchOnRearrangement(int k);

}  // namespace virmon

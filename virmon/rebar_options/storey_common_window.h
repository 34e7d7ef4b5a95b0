#pragma once
// KatDon, the storey common reinforcement dialog of command 4: the storeys
// with the storey whose bars each shares, the member kinds that take part,
// the copy rule, the arrange and cancel buttons, the beam spreadsheet
// export, and on its second page the lists of the members the pass changed.
// The main window is disabled while it is open.

#include <cstdint>
#include <memory>

#include "common/controls/but_frm.h"
#include "common/controls/tooltip.h"
#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "virmon/rebar_options/storey_common_dialog.h"
#include "virmon/rebar_options/storey_list_tip.h"

namespace virmon {

class KatDon : public gui::Form {
public:
    KatDon();
    ~KatDon() override;

    common::ZovForm ZovForm1;
    gui::ControlArray<gui::OptionButton> SSTab1;  // the two page tabs
    gui::Frame Page0, Page1;
    gui::Label Labcap;
    gui::ListView ListView1;
    gui::ListBox List1;
    common::ButFrm ButFrm1, ButFrm2;
    gui::ControlArray<gui::CheckBox> Check1;
    gui::ControlArray<gui::OptionButton> Option1;
    gui::CommandButton Button1, ButtonIPTAL, Command;
    gui::Label Label1;
    gui::ControlArray<gui::CommandButton> Button2;
    gui::ListView ListView2;
    gui::Timer Timer1;

    StoreyCommonDialogState State;
    int Page = 0;
    int ReportKind = -1;  // 0 slabs, 1 beams, 2 columns and panels
    bool ReportOffered = false;

    // The opening steps (also after a cancel).
    void OpenState();
    // A click on storey row `storey`.
    void ChooseStorey(int storey);
    void ChooseGroup(int entry);
    void UpdateArrangeButtons();
    void Arrange();
    void Cancel();
    void ShowPage(int page);
    void FillReport(int kind);
    // A pointer move over the storey list at y (twips): its tip.
    void StoreyListMouseMove(double yTwips);
    const common::CTooltip* Tip() const { return tip_.get(); }

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_MouseMove(int& Button, int& Shift, float& X, float& Y) override;

private:
    void FillStoreyList();
    void PlacePickList();
    void EnableOwners(bool on);
    int pickRow_ = 0;
    double pickRowTop_ = 0;
    bool filling_ = false;
    static double Now();
    std::unique_ptr<common::CTooltip> tip_;
    StoreyListTipState tipState_;
};

// Command 4 of the main window: opens the dialog (once).
void ShowStoreyCommonWindow();
KatDon* CurrentStoreyCommonWindow();
void CloseStoreyCommonWindow();

}  // namespace virmon

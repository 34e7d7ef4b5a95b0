#pragma once
// ZovMain: the viewer's main window. It stays on screen from the end of the
// start-up until the user leaves. Its load reads the window settings and
// runs the start-up (StartViewer), which lays the controls out for the
// screen, fills them and draws the first plan.
//
// The window works in pixels; its button panels (Frame) place their buttons
// in twips. Controls are named and indexed as the rest of the viewer refers
// to them (Command(8), Frame(10), EKR(0) ...).

#include <string>
#include <string_view>

#include "common/controls/out_top_bar.h"
#include "common/controls/zov_list.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "virmon/startup/startup_state.h"

namespace virmon {

class ZovMain : public gui::Form {
public:
    ZovMain();
    ~ZovMain() override;

    // ---- Title strip and top row ----
    gui::Frame TopBarHost;         // holds the bar, which places itself in twips
    common::OutTopBar ZovTopBar1;  // tab bar with the title, close and minimise
    gui::CommandButton TopBarClose;  // the close route of the top bar (hidden): saves and ends the program
    gui::PictureBox TopMenu;       // top menu surface
    gui::ControlArray<gui::CommandButton> Command;
    gui::CommandButton ZovWorkshop;
    gui::CheckBox Fea2Zov;         // switch between frame and finite-element results
    gui::CheckBox RIJITchk;        // storey master joints on the plan
    gui::CheckBox FeaSlabMovie;
    gui::Label SCRLabel1;          // title of the check that runs
    gui::Label Label1;             // status label

    // ---- Button panels ----
    gui::ControlArray<gui::Frame> Frame;  // 0..15
    gui::Frame FrmHelp;
    gui::ListBox ListKAT;          // storey list (in Frame(14))

    // ---- Drawing surfaces ----
    gui::PictureBox SCR;           // plan surface
    gui::PictureBox SCR3;
    gui::ControlArray<gui::PictureBox> EKR;  // result surfaces 0..4
    gui::PictureBox OglScr;        // finite-element view
    gui::PictureBox SCRimg;        // hidden scratch picture inside SCR
    gui::PictureBox ResPrn1;       // load-case strip inside EKR(0)
    gui::Label SCRCOL;             // colour label

    // ---- Lists, status bar, pictures, timer ----
    gui::ListBox List1;            // report list
    common::ZovList ZovList1;      // the seismic report list, laid over the plan
    gui::ListBox PopMenu1;         // plan pop-up menu entries (commands in MainState.PopMenuCodes)
    gui::StatusBar StatusBar1;     // panels 1..6
    gui::ImageList ImageList1;     // picture 1: the mark of the strong-column panel
    gui::Timer Timer1;
    gui::Timer Timer3;             // 20 ms: the full plan drawing after the wheel

    // How the start-up ended (set by the load).
    StartOutcome Outcome() const { return outcome_; }

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void MakeControls();
    void StoreyListClick();
    void PopMenuClick();

    StartOutcome outcome_ = StartOutcome::Started;
    bool ending_ = false;
    bool handedOver_ = false;
};

// The main window of the run; nullptr while there is none.
ZovMain* MainWindow();

}  // namespace virmon

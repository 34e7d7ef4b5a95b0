#pragma once
// ZovMain: the viewer's main window. It stays on screen from the end of the
// start-up until the user leaves. Its load reads the window settings and
// runs the start-up (StartViewer), which lays the controls out for the
// screen, fills them and draws the first plan.
//
// The window works in pixels; its button frames (Frame, FrmHelp: the blue
// look of the button frame control) place their buttons in twips. Controls are named and indexed as the rest of the viewer refers
// to them (Command(8), Frame(10), EKR(0) ...).

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "common/controls/but_frm.h"
#include "common/controls/button.h"
#include "common/controls/out_top_bar.h"
#include "common/controls/pop_menu.h"
#include "common/controls/res_prn.h"
#include "common/controls/scr_label.h"
#include "common/controls/sliders.h"
#include "common/controls/zov_frm.h"
#include "common/controls/zov_list.h"
#include "common/helpers/main_window_port.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "virmon/startup/startup_state.h"

namespace virmon {

class ZovMain : public gui::Form, public common::MainWindowPort {
public:
    ZovMain();
    ~ZovMain() override;

    // ---- Title strip and top row ----
    gui::Frame TopBarHost;         // holds the bar, which places itself in twips
    common::OutTopBar ZovTopBar1;  // tab bar with the title, close and minimise
    gui::CommandButton TopBarClose;  // the close route of the top bar (hidden): saves and ends the program
    gui::PictureBox TopMenu;       // top menu surface
    gui::ControlArray<common::Button> Command;  // the command buttons (most in the frames)
    gui::CommandButton ZovWorkshop;
    gui::CheckBox Fea2Zov;         // switch between frame and finite-element results
    gui::CheckBox RIJITchk;        // storey master joints on the plan
    gui::CheckBox FeaSlabMovie;
    gui::ControlArray<gui::Label> TopLab;  // the program's title and "project" over the top bar
    gui::Label Label1;             // status label

    // ---- Button panels ----
    gui::ControlArray<common::ButFrm> Frame;  // 0..15: columns of buttons
    common::ButFrm FrmHelp;        // the row of buttons at the top right
    gui::ListBox ListKAT;          // storey list (in Frame(14))

    // ---- Drawing surfaces ----
    gui::PictureBox SCR;           // plan surface
    common::ScrLabel SCRLabel1;    // title of the check that runs, on SCR (dark look)
    gui::PictureBox SCR3;
    gui::ControlArray<gui::PictureBox> EKR;  // result surfaces 0..4
    gui::PictureBox OglScr;        // finite-element view
    common::ScrLabel ScrLabel2;    // the joint displacement under the mouse, on OglScr
    common::Xslider Slider1;       // frame interval (ms) of the animations, in Frame(8)
    gui::Line LineMOVE;            // rubber line of a frame-diagram drag, inside EKR(0)
    gui::PictureBox SCRimg;        // hidden scratch picture inside SCR
    common::ResPrn ResPrn1;        // load-case strip inside EKR(0)
    gui::Label Label2;             // value label of the displacement views' joint marker, inside EKR(0)
    gui::Shape Shape2;             // the joint marker (a small square), inside EKR(0)
    gui::Label SCRCOL;             // colour label

    // ---- Lists, status bar, pictures, timer ----
    gui::ListBox List1;            // report list
    common::ZovList ZovList1;      // the seismic report list, laid over the plan
    common::PopMenu PopMenu1;      // the macro menu's entries (commands in MainState.PopMenuCodes)
    gui::StatusBar StatusBar1;     // panels 1..6
    gui::ImageList ImageList1;     // picture 1: the mark of the strong-column panel
    gui::Timer Timer1;
    gui::Timer Timer3;             // 20 ms: the full plan drawing after the wheel
    gui::Timer Timer2;             // 100 ms (500 in edge-wall editing): the general timer
    gui::Timer Timer4;             // 10 ms: slides the previous plan away

    // ---- Plan events: pan line, member pop-up, storey-view switch ----
    gui::Line LineMOVE1;           // rubber line of a pan, on SCR
    gui::Frame FramePop;           // member finder and level choice
    gui::Label MemLabel;
    gui::TextBox MemText;
    common::PopMenu PopKiris;
    common::Button KatLabel;       // "ALL  STORY" / "FIX  STORY"
    gui::CheckBox Check1;          // soil-stress plan (foundation frame)
    gui::ControlArray<gui::CheckBox> StresD;  // stress component of the finite-element view
    gui::Label TopMenuLabel;       // rolls the macro menu out
    common::ZovFrm ZOVref;         // the hover note of the result pictures
    gui::Label RefLabel;           // its text
    gui::CommandButton ZovListButton;  // action of the report list
    gui::ComboBox ComboKat;        // critical storey of the risky-building report

    // The pressed look of a command button while the window or mode it opened
    // stands (the rebar options 1, the storey common reinforcement 4, the
    // finite-element results 7, the member check's list 9, the report list 14,
    // the edge-wall mode 93/94), and of the workshop button.
    bool ButtonPressed(int index) const;
    bool WorkshopPressed() const { return workshopPressed_; }
    void SetWorkshopPressed(bool pressed);

    // The hover note over a result picture: its title in the caption bar,
    // its text in RefLabel, and the note box sized to the text (width + 5,
    // height + 22 pixels).
    void SetNote(std::string_view caption, std::string_view text);

    // Places a control in button frame `frame` (16: FrmHelp) after the ones
    // placed before it, as the frame stacks its children, and fits the
    // frame's length to them.
    void PlaceInFrame(gui::Control& c, int frame, double widthTwips, double heightTwips);

    // How the start-up ended (set by the load).
    StartOutcome Outcome() const { return outcome_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;

    // ---- What the status line, the beam choice list and the edge-wall mode use ----
    std::int32_t CurrentStorey() const override;
    float StoreyLevel(std::int32_t storey) const override;
    std::int32_t& CurrentMemberNumber() override;
    common::BeamChoiceEntry Beam(std::int32_t index) const override;
    void ShowStatus(std::string_view caption, double now) override;
    void RepaintMainWindow() override;
    void DoEvents() override;
    void OpenBeamChoiceList(const std::vector<std::string>& lines, int widthTwips, int heightPx, float x,
                            float y) override;
    void PlaceEdgeWallFrame() override;
    void ShowFrame(int index, bool visible) override;
    void SetButtonPressed(int index, bool pressed) override;
    std::int32_t EdgeColumnCount() const override;
    void EdgeColumnPerformance(int mode) override;
    void EdgeColumnPerformanceEnd() override;
    int Fea3DShownFlag() const override;
    void ShowFea3D(bool visible) override;
    void SetTimer2Interval(int ms) override;
    void MarkEdgeWalls(std::int32_t storey) override;
    void DrawStoreyPlan(std::int32_t storey) override;
    void SelectStoreyInList(std::int32_t storey) override;
    void EnableStoreyList(bool enabled) override;
    void UnloadEdgeWallWindow() override;

private:
    void MakeControls();
    void MakeEventControls();

    StartOutcome outcome_ = StartOutcome::Started;
    // Where the next control of each button frame goes (twips; 16 FrmHelp).
    double frameNext_[17] = {};
    bool ending_ = false;
    bool handedOver_ = false;
    bool workshopPressed_ = false;
    std::set<int> pressed_;
    std::map<int, gui::Color> releasedFace_;  // the face of a pressed button before its press
    // When the status line was last shown at once (monotonic seconds).
    double statusShownAt_ = -1;
};

// The window's activation: the 3D view window is hidden while the plan is
// disabled under it.
void MainWindowActivated(ZovMain& w);

// The main window of the run; nullptr while there is none.
ZovMain* MainWindow();

}  // namespace virmon

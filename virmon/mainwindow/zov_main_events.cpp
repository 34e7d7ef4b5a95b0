// The main window's event controls (the plan's pan line, the member pop-up,
// the storey-view switch, the soil-stress and stress buttons, the macro
// menu label, the reference label, the report-list button and the timers),
// their handlers, and what the shared helpers ask of the window
// (common::MainWindowPort).

#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "platform/rt/filetable.h"
#include "virmon/commands/command_services.h"
#include "virmon/mainwindow/animation_timer.h"
#include "virmon/mainwindow/edge_wall_window.h"
#include "virmon/mainwindow/macro_menu.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_timers.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/member_finder.h"
#include "virmon/mainwindow/plan_mouse.h"
#include "virmon/mainwindow/plan_wheel.h"
#include "virmon/mainwindow/report_lists.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/status_handlers.h"
#include "virmon/mainwindow/top_bar_pages.h"
#include "virmon/mainwindow/window_close.h"
#include "virmon/commands/run_command.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/plan/plan_services.h"
#include "virmon/seismic/edge_shear_walls.h"
#include "virmon/seismic/seismic_services.h"
#include "virmon/toolwindows/toolwindow_services.h"

using namespace model;

namespace virmon {

// Ties the window's controls to free handler functions and carries out what shared helpers request
// through the main-window port. The event lambdas mostly pass the window and the event's arguments
// on, while the state they work with sits largely in shared objects such as MainState, Model and
// PlanMembers. The port methods work on the same controls and shared state, so a helper can open
// the beam choice list, press a command button or redraw a storey without knowing this class. The
// controls and frames used here, Frame(10), Frame(14) and Frame(15) among them, must be ready
// before the wiring runs.
void ZovMain::MakeEventControls() {
    // The rubber line of a pan: white, 3 pixels, dotted, inverting.
    LineMOVE1.SetBorderColor(gui::RGB(255, 255, 255));
    LineMOVE1.SetBorderWidth(3);
    LineMOVE1.SetBorderStyle(3);
    LineMOVE1.SetDrawMode(6);
    LineMOVE1.SetVisible(false);

    SCR.OnMouseMove = [this](int& b, int& s, float& x, float& y) { PlanMouseMove(*this, b, s, x, y); };
    SCR.OnMouseDown = [this](int& b, int& s, float& x, float& y) { PlanMouseDown(*this, b, s, x, y); };
    SCR.OnMouseUp = [this](int& b, int& s, float& x, float& y) { PlanMouseUp(*this, b, s, x, y); };
    SCR.OnLostFocus = [] { PlanLostFocus(); };
    SCR.OnKeyPress = [](int& key) { PlanKeyPress(key); };
    SCR.OnMouseWheel = [this](int& delta, int&, float& x, float& y) {
        // MainWheel receives only the wheel delta, so the active surface and the pointer position
        // have to be in MainState before the call.
        MainState.ActiveSurface = 1;
        MainState.LastMouseX = x;
        MainState.LastMouseY = y;
        MainWheel(*this, delta);
    };
    // The result pictures, and the load-case table over the first one.
    EKR.Bind([this](gui::PictureBox& e, int index) {
        // The index is captured by value because the handler runs long after Bind has returned; it
        // tells the shared handler which result picture was hit.
        e.OnMouseDown = [this, index](int& b, int& s, float& x, float& y) { ResultPictureMouseDown(*this, index, b, s, x, y); };
        e.OnMouseMove = [this, index](int& b, int& s, float& x, float& y) { ResultPictureMouseMove(*this, index, b, s, x, y); };
        e.OnMouseUp = [this, index](int& b, int& s, float& x, float& y) { ResultPictureMouseUp(*this, index, b, s, x, y); };
        e.OnLostFocus = [this, index] { ResultPictureLostFocus(*this, index); };
        e.OnMouseWheel = [this](int& delta, int&, float& x, float& y) {
            // Unlike the plan's wheel handler, this one leaves ActiveSurface as it stands and
            // stores only the pointer position.
            MainState.LastMouseX = x;
            MainState.LastMouseY = y;
            MainWheel(*this, delta);
        };
    });
    // The OpenGL surface of the finite-element and displacement views.
    OglScr.OnMouseDown = [this](int& b, int&, float& x, float& y) { OglSurfaceMouseDown(*this, b, x, y); };
    OglScr.OnMouseMove = [this](int& b, int&, float& x, float& y) { OglSurfaceMouseMove(*this, b, x, y); };
    OglScr.OnMouseUp = [this](int& b, int& s, float& x, float& y) { OglSurfaceMouseUp(*this, b, s, x, y); };
    OglScr.OnMouseWheel = [this](int& delta, int&, float&, float&) { OglSurfaceWheel(*this, delta, true); };
    // The strip lies inside EKR(0), so a release over it is handled as a release on picture 0. The
    // coordinates are passed on as the strip reports them, with no offset added.
    ResPrn1.OnMouseUp = [this](int& b, int& s, float& x, float& y) { ResultPictureMouseUp(*this, 0, b, s, x, y); };

    // The member pop-up.
    FramePop.SetBorderStyle(1);
    FramePop.SetBackColor(gui::RGB(255, 255, 225));
    FramePop.SetVisible(false);
    MemLabel.SetCaption("Eleman no");
    MemLabel.SetTag("Member no");
    PopKiris.InitProperties();
    PopKiris.SetFontSize(8);
    PopKiris.SetLineHeight(18);
    PopKiris.OnItemClick = [this](std::int16_t& position) {
        // Positions count from 1; a zero or negative position means no entry and is dropped.
        if (position >= 1) MemberPopupChoice(*this, position);
    };

    // The storey-view switch above the storey list.
    KatLabel.SetContainer(Frame[14]);
    // Placed at a fixed spot in twips rather than through PlaceInFrame, so it takes no part in the
    // stacking of that frame's buttons.
    KatLabel.Move(30, 75, 450, 315);
    KatLabel.SetCaption(common::LangText("GENEL  KAT", "ALL  STORY"));
    KatLabel.SetFontSize(5);
    KatLabel.SetBackColor(gui::RGB(166, 207, 240));
    KatLabel.SetBackOver(gui::RGB(166, 207, 240));
    KatLabel.OnClick = [this] { StoreyViewSwitchClick(*this); };
    ListKAT.OnClick = [this] { StoreyListClick(*this); };

    // The soil-stress button of the foundation frame.
    Check1.SetContainer(Frame[10]);
    PlaceInFrame(Check1, 10, 450, 300);
    Check1.SetCaption("SOIL");
    Check1.SetToolTipText("zemin gerilmesi");
    Check1.SetTag("soil stress");
    Check1.OnClick = [this] { SoilStressClick(*this); };
    Fea2Zov.OnClick = [this] { AnalysisSwitchClick(*this); };
    ComboKat.SetVisible(false);
    ComboKat.OnClick = [this] { CriticalStoreyClick(*this); };
    // Every command button runs its row of the command switch.
    Command.Bind([this](common::Button& button, int index) {
        button.OnClick = [index] { RunCommand(static_cast<int16_t>(index)); };
        button.OnGotFocus = [this, index] { CommandGotFocus(*this, index); };
    });

    // The stress buttons of the finite-element view.
    const char* stressTips[3] = {"Stress (N\xB2+V\xB2)\xBD", "Stress N", "Stress V"};
    for (int k = 0; k <= 2; ++k) {
        gui::CheckBox& b = StresD.At(k, Frame[15]);
        PlaceInFrame(b, 15, 450, 300);
        b.SetCaption(k == 0 ? "NV" : k == 1 ? "N" : "V");
        // The tips are single-byte text: \xB2 is a superscript two and \xBD the one-half sign, so
        // the first reads as the square root of N²+V².
        b.SetToolTipText(stressTips[k]);
        b.OnClick = [this, k] { StressButtonClick(*this, k); };
    }

    RIJITchk.OnClick = [this] { MasterJointsClick(*this); };
    SCRCOL.SetCaption("BACK COLOR");
    SCRCOL.SetBackColor(gui::RGB(0, 0, 0));
    SCRCOL.SetForeColor(gui::RGB(255, 255, 255));
    SCRCOL.OnClick = [this] { SheetColourLabelClick(*this); };
    StatusBar1.OnPanelClick = [this](gui::Panel& p) { DuctilityPanelClick(*this, p.Index()); };

    // The macro menu.
    TopMenuLabel.Move(0, 0, 202, 23);
    TopMenuLabel.SetCaption("Analiz Makro menu");
    TopMenuLabel.SetTag("Analysis Macro menu");
    TopMenuLabel.SetForeColor(gui::RGB(255, 255, 255));
    TopMenuLabel.SetBackColor(gui::RGB(16, 48, 96));
    TopMenuLabel.OnMouseMove = [this](int&, int&, float&, float&) { MacroMenuRollOut(*this); };
    PopMenu1.OnItemClick = [this](std::int16_t& position) { MacroMenuChoice(*this, position); };

    // Reports: the plain list, the report list, its action button and wheel.
    ZOVref.InitProperties();
    ZOVref.SetCaption("ZOVref");
    ZOVref.SetVisible(false);
    RefLabel.Move(30, 300);
    RefLabel.SetBackStyle(0);
    ZovListButton.SetVisible(false);
    ZovListButton.OnClick = [this] { ReportListButtonClick(*this); };
    List1.OnMouseUp = [this](int& b, int&, float&, float&) { PlainListMouseUp(*this, b); };
    ZovList1.OnMouseUp = [this](int& b, int&, float&, float&) { ReportListMouseUp(*this, b); };
    ZovList1.OnMouseWheel = [this](int& delta, int&, float&, float&) { ReportListWheel(*this, delta); };

    // The top bar's pages and the workshop viewer.
    ZovTopBar1.OnTabPageChange = [this](std::int16_t& page) { TopBarPageChange(*this, page); };
    ZovWorkshop.SetCaption("ZOVWORKSHOP");
    ZovWorkshop.SetToolTipText("View Zovworkshop analysis");
    ZovWorkshop.OnClick = [this] {
        // The state is flipped before the handler is called, so WorkshopClick receives the new
        // state: a click on a released button passes true.
        SetWorkshopPressed(!workshopPressed_);
        WorkshopClick(*this, workshopPressed_);
    };

    // Timers.
    Timer1.SetInterval(900);
    Timer1.OnTimer = [this] { AnimationTick(*this, Slider1.Value()); };
    // The slider replaces the starting 900 ms with its own value as soon as it is moved; the tick
    // handler also reads the slider afresh each time.
    Slider1.OnChange = [this] { Timer1.SetInterval(Slider1.Value()); };
    Timer2.SetInterval(100);
    Timer2.SetEnabled(true);
    // The clock and the pointer are read inside the lambda, so each tick gets current values and
    // not those from the time of wiring.
    Timer2.OnTimer = [this] { GeneralTimerTick(*this, MainClock(), ProbePointer(*this)); };
    Timer3.OnTimer = [this] { WheelFinishTick(*this, MainClock()); };
    Timer4.SetInterval(10);
    Timer4.SetEnabled(false);
    Timer4.OnTimer = [this] { SlideTick(*this, MainClock()); };
}

bool ZovMain::ButtonPressed(int index) const { return pressed_.count(index) > 0; }

// Changes the flag and the face together but does not run WorkshopClick, so other code can set the
// look alone. Release goes to the standard button face; no earlier colour is remembered, as is
// done for the command buttons.
void ZovMain::SetWorkshopPressed(bool pressed) {
    workshopPressed_ = pressed;
    ZovWorkshop.SetBackColor(pressed ? gui::RGB(255, 192, 128) : gui::vbButtonFace);
}

// ---- common::MainWindowPort ----

std::int32_t ZovMain::CurrentStorey() const { return Model.CurrentStorey; }

// Storeys outside 0 to 99 give level 0 instead of reading past the table, so a caller cannot tell
// storey 100 from a storey that really lies at level 0.
float ZovMain::StoreyLevel(std::int32_t storey) const {
    return storey >= 0 && storey <= 99 ? Model.StoreyTable[storey].Level : 0.0f;
}

// Returns a reference, so a helper that assigns to it changes MainState directly.
std::int32_t& ZovMain::CurrentMemberNumber() { return MainState.CurrentMemberNumber; }

// The beam table is used from 1 to BeamTotal. With 5 beams, index 0 or 6 returns a default-made
// entry and the table is not touched.
common::BeamChoiceEntry ZovMain::Beam(std::int32_t index) const {
    common::BeamChoiceEntry e;
    if (index < 1 || index > Model.BeamTotal) return e;
    const BeamEntry& b = Model.BeamTable[index];
    e.Number = b.Number;
    e.StartLevel = b.StartLevel;
    e.EndLevel = b.EndLevel;
    e.V15 = b.V15;
    return e;
}

void ZovMain::ShowStatus(std::string_view caption, double now) {
    // A design run names each member here, thousands a second; laying the
    // line out and painting it for each cost more than the design of many
    // members. It is shown at once twenty times a second at most; a text set
    // in between is shown when the program next handles its events.
    constexpr double ShowEvery = 0.05;
    // The starting value -1 lets the first text through at once. After a text shown at 10.00 s,
    // one at 10.03 is deferred and one at 10.06 is painted. The clock must not run backwards,
    // since a negative difference also counts as too early.
    if (statusShownAt_ >= 0 && now - statusShownAt_ < ShowEvery) {
        Label1.SetCaptionLater(caption);
        return;
    }
    // Only an immediate showing moves the time stamp. If deferred texts moved it too, a steady
    // fast stream would keep postponing the next paint.
    statusShownAt_ = now;
    Label1.SetCaption(caption);
    // Paints now, because a long calculation may not get back to event handling for some time.
    Label1.Refresh();
}

void ZovMain::RepaintMainWindow() { Refresh(); }

void ZovMain::DoEvents() { gui::DoEvents(); }

// The units are mixed: the list's width comes in twips, its height in pixels, and x and y are
// pixels within SCR. At 15 twips per pixel, a width of 3000 and a height of 200 give a frame of
// 202 by 202 pixels, two more than the list each way.
void ZovMain::OpenBeamChoiceList(const std::vector<std::string>& lines, int widthTwips, int heightPx, float x,
                                 float y) {
    PopKiris.Clear();
    PopKiris.Move(15, 15, widthTwips, gui::PixelsToTwips(heightPx));
    // The pop-up frame also holds the member finder's label and text box; both are moved down from
    // the top, where the list now begins.
    MemLabel.SetTop(1500);
    MemText.SetTop(1500);
    for (const std::string& line : lines) PopKiris.AddItem(line);
    PopKiris.Refresh();
    FramePop.Move(SCR.Left() + x - 25, SCR.Top() + y - 15, widthTwips / gui::TwipsPerPixelX() + 2, heightPx + 2);
    FramePop.SetVisible(true);
    FramePop.ZOrder(0);
    Label1.SetVisible(false);
    // Pending events run here, possibly including a click on the list, so the list and its frame
    // must be complete before this call.
    gui::DoEvents();
}

// Only the position is taken over from Frame(0); which of the two frames is seen is decided
// through ShowFrame.
void ZovMain::PlaceEdgeWallFrame() { Frame[2].Move(Frame[0].Left(), Frame[0].Top()); }

void ZovMain::ShowFrame(int index, bool visible) {
    // Accepts the array's indexes only. Number 16, which PlaceInFrame uses for FrmHelp, is ignored
    // here.
    if (index >= 0 && index <= 15) Frame[index].SetVisible(visible);
}

void ZovMain::SetButtonPressed(int index, bool pressed) {
    if (!Command.Exists(index)) return;
    common::Button& button = Command[index];
    // A released button takes back the face it had before it was pressed.
    if (pressed) {
        // The insertion succeeds only on the first press. A second press in a row therefore does
        // not store the pressed colour as the face to go back to.
        if (pressed_.insert(index).second) releasedFace_[index] = button.BackColor();
        button.SetBackColor(gui::RGB(255, 192, 128));
    } else {
        pressed_.erase(index);
        const auto face = releasedFace_.find(index);
        // No stored face means the button was not pressed through this method, so its colour is
        // left alone.
        if (face == releasedFace_.end()) return;
        button.SetBackColor(face->second);
        releasedFace_.erase(face);
    }
}

// What the last edge-column evaluation found; 0 makes the next switch-on run it.
std::int32_t ZovMain::EdgeColumnCount() const { return SeismicReportRuns.EdgeColumnCount; }

// The namespace prefix is needed: without it the name would find this method again and the call
// would recurse without end.
void ZovMain::EdgeColumnPerformance(int mode) { virmon::EdgeColumnPerformance(mode); }

// Leaving the edge-wall mode records the edited marks in the edge-wall file.
void ZovMain::EdgeColumnPerformanceEnd() { WriteEdgeWallFile(model::Paths.ProjectBasePath + ".KenPer"); }

int ZovMain::Fea3DShownFlag() const { return ToolWindows.Fea3DShown != 0 ? 1 : 0; }

void ZovMain::ShowFea3D(bool visible) {
    if (visible) ShowToolWindow(ToolWindowId::Fea3D);
    else HideToolWindow(ToolWindowId::Fea3D);
}

void ZovMain::SetTimer2Interval(int ms) { Timer2.SetInterval(ms); }

// Rebuilds the marks of the whole model, not just one storey: members of other storeys end up with
// 0. The storey is the member number divided by the divisor, so number 305 with divisor 100
// belongs to storey 3.
void ZovMain::MarkEdgeWalls(std::int32_t storey) {
    // Beam marks need two files, because the beam record only points to the panel record that
    // holds the mark.
    const bool columns = rt::Files.IsOpen(ColumnFileNo), panels = rt::Files.IsOpen(BeamFileNo) &&
                                                                  rt::Files.IsOpen(PanelFileNo);
    VerticalMemberRecord v;
    for (int32_t c = 1; c <= Model.ColumnTotal; ++c) {
        PlanColumnValues& m = PlanMembers.Columns[c];
        // Cleared before the tests below, so a skipped member, or a closed file, leaves no mark
        // from an earlier call.
        m.EdgeMark = 0;
        // A divisor of zero or less is replaced by 1, which avoids a division by zero; the full
        // number is then compared with the storey.
        const int32_t divisor = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 1;
        if (!columns || Model.ColumnTable[c].Number / divisor != storey || m.WallKind <= 0) continue;
        // The table index doubles as the record number, so the order of the table and of the file
        // must stay the same.
        rt::Get(ColumnFileNo, c, v);
        if (v.Get(VerticalMemberRecord::EdgeWallByte) != 0) m.EdgeMark = v.Get(VerticalMemberRecord::EdgeWallByte);
    }
    BeamRecord b;
    for (int32_t i = 1; i <= Model.BeamTotal; ++i) {
        PlanBeamValues& m = PlanMembers.Beams[i];
        m.EdgeWallMark = 0;
        const int32_t divisor = Model.BeamDivisor > 0 ? Model.BeamDivisor : 1;
        if (!panels || Model.BeamTable[i].V15 != 2 || Model.BeamTable[i].Number / divisor != storey) continue;
        rt::Get(BeamFileNo, i, b);
        const int32_t panel = b.Get(BeamRecord::PanelRecord);
        // Panel records count from 1; a lower value means the beam has none, and its mark stays 0.
        if (panel < 1) continue;
        // The panel is read into the same record type as a column, so both files have to share
        // that layout.
        rt::Get(PanelFileNo, panel, v);
        if (v.Get(VerticalMemberRecord::EdgeWallByte) != 0) m.EdgeWallMark = v.Get(VerticalMemberRecord::EdgeWallByte);
    }
}

void ZovMain::DrawStoreyPlan(std::int32_t storey) {
    // The plan drawn is the current storey's, and the drawing may change it
    // (a storey above the count becomes storey 1).
    Model.CurrentStorey = storey;
    // Callers that need to know which storey was really drawn must read Model.CurrentStorey
    // afterwards, not rely on their argument.
    virmon::DrawStoreyPlan(Model.CurrentStorey);
}

void ZovMain::SelectStoreyInList(std::int32_t storey) {
    // The list row equals the storey number, with storey 0 in row 0. A storey without a row leaves
    // the selection unchanged.
    if (storey >= 0 && storey < ListKAT.ListCount()) ListKAT.SetListIndex(storey);
}

void ZovMain::EnableStoreyList(bool enabled) { ListKAT.SetEnabled(enabled); }

void ZovMain::UnloadEdgeWallWindow() {
    if (MainEvents.EdgeWallWindowOpen == 1) CloseEdgeWallWindow();
}

}  // namespace virmon

/*
 * Prepares the viewer's state and main window before a project is read. SetStartValues has to come
 * first, because it resets the whole project model and sets the menu codes that belong to the
 * entries BuildPlanPopupMenu adds. LayoutMainWindow works from the screen size already in
 * MainState, derives the plan's scale and size, and hands them with the drawing surfaces to
 * SheetHost. It also copies the axis text size there, so Settings must be filled before the layout
 * runs.
 */
#include "virmon/startup/main_layout.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "platform/gui/application.h"
#include "platform/rt/convert.h"
#include "virmon/displacements/view_projection.h"
#include "virmon/view3d/member_tool_window.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/view3d/slab_geometry.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {

namespace {

constexpr int TurkishCharset = 162;

void SetCharset(gui::Control& c) {
    gui::FontSpec f = c.Font();
    f.charset = TurkishCharset;
    c.SetFont(f);
}

}  // namespace

void SetStartValues() {
    // The model starts at zero; these are the values that hold in the viewer
    // where the project text does not set them.
    ResetProjectModel();
    ProjectModel& m = Model;
    m.StoreyCount = 1;
    m.SlabDivisor = m.BeamDivisor = m.ColumnDivisor = 100;
    m.CurrentStorey = 1;
    m.BeamColumnConcreteClass = m.FloorConcreteClass = m.FoundationConcreteClass = 3;
    m.BeamColumnSteelClass = m.FloorSteelClass = m.FoundationSteelClass = 1;
    m.BeamColumnStirrupClass = m.FoundationStirrupClass = 1;
    m.DesignMethod = 1;
    m.AnalysisMethod = 1;
    m.Setting2_7 = 1.0f;
    common::Materials.CurrentSteelClass = 1;
    Options.Pi = 4 * std::atan(1.0);
    SetDisplacedViewAngles();
    RebarOptions.DefaultMeshName = "ÇESAN";
    View3D.LightAngle = 60;
    // Codes are stored by entry position, counted from 1: entries 1 to 6 carry their own number,
    // while the seventh carries 15.
    for (int k = 1; k <= 6; ++k) MainState.PopMenuCodes[k] = k;
    MainState.PopMenuCodes[7] = 15;
}

void LayoutMainWindow(ZovMain& w) {
    MainWindowState& m = MainState;
    const double tpp = gui::TwipsPerPixelX();
    // The factor is 1 at 15 twips per pixel and 1.25 at 12, where an offset of 440 becomes 550
    // pixels.
    const double s = 15.0 / tpp;
    m.PixelScale = static_cast<float>(s);

    w.Command[94].SetEnabled(false);
    w.Frame[1].SetLeft(w.Frame[0].Left());
    w.Frame[1].SetTop(322 * s);
    if (m.ScreenWidthPx < 1000) w.Frame[1].SetHeight(118 * s);

    w.SCR.Move(43, 75, m.ScreenWidthPx - 43, m.ScreenHeightPx - 98);
    m.PlanWidth = rt::CInt(w.SCR.Width() - 5);
    m.PlanHeight = rt::CInt(w.SCR.Height() - 5);
    // The plan's position is in pixels and the window's in twips, so the plan's part is converted
    // first: at 15 twips per pixel a top of 75 gives 1125, plus the window's top and 30.
    m.PlanScreenTop = rt::CLng(tpp * w.SCR.Top() + w.Top() + 30);
    m.PlanScreenLeft = rt::CLng(tpp * w.SCR.Left() + w.Left() + 30);
    // The tool windows open at the plan's top-left corner on the screen.
    MemberTool.ToolWindowTop = m.PlanScreenTop;
    MemberTool.ToolWindowLeft = m.PlanScreenLeft;
    m.PlanClipOutline[1] = {0, 0};
    m.PlanClipOutline[2] = {m.PlanWidth, 0};
    m.PlanClipOutline[3] = {m.PlanWidth, m.PlanHeight};
    m.PlanClipOutline[4] = {0, m.PlanHeight};
    m.PlanClipOutline[5] = {0, 0};

    w.StatusBar1.Layout();
    gui::Panel& panel2 = w.StatusBar1.Panels(2);
    if (m.ScreenWidthPx > panel2.Left() + panel2.Width()) panel2.SetWidth(m.ScreenWidthPx - panel2.Left() - 5);

    for (int i = 0; i <= 4; ++i) {
        gui::PictureBox& e = w.EKR[i];
        e.Move(w.SCR.Left(), w.SCR.Top(), w.SCR.Width(), w.SCR.Height());
        e.SetVisible(false);
        e.SetScaleWidth(e.ScaleWidth());
    }
    w.Frame[14].Move(1, 440 * s);
    w.Frame[14].SetVisible(true);
    // Each call sends a control behind those sent before it, so SCR ends rearmost, with SCR3 and
    // then EKR 0 up to EKR 4 in front.
    for (int i = 4; i >= 0; --i) w.EKR[i].ZOrder(1);
    w.SCR3.ZOrder(1);
    w.SCR.ZOrder(1);
    w.FrmHelp.SetLeft(m.ScreenWidthPx - w.FrmHelp.Width() - 10);

    // Frame 1 has to be placed before Frames 10 and 14, which take their tops from it.
    w.Frame[1].SetTop(w.Frame[0].Height() + w.Frame[0].Top() + 3);
    w.Frame[10].SetTop(w.Frame[1].Top());
    w.Frame[14].SetTop(w.Frame[1].Height() + w.Frame[1].Top() + 4);

    // The list is measured in twips inside a frame placed in pixels. At 15 twips per pixel, a
    // screen height of 1080 and a frame top of 440 leave 585 pixels, or 8775 twips, less the
    // list's own top. A low screen can make this negative, hence the clamp to zero.
    const double listHeight = tpp * (m.ScreenHeightPx - 55 * s - w.Frame[14].Top()) - w.ListKAT.Top();
    w.ListKAT.SetHeight(std::max(listHeight, 0.0));
    common::Button& c15 = w.Command[15];
    c15.SetTop(w.ListKAT.Top() + w.ListKAT.Height());
    w.Frame[14].SetHeight(s + (c15.Height() + w.ListKAT.Top() + w.ListKAT.Height()) / tpp);

    if (common::Language.EnglishFlag == 0) {
        SetCharset(w.List1);
        SetCharset(w.SCR);
        for (int i = 0; i <= 4; ++i) SetCharset(w.EKR[i]);
    }
    w.SCRCOL.SetBackColor(gui::RGB(0, 0, 0));
    w.SCRCOL.SetForeColor(gui::RGB(255, 255, 255));
    w.TopMenu.Move(146, 3, 202, 23);
    w.Command[5].SetEnabled(false);

    // The sheet writers and the plan drawing draw on these.
    SheetHost.PlanPicture = &w.SCR.Surface();
    SheetHost.SlabGeometry = SlabGeometryForSheets;
    SheetHost.SlabGeometryValue = SlabSpanForRibs;
    // SheetHost keeps the addresses of surfaces reached through the window, so they must stay
    // valid as long as sheets draw on them.
    for (int i = 0; i <= 4; ++i) SheetHost.ResultPictures[i] = &w.EKR[i].Surface();
    SheetHost.ScreenScale = m.PixelScale;
    SheetHost.DrawAreaWidth = m.PlanWidth;
    SheetHost.DrawAreaHeight = m.PlanHeight;
    SheetHost.AxisTextSize = Settings.AxSize;
}

void BuildPlanPopupMenu(ZovMain& w) {
    static const char* const Entries[7][2] = {
        {"Genel Deprem Raporu", "Public Seismic Report"},
        {"3 boyutlu Yapi modelinin cizilmesi", "drawing 3D building model"},
        {"Aks Isimlerinin Duzenlenmesi", "Editing Axis Name"},
        {"Tum yapida yuksek sunek kontrolu", "All members high ductility check"},
        {"Kiris sehim kontrolu", "Beams deflection check"},
        {"Kiris sonlu eleman kontrolu", "Finite Beams Check"},
        {"Yapi Yorumu", "Building Commentary"},
    };
    // Clearing first keeps a second call from doubling the entries. The row order has to match the
    // codes set in SetStartValues.
    w.PopMenu1.Clear();
    for (const auto& e : Entries) w.PopMenu1.AddItem(common::LangText(e[0], e[1]));
}

}  // namespace virmon

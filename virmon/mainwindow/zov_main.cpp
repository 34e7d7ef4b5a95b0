#include "virmon/mainwindow/zov_main.h"

#include <QPainter>

#include "common/ui/display_helpers.h"
#include "common/helpers/language_state.h"
#include "platform/gui/application.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "virmon/mainwindow/dyn_zoom.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/plan/plan_services.h"
#include "virmon/seismic/seismic_services.h"
#include "model/settings/options_file.h"
#include "model/project/project_lock.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/settings/viewer_settings.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {

namespace {

ZovMain* Current = nullptr;

constexpr gui::Color TitleBack = gui::RGB(16, 48, 96);
constexpr gui::Color PanelBack = gui::RGB(212, 208, 200);
constexpr int ButtonTwips = 570;   // 38 pixels
constexpr int ButtonStepTwips = 600;

// The mark of the strong-column panel of the status bar: a column section.
QImage ColumnMark() {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setBrush(QColor(128, 128, 128));
    p.setPen(QColor(32, 32, 32));
    p.drawRect(4, 1, 7, 13);
    return image;
}

// The buttons of each panel, top to bottom, with their captions.
struct PanelButton {
    int frame;
    int index;
    const char* caption;
    const char* tip;
};

constexpr PanelButton PanelButtons[] = {
    {0, 8, "3D", "3D building view"},        {0, 14, "EQ", "Seismic report"},
    {0, 13, "SYM", "Building symmetry check"},
    {1, 42, "WND", "Wind results"},          {1, 43, "FRC", "Seismic forces"},
    {1, 44, "PER", "Periods"},               {1, 45, "MOD", "Mode vectors"},
    {1, 82, "WLL", "Wall seismic effect"},   {1, 79, "BCK", "Buckling analysis"},
    {1, 73, "PH1", "Plastic hinge"},         {1, 74, "PH2", "Plastic hinge"},
    {1, 7, "FEA", "Finite-element stress"},
    {10, 61, "OPT", "Foundation optimisation"},
    {3, 19, "REB", "Select rebar"},          {3, 20, "SIZ", "Change size"},
    {3, 21, "DRW", "Rebar drawing"},
    {4, 29, "JCK", "Jacketed column"},       {4, 49, "PRP", "Member properties"},
    {4, 78, "DET", "Static detail"},         {4, 80, "2ND", "Second beam"},
    {4, 51, "RET", "Return"},                {4, 0, "?", "Help"},
    {2, 30, "JNT", "Column-beam connection shear check"},
    {2, 38, "SCC", "Strong column check"},
};

}  // namespace

ZovMain* MainWindow() { return Current; }

ZovMain::ZovMain()
    : ZovTopBar1(*this),
      TopBarClose(*this),
      TopMenu(*this),
      Command(this, "Command"),
      ZovWorkshop(*this),
      Fea2Zov(*this),
      RIJITchk(*this),
      FeaSlabMovie(*this),
      SCRLabel1(*this),
      Label1(*this),
      Frame(this, "Frame"),
      FrmHelp(*this),
      ListKAT(*this),
      SCR(*this),
      SCR3(*this),
      EKR(this, "EKR"),
      OglScr(*this),
      SCRimg(*this),
      ResPrn1(*this),
      SCRCOL(*this),
      List1(*this),
      ZovList1(*this),
      PopMenu1(*this),
      StatusBar1(*this),
      Timer1(*this) {
    Current = this;
    SetName("ZovMain");
    MakeControls();
    OptionsCallbacks.ApplyPlanColours = [this](int32_t back, int32_t fore, bool fromProject) {
        bool changed = false;
        if (SCR.BackColor() != static_cast<gui::Color>(back)) {
            SCR.SetBackColor(static_cast<gui::Color>(back));
            changed = true;
        }
        if (SCR.ForeColor() != static_cast<gui::Color>(fore)) {
            SCR.SetForeColor(static_cast<gui::Color>(fore));
            changed = true;
        }
        PlanView.PlanTextColour = back == 0 && fore == 0 ? static_cast<int32_t>(gui::RGB(255, 255, 255)) : fore;
        if (changed && fromProject) DrawStoreyPlan(Model.CurrentStorey);
    };
}

ZovMain::~ZovMain() {
    OptionsCallbacks.ApplyPlanColours = nullptr;
    SheetHost.PlanPicture = nullptr;
    for (int i = 0; i <= 4; ++i) SheetHost.ResultPictures[i] = nullptr;
    if (Current == this) Current = nullptr;
}

void ZovMain::MakeControls() {
    SetCaption("Virmon");
    SetBorderStyle(gui::vbBSNone);
    SetScaleMode(gui::vbPixels);
    SetBackColor(PanelBack);

    ZovTopBar1.Move(0, 0, 4000, 28);
    ZovTopBar1.SetBackColor(TitleBack);
    ZovTopBar1.SetForeColor(gui::RGB(255, 255, 255));
    ZovTopBar1.SetFontName("Tahoma");
    ZovTopBar1.SetFontSize(10);
    ZovTopBar1.SetFontBold(true);
    ZovTopBar1.SetAlignment(gui::vbCenter);
    TopBarClose.Move(4000 - 30, 2, 26, 24);
    TopBarClose.SetCaption("X");
    TopBarClose.OnClick = [this] { Unload(); };
    TopMenu.Move(146, 3, 202, 23);
    TopMenu.SetBorderStyle(0);
    TopMenu.SetBackColor(TitleBack);

    // Top row under the title strip.
    gui::CommandButton& c5 = Command[5];
    c5.Move(4, 34, 70, 24);
    c5.SetCaption("Menu");
    gui::CommandButton& c94 = Command[94];
    c94.Move(78, 34, 70, 24);
    c94.SetCaption("Undo");
    ZovWorkshop.Move(152, 34, 80, 24);
    ZovWorkshop.SetCaption("Workshop");
    ZovWorkshop.SetVisible(false);
    Fea2Zov.Move(240, 36, 70, 20);
    Fea2Zov.SetCaption("FEA");
    Fea2Zov.SetVisible(false);
    RIJITchk.Move(320, 36, 120, 20);
    RIJITchk.SetCaption("Master joints");
    FeaSlabMovie.Move(450, 36, 120, 20);
    FeaSlabMovie.SetCaption("Fea Animasyon");
    FeaSlabMovie.SetTag("Fea Animation");
    FeaSlabMovie.SetVisible(false);
    SCRLabel1.Move(580, 36, 320, 20);
    SCRLabel1.SetVisible(false);
    Label1.Move(910, 36, 300, 20);

    // Button panels: 0 top, 1 building, 10 foundation, 14 storey list; the
    // member-view panels lie where panel 1 is.
    for (int i = 0; i <= 14; ++i) {
        gui::Frame& f = Frame[i];
        f.SetBorderStyle(0);
        f.SetBackColor(PanelBack);
        f.Move(1, 75, 40, 40);
    }
    int count[15] = {};
    for (const PanelButton& b : PanelButtons) {
        gui::CommandButton& button = Command.At(b.index, Frame[b.frame]);
        button.Move(15, 45 + ButtonStepTwips * count[b.frame], ButtonTwips, ButtonTwips);
        button.SetCaption(b.caption);
        button.SetToolTipText(b.tip);
        button.SetFontSize(7);
        ++count[b.frame];
    }
    // The 3D view: opens it beside the plan, or closes it when it is open.
    Command[8].OnClick = [] { Command8Press(); };
    // Buttons the result files switch on.
    for (int k : {7, 73, 74, 79, 82}) Command[k].SetEnabled(false);
    for (int i = 0; i <= 14; ++i) {
        if (i == 14) continue;
        const int rows = count[i] > 0 ? count[i] : 1;
        Frame[i].SetHeight(6 + 40 * rows);
    }
    Frame[0].Move(1, 75);
    // Storey list with button 15 under it.
    ListKAT.SetContainer(Frame[14]);
    ListKAT.Move(15, 15, ButtonTwips, 3000);
    gui::CommandButton& c15 = Command.At(15, Frame[14]);
    c15.Move(15, 3030, ButtonTwips, 360);
    c15.SetCaption("ALL");
    c15.SetFontSize(7);
    ListKAT.OnClick = [this] { StoreyListClick(); };
    // The member under the mouse on the plan, with its label.
    SCR.OnMouseMove = [](int&, int&, float& x, float& y) {
        if (PlanView.PlanPickMode <= 0) return;
        std::int32_t kind = 0, number = 0;
        std::string text;
        ShowMemberUnderCursor(kind, number, x, y, text);
    };
    PopMenu1.OnClick = [this] { PopMenuClick(); };
    FrmHelp.Move(900, 75, 200, 120);
    FrmHelp.SetVisible(false);

    // Drawing surfaces (placed for the screen by the start-up's layout).
    SCR.SetBorderStyle(0);
    SCR.SetAutoRedraw(true);
    SCR.SetScaleMode(gui::vbPixels);
    SCR.SetBackColor(gui::RGB(0, 0, 0));
    SCR.SetForeColor(gui::RGB(255, 255, 255));
    SCR.OnDblClick = [] { ShowZoomOverview(); };  // the overview zoom window
    SCR3.SetBorderStyle(0);
    SCR3.SetVisible(false);
    for (int i = 0; i <= 4; ++i) {
        gui::PictureBox& e = EKR[i];
        e.SetBorderStyle(0);
        e.SetAutoRedraw(true);
        e.SetScaleMode(gui::vbPixels);
        e.SetBackColor(gui::RGB(255, 255, 255));
        e.SetVisible(false);
    }
    OglScr.SetVisible(false);
    SCRimg.SetContainer(SCR);
    SCRimg.SetBorderStyle(0);
    SCRimg.SetAutoRedraw(true);
    SCRimg.SetVisible(false);
    ResPrn1.SetContainer(EKR[0]);
    ResPrn1.SetVisible(false);
    SCRCOL.SetVisible(false);
    List1.SetVisible(false);
    ZovList1.InitProperties();
    ZovList1.SetVisible(false);
    PopMenu1.SetVisible(false);

    StatusBar1.SetAlign(gui::vbAlignBottom);
    const int widths[6] = {60, 160, 200, 200, 120, 200};
    for (int k = 0; k < 6; ++k) StatusBar1.AddPanel().SetWidth(widths[k]);
    ImageList1.Add(ColumnMark());
    Timer1.SetEnabled(false);
}

void ZovMain::Form_Load() {
    MainState.ScreenWidthPx = rt::CInt(gui::Application::ScreenWidthPx());
    MainState.ScreenHeightPx = rt::CInt(gui::Application::ScreenHeightPx());
    common::Language.EnglishFlag =
        rt::RoundEven(rt::Val(rt::GetSetting(SettingsApp, "Settings", "ZOVlanguage", "0"))) != 0 ? 1 : 0;
    MainState.TaskBarKeep =
        rt::RoundEven(rt::Val(rt::GetSetting(SettingsApp, "Settings", "TaskBar", "0"))) != 0 ? 1 : 0;
    Move(0, 0, gui::PixelsToTwips(MainState.ScreenWidthPx), gui::PixelsToTwips(MainState.ScreenHeightPx));
    ZovTopBar1.SetWidth(MainState.ScreenWidthPx);
    TopBarClose.SetLeft(MainState.ScreenWidthPx - 30);
    common::ScaleControlsForDpi(*this);

    outcome_ = StartViewer();
    if (outcome_ != StartOutcome::Started) {
        ending_ = true;
        Unload();
    }
}

void ZovMain::Form_Unload(int&) {
    if (!ending_) {
        try {
            SaveProjectAndTell();
        } catch (const rt::VbError& e) {
            ShowProcessingError(e.number, e.description);
        }
        rt::SaveSetting(SettingsApp, "VIRMON", "LftFrmLock", std::to_string(Settings.LftFrmLock));
    }
    CloseViewerRun();
    if (!ending_) gui::Application::Quit(0);
}

// A row of the plan pop-up menu; row code 1 is the seismic report.
void ZovMain::PopMenuClick() {
    const int row = PopMenu1.ListIndex() + 1;
    if (row < 1 || row > 20) return;
    if (MainState.PopMenuCodes[row] == 1) SeismicReport();
}

void ZovMain::StoreyListClick() {
    if (PlanView.StoreyListGuard == 1) return;
    const int index = ListKAT.ListIndex();
    if (index < 0) return;
    Model.CurrentStorey = index == 0 ? -1 : index;
    PlanView.FoundationViewByte = index == 0 ? 1 : 0;
    ComputePlanExtents();
    DrawStoreyPlan(Model.CurrentStorey);
}

}  // namespace virmon

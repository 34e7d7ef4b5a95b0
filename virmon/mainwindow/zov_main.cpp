#include "virmon/mainwindow/zov_main.h"

#include <QPainter>
#include <initializer_list>
#include <optional>

#include "common/controls/left_form.h"
#include "common/ui/display_helpers.h"
#include "common/ui/ductility_run.h"
#include "common/ui/result_surface.h"
#include "common/helpers/language_state.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/gui/turkish_font.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "virmon/commands/command_state.h"
#include "virmon/commands/hand_over.h"
#include "virmon/commands/headless_commands.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/construction_stages_window.h"
#include "virmon/mainwindow/dyn_zoom.h"
#include "virmon/mainwindow/colour_window.h"
#include "virmon/mainwindow/edge_wall_window.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/mainwindow/stage_window.h"
#include "virmon/mainwindow/top_bar_pages.h"
#include "virmon/pickers/combination_window.h"
#include "virmon/pickers/insufficient_members_window.h"
#include "virmon/mainwindow/window_close.h"
#include "virmon/pickers/name_box.h"
#include "virmon/pickers/storey_picker.h"
#include "virmon/beam/size_tool_window.h"
#include "virmon/report/report_window.h"
#include "virmon/mainwindow/ductility_checks.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/plan_wheel.h"
#include "platform/rt/clock.h"
#include "virmon/mainwindow/window_placement.h"
#include "common/ui/form_captions.h"
#include "virmon/plan/plan_services.h"
#include "virmon/seismic/seismic_services.h"
#include "model/settings/named_settings.h"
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
// The command buttons of the frames: 450 twips wide (30 pixels), 375 high
// (25 pixels), the "main menu" button at the head of a frame 450 high; the
// buttons of the top-right row 570 wide. A column stands 2 pixels from the
// frame's left edge, a row 3 pixels from its top; each starts 5 pixels in
// and the next follows 2 pixels after (the frames' SpaceButton).
constexpr int ButtonTwips = 450;
constexpr int ButtonHeightTwips = 375;
constexpr int MainMenuHeightTwips = 450;
constexpr int HelpButtonTwips = 570;
constexpr int FrameAcrossTwips[2] = {30, 45};  // column, row
constexpr int FrameStartTwips = 75;
constexpr int FrameSpaceTwips = 30;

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

// The command buttons of each frame, top to bottom: short caption (the
// buttons carry no pictures here), Turkish tooltip, English tooltip.
struct PanelButton {
    int frame;  // 16: the help frame at the top right
    int index;
    const char* caption;
    const char* tipTr;
    const char* tipEn;
};

constexpr int HelpFrame = 16;

constexpr PanelButton PanelButtons[] = {
    {0, 3, "BLD", "bina genel bilgileri", "building general data"},
    {0, 68, "OPS", "proje opsiyonlari", "project options"},
    {0, 1, "REB", "donati secimi", "select rebar"},
    {0, 2, "PRN", "printer output", "printer output"},
    {0, 4, "CPY", "kat donatisi kopyalama", "Copy story's rebar"},
    {0, 9, "CHK", "yapi gerilme kontrolu", "overall stress check"},
    {0, 49, "PRP", "eleman ozellikleri duzenleme", "editing members property"},
    {1, 10, "SUM", "metraj/kesif ozeti", "building reconnaissance sum"},
    {1, 12, "MOM", "yapi moment diyagrami", "draw moment diagram"},
    {1, 14, "EQ", "deprem raporu", "seismic report"},
    {2, 92, "MNU", "ana menu", "main menu"},
    {2, 93, "EDG", "Kenar perde secimi", "Edit edge shear wall"},
    {2, 94, "HOL", "Bosluklu perde secimi", "Select shear wall with hole"},
    {3, 16, "<", "onceki eleman", "previous member"},
    {3, 17, ">", "sonraki eleman", "next member"},
    {3, 29, "JCK", "manto kolonu", "jacketed column"},
    {3, 78, "DET", "statik detay", "static detail"},
    {3, 50, "FND", "eleman arama", "find member"},
    {3, 80, "2ND", "2. kiris", "2. beam"},
    {4, 18, "MNU", "ana menu", "main menu"},
    {4, 19, "REB", "donati secimi", "select rebar"},
    {4, 20, "SIZ", "boyut degistirme", "change size"},
    {4, 21, "DRW", "donati cizimi", "reinf drawing"},
    {5, 24, "MNU", "ana menu", "main menu"},
    {5, 25, "REB", "donati secimi", "select rebar"},
    {5, 22, "SIZ", "boyut degistirme", "change size"},
    {5, 23, "LOD", "kiris yuku", "beam loads"},
    {5, 26, "CMB", "kombinasyon", "combination"},
    {5, 27, "SHR", "kiris kesme guvenligi", "seismic shear beams check"},
    {5, 28, "DEF", "sehim ve catlak kontrolu", "beams deflection and crack check"},
    {5, 73, "PH", "plastik mafsal", "plastic hinge"},
    {5, 82, "WLL", "duvar deprem tesiri", "wall seismic effect"},
    {5, 33, "ROD", "perde rot hesabi", "swall rod calculate"},
    {5, 76, "CAP", "panel kapasite kontrol", "panel capacity check"},
    {5, 88, "TRF", "perde kesme yuku transfer", "shearwall shear tranfer"},
    {5, 77, "SOL", "panel zemin yuku hesabi", "panel soil pressure design"},
    {5, 86, "TBL", "panel  donati tablosu", "panel rebar table    "},
    {6, 35, "MNU", "ana menu", "main menu"},
    {6, 34, "REB", "kolon donati secimi", "review column bars"},
    {6, 37, "SIZ", "boyut degistirme", "change size"},
    {6, 36, "INT", "kolon etki diyagrami", "column interaction diagram"},
    {6, 32, "TBL", "kolon donati tablosu", "column rebar table"},
    {6, 30, "JNT", "kolon-kiris birlesim kesme kontrolu", "column-beam connection shear check"},
    {6, 38, "SCC", "guclu kolon kontrolu", "strong column check"},
    {6, 31, "SHR", "kolon kesme guvenligi", "column shear check"},
    {6, 39, "PUN", "zimbalama kontrolu", "column punching shear check"},
    {6, 74, "PH", "plastik mafsal", "plastic hinge"},
    {6, 46, "ISO", "isolator kontrolu", "isolator check"},
    {6, 79, "BCK", "burkulma hesabi", "buckling analysis"},
    {6, 67, "LOD", "kolon yukleri", "column loads"},
    {6, 87, "TRF", "perde kesme yuku transfer", "shearwall shear tranfer"},
    {7, 40, "MNU", "ana menu", "main menu"},
    {7, 41, "BLD", "bina genel bilgileri", "building general data"},
    {7, 42, "WND", "ruzgar bilgileri", "wind load result"},
    {7, 43, "FRC", "deprem bilgileri", "seismic force result"},
    {7, 44, "PER", "yapi peryodlari", "building periods"},
    {7, 45, "MOD", "mod vektorleri", "mode vectors"},
    {7, 47, "DSP", "nokta deplasmanlari", "joint displacements"},
    {7, 48, "DXF", "3 boyutlu DXF cizim", "3-D DXF drawing"},
    {7, 11, "DWG", "donati secimi", "DWG. axis review"},
    {7, 13, "SYM", "yapi simetri kontrolu", "building symmetry control"},
    {7, 83, "BCK", "burkulma hesabi", "buckling analysis"},
    {8, 52, "MNU", "ana menu", "main menu"},
    {8, 53, "AXS", "aks secimi", "select axis"},
    {8, 54, "CMB", "kombinasyon secimi", "select combination"},
    {8, 55, "STR", "kat secimi", "select story"},
    {8, 56, "3DD", "3D deplasman cizimi", "3D displacement view"},
    {8, 57, "ANI", "animasyon", "animation"},
    {8, 75, "PSH", "pushover", "pushover"},
    {8, 81, "THS", "Time History", "Time History"},
    {9, 58, "MNU", "ana menu", "main menu"},
    {9, 59, "PRN", "printer output", "printer output"},
    {10, 60, "FAN", "temel analizi", "Foundation analysis"},
    {10, 61, "OPT", "temel optimizasyonu", "foundation optimization"},
    {10, 62, "FDI", "temel bilgi girisi", "foundation data input"},
    {11, 63, "MNU", "ana menu", "main menu"},
    {11, 0, "?", "yardim", "help"},
    {11, 69, "PRN", "printer output", "printer output"},
    {11, 84, "PGM", "SAYFA KAYDIR", "PAGE MOVE"},
    {12, 64, "MNU", "ana menu", "main menu"},
    {12, 65, "BOQ", "metraj analizi", "bill of quantities"},
    {12, 66, "PRC", "birim fiyat bilgisi", "overall unit price list"},
    {12, 85, "XLS", "excell tablosu", "excell table"},
    {13, 70, "MNU", "ana menu", "main menu"},
    {13, 72, "COL", "renk degisimi", "change color"},
    {13, 71, "BRS", "paint brush", "paint brush"},
    {15, 89, "NEW", "yeniden duzenleme", "new arrangement"},
    {15, 90, "IRR", "duzensizlik hesabi", "inregularity check"},
    {15, 91, "EDT", "printer editor", "printer editor"},
    {HelpFrame, 7, "FEA", "Fea 3d Gerilmesi", "Fea 3d stress"},
    {HelpFrame, 8, "3D", "3 boyutlu cizim", "3D building view"},
    {HelpFrame, 5, "PRN ED", "PRINTER EDITOR", "PRINTER EDITOR"},
    {HelpFrame, 6, "YARDIM", "YARDIM", "HELP"},
};

// The look the buttons of the blue frames are stored with: the frame dresses
// them in its colours while the window is designed (style 11 in a column
// frame, 10 in the row at the top right; the style's own colour scheme 2;
// the blue bar), and the last dressing keeps the frame's face and hover
// colours.
common::PropertyStore FrameButtonSkin(bool rowFrame) {
    common::PropertyStore bag;
    bag.Write("btype", std::int32_t{rowFrame ? 10 : 11});
    bag.Write("coltype", std::int32_t{2});
    bag.Write("bcol", std::int32_t{0xFFCAA2});
    bag.Write("bcolo", std::int32_t{0xC0E0FF});
    bag.Write("bartype", std::int32_t{4});
    return bag;
}

}  // namespace

ZovMain* MainWindow() { return Current; }

ZovMain::ZovMain()
    : TopBarHost(*this),
      ZovTopBar1(TopBarHost),
      TopBarClose(*this),
      TopMenu(*this),
      Command(this, "Command"),
      ZovWorkshop(*this),
      Fea2Zov(*this),
      RIJITchk(*this),
      FeaSlabMovie(*this),
      TopLab(this, "TopLab"),
      Label1(*this),
      Frame(this, "Frame"),
      FrmHelp(*this),
      ListKAT(*this),
      SCR(*this),
      SCRLabel1(SCR),
      SCR3(*this),
      EKR(this, "EKR"),
      OglScr(*this),
      ScrLabel2(OglScr),
      Slider1(*this),
      LineMOVE(EKR[0]),
      SCRimg(*this),
      ResPrn1(*this),
      Label2(*this),
      Shape2(*this),
      SCRCOL(*this),
      List1(*this),
      ZovList1(*this),
      PopMenu1(*this),
      StatusBar1(*this),
      Timer1(*this),
      Timer3(*this),
      Timer2(*this),
      Timer4(*this),
      LineMOVE1(SCR),
      FramePop(*this),
      MemLabel(FramePop),
      MemText(FramePop),
      PopKiris(FramePop),
      KatLabel(*this),
      Check1(*this),
      StresD(this, "StresD"),
      TopMenuLabel(TopMenu),
      ZOVref(*this),
      RefLabel(ZOVref),
      ZovListButton(*this),
      ComboKat(*this) {
    Current = this;
    SetName("ZovMain");
    // A hand-over saved the project already: the unload only ends the run.
    HandOvers.EndViewer = [this] {
        handedOver_ = true;
        Unload();
    };
    MakeControls();
    MakeEventControls();
    common::SetMainWindowPort(this);
    // The ductility check run of every caller reaches the viewer's checks.
    common::SetDuctilityPort(&ViewerDuctilityChecks());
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
    HandOvers.EndViewer = nullptr;
    if (common::CurrentMainWindowPort() == this) common::SetMainWindowPort(nullptr);
    if (Current == this && common::CurrentDuctilityPort() == &ViewerDuctilityChecks()) common::SetDuctilityPort(nullptr);
    CloseEdgeWallWindow();
    CloseColourWindow();
    CloseStageWindow();
    CloseCombinationWindow();
    OglSurface.OglEkr.reset();
    CloseNameBox();
    CloseReportWindow();
    CloseSizeToolWindow();
    CloseStagesWindow();
    CloseStoreyPicker();
    CloseInsufficientWindow();
    SheetHost.PlanPicture = nullptr;
    for (int i = 0; i <= 4; ++i) SheetHost.ResultPictures[i] = nullptr;
    if (Current == this) Current = nullptr;
}

void ZovMain::MakeControls() {
    SetCaption("ZOV4 ANALIZ SONUCLARI");
    SetTag("ZOV4 ANALYSIS RESULTS");
    SetBorderStyle(gui::vbBSNone);
    SetScaleMode(gui::vbPixels);
    SetBackColor(PanelBack);
    SetFont(gui::TurkishFont("Tahoma", 8.25, true));

    TopBarHost.SetBorderStyle(0);
    TopBarHost.Move(0, 0, 1280, 75);
    ZovTopBar1.InitProperties();
    ZovTopBar1.Move(0, 0, gui::PixelsToTwips(1280), ZovTopBar1.Height());
    ZovTopBar1.SetPrnOff(true);
    // Close (0) and minimise (1) of the bar.
    ZovTopBar1.OnButtonClick = [this](std::int16_t& code) {
        if (code == 0) TopBarClose.RaiseClick();
        else if (code == 1) SetWindowState(gui::vbMinimized);
    };
    TopBarClose.SetVisible(false);
    TopBarClose.SetCaption("X");
    TopBarClose.OnClick = [this] { CloseFromTopBar(*this); };
    TopMenu.Move(146, 3, 202, 23);
    TopMenu.SetBorderStyle(0);
    TopMenu.SetBackColor(TitleBack);

    // Top row under the title strip.
    ZovWorkshop.Move(152, 34, 80, 24);
    ZovWorkshop.SetCaption("Workshop");
    ZovWorkshop.SetVisible(false);
    Fea2Zov.Move(240, 36, 70, 20);
    Fea2Zov.SetCaption("FEA3D");
    Fea2Zov.SetTag("Return Zov4 frame analysis");
    Fea2Zov.SetVisible(false);
    FeaSlabMovie.Move(450, 36, 120, 20);
    FeaSlabMovie.SetCaption("Fea Animasyon");
    FeaSlabMovie.SetTag("Fea Animation");
    FeaSlabMovie.SetVisible(false);
    // The title and the project's label of the bar; the bar draws both texts
    // itself (its title and PROJE), so the labels stay behind it.
    const char* topTexts[2][2] = {{"YAPI  ANALIZ  SONUCLARI", "BUILDING ANALYSIS RESULTS"}, {"proje", "project"}};
    for (int k = 0; k <= 1; ++k) {
        gui::Label& l = TopLab.At(k, *this);
        l.Move(8, 4 + 18 * k, 240, 16);
        l.SetCaption(topTexts[k][0]);
        l.SetTag(topTexts[k][1]);
        l.SetVisible(false);
    }
    SCRLabel1.SetLabelType(1);
    SCRLabel1.Move(40, 50);
    SCRLabel1.SetVisible(false);
    Label1.Move(910, 36, 300, 20);
    // The hover label of the plan: light yellow, a single border, sized to its caption.
    Label1.SetBackColor(gui::RGB(255, 255, 192));
    Label1.SetBorderStyle(1);
    Label1.SetAutoSize(true);
    Label1.SetFontName("Tahoma");
    Label1.SetFontSize(8.25);

    // Button frames: the blue look of the button frame control, as the
    // window stores them: the columns with their menu side at the right
    // (no banner: 36 pixels wide), the row at the top right with its band at
    // the bottom (no band: 32 pixels high). Frame 0 (main), 1 (building) and
    // 14 (storeys) show at first; the start-up, the commands and the member
    // views switch the others.
    auto storedFrame = [](int menuDir) {
        common::PropertyStore bag;
        gui::FontSpec font;
        font.name = "Calibri";
        font.size = 8;
        bag.Write("Font", font);
        bag.Write("BorderType", std::int32_t{8});
        if (menuDir != 0) bag.Write("MenuDir", std::int32_t{menuDir});
        bag.Write("SpaceButton", std::int32_t{2});
        return bag;
    };
    for (int i = 0; i <= 15; ++i) {
        common::ButFrm& f = Frame[i];
        f.ReadProperties(storedFrame(1));
        f.Move(1, 75, 40, 40);
        f.SetVisible(i == 0 || i == 1 || i == 14);
        frameNext_[i] = FrameStartTwips;
    }
    FrmHelp.ReadProperties(storedFrame(0));
    frameNext_[HelpFrame] = FrameStartTwips;
    for (const PanelButton& b : PanelButtons) {
        gui::Container& frame = b.frame == HelpFrame ? static_cast<gui::Container&>(FrmHelp) : Frame[b.frame];
        common::Button& button = Command.At(b.index, frame);
        button.ReadProperties(FrameButtonSkin(b.frame == HelpFrame));
        const bool mainMenu = std::string_view(b.tipEn) == "main menu";
        if (b.frame == HelpFrame)
            PlaceInFrame(button, b.frame, HelpButtonTwips, ButtonHeightTwips);
        else
            PlaceInFrame(button, b.frame, ButtonTwips, mainMenu ? MainMenuHeightTwips : ButtonHeightTwips);
        button.SetCaption(b.caption);
        button.SetToolTipText(b.tipTr);
        button.SetTag(b.tipEn);
        button.SetFontSize(7);
    }
    // The frame interval of the animations under the displacement buttons.
    Slider1.InitProperties();
    Slider1.SetContainer(Frame[8]);
    PlaceInFrame(Slider1, 8, ButtonTwips, 300);
    Slider1.SetMin(static_cast<std::int32_t>(model::NamedSettingValue("AnimationSliderMin")));
    Slider1.SetMax(static_cast<std::int32_t>(model::NamedSettingValue("AnimationSliderMax")));
    Slider1.SetValue(static_cast<std::int32_t>(model::NamedSettingValue("AnimationSliderStart")));
    ScrLabel2.SetVisible(false);
    RIJITchk.SetContainer(Frame[1]);
    PlaceInFrame(RIJITchk, 1, ButtonTwips, 300);
    RIJITchk.SetCaption("MJ");
    RIJITchk.SetToolTipText("rijitlik merkezi");
    RIJITchk.SetTag("story master joint");
    // The direction button of the mode-shape graph, outside the frames.
    common::Button& c51 = Command[51];
    c51.Move(550, 80, 70, 22);
    c51.SetCaption("Y yonu");
    c51.SetTag("Y dir.");
    c51.SetVisible(false);
    // Buttons the result files switch on.
    for (int k : {5, 7, 33, 73, 74, 79, 82, 84}) Command[k].SetEnabled(false);
    Command[0].SetVisible(false);
    Frame[0].Move(1, 75);
    // The member frames stand under the member navigation frame.
    for (int i : {4, 5, 6}) Frame[i].SetTop(Frame[3].Top() + Frame[3].Height() + 3);
    // Storey list with button 15 under it.
    ListKAT.SetContainer(Frame[14]);
    ListKAT.Move(FrameAcrossTwips[0], 420, ButtonTwips, 3000);  // under the storey-view switch
    ListKAT.SetFont(gui::TurkishFont("Courier Zov", 8.25, true));
    common::Button& c15 = Command.At(15, Frame[14]);
    c15.ReadProperties(FrameButtonSkin(false));
    c15.Move(FrameAcrossTwips[0], 3450, ButtonTwips, 360);
    c15.SetCaption("ALL");
    c15.SetToolTipText("zoom all");
    c15.SetTag("zoom all");
    c15.SetFontSize(7);
    FrmHelp.Move(900, 34, (frameNext_[HelpFrame] - FrameSpaceTwips + FrameStartTwips) / 15, 32);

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
        e.SetBackColor(gui::RGB(0, 0, 0));
        e.SetForeColor(gui::RGB(255, 255, 255));
        e.SetVisible(false);
    }
    // The hand over the clickable areas of the sheets.
    EKR[0].SetMouseIcon(gui::HandCursor().pixmap().toImage());
    OglScr.SetBorderStyle(0);
    OglScr.SetAutoRedraw(true);
    OglScr.SetScaleMode(gui::vbPixels);
    OglScr.SetBackColor(gui::Color{0xFFF2CC});
    OglScr.SetVisible(false);
    // The rubber line of a frame-diagram drag: white, 3 pixels, inverting.
    LineMOVE.SetBorderColor(gui::RGB(255, 255, 255));
    LineMOVE.SetBorderWidth(3);
    LineMOVE.SetDrawMode(gui::vbXorPen);
    LineMOVE.SetVisible(false);
    SCRimg.SetContainer(SCR);
    SCRimg.SetBorderStyle(0);
    SCRimg.SetAutoRedraw(true);
    SCRimg.SetVisible(false);
    ResPrn1.SetContainer(EKR[0]);
    ResPrn1.InitProperties();
    ResPrn1.SetBackColor(1048576);
    ResPrn1.SetBorderType(3);
    ResPrn1.SetVisible(false);
    Label2.SetContainer(EKR[0]);
    Label2.SetVisible(false);
    Shape2.SetContainer(EKR[0]);
    Shape2.SetShape(gui::vbShapeSquare);
    Shape2.SetVisible(false);
    SCRCOL.SetVisible(false);
    List1.SetVisible(false);
    ZovList1.InitProperties();
    ZovList1.SetVisible(false);
    // A picture line read back from the report list lands in the hidden picture.
    ZovList1.PictureSink = [this](const QImage& picture) { SCRimg.SetPicture(picture); };
    // The macro menu: items of 18 pixels in 8-point text.
    PopMenu1.InitProperties();
    PopMenu1.SetFontSize(8);
    PopMenu1.SetLineHeight(18);
    PopMenu1.SetVisible(false);

    StatusBar1.SetAlign(gui::vbAlignBottom);
    const int widths[6] = {60, 160, 200, 200, 120, 200};
    for (int k = 0; k < 6; ++k) StatusBar1.AddPanel().SetWidth(widths[k]);
    // The design texts of the panels until the start-up writes the project's.
    StatusBar1.Panels(1).SetText("CODE");
    StatusBar1.Panels(2).SetText("TDY 1997  ");
    StatusBar1.Panels(3).SetText("GUCLU KOLON KONTROLU  ");
    StatusBar1.Panels(4).SetText("YUKSEK SUNEK YAPI");
    ImageList1.Add(ColumnMark());
    Timer1.SetEnabled(false);
    Timer3.SetInterval(20);
    Timer3.SetEnabled(false);
    // The plan, the result pictures and the small member list keep the
    // western character set of their own fonts: the start-up gives them the
    // Turkish set when the texts are Turkish.
    for (gui::Control* c : std::initializer_list<gui::Control*>{&List1, &SCR, &EKR[0], &EKR[1], &EKR[2], &EKR[3], &EKR[4]}) {
        gui::FontSpec f = c->Font();
        f.charset = 0;
        c->SetFont(f);
    }
}

void ZovMain::PlaceInFrame(gui::Control& c, int frame, double widthTwips, double heightTwips) {
    common::ButFrm& f = frame == HelpFrame ? FrmHelp : Frame[frame];
    double& next = frameNext_[frame];
    const bool row = frame == HelpFrame;
    if (row) c.Move(next, FrameAcrossTwips[1], widthTwips, heightTwips);
    else c.Move(FrameAcrossTwips[0], next, widthTwips, heightTwips);
    next += (row ? widthTwips : heightTwips) + FrameSpaceTwips;
    // The frame ends 5 pixels after its last control (the window works in pixels).
    const double length = (next - FrameSpaceTwips + FrameStartTwips) / 15;
    if (row) f.SetWidth(length);
    else f.SetHeight(length);
}

void ZovMain::SetNote(std::string_view caption, std::string_view text) {
    RefLabel.SetAutoSize(true);
    RefLabel.SetCaption(text);
    ZOVref.SetCaption(caption);
    ZOVref.SetWidth(RefLabel.Width() / 15 + 5);
    ZOVref.SetHeight(RefLabel.Height() / 15 + 22);
}

namespace {

// A settings value: the number at its start (0 when it has none).
double SettingNumber(const char* key, const char* fallback) {
    return rt::Val(rt::GetSetting(SettingsApp, "Settings", key, fallback));
}

std::optional<double> StoredNumber(const char* key) {
    const std::string text = rt::GetSetting(SettingsApp, "Settings", key, "");
    if (text.empty()) return std::nullopt;
    return rt::Val(text);
}

uint8_t SettingByte(const char* key) {
    return static_cast<uint8_t>(static_cast<int>(rt::RoundEven(SettingNumber(key, "0"))) & 0xFF);
}

}  // namespace

void ZovMain::Form_Load() {
    // Size and place from the screen, the desktop panel, the monitors and the settings.
    PlacementInput in;
    in.ScreenWidthPx = gui::Application::ScreenWidthPx();
    in.ScreenHeightPx = gui::Application::ScreenHeightPx();
    const QRect virtualScreen = gui::Application::VirtualScreenPx();
    in.VirtualWidthPx = virtualScreen.width();
    in.VirtualHeightPx = virtualScreen.height();
    in.MonitorCount = gui::Application::MonitorCount();
    const gui::TaskBarInfo bar = gui::Application::TaskBar();
    in.BarLeft = bar.rectPx.left();
    in.BarTop = bar.rectPx.top();
    in.BarRight = bar.rectPx.isEmpty() ? bar.rectPx.left() : bar.rectPx.right() + 1;
    in.BarBottom = bar.rectPx.isEmpty() ? bar.rectPx.top() : bar.rectPx.bottom() + 1;
    in.BarEdge = static_cast<int32_t>(bar.edge);
    in.BarState = bar.state;
    in.MinPixFlag = SettingByte("Zov4MinPix");
    in.TaskBarFlag = SettingByte("TaskBar");
    in.Xpixel = StoredNumber("Xpixel");
    in.Ypixel = StoredNumber("Ypixel");
    if (in.MonitorCount >= 2) {
        in.MonitorNo = static_cast<int32_t>(rt::RoundEven(SettingNumber("MonitorNo", "1")));
        MainState.MonitorLeft = static_cast<int32_t>(rt::RoundEven(SettingNumber("MonitorLeft", "0")));
        in.Mon2Xpix = StoredNumber("Mon2Xpix");
        in.Mon2Ypix = StoredNumber("Mon2Ypix");
    }
    const Placement place = ComputeWindowPlacement(in);
    MainState.ScreenWidthPx = place.ScreenWidthPx;
    MainState.ScreenHeightPx = place.ScreenHeightPx;
    // The tool windows' caption strips park and slide against the usable screen.
    common::LeftForm::ScreenWidthPx = MainState.ScreenWidthPx;
    common::LeftForm::ScreenHeightPx = MainState.ScreenHeightPx;
    MainState.MinPixFlag = in.MinPixFlag;
    MainState.TaskBarKeep = in.TaskBarFlag;
    MainState.TaskBarRatio = place.TaskBarRatio;
    MainState.MonitorCount = in.MonitorCount;
    MainState.MonitorNo = in.MonitorNo;
    MainState.Mon2Xpix = place.Mon2Xpix;
    MainState.Mon2Ypix = place.Mon2Ypix;
    Move(gui::PixelsToTwips(place.LeftPx), gui::PixelsToTwips(place.TopPx), gui::PixelsToTwips(place.ScreenWidthPx),
         gui::PixelsToTwips(place.ScreenHeightPx));

    common::Language.EnglishFlag = SettingByte("ZOVlanguage") != 0 ? 1 : 0;
    common::TranslateFormCaptions(*this);
    common::ScaleControlsForDpi(*this);
    if (place.GreyEdge) {
        // The edge of a window smaller than the screen.
        const bool kept = AutoRedraw();
        SetAutoRedraw(true);
        const int w = place.ScreenWidthPx, h = place.ScreenHeightPx;
        Surface().Line(0, h - 1, w - 1, h - 1, gui::RGB(128, 128, 128));
        Surface().Line(w - 1, 0, w - 1, h - 1, gui::RGB(128, 128, 128));
        SetAutoRedraw(kept);
    }
    if (common::Language.EnglishFlag == 1) {
        StatusBar1.Panels(3).SetText("STRONG COLUMN CHECK   ");
        StatusBar1.Panels(4).SetText("HIGH DUCTILITY CLASS");
    }
    ZovTopBar1.SetLISAN(common::Language.EnglishFlag);
    TopBarHost.Move(0, 0, MainState.ScreenWidthPx, 75);
    ZovTopBar1.Move(0, 0, gui::PixelsToTwips(MainState.ScreenWidthPx), ZovTopBar1.Height());
    FrmHelp.ZOrder(0);  // over the bar
    ListKAT.SetFontSize(8.25);

    outcome_ = StartViewer();
    if (outcome_ != StartOutcome::Started) {
        ending_ = true;
        Unload();
        return;
    }
    RunHeadlessCommands();
}

void ZovMain::Form_Activate() { MainWindowActivated(*this); }

void ZovMain::Form_Resize() { MainWindowResized(*this); }

void MainWindowActivated(ZovMain& w) {
    // The 3D view window gives way while the plan is disabled.
    if (View3D.View3DOpened > 0 && !w.SCR.Enabled() && View3D.Visible) HideView3D();
}

void ZovMain::Form_Unload(int&) {
    if (!ending_ && !handedOver_) {
        try {
            SaveProjectAndTell();
        } catch (const rt::VbError& e) {
            ShowProcessingError(e.number, e.description);
        }
    }
    // The strips' locks are kept however the window ends (not after a failed start).
    if (!ending_) rt::SaveSetting(SettingsApp, "VIRMON", "LftFrmLock", std::to_string(Settings.LftFrmLock));
    CloseViewerRun();
    if (!ending_) gui::Application::Quit(0);
}

}  // namespace virmon

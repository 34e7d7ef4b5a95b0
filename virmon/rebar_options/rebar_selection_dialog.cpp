/*
 * Runs the reinforcement selection dialog: bar diameters and minimum bars of four member families,
 * the mesh list, and the backup and restore buttons. The constructor builds and wires the
 * controls, Form_Load fills them, and the handlers write the user's choices into RebarSelection,
 * MeshSelection, the options and the libraries. ShowBarChoice and ShowMeshSide copy that state
 * back to the controls with the Filling flag raised, so that handlers testing it ignore changes
 * made by code. Confirm saves the bar table and starts the redesign, while the backup and
 * existing-rebar buttons do their own work and close the dialog without passing through it.
 */
#include "virmon/rebar_options/rebar_selection_dialog.h"


#include <QImage>
#include <QPainter>

#include "common/helpers/lang_text.h"
#include "common/ui/form_captions.h"
#include "common/ui/help_picture.h"
#include "common/ui/run_program.h"
#include "common/ui/viewer_port.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/project/working_folder.h"
#include "model/results/rebar_backup_file.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/options_write.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/colors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/turkish_font.h"
#include "platform/rt/clock.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/numtext.h"
#include "platform/rt/paths.h"
#include "platform/rt/process.h"
#include "platform/rt/settings.h"
#include "platform/rt/strings.h"
#include "virmon/building/building_services.h"
#include "virmon/commands/command_services.h"
#include "virmon/design/existing_rebars.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "virmon/startup/project_values.h"
#include "virmon/plan/plan_view.h"
#include "virmon/rebar_options/bar_choice.h"
#include "virmon/rebar_options/foundation_minimum_dialog.h"
#include "virmon/rebar_options/mesh_selection.h"
#include "virmon/columns/tie_options_dialog.h"
#include "virmon/rebar_options/rebar_backup.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/rebar_options/rebar_table_text.h"
#include "virmon/rebar_options/slab_montage_dialog.h"
#include "virmon/rebar_options/stirrup_option_dialog.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/startup/project_values.h"

using common::LangText;

namespace virmon {

namespace {

// The holder of the dialog. Its window pointer can be null, so the entry functions at the end of
// the file test it before using the form, and the destructor reports the form's end through
// Forget.
SingleWindow<donsec> Window;

using model::BarLibraries;
using model::Settings;

constexpr gui::Color HoverColour = 0xC0E0FF;
constexpr int FrameWidth = 436;

// The pictures of the on and off states of a diameter button.
QImage StateImage(bool on) {
    QImage image(12, 12, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (on) {
        p.setBrush(QColor(0, 170, 0));
        p.setPen(QColor(0, 110, 0));
    } else {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(150, 150, 150), 1.5));
    }
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    return image;
}

// The minimum boxes of each frame, in their on-screen order.
const std::vector<int> FrameBoxes[4] = {{0, 1, 2, 20, 21, 22}, {3, 4, 5, 7, 6, 8}, {15, 16, 17, 18, 19}, {9, 10, 11, 12, 13, 14}};
// Pixels, for the four family frames and then the backup frame. Each top is the top above plus its
// height plus a gap of 2: 32 + 112 + 2 = 146, then 146 + 152 + 2 = 300. A changed height must be
// carried into every top below it.
const int FrameTops[5] = {32, 146, 300, 482, 596};
const int FrameHeights[5] = {112, 152, 180, 112, 92};

// Controls inside a frame are placed in twips; the layout is in pixels.
void PlaceInFrame(gui::Control& c, double x, double y, double w, double h) {
    c.Move(gui::PixelsToTwips(x), gui::PixelsToTwips(y), gui::PixelsToTwips(w), gui::PixelsToTwips(h));
}

bool RetrofitProject() { return model::RetrofitProject(model::Model) != 0; }
bool PerformanceAssessment() { return model::Model.Nonlinear != 0; }
std::string BackupFile() { return model::Paths.ProjectBasePath + ".OLD"; }
std::string ProgramFolder() { return model::Paths.ProgramFolder; }

// Any state other than checked gives 0, so the results can be added up as bits of a mask.
int Checked(const gui::CheckBox& c) { return c.Value() == gui::vbChecked ? 1 : 0; }

void SaveSetting(const char* key, std::int32_t v) {
    rt::SaveSetting(model::SettingsApp, "VIRMON", key, std::to_string(v));
}

}  // namespace

// ---- The dialog ----------------------------------------------------------------------

donsec::donsec()
    : ZovForm1(*this), Frame(this, "Frame"), Command(this, "Command"), minCom(this, "minCom"),
      minLabel(this, "minLabel"), DonDuzChk(this, "DonDuzChk"), Check1(this, "Check1"), Check2(this, "Check2"),
      Check3(this, "Check3"), Check4(*this), Check5(*this), Check6(*this), Check7(this, "Check7"), Xslider1(*this),
      SliderLabel(this, "SliderLabel"), Button1(*this), Button3(*this), Button4(*this), Button5(*this),
      Button2(*this), Button6(*this), komut(this, "komut"), E2Bar(*this), Help(*this), Label2(*this), Label3(*this),
      Label4(*this), Label1(this, "Label1"), List1(*this), Combo1(*this), Combo2(*this), Timer1(*this),
      TimerHelp(*this) {
    SetUpSmallWindow(*this, "donsec", 443, 724);
    SetControlBox(false);
    SetShowInTaskbar(false);
    SetFont(gui::TurkishFont("Tahoma", 8.25));
    SetWidth(RebarDialogNarrowTwips);
    SetUpCaptionBar(ZovForm1, "DONATI   SECIMI", "REBAR SELECTION", [this] { Confirm(); });

    struct FrameDesign {
        const char* tr;
        const char* en;
    };
    // Captions start in Turkish with the English text kept in the Tag. Buttons that show just dots
    // or arrows carry the Turkish text in their tooltip instead.
    const FrameDesign frames[5] = {{"DOSEME  DONATISI", "SLAB REBAR"},
                                   {"KIRIS  DONATISI", "BEAM REBAR"},
                                   {"KOLON - PERDE  DONATISI", "COLUMN - SHEARWALL REBAR"},
                                   {"TEMEL  DONATISI", "FOUNDATION REBAR"},
                                   {"YAPI  DONATI  BILGISI YEDEKLEME", "STR. REINFORCEMENT BACKUP      "}};
    for (int f = 0; f < 5; ++f) {
        gui::Frame& fr = Frame.At(f, *this);
        fr.SetCaption(frames[f].tr);
        fr.SetTag(frames[f].en);
        fr.Move(4, FrameTops[f], FrameWidth, FrameHeights[f]);
    }
    // Families and positions count from 1 and frames from 0, hence the two subtractions. A button
    // at position 3 starts at x = 5 + 33 * 2 = 71. One at position 13 ends at 401 + 32 = 433, just
    // inside the 436 wide frame, so a longer row would need narrower steps.
    for (int i = 0; i < 52; ++i) {
        gui::Frame& fr = Frame[ButtonFamily(i) - 1];
        gui::CommandButton& b = Command.At(i, fr);
        PlaceInFrame(b, 5 + 33 * (ButtonPosition(i) - 1), 16, 32, 23);
        b.SetFont(gui::TurkishFont("Tahoma", 7.5, true));
        b.OnClick = [this, i] { DiameterClick(i); };
        b.OnMouseMove = [this, i](int&, int&, float&, float&) { HoverButton(i); };
    }
    // Here j is the place on screen and k the number of the box. Caption, list and handler go by
    // k, the position by j. In the beam frame box 7 stands before box 6, so box 7 is at j = 3, x =
    // 5 + 71 * 3 = 218.
    for (int f = 0; f < 4; ++f) {
        gui::Frame& fr = Frame[f];
        int j = 0;
        for (int k : FrameBoxes[f]) {
            gui::Label& l = minLabel.At(k, fr);
            l.SetCaption(MinimumBoxCaption(k, false));
            l.SetTag(MinimumBoxCaption(k, true));
            l.SetFont(gui::TurkishFont("Tahoma", 7.5));
            PlaceInFrame(l, 5 + 71 * j, 44, 70, 15);
            gui::ComboBox& c = minCom.At(k, fr);
            c.SetStyle(gui::vbComboDropdownList);
            c.SetFont(gui::TurkishFont("Courier Zov", 8.25, true));
            PlaceInFrame(c, 5 + 71 * j, 60, 68, 21);
            c.OnClick = [this, k] { MinimumClick(k); };
            ++j;
        }
        common::LargeChk& s = DonDuzChk.At(f, fr);
        s.InitProperties();
        PlaceInFrame(s, 5, FrameHeights[f] - 32, 170, 28);
        s.OnClick = [this, f] { SwitchClick(f); };
    }
    // Options of each frame.
    const auto option = [this](gui::CommandButton& b, int frame, int top, const char* tr, const char* en, int which) {
        b.SetContainer(Frame[frame]);
        b.SetCaption("...");
        b.SetToolTipText(tr);
        b.SetTag(en);
        PlaceInFrame(b, FrameWidth - 40, top, 34, 24);
        // The dialog's position is read at the click and not when the button is made, so the
        // option windows open beside a dialog that has been moved. The tie options take no
        // position, and the foundation button's number 5 is served by the default case.
        b.OnClick = [this, which] {
            const double left = Left(), top0 = Top();
            switch (which) {
                case 1: ShowColumnTieOptions(); break;
                case 3: ShowStirrupOptionDialog(left + 120, top0 + 2490); break;
                case 4: ShowSlabMontageDialog(left, top0 + 600); break;
                default: ShowFoundationMinimumDialog(left, top0 + 1500); break;
            }
        };
    };
    option(Button4, 0, FrameHeights[0] - 30, "Plak donati opsiyonu", "Slab rebar options ", 4);
    option(Button3, 1, FrameHeights[1] - 30, "Kiris etriye opsiyonu", "Beam stirrup option  ", 3);
    option(Button1, 2, FrameHeights[2] - 30, "Kolon ic etriye opsiyonu", "Column inside stirrup options", 1);
    option(Button5, 3, FrameHeights[3] - 30, "Temel donati opsiyonlari", "Foundation rebar options", 5);

    const auto check = [](gui::CheckBox& c, gui::Container& in, const char* tr, const char* en, int x, int y, int w) {
        c.SetContainer(in);
        c.SetCaption(tr);
        c.SetTag(en);
        PlaceInFrame(c, x, y, w, 18);
    };
    check(Check1.At(0, Frame[0]), Frame[0], "HASIR DONATI", "GRID BAR    ", 190, FrameHeights[0] - 26, 120);
    check(Check1.At(1, Frame[2]), Frame[2], "HASIR DONATI", "GRID BAR    ", 190, FrameHeights[2] - 26, 120);
    for (int i = 0; i < 2; ++i) Check1[i].OnClick = [this, i] { MeshBoxClick(i); };
    check(Check2.At(0, Frame[2]), Frame[2], "POLIGON PERDEDE BASLIK", "POLYGON WALL END ZONE", 5, 86, 220);
    check(Check2.At(1, Frame[2]), Frame[2], "2 x BASLIK", "2 x ZONE", 230, 86, 120);
    check(Check4, Frame[2], "UC BOLGESIZ PANEL PERDESINDE BASLIK ", "ADD END ZONES TO PANEL WITHOUT COLUMNS", 5, 106,
          420);
    check(Check5, Frame[2], "Kolon As => Ust Kolon As", "Colum As=>Up Colum As   ", 5, 126, 220);
    for (int i = 0; i < 2; ++i) Check2[i].OnClick = [this] { ArrangementOptionClick(); };
    Check4.OnClick = [this] { ArrangementOptionClick(); };
    Check5.OnClick = [this] { ArrangementOptionClick(); };

    // The slider's 0 to 1000 stands for an option value of 0 to 1: Form_Load multiplies by 1000
    // and SliderChange divides by it, so 0.35 is shown as 350. A new range here must be matched in
    // both places.
    Xslider1.SetContainer(Frame[1]);
    Xslider1.InitProperties();
    Xslider1.SetMin(0);
    Xslider1.SetMax(1000);
    PlaceInFrame(Xslider1, 5, 102, 420, 18);
    Xslider1.OnChange = [this] { SliderChange(); };
    gui::Label& sl = SliderLabel.At(0, Frame[1]);
    sl.SetCaption("min.MONTAJ-max.ILAVE");
    sl.SetTag("min.Mon. Rebar-max.Top Add");
    PlaceInFrame(sl, 5, 86, 200, 15);
    gui::Label& sr = SliderLabel.At(1, Frame[1]);
    sr.SetCaption("max.MONTAJ-min.ILAVE");
    sr.SetTag("max.Mon. Rebar-min.Top Add");
    sr.SetAlignment(gui::vbRightJustify);
    PlaceInFrame(sr, 225, 86, 200, 15);

    // The backup frame.
    gui::Frame& bf = Frame[4];
    const char* backupTips[2][2] = {{"donatıları  yedekle", "backup reinforcement"},
                                    {"yedek donatıları oku", "read backup reinforcement"}};
    // The index goes on to BackupClick, which takes 2 as the backup and the other button as the
    // restore.
    for (int i = 2; i <= 3; ++i) {
        gui::CommandButton& b = komut.At(i, bf);
        b.SetCaption(i == 2 ? ">>" : "<<");
        b.SetToolTipText(backupTips[i - 2][0]);
        b.SetTag(backupTips[i - 2][1]);
        PlaceInFrame(b, 5 + 44 * (i - 2), 18, 40, 36);
        b.OnClick = [this, i] { BackupClick(i); };
    }
    const char* kinds[6][2] = {{"Doseme", "Slab"},  {"Kiris", "Beam"},     {"Kolon", "Column"},
                               {"Temel", "Found."}, {"Poligon", "Polygon"}, {"Panel", "Panel"}};
    // The box number j is also the bit number in BackupKindMask, so the order of the kinds must
    // stay as it is. Three boxes go in a row: box 4 (polygon) lands in column 1 of row 1, at x =
    // 96 + 80 = 176 and y = 14 + 20 = 34.
    for (int j = 0; j < 6; ++j) check(Check3.At(j, bf), bf, kinds[j][0], kinds[j][1], 96 + 80 * (j % 3), 14 + 20 * (j / 3), 78);
    check(Check7.At(0, bf), bf, "E1", "E1", 350, 14, 80);
    check(Check7.At(1, bf), bf, "E2-E9", "E2-E9", 350, 34, 80);
    check(Check6, bf, "Yetersizlik durumunda, donatı artırarak yeterli yap.",
          "In case of insufficiency, increase the rebar", 5, 64, 420);

    const int bottom = FrameTops[4] + FrameHeights[4] + 4;
    Button6.SetCaption("LIFLI  POLIMER");
    Button6.SetTag("FIBER REINFORCED POLYMERS");
    Button6.Move(4, bottom, 160, 24);
    // Stays disabled until Form_Load finds both a retrofit project and the ZUR.EXE program.
    Button6.SetEnabled(false);
    Button6.OnClick = [this] { ZurEditorClick(); };
    E2Bar.Move(170, bottom, 170, 24);
    E2Bar.SetVisible(false);
    E2Bar.OnClick = [this] { ExistingRebarClick(); };
    Help.InitProperties();
    Help.SetCaption("?");
    Help.SetCheckBoxBehaviour(true);
    Help.Move(356, bottom, 28, 24);
    Help.OnClick = [this] { HelpClick(); };

    // The mesh side.
    Label2.SetCaption("HASIR DONATI SECIMI");
    Label2.SetTag("SELECT GRID REINFORCEMENT");
    Label2.SetFont(gui::TurkishFont("Tahoma", 8.25, true));
    Label2.Move(448, 36, 310, 16);
    gui::Label& h2 = Label1.At(2, *this);
    h2.SetCaption("  Hasır  \xA1   Boy   \xA1   En    \xA1Kesit alanı");
    h2.SetTag(" Grid bar\xA1Lenght   \xA1  Width  \xA1Section area");
    gui::Label& h1 = Label1.At(1, *this);
    h1.SetCaption("   tipi  \xA1         \xA1         \xA1" "Boy    En");
    h1.SetTag("   type  \xA1         \xA1         \xA1Len   Wid");
    // Label 2 is the upper line of the list's heading and label 1 the lower one. Both use the
    // list's font and size, so that their separators stand over its columns.
    for (int i = 1; i <= 2; ++i) {
        Label1[i].SetFont(gui::TurkishFont("Courier Zov", 9, true));
        Label1[i].Move(450, i == 2 ? 56 : 72, 310, 16);
    }
    List1.SetFont(gui::TurkishFont("Courier Zov", 9, true));
    // Simple multiple selection: a click switches one line and leaves the others. ListClick
    // therefore asks whether the clicked line is selected instead of taking the list index as the
    // choice.
    List1.SetMultiSelect(1);
    List1.Move(448, 90, 312, 424);
    List1.OnClick = [this] { ListClick(); };
    List1.OnMouseMove = [this](int&, int&, float&, float&) { ListMouseMove(); };
    Label3.SetCaption("HASIR FIRMASI SECIMI");
    Label3.SetTag("Select Grid Bar Company");
    Label3.Move(448, 520, 200, 16);
    Combo1.Move(448, 538, 200, 21);
    // A first content of the box, which ShowMeshSide replaces when the mesh side has been filled.
    for (const std::string& c : DesignTimeCompanies()) Combo1.AddItem(c);
    Combo1.OnClick = [this] { CompanyClick(); };
    Combo1.OnKeyDown = [this](int& key, int&) { CompanyKeyDown(key); };
    Label4.SetCaption("HASIR fyk  (kg/cm\xB2)");
    Label4.SetTag("Grid bar fyk  (kg/cm\xB2)");
    Label4.Move(448, 566, 200, 16);
    Combo2.SetStyle(gui::vbComboDropdownList);
    Combo2.Move(448, 584, 200, 21);
    Button2.SetCaption("HASIR CELIK KUTUPHANESI");
    Button2.SetTag("WELDED WIRE FABRIC REINF. LIBRARY");
    Button2.Move(448, 616, 312, 30);
    Button2.OnClick = [this] { MeshEditorClick(); };

    // Polls ten times a second whether the pointer has left the highlighted diameter button; see
    // HoverTick.
    Timer1.SetInterval(100);
    Timer1.OnTimer = [this] { HoverTick(); };
    TimerHelp.SetInterval(20);
    TimerHelp.SetEnabled(false);
    TimerHelp.OnTimer = [] { common::HoverHelpPicture(); };
}

donsec::~donsec() { Window.Forget(this); }

// The order matters: the shared state is reset first, the opening values are noted next, and the
// controls are then set while Filling is up, so that their handlers do not take the program's own
// settings for the user's choices.
void donsec::Form_Load() {
    RebarSelectionState& s = RebarSelection;
    MeshSelectionState& m = MeshSelection;
    s = RebarSelectionState{};
    m = MeshSelectionState{};
    ZovForm1.Move(0, 0, ScaleWidth(), 29);
    common::TranslateFormCaptions(*this);
    for (int f = 0; f < 4; ++f) DonDuzChk[f].SetCaption(LangText("Donatı düzenleme On/Off", "R/C bar arrangement On/Off"));
    ZovForm1.SetCaption(LangText("DONATI   SECIMI", "REBAR SELECTION"));
    if (common::MainWindowPort* w = MainWindow()) w->SetButtonPressed(1, true);
    Help.SetValue(Settings.HelpButLock != 0);
    TimerHelp.SetEnabled(Help.Value());
    tip_ = std::make_unique<common::CTooltip>();
    tip_->SetStyle(1);
    tip_->SetIcon(1);
    // The mesh switches as they stood at opening, reduced to 0 or 1. MeshBoxClick compares with
    // them to tell a box that was put back from one that was really changed.
    m.SlabMeshAtOpening = BarLibraries.MeshUseFloors != 0 ? 1 : 0;
    m.WallMeshAtOpening = BarLibraries.MeshUseMembers != 0 ? 1 : 0;
    // The owners stay disabled while the dialog is open. Form_Unload is the counterpart that
    // enables them again, so each way of closing must reach it.
    EnableOwners(false);
    Move(MainState.PlanScreenLeft, MainState.PlanScreenTop);
    s.Filling = true;
    // ZUR.EXE matters to retrofit projects alone. It is started with the argument 1 when it is
    // found but ZUR.LIB does not exist, and the button is enabled whenever the program is found.
    if (RetrofitProject()) {
        Check4.SetCaption(LangText("GUCLENDIRME PANEL PERDESINDE BASLIK ", "RETROFITTING PANEL SW. HEAD GEAR"));
        const std::string zur = rt::FindProgram("ZUR.EXE", ProgramFolder());
        if (!zur.empty()) {
            if (!rt::FileExists(rt::JoinPath(ProgramFolder(), "ZUR.LIB"))) rt::StartProgram(zur, {"1"});
            Button6.SetEnabled(true);
        }
    } else {
        Check4.SetCaption(LangText("UC BOLGESIZ PANEL PERDESINDE BASLIK ", "ADD END ZONES TO PANEL WITHOUT COLUMNS"));
    }
    Xslider1.SetValue(rt::CLng(model::Options.Value[8][9] * 1000));
    Check5.SetValue(Settings.UstKolAltAs != 0 ? gui::vbChecked : gui::vbUnchecked);
    // The assessment is tested before the retrofit, so a project that is both gets the E1-E9
    // caption and not the E2-E9 one. A project that is neither leaves the button hidden.
    if (PerformanceAssessment()) {
        E2Bar.SetCaption(LangText("E1-E9 Mevcut donatilari", "E1-E9 Exist rebars"));
        E2Bar.SetBackColor(gui::RGB(255, 192, 128));
        // Every member is existing: its reinforcement counts as applied.
        model::ResultFiles.ThirdBuildingValue = 1;
        E2Bar.SetVisible(true);
    } else if (RetrofitProject()) {
        E2Bar.SetCaption(LangText("E2-E9 Mevcut donatilari", "E2-E9 Exist rebars"));
        E2Bar.SetVisible(true);
    }
    Check6.SetValue(Settings.GetLowAs != 0 ? gui::vbChecked : gui::vbUnchecked);
    // PolyBasOps holds two boxes as bits: a value of 2 clears the first box and checks the second,
    // and 3 checks both. TakeBackupBoxes puts the bits together again in the same order.
    Check2[0].SetValue(Settings.PolyBasOps & 1);
    Check2[1].SetValue((Settings.PolyBasOps >> 1) & 1);
    Check4.SetValue(Settings.PanBasOps != 0 ? 1 : 0);
    // The Fill calls prepare the shared state and the Show calls copy it to the controls, so each
    // Fill has to come before its Show.
    FillBarChoice();
    FillMeshSide();
    ShowBarChoice();
    ShowMeshSide();
    s.Filling = false;
    // An existing backup file presets the kind boxes with the mask read from it. Without a file
    // the mask already in RebarOptions is kept and the restore button is disabled. A mask of 5 (1
    // + 4) checks slabs and columns.
    const bool backup = rt::FileExists(BackupFile());
    if (backup) RebarOptions.BackupKindMask = model::ReadBackupKindMask(BackupFile());
    for (int j = 0; j < 6; ++j) Check3[j].SetValue((RebarOptions.BackupKindMask >> j) & 1);
    komut[3].SetEnabled(backup);
    Combo1.SetToolTipText(rt::RTrim(LangText("Yeni Liste saklama için, isim yazıp enter edin.",
                                             "for new list save, put name and enter.")));
    // 3 is 1 + 2, both material groups, and matches the two boxes checked below. BackupClick works
    // the value out again from the boxes.
    RebarOptions.BackupMaterialChoice = 3;
    Check7[0].SetValue(gui::vbChecked);
    Check7[1].SetValue(gui::vbChecked);
    Timer1.SetEnabled(true);
}

// The hover list is filled from slot 1, with a null in slot 7 after the six boxes. Boxes and
// pictures are paired by their place in the two arrays, and the two mesh boxes share picture 4.
// Form_Unload sets slot 1 back to null.
void donsec::Form_Activate() {
    common::HelpHoverState& h = common::HelpHover;
    const gui::Control* boxes[6] = {&Check2[1], &Check2[0], &Check4, &Check5, &Check1[0], &Check1[1]};
    const int pictures[6] = {0, 1, 2, 3, 4, 4};
    for (int k = 0; k < 6; ++k) {
        h.HelpHoverControl[k + 1] = boxes[k]->Widget();
        h.HelpHoverPicture[k + 1] = pictures[k];
    }
    h.HelpHoverControl[7] = nullptr;
}

// The timers are stopped first, so that no tick reaches the controls or the tooltip while the form
// is being taken down.
void donsec::Form_Unload(int&) {
    Timer1.SetEnabled(false);
    TimerHelp.SetEnabled(false);
    if (tip_) tip_->Destroy();
    common::HelpHover.HelpHoverControl[1] = nullptr;
    // The library is read again when its editor was started from this dialog, since the file may
    // have changed meanwhile. A failed load is caught and shown here; if it escaped, the lines
    // below would not run and the owners would stay disabled.
    if (RebarSelection.ZurEditorStarted && rt::FileExists(rt::JoinPath(ProgramFolder(), "ZUR.LIB"))) {
        try {
            model::LoadZurLibrary();
        } catch (const rt::VbError& e) {
            gui::MsgBox(e.description, gui::vbExclamation, "ZUR.LIB");
        }
    }
    EnableOwners(true);
    if (common::MainWindowPort* w = MainWindow()) w->SetButtonPressed(1, false);
}

void donsec::Form_Resize() { ZovForm1.SetWidth(ScaleWidth()); }

void donsec::Form_MouseMove(int&, int&, float&, float&) { DialogMouseMove(); }

void donsec::EnableOwners(bool on) {
    EnableDialogOwners(on);
}

// The mesh side is uncovered when the mesh data was filled and slabs or members use mesh. The
// switches are read from the library, so callers must store a changed switch before calling this.
void donsec::ShowWidth() {
    const bool wide = MeshSelection.Filled && (BarLibraries.MeshUseFloors != 0 || BarLibraries.MeshUseMembers != 0);
    SetWidth(wide ? RebarDialogWideTwips : RebarDialogNarrowTwips);
}

void donsec::ShowBarChoice() {
    const RebarSelectionState& s = RebarSelection;
    // The old value is put back at the end instead of plain false. Form_Load calls this with
    // Filling already up and still has controls to set after it.
    const bool filling = s.Filling;
    RebarSelection.Filling = true;
    for (int i = 0; i < 52; ++i) {
        const int f = ButtonFamily(i), p = ButtonPosition(i);
        // Str leaves a blank in front of a number that is not negative, so 12 comes as " 12" and
        // has to be trimmed.
        Command[i].SetCaption(rt::LTrim(rt::Str(model::Options.BarDiameters[p])));
        Command[i].SetPicture(StateImage(s.On[f][p] != 0));
    }
    for (int k = 0; k < MinimumBoxCount; ++k) {
        gui::ComboBox& c = minCom[k];
        c.Clear();
        for (const std::string& e : s.MinimumEntries[k]) c.AddItem(e);
        // An index at or past the end of the list is not applied, and the box then shows no
        // choice.
        if (s.MinimumIndex[k] < c.ListCount()) c.SetListIndex(s.MinimumIndex[k]);
    }
    for (int f = 0; f < 4; ++f) DonDuzChk[f].SetValue(s.Switch[f + 1] != 0);
    RebarSelection.Filling = filling;
}

void donsec::ShowMeshSide() {
    // Works like ShowBarChoice, with Filling raised and then put back. When the mesh data was not
    // filled, the two mesh boxes are disabled and the lists keep what they had, but the width is
    // still set.
    const MeshSelectionState& m = MeshSelection;
    const bool filling = RebarSelection.Filling;
    RebarSelection.Filling = true;
    Check1[0].SetEnabled(m.Filled);
    Check1[1].SetEnabled(m.Filled);
    if (m.Filled) {
        Check1[0].SetValue(BarLibraries.MeshUseFloors != 0 ? 1 : 0);
        Check1[1].SetValue(BarLibraries.MeshUseMembers != 0 ? 1 : 0);
        Combo1.Clear();
        for (const std::string& c : m.Companies) Combo1.AddItem(c);
        // A negative company index falls back to the first company, and an empty list is left
        // without a choice.
        if (Combo1.ListCount() > 0) Combo1.SetListIndex(std::max(0, m.CompanyIndex));
        List1.Clear();
        for (const std::string& line : m.Lines) List1.AddItem(line);
        // The index only moves the focus: the selection is the mesh table's.
        if (m.ListIndex >= 0 && m.ListIndex < List1.ListCount()) List1.SetListIndex(m.ListIndex);
        for (std::size_t k = 0; k < m.Lines.size(); ++k) List1.SetSelected(static_cast<int>(k), m.Selected[k] != 0);
        Combo2.Clear();
        for (const std::string& item : m.SteelItems) Combo2.AddItem(item);
        if (m.SteelIndex < Combo2.ListCount()) Combo2.SetListIndex(m.SteelIndex);
    }
    ShowWidth();
    RebarSelection.Filling = filling;
}

// A refused click has changed nothing to show, so it ends with the message. Otherwise buttons,
// minimum boxes and switches are all redrawn from RebarSelection, because one diameter can affect
// more than its own button.
void donsec::DiameterClick(int i) {
    const DiameterClickResult r = ClickDiameterButton(i);
    if (r.Refused) {
        gui::MsgBox(r.Message, gui::vbCritical, LangText("DONATI SECIMI", "REBAR SELECTION"));
        return;
    }
    ShowBarChoice();
    if (r.ConfinementWarning) {
        ShowColumnTieOptions(true);
        gui::MsgBox(ConfinementWarningText(), gui::vbCritical, LangText("SARGI DONATISI", "CONFINEMENT REBAR"));
    }
}

void donsec::MinimumClick(int k) {
    if (RebarSelection.Filling) return;
    // When the choice is refused, the box goes back to the index still held in the state. Filling
    // is raised around that step, or setting the index could run this handler again.
    if (!ChooseMinimum(k, minCom[k].ListIndex())) {
        RebarSelection.Filling = true;
        minCom[k].SetListIndex(RebarSelection.MinimumIndex[k]);
        RebarSelection.Filling = false;
        return;
    }
    DonDuzChk[MinimumBoxFamily(k) - 1].SetValue(true);
}

void donsec::SwitchClick(int k) {
    if (RebarSelection.Filling) return;
    ToggleRearrangement(k);
}

// Box 0 belongs to the slabs (family 1) and box 1 to the columns and shear walls (family 3). For a
// slab box that was off at opening, checking it sets Switch[1] and Rearrange[1]. Clearing it again
// puts both back to 0 if FamilyDiffers finds no difference, but SaveFlag stays up once it was
// raised.
void donsec::MeshBoxClick(int i) {
    if (RebarSelection.Filling) return;
    RebarSelectionState& s = RebarSelection;
    MeshSelectionState& m = MeshSelection;
    const int f = i == 0 ? 1 : 3;
    float& stored = i == 0 ? BarLibraries.MeshUseFloors : BarLibraries.MeshUseMembers;
    const int box = Checked(Check1[i]);
    const int opening = i == 0 ? m.SlabMeshAtOpening : m.WallMeshAtOpening;
    // Compared with the stored switch before that is overwritten below; afterwards the two would
    // always be equal.
    if (box != (stored != 0 ? 1 : 0)) {
        s.SaveFlag = true;
        s.Rearrange[f] = 1;
        s.Switch[f] = 1;
    }
    stored = static_cast<float>(box);
    ShowWidth();
    // Settles the flags from the whole state, replacing what was set above: differing bars or a
    // box unlike its opening state keep the family marked, and otherwise the mark is taken back.
    s.Rearrange[f] = FamilyDiffers(f) ? 1 : 0;
    if (s.Rearrange[f]) s.Switch[f] = 1;
    else if (box != opening) s.Switch[f] = s.Rearrange[f] = 1;
    else s.Switch[f] = 0;
    if (FamilyDiffers(f) || Checked(Check1[0]) != m.SlabMeshAtOpening || Checked(Check1[1]) != m.WallMeshAtOpening)
        s.SaveFlag = true;
    DonDuzChk[f - 1].SetValue(s.Switch[f] != 0);
}

// Marks the column frame alone: Switch counts from 1 and DonDuzChk from 0, so 3 and 2 are the same
// frame. The boxes themselves are read later, in TakeBackupBoxes and Confirm.
void donsec::ArrangementOptionClick() {
    if (RebarSelection.Filling) return;
    RebarSelection.Switch[3] = 1;
    DonDuzChk[2].SetValue(true);
}

// The option changes in memory as the slider moves: 650 is stored as 0.65. OptionsChanged marks
// the file as due, and Confirm is where this dialog writes it.
void donsec::SliderChange() {
    if (RebarSelection.Filling) return;
    model::Options.Value[8][9] = Xslider1.Value() / 1000.0;
    RebarSelection.Rearrange[2] = 1;
    RebarSelection.Switch[2] = 1;
    DonDuzChk[1].SetValue(true);
    model::OptionsWrite.OptionsChanged = 1;
}

void donsec::ListClick() {
    if (RebarSelection.Filling) return;
    const int index = List1.ListIndex();
    if (index < 0) return;
    // The text of the line is set again from MeshSelection after the click has been handled.
    // Filling is up meanwhile, so that the change of text is not taken for another click.
    ClickMeshLine(index, List1.Selected(index));
    RebarSelection.Filling = true;
    List1.SetList(index, MeshSelection.Lines[static_cast<std::size_t>(index)]);
    RebarSelection.Filling = false;
}

void donsec::CompanyClick() {
    if (RebarSelection.Filling) return;
    std::string message;
    if (!ChooseCompany(Combo1.ListIndex(), message)) {
        gui::MsgBox(message, gui::vbExclamation, LangText("HASIR FIRMASI", "GRID BAR COMPANY"));
        return;
    }
    ShowMeshSide();
}

// Key 13 is Enter, which saves the list under the typed name. The box gets a new item if there are
// now more companies than items: with 4 items and 5 companies the last company is added, while
// saving under a known name adds no second one.
void donsec::CompanyKeyDown(int keyCode) {
    if (keyCode != 13) return;
    std::string message;
    if (!SaveCompanyList(Combo1.Text(), message)) {
        gui::MsgBox(message, gui::vbExclamation, LangText("HASIR FIRMASI", "GRID BAR COMPANY"));
        return;
    }
    const MeshSelectionState& m = MeshSelection;
    if (Combo1.ListCount() < static_cast<int>(m.Companies.size())) Combo1.AddItem(m.Companies.back());
}

// The dialog is disabled while the mesh program runs. After that the library must be loaded first,
// then the state filled, then the controls shown; in another order the dialog would show the data
// from before the edit.
void donsec::MeshEditorClick() {
    SetEnabled(false);
    common::RunAndWait("WESPOL.EXE");
    SetEnabled(true);
    ReloadMeshLibrary();
    RebarSelection.Filling = true;
    FillBarChoice();
    FillMeshSide();
    ShowBarChoice();
    ShowMeshSide();
    RebarSelection.Filling = false;
}

void donsec::ZurEditorClick() {
    const std::string zur = rt::FindProgram("ZUR.EXE", ProgramFolder());
    if (zur.empty()) return;
    // The flag is raised after a successful start, and Form_Unload then reads ZUR.LIB again.
    if (rt::StartProgram(zur, {}).status == rt::StartStatus::Started) RebarSelection.ZurEditorStarted = true;
}

// Closes without Confirm, so the choices made in the dialog are not saved or designed from here.
void donsec::ExistingRebarClick() {
    ApplyExistingRebars();
    Window.Close();
}

void donsec::HelpClick() {
    Settings.HelpButLock = Help.Value() ? 1 : 0;
    TimerHelp.SetEnabled(Help.Value());
    SaveSetting("HelpButLock", Settings.HelpButLock);
}

// Form_Load disabled the main window, so it is enabled before the backup or restore works with it.
// The boxes are taken before either call, which both receive the mask just built.
void donsec::BackupClick(int index) {
    if (ZovMain* w = MainWindow()) w->SetEnabled(true);
    TakeBackupBoxes();
    Settings.GetLowAs = Checked(Check6);
    SaveSetting("GetLowAs", Settings.GetLowAs);
    // Both boxes give 1 + 2 = 3, the second alone gives 2, and neither gives 0.
    RebarOptions.BackupMaterialChoice = Checked(Check7[0]) + 2 * Checked(Check7[1]);
    if (index == 2) BackupReinforcement(RebarOptions.BackupKindMask);
    else RestoreReinforcement(RebarOptions.BackupKindMask, RebarOptions.BackupMaterialChoice, Settings.GetLowAs);
    Window.Close();
}

// Shared by Confirm and BackupClick, so both work with what is on the screen. Slabs, columns and
// panels give 1 + 4 + 32 = 37. The two end-zone options are taken along in memory, and Confirm
// alone stores them as settings.
void donsec::TakeBackupBoxes() {
    RebarOptions.BackupKindMask = 0;
    for (int j = 0; j < 6; ++j) RebarOptions.BackupKindMask += Checked(Check3[j]) << j;
    Settings.PolyBasOps = Checked(Check2[0]) + 2 * Checked(Check2[1]);
    Settings.PanBasOps = static_cast<std::uint8_t>(Checked(Check4));
}

// Takes the boxes, saves the bar table, loads it again, and then designs. When the table cannot be
// saved, the method returns with the dialog still open and before any design, though the settings
// above have been stored by then.
void donsec::Confirm() {
    TakeBackupBoxes();
    Settings.UstKolAltAs = static_cast<std::uint8_t>(Checked(Check5));
    SaveSetting("PolyBasOps", Settings.PolyBasOps);
    SaveSetting("PanBasOps", Settings.PanBasOps);
    SaveSetting("UstKolAltAs", Settings.UstKolAltAs);
    // Taken before the table is saved and loaded again, while the selection is as the user left
    // it. It is used further down, once the new bars are in place.
    const std::int32_t mask = RedesignMask();
    // The steel grade is stored counting from 1, so the first item gives 1. With no item chosen
    // the stored value stays. This has to come before the test of SaveFlag, because a changed
    // grade alone must also cause a save.
    if (MeshSelection.Filled && Combo2.ListIndex() >= 0) {
        const float steel = static_cast<float>(Combo2.ListIndex() + 1);
        if (BarLibraries.BarFileValue3 != steel) RebarSelection.SaveFlag = true;
        BarLibraries.BarFileValue3 = steel;
    }
    std::string message;
    if (RebarSelection.SaveFlag && !SaveRebarTable(message)) {
        // Nothing is re-designed from a choice the file does not hold.
        gui::MsgBox(message, gui::vbCritical, LangText("DONATI SECIMI", "REBAR SELECTION"));
        return;
    }
    try {
        model::LoadBarTables();
        model::PickDefaultBars();
        // The bar table's switches reach the designs that read them.
        LoadProjectValues();
    } catch (const rt::VbError& e) {
        gui::MsgBox(e.description, gui::vbCritical, LangText("DONATI SECIMI", "REBAR SELECTION"));
    }
    // The column run takes the saved choices and the bar table's least
    // column bar (option 12.9) from here on.
    LoadColumnDesignValues();
    // The form is hidden for the time of the design but not closed: the owners stay disabled until
    // Close unloads it at the end.
    Hide();
    // A mask of 0 means that no family needs a new design, and the options file below is still
    // written if it changed. The design comes first, then the section check and the plan's
    // extents, so that the plan is drawn from the new results.
    if (mask > 0) {
        DesignRuns.RedesignMask = mask;
        DesignBuilding(0);
        CheckAllMemberSections(0);
        ComputePlanExtents();
        DrawStoreyPlan(model::Model.CurrentStorey);
        if (View3D.ViewState == 2 && View3D.InsufficientMode) {
            AttachView3DDriver();
            RequestView3DRedraw();
        }
    }
    // A failed write is reported but does not keep the dialog open, since the design has already
    // been made.
    if (model::OptionsWrite.OptionsChanged == 1) {
        try {
            model::WriteOptionsFile();
        } catch (const rt::VbError& e) {
            gui::MsgBox(LangText("Opsiyon dosyasi yazilamadi: ", "The options file was not written: ") + e.description,
                        gui::vbCritical, LangText("DONATI SECIMI", "REBAR SELECTION"));
        }
    }
    Window.Close();
}

// Moves inside the same button return at once. On a new button the former one gets its plain
// colour back first, so one button at a time is highlighted; -1 stands for none.
void donsec::HoverButton(int i) {
    RebarSelectionState& s = RebarSelection;
    if (s.HoveredButton == i) return;
    if (s.HoveredButton >= 0) Command[s.HoveredButton].SetBackColor(gui::vbButtonFace);
    Command[i].SetBackColor(HoverColour);
    s.HoveredButton = i;
}

// HoverButton hears of moves over the diameter buttons alone, so leaving them for another place
// has to be found by polling. Without a viewer port the widget below is null, which differs from
// the button, and the highlight is removed.
void donsec::HoverTick() {
    RebarSelectionState& s = RebarSelection;
    if (s.HoveredButton < 0) return;
    common::ViewerPort* port = common::CurrentViewerPort();
    const QWidget* under = port ? port->WindowAtPx(port->PointerPosPx()) : nullptr;
    if (under == Command[s.HoveredButton].Widget()) return;
    Command[s.HoveredButton].SetBackColor(gui::vbButtonFace);
    s.HoveredButton = -1;
}

void donsec::ListMouseMove() {
    // Called even when there is no tooltip, so that the list's hover state keeps up with the
    // mouse. It gets the clock in whole seconds. A result of 1 shows the tip, -1 takes it away,
    // and other values change nothing.
    const int step = MeshListMouseMove(static_cast<std::int64_t>(rt::Timer()));
    if (!tip_) return;
    if (step == 1) {
        tip_->SetTitle(LangText("Hasır Çelik Seçimi", "Select Grid Reinforcement"));
        tip_->SetTipText(LangText("Hasır seçimini farklı isimle saklayabilirsiniz", "Save as Grid reinforcement name               "));
        tip_->Create(List1.Widget());
    } else if (step == -1) {
        tip_->Destroy();
    }
}

// ---- Entries ----------------------------------------------------------------------

void ShowRebarOptionsDialog() {
    // A visible dialog is shown again and not made anew, since a fresh Form_Load would reset the
    // choices made so far.
    if (Window.window && Window.window->Visible()) {
        Window.window->Show(gui::vbModeless);
        return;
    }
    donsec& w = Window.Make();
    w.Show(gui::vbModeless, MainWindow());
}

donsec* CurrentRebarOptionsDialog() { return Window.window; }

void CloseRebarOptionsDialog() { Window.Close(); }

void EnableRebarOptionsDialog(bool on) {
    if (Window.window) Window.window->SetEnabled(on);
}

// k counts the frames from 0 and Switch the families from 1, so k = 2 sets Switch[3] and box 2.
// Values outside 0 to 3 are ignored. The state is set even without a loaded dialog, and the box
// just when there is one.
void SwitchOnRearrangement(int k) {
    if (k < 0 || k > 3) return;
    RebarSelection.Switch[k + 1] = 1;
    if (Window.window && Window.window->Loaded()) Window.window->DonDuzChk[k].SetValue(true);
}

}  // namespace virmon

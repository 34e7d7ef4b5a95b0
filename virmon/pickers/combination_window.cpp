#include "virmon/pickers/combination_window.h"

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "common/ui/form_captions.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/gui/application.h"
#include "platform/rt/convert.h"
#include "virmon/commands/command_services.h"
#include "virmon/displacements/animation_control.h"
#include "virmon/displacements/th_form.h"
#include "virmon/displacements/line_model.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/pushover_window.h"
#include "virmon/pickers/combination_picker.h"

using namespace model;

namespace virmon {

namespace {

SingleWindow<CombinationWindow> Window;

constexpr gui::Color Chosen = gui::RGB(255, 0, 0);       // palette colour 12
constexpr gui::Color Normal = static_cast<gui::Color>(0xC00000);  // dark blue

struct Caption {
    const char* tr;
    const char* en;
};

constexpr Caption Captions[25] = {
    {"CERCEVE  CIZIMI", "FRAME DRAWING  "},
    {"1-  GGGGG      OLU  YUK  KOMBINASYONU", "1-  GGGGG      DEAD  LOAD   COMBINATION"},
    {"2-  QQQQQQ   HAREKETLI YUK KOMBINASYONU", "2-  QQQQQQ   LIVE  LOAD   COMBINATION  "},
    {"3-  Q_Q_Q_     HAREKETLI YUK  KOMBINASYONU", "3-  Q_Q_Q_     LIVE  LOAD   COMBINATION   "},
    {"4-  _Q_Q_Q     HAREKETLI YUK  KOMBINASYONU", "4-  _Q_Q_Q     LIVE  LOAD   COMBINATION   "},
    {"5-  QQ_QQ_    HAREKETLI YUK  KOMBINASYONU", "5-  QQ_QQ_    LIVE  LOAD   COMBINATION   "},
    {"6- _ QQ_QQ    HAREKETLI YUK  KOMBINASYONU", "6- _ QQ_QQ    LIVE  LOAD   COMBINATION   "},
    {"7- Q_ QQ_Q    HAREKETLI YUK  KOMBINASYONU", "7- Q_ QQ_Q    LIVE  LOAD   COMBINATION   "},
    {"8- ZEMIN  ITKISI  YUK  KOMBINASYONU", "8- SOIL  FORCES   LOAD  COMBINATION"},
    {"9- X yonu DEPREM +%5  YUK  KOMBINASYONU", "9- X dir. SEISMIC +%5  LOAD COMBINATION"},
    {"10-X yonu DEPREM -%5  YUK  KOMBINASYONU", "10- X dir. SEISMIC -%5 LOAD COMBINATION"},
    {"11- Y yonu DEPREM +%5  YUK  KOMBINASYONU", "11- Y dir. SEISMIC +%5  LOAD COMBINATION"},
    {"12- Y yonu DEPREM -%5  YUK  KOMBINASYONU", "12- Y dir. SEISMIC -%5  LOAD COMBINATION"},
    {"13-X yonu RUZGAR  YUK  KOMBINASYONU", "13-X dir. WIND LOAD COMBINATION    "},
    {"14-Y yonu RUZGAR YUK  KOMBINASYONU", "14-Y dir. WIND LOAD COMBINATION   "},
    {"15-ISI ETKISI", "15-THERM EFFECT"},
    {"16-OLU YUK INSAAT ASAMALARI", "16-SEQUENTIAL CONSTRUCTION "},
    {"-X yonu Duvar analizi", "-X dir. Wall analysis"},
    {"+X yonu Duvar analizi", "+X dir. Wall analysis"},
    {"-Y yonu Duvar analizi", "-Y dir. Wall analysis"},
    {"+Y yonu Duvar analizi", "+Y dir. Wall analysis"},
    {"-X yonu Deprem Den. Kap.Mom.", "-X dir. Seis. Bal. Cap. Mom."},
    {"+X yonu Deprem Den. Kap.Mom.", "+X dir. Seis. Bal. Cap. Mom."},
    {"-Y yonu Deprem Den. Kap.Mom.", "-Y dir. Seis. Bal. Cap. Mom."},
    {"+Y yonu Deprem Den. Kap.Mom.", "+Y dir. Seis. Bal. Cap. Mom."},
};

std::string ModeCaption(int code) { return std::to_string(code - 24) + ". MOD"; }

// The frame places its controls in twips; the layout is in pixels.
void Place(gui::Control& c, int left, int top, int width, int height) {
    c.Move(gui::PixelsToTwips(left), gui::PixelsToTwips(top), gui::PixelsToTwips(width), gui::PixelsToTwips(height));
}

}  // namespace

const char* CombinationOptionCaption(int code, bool english) {
    if (code < 0 || code > 24) return "";
    return english ? Captions[code].en : Captions[code].tr;
}

CombinationWindow::CombinationWindow()
    : LeftForm1(*this), Frame1(*this), Option(this, "Option"), Option2(Frame1), Option3(Frame1), Combo1(Frame1),
      Label1(Frame1), Check2(&Frame1, "Check2"), Check1(Frame1), Frame2(static_cast<gui::Container&>(Frame1)), Option1(&Frame2, "Option1") {
    SetUpSmallWindow(*this, "KOMBINE", 310, 560);
    LeftForm1.InitProperties();
    LeftForm1.SetButtonOk(true);
    LeftForm1.OnOkClick = [this] { Apply(); };
    LeftForm1.OnCloseClick = [this](std::int16_t&) { Unload(); };
    for (int k = 0; k <= 40; ++k) {
        gui::OptionButton& o = Option.At(k, Frame1);
        o.SetFontSize(7);
        if (k <= 24) {
            o.SetCaption(Captions[k].tr);
            o.SetTag(Captions[k].en);
        } else {
            o.SetCaption(ModeCaption(k));
        }
        o.SetForeColor(Normal);
        o.OnClick = [this, k] { OptionClick(k); };
    }
    Label1.SetCaption("MODAL ANALIZ");
    Label1.SetTag("MODAL ANALYSIS");
    Option2.SetCaption("Time History Momentleri");
    Option2.SetTag("Time History Moments   ");
    Option2.SetFontSize(7);
    Option2.OnClick = [this] { TimeHistoryClick(); };
    Option3.SetCaption("KARMA KOMBINASYON");
    Option3.SetTag("MULTIPLE COMBINATION");
    Option3.SetFontSize(7);
    Option3.OnClick = [this] { MixedClick(); };
    Combo1.OnClick = [this] {
        if (MainState.KombineState == 1) MixedClick();
    };
    const char* analyses[2][2] = {{"LINEER ANALIZ", "LINEAR ANALYSIS"}, {"NONLINEER ANALIZ", "NONLINEAR ANALYSIS"}};
    for (int i = 0; i <= 1; ++i) {
        gui::CheckBox& b = Check2.At(i, Frame1);
        b.SetFontSize(7);
        b.SetCaption(analyses[i][0]);
        b.SetTag(analyses[i][1]);
        b.OnClick = [this] { AnalysisBoxClick(); };
    }
    Check1.SetCaption("Hinge");
    Check1.SetFontSize(7);
    Check1.SetVisible(false);
    // Both frames are group boxes without a caption.
    Frame1.SetBorderType(5);
    Frame2.SetBorderType(5);
    // The rows and the window's height are laid out at each load (LayOut).
    const char* moments[2] = {"Mr ", "Mr-Mg-Mq "};
    for (int i = 0; i <= 1; ++i) {
        gui::OptionButton& o = Option1.At(i, Frame2);
        Place(o, 4, 2 + 15 * i, 82, 15);
        o.SetFontSize(7);
        o.SetCaption(moments[i]);
        o.OnClick = [this, i] { MomentDisplayClick(i); };
    }
}

CombinationWindow::~CombinationWindow() { Window.Forget(this); }

// The rows stand one under the other in the order of the codes, those hidden
// taking no room: the numbered options, the wall analyses, the capacity
// moments with their two kinds beside them, the time-history step, the
// modes under their label, the mixed combination; the analysis boxes 20
// pixels above the inner bottom.
void CombinationWindow::LayOut(int heightTwips, bool wallRows, bool capacityRows, bool timeHistoryRow) {
    constexpr int Pitch = 14;
    SetHeight(heightTwips);
    // The window is in pixels, its frame's rows in twips.
    const int frameHeight = std::max(static_cast<int>(ScaleHeight()) - 22, 0);
    Frame1.Move(24, 0, 284, frameHeight);
    int top = 4;
    auto row = [&](gui::Control& c, int left, int width) {
        Place(c, left, top, width, 15);
        top += Pitch;
    };
    for (int k = 0; k <= 16; ++k)
        if (k != 16 || Option[16].Visible()) row(Option[k], 4, 276);
    for (int k = 17; k <= 20; ++k) {
        Option[k].SetVisible(wallRows);
        if (wallRows) row(Option[k], 4, 276);
    }
    const int capacityTop = top;
    for (int k = 21; k <= 24; ++k) {
        Option[k].SetVisible(capacityRows);
        if (capacityRows) row(Option[k], 4, 184);
    }
    Frame2.SetVisible(capacityRows);
    if (capacityRows) Place(Frame2, 190, capacityTop, 90, 34);
    Option2.SetVisible(timeHistoryRow);
    if (timeHistoryRow) row(Option2, 4, 276);
    if (Label1.Visible()) row(Label1, 4, 276);
    for (int k = 25; k <= 40; k += 3) {
        bool any = false;
        for (int j = k; j <= std::min(k + 2, 40); ++j) {
            if (!Option[j].Visible()) continue;
            Place(Option[j], 4 + 92 * (j - k), top, 88, 15);
            any = true;
        }
        if (any) top += Pitch;
    }
    Place(Option3, 4, top, 140, 15);
    Place(Combo1, 146, top - 2, 134, 20);
    for (int i = 0; i <= 1; ++i) Place(Check2[i], 4 + 140 * i, frameHeight - 20 - 15, 136, 15);
}

void CombinationWindow::Form_Load() {
    common::TranslateFormCaptions(*this);
    LeftForm1.SetCaption(common::LangText("KOMBINASYON   SECIMI", "SELECT COMBINATION  "));
    const int kombine = MainState.KombineState;
    MainState.KombineState = 0;
    // The window's height and rows by the results at hand: the wall analyses
    // of infill walls (a linear run), the capacity moments with the capacity
    // files of an existing building, the time-history step.
    const bool timeHistory = Model.AnalysisMethod == 2;
    const bool walls = Model.Setting8_10 >= 1 && Model.Nonlinear == 0;
    const bool capacities = MainState.ShowCapacityCases != 0 && model::RetrofitProject(Model) != 0;
    int height = 0;
    bool timeHistoryRow = timeHistory;
    if (!capacities) height = walls ? (timeHistory ? 7065 : 6805) : (timeHistory ? 6555 : 6165);
    else if (walls) height = 8205;
    else height = timeHistory ? 7705 : 7405;
    // Seismic combinations only with an earthquake, the soil pressure only
    // with soil loads, the thermal case only with a temperature change.
    for (int k = 9; k <= 12; ++k) Option[k].SetEnabled(Model.ZoneCoefficient != 0);
    Option[8].SetEnabled(Model.SoilLoadsPresent != 0);
    Option[15].SetEnabled(Model.Setting7_2 != 0);
    Option[15].SetCaption(common::LangText("15-ISI ETKISI", "15-THERM EFFECT") + " (" +
                          common::StrDot(Model.Setting7_2) + "\u00B0C)");
    Option[16].SetVisible(CombinationPicker.StageOptionShown);
    // The vibration modes of a modal analysis: three for each mode group, at most 16.
    const SeismicResultsState& seismic = SeismicResults;
    const bool modal = seismic.HasModalFile != 0 && seismic.ModesPerDirection > 0;
    CombinationPicker.ModeCount = modal ? std::min(16, 3 * seismic.ModesPerDirection) : 0;
    Label1.SetVisible(modal);
    for (int k = 25; k <= 40; ++k) Option[k].SetVisible(k - 24 <= CombinationPicker.ModeCount);
    // The wall analyses are hidden without a linear wall analysis, except in
    // the capacity window without a time history, which keeps them.
    const bool wallRows = walls || (capacities && !timeHistory);
    LayOut(height, wallRows, capacities, timeHistoryRow);
    LeftForm1.Move(0, 0, 22, ScaleHeight());
    // The analysis boxes of a performance project.
    CombinationPickerState& picker = CombinationPicker;
    const bool performance = Model.Nonlinear >= 1;
    Mark(MainState.CombinationCode);
    for (int i = 0; i <= 1; ++i) Check2[i].SetVisible(performance);
    if (performance) {
        picker.AnalysisSelection = picker.AnalysisChoice != 0 ? picker.AnalysisChoice : 1;
        SetAnalysisBoxes(MainState.CombinationCode);
    } else {
        picker.AnalysisSelection = 1;
    }
    PlaceHingeBox(MainState.CombinationCode);
    Check1.SetValue(MainEvents.HingeAnimation != 0 ? gui::vbChecked : gui::vbUnchecked);
    Option1[CombinationPicker.MomentDisplayMode == 1 ? 1 : 0].SetValue(true);
    Combo1.Clear();
    for (const std::string& line : CombinationPicker.MixedLines) Combo1.AddItem(line);
    if (Combo1.ListCount() > 0) Combo1.SetListIndex(0);
    Option3.SetEnabled(Combo1.ListCount() > 0);
    MainState.KombineState = static_cast<uint8_t>(kombine == 0 ? 1 : kombine);
}

void CombinationWindow::Form_Unload(int&) {
    UnloadCombinationPicker();
    // The strip's pin is kept for the next opening.
    if (LeftForm1.RightMoveOps()) common::SetFlagBit(2, StripLockFlags(), LeftForm1.MoveLockOps());
}

void CombinationWindow::Mark(int code) {
    for (int k = 0; k <= 40; ++k) Option[k].SetForeColor(k == code ? Chosen : Normal);
    Option2.SetForeColor(code == 50 ? Chosen : Normal);
    Option3.SetForeColor(Normal);
    if (code >= 0 && code <= 40) Option[code].SetValue(true);
    else if (code == 50) Option2.SetValue(true);
}

void CombinationWindow::OptionClick(int code) {
    if (MainState.KombineState != 1 || code == MainState.CombinationCode) return;
    // Leaving the time-history moments closes their curve window.
    if (MainState.CombinationCode == 50 && MainState.TimeHistoryPlaying == 1) CloseTimeHistoryWindow();
    ChooseCombination(code);
    Mark(MainState.CombinationCode);
    PlaceHingeBox(code);
    if (Model.Nonlinear >= 1) SetAnalysisBoxes(code);
}

// The Hinge box beside a seismic combination of a project with nonlinear
// results; hidden for any other choice.
void CombinationWindow::PlaceHingeBox(int code) {
    const bool seismic = code >= 9 && code <= 12 && Model.Nonlinear >= 1;
    if (seismic) {
        gui::OptionButton& o = Option[code];
        Check1.Move(o.Left() + gui::PixelsToTwips(214), o.Top(), gui::PixelsToTwips(62), o.Height());
        o.ZOrder(1);
        Check1.ZOrder(0);
    }
    Check1.SetVisible(seismic);
}

// The linear box ticked when its bit is set, else greyed; the nonlinear one
// ticked or clear for the seismic combinations, greyed or clear for the others.
void CombinationWindow::SetAnalysisBoxes(int code) {
    const int32_t choice = CombinationPicker.AnalysisChoice;
    const bool linear = (choice & 1) != 0, nonlinear = (choice & 2) != 0;
    const bool seismic = code >= 9 && code <= 12;
    settingBoxes_ = true;
    Check2[0].SetValue(linear ? gui::vbChecked : gui::vbGrayed);
    Check2[1].SetValue(nonlinear ? (seismic ? gui::vbChecked : gui::vbGrayed) : gui::vbUnchecked);
    settingBoxes_ = false;
}

void CombinationWindow::AnalysisBoxClick() {
    if (settingBoxes_ || MainState.KombineState != 1) return;
    CombinationPickerState& picker = CombinationPicker;
    if (picker.AnalysisChoice == 0) picker.AnalysisChoice = Model.Nonlinear >= 1 ? 3 : 1;
    picker.AnalysisSelection = ((picker.AnalysisChoice & 1) != 0 ? 1 : 0) + ((picker.AnalysisChoice & 2) != 0 ? 2 : 0);
}

void CombinationWindow::TimeHistoryClick() {
    if (MainState.KombineState != 1) return;
    ChooseCombination(50);
    Mark(50);
}

void CombinationWindow::MixedClick() {
    if (MainState.KombineState != 1) return;
    ChooseMixedCombination(Combo1.ListIndex());
    Mark(-1);
    Option3.SetForeColor(Chosen);
    Option3.SetValue(true);
}

void CombinationWindow::MomentDisplayClick(int index) { CombinationPicker.MomentDisplayMode = static_cast<uint8_t>(index); }

void CombinationWindow::Apply() {
    // Only the strip stays on screen.
    Move(gui::PixelsToTwips(MainState.ScreenWidthPx - 24), Top());
    gui::DoEvents();
    const int32_t code = MainState.CombinationCode;
    // The analyses the result displays take: both boxes' marks as the
    // choice kept; the seismic combinations take only the ticked ones.
    CombinationPickerState& picker = CombinationPicker;
    MainEvents.HingeAnimation = 0;
    picker.AnalysisSelection = 1;
    if (Model.Nonlinear >= 1) {
        const int linear = Check2[0].Value(), nonlinear = Check2[1].Value();
        picker.AnalysisChoice = (linear != gui::vbUnchecked ? 1 : 0) + (nonlinear != gui::vbUnchecked ? 2 : 0);
        if (code >= 9 && code <= 12) {
            MainEvents.HingeAnimation = Check1.Value() == gui::vbChecked ? 1.0 : 0.0;
            const int32_t ticked = (linear == gui::vbChecked ? 1 : 0) + (nonlinear == gui::vbChecked ? 2 : 0);
            picker.AnalysisSelection = ticked != 0 ? ticked : 2;
        }
    }
    ZovMain* w = MainWindow();
    if (code >= 1 && code <= 15 && MainState.TimeHistoryPlaying != 1) {
        if (MainState.AnimationKind == 0 && MainState.JointLabelOn == 0 && MainState.CurrentMemberNumber > 0 && w &&
            w->EKR[0].Visible()) {
            RedrawFrameForNewCase();
            return;
        }
        // The hinge display is not stepped or restarted from here.
        if (MainEvents.HingeAnimation == 0 && !LineModel.Lines.empty()) {
            if (MainState.JointLabelOn == 1) {
                StepAnimation(1);
                return;
            }
            if (MainState.AnimationKind > 0) {
                StartAnimation();
                return;
            }
        }
    }
    if (code >= 25 && code <= 49) {
        if (w && MainState.AnimationKind == 3) w->Slider1.SetValue(static_cast<int32_t>(rt::RoundEven(MainState.SliderValue)));
        if (MainState.TimeHistoryPlaying == 1) {
            CloseTimeHistoryWindow();
            if (w) w->Slider1.SetValue(static_cast<int32_t>(rt::RoundEven(MainState.SliderValue)));
        }
        HidePushoverWindow();
        LoadJointDisplacements();
        StartAnimation();
        return;
    }
    CloseDisplacementView();
    if (w) w->EKR[0].SetVisible(false);
    if (code == 50) ShowTimeHistoryFrameSteps();
    ApplyCombinationChoice();
}

void ShowCombinationPicker() {
    CombinationWindow& c = Window.Make();
    ZovMain* w = MainWindow();
    // Its right edge on the right edge of the screen.
    const double left = gui::PixelsToTwips(MainState.ScreenWidthPx) + (w ? w->Left() : 0) - c.Width();
    c.Move(left, MainState.PlanScreenTop);
    c.Show(gui::vbModeless, w);
    if ((StripLockFlags() & 2) != 0) c.LeftForm1.SetMoveLockOps(true);
}

void CloseCombinationWindow() { Window.Close(); }

CombinationWindow* CurrentCombinationWindow() { return Window.window; }

}  // namespace virmon

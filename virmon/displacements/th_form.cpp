/*
 * Runs the time history window: five curves stacked on one picture, a cursor line with readouts,
 * and an export of the history to a spreadsheet. The current step, the histories and the base
 * shears live in the shared TimeHistory; choosing a case reloads them, and the buttons, the timer
 * and a click on the curves move the step and redraw the frame diagram. Drawing the curves sets
 * the pixel width of a step, which the cursor and mouse code need to go between pixels and steps.
 * With n diaphragms, the degrees of freedom run 1..n for X, n+1..2n for Y and 2n+1..3n for
 * rotation.
 */
#include "virmon/displacements/th_form.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/ui/form_captions.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/turkish_font.h"
#include "platform/office/open_document.h"
#include "platform/office/workbook.h"
#include "platform/rt/convert.h"
#include "virmon/commands/command_services.h"
#include "virmon/displacements/frame_window.h"
#include "virmon/displacements/th_frame.h"
#include "virmon/displacements/time_history_files.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

TimeHistoryCurveState TimeHistoryCurves;

namespace {

SingleWindow<THform> Window;

// The displacement case of the frame diagrams that follows the time history.
constexpr std::int32_t TimeHistoryCase = 50;

// The curves use entry 7 (light grey) for axes, 1 (dark blue) for accelerations and 4 (dark red)
// for displacements.
const gui::Color Palette[16] = {
    gui::RGB(0, 0, 0),     gui::RGB(0, 0, 128),     gui::RGB(0, 128, 0),   gui::RGB(0, 128, 128),
    gui::RGB(128, 0, 0),   gui::RGB(128, 0, 128),   gui::RGB(128, 128, 0), gui::RGB(192, 192, 192),
    gui::RGB(128, 128, 128), gui::RGB(0, 0, 255),   gui::RGB(0, 255, 0),   gui::RGB(0, 255, 255),
    gui::RGB(255, 0, 0),   gui::RGB(255, 0, 255),   gui::RGB(255, 255, 0), gui::RGB(255, 255, 255)};

std::int32_t Diaphragms() { return model::SeismicResults.DiaphragmCount; }

// The history value of degree j at step s for showing: 0 outside the table.
double Shown(std::int32_t j, std::int32_t s) {
    const TimeHistoryState& h = TimeHistory;
    if (j < 0 || j > h.DofCount || s < 0 || s > h.TimeHistoryStepCount) return 0;
    return h.D(j, s);
}

// Element s belongs to step s. A step outside the vector gives 0, so the readouts also work while
// no shears are built.
double BaseShear(const std::vector<double>& v, std::int32_t s) {
    return s >= 0 && static_cast<std::size_t>(s) < v.size() ? v[static_cast<std::size_t>(s)] : 0.0;
}

std::string UnitText() { return model::Options.ForceUnitFactor == 1 ? " t" : "kN"; }

std::string ShearText(double v) {
    return "Ve=" + common::FormatNum(v * model::Options.ForceUnitFactor, "#####0.0") + UnitText();
}

}  // namespace

// Joins the names of the records whose V1 equals the load case, such as "Load Case:2>A/B" for two
// matches. Without a match nothing follows the ">".
std::string TimeHistoryCaseText(std::int32_t loadCase) {
    const model::ProjectModel& m = model::Model;
    std::string names;
    for (std::int32_t e = 1; e <= m.TimeHistoryCaseCount; ++e) {
        if (m.TimeHistoryCases[e].V1 != loadCase) continue;
        if (!names.empty()) names += "/";
        names += m.TimeHistoryCases[e].Name;
    }
    return "Load Case:" + std::to_string(loadCase) + ">" + names;
}

// Row 1 holds the case text, row 2 the headings, and step i goes to row i + 2. The result is the
// last row used: 500 steps fill rows 3 to 502 and return 502.
int FillTimeHistorySheet(office::Workbook& book, const std::string& caseText) {
    const TimeHistoryState& h = TimeHistory;
    const std::int32_t n = Diaphragms();
    const double u = model::Options.ForceUnitFactor;
    book.SetText(1, 1, caseText);
    const std::string unit = model::Options.ForceUnitText;
    const std::string heads[8] = {"T sn",
                                  common::LangText("Ivme X", "Acc. X"),
                                  common::LangText("Ivme Y", "Acc. Y"),
                                  "VbX" + unit,
                                  "VbY" + unit,
                                  "Dx  m",
                                  "Dy  m",
                                  common::LangText("Rz  radyan", "Rz  radian")};
    for (int c = 0; c < 8; ++c) book.SetText(2, c + 1, heads[c]);
    // Each value typed in its format, so that the cell holds the number as shown.
    for (std::int32_t i = 1; i <= h.TimeHistoryStepCount; ++i) {
        const int row = i + 2;
        book.SetFormula(row, 1, common::FormatNum(i * h.TimeStep, "###0.00#"));
        book.SetFormula(row, 2, common::FormatNum(h.GroundAccelerationX.Value(i), "###0.000000000"));
        book.SetFormula(row, 3, common::FormatNum(h.GroundAccelerationY.Value(i), "###0.000000000"));
        book.SetFormula(row, 4, common::FormatNum(BaseShear(h.BaseShearX, i) * u, "#####0.00"));
        book.SetFormula(row, 5, common::FormatNum(BaseShear(h.BaseShearY, i) * u, "#####0.00"));
        // Degrees n, 2n and 3n are the X, Y and rotation of the last diaphragm; with 5 diaphragms
        // these are 5, 10 and 15.
        book.SetFormula(row, 6, common::FormatNum(Shown(n, i), "###0.000000000"));
        book.SetFormula(row, 7, common::FormatNum(Shown(2 * n, i), "###0.000000000"));
        book.SetFormula(row, 8, common::FormatNum(Shown(3 * n, i), "###0.000000000"));
    }
    return h.TimeHistoryStepCount + 2;
}

// Returns the path written, or an empty string after telling the user that saving failed.
std::string ExportTimeHistoryToExcel(const std::string& caseText) {
    office::Workbook book;
    FillTimeHistorySheet(book, caseText);
    const std::string target = model::Paths.ProjectBasePath + "_TH.xlsx";
    std::string error;
    if (!book.Save(target, &error)) {
        gui::MsgBox(common::LangText("Tablo dosyasi yazilamadi: ", "The spreadsheet file could not be written: ") +
                    target + (error.empty() ? "" : " (" + error + ")"));
        return "";
    }
    // With ZOV_TEST set in the environment the file is still written, but no spreadsheet program
    // is started.
    if (!std::getenv("ZOV_TEST")) office::OpenDocument(target);
    return target;
}

THform::THform()
    : ZovForm1(*this), Combo1(*this), Check1(this, "Check1"), excell(*this), SCR(*this), Label1(this, "Label1"),
      Line1(SCR), Timer1(*this) {
    SetName("THform");
    SetBorderStyle(gui::vbSizableToolWindow);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetScaleMode(gui::vbPixels);
    SetWidth(6675);
    SetHeight(4530);
    ZovForm1.InitProperties();
    ZovForm1.SetCaption("TIME HISTORY IVME-DEPLASMAN EGRISI");
    ZovForm1.SetTag("TIME HISTORY ACC.-DISP. CURVE     ");
    Combo1.SetStyle(2);
    Combo1.SetBackColor(gui::RGB(255, 255, 192));
    Combo1.SetFont(gui::TurkishFont("Arial", 8.25));
    Combo1.OnClick = [this] { Combo1_Click(); };
    for (int i = 0; i < 3; ++i) {
        common::Button& b = Check1.At(i, *this);
        b.InitProperties();
        b.SetCaption(i == 0 ? "<" : i == 1 ? ">" : ">>");
        // The position is provisional; Form_Resize spreads the three buttons along the right edge.
        b.Move(0, 30, 25, 20);
        b.SetVisible(false);
        b.OnClick = [this, i] { Check1_Click(i); };
    }
    // The ">>" button stays down when pressed, and its value switches the playing timer on and
    // off.
    Check1[2].SetCheckBoxBehaviour(true);
    excell.InitProperties();
    excell.SetCaption("X");
    excell.Move(0, 30, 20, 20);
    excell.OnClick = [this] { excell_Click(); };
    SCR.SetBackColor(gui::RGB(255, 255, 255));
    SCR.SetScaleMode(gui::vbPixels);
    // The picture keeps what is drawn on it, so uncovering the window does not require the curves
    // to be computed again.
    SCR.SetAutoRedraw(true);
    SCR.SetBorderStyle(0);
    SCR.OnMouseMove = [this](int&, int&, float& x, float&) { SCR_MouseMove(x); };
    SCR.OnMouseDown = [this](int& button, int&, float& x, float&) { SCR_MouseDown(button, x); };
    for (int k = 0; k <= 7; ++k) {
        gui::Label& l = Label1.At(k, SCR);
        l.SetBackStyle(0);
        l.SetFont(gui::TurkishFont("Arial", 8.25));
        l.SetCaption("0.0");
        l.Move(0, 0, 54, 14);
    }
    Label1[5].SetForeColor(gui::RGB(192, 0, 0));
    Label1[6].Move(0, 0, 90, 14);
    Label1[7].Move(0, 0, 90, 14);
    // The cursor is a line control over the picture, so moving it leaves the drawn curves
    // untouched.
    Line1.SetBorderColor(gui::RGB(0, 192, 192));
    // 200 ms a step, so playing shows at most about five steps a second.
    Timer1.SetInterval(200);
    Timer1.SetEnabled(false);
    Timer1.OnTimer = [this] { Timer1_Timer(); };
}

// CurrentTimeHistoryWindow hands out the holder's pointer, so the holder has to be told when the
// form goes.
THform::~THform() { Window.Forget(this); }

void THform::Form_Load() {
    ZovForm1.Move(0, 0, ScaleWidth(), 30);
    // While this is 0, Combo1_Click returns at once, so filling the list and selecting the current
    // case below cannot reload the history. It is set to 1 when the list is ready.
    MainState.TimeHistoryPlaying = 0;
    MainState.AnimationKind = 0;
    common::TranslateFormCaptions(*this);
    excell.SetToolTipText(common::LangText("excell tablosu", "excell table  "));
    TimeHistoryState& h = TimeHistory;
    Combo1.Clear();
    for (std::int32_t c = 1; c <= h.TimeHistoryCaseCount; ++c) Combo1.AddItem(TimeHistoryCaseText(c));
    // Cases count from 1 and list entries from 0. A case beyond the list leaves the selection
    // alone.
    if (h.TimeHistoryCase >= 1 && Combo1.ListCount() >= h.TimeHistoryCase) Combo1.SetListIndex(h.TimeHistoryCase - 1);
    if (h.BaseShearCase != h.TimeHistoryCase) BuildBaseShearHistory();
    MainState.TimeHistoryPlaying = 1;
    // While the kind is 3, the mouse handlers of the curve picture do nothing.
    MainState.AnimationKind = 3;
}

void THform::Form_Resize() {
    const double W = ScaleWidth(), H = ScaleHeight();
    ZovForm1.Move(0, 0, W, 30);
    // In a smaller window the controls keep their places and the curves are not redrawn, as the
    // bands would have hardly any height left.
    if (W < 100 || H < 100) return;
    SCR.Move(0, 51, W, H - 51);
    Combo1.Move(0, 30, W - 22, Combo1.Height());
    // At a width of 445 the 25-pixel buttons start at 333, 360 and 390, and the export button at
    // 423. They lie over the right end of the case list.
    const double lefts[3] = {W - 112, W - 85, W - 55};
    for (int i = 0; i < 3; ++i) Check1[i].Move(lefts[i], 30);
    excell.Move(W - 22, 30);
    if (MainState.CombinationCode == TimeHistoryCase)
        for (int i = 0; i < 3; ++i) Check1[i].SetVisible(true);
    DrawTimeHistoryCurves();
}

void THform::Form_Unload(int&) {
    // Stopped first, so that no step is played while the animation state is reset and the pictures
    // are released.
    Timer1.SetEnabled(false);
    if (ZovMain* w = MainWindow()) w->Command[81].SetValue(false);
    MainState.TimeHistoryPlaying = 0;
    MainState.AnimationKind = 0;
    ReleaseAnimationPictures();
}

void THform::Combo1_Click() {
    if (MainState.TimeHistoryPlaying == 0 || Combo1.ListIndex() < 0) return;
    TimeHistoryState& h = TimeHistory;
    h.TimeHistoryCase = Combo1.ListIndex() + 1;
    ClearGroundAcceleration();
    BuildGroundAcceleration(h.TimeStep, h.TimeHistoryCase);
    ZovMain* w = MainWindow();
    // The main window's timer rests while the histories are replaced, so it cannot draw from a
    // half-loaded case. It is switched on again below whether or not it ran before.
    if (w) w->Timer1.SetEnabled(false);
    LoadDisplacementHistory(h.TimeHistoryCase);
    DrawTimeHistoryCurves();
    // Step 0 comes before the first one, so the next forward step shows step 1.
    h.TimeHistoryStep = 0;
    // The shears can follow the drawing because the curves do not use them; just the readouts do.
    if (h.BaseShearCase != h.TimeHistoryCase) BuildBaseShearHistory();
    if (w) w->Timer1.SetEnabled(true);
    if (SCR.Visible()) SCR.SetFocus();
}

void THform::PrintCurveTitle(const std::string& text, double x, double y, int colour) {
    gui::Picture& p = SCR.Surface();
    p.SetFontName("Arial");
    p.SetFontSize(8);
    p.SetForeColor(Palette[colour & 15]);
    p.SetCurrentX(x);
    // Raised by 7 pixels, about half the height of a line of text, so that y falls near its
    // middle.
    p.SetCurrentY(y - 7);
    p.Print(text);
}

void THform::DrawTimeHistoryCurves() {
    const TimeHistoryState& h = TimeHistory;
    TimeHistoryCurveState& c = TimeHistoryCurves;
    gui::Picture& p = SCR.Surface();
    SCR.Cls();
    c.MaxStoreyMotion[0] = c.MaxStoreyMotion[1] = 0;
    const std::int32_t N = h.GroundMotionStepCount;
    if (N < 1) return;
    const double W = SCR.Width(), H = SCR.Height();
    // Five bands and six gaps of 10 pixels fill the height: at 560 pixels each band is 100 high
    // and the tops lie at 10, 120, 230, 340 and 450.
    const double b = (H - 60) / 5;
    // Leaves 10 pixels free on both sides; 820 pixels and 400 steps give 2 pixels a step.
    c.CurveStepWidth = (W - 20) / N;
    p.Line(10, 10, 10, H - 10, Palette[7]);
    const std::int32_t n = Diaphragms();
    const char* titles[5][2] = {{"X dogrultu ivmesi", "X dir. acceleration"},
                                {"Y dogrultu ivmesi", "Y dir. acceleration"},
                                {"X deplasmani", "X displacement"},
                                {"Y deplasmani", "Y displacement"},
                                {"Burulma deplasmani", "Torsion displacement"}};
    const int colours[5] = {1, 1, 4, 4, 4};
    const auto value = [&](int k, std::int32_t i) -> double {
        switch (k) {
            case 0: return h.GroundAccelerationX.Value(i);
            case 1: return h.GroundAccelerationY.Value(i);
            case 2: return Shown(n, i);
            case 3: return Shown(2 * n, i);
            default: return Shown(3 * n, i);
        }
    };
    for (int k = 0; k < 5; ++k) {
        const double T = 10 + k * (b + 10);
        double lo = 1000, hi = -1000;
        for (std::int32_t i = 1; i <= N; ++i) {
            const double v = value(k, i);
            if (v < lo) lo = v;
            if (v > hi) hi = v;
        }
        double range = hi - lo;
        // A curve of zeros would divide by zero below. With these values it runs along the middle
        // of its band.
        if (range == 0) {
            range = 1;
            lo = -0.5;
        }
        const double scale = b / range;
        // The height of value 0. For values from -2 to 3 in a 100-pixel band the scale is 20 and
        // the zero line lies 40 pixels below the top; larger values are drawn further down.
        const double y0 = T - lo * scale;
        PrintCurveTitle(common::LangText(titles[k][0], titles[k][1]), 20, T, colours[k]);
        p.Line(10, y0, 10 + N * c.CurveStepWidth, y0, Palette[7]);
        // The curve starts on the zero line at the left margin, and each piece continues from the
        // end of the one before.
        p.SetCurrentX(10);
        p.SetCurrentY(y0);
        for (std::int32_t i = 1; i <= N; ++i)
            p.LineFromCurrent(10 + i * c.CurveStepWidth, T + (value(k, i) - lo) * scale, Palette[colours[k]]);
        // The largest storey motion of the record, for the displaced building.
        if (k >= 2) {
            // With 5 diaphragms, k = 2, 3 and 4 cover degrees 1-5, 6-10 and 11-15. X and Y share
            // the first peak, while rotation, being in radians, has its own.
            const std::int32_t first = (k - 2) * n + 1, last = (k - 1) * n;
            double& peak = c.MaxStoreyMotion[k == 4 ? 1 : 0];
            for (std::int32_t i = 1; i <= N; ++i)
                for (std::int32_t j = first; j <= last; ++j) peak = std::max(peak, std::fabs(Shown(j, i)));
        }
    }
    const double w = SCR.ScaleWidth();
    for (int k = 0; k <= 4; ++k) Label1[k].Move(w - 55, (b + 10) * (k + 1) - 10);
    Label1[5].Move(w - 55, 2);
    Label1[6].Move(w / 2, 2 * (b + 10) - 10);
    Label1[7].Move(w / 2, 3 * (b + 10) - 10);
    SCR.Refresh();
}

void THform::ShowValues(std::int32_t step) {
    const TimeHistoryState& h = TimeHistory;
    const std::int32_t n = Diaphragms();
    Label1[0].SetCaption(common::FormatNum(h.GroundAccelerationX.Value(step), "###0.0000000"));
    Label1[1].SetCaption(common::FormatNum(h.GroundAccelerationY.Value(step), "###0.0000000"));
    Label1[2].SetCaption(common::FormatNum(Shown(n, step), "###0.0000000"));
    Label1[3].SetCaption(common::FormatNum(Shown(2 * n, step), "###0.0000000"));
    Label1[4].SetCaption(common::FormatNum(Shown(3 * n, step), "###0.0000000"));
    Label1[6].SetCaption(ShearText(BaseShear(h.BaseShearX, h.TimeHistoryStep)));
    Label1[7].SetCaption(ShearText(BaseShear(h.BaseShearY, h.TimeHistoryStep)));
}

void THform::ShowStepReadouts(std::int32_t step) {
    Label1[5].SetCaption("Time:" + common::FormatNum(step * TimeHistory.TimeStep, "###0.00"));
    ShowValues(step);
}

// The reverse of the mouse handlers' conversion: at 2 pixels a step, step 100 lies at x = 210.
void THform::PlaceCursor(double step) {
    const double x = static_cast<float>(step * TimeHistoryCurves.CurveStepWidth + 10);
    Line1.SetPoints(x, 0, x, SCR.ScaleHeight());
}

// Takes the step from the shared state, so callers move it and bring it into range first. The
// timer also asks for the frame's texts; the step buttons do not.
void THform::StepAndRedraw(bool withTexts) {
    const std::int32_t step = TimeHistory.TimeHistoryStep;
    ShowStepReadouts(step);
    RedrawFrameCurrentView(1);
    if (withTexts) DrawFrameTexts();
    PlaceCursor(step);
}

void THform::Check1_Click(int index) {
    TimeHistoryState& h = TimeHistory;
    switch (index) {
        case 0:
            // At the first step the button changes nothing and nothing is redrawn; the step is put
            // back to 1, also when it was 0 after a change of case.
            if (--h.TimeHistoryStep < 1) {
                h.TimeHistoryStep = 1;
                return;
            }
            StepAndRedraw(false);
            break;
        case 1:
            if (++h.TimeHistoryStep > h.TimeHistoryStepCount) {
                h.TimeHistoryStep = h.TimeHistoryStepCount;
                return;
            }
            StepAndRedraw(false);
            break;
        case 2: Timer1.SetEnabled(Check1[2].Value()); break;
        default: break;
    }
}

void THform::Timer1_Timer() {
    // Only once a frame is drawn: the kept view names its family and axis,
    // whether the axis was picked on the plan or typed.
    const FrameView& kept = FrameWindow.Kept;
    if (MainState.CombinationCode != TimeHistoryCase || kept.Direction == 0 || kept.Axis == 0) return;
    TimeHistoryState& h = TimeHistory;
    // Playing runs in a loop: after the last step comes step 1 again.
    if (++h.TimeHistoryStep > h.TimeHistoryStepCount) h.TimeHistoryStep = 1;
    StepAndRedraw(true);
}

void THform::SCR_MouseMove(float x) {
    if (MainState.AnimationKind == 3 || MainState.CombinationCode != TimeHistoryCase) return;
    if (x < 10 || x > SCR.ScaleWidth() - 10 || TimeHistoryCurves.CurveStepWidth == 0) return;
    // The time uses the fractional step and the values the rounded one. At x = 213 and 2.5 pixels
    // a step, s is 81.2: with a time step of 0.02 the label shows 1.62 and the values are those of
    // step 81.
    const double s = (x - 10) / TimeHistoryCurves.CurveStepWidth;
    Line1.SetPoints(x, 0, x, SCR.ScaleHeight());
    Label1[5].SetCaption("Time:" + common::FormatNum(s * TimeHistory.TimeStep, "###0.00"));
    ShowValues(rt::CLng(s));
}

void THform::SCR_MouseDown(int button, float x) {
    if (button != 1 || MainState.AnimationKind == 3 || MainState.CombinationCode != TimeHistoryCase) return;
    if (x < 10 || x > SCR.ScaleWidth() - 10 || TimeHistoryCurves.CurveStepWidth == 0) return;
    // Unlike moving the mouse, a left click changes the shared step, so playing and the step
    // buttons go on from here. The left margin at x = 10 gives step 0.
    TimeHistory.TimeHistoryStep = rt::CLng((x - 10) / TimeHistoryCurves.CurveStepWidth);
    RedrawFrameCurrentView(1);
}

void THform::excell_Click() { ExportTimeHistoryToExcel(Combo1.Text()); }

THform& ShowTimeHistoryWindow(bool withSteps) {
    THform& f = Window.Make();
    f.Show(gui::vbModeless, MainWindow());
    // Set after Show because a resize while showing can make the buttons visible on its own.
    for (int i = 0; i < 3; ++i) f.Check1[i].SetVisible(withSteps);
    f.Timer1.SetEnabled(false);
    // Releases ">>" so that it agrees with the stopped timer.
    if (withSteps) f.Check1[2].SetValue(false);
    return f;
}

void CloseTimeHistoryWindow() { Window.Close(); }

THform* CurrentTimeHistoryWindow() { return Window.window; }

}  // namespace virmon

/*
 * Draws a capacity curve with its step list and keeps the main window's displaced shape on the
 * picked step. DrawPushoverCurve makes the single window, fills the list and calls DrawCurve,
 * which stores the row of each drawn step in PushoverWindow.StepRows. Scrolling the list picks a
 * step, moves the level line to its stored row and hands the step's shape ratio to StepAnimation.
 * Choosing X or Y changes the combination code, reloads the joint displacements and draws again.
 * The level line depends on rows stored by an earlier drawing, so it stays put for a step without
 * one.
 */
#include "virmon/performance/pushover_window.h"

#include <QListWidget>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/results/seismic_results.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "platform/gui/turkish_font.h"
#include "platform/rt/convert.h"
#include "virmon/displacements/animation_control.h"
#include "virmon/displacements/displaced_frame_3d.h"
#include "virmon/displacements/line_model.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/seismic/pushover_report.h"

namespace virmon {

PushoverWindowState PushoverWindow;

namespace {

SingleWindow<PushoverCurveWindow> Window;

const model::PushoverList& CurveOf(std::int32_t direction) {
    const model::SeismicResultsState& s = model::SeismicResults;
    return direction == 1 ? s.PushoverX : s.PushoverY;
}

// The stored count is clamped because it serves as the upper index into Steps; the loops and the
// last-step lookups here rely on it.
std::int32_t StepCount(const model::PushoverList& list) { return std::clamp(list.Count, 0, model::MaxPushoverSteps); }

// The performance step of a curve, within its steps.
std::int32_t PerformanceStep(const model::PushoverList& list) {
    return std::clamp(list.PerformanceStep, 0, StepCount(list));
}

// These three accessors are the one place that ties the record's fields to their meaning: C1 is
// the step value given to the displaced shape, C2 the base shear, C3 the roof displacement.
double BaseShear(const model::PushoverList& list, std::int32_t step) { return list.Steps[step].C2; }
double RoofDisplacement(const model::PushoverList& list, std::int32_t step) { return list.Steps[step].C3; }
double DisplayStep(const model::PushoverList& list, std::int32_t step) { return list.Steps[step].C1; }

// The direction of the displaced shape's load case: X for 9 and 10.
std::int32_t DisplayDirection() { return MainState.CombinationCode == 9 || MainState.CombinationCode == 10 ? 1 : 2; }

void MoveLevelLine(PushoverCurveWindow& w, std::int32_t step) {
    // Slot 0 is no step, and a list cut short has fewer rows than the curve has steps, so both
    // ends are checked before the lookup.
    if (step < 1 || static_cast<std::size_t>(step) >= PushoverWindow.StepRows.size()) return;
    const double row = w.pushscr.ScaleTop() + PushoverWindow.StepRows[static_cast<std::size_t>(step)];
    w.Line1.SetY1(row);
    w.Line1.SetY2(row);
}

// The base shear of a step as a share of the last step's: 150 against a last value of 200 gives
// 0.75. A curve without steps, or with a last shear not above 0, gives 1, which also avoids the
// division by zero.
double ShapeRatio(const model::PushoverList& list, std::int32_t step) {
    const std::int32_t n = StepCount(list);
    const double last = n >= 1 ? BaseShear(list, n) : 0;
    return last > 0 ? BaseShear(list, step) / last : 1.0;
}

// Expects m of at least 1 and e from 0 to m. The window must already be registered in Window,
// because PushoverLabel looks it up there instead of using w.
void DrawCurve(PushoverCurveWindow& w, const model::PushoverList& list, std::int32_t m, std::int32_t e, double vt) {
    gui::Picture& p = w.pushscr.Surface();
    double vmax = 0, dmax = 0;
    for (std::int32_t i = 1; i <= m; ++i) {
        vmax = std::max(vmax, BaseShear(list, i));
        dmax = std::max(dmax, RoofDisplacement(list, i));
    }
    // Both maxima are divisors of the scales below, so a curve without shear or displacement ends
    // here.
    if (vmax * dmax == 0) return;
    const double W = w.pushscr.ScaleWidth(), Hp = w.pushscr.ScaleHeight();
    // The origin is at (5, B - 5) and rows grow downwards. The largest displacement lands at 5 +
    // (W - 50) = W - 45, which leaves room for the tail, and the largest shear at B - 5 - (B - 20)
    // = 15.
    const double B = Hp - 5, sx = (W - 50) / dmax, sy = (B - 20) / vmax;
    const auto px = [&](std::int32_t i) { return 5 + sx * RoofDisplacement(list, i); };
    const auto py = [&](std::int32_t i) { return B - 5 - sy * BaseShear(list, i); };
    p.Cls();
    p.SetDrawWidth(1);
    const double yt = B - 5 - sy * vt;
    p.Line(6, yt, W - 5, yt, gui::QBColor(2));
    PushoverLabel("è=1.0", W / 2, yt - 6, 2);
    PushoverLabel("è", 15, 10, 1);
    PushoverLabel("ô", W - 15, B - 15, 1);
    p.SetDrawWidth(2);
    const double ye = py(e);
    p.Line(6, ye, W - 5, ye, gui::QBColor(6));
    PushoverLabel("PS", W / 2, ye - 7, 6);
    // The LS level is halfway between the base shears of step 2 and step m: 100 and 200 give 150.
    // It is held as float, like the two values compared with it in the loop, so that equal shears
    // still compare equal.
    const float vmid = static_cast<float>((BaseShear(list, m) + BaseShear(list, std::min<std::int32_t>(2, m))) / 2);
    // One slot more than the steps, so that a row is found by the step number itself.
    PushoverWindow.StepRows.assign(static_cast<std::size_t>(m) + 1, 0);
    PushoverWindow.LifeSafetyX = PushoverWindow.LifeSafetyY = 0;
    gui::Color colour = gui::QBColor(10);
    double x0 = 5, y0 = B - 5;
    for (std::int32_t k = 1; k <= m; ++k) {
        if (k == 3) colour = gui::QBColor(9);
        const double x1 = px(k), y1 = py(k);
        p.Line(x0, y0, x1, y1, colour);
        const float before = static_cast<float>(k == 1 ? 0.0 : BaseShear(list, k - 1));
        const float now = static_cast<float>(BaseShear(list, k));
        // The segment that reaches the LS level is split there by linear interpolation, and its
        // upper part is drawn over in the new colour. The test on y1 and y0 keeps a level segment
        // out of the division. If several segments meet the level, the last one sets the marker.
        if (before <= vmid && vmid <= now && y1 != y0) {
            const double yMid = B - 5 - sy * vmid;
            const double xMid = x0 + (x1 - x0) * (yMid - y0) / (y1 - y0);
            p.Line(xMid, yMid, x1, y1, gui::QBColor(13));
            colour = gui::QBColor(13);
            PushoverWindow.LifeSafetyX = xMid;
            PushoverWindow.LifeSafetyY = yMid;
        }
        PushoverWindow.StepRows[static_cast<std::size_t>(k)] = y1;
        x0 = x1;
        y0 = y1;
    }
    // The tail after the last point is not taken from the steps: it runs level for 10 pixels and
    // then falls by a third of B towards the right edge.
    p.Line(x0, y0, x0 + 10, y0, gui::QBColor(12));
    p.Line(x0 + 10, y0, W - 5, y0 + B / 3, gui::QBColor(12));
    p.SetDrawWidth(1);
    const gui::Color black = gui::QBColor(0);
    p.Line(5, B - 5, W - 10, B - 5, black);
    p.Line(W - 10, B - 5, W - 13, B - 6, black);
    p.Line(W - 10, B - 5, W - 13, B - 4, black);
    p.Line(5, 5, 5, B - 5, black);
    p.Line(5, 5, 4, 8, black);
    p.Line(5, 5, 6, 8, black);
    const gui::Color marker = gui::QBColor(7);
    const std::int32_t io = std::min<std::int32_t>(2, m);
    p.Line(px(io), py(io), px(io) + 5, py(io) + 5, marker);
    PushoverLabel("IO", px(io) + 9, py(io) + 10, 9);
    p.Line(px(m), py(m), px(m) - 5, py(m) + 5, marker);
    PushoverLabel("CP", px(m) - 13, py(m) + 12, 9);
    const double lx = PushoverWindow.LifeSafetyX, ly = PushoverWindow.LifeSafetyY;
    p.Line(lx, ly, lx + 5, ly + 5, marker);
    PushoverLabel("LS", lx + 9, ly + 10, 9);
    DisplacedFrame.PushoverStep = e >= 1 ? DisplayStep(list, e) : 0;
    // Has to follow the loop above, which fills the row read here.
    MoveLevelLine(w, e);
    MainEvents.HingeAnimation = 1.0;
}

}  // namespace

PushoverCurveWindow::PushoverCurveWindow()
    : pushscr(*this), Option1(this, "Option1"), List1(*this), Line1(pushscr) {
    SetName("PusOv");
    SetCaption("PushOver");
    SetBorderStyle(gui::vbFixedToolWindow);
    SetShowInTaskbar(false);
    SetScaleMode(gui::vbPixels);
    SetWidth(4080);
    SetHeight(2580);
    // Sizes are written in twips and turned into pixels at 15 twips each, so 4095 becomes 273.
    const auto px = [](double twips) { return twips / 15; };
    pushscr.Move(0, 0, px(4095), px(2595));
    pushscr.SetBackColor(gui::RGB(255, 255, 255));
    pushscr.SetForeColor(0x00C00000);
    pushscr.SetAutoRedraw(true);
    pushscr.SetScaleMode(gui::vbPixels);
    pushscr.SetFont(gui::TurkishFont("Tahoma", 6.75));
    for (int k = 0; k <= 1; ++k) {
        gui::OptionButton& o = Option1[k];
        o.Move(px(k == 0 ? 1680 : 2010), px(2160), px(315), px(285));
        o.SetCaption(k == 0 ? "X" : "Y");
        o.SetForeColor(0x00800000);
        o.SetFont(gui::TurkishFont("Arial", 8.25, true));
    }
    // The first choice is made before the click handlers are attached, so building the window does
    // not start a drawing.
    Option1[0].SetValue(true);
    for (int k = 0; k <= 1; ++k) Option1[k].OnClick = [this, k] { Option1_Click(k); };
    List1.Move(px(2370), px(2100), px(1635), px(390));
    List1.SetBackColor(0x00C00000);
    List1.SetForeColor(gui::RGB(255, 255, 255));
    List1.SetFont(gui::TurkishFont("Courier Zov", 14.25, true));
    auto* list = static_cast<QListWidget*>(List1.Widget());
    // The list widget is the context object of the connection, so Qt drops the handler when that
    // widget is destroyed.
    QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, list, [this](int) { List1_Scroll(); });
    Line1.SetBorderColor(0x00C0C000);
    Line1.SetBorderWidth(2);
    Line1.SetPoints(px(90), px(1110), px(3960), px(1110));
}

PushoverCurveWindow::~PushoverCurveWindow() { Window.Forget(this); }

void PushoverCurveWindow::List1_Scroll() {
    // Clearing the list can move the scroll bar too, and there is no step to pick then.
    if (List1.ListCount() == 0) return;
    List1.SetListIndex(List1.TopIndex());
    // The list runs from the highest step down, so the step is the count less the index: with 12
    // items, index 4 is step 8.
    const std::int32_t s = List1.ListCount() - List1.ListIndex();
    const model::PushoverList& list = CurveOf(DisplayDirection());
    if (s < 1 || s > StepCount(list)) return;
    DisplacedFrame.PushoverStep = DisplayStep(list, s);
    MoveLevelLine(*this, s);
    StepAnimation(ShapeRatio(list, s));
}

void PushoverCurveWindow::Option1_Click(int index) {
    // DrawPushoverCurve puts this tag on the first button while it sets the options; it stands for
    // both buttons and stops the click from starting a second drawing.
    if (Option1[0].Tag() == "99") return;
    // The code is set first because DisplayDirection derives the curve from it: 9 gives X and 11
    // gives Y.
    MainState.CombinationCode = index == 0 ? 9 : 11;
    LoadJointDisplacements();
    DrawPushoverCurve(index + 1);
    const model::PushoverList& list = CurveOf(index + 1);
    StepAnimation(ShapeRatio(list, PerformanceStep(list)));
}

PushoverCurveWindow* OpenPushoverWindow() { return Window.window; }
void ClosePushoverWindow() { Window.Close(); }

std::int32_t PushoverShapeStep(std::int32_t direction) {
    const model::PushoverList& list = CurveOf(direction);
    const std::int32_t n = StepCount(list), p = PerformanceStep(list);
    const double last = BaseShear(list, n);
    // Rounding to even makes a ratio of 0.75 a 1, and both 0.4 and 0.5 a 0.
    if (last > 0) return static_cast<std::int32_t>(rt::RoundEven(BaseShear(list, p) / last));
    return 1;
}

void HidePushoverWindow() {
    if (PushoverCurveWindow* w = Window.window; w && w->Visible()) w->SetVisible(false);
}

std::int32_t PushoverListedSteps(const model::PushoverList& list) {
    const std::int32_t n = StepCount(list);
    std::int32_t m = n;
    for (std::int32_t i = 2; i <= n; ++i) {
        const double dd = std::abs(RoofDisplacement(list, i) - RoofDisplacement(list, i - 1));
        const double dv = std::abs(BaseShear(list, i) - BaseShear(list, i - 1));
        // From 30 to 33 the displacement grows by 3, more than 30 / 15 = 2; if the shear goes from
        // 100 to 101 meanwhile, its change of 1 is below 101 / 60, about 1.68, and the list ends
        // at this step.
        if (dd > RoofDisplacement(list, i - 1) / 15 && dv < BaseShear(list, i) / 60) {
            m = i;
            break;
        }
    }
    // Keeps the performance step among the listed ones, so that its list index m - e cannot be
    // negative.
    return std::max(m, PerformanceStep(list));
}

void PushoverLabel(std::string_view text, double x, double y, int colour) {
    PushoverCurveWindow* w = OpenPushoverWindow();
    if (w == nullptr) return;
    gui::Picture& p = w->pushscr.Surface();
    p.SetFontName("Courier ZOV");
    p.SetFontSize(8);
    p.SetForeColor(gui::QBColor(colour));
    p.SetCurrentX(x);
    p.SetCurrentY(y - 8);
    p.Print(text);
}

void DrawPushoverCurve(std::int32_t direction) {
    const std::int32_t dir = direction == 1 ? 1 : 2;
    const model::PushoverList& list = CurveOf(dir);
    const double vt = DesignBaseShear(dir);
    const std::int32_t m = PushoverListedSteps(list), e = PerformanceStep(list);
    PushoverCurveWindow& w = Window.Make();
    w.Load();
    w.List1.Clear();
    w.Option1[0].SetTag("99");
    // Added from the top step down, so a higher base shear stands higher in the list. The ratio is
    // to the design base shear, and 0 is shown when that is 0.
    for (std::int32_t step = m; step >= 1; --step)
        w.List1.AddItem("è=" + common::FormatNum(vt != 0 ? BaseShear(list, step) / vt : 0.0, "##0.000"));
    w.Option1[dir - 1].SetValue(true);
    if (m >= 1 && e >= 1) w.List1.SetListIndex(m - e);
    w.SetCaption(dir == 1 ? common::LangText("X yonu Pushover", "X dir. Pushover")
                          : common::LangText("Y yonu Pushover", "Y dir. Pushover"));
    w.Option1[0].SetTag("");
    ZovMain* main = MainWindow();
    // Puts the window's right and lower edges at the main window's corner plus the stored screen
    // size; pixels are first turned into twips, the unit of the form positions.
    const double left = MainState.ScreenWidthPx * gui::TwipsPerPixelX() + (main ? main->Left() : 0) - w.Width();
    const double top = MainState.ScreenHeightPx * gui::TwipsPerPixelY() + (main ? main->Top() : 0) - w.Height();
    w.Move(left, top);
    w.Show(gui::vbModeless, main);
    PushoverWindow.ListedSteps = m;
    if (m >= 1) DrawCurve(w, list, m, e, vt);
}

}  // namespace virmon

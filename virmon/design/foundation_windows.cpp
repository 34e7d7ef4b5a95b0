/*
 * Builds the two foundation tool windows and animates the folding of the check window. Its timer
 * calls FoldTick, which tests the pointer against the current window rectangle, lets
 * FoldStepHeight advance the shared fold state, and applies the height it returns. The timer
 * starts only on activation, once the full height is known. Loading and unloading keep the
 * ToolWindows flags current, and the holders behind the free functions keep one instance of each
 * window.
 */
#include "virmon/design/foundation_windows.h"

#include <cmath>

#include "common/ui/form_captions.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/gui/turkish_font.h"
#include "platform/rt/convert.h"
#include "virmon/design/raft_programs.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

FoundationWindowState FoundationWindows;

namespace {

SingleWindow<PunchingWindow> Punching;
SingleWindow<FoundationCheckWindow> Check;

// At the timer's interval of 10 ms, a full fold takes about 0.2 seconds.
constexpr int FoldSteps = 20;

}  // namespace

bool PointerInsideWindow(double left, double top, double width, double height, int x, int y) {
    const double tx = gui::TwipsPerPixelX(), ty = gui::TwipsPerPixelY();
    // The edges are rounded to whole pixels before the comparison. At 15 twips per pixel, left 15
    // and width 6120 give edges 1 and 409, so x from 2 to 408 is inside.
    const double l = rt::RoundEven(left / tx), t = rt::RoundEven(top / ty);
    const double r = rt::RoundEven(width / tx + l), b = rt::RoundEven(height / ty + t);
    return l < x && x < r && t < y && y < b;
}

double FoldStepHeight(bool inside) {
    auto& s = FoundationWindows;
    // A pointer that returns during folding halts it: the counter and the partial height stay
    // until the pointer leaves again.
    if (s.CheckWindowFold == 1 && inside) return -1;
    const double caption = 22.0 * gui::TwipsPerPixelY();
    // The part that folds away; the 22 pixel caption strip always remains. A full height of 3375
    // at 15 twips per pixel gives 3375 - 330 = 3045.
    const double span = rt::RoundEven(s.CheckWindowFullHeight - caption);
    if (s.CheckWindowFold == 1) {
        ++s.FoldCounter;
        // With a span of 3045 and a caption of 330, the first step gives 19 * 3045 / 20 + 330 =
        // 3222.75.
        if (s.FoldCounter < FoldSteps) return (FoldSteps - s.FoldCounter) * span / FoldSteps + caption;
        s.FoldCounter = FoldSteps;
        s.CheckWindowFold = 2;
        return caption;
    }
    // Unfolding runs the same counter back down and ignores the pointer. At 0 it returns the
    // stored full height, so no rounding builds up, and watching resumes.
    if (s.CheckWindowFold == 3) {
        --s.FoldCounter;
        if (s.FoldCounter > 0) return (FoldSteps - s.FoldCounter) * span / FoldSteps + caption;
        s.FoldCounter = 0;
        s.CheckWindowFold = 1;
        return s.CheckWindowFullHeight;
    }
    return -1;
}

PunchingWindow::PunchingWindow() : SCR(*this), List1(*this), LeftForm1(*this) {
    SetUpToolWindow(*this, "Tool6");
    Move(45, 45, 9375, 9225);
    // Controls in pixels (the form's scale).
    SCR.Move(32, 1, 593, 368);
    SCR.SetBackColor(gui::RGB(0, 0, 0));
    SCR.SetFont(gui::TurkishFont("Microsoft Sans Serif", 8.25));
    List1.Move(32, 369, 590, 244);
    List1.SetBackColor(gui::RGB(255, 255, 255));
    List1.SetFont(gui::TurkishFont("Courier Zov", 9.75, true));
    LeftForm1.InitProperties();
    LeftForm1.Move(0, 0, 29, 615);
    LeftForm1.SetCaption("Temel zimbalama hesabi");
    LeftForm1.SetTag("Foundation punching design");
}

// The holder must drop its pointer here, because OpenPunchingWindow hands that pointer out as it
// is.
PunchingWindow::~PunchingWindow() { Punching.Forget(this); }

void PunchingWindow::Form_Load() {
    LeftForm1.Move(0, 0, LeftForm1.Width(), ScaleHeight());
    ToolWindows.Tool6 = 2;
    common::TranslateFormCaptions(*this);
}

// Loading sets the same state; activation sets it again in case it was changed in between.
void PunchingWindow::Form_Activate() { ToolWindows.Tool6 = 2; }

void PunchingWindow::Form_Resize() {
    LeftForm1.SetHeight(ScaleHeight());
}

void PunchingWindow::Form_Unload(int&) { ToolWindows.Tool6 = 0; }

FoundationCheckWindow::FoundationCheckWindow() : Timer1(*this), ZovForm1(*this), Button1(*this) {
    SetName("TemRpr");
    SetBorderStyle(gui::vbFixedSingle);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetScaleMode(gui::vbPixels);
    SetAutoRedraw(true);
    SetFont(gui::TurkishFont("Tahoma", 8.25));
    Move(15, 15, 6120, 3375);
    Timer1.SetInterval(10);
    // Stays off until StartFolding has stored the full height, as a fold step taken with 0 would
    // compute a negative span.
    Timer1.SetEnabled(false);
    Timer1.OnTimer = [this] { FoldTick(); };
    ZovForm1.InitProperties();
    // Controls in pixels (the form's scale).
    ZovForm1.Move(0, 0, 399, 18);
    ZovForm1.SetCloseEnabled(false);
    ZovForm1.SetStyle(20);
    // Only a fully folded window reacts to the pointer on its caption bar, so moving over the bar
    // during folding does not reverse it.
    ZovForm1.OnMouseMove = [](int&, int&, float&, float&) {
        if (FoundationWindows.CheckWindowFold == 2) FoundationWindows.CheckWindowFold = 3;
    };
    Button1.Move(64, 117, 241, 24);
    Button1.SetVisible(false);
    Button1.SetCaption("Button1");
    Button1.SetFont(gui::TurkishFont("Microsoft Sans Serif", 8.25));
    Button1.SetStyle(2);
    Button1.SetColorScheme(2);
    Button1.SetBackColor(0x00F0F0F0);
    Button1.SetBackOver(0x00F7D6BD);
    Button1.SetForeColor(0);
    Button1.SetForeOver(0);
    Button1.SetMaskColor(0x00C0C0C0);
    Button1.SetMousePointer(99);
    Button1.SetHandPointer(true);
    Button1.SetBarType(1);
    // The path is read at the click, so a value assigned after construction is the one used.
    Button1.OnClick = [this] { StartRaftProgram(RaftBasePath); };
}

FoundationCheckWindow::~FoundationCheckWindow() { Check.Forget(this); }

void FoundationCheckWindow::Form_Load() {
    ZovForm1.Move(0, 0, ScaleWidth(), ZovForm1.Height());
    ToolWindows.TemRprFlag = 1;
    // Only the counter restarts; the fold state and the stored full height carry over from an
    // earlier load.
    FoundationWindows.FoldCounter = 0;
}

void FoundationCheckWindow::Form_Resize() {
    ZovForm1.Move(0, 0, ScaleWidth(), ZovForm1.Height());
}

void FoundationCheckWindow::Form_Activate() { StartFolding(); }

void FoundationCheckWindow::StartFolding() {
    // Taken once only: a later activation may find the window folded, and its reduced height must
    // not replace the full one.
    if (FoundationWindows.CheckWindowFullHeight == 0) FoundationWindows.CheckWindowFullHeight = rt::RoundEven(Height());
    Timer1.SetEnabled(true);
}

void FoundationCheckWindow::Form_Unload(int&) { ToolWindows.TemRprFlag = 0; }

void FoundationCheckWindow::FoldTick() {
    const QPoint p = gui::CursorPosPx();
    // Uses the current height, so the watched area shrinks as the window folds.
    const double h = FoldStepHeight(PointerInsideWindow(Left(), Top(), Width(), Height(), p.x(), p.y()));
    // A negative result means no change, so the window is not resized on idle ticks.
    if (h >= 0) SetHeight(h);
}

PunchingWindow& ThePunchingWindow() { return Punching.Make(); }
FoundationCheckWindow& TheFoundationCheckWindow() { return Check.Make(); }
PunchingWindow* OpenPunchingWindow() { return Punching.window; }
FoundationCheckWindow* OpenFoundationCheckWindow() { return Check.window; }
void ClosePunchingWindow() { Punching.Close(); }
void CloseFoundationCheckWindow() { Check.Close(); }

}  // namespace virmon

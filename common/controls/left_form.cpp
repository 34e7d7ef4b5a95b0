/*
 * Draws a narrow vertical title strip with buttons and moves the host form in and out at the right
 * screen edge. PollTick watches the pointer and decides when to slide, SlideTick does the moving,
 * and the two timers hand over to each other as mode_ goes from Shown to SlidingOut, Parked,
 * SlidingIn and back. MouseDownEvent records the button in pressed_, and the release or click
 * handler acts on it. Callbacks and DoEvents can destroy the strip, so code that goes on to use
 * members afterwards checks a Life token first.
 */
#include "common/controls/left_form.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "common/controls/control_art.h"
#include "common/controls/stored_field.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/gui/form.h"

namespace common {

namespace {

constexpr int StripWidth = 29;
constexpr int Tpp = 15;

// For the close, OK and maximise buttons n is 1 at rest, 2 hovered and 3 pressed. The lock has two
// pictures only: 1 locked, anything else open.
QImage Art(LeftForm::ButtonId b, int n) {
    switch (b) {
        case LeftForm::OkBtn: return OkButtonArt(27, 22, n);
        case LeftForm::MaxBtn: return MaxButtonArt(26, 20, n);
        case LeftForm::LockBtn: return LockArt(n == 1);
        default: return CloseButtonArt(27, 21, n);
    }
}

}  // namespace

LeftForm::LeftForm(gui::Container& container) : DrawnControl(container) {
    hoverTimer_.SetInterval(100);
    hoverTimer_.OnTimer = [this] { HoverTick(); };
    // Starts running, but HoverTick stops it at the first tick that finds the pointer elsewhere.
    hoverTimer_.SetEnabled(true);
    pollTimer_.SetInterval(500);
    pollTimer_.SetEnabled(false);
    pollTimer_.OnTimer = [this] { PollTick(); };
    slideTimer_.SetInterval(1);
    slideTimer_.SetEnabled(false);
    slideTimer_.OnTimer = [this] { SlideTick(); };
    ScreenPointer = [] { return gui::CursorPosPx(); };
}

// All three timers call back into this object, so they are stopped before its members go.
LeftForm::~LeftForm() {
    hoverTimer_.SetEnabled(false);
    pollTimer_.SetEnabled(false);
    slideTimer_.SetEnabled(false);
}

void LeftForm::InitProperties() {
    caption_ = "LeftForm";
    pollTimer_.SetEnabled(false);
    moveEvent_ = 0;
    rightMoveOps_ = true;
    moveLockOps_ = false;
    hover_ = NoButton;
    mode_ = Parked;
    pointerInside_ = false;
    // Makes the next PollTick record the host's size and home position afresh.
    hostRecorded_ = false;
    Redraw();
}

void LeftForm::ReadProperties(const PropertyStore& bag) {
    buttonOk_ = bag.Read<bool>("ButtonOk", false);
    buttonMax_ = bag.Read<bool>("ButtonMax", false);
    caption_ = bag.Read<std::string>("Caption", "");
    rightMoveOps_ = bag.Read<bool>("RightMoveOps", true);
    moveLockOps_ = bag.Read<bool>("MoveLockOps", false);
    moveEvent_ = static_cast<std::int16_t>(bag.Read<std::int32_t>("MoveEvent", 0));
    if (!designMode_) mode_ = Parked;
    gui::Control::SetEnabled(bag.Read<bool>("Enabled", true));
    images_[LockBtn] = moveLockOps_ ? 1 : 0;
    // Depends on designMode_, so SetDesignMode has to be called before this. A poll started too
    // early stops itself at its first tick.
    pollTimer_.SetEnabled(rightMoveOps_ && !designMode_);
    Redraw();
}

void LeftForm::WriteProperties(PropertyStore& bag) const {
    WriteStoredField(bag, "ButtonOk", buttonOk_, false);
    WriteStoredField(bag, "ButtonMax", buttonMax_, false);
    WriteStoredField(bag, "Caption", caption_, std::string());
    WriteStoredField(bag, "RightMoveOps", rightMoveOps_, true);
    WriteStoredField(bag, "MoveLockOps", moveLockOps_, false);
    WriteStoredField(bag, "MoveEvent", static_cast<std::int32_t>(moveEvent_), std::int32_t{0});
}

void LeftForm::Notify(const char* key) {
    if (OnPropertyChanged) OnPropertyChanged(key);
}

void LeftForm::SetButtonOk(bool v) {
    buttonOk_ = v;
    Notify("ButtonOk");
    Redraw();
}

void LeftForm::SetButtonMax(bool v) {
    buttonMax_ = v;
    Notify("ButtonMax");
    // A button shown again starts at rest, not with the hover or pressed picture it last had.
    if (v) images_[MaxBtn] = 1;
    Redraw();
}

void LeftForm::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    Notify("Caption");
    Redraw();
}

void LeftForm::SetRightMoveOps(bool v) {
    rightMoveOps_ = v;
    Notify("RightMoveOps");
    // Switching auto-hide either way releases the lock, whose button is shown only while auto-hide
    // is on.
    moveLockOps_ = false;
    images_[LockBtn] = 0;
    if (v) {
        pollTimer_.SetEnabled(!designMode_);
    } else {
        pollTimer_.SetEnabled(false);
        // Stops a slide halfway too; the host stays where it has got to.
        slideTimer_.SetEnabled(false);
    }
    Redraw();
}

void LeftForm::SetMoveLockOps(bool v) {
    moveLockOps_ = v;
    Notify("MoveLockOps");
    images_[LockBtn] = v ? 1 : 0;
    Redraw();
}

// Value 1 brings a parked host in to the right screen edge and is used up at once. Value 2 slides
// it left from any mode and stays set until SlideTick reaches its stop near the left edge. Neither
// does anything in design mode or with auto-hide off.
void LeftForm::SetMoveEvent(std::int16_t v) {
    moveEvent_ = v;
    Notify("MoveEvent");
    if (designMode_ || !rightMoveOps_) return;
    if (v == 1 && mode_ == Parked) {
        moveEvent_ = 0;
        StartSlideIn();
    } else if (v == 2) {
        StartSlideIn();
    }
}

// Only one of the two timers should drive the host, so polling stops before the slide starts. The
// first step is 30 twips, or 2 pixels, to the left.
void LeftForm::StartSlideIn() {
    mode_ = SlidingIn;
    step_ = -2 * Tpp;
    pollTimer_.SetEnabled(false);
    slideTimer_.SetEnabled(true);
}

// ---- Layout and drawing -----------------------------------------------------------------------

QRect LeftForm::ButtonRect(ButtonId b) const {
    int top = 21;
    switch (b) {
        case CloseBtn: return QRect(1, 0, 27, 21);
        case OkBtn: return QRect(1, top, 27, 22);
        case MaxBtn:
            if (buttonOk_) top += 22;
            return QRect(1, top, 26, 20);
        case LockBtn:
            if (buttonOk_) top += 22;
            if (buttonMax_) top += 20;
            return QRect(4, top + 1, 21, 19);
        default: return {};
    }
}

bool LeftForm::ButtonShown(ButtonId b) const {
    switch (b) {
        case CloseBtn: return true;
        case OkBtn: return buttonOk_;
        case MaxBtn: return buttonMax_;
        case LockBtn: return rightMoveOps_;
        default: return false;
    }
}

void LeftForm::vfont(std::string_view text, int x, int y, gui::Color colour) {
    gui::Picture& s = Surface();
    s.SetForeColor(colour);
    gui::LogFont f;
    f.height = 14;
    f.width = 7;
    // Escapement is in tenths of a degree, so 900 turns the text by 90 degrees to run upwards from
    // y.
    f.escapement = 900;
    f.charSet = 162;
    f.faceName = "Tahoma";
    const auto old = s.SelectFont(f);
    s.SetBkMode(gui::TRANSPARENT);
    s.TextOut(x, y, text);
    // Puts the earlier font back, so later drawing on the surface is not turned as well.
    s.SelectFont(old);
}

void LeftForm::Redraw() {
    // Guards against a nested call, for instance from a resize handled while SyncSize runs.
    if (drawing_) return;
    drawing_ = true;
    SyncSize();
    gui::Picture& s = Surface();
    const int W = PixelWidth();
    const int H = PixelHeight();
    s.SetBackColor(gui::vbButtonFace);
    const double c0[3] = {120, 170, 235};
    for (int y = 0; y <= H; ++y) {
        int part[3];
        for (int k = 0; k < 3; ++k) {
            // A strip of one row keeps the start colour.
            const double step = H > 1 ? (c0[k] - c0[k] / 1.8) / (H - 1) : 0.0;
            part[k] = static_cast<int>(std::nearbyint(c0[k] - step * y));
        }
        s.Line(0, y, W, y, gui::RGB(part[0], part[1], part[2]));
    }
    s.Line(0, 0, W, 0, gui::RGB(192, 210, 240));
    s.Line(0, 0, 0, H, gui::RGB(192, 210, 240));
    s.Line(0, H - 1, W, H - 1, gui::RGB(66, 80, 140));
    s.Line(W - 1, 0, W - 1, H - 1, gui::RGB(66, 80, 140));
    std::string text = caption_;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // Drawn twice, dark first and then light one pixel up and left, which leaves a shadow.
    vfont(text, 8, H - 4, gui::RGB(0, 0, 55));
    vfont(text, 7, H - 5, gui::RGB(190, 230, 255));
    for (ButtonId b : {CloseBtn, OkBtn, MaxBtn, LockBtn}) {
        if (!ButtonShown(b)) continue;
        const QRect r = ButtonRect(b);
        s.BitBlt(r.left(), r.top(), r.width(), r.height(), Art(b, images_[b]), 0, 0, gui::SRCCOPY);
    }
    // Auto-hide needs one of the two timers running; if both have stopped, any redraw brings
    // polling back.
    if (!designMode_ && rightMoveOps_ && !pollTimer_.Enabled() && !slideTimer_.Enabled()) pollTimer_.SetEnabled(true);
    // Shown at once; window events are not run here: a tool window shown
    // again would take a stale move of its last showing over the place its
    // opener has just given it.
    Present();
    drawing_ = false;
}

void LeftForm::ResizeEvent() {
    // The width is fixed, so any other width is corrected and nothing is drawn or measured for the
    // wrong one.
    if (PixelWidth() != StripWidth) {
        SetPixelSize(StripWidth, PixelHeight());
        return;
    }
    Redraw();
    const int screenH = ScreenHeightPx != 0 ? ScreenHeightPx : gui::Application::ScreenHeightPx();
    // A strip within 10 pixels of the screen height counts as maximised: on 1080 pixels, 1071
    // gives 1 and 1070 gives 0.
    maximised_ = PixelHeight() + 10 > screenH ? 1 : 0;
}

void LeftForm::SetImage(ButtonId b, int n) {
    // Pointer moves and timer ticks ask for the same picture again and again; this keeps them from
    // redrawing the whole strip.
    if (images_[b] == n) return;
    images_[b] = n;
    Redraw();
}

// ---- Pointer ----------------------------------------------------------------------------------

LeftForm::ButtonId LeftForm::ButtonAt(float x, float y) const {
    const QPoint p(static_cast<int>(x), static_cast<int>(y));
    for (ButtonId b : {CloseBtn, OkBtn, MaxBtn, LockBtn})
        if (ButtonShown(b) && ButtonRect(b).contains(p)) return b;
    return NoButton;
}

void LeftForm::MouseMoveEvent(int buttons, int shift, float x, float y) {
    // A pressed button keeps the pointer until release, so moving off it neither lights another
    // button nor starts a drag.
    const ButtonId b = pressed_ != NoButton ? pressed_ : ButtonAt(x, y);
    ShowButtonPointer(b);
    if (b != NoButton && b != LockBtn) {
        if (hover_ != NoButton && hover_ != b) SetImage(static_cast<ButtonId>(hover_), 1);
        hoverTimer_.SetEnabled(true);
        hover_ = b;
        SetImage(b, (buttons & gui::vbLeftButton) ? 3 : 2);
        return;
    }
    // The lock has no hover picture, so hover_ is left as it was.
    if (b == LockBtn) return;
    if (hover_ != NoButton) SetImage(static_cast<ButtonId>(hover_), 1);
    hover_ = NoButton;
    hoverTimer_.SetEnabled(false);
    if (buttons & gui::vbLeftButton) {
        QWidget* top = Widget()->window();
        // The window system takes over the drag. moving_ limits this to one request per press, and
        // MouseUpEvent clears it.
        if (!moving_ && top != nullptr && top->windowHandle() != nullptr && top->isVisible()) {
            moving_ = true;
            top->windowHandle()->startSystemMove();
        }
        Widget()->setCursor(Qt::ArrowCursor);
    } else if (Widget()->cursor().shape() == Qt::SizeAllCursor) {
        Widget()->setCursor(Qt::ArrowCursor);
    }
    Fire(OnMouseMove, buttons, shift, x, y);
}

void LeftForm::ShowButtonPointer(ButtonId b) {
    // The close, OK and maximise buttons show the strip's own pointer; the
    // close and OK buttons carry their tooltips.
    const bool own = b == CloseBtn || b == OkBtn || b == MaxBtn;
    const char* tip = b == CloseBtn ? "Close" : b == OkBtn ? "Ok" : "";
    // Runs on every move, so the tooltip is set only when it differs.
    if (ToolTipText() != tip) SetToolTipText(tip);
    if (own) {
        // Only the hand is undone below, so the sizing cursor of a drag is left alone.
        Widget()->setCursor(gui::HandCursor());
    } else if (Widget()->cursor().shape() == gui::HandCursor().shape()) {
        Widget()->setCursor(Qt::ArrowCursor);
    }
}

void LeftForm::MouseDownEvent(int button, int shift, float x, float y) {
    // Recorded for any mouse button; the handlers that act on it check for the left one
    // themselves.
    pressed_ = ButtonAt(x, y);
    if (pressed_ != NoButton) {
        if (button == gui::vbLeftButton && pressed_ != LockBtn) {
            SetImage(pressed_, 3);
            if (pressed_ == MaxBtn) {
                hoverTimer_.SetEnabled(true);
                hover_ = MaxBtn;
            }
        }
        return;
    }
    Widget()->setCursor(button == gui::vbLeftButton ? Qt::SizeAllCursor : Qt::ArrowCursor);
    Fire(OnMouseDown, button, shift, x, y);
}

void LeftForm::MouseUpEvent(int button, int, float, float) {
    moving_ = false;
    if (pressed_ == CloseBtn && button == gui::vbLeftButton) {
        // The close fires on the release even when the pointer left the button.
        pressed_ = NoButton;
        std::int16_t value = 0;
        // The token outlives the strip, so it can be read after the callback without touching a
        // destroyed object. It is read again after DoEvents, since queued events can destroy the
        // strip as well.
        auto token = Life();
        if (OnCloseClick) OnCloseClick(value);
        if (!*token) return;
        gui::DoEvents();
        if (!*token) return;
        if (gui::Form* host = HostForm()) host->Unload();
    }
}

void LeftForm::ClickEvent(int button) {
    const ButtonId b = pressed_;
    pressed_ = NoButton;
    if (button != gui::vbLeftButton) return;
    switch (b) {
        case OkBtn:
            SetImage(OkBtn, 2);
            // No member is used after this call, so no token is needed here.
            if (OnOkClick) OnOkClick();
            break;
        case MaxBtn: {
            // Flips between 0 and 1 before the callback, which so receives the new state. A resize
            // of the strip recomputes it from the height.
            maximised_ = std::abs(1 - maximised_);
            std::int32_t state = maximised_;
            auto token = Life();
            if (OnMaxBut) OnMaxBut(state);
            if (!*token) return;
            gui::DoEvents();
            if (!*token) return;
            SetImage(MaxBtn, 1);
            break;
        }
        case LockBtn:
            // Unlocking sets Shown, so the next poll with the pointer outside slides the host out.
            // Locking sets Parked, which together with the lock flag keeps PollTick from sliding
            // either way.
            if (moveLockOps_) {
                SetMoveLockOps(false);
                mode_ = Shown;
                pollTimer_.SetEnabled(true);
            } else {
                SetMoveLockOps(true);
                mode_ = Parked;
            }
            break;
        default: break;
    }
}

void LeftForm::HoverTick() {
    if (PointerOver()) return;
    if (hover_ != NoButton) SetImage(static_cast<ButtonId>(hover_), 1);
    hover_ = NoButton;
    hoverTimer_.SetEnabled(false);
}

// ---- Auto-hide ---------------------------------------------------------------------------------

double LeftForm::ScreenRightTwips() const {
    // A width set by the program wins over the platform's: 1920 pixels give 28800 twips.
    if (ScreenWidthPx != 0) return static_cast<double>(ScreenWidthPx) * Tpp;
    return gui::Application::ScreenWidthTwips();
}

void LeftForm::PollTick() {
    gui::Form* host = HostForm();
    if (designMode_ || !rightMoveOps_ || host == nullptr) {
        pollTimer_.SetEnabled(false);
        return;
    }
    const double left = host->Left() / Tpp;
    const double top = host->Top() / Tpp;
    const double right = left + host->Width() / Tpp;
    const double bottom = top + host->Height() / Tpp;
    const QPoint p = ScreenPointer ? ScreenPointer() : QPoint();
    // All in pixels, with the edges themselves counting as outside.
    pointerInside_ = left < p.x() && p.x() < right && top < p.y() && p.y() < bottom;
    // The handler gets a copy, so it never writes into a destroyed strip. What it leaves there
    // becomes the mode for the rest of this tick.
    std::uint8_t mode = mode_;
    auto token = Life();
    if (OnSlideTick) OnSlideTick(mode);
    if (!*token) return;
    mode_ = mode;
    // The first poll records the top to return to and treats the pointer as outside, so the host
    // begins to slide out wherever the pointer is.
    if (!hostRecorded_) {
        hostWidthPx_ = static_cast<int>(host->Width() / Tpp);
        hostHeightPx_ = static_cast<int>(host->Height() / Tpp);
        hostRecorded_ = true;
        homeTop_ = host->Top();
        pointerInside_ = false;
        mode_ = Shown;
    }
    if (mode_ == SlidingOut) {
        // One poll passes between the decision to slide out and the first movement. A pointer that
        // returns in that time cancels the slide.
        if (pointerInside_) {
            mode_ = Shown;
        } else {
            pollTimer_.SetEnabled(false);
            slideTimer_.SetEnabled(true);
        }
        return;
    }
    if (mode_ == Shown && !pointerInside_) {
        mode_ = SlidingOut;
        step_ = 2 * Tpp;
        const double distance = ScreenRightTwips() - 32 * Tpp - host->Left();
        // Vertical travel per twip moved right, so that the host reaches homeTop_ as it parks.
        // With the top 1500 twips above home and 15000 to go, the slope is 0.1 and a step of 30
        // lowers it by 3. A zero distance is skipped to avoid the division.
        if (distance != 0) slope_ = (homeTop_ - host->Top()) / distance;
        return;
    }
    if (mode_ == Parked && !moveLockOps_ && pointerInside_) {
        StartSlideIn();
        return;
    }
    const int w = static_cast<int>(host->Width() / Tpp);
    const int h = static_cast<int>(host->Height() / Tpp);
    if (w != hostWidthPx_ && h != hostHeightPx_) {
        hostWidthPx_ = w;
        hostHeightPx_ = h;
        SetHeight(host->ScaleHeight());
    }
}

void LeftForm::SlideTick() {
    gui::Form* host = HostForm();
    if (designMode_ || !rightMoveOps_ || host == nullptr) return;
    if (mode_ != SlidingIn && mode_ != SlidingOut) return;
    // Each tick lengthens the step by 15 percent in either direction: 30, 34, 39, 45 and so on, up
    // to 900 twips or 60 pixels.
    step_ = static_cast<std::int32_t>(std::nearbyint(step_ * 1.15));
    if (mode_ == SlidingIn) step_ = std::max(step_, -900);
    if (mode_ == SlidingOut) step_ = std::min(step_, 900);
    const double screenRight = ScreenRightTwips();
    auto token = Life();
    if (mode_ == SlidingIn) {
        host->SetLeft(host->Left() + step_);
        gui::DoEvents();
        // The token is tested first because HostForm may be called only on a living strip; the
        // host is fetched again since events may have closed it.
        if (!*token || (host = HostForm()) == nullptr) return;
        if (moveEvent_ == 2) {
            if (host->Left() < 42 * Tpp) {
                host->SetLeft(42 * Tpp);
                mode_ = Shown;
                moveEvent_ = 0;
                slideTimer_.SetEnabled(false);
                pollTimer_.SetEnabled(true);
            }
        } else if (host->Left() + host->Width() < screenRight) {
            // The last step usually overshoots, so the host is set flush with the right screen
            // edge.
            host->SetLeft(screenRight - host->Width());
            mode_ = Shown;
            slideTimer_.SetEnabled(false);
            pollTimer_.SetEnabled(true);
        }
        return;
    }
    host->SetLeft(host->Left() + step_);
    host->SetTop(host->Top() + step_ * slope_);
    gui::DoEvents();
    if (!*token || (host = HostForm()) == nullptr) return;
    // A locked host stops with its full width in view, an unlocked one with only the band.
    const double band = moveLockOps_ ? host->Width() : 32.0 * Tpp;
    // Snaps into place once within 13 pixels of the goal. On a 28800 twip screen with the 480 twip
    // band, passing 28125 sets the left edge to 28320.
    if (host->Left() > screenRight - band - 13 * Tpp) {
        host->SetTop(homeTop_);
        host->SetLeft(screenRight - band);
        mode_ = Parked;
        slideTimer_.SetEnabled(false);
        pollTimer_.SetEnabled(true);
    }
}

}  // namespace common

/*
 * Paints a dialog's caption bar and handles its buttons and dragging. The background, title and
 * button frames are drawn on strip_, an off-screen picture; Compose copies that to the surface and
 * lays the visible button images on top. DrawCaptionBar rebuilds everything after a property or
 * size change, while SetButtonImage renews one button as the pointer hovers, presses or leaves. A
 * press is kept in pressed_ from MouseDownEvent until ClickEvent acts on it and clears it, and
 * hover_ names the button to restore when the pointer moves away.
 */
#include "common/controls/zov_form.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "common/controls/colour_steps.h"
#include "common/controls/control_art.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/gui/form.h"

namespace common {

namespace {

constexpr int BarHeight = 29;   // the logo plate's height
constexpr int LogoWidth = 73;

// The pointer code uses n = 1 for a button at rest, 2 for one under the pointer and 3 for a
// pressed one. The sizes must agree with the widths set in the constructor and the default height
// of 20.
QImage ButtonArt(ZovForm::ButtonId b, int n) {
    switch (b) {
        case ZovForm::OkBtn: return OkButtonArt(38, 20, n);
        case ZovForm::MaxBtn: return MaxButtonArt(26, 20, n);
        default: return CloseButtonArt(23, 20, n);
    }
}

}  // namespace

// The strip starts 1 pixel wide and gets its real width in DrawCaptionBar.
ZovForm::ZovForm(gui::Container& container) : DrawnControl(container), strip_(1, BarHeight) {
    strip_.SetScaleMode(gui::vbPixels);
    strip_.SetFontTransparent(true);
    leaveTimer_.SetInterval(100);
    leaveTimer_.SetEnabled(false);
    leaveTimer_.OnTimer = [this] { LeaveTick(); };
    Btn(CloseBtn).width = 23;
    Btn(OkBtn).width = 38;
    // This is the only place that sets the maximise button's width; DrawCaptionBar sets the other
    // two again on each pass.
    Btn(MaxBtn).width = 26;
}

ZovForm::~ZovForm() { leaveTimer_.SetEnabled(false); }

void ZovForm::InitProperties() {
    style_ = 0;
    closeEnabled_ = true;
    hover_ = NoButton;
    caption_ = "ZovForm";
    DrawCaptionBar();
}

void ZovForm::ReadProperties(const PropertyStore& bag) {
    buttonOk_ = bag.Read<bool>("ButtonOk", false);
    buttonMax_ = bag.Read<bool>("ButtonMax", false);
    closeEnabled_ = bag.Read<bool>("CloseEnabled", true);
    caption_ = bag.Read<std::string>("Caption", "");
    style_ = static_cast<std::int16_t>(bag.Read<std::int32_t>("Style", 0));
    // Nothing is drawn here: the values read show at the next DrawCaptionBar. Hover and its timer
    // are reset so that no earlier state carries over.
    hover_ = NoButton;
    leaveTimer_.SetEnabled(false);
}

void ZovForm::WriteProperties(PropertyStore& bag) const {
    bag.Write("ButtonOk", buttonOk_);
    bag.Write("ButtonMax", buttonMax_);
    bag.Write("CloseEnabled", closeEnabled_);
    bag.Write("Caption", caption_);
    bag.Write("Style", static_cast<std::int32_t>(style_));
}

void ZovForm::Notify(const char* key) {
    if (OnPropertyChanged) OnPropertyChanged(key);
}

void ZovForm::SetButtonOk(bool v) {
    buttonOk_ = v;
    Notify("ButtonOk");
    Btn(OkBtn).visible = v;
    DrawCaptionBar();
}

void ZovForm::SetButtonMax(bool v) {
    buttonMax_ = v;
    Notify("ButtonMax");
    // The image is made before the button becomes visible; DrawCaptionBar then places it again
    // along with its neighbours.
    if (v) SetButtonImage(MaxBtn, 1, false);
    Btn(MaxBtn).visible = v;
    DrawCaptionBar();
}

void ZovForm::SetCloseEnabled(bool v) {
    closeEnabled_ = v;
    Notify("CloseEnabled");
    Btn(CloseBtn).visible = v;
    const int SW = PixelWidth();
    Btn(OkBtn).left = v ? SW - 23 - 38 : SW - 38;
    DrawCaptionBar();
}

void ZovForm::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    Notify("Caption");
    DrawCaptionBar();
}

void ZovForm::SetStyle(std::int16_t style) {
    style_ = style;
    Notify("Style");
    DrawCaptionBar();
}

QRect ZovForm::ButtonRect(ButtonId b) const {
    const PictureButton& p = buttons_[static_cast<std::size_t>(b)];
    return QRect(p.left, p.top, p.width, p.height);
}

bool ZovForm::ButtonShown(ButtonId b) const { return buttons_[static_cast<std::size_t>(b)].visible; }

// ---- Drawing --------------------------------------------------------------------------------

void ZovForm::Gradient(int W1, int SW) {
    struct Start {
        int r, g, b;
        float k;
    };
    // k sets how far a channel c would change over the full height, namely c - c / k. A k of 200
    // means nearly all of c, 1.4 less than a third.
    Start st;
    switch (style_) {
        case 5: st = {150, 240, 255, 4}; break;
        case 6: st = {220, 250, 250, 3}; break;
        case 7: st = {100, 110, 120, 200}; break;
        case 8: st = {100, 100, 100, 200}; break;
        case 9: st = {120, 120, 120, 200}; break;
        case 10: st = {120, 130, 140, 200}; break;
        case 11: st = {80, 110, 150, 200}; break;
        case 12: st = {179, 196, 201, 1.5f}; break;
        default: st = {110, 150, 215, 1.4f}; break;
    }
    const int H = BarHeight;
    double c[3] = {static_cast<double>(st.r), static_cast<double>(st.g), static_cast<double>(st.b)};
    double step[3];
    // In style 8 each channel starts at 100 with k = 200, so the step is (100 - 0.5) / 29, about
    // 3.43 a row.
    for (int k = 0; k < 3; ++k) step[k] = (c[k] - c[k] / st.k) / H;
    for (int i = 0; i <= 28; ++i) {
        auto part = [](double v) { return std::clamp(static_cast<int>(std::nearbyint(v)), 0, 255); };
        strip_.Line(W1, i, SW, i, gui::RGB(part(c[0]), part(c[1]), part(c[2])));
        int d;
        // The step is subtracted, so d = 1 darkens and -1 brightens. Style 5 darkens all the way
        // and style 6 turns brighter at row 15. The others brighten for 22 rows and then darken:
        // style 8 climbs from 100 to about 175 at row 22.
        if (style_ == 5) {
            d = 1;
        } else if (style_ == 6) {
            d = i < 15 ? 1 : -1;
        } else {
            d = i < 22 ? -1 : 1;
        }
        for (int k = 0; k < 3; ++k) c[k] -= d * step[k];
    }
    const gui::Color start = gui::RGB(st.r, st.g, st.b);
    // This closing line covers the last gradient row.
    strip_.Line(W1, 28, SW, 28, ScaleColor(start, style_ == 6 ? 1.1f : 0.2f));
}

void ZovForm::DrawCaptionBar() {
    // SetPixelSize below can lead to ResizeEvent and so back here; the flag ends that second call
    // at once. It also keeps SetButtonImage from composing a half-drawn bar.
    if (drawing_) return;
    drawing_ = true;
    SyncSize();
    const int H = BarHeight;
    const int W1 = LogoWidth;
    const int SW = std::max(PixelWidth(), 1);
    strip_.Resize(SW, H);
    strip_.Cls();
    if (style_ >= 5) {
        Gradient(W1, SW);
    } else {
        // Negative styles use skin 0. If there is no skin picture, the cleared strip stays as the
        // background.
        const QImage skin = CaptionSkinArt(std::max<int>(style_, 0));
        if (!skin.isNull())
            strip_.StretchBlt(W1, 0, SW - W1, H, skin, 0, 0, skin.width(), H, gui::SRCCOPY);
    }
    static const QImage logo = LogoPlateArt();
    strip_.BitBlt(0, 0, logo.width(), logo.height(), logo, 0, 0, gui::SRCCOPY);
    // The edge and divider colours are sampled from the strip, so the background has to be painted
    // before these lines.
    strip_.Line(SW - 1, 1, SW - 1, H, strip_.GetPixel(SW - 2, H - 1));
    const gui::Color t = strip_.GetPixel(W1 + 2, 15);
    if (style_ == 2) {
        strip_.Line(W1, 2, W1, H - 2, ScaleColor(t, 1.3f));
    } else {
        strip_.Line(W1, 2, W1, H - 2, ScaleColor(t, 0.8f));
        strip_.Line(W1 + 1, 4, W1 + 1, H - 4, ScaleColor(t, 0.9f));
    }
    if (PixelHeight() != H) SetPixelSize(SW, H);
    Btn(OkBtn).width = 38;
    Btn(CloseBtn).width = 23;
    // The close button is placed first because SetButtonImage takes the others' top from it.
    Btn(CloseBtn).left = SW - 23 - 2;
    Btn(CloseBtn).top = 4;
    Btn(OkBtn).top = 4;
    Btn(CloseBtn).visible = closeEnabled_;
    if (closeEnabled_) {
        Btn(OkBtn).left = SW - 23 - 38 - 1;
        SetButtonImage(CloseBtn, 1, false);
    } else {
        Btn(OkBtn).left = SW - 38 - 1;
    }
    Btn(OkBtn).visible = buttonOk_;
    // SetButtonImage works out the left edge again, this time with room for the maximise button.
    // In a bar 400 wide with all three shown, OK starts at 313, maximise at 350 and close at 375.
    if (buttonOk_) SetButtonImage(OkBtn, 1, false);
    Btn(MaxBtn).visible = buttonMax_;
    if (buttonMax_) SetButtonImage(MaxBtn, 1, false);
    gui::FontSpec f;
    f.name = "Verdana";
    f.size = 8.25;
    f.bold = true;
    f.charset = 162;
    strip_.SetFont(f);
    // Styles 3 and 6 upwards get the other text colour; style 5 stays with white.
    strip_.SetForeColor((style_ == 3 || style_ > 5) ? 0x600000 : 0xFFFFFF);
    strip_.SetFontTransparent(true);
    strip_.SetCurrentX(W1 + 10);
    strip_.SetCurrentY(8);
    strip_.PrintInline(caption_);
    // One Compose at the end shows the finished bar, as the calls to SetButtonImage above skipped
    // theirs.
    Compose();
    drawing_ = false;
}

void ZovForm::SetButtonImage(ButtonId b, int n, bool onlyIfChanged) {
    PictureButton& btn = Btn(b);
    // Mouse moves pass true here, so moving within a button does not redraw it each time.
    if (onlyIfChanged && n == btn.shown) return;
    if (b == CloseBtn && !closeEnabled_) return;
    const int SW = PixelWidth();
    // The image is fetched anew each time because the corner pixels set below are written into it
    // and depend on the state.
    btn.image = ButtonArt(b, n);
    const PictureButton& close = Btn(CloseBtn);
    if (b == OkBtn) {
        // The minus 1 makes neighbours share a column: 38 pixels from 313 reach column 350, where
        // the maximise button begins.
        const int offset = (closeEnabled_ ? close.width : 0) + (buttonMax_ ? Btn(MaxBtn).width - 1 : 0);
        btn.left = SW - 1 - offset - btn.width;
        btn.top = close.top;
    } else if (b == MaxBtn) {
        btn.top = close.top;
        btn.left = SW - 1 - (closeEnabled_ ? close.width : 0) - btn.width;
    }
    int L, T, R, B;
    if (b == CloseBtn) {
        L = btn.left;
        T = btn.top - 1;
        R = L + btn.width;
        B = T + btn.height + 1;
    } else {
        L = btn.left - 1;
        T = btn.top - 1;
        R = L + btn.width + 1;
        B = T + btn.height + 1;
    }
    // The colour is read from the strip, left of the button and halfway down, clear of the
    // button's own frame. Button images are never drawn on the strip, so they cannot affect the
    // sample.
    const gui::Color s = b == CloseBtn ? strip_.GetPixel(L - 42, T + 12) : strip_.GetPixel(L - 2, T + 12);
    gui::Color f;
    float blend;
    if (n == 2) {
        f = b == CloseBtn ? gui::RGB(215, 202, 201) : gui::RGB(69, 191, 237);
        blend = 1.1f;
    } else {
        f = ScaleColor(s, 1.3f);
        blend = 1.0f;
    }
    btn.frame = f;
    // Frames go on the strip, and a new state draws over the same lines in its own colour. OK
    // leaves its lower left corner open and close its lower right, where the pixels below round
    // the image off.
    switch (b) {
        case OkBtn:
            strip_.Line(L, T, R, T, f);
            strip_.Line(L, T, L, B - 2, f);
            strip_.Line(L + 3, B, R, B, f);
            break;
        case CloseBtn:
            strip_.Line(L, T, R, T, f);
            strip_.Line(R, T, R, B - 2, f);
            strip_.Line(L, B, R - 2, B, f);
            break;
        default:
            strip_.Line(L, T, R, T, f);
            strip_.Line(L, T, L, B, f);
            strip_.Line(L + 1, B, R, B, f);
            break;
    }
    auto setPx = [&btn](int x, int y, gui::Color c) {
        // The test skips pixels beyond the image, which also covers a null image with width and
        // height 0.
        if (x < btn.image.width() && y < btn.image.height()) btn.image.setPixel(x, y, gui::ToQRgb(c));
    };
    if (b == OkBtn) {
        setPx(0, 18, f);
        setPx(1, 19, f);
        setPx(0, 19, ScaleColor(s, blend));
    } else if (b == CloseBtn) {
        // In a 23 x 20 image, column 22 and row 19 are the last, so these three pixels form the
        // lower right corner.
        setPx(22, 18, f);
        setPx(21, 19, f);
        setPx(22, 19, ScaleColor(s, blend));
    }
    btn.shown = n;
    if (!drawing_) Compose();
}

void ZovForm::Compose() {
    gui::Picture& s = Surface();
    s.BitBlt(0, 0, strip_.PixelWidth(), strip_.PixelHeight(), strip_, 0, 0, gui::SRCCOPY);
    // Where two buttons share a column, the later one in this list covers the earlier.
    for (ButtonId b : {OkBtn, MaxBtn, CloseBtn}) {
        const PictureButton& p = Btn(b);
        if (p.visible && !p.image.isNull()) s.BitBlt(p.left, p.top, p.width, p.height, p.image, 0, 0, gui::SRCCOPY);
    }
    Present();
}

// ---- Pointer ------------------------------------------------------------------------------------

ZovForm::ButtonId ZovForm::ButtonAt(float x, float y) const {
    const QPoint p(static_cast<int>(x), static_cast<int>(y));
    // This runs opposite to the order in Compose, so in a shared column the button seen on top
    // gets the hit.
    for (ButtonId b : {CloseBtn, MaxBtn, OkBtn})
        if (ButtonShown(b) && ButtonRect(b).contains(p)) return b;
    return NoButton;
}

void ZovForm::MouseDownEvent(int button, int shift, float x, float y) {
    // The press is remembered for other mouse buttons too, but only the left one shows the pressed
    // image.
    pressed_ = ButtonAt(x, y);
    if (pressed_ != NoButton) {
        if (button == gui::vbLeftButton) {
            SetButtonImage(pressed_, 3, false);
            if (pressed_ == CloseBtn) Present();
        }
        return;
    }
    Widget()->setCursor(button == gui::vbLeftButton ? Qt::SizeAllCursor : Qt::ArrowCursor);
    Fire(OnMouseDown, button, shift, x, y);
}

void ZovForm::MouseMoveEvent(int buttons, int shift, float x, float y) {
    // While a button is held it stays the target wherever the pointer goes, so sliding off it does
    // not start moving the dialog.
    const ButtonId over = pressed_ != NoButton ? pressed_ : ButtonAt(x, y);
    if (over != NoButton) {
        if (hover_ != NoButton && hover_ != over) SetButtonImage(static_cast<ButtonId>(hover_), 1, false);
        leaveTimer_.SetEnabled(true);
        hover_ = over;
        SetButtonImage(over, (buttons & gui::vbLeftButton) ? 3 : 2, true);
        return;
    }
    if (hover_ != NoButton) SetButtonImage(static_cast<ButtonId>(hover_), 1, true);
    hover_ = NoButton;
    leaveTimer_.SetEnabled(false);
    if (buttons & gui::vbLeftButton) {
        // The window manager moves the dialog with the pointer.
        Widget()->setCursor(Qt::SizeAllCursor);
        QWidget* top = Widget()->window();
        // moving_ lets one press start a single system move until MouseUpEvent clears it. A window
        // without a native handle yet has nothing to move.
        if (!moving_ && top != nullptr && top->windowHandle() != nullptr && top->isVisible()) {
            moving_ = true;
            top->windowHandle()->startSystemMove();
        }
        Widget()->setCursor(Qt::ArrowCursor);
    } else {
        Widget()->setCursor(Qt::ArrowCursor);
    }
    Fire(OnMouseMove, buttons, shift, x, y);
}

void ZovForm::MouseUpEvent(int, int, float, float) {
    moving_ = false;
    // pressed_ is left as it is, because ClickEvent still has to read and clear it.
    if (pressed_ == NoButton) Widget()->setCursor(Qt::ArrowCursor);
}

void ZovForm::ClickEvent(int button) {
    const ButtonId b = pressed_;
    // The press is cleared before acting, since unloading the form may end this bar's life; no
    // member is used after Unload.
    pressed_ = NoButton;
    if (button != gui::vbLeftButton || b == NoButton) return;
    const auto at = PointerPos();
    // Releasing away from the pressed button cancels the click. If no pointer position is
    // available, the click counts.
    if (at && ButtonAt(static_cast<float>(at->x()), static_cast<float>(at->y())) != b) return;
    switch (b) {
        case OkBtn:
            SetButtonImage(OkBtn, 2, false);
            // The button is shown in its hover state before the handler runs, so it does not look
            // pressed while the handler works.
            Present();
            Fire(OnClick);
            break;
        case CloseBtn:
            if (gui::Form* host = HostForm()) host->Unload();
            break;
        case MaxBtn:
            // The flag alternates 0, 1, 0 and is kept here, not read back from the form's window
            // state.
            maximised_ = std::abs(1 - maximised_);
            if (gui::Form* host = HostForm()) host->SetWindowState(maximised_ == 1 ? gui::vbMaximized : gui::vbNormal);
            break;
        default: break;
    }
}

void ZovForm::LeaveTick() {
    // The timer keeps polling while the pointer is over the bar; once it has left, the hovered
    // button returns to rest and polling ends.
    if (PointerOver()) return;
    if (hover_ != NoButton) SetButtonImage(static_cast<ButtonId>(hover_), 1, false);
    hover_ = NoButton;
    leaveTimer_.SetEnabled(false);
}

void ZovForm::ReTrans() {
    gui::Form* host = HostForm();
    if (host == nullptr) return;
    if (host->Height() < 615) host->SetHeight(615);
    if (host->Width() < 1695) host->SetWidth(1695);
    const int a = static_cast<int>(std::nearbyint(host->Width() / gui::TwipsPerPixelX()));
    const int h = static_cast<int>(std::nearbyint(host->Height() / gui::TwipsPerPixelY()));
    QRegion region;
    // Right and bottom are exclusive, and negative sizes become 0 so that QRegion gets a valid
    // rectangle.
    auto add = [&region](int l, int t, int r, int b) { region += QRegion(l, t, std::max(0, r - l), std::max(0, b - t)); };
    // Row 0 is left out altogether. For a window 300 pixels wide, row 1 spans columns 5 to 294,
    // row 2 spans 3 less...
    add(5, 1, a - 5, 2);
    add(3, 1, a - 3, 2);
    add(2, 2, a - 2, 3);
    add(1, 3, a - 1, 4);
    add(1, 4, a - 1, 5);
    add(0, 5, a, h);
    host->SetWindowRegion(region);
}

}  // namespace common

// Face painting of the push button: derived colours, the thirteen looks,
// the caption, the window shape of the bar look and the background copy of
// the transparent look.

#include <QPainter>
#include <QWidget>

#include <cmath>

#include "common/controls/button.h"
#include "common/controls/button_scheme.h"
#include "common/controls/button_skins.h"
#include "common/controls/colour_steps.h"
#include "platform/gui/form.h"

namespace common {

namespace {

int Rounded(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

void Button::RecalcColors() {
    ButtonSchemeInputs in;
    in.colorScheme = colorScheme_;
    in.buttonType = style_;
    in.backColor = backColor_;
    in.foreColor = foreColor_;
    in.foreOver = foreOver_;
    in.maskColor = maskColor_;
    // Scheme 4: the colours of the control the button stands on, else of its form.
    if (colorScheme_ == 4) {
        in.containerBack = gui::vbButtonFace;
        in.containerFore = gui::vbButtonText;
        if (auto* holder = dynamic_cast<gui::Control*>(ContainerOf())) {
            in.containerBack = holder->BackColor();
            in.containerFore = holder->ForeColor();
        } else if (gui::Form* form = HostForm()) {
            in.containerBack = form->BackColor();
            in.containerFore = form->ForeColor();
        }
    }
    const ButtonSchemeColours s = ButtonSchemeColoursOf(in, ShadeRounding::StepToZero);
    ButtonColours& c = colours_;
    c.FaceColor = s.face;
    c.CaptionColor = s.text;
    c.CaptionOverColor = s.textOver;
    c.ShadowColor = s.shadow;
    c.LightColor = s.light;
    c.HighlightColor = s.highlight;
    c.DarkShadowColor = s.darkShadow;
    c.HotColor = s.hoverFrame;
    c.HotLightColor = s.hoverFill;
    c.MaskRgb = s.mask;
    c.BarBaseColor = s.gradient;
}

// ---- Primitives -----------------------------------------------------------------------

void Button::FillOrFrameRect(int x, int y, int width, int height, Color colour, bool frameOnly) {
    const gui::RectApi r{x, y, x + width, y + height};
    if (frameOnly) {
        Surface().FrameRect(r, gui::Brush::MakeSolid(colour));
    } else {
        Surface().FillRect(r, gui::Brush::MakeSolid(colour));
    }
}

void Button::DrawPenLine(int x1, int y1, int x2, int y2, Color colour) {
    gui::Picture& s = Surface();
    const auto old = s.SelectPen(gui::Pen{gui::PS_SOLID, 1, colour});
    s.MoveToEx(x1, y1);
    s.LineTo(x2, y2);
    s.SelectPen(old);
}

void Button::SetPixelColor(int x, int y, Color colour) { Surface().SetPixel(x, y, colour); }

void Button::DrawBorder3D(Color outerTopLeft, Color outerBottomRight, Color innerTopLeft, Color innerBottomRight,
                          bool thinOnly) {
    const int W = faceWidth_;
    const int H = faceHeight_;
    DrawPenLine(0, 0, 0, H, outerTopLeft);
    DrawPenLine(0, 0, W, 0, outerTopLeft);
    DrawPenLine(W - 1, 0, W - 1, H, outerBottomRight);
    DrawPenLine(0, H - 1, W, H - 1, outerBottomRight);
    if (thinOnly) return;
    DrawPenLine(1, 1, 1, H - 1, innerTopLeft);
    DrawPenLine(1, 1, W - 1, 1, innerTopLeft);
    DrawPenLine(W - 2, 1, W - 2, H - 1, innerBottomRight);
    DrawPenLine(1, H - 2, W - 1, H - 2, innerBottomRight);
}

// ---- The face ---------------------------------------------------------------------------

void Button::PaintButton(int state, bool force) {
    SyncSize();
    if (checkBoxBehaviour_ && value_) state = 2;
    if (!force && caption_ == lastCaption_ && state == lastState_) return;
    if (faceHeight_ == 0 || !refreshOn_) return;
    lastState_ = state;
    lastCaption_ = caption_;
    Surface().SetBackColor(colours_.FaceColor);
    Surface().SetFont(Font());
    const bool swapped = colorScheme_ == 2 && (isHovering_ || value_);
    const Color kept = backColor_;
    if (swapped) {
        backColor_ = backOver_;
        RecalcColors();
    }
    FillOrFrameRect(0, 0, faceWidth_, faceHeight_, colours_.FaceColor);
    DrawLook(state);
    DrawButtonPicture(!enabled_ ? 2 : (state == 2 ? 1 : 0));
    if (swapped) {
        backColor_ = kept;
        RecalcColors();
    }
}

void Button::DrawLook(int state) {
    const int W = faceWidth_;
    const int H = faceHeight_;
    const ButtonColours& c = colours_;
    const bool pressed = state == 2;
    const bool hover = isHovering_;
    auto thinRaised = [&] { DrawBorder3D(c.HighlightColor, c.ShadowColor, 0, 0, true); };
    auto thinSunken = [&] { DrawBorder3D(c.ShadowColor, c.HighlightColor, 0, 0, true); };
    switch (style_) {
        case 1:
            if (!enabled_) {
                DrawCaption(3);
                DrawBorder3D(c.HighlightColor, c.DarkShadowColor, c.LightColor, c.ShadowColor, false);
            } else if (pressed) {
                DrawCaption(2);
                DrawBorder3D(c.DarkShadowColor, c.HighlightColor, c.ShadowColor, c.LightColor, false);
            } else {
                DrawCaption(hover ? 1 : 0);
                DrawBorder3D(c.HighlightColor, c.DarkShadowColor, c.LightColor, c.ShadowColor, false);
            }
            break;
        case 2:
        case 9:
            if (!enabled_) {
                DisabledBar();
            } else if (pressed) {
                PressedBar(false);
            } else if (!hover) {
                BarDown(c.BarBaseColor);
                DrawCaption(0);
                BarFrame(true);
                PlainBevel();
            } else {
                BarDown(style_ == 9 ? 0xFFF0D0 : c.BarBaseColor);
                DrawCaption(1);
                BarFrame(true);
                HotBevel();
            }
            break;
        case 3:
            if (!enabled_) {
                DrawCaption(3);
                thinRaised();
            } else if (pressed) {
                PressedBar(true);
            } else if (hover) {
                BarDown(c.BarBaseColor);
                DrawCaption(1);
                FillOrFrameRect(0, 0, W, H, 0xB0B0B0, true);
                PlainBevel();
            } else {
                DrawCaption(0);
                thinRaised();
            }
            break;
        case 4:
            if (!enabled_) {
                DrawCaption(3);
                thinRaised();
            } else if (pressed) {
                DrawCaption(2);
                thinSunken();
            } else {
                DrawCaption(hover ? 1 : 0);
                thinRaised();
            }
            break;
        case 5:
            if (!enabled_) {
                DrawCaption(3);
            } else if (pressed) {
                DrawCaption(2);
                thinSunken();
            } else if (hover) {
                DrawCaption(1);
                thinRaised();
            } else {
                DrawCaption(0);
            }
            break;
        case 6:
            if (!enabled_) {
                DrawCaption(4);
            } else if (pressed) {
                if (hover) {
                    FillOrFrameRect(0, 0, W, H,
                                    colorScheme_ == 2 ? ShadeColor(c.HotLightColor, -32) : TintColor(c.HotColor, 128));
                }
                DrawCaption(2);
                FillOrFrameRect(0, 0, W, H, c.HotColor, true);
            } else if (hover) {
                FillOrFrameRect(1, 1, W, H, c.HotLightColor);
                DrawCaption(1);
                FillOrFrameRect(0, 0, W, H, c.HotColor, true);
            } else {
                DrawCaption(0);
            }
            break;
        case 7:
            if (!enabled_) {
                DrawCaption(3);
                thinRaised();
            } else if (pressed) {
                FillOrFrameRect(0, 0, W, H, hover ? 0xD0D0D0 : gui::TranslateColor(backOver_));
                DrawCaption(2);
                thinSunken();
            } else if (hover) {
                const float s = 80.0f / static_cast<float>(H);
                for (int i = 1; i <= H; ++i)
                    DrawPenLine(0, i, W, i, ShadeColor(0xFFFFFF, Rounded(-s * static_cast<float>(i))));
                DrawCaption(1);
                thinRaised();
            } else {
                DrawCaption(0);
                thinRaised();
            }
            break;
        case 8:
            if (!background_.isNull()) Surface().BitBlt(0, 0, W, H, background_, 0, 0, gui::SRCCOPY);
            DrawCaption(!enabled_ ? 3 : (pressed ? 2 : (hover ? 1 : 0)));
            break;
        case 10:
        case 11:
        case 12:
        case 13:
            if (!enabled_) {
                SkinPicture();
                DrawCaption(3);
            } else if (pressed) {
                FillOrFrameRect(0, 0, W, H, gui::TranslateColor(backOver_));
                DrawCaption(2);
                thinSunken();
            } else if (hover) {
                DrawCaption(1);
                DrawBorder3D(c.ShadowColor, c.ShadowColor, 0, 0, true);
            } else {
                SkinPicture();
                DrawCaption(0);
            }
            break;
        default: break;
    }
}

void Button::SkinPicture() {
    QImage skin;
    switch (style_) {
        case 10: skin = ButtonSkinX(barType_); break;
        case 11: skin = ButtonSkinY(barType_); break;
        case 12: skin = ButtonSkinTopBar(); break;
        case 13: skin = ButtonSkinFormOver(); break;
        default: break;
    }
    // A bar type without a skin picture keeps the plain face.
    if (skin.isNull()) return;
    Surface().StretchBlt(0, 0, faceWidth_, faceHeight_, skin, 0, 0, skin.width(), skin.height(), gui::SRCCOPY);
}

// ---- Bar looks -----------------------------------------------------------------------------

void Button::BarDown(Color base) {
    const int W = faceWidth_;
    const int H = faceHeight_;
    const float s = 25.0f / static_cast<float>(H);
    for (int i = 1; i <= H; ++i) DrawPenLine(0, i, W, i, ShadeColor(base, Rounded(-s * static_cast<float>(i)), true));
}

void Button::BarFrame(bool corners) {
    const int W = faceWidth_;
    const int H = faceHeight_;
    if (!corners) {
        FillOrFrameRect(0, 0, W, H, 0xB0B0B0, true);
        return;
    }
    FillOrFrameRect(0, 0, W, H, 0x733C00, true);
    SetPixelColor(1, 1, 0x7B4D10);
    SetPixelColor(1, H - 2, 0x7B4D10);
    SetPixelColor(W - 2, 1, 0x7B4D10);
    SetPixelColor(W - 2, H - 2, 0x7B4D10);
}

void Button::PlainBevel() {
    const int W = faceWidth_;
    const int H = faceHeight_;
    const Color b = colours_.BarBaseColor;
    DrawPenLine(2, H - 2, W - 2, H - 2, ShadeColor(b, -48, true));
    DrawPenLine(1, H - 3, W - 2, H - 3, ShadeColor(b, -32, true));
    DrawPenLine(W - 2, 2, W - 2, H - 2, ShadeColor(b, -36, true));
    DrawPenLine(W - 3, 3, W - 3, H - 3, ShadeColor(b, -24, true));
    DrawPenLine(2, 1, W - 2, 1, ShadeColor(b, 16, true));
    DrawPenLine(1, 2, W - 2, 2, ShadeColor(b, 10, true));
    DrawPenLine(1, 2, 1, H - 2, ShadeColor(b, -5, true));
    DrawPenLine(2, 3, 2, H - 3, ShadeColor(b, -10, true));
}

void Button::HotBevel() {
    const int W = faceWidth_;
    const int H = faceHeight_;
    FillOrFrameRect(1, 2, W - 2, H - 4, 0xFFA231, true);
    DrawPenLine(2, H - 2, W - 2, H - 2, 0xE78600);
    DrawPenLine(2, 1, W - 2, 1, 0xFFE3CE);
    DrawPenLine(1, 2, W - 1, 2, 0xFFCB8C);
    DrawPenLine(2, 3, 2, H - 3, 0xFFBB6B);
    DrawPenLine(W - 3, 3, W - 3, H - 3, 0xFFBB6B);
}

void Button::PressedBar(bool style3Frame) {
    const int W = faceWidth_;
    const int H = faceHeight_;
    const Color base = colours_.BarBaseColor;
    const Color P = ShadeColor(base, -32, true);
    const float s = 25.0f / static_cast<float>(H);
    for (int i = 1; i <= H; ++i)
        DrawPenLine(0, H - i, W, H - i, ShadeColor(P, Rounded(-s * static_cast<float>(i)), true));
    DrawCaption(2);
    BarFrame(!style3Frame);
    DrawPenLine(2, H - 2, W - 2, H - 2, ShadeColor(P, 16, true));
    DrawPenLine(1, H - 3, W - 2, H - 3, ShadeColor(P, 10, true));
    DrawPenLine(W - 2, 2, W - 2, H - 2, ShadeColor(P, 5, true));
    DrawPenLine(W - 3, 3, W - 3, H - 3, base);
    DrawPenLine(2, 1, W - 2, 1, ShadeColor(P, -32, true));
    DrawPenLine(1, 2, W - 2, 2, ShadeColor(P, -24, true));
    DrawPenLine(1, 2, 1, H - 2, ShadeColor(P, -32, true));
    DrawPenLine(2, 2, 2, H - 2, ShadeColor(P, -22, true));
}

void Button::DisabledBar() {
    const int W = faceWidth_;
    const int H = faceHeight_;
    const Color base = colours_.BarBaseColor;
    FillOrFrameRect(0, 0, W, H, ShadeColor(base, -24, true));
    DrawCaption(5);
    FillOrFrameRect(0, 0, W, H, ShadeColor(base, -84, true), true);
    const Color corner = ShadeColor(base, -72, true);
    SetPixelColor(1, 1, corner);
    SetPixelColor(1, H - 2, corner);
    SetPixelColor(W - 2, 1, corner);
    SetPixelColor(W - 2, H - 2, corner);
}

// ---- Caption ----------------------------------------------------------------------------------

void Button::DrawCaptionText(const gui::RectApi& rect, Color colour) {
    gui::Picture& s = Surface();
    s.SetTextColor(colour);
    s.SetBkMode(gui::TRANSPARENT);
    gui::RectApi r = rect;
    s.DrawText(caption_, r, gui::DT_CENTER | gui::DT_VCENTER | gui::DT_WORDBREAK);
}

void Button::DrawCaption(int state) {
    lastCaptionState_ = state;
    const ButtonColours& c = colours_;
    switch (state) {
        case 0:
            DrawCaptionEffect(textRect_);
            DrawCaptionText(textRect_, c.CaptionColor);
            break;
        case 1:
        case 2:
            DrawCaptionEffect(textRect_);
            DrawCaptionText(textRect_, c.CaptionOverColor);
            break;
        case 3:
            DrawCaptionText(embossRect_, c.HighlightColor);
            DrawCaptionText(textRect_, c.ShadowColor);
            break;
        case 4: DrawCaptionText(textRect_, c.ShadowColor); break;
        case 5: DrawCaptionText(textRect_, ShadeColor(c.BarBaseColor, -104, true)); break;
        default: DrawCaptionText(textRect_, Surface().GetTextColor()); break;
    }
}

void Button::DrawCaptionEffect(const gui::RectApi& rect) {
    if (specialEffect_ <= 0) return;
    const ButtonColours& c = colours_;
    Color base = c.FaceColor;
    if (style_ == 3 || style_ == 4) {
        base = c.BarBaseColor;
    } else if (lastState_ == 0 && isHovering_ && colorScheme_ != 2 && style_ == 6) {
        base = c.HotLightColor;
    }
    const int first = specialEffect_ == 2 ? 40 : -40;
    DrawCaptionText({rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1}, ShadeColor(base, first));
    if (specialEffect_ <= 2)
        DrawCaptionText({rect.left - 1, rect.top - 1, rect.right - 1, rect.bottom - 1}, ShadeColor(base, -first));
}

// ---- Window shape and background ------------------------------------------------------------

void Button::BuildButtonRegion() {
    const int W = faceWidth_;
    const int H = faceHeight_;
    faceRegion_ = QRegion();
    if (style_ != 2 || W <= 0 || H <= 0) return;
    QRegion region(0, 0, W, H);
    const QPoint cut[] = {{0, 0},     {1, 0},     {0, 1},         {W - 1, 0},     {W - 2, 0},     {W - 1, 1},
                          {0, H - 1}, {1, H - 1}, {0, H - 2},     {W - 1, H - 1}, {W - 2, H - 1}, {W - 1, H - 2}};
    for (const QPoint& p : cut) region -= QRegion(p.x(), p.y(), 1, 1);
    faceRegion_ = region;
}

void Button::CaptureBackground() {
    // The transparent look copies what the container shows under the button
    // from the container's persistent drawing.
    const QImage* under = ContainerOf() ? ContainerOf()->BackgroundImage() : nullptr;
    const int W = std::max(faceWidth_, 1);
    const int H = std::max(faceHeight_, 1);
    if (background_.size() != QSize(W, H)) background_ = QImage(W, H, QImage::Format_RGB32);
    background_.fill(gui::ToQRgb(colours_.FaceColor));
    if (under == nullptr || under->isNull()) return;
    inCapture_ = true;
    const QPoint at = Widget()->pos();
    QPainter p(&background_);
    p.drawImage(QPoint(0, 0), *under, QRect(at, QSize(W, H)));
    inCapture_ = false;
}

}  // namespace common

// Drawing of the editor's push button: the faces of every ButtonType in the
// normal, hovered, pressed and disabled states, the caption and the picture.

#include <QColor>
#include <QWidget>

#include "platform/rt/convert.h"
#include "zur/editor_button.h"

namespace zur {

namespace {

// rshade: the blue part shaded relative to itself.
Color RShade(Color c, int amount) { return ShadeColor(c, amount, true); }

// The gradient amount of line y of a face H pixels high: -y * 25 / H with
// 25 / H held as a 32-bit float, rounded to the nearest (halves to even).
int GradientAmount(int y, int H) {
    const float step = 25.0f / static_cast<float>(H);
    return static_cast<int>(rt::RoundEven(-static_cast<double>(y) * static_cast<double>(step)));
}

gui::RectApi Moved(const gui::RectApi& r, int dx, int dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

}  // namespace

void Button::RedrawButton(int state, bool force) {
    if (checkBoxBehaviour_ && value_) state = 2;
    if (!(force || caption_ != lastCaption_ || state != lastState_)) return;
    if (H_ == 0 || !shown_) return;
    lastState_ = state;
    lastCaption_ = caption_;
    surface_.SetBackColor(colours_.face);

    const bool swap = hovered_ && colorScheme_ == 2;
    const Color saved = backColor_;
    if (swap) {
        backColor_ = backOver_;
        Recalc();
    }
    Fill(0, 0, W_, H_, colours_.face);
    if (!enabled_) {
        DrawDisabledFace();
        DrawButtonPicture(2);
    } else if (state == 0) {
        DrawNormalFace();
        DrawButtonPicture(0);
    } else if (state == 2) {
        DrawPressedFace();
        DrawButtonPicture(1);
    }
    if (swap) {
        backColor_ = saved;
        Recalc();
    }
    if (QWidget* w = Widget()) w->update();
}

// ---- Primitives --------------------------------------------------------------

void Button::Fill(int x, int y, int w, int h, Color c) {
    surface_.FillRect(gui::RectApi{x, y, x + w, y + h}, gui::Brush::MakeSolid(c));
}

void Button::Frame(int x, int y, int w, int h, Color c) {
    surface_.FrameRect(gui::RectApi{x, y, x + w, y + h}, gui::Brush::MakeSolid(c));
}

void Button::PenLine(int x1, int y1, int x2, int y2, Color c) {
    const auto old = surface_.SelectPen(gui::Pen{gui::PS_SOLID, 1, c});
    const int oldRop = surface_.SetROP2(gui::R2_COPYPEN);
    surface_.MoveToEx(x1, y1);
    surface_.LineTo(x2, y2);
    surface_.SetROP2(oldRop);
    surface_.SelectPen(old);
}

void Button::Pixel(int x, int y, Color c) { surface_.SetPixel(x, y, c); }

void Button::Border(Color outerTopLeft, Color outerBottomRight, Color innerTopLeft, Color innerBottomRight,
                    bool single) {
    const int W = W_;
    const int H = H_;
    PenLine(0, 0, W - 1, 0, outerTopLeft);
    PenLine(0, 0, 0, H - 1, outerTopLeft);
    PenLine(W - 1, 0, W - 1, H, outerBottomRight);
    PenLine(0, H - 1, W, H - 1, outerBottomRight);
    if (single) return;
    PenLine(1, 1, W - 2, 1, innerTopLeft);
    PenLine(1, 1, 1, H - 2, innerTopLeft);
    PenLine(W - 2, 1, W - 2, H - 1, innerBottomRight);
    PenLine(1, H - 2, W - 1, H - 2, innerBottomRight);
}

void Button::CornerPixels(Color c) {
    Pixel(1, 1, c);
    Pixel(1, H_ - 2, c);
    Pixel(W_ - 2, 1, c);
    Pixel(W_ - 2, H_ - 2, c);
}

// ---- Faces ---------------------------------------------------------------------

void Button::DrawNormalFace() {
    const int W = W_;
    const int H = H_;
    const ButtonColours& k = colours_;
    const int n = hovered_ ? 1 : 0;
    switch (buttonType_) {
        case 1:
            DrawButtonState(n);
            Border(k.highlight, k.darkShadow, k.light, k.shadow, false);
            break;
        case 2: {
            const Color G = k.gradient;
            for (int y = 1; y <= H; ++y) PenLine(0, y, W, y, RShade(G, GradientAmount(y, H)));
            DrawButtonState(n);
            Frame(0, 0, W, H, 0x733C00);
            CornerPixels(0x7B4D10);
            if (hovered_) {
                Frame(1, 2, W - 2, H - 4, 0x31B2FF);
                PenLine(2, H - 2, W - 2, H - 2, 0x0096E7);
                PenLine(2, 1, W - 2, 1, 0xCEF3FF);
                PenLine(1, 2, W - 1, 2, 0x8CDBFF);
                PenLine(2, 3, 2, H - 3, 0x6BCBFF);
                PenLine(W - 3, 3, W - 3, H - 3, 0x6BCBFF);
            } else {
                PenLine(2, H - 2, W - 2, H - 2, RShade(G, -48));
                PenLine(1, H - 3, W - 2, H - 3, RShade(G, -32));
                PenLine(W - 2, 2, W - 2, H - 2, RShade(G, -36));
                PenLine(W - 3, 3, W - 3, H - 3, RShade(G, -24));
                PenLine(2, 1, W - 2, 1, RShade(G, 16));
                PenLine(1, 2, W - 2, 2, RShade(G, 10));
                PenLine(1, 2, 1, H - 2, RShade(G, -5));
                PenLine(2, 3, 2, H - 3, RShade(G, -10));
            }
            break;
        }
        case 3: {
            Fill(1, 1, W - 2, H - 2, k.light);
            DrawButtonState(enabled_ ? n : 3);
            Frame(0, 0, W, H, k.darkShadow);
            CornerPixels(k.darkShadow);
            PenLine(1, 2, 2, 0, k.face);
            PenLine(3, 2, W - 3, 2, k.highlight);
            PenLine(2, 2, 2, H - 3, k.highlight);
            Pixel(3, 3, k.highlight);
            PenLine(W - 3, 1, W - 3, H - 3, k.face);
            PenLine(1, H - 3, W - 3, H - 3, k.face);
            Pixel(W - 4, H - 4, k.face);
            PenLine(W - 2, 2, W - 2, H - 2, k.shadow);
            PenLine(2, H - 2, W - 2, H - 2, k.shadow);
            Pixel(W - 3, H - 3, k.shadow);
            break;
        }
        case 4:
            DrawButtonState(n);
            Border(k.highlight, k.shadow, 0, 0, true);
            break;
        case 5:
            DrawButtonState(n);
            if (hovered_) Border(k.highlight, k.shadow, 0, 0, true);
            break;
        case 6:
            if (hovered_) Fill(1, 1, W, H, k.hoverFill);
            DrawButtonState(n);
            if (hovered_) Frame(0, 0, W, H, k.hoverFrame);
            break;
        case 7:
            if (hovered_) {
                Fill(1, 1, W, H, k.hoverFill);
                DrawButtonState(1);
                Frame(0, 0, W, H, k.hoverFrame);
            } else {
                DrawButtonState(0);
                Border(k.highlight, k.shadow, 0, 0, true);
            }
            break;
        case 8:
            if (!capture_.isNull()) surface_.BitBlt(0, 0, W, H, capture_, 0, 0, gui::SRCCOPY);
            DrawButtonState(n);
            break;
        case 12:
            DrawButtonState(n);
            if (hovered_) Border(k.highlight, k.darkShadow, k.light, k.shadow, false);
            break;
        default: break;
    }
}

void Button::DrawPressedFace() {
    const int W = W_;
    const int H = H_;
    const ButtonColours& k = colours_;
    switch (buttonType_) {
        case 1:
            DrawButtonState(2);
            Border(k.darkShadow, k.highlight, k.shadow, k.light, false);
            break;
        case 2: {
            const Color G = k.gradient;
            const Color B = RShade(G, -32);
            for (int i = 1; i <= H; ++i) PenLine(0, H - i, W, H - i, RShade(B, GradientAmount(i, H)));
            DrawButtonState(2);
            Frame(0, 0, W, H, 0x733C00);
            CornerPixels(0x7B4D10);
            PenLine(2, H - 2, W - 2, H - 2, RShade(B, 16));
            PenLine(1, H - 3, W - 2, H - 3, RShade(B, 10));
            PenLine(W - 2, 2, W - 2, H - 2, RShade(B, 5));
            PenLine(W - 3, 3, W - 3, H - 3, G);
            PenLine(2, 1, W - 2, 1, RShade(B, -32));
            PenLine(1, 2, W - 2, 2, RShade(B, -24));
            PenLine(1, 2, 1, H - 2, RShade(B, -32));
            PenLine(2, 2, 2, H - 2, RShade(B, -22));
            break;
        }
        case 3: {
            const Color s16 = ShadeColor(k.shadow, -16);
            const Color s32 = ShadeColor(k.shadow, -32);
            const Color s64 = ShadeColor(k.shadow, -64);
            Fill(1, 1, W - 2, H - 2, s16);
            colours_.gradient = s16;
            DrawButtonState(2);
            colours_.gradient = ShadeColor(k.face, 48);
            Frame(0, 0, W, H, k.darkShadow);
            Frame(1, 1, W - 2, H - 2, s64);
            Frame(2, 2, W - 4, H - 4, s32);
            Pixel(2, 2, s64);
            Pixel(3, 3, s32);
            CornerPixels(k.darkShadow);
            PenLine(W - 3, 1, W - 3, H - 3, k.shadow);
            PenLine(1, H - 3, W - 2, H - 3, k.shadow);
            Pixel(W - 4, H - 4, k.shadow);
            PenLine(W - 2, 3, W - 2, H - 2, s16);
            PenLine(3, H - 2, W - 2, H - 2, s16);
            PenLine(W - 2, H - 3, W - 4, H - 1, s32);
            Pixel(2, H - 2, s32);
            Pixel(W - 2, 2, s32);
            break;
        }
        case 4:
        case 5:
            DrawButtonState(2);
            Border(k.shadow, k.highlight, 0, 0, true);
            break;
        case 6:
            if (hovered_) {
                Fill(0, 0, W, H, colorScheme_ == 2 ? ShadeColor(k.hoverFill, -32) : TintColor(k.hoverFrame, 128));
            }
            DrawButtonState(2);
            Frame(0, 0, W, H, k.hoverFrame);
            break;
        case 7:
            if (hovered_) Fill(0, 0, W, H, 0xF0D0D0);
            DrawButtonState(2);
            Border(k.shadow, k.highlight, 0, 0, true);
            break;
        case 8:
            if (!capture_.isNull()) surface_.BitBlt(0, 0, W, H, capture_, 0, 0, gui::SRCCOPY);
            DrawButtonState(2);
            break;
        default: break;
    }
}

void Button::DrawDisabledFace() {
    const int W = W_;
    const int H = H_;
    const ButtonColours& k = colours_;
    switch (buttonType_) {
        case 1:
            DrawButtonState(3);
            Border(k.highlight, k.darkShadow, k.light, k.shadow, false);
            break;
        case 2: {
            const Color G = k.gradient;
            Fill(0, 0, W, H, RShade(G, -24));
            DrawButtonState(5);
            Frame(0, 0, W, H, RShade(G, -84));
            CornerPixels(RShade(G, -72));
            break;
        }
        case 3: DrawNormalFace(); break;
        case 4:
        case 7:
            DrawButtonState(3);
            Border(k.highlight, k.shadow, 0, 0, true);
            break;
        case 5: DrawButtonState(3); break;
        case 6: DrawButtonState(4); break;
        case 8:
            if (!capture_.isNull()) surface_.BitBlt(0, 0, W, H, capture_, 0, 0, gui::SRCCOPY);
            DrawButtonState(3);
            break;
        default: break;
    }
}

// ---- Caption -------------------------------------------------------------------

void Button::DrawCaptionText(const gui::RectApi& r, Color colour) {
    surface_.SetFont(Font());
    surface_.SetTextColor(colour);
    surface_.SetBkMode(gui::TRANSPARENT);
    gui::RectApi box = r;
    surface_.DrawText(caption_, box, gui::DT_CENTER | gui::DT_WORDBREAK | gui::DT_NOCLIP);
}

void Button::DrawButtonState(int captionState) {
    lastCaptionState_ = captionState;
    const ButtonColours& k = colours_;
    Color colour = k.text;
    switch (captionState) {
        case 0:
            DrawCaptionEffect(centred_);
            colour = k.text;
            break;
        case 1:
            DrawCaptionEffect(centred_);
            colour = k.textOver;
            break;
        case 2:
            DrawCaptionEffect(pressed_);
            colour = buttonType_ == 3 ? k.light : k.textOver;
            break;
        case 3:
            DrawCaptionText(pressed_, k.highlight);
            colour = k.shadow;
            break;
        case 4: colour = k.shadow; break;
        case 5: colour = RShade(k.gradient, -104); break;
        default: break;
    }
    DrawCaptionText(textRect_, colour);
}

void Button::DrawCaptionEffect(const gui::RectApi& r) {
    if (specialEffect_ <= 0) return;
    const ButtonColours& k = colours_;
    Color base = k.face;
    if (buttonType_ == 3 || buttonType_ == 4) {
        base = k.gradient;
    } else if (buttonType_ == 6 && hovered_ && lastState_ == 0 && colorScheme_ != 2) {
        base = k.hoverFill;
    }
    const Color dark = ShadeColor(base, -40);
    const Color lightC = ShadeColor(base, 40);
    DrawCaptionText(Moved(r, 1, 1), specialEffect_ == 2 ? lightC : dark);
    if (specialEffect_ == 1 || specialEffect_ == 2) {
        DrawCaptionText(Moved(r, -1, -1), specialEffect_ == 2 ? dark : lightC);
    }
}

// ---- Picture -------------------------------------------------------------------

void Button::RenderPicture(int x, int y, const QImage& picture, Color silhouette, bool darkOnly, bool grey) {
    if (picture.isNull() || pw_ == 0 || ph_ == 0) return;
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = std::min(pw_, img.width());
    const int h = std::min(ph_, img.height());
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const QRgb q = img.pixel(i, j);
            if (qAlpha(q) < 128) continue;
            const Color c = gui::FromQRgb(q);
            if (useMaskColor_ && surface_.GetNearestColor(c) == colours_.mask) continue;
            const int r = gui::RedOf(c);
            const int g = gui::GreenOf(c);
            const int b = gui::BlueOf(c);
            Color out = c;
            if (silhouette >= 0) {
                if (darkOnly && r + g + b > 384) continue;
                out = silhouette;
            } else if (grey) {
                const int v = static_cast<int>(rt::RoundEven(0.30 * r + 0.59 * g + 0.11 * b));
                out = gui::RGB(v, v, v);
            }
            surface_.SetPixel(x + i, y + j, out);
        }
    }
}

void Button::DrawPictureEffect(int offset, const QImage& picture) {
    if (specialEffect_ <= 0) return;
    const ButtonColours& k = colours_;
    Color base = k.hoverFill;
    if (buttonType_ == 2) {
        base = k.gradient;
    } else if (offset != -1 || colorScheme_ == 2) {
        base = k.face;
    }
    const Color dark = ShadeColor(base, -40);
    const Color lightC = ShadeColor(base, 40);
    RenderPicture(px_ + offset + 1, py_ + offset + 1, picture, specialEffect_ == 2 ? lightC : dark, false, false);
    if (specialEffect_ == 1 || specialEffect_ == 2) {
        RenderPicture(px_ + offset - 1, py_ + offset - 1, picture, specialEffect_ == 2 ? dark : lightC, false,
                      false);
    }
}

void Button::DrawButtonPicture(int pictureState) {
    if (pictureNormal_.isNull()) return;
    const ButtonColours& k = colours_;
    const QImage& normal = pictureNormal_;
    switch (pictureState) {
        case 0:
            if (!hovered_) {
                DrawPictureEffect(0, normal);
                RenderPicture(px_, py_, normal, -1, false, useGreyscale_);
            } else if (buttonType_ == 6 || buttonType_ == 7) {
                DrawPictureEffect(-1, normal);
                RenderPicture(px_ + 1, py_ + 1, normal, k.shadow, false, false);
                RenderPicture(px_ - 1, py_ - 1, normal, -1, false, false);
            } else {
                const QImage& shown = (!pictureOver_.isNull() && !checkBoxBehaviour_) ? pictureOver_ : normal;
                DrawPictureEffect(0, shown);
                RenderPicture(px_, py_, shown, -1, false, false);
            }
            break;
        case 1:
            if (pictureOver_.isNull() || buttonType_ == 6) {
                if (buttonType_ == 9) {
                    DrawPictureEffect(0, normal);
                    RenderPicture(px_, py_, normal, -1, false, false);
                } else {
                    DrawPictureEffect(1, normal);
                    RenderPicture(px_ + 1, py_ + 1, normal, -1, false, false);
                }
            } else {
                RenderPicture(px_ + 1, py_ + 1, pictureOver_, -1, false, false);
            }
            break;
        case 2:
            if (buttonType_ == 3) {
                RenderPicture(px_ + 1, py_ + 1, normal, -1, false, true);
            } else if (buttonType_ == 9 || buttonType_ == 10) {
                RenderPicture(px_, py_, normal, k.shadow, true, false);
            } else {
                RenderPicture(px_ + 1, py_ + 1, normal, k.highlight, true, false);
                RenderPicture(px_, py_, normal, k.shadow, true, false);
            }
            break;
        default: break;
    }
    if (picturePosition_ == 4) DrawButtonState(lastCaptionState_);
}

}  // namespace zur

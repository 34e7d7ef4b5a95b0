// Drawing of the editor's push button: the faces of every ButtonType in the
// normal, hovered, pressed and disabled states (by the face painter both
// button kinds share, common/controls/button_face.h), the caption and the
// picture.

#include <QColor>
#include <QWidget>

#include "common/controls/button_face.h"
#include "platform/rt/convert.h"
#include "zur/editor_button.h"

namespace zur {

namespace {

// rshade: the blue part shaded relative to itself.
Color RShade(Color c, int amount) { return ShadeColor(c, amount, true); }

// What the editor's button paints its own way in the looks it shares with
// the viewer's button: its shades rounded to the nearest, the gradient rows'
// amounts worked out in double from the single-precision step, and its
// hover bevel colours.
const common::FaceKind kEditorFace{common::ShadeRounding::HalvesToEven, false, 0x31B2FF, 0x0096E7, 0xCEF3FF,
                                   0x8CDBFF, 0x6BCBFF};

// Types not listed here, 9 and 10 among them, get FaceLook::None, but DrawButtonPicture still
// treats those two specially.
common::FaceLook LookOfType(int type) {
    using common::FaceLook;
    switch (type) {
        case 1: return FaceLook::Raised;
        case 2: return FaceLook::RoundedGradient;
        case 3: return FaceLook::Bevelled;
        case 4: return FaceLook::ThinBorder;
        case 5: return FaceLook::BorderOnHover;
        case 6: return FaceLook::FlatHighlight;
        case 7: return FaceLook::FlatHighlightBordered;
        case 8: return FaceLook::Captured;
        case 12: return FaceLook::RaisedOnHover;
        default: return FaceLook::None;
    }
}

// Opposite edges shift by the same amount, so the size stays and the moved copy wraps its text
// like the original.
gui::RectApi Moved(const gui::RectApi& r, int dx, int dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

}  // namespace

// Paints into surface_, then asks the widget to update. Without force, a call with the same
// caption and state is dropped. Hover, colours and pictures are not part of that test, so a change
// in one of them needs force to become visible.
void Button::RedrawButton(int state, bool force) {
    // Replaced before the comparison below, so a ticked check-box button is compared and recorded
    // as pressed (2) whatever state was asked for.
    if (checkBoxBehaviour_ && value_) state = 2;
    if (!(force || caption_ != lastCaption_ || state != lastState_)) return;
    // Returning before lastState_ and lastCaption_ are recorded keeps a skipped change pending:
    // the next call still sees the difference.
    if (H_ == 0 || !shown_) return;
    // Recorded before painting, because DrawCaptionEffect reads lastState_ while it picks its base
    // colour.
    lastState_ = state;
    lastCaption_ = caption_;
    surface_.SetBackColor(colours_.face);

    // In scheme 2 the hover colour replaces backColor_ for this one drawing. Recalc has to follow
    // both the replacement and the restoring, or the derived colours would not match backColor_.
    const bool swap = hovered_ && colorScheme_ == 2;
    const Color saved = backColor_;
    if (swap) {
        backColor_ = backOver_;
        Recalc();
    }
    Fill(0, 0, W_, H_, colours_.face);
    // A disabled button looks the same for every state. In each branch the face comes before the
    // picture, which lies on top of it and may need the caption state noted meanwhile.
    if (!enabled_) {
        DrawFace(false);
        DrawButtonPicture(2);
    } else if (state == 0) {
        DrawFace(false);
        DrawButtonPicture(0);
    } else if (state == 2) {
        DrawFace(true);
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

// ---- Faces ---------------------------------------------------------------------

void Button::DrawFace(bool pressed) {
    common::FacePaint face;
    face.surface = &surface_;
    face.width = W_;
    face.height = H_;
    face.colours = &colours_;
    face.look = LookOfType(buttonType_);
    face.enabled = enabled_;
    face.pressed = pressed;
    face.hovered = hovered_;
    face.colorScheme = colorScheme_;
    face.backOver = backOver_;
    face.capture = &capture_;
    // The shared painter chooses the caption state and hands it back here; DrawButtonState
    // remembers it for DrawButtonPicture.
    face.caption = [this](int captionState) { DrawButtonState(captionState); };
    common::PaintButtonFace(kEditorFace, face);
}

// ---- Caption -------------------------------------------------------------------

void Button::DrawCaptionText(const gui::RectApi& r, Color colour) {
    surface_.SetFont(Font());
    surface_.SetTextColor(colour);
    surface_.SetBkMode(gui::TRANSPARENT);
    gui::RectApi box = r;
    // DT_CENTER centres each line sideways only, so the top of the rectangle decides the height.
    // DT_NOCLIP lets long text run past the rectangle instead of being cut.
    surface_.DrawText(caption_, box, gui::DT_CENTER | gui::DT_WORDBREAK | gui::DT_NOCLIP);
}

// The caption goes last, at textRect_, over any shifted copies. States 0 to 2 put the special
// effect beneath it, state 3 a highlight copy, and states 4 and 5 change only the colour.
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

// Effect 1 puts a dark copy one pixel right and down and a light one left and up; effect 2 swaps
// the shades. Any higher value draws the dark copy alone.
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
    // The smaller size bounds the loops: a picture larger than pw_ by ph_ is cropped, not scaled,
    // and a smaller one is not read past its edges.
    const int w = std::min(pw_, img.width());
    const int h = std::min(ph_, img.height());
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const QRgb q = img.pixel(i, j);
            // Transparency is all or nothing: alpha 127 is skipped, 128 is painted fully opaque.
            if (qAlpha(q) < 128) continue;
            const Color c = gui::FromQRgb(q);
            // Tested on the picture's own colour, before silhouette or grey replaces it, so masked
            // pixels stay out of every variant.
            if (useMaskColor_ && surface_.GetNearestColor(c) == colours_.mask) continue;
            const int r = gui::RedOf(c);
            const int g = gui::GreenOf(c);
            const int b = gui::BlueOf(c);
            Color out = c;
            // Callers pass -1 for no silhouette, since 0 is black and a valid one. A silhouette
            // takes precedence over grey.
            if (silhouette >= 0) {
                // (128, 128, 128) adds up to 384 and is painted; (129, 128, 128) gives 385 and is
                // left out.
                if (darkOnly && r + g + b > 384) continue;
                out = silhouette;
            } else if (grey) {
                // The weights add up to 1, so v stays within 0 to 255. Pure green gives 0.59 * 255
                // = 150.45, stored as 150.
                const int v = static_cast<int>(rt::RoundEven(0.30 * r + 0.59 * g + 0.11 * b));
                out = gui::RGB(v, v, v);
            }
            surface_.SetPixel(x + i, y + j, out);
        }
    }
}

// offset is the shift the caller gives the picture itself, so the copies lie one pixel either side
// of it: with px_ = 10 and offset 1 they start at 12 and 10, around a picture at 11.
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
    // A hover picture without a normal one is not drawn either.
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
                // The shadow goes first, so the picture, shifted the opposite way, covers most of
                // it and seems lifted.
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
                // The highlight silhouette, one pixel off, stays visible as a rim beside the
                // shadow silhouette painted over it.
                RenderPicture(px_ + 1, py_ + 1, normal, k.highlight, true, false);
                RenderPicture(px_, py_, normal, k.shadow, true, false);
            }
            break;
        default: break;
    }
    // At position 4 the caption is repeated on top of the picture, in the state last used for the
    // face.
    if (picturePosition_ == 4) DrawButtonState(lastCaptionState_);
}

}  // namespace zur

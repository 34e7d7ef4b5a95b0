// Face painting of the push button: derived colours, the thirteen looks (by
// the face painter both button kinds share, button_face.h), the caption, the
// window shape of the bar look and the background copy of the transparent
// look.

#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "common/controls/button.h"
#include "common/controls/button_face.h"
#include "common/controls/button_scheme.h"
#include "common/controls/button_skins.h"
#include "common/controls/colour_steps.h"
#include "platform/gui/form.h"

namespace common {

namespace {

// What the viewer's button paints its own way in the looks it shares with
// the library editor's button.
const FaceKind kViewerFace{ShadeRounding::StepToZero, true, 0xFFA231, 0xE78600, 0xFFE3CE, 0xFFCB8C, 0xFFBB6B};

// Styles that share a look are told apart elsewhere: DrawLook gives style 9 its own hover base and
// picks the picture for 10 to 13, and BuildButtonRegion cuts corners for style 2 only. A style
// outside 1 to 13 gets None, which means the face fill and the picture but no caption from the
// painter.
FaceLook LookOfStyle(int style) {
    switch (style) {
        case 1: return FaceLook::Raised;
        case 2:
        case 9: return FaceLook::RoundedGradient;
        case 3: return FaceLook::GradientOnHover;
        case 4: return FaceLook::ThinBorder;
        case 5: return FaceLook::BorderOnHover;
        case 6: return FaceLook::FlatHighlight;
        case 7: return FaceLook::WhiteGradientOnHover;
        case 8: return FaceLook::Captured;
        case 10:
        case 11:
        case 12:
        case 13: return FaceLook::Skin;
        default: return FaceLook::None;
    }
}

}  // namespace

// Rebuilds the whole colour set from the stored properties. PaintButton also calls it while
// backColor_ is briefly replaced, so it has to read the members afresh on each call.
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
        // These defaults stay in force when the button has neither a control as its container nor
        // a host form.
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

// ---- The face ---------------------------------------------------------------------------

void Button::PaintButton(int state, bool force) {
    SyncSize();
    // A checked check box is painted pressed whatever state was asked for. This comes before the
    // comparison below, so that lastState_ is compared with the state really drawn.
    if (checkBoxBehaviour_ && value_) state = 2;
    // Only the caption and the state are compared. A change of hover, colours or picture alone
    // goes unnoticed here and needs force to become visible.
    if (!force && caption_ == lastCaption_ && state == lastState_) return;
    // Leaves before the state and caption are recorded, so a paint skipped here does not count as
    // done and the same request can still paint later.
    if (faceHeight_ == 0 || !refreshOn_) return;
    lastState_ = state;
    lastCaption_ = caption_;
    Surface().SetBackColor(colours_.FaceColor);
    Surface().SetFont(Font());
    // In scheme 2 the hover or checked look comes from deriving the entire colour set from
    // backOver_ instead of backColor_. The swap has to last until the picture is drawn, because
    // its effects and silhouettes read colours_ too.
    const bool swapped = colorScheme_ == 2 && (isHovering_ || value_);
    const Color kept = backColor_;
    if (swapped) {
        backColor_ = backOver_;
        RecalcColors();
    }
    FillOrFrameRect(0, 0, faceWidth_, faceHeight_, colours_.FaceColor);
    DrawLook(state);
    // The picture follows the look, as it is blended into the pixels already on the surface. Its
    // states are 0 up, 1 pressed and 2 disabled, and disabled wins over pressed.
    DrawButtonPicture(!enabled_ ? 2 : (state == 2 ? 1 : 0));
    if (swapped) {
        backColor_ = kept;
        RecalcColors();
    }
}

void Button::DrawLook(int state) {
    const ButtonColours& c = colours_;
    // A fresh copy for each paint, so a change the painter makes to the gradient base ends with
    // this call and does not reach colours_.
    ButtonSchemeColours k;
    k.face = c.FaceColor;
    k.text = c.CaptionColor;
    k.textOver = c.CaptionOverColor;
    k.shadow = c.ShadowColor;
    k.light = c.LightColor;
    k.highlight = c.HighlightColor;
    k.darkShadow = c.DarkShadowColor;
    k.hoverFrame = c.HotColor;
    k.hoverFill = c.HotLightColor;
    k.mask = c.MaskRgb;
    k.gradient = c.BarBaseColor;
    // Stays a null image for styles without a skin. The painter gets pointers to this and to k,
    // which is sound because it finishes before they go out of scope.
    QImage skin;
    switch (style_) {
        case 10: skin = ButtonSkinX(barType_); break;
        case 11: skin = ButtonSkinY(barType_); break;
        case 12: skin = ButtonSkinTopBar(); break;
        case 13: skin = ButtonSkinFormOver(); break;
        default: break;
    }
    FacePaint face;
    face.surface = &Surface();
    face.width = faceWidth_;
    face.height = faceHeight_;
    face.colours = &k;
    face.look = LookOfStyle(style_);
    face.enabled = enabled_;
    face.pressed = state == 2;
    face.hovered = isHovering_;
    face.colorScheme = colorScheme_;
    face.backOver = backOver_;
    face.hoverBarBaseSet = style_ == 9;
    face.hoverBarBase = 0xFFF0D0;
    face.capture = &background_;
    face.skin = &skin;
    // The callback takes its colours from colours_ and not from k, so it does not see changes the
    // painter makes to the set.
    face.caption = [this](int captionState) { DrawCaption(captionState); };
    PaintButtonFace(kViewerFace, face);
}

// ---- Caption ----------------------------------------------------------------------------------

void Button::DrawCaptionText(const gui::RectApi& rect, Color colour) {
    gui::Picture& s = Surface();
    s.SetTextColor(colour);
    s.SetBkMode(gui::TRANSPARENT);
    // DrawText gets a copy, because it takes a rectangle it may alter and the stored layout is
    // used again for later paints.
    gui::RectApi r = rect;
    s.DrawText(caption_, r, gui::DT_CENTER | gui::DT_VCENTER | gui::DT_WORDBREAK);
}

void Button::DrawCaption(int state) {
    // Remembered so that DrawButtonPicture can draw the same caption again over a centred picture.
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
        // State 5 belongs to the disabled gradient bar. Its text is shaded from the same base as
        // the bar, by -104 against -24 for the fill, which keeps the two apart.
        case 5: DrawCaptionText(textRect_, ShadeColor(c.BarBaseColor, -104, true)); break;
        default: DrawCaptionText(textRect_, Surface().GetTextColor()); break;
    }
}

void Button::DrawCaptionEffect(const gui::RectApi& rect) {
    // Runs before the real text, which then covers the middle of the shifted copies and leaves
    // their edges showing.
    if (specialEffect_ <= 0) return;
    const ButtonColours& c = colours_;
    Color base = c.FaceColor;
    if (style_ == 3 || style_ == 4) {
        base = c.BarBaseColor;
    } else if (lastState_ == 0 && isHovering_ && colorScheme_ != 2 && style_ == 6) {
        // Style 6 has just painted its hover fill under the text, so the copies are shaded from
        // that colour and not from the face.
        base = c.HotLightColor;
    }
    // Effect 1 puts -40 at the lower right and +40 at the upper left, and effect 2 turns these
    // round. Effects above 2 draw the lower right copy alone, with -40.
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
    // Leaves an empty region for the other styles and for a face without area.
    if (style_ != 2 || W <= 0 || H <= 0) return;
    QRegion region(0, 0, W, H);
    // Three pixels go at each corner: on a face of 80 x 24 the top right one loses (79, 0), (78,
    // 0) and (79, 1).
    const QPoint cut[] = {{0, 0},     {1, 0},     {0, 1},         {W - 1, 0},     {W - 2, 0},     {W - 1, 1},
                          {0, H - 1}, {1, H - 1}, {0, H - 2},     {W - 1, H - 1}, {W - 2, H - 1}, {W - 1, H - 2}};
    for (const QPoint& p : cut) region -= QRegion(p.x(), p.y(), 1, 1);
    faceRegion_ = region;
}

void Button::CaptureBackground() {
    // The transparent look copies what the container shows under the button
    // from the container's persistent drawing.
    const QImage* under = ContainerOf() ? ContainerOf()->BackgroundImage() : nullptr;
    // At least one pixel each way, since an image of zero size is null and could not be painted
    // on.
    const int W = std::max(faceWidth_, 1);
    const int H = std::max(faceHeight_, 1);
    if (background_.size() != QSize(W, H)) background_ = QImage(W, H, QImage::Format_RGB32);
    // The face colour remains wherever the container has no picture to copy.
    background_.fill(gui::ToQRgb(colours_.FaceColor));
    if (under == nullptr || under->isNull()) return;
    inCapture_ = true;
    const QPoint at = Widget()->pos();
    QPainter p(&background_);
    // The widget's position selects the part to copy: a button of 80 x 24 at (30, 12) takes
    // columns 30 to 109 and rows 12 to 35.
    p.drawImage(QPoint(0, 0), *under, QRect(at, QSize(W, H)));
    inCapture_ = false;
}

}  // namespace common

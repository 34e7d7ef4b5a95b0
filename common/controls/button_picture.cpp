// Caption layout and picture compositing of the push button.

#include <QPainter>

#include <cmath>

#include "common/controls/button.h"
#include "common/controls/colour_steps.h"
#include "platform/rt/strings.h"

namespace common {

// The size comes from picture_ alone. pictureOver_ is drawn within the same width and height, so a
// larger one is cut off and not scaled.
void Button::MeasurePicture() {
    // Pictures are held in pixels here: their size is the pixel size.
    pictureWidth_ = picture_.isNull() ? 0 : picture_.width();
    pictureHeight_ = picture_.isNull() ? 0 : picture_.height();
}

// Works in steps that build on each other: the area left beside the picture, the text measured
// inside it, the shift that centres it, and last the picture, which is placed from captionRect_.
// MeasurePicture has to have run before, as its sizes go into the area.
void Button::LayoutCaption() {
    const int W = faceWidth_;
    const int H = faceHeight_;
    switch (picturePosition_) {
        case 0: layoutArea_ = {pictureWidth_ + 1, 1, W - 2, H - 2}; break;
        case 1: layoutArea_ = {1, 1, W - 2 - pictureWidth_, H - 2}; break;
        case 2: layoutArea_ = {1, pictureHeight_ + 1, W - 2, H - 2}; break;
        case 3: layoutArea_ = {1, 1, W - 2, H - 2 - pictureHeight_}; break;
        case 4: layoutArea_ = {1, 1, W - 2, H - 2}; break;
        default: break;
    }
    gui::RectApi r = layoutArea_;
    Surface().SetFont(Font());
    // Only measures: r shrinks to the wrapped text and keeps its left and top. With W = 100,
    // position 0, a picture 16 wide and text 40 wide, r runs from 17 to 57, dx is 21 and the
    // caption lands at 38 to 78. PlacePicture then puts the picture at 38 - 16 - 4 = 18.
    Surface().DrawText(caption_, r, gui::DT_CALCRECT | gui::DT_WORDBREAK);
    const int th = r.bottom - r.top;
    int dx = 0;
    int dy = 0;
    switch (picturePosition_) {
        case 1:
            dx = 10;
            dy = (H - r.bottom - 4) / 2;
            break;
        case 3:
            dx = (W - r.right) / 2;
            dy = (H - r.bottom - pictureHeight_ - 4) / 2;
            break;
        case 0:
        case 2:
        case 4:
            dx = (W - r.right) / 2;
            dy = (H - r.bottom) / 2;
            break;
        default: break;
    }
    captionRect_ = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    embossRect_ = {captionRect_.left + 1, captionRect_.top + 1, captionRect_.right + 1, captionRect_.bottom + 1};
    textRect_ = embossRect_;
    if (picturePosition_ == 2) {
        // With the picture above, the text moves to the foot of the face, while the picture is
        // still placed from the centred captionRect_. At H = 60 and a text height of 14 the text
        // takes 44 to 58.
        textRect_.top = H - 2 - th;
        textRect_.bottom = H - 2;
    }
    PlacePicture();
}

void Button::PlacePicture() {
    if (picture_.isNull() && pictureOver_.isNull()) return;
    const int W = faceWidth_;
    const int H = faceHeight_;
    // A caption of nothing but blanks counts as none, and the picture is then centred as in
    // position 4.
    if (!rt::RTrim(caption_).empty() && picturePosition_ != 4) {
        switch (picturePosition_) {
            case 0:
                pictureLeft_ = captionRect_.left - pictureWidth_ - 4;
                pictureTop_ = (H - pictureHeight_) / 2;
                break;
            case 1:
                pictureLeft_ = W - pictureWidth_ - 10;
                pictureTop_ = (H - pictureHeight_) / 2;
                break;
            case 2:
                pictureLeft_ = (W - pictureWidth_) / 2;
                pictureTop_ = captionRect_.top - pictureHeight_ - 2;
                break;
            case 3:
                pictureLeft_ = (W - pictureWidth_) / 2;
                pictureTop_ = captionRect_.bottom + 2;
                break;
            default: break;
        }
        return;
    }
    pictureLeft_ = (W - pictureWidth_) / 2;
    pictureTop_ = (H - pictureHeight_) / 2;
}

void Button::DrawButtonPicture(int pictureState) {
    // Without picture_ nothing is drawn, even when pictureOver_ is set.
    if (picture_.isNull()) return;
    const int left = pictureLeft_;
    const int top = pictureTop_;
    const int w = pictureWidth_;
    const int h = pictureHeight_;
    const Color mask = colours_.MaskRgb;
    if (pictureState == 0 && !isHovering_) {
        DrawPictureEffect(0, picture_);
        BlendPicture(left, top, w, h, picture_, mask, -1, false, useGreyscale_);
    } else if (pictureState == 0 && (style_ == 6 || style_ == 7)) {
        DrawPictureEffect(-1, picture_);
        // The hovered picture seems lifted: a silhouette in the shadow colour one pixel down and
        // right, then the picture itself one pixel up and left.
        BlendPicture(left + 1, top + 1, w, h, picture_, mask, colours_.ShadowColor, false, false);
        BlendPicture(left - 1, top - 1, w, h, picture_, mask, -1, false, false);
    } else if (pictureState == 0) {
        // A check box button keeps its normal picture under the pointer.
        const QImage& shown = (!pictureOver_.isNull() && !checkBoxBehaviour_) ? pictureOver_ : picture_;
        DrawPictureEffect(0, shown);
        BlendPicture(left, top, w, h, shown, mask, -1, false, false);
    } else if (pictureState == 1) {
        if (!pictureOver_.isNull()) {
            BlendPicture(left + 1, top + 1, w, h, pictureOver_, mask, -1, false, false);
        } else if (style_ == 9) {
            DrawPictureEffect(0, picture_);
            BlendPicture(left, top, w, h, picture_, mask, -1, false, false);
        } else {
            DrawPictureEffect(1, picture_);
            BlendPicture(left + 1, top + 1, w, h, picture_, mask, -1, false, false);
        }
    } else {
        if (style_ == 3) {
            // These disabled styles show the picture in grey. The branch at the end embosses it
            // instead, with a highlight silhouette one pixel down and right and the shadow one
            // over it, both from the dark pixels only.
            BlendPicture(left + 1, top + 1, w, h, picture_, mask, -1, false, true);
        } else if (style_ >= 9 && style_ <= 12) {
            BlendPicture(left, top, w, h, picture_, mask, -1, false, true);
        } else {
            BlendPicture(left + 1, top + 1, w, h, picture_, mask, colours_.HighlightColor, true, false);
            BlendPicture(left, top, w, h, picture_, mask, colours_.ShadowColor, true, false);
        }
    }
    // A centred picture may cover the caption that DrawLook has drawn, so the caption is drawn
    // once more on top.
    if (picturePosition_ == 4) DrawCaption(lastCaptionState_);
}

void Button::DrawPictureEffect(int offset, const QImage& picture) {
    if (specialEffect_ <= 0) return;
    Color base;
    // The copies are shaded from the colour they stand on: the gradient base for style 2, the
    // hover fill for the lifted picture, otherwise the face. In scheme 2 the face colour serves
    // for the lifted picture as well.
    if (style_ == 2) {
        base = colours_.BarBaseColor;
    } else if (offset != -1 || colorScheme_ == 2) {
        base = colours_.FaceColor;
    } else {
        base = colours_.HotLightColor;
    }
    // The same signs as in DrawCaptionEffect. The offset moves both copies along with the picture:
    // -1 when lifted, 1 when pressed.
    const int first = specialEffect_ == 2 ? 40 : -40;
    const int left = pictureLeft_;
    const int top = pictureTop_;
    BlendPicture(left + offset + 1, top + offset + 1, pictureWidth_, pictureHeight_, picture, colours_.MaskRgb,
                 ShadeColor(base, first), false, false);
    if (specialEffect_ <= 2)
        BlendPicture(left + offset - 1, top + offset - 1, pictureWidth_, pictureHeight_, picture, colours_.MaskRgb,
                     ShadeColor(base, -first), false, false);
}

void Button::BlendPicture(int x, int y, int width, int height, const QImage& picture, Color maskRgb, Color recolour,
                          bool darkOnly, bool greyscale) {
    if (width == 0 || height == 0 || picture.isNull()) return;
    // A negative size stands for the picture's own size, while zero has already returned above.
    if (width < 0) width = picture.width();
    if (height < 0) height = picture.height();
    // An icon (a picture with transparency) is first drawn on a square of the
    // mask colour; a bitmap is used as it is.
    QImage source(width, height, QImage::Format_RGB32);
    source.fill(gui::ToQRgb(gui::TranslateColor(maskColor_)));
    {
        QPainter p(&source);
        if (picture.hasAlphaChannel()) {
            p.drawImage(0, 0, picture);
        } else {
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, picture.convertToFormat(QImage::Format_RGB32));
        }
    }
    gui::Picture& face = Surface();
    // Rows of a DIB are padded to a multiple of four bytes, so a row offset has to use the stride
    // and not width * 3.
    const int stride = gui::Picture::DibStride(width, 24);
    // The present pixels are read first. Those skipped in the loop are written back unchanged,
    // which is what makes them transparent.
    std::vector<std::uint8_t> bits = face.GetDIBits(x, y, width, height, 24, true);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const QRgb s = source.pixel(col, row);
            const int R = qRed(s);
            const int G = qGreen(s);
            const int B = qBlue(s);
            // The pixel is mapped to the surface's nearest colour before the comparison with
            // maskRgb. Without useMaskColor_ the backdrop of an icon is painted too.
            if (useMaskColor_ && face.GetNearestColor(gui::RGB(R, G, B)) == maskRgb) continue;
            int r = R, g = G, b = B;
            // -1 keeps the picture's own colours, and greyscale is looked at only then. Another
            // value paints a silhouette in that single colour.
            if (recolour == -1) {
                if (greyscale) {
                    // The red share is rounded on its own before the sum: (101, 150, 60) gives
                    // 88.5 + 30 + 6.6 = 125.1, so 125.
                    const double grey = std::nearbyint(G * 0.59 + std::nearbyint(R * 0.3) + B * 0.11);
                    r = g = b = static_cast<int>(grey);
                }
            } else {
                // Light pixels are left out, so a silhouette shows the dark shapes only: (200,
                // 120, 80) adds up to 400 and is skipped, (100, 100, 100) gives 300 and is
                // painted.
                if (darkOnly && R + G + B > 384) continue;
                r = gui::RedOf(recolour);
                g = gui::GreenOf(recolour);
                b = gui::BlueOf(recolour);
            }
            std::uint8_t* px = bits.data() + row * stride + col * 3;
            // A 24-bit DIB stores blue first, then green and red.
            px[0] = static_cast<std::uint8_t>(b);
            px[1] = static_cast<std::uint8_t>(g);
            px[2] = static_cast<std::uint8_t>(r);
        }
    }
    face.SetDIBits(x, y, width, height, 24, true, bits.data());
}

}  // namespace common

/*
 * Paints the face of one push button onto the caller's surface. PaintButtonFace settles which of
 * disabled, pressed and hovered applies, picks the branch of the look and runs the steps of a
 * short-lived Canvas that refers to the caller's data. Within a look the order is the layering:
 * fills, gradients or pictures first, then the caption through the callback, then frames, bevel
 * lines and corner pixels on top. Swapping these steps would let a fill wipe out the text or the
 * text run over the border. Apart from the pixels, the one thing left changed is the gradient base
 * of the colour set after a pressed bevelled face.
 */
#include "common/controls/button_face.h"

#include "platform/rt/convert.h"

namespace common {

namespace {

using gui::Color;

// The drawing steps of a face W x H pixels on the button's surface.
class Canvas {
public:
    // Dereferences the surface and the colour set at once, so both must be known to be non-null
    // before a Canvas is made. It holds references only and must not outlive the FacePaint.
    Canvas(const FaceKind& kind, FacePaint& face)
        : kind_(kind), face_(face), s_(*face.surface), W(face.width), H(face.height), k(*face.colours) {}

    // Takes a corner and a size, and the right and bottom edges lie outside the area: Fill(1, 1, W
    // - 2, H - 2) covers columns 1 to W - 2 and leaves the outermost ring alone.
    void Fill(int x, int y, int w, int h, Color c) {
        s_.FillRect(gui::RectApi{x, y, x + w, y + h}, gui::Brush::MakeSolid(c));
    }
    void Frame(int x, int y, int w, int h, Color c) {
        s_.FrameRect(gui::RectApi{x, y, x + w, y + h}, gui::Brush::MakeSolid(c));
    }
    // A one-pixel line from (x1, y1) towards (x2, y2), the last point not drawn.
    void Line(int x1, int y1, int x2, int y2, Color c) {
        const auto old = s_.SelectPen(gui::Pen{gui::PS_SOLID, 1, c});
        // Copy mode makes the pen colour replace whatever is there. Mode and pen are put back
        // afterwards, so the caption callback and the caller find the surface's drawing state as
        // they left it.
        const int oldRop = s_.SetROP2(gui::R2_COPYPEN);
        s_.MoveToEx(x1, y1);
        s_.LineTo(x2, y2);
        s_.SetROP2(oldRop);
        s_.SelectPen(old);
    }
    void Pixel(int x, int y, Color c) { s_.SetPixel(x, y, c); }
    void CornerPixels(Color c) {
        Pixel(1, 1, c);
        Pixel(1, H - 2, c);
        Pixel(W - 2, 1, c);
        Pixel(W - 2, H - 2, c);
    }
    // The outer lines in a (top, left) and b (right, bottom), then unless
    // single the inner ones in c and d.
    void Border(Color a, Color b, Color c, Color d, bool single) {
        // As a line omits its last point, the top and left lines stop before the far corners, and
        // the top right and bottom left pixels go to b. With W = 10 the top line covers columns 0
        // to 8 and the right line takes column 9.
        Line(0, 0, W - 1, 0, a);
        Line(0, 0, 0, H - 1, a);
        Line(W - 1, 0, W - 1, H, b);
        Line(0, H - 1, W, H - 1, b);
        if (single) return;
        Line(1, 1, W - 2, 1, c);
        Line(1, 1, 1, H - 2, c);
        Line(W - 2, 1, W - 2, H - 1, d);
        Line(1, H - 2, W - 1, H - 2, d);
    }
    // The two zeros are never drawn, because Border returns before the inner lines when single is
    // set.
    void ThinRaised() { Border(k.highlight, k.shadow, 0, 0, true); }
    void ThinSunken() { Border(k.shadow, k.highlight, 0, 0, true); }
    void Caption(int state) {
        if (face_.caption) face_.caption(state);
    }
    void Copy(const QImage* image) {
        // Copied one to one without stretching, so the picture has to be made in the size of the
        // face beforehand.
        if (image != nullptr && !image->isNull()) s_.BitBlt(0, 0, W, H, *image, 0, 0, gui::SRCCOPY);
    }
    void Skin() {
        const QImage* skin = face_.skin;
        // A bar type without a skin picture keeps the plain face.
        if (skin == nullptr || skin->isNull()) return;
        s_.StretchBlt(0, 0, W, H, *skin, 0, 0, skin->width(), skin->height(), gui::SRCCOPY);
    }

    Color Shade(Color c, int amount) const { return ShadeColor(c, amount, false, kind_.rounding); }
    Color RShade(Color c, int amount) const { return ShadeColor(c, amount, true, kind_.rounding); }
    // The shade amount of gradient row i of k steps over the face's height.
    int RowAmount(int i, float k) const {
        // With H = 20 and k = 25 the step is 1.25: row 2 gives -2.5, rounded to -2, and row 6
        // gives -7.5, rounded to -8. The parameter k hides the colour set of the same name in this
        // method. Callers loop from 1 to H, so H is not zero when this divides.
        const float step = k / static_cast<float>(H);
        const double amount = kind_.singlePrecisionRows ? static_cast<double>(-step * static_cast<float>(i))
                                                        : -static_cast<double>(i) * static_cast<double>(step);
        return static_cast<int>(rt::RoundEven(amount));
    }

    // ---- The gradient bar ---------------------------------------------------
    void BarDown(Color base) {
        // Rows count from 1: row 0 is left to the frame that is drawn later, and i = H falls just
        // below the face.
        for (int i = 1; i <= H; ++i) Line(0, i, W, i, RShade(base, RowAmount(i, 25.0f)));
    }
    void BarFrame() {
        Frame(0, 0, W, H, 0x733C00);
        CornerPixels(0x7B4D10);
    }
    void PlainBevel() {
        // The bevel lines keep off the outer ring and the four corner pixels that BarFrame has
        // set: the one in row 1 runs from column 2 to W - 3.
        const Color g = k.gradient;
        Line(2, H - 2, W - 2, H - 2, RShade(g, -48));
        Line(1, H - 3, W - 2, H - 3, RShade(g, -32));
        Line(W - 2, 2, W - 2, H - 2, RShade(g, -36));
        Line(W - 3, 3, W - 3, H - 3, RShade(g, -24));
        Line(2, 1, W - 2, 1, RShade(g, 16));
        Line(1, 2, W - 2, 2, RShade(g, 10));
        Line(1, 2, 1, H - 2, RShade(g, -5));
        Line(2, 3, 2, H - 3, RShade(g, -10));
    }
    void HotBevel() {
        // The frame goes first, because the line under the top one is then drawn over its upper
        // edge in row 2.
        Frame(1, 2, W - 2, H - 4, kind_.hotFrame);
        Line(2, H - 2, W - 2, H - 2, kind_.hotBottom);
        Line(2, 1, W - 2, 1, kind_.hotTop);
        Line(1, 2, W - 1, 2, kind_.hotUnderTop);
        Line(2, 3, 2, H - 3, kind_.hotSides);
        Line(W - 3, 3, W - 3, H - 3, kind_.hotSides);
    }
    // The pressed bar: its own frame in the rounded look, a grey one without
    // corner pixels otherwise.
    void PressedBar(bool roundedFrame) {
        const Color g = k.gradient;
        const Color b = RShade(g, -32);
        // Runs upwards, the reverse of BarDown: i = 1 is the bottom row H - 1 and i = H is row 0,
        // so the shade grows towards the top. It comes on top of the -32 already in b.
        for (int i = 1; i <= H; ++i) Line(0, H - i, W, H - i, RShade(b, RowAmount(i, 25.0f)));
        Caption(2);
        if (roundedFrame) {
            BarFrame();
        } else {
            Frame(0, 0, W, H, 0xB0B0B0);
        }
        Line(2, H - 2, W - 2, H - 2, RShade(b, 16));
        Line(1, H - 3, W - 2, H - 3, RShade(b, 10));
        Line(W - 2, 2, W - 2, H - 2, RShade(b, 5));
        Line(W - 3, 3, W - 3, H - 3, g);
        Line(2, 1, W - 2, 1, RShade(b, -32));
        Line(1, 2, W - 2, 2, RShade(b, -24));
        Line(1, 2, 1, H - 2, RShade(b, -32));
        Line(2, 2, 2, H - 2, RShade(b, -22));
    }
    void DisabledBar() {
        const Color g = k.gradient;
        Fill(0, 0, W, H, RShade(g, -24));
        Caption(5);
        Frame(0, 0, W, H, RShade(g, -84));
        CornerPixels(RShade(g, -72));
    }

    // ---- The bevelled look --------------------------------------------------
    void BevelledUp(int captionState) {
        // The fill spares the outer ring, which the dark frame covers once the caption is drawn.
        Fill(1, 1, W - 2, H - 2, k.light);
        Caption(captionState);
        Frame(0, 0, W, H, k.darkShadow);
        CornerPixels(k.darkShadow);
        Line(1, 2, 2, 0, k.face);
        Line(3, 2, W - 3, 2, k.highlight);
        Line(2, 2, 2, H - 3, k.highlight);
        Pixel(3, 3, k.highlight);
        Line(W - 3, 1, W - 3, H - 3, k.face);
        Line(1, H - 3, W - 3, H - 3, k.face);
        Pixel(W - 4, H - 4, k.face);
        Line(W - 2, 2, W - 2, H - 2, k.shadow);
        Line(2, H - 2, W - 2, H - 2, k.shadow);
        Pixel(W - 3, H - 3, k.shadow);
    }
    void BevelledDown() {
        const Color s16 = Shade(k.shadow, -16);
        const Color s32 = Shade(k.shadow, -32);
        const Color s64 = Shade(k.shadow, -64);
        Fill(1, 1, W - 2, H - 2, s16);
        // The callback runs while the gradient base equals the pressed fill, so a caption that
        // derives its colour from this set matches what it stands on. Afterwards the base is
        // worked out afresh from the face colour, not put back to its former value, and that
        // result stays in the caller's set.
        k.gradient = s16;
        Caption(2);
        k.gradient = Shade(k.face, 48);
        Frame(0, 0, W, H, k.darkShadow);
        Frame(1, 1, W - 2, H - 2, s64);
        Frame(2, 2, W - 4, H - 4, s32);
        Pixel(2, 2, s64);
        Pixel(3, 3, s32);
        CornerPixels(k.darkShadow);
        Line(W - 3, 1, W - 3, H - 3, k.shadow);
        Line(1, H - 3, W - 2, H - 3, k.shadow);
        Pixel(W - 4, H - 4, k.shadow);
        Line(W - 2, 3, W - 2, H - 2, s16);
        Line(3, H - 2, W - 2, H - 2, s16);
        // A diagonal of two pixels, (W - 2, H - 3) and (W - 3, H - 2). Its end point on the bottom
        // row is not drawn, so the outer frame stays whole.
        Line(W - 2, H - 3, W - 4, H - 1, s32);
        Pixel(2, H - 2, s32);
        Pixel(W - 2, 2, s32);
    }

    const FaceKind& kind_;
    FacePaint& face_;
    gui::Picture& s_;
    const int W;
    const int H;
    ButtonSchemeColours& k;
};

}  // namespace

void PaintButtonFace(const FaceKind& kind, FacePaint& face) {
    // Without a surface or a colour set nothing is painted at all, whereas a missing caption
    // callback only leaves out the text.
    if (face.surface == nullptr || face.colours == nullptr) return;
    Canvas c(kind, face);
    ButtonSchemeColours& k = *face.colours;
    const int W = face.width;
    const int H = face.height;
    const bool disabled = !face.enabled;
    // Disabled wins over pressed. Hover is not masked in the same way, so a branch has to ask for
    // disabled before it uses hover or n.
    const bool pressed = face.pressed && !disabled;
    const bool hover = face.hovered;
    // The caption state at rest is 0 and under the pointer 1; pressed faces pass 2 and disabled
    // ones 3, 4 or 5 depending on the look.
    const int n = hover ? 1 : 0;
    switch (face.look) {
        case FaceLook::Raised:
            if (disabled) {
                c.Caption(3);
                c.Border(k.highlight, k.darkShadow, k.light, k.shadow, false);
            } else if (pressed) {
                c.Caption(2);
                c.Border(k.darkShadow, k.highlight, k.shadow, k.light, false);
            } else {
                c.Caption(n);
                c.Border(k.highlight, k.darkShadow, k.light, k.shadow, false);
            }
            break;
        case FaceLook::RoundedGradient:
            if (disabled) {
                c.DisabledBar();
            } else if (pressed) {
                c.PressedBar(true);
            } else if (!hover) {
                c.BarDown(k.gradient);
                c.Caption(0);
                c.BarFrame();
                c.PlainBevel();
            } else {
                // Only the base colour is exchanged here; the rows are shaded by the same steps as
                // in the bar at rest.
                c.BarDown(face.hoverBarBaseSet ? face.hoverBarBase : k.gradient);
                c.Caption(1);
                c.BarFrame();
                c.HotBevel();
            }
            break;
        case FaceLook::GradientOnHover:
            if (disabled) {
                c.Caption(3);
                c.ThinRaised();
            } else if (pressed) {
                c.PressedBar(false);
            } else if (hover) {
                c.BarDown(k.gradient);
                c.Caption(1);
                c.Frame(0, 0, W, H, 0xB0B0B0);
                c.PlainBevel();
            } else {
                c.Caption(0);
                c.ThinRaised();
            }
            break;
        case FaceLook::Bevelled:
            if (pressed) {
                c.BevelledDown();
            } else {
                c.BevelledUp(disabled ? 3 : n);
            }
            break;
        case FaceLook::ThinBorder:
            if (disabled) {
                c.Caption(3);
                c.ThinRaised();
            } else if (pressed) {
                c.Caption(2);
                c.ThinSunken();
            } else {
                c.Caption(n);
                c.ThinRaised();
            }
            break;
        case FaceLook::BorderOnHover:
            if (disabled) {
                c.Caption(3);
            } else if (pressed) {
                c.Caption(2);
                c.ThinSunken();
            } else {
                c.Caption(n);
                if (hover) c.ThinRaised();
            }
            break;
        case FaceLook::FlatHighlight:
            if (disabled) {
                c.Caption(4);
            } else if (pressed) {
                // A face held down without the pointer over it, such as a checked button, gets the
                // frame but no fill.
                if (hover) {
                    c.Fill(0, 0, W, H,
                           face.colorScheme == 2 ? c.Shade(k.hoverFill, -32)
                                                 : TintColor(k.hoverFrame, 128, kind.rounding));
                }
                c.Caption(2);
                c.Frame(0, 0, W, H, k.hoverFrame);
            } else {
                // The fill starts at (1, 1), since row 0 and column 0 belong to the frame that
                // follows the caption.
                if (hover) c.Fill(1, 1, W, H, k.hoverFill);
                c.Caption(n);
                if (hover) c.Frame(0, 0, W, H, k.hoverFrame);
            }
            break;
        case FaceLook::WhiteGradientOnHover:
            if (disabled) {
                c.Caption(3);
                c.ThinRaised();
            } else if (pressed) {
                // backOver arrives as stored and has to be translated before it can be painted
                // with, unlike the literal beside it.
                c.Fill(0, 0, W, H, hover ? 0xD0D0D0 : gui::TranslateColor(face.backOver));
                c.Caption(2);
                c.ThinSunken();
            } else if (hover) {
                // The row scheme of BarDown with a steeper run: at H = 20 the step is 4, so row 5
                // is white shaded by -20.
                for (int i = 1; i <= H; ++i) c.Line(0, i, W, i, c.Shade(0xFFFFFF, c.RowAmount(i, 80.0f)));
                c.Caption(1);
                c.ThinRaised();
            } else {
                c.Caption(0);
                c.ThinRaised();
            }
            break;
        case FaceLook::FlatHighlightBordered:
            if (disabled) {
                c.Caption(3);
                c.ThinRaised();
            } else if (pressed) {
                if (hover) c.Fill(0, 0, W, H, 0xF0D0D0);
                c.Caption(2);
                c.ThinSunken();
            } else if (hover) {
                c.Fill(1, 1, W, H, k.hoverFill);
                c.Caption(1);
                c.Frame(0, 0, W, H, k.hoverFrame);
            } else {
                c.Caption(0);
                c.ThinRaised();
            }
            break;
        case FaceLook::Captured:
            c.Copy(face.capture);
            c.Caption(disabled ? 3 : (pressed ? 2 : n));
            break;
        case FaceLook::Skin:
            if (disabled) {
                c.Skin();
                c.Caption(3);
            } else if (pressed) {
                c.Fill(0, 0, W, H, gui::TranslateColor(face.backOver));
                c.Caption(2);
                c.ThinSunken();
            } else if (hover) {
                // Hovering leaves out the skin picture, so the caption stands on what the caller
                // filled. The same colour on both sides turns the border into a flat frame.
                c.Caption(1);
                c.Border(k.shadow, k.shadow, 0, 0, true);
            } else {
                c.Skin();
                c.Caption(0);
            }
            break;
        case FaceLook::RaisedOnHover:
            if (disabled || pressed) break;
            c.Caption(n);
            if (hover) c.Border(k.highlight, k.darkShadow, k.light, k.shadow, false);
            break;
        case FaceLook::None: break;
    }
}

}  // namespace common

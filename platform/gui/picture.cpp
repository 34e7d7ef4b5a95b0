// gui::Picture: state, scale and the picture-box methods.

#include "platform/gui/picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/rt/convert.h"
#include "platform/rt/errors.h"

#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture_impl.h"

namespace gui {

namespace {

// Scale units per pixel of the fixed scale modes (x, y).
bool UnitsPerPixel(int mode, double& ux, double& uy) {
    // Answers false, with ux and uy unset, for vbUser and unknown modes; callers then use the user
    // scale. At 96 pixels to the inch one pixel is 72/96 = 0.75 points, and a character of 120 by
    // 240 twips is 8 by 16 pixels.
    switch (mode) {
    case vbTwips: ux = uy = Picture::TwipsPerPixel; return true;
    case vbPoints: ux = uy = 0.75; return true;
    case vbPixels: ux = uy = 1.0; return true;
    case vbCharacters: ux = 15.0 / 120.0; uy = 15.0 / 240.0; return true;
    case vbInches: ux = uy = 1.0 / 96.0; return true;
    case vbMillimeters: ux = uy = 25.4 / 96.0; return true;
    case vbCentimeters: ux = uy = 2.54 / 96.0; return true;
    default: return false;
    }
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. NaN gives 0 and values beyond the
// int range stop at its ends, because converting such a double to int is undefined behaviour.
int RoundHalfEven(double v) {
    if (!(v == v)) return 0;
    v = rt::RoundEven(v);
    if (v > 2147483647.0) return 2147483647;
    if (v < -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

}  // namespace

Picture::Picture(int widthPx, int heightPx) : d_(std::make_unique<State>()) {
    d_->Allocate(widthPx, heightPx);
    d_->scaleWidth = d_->w * TwipsPerPixel;
    d_->scaleHeight = d_->h * TwipsPerPixel;
}

// Defined here and not in the header because unique_ptr needs the complete State to delete it. The
// masks and the painter are let go first, while the image in the same State still exists.
Picture::~Picture() {
    if (d_) {
        d_->DropMasks();
        d_->imagePainter.reset();
    }
}

// ---- Size and image ----------------------------------------------------------

int Picture::PixelWidth() const { return d_->w; }
int Picture::PixelHeight() const { return d_->h; }

void Picture::Resize(int widthPx, int heightPx) {
    // At least one pixel each way, which keeps the divisions by d_->w and d_->h in the scale
    // conversions away from zero.
    widthPx = std::max(1, widthPx);
    heightPx = std::max(1, heightPx);
    if (widthPx == d_->w && heightPx == d_->h) return;
    d_->Allocate(widthPx, heightPx);
    double ux, uy;
    // A fixed mode keeps its units per pixel, so the extent follows the image: 200 pixels give
    // 3000 twips. A user scale keeps its extent, and the same coordinates then span the new size.
    if (UnitsPerPixel(d_->scaleMode, ux, uy)) {
        d_->scaleWidth = d_->w * ux;
        d_->scaleHeight = d_->h * uy;
    }
    d_->Touch();
}

const QImage& Picture::Image() const { return d_->img; }

void Picture::SetPicture(const QImage& img) {
    // Stored as RGB32 because Cls copies its rows straight into the image at four bytes per pixel.
    // A null image clears only the property; pixels already drawn from the old one stay.
    d_->pictureProp = img.isNull() ? QImage() : img.convertToFormat(QImage::Format_RGB32);
    if (!d_->pictureProp.isNull()) {
        BitBlt(0, 0, d_->pictureProp.width(), d_->pictureProp.height(), d_->pictureProp, 0, 0, SRCCOPY);
    }
}

const QImage& Picture::PictureImage() const { return d_->pictureProp; }

void Picture::SetChangeListener(std::function<void()> listener) { d_->listener = std::move(listener); }
void Picture::MarkPresented() { d_->dirty = false; }
bool Picture::IsDirty() const { return d_->dirty; }
void Picture::AttachRecorder(DrawRecorder* recorder) { d_->recorder = recorder; }

// ---- State -------------------------------------------------------------------

Color Picture::ForeColor() const { return d_->fore; }
// Also overwrites a colour set through SetTextColor, while SetTextColor leaves ForeColor alone.
void Picture::SetForeColor(Color c) {
    d_->fore = c;
    d_->textColor = c;
}
Color Picture::BackColor() const { return d_->back; }
// Unlike Cls, this leaves CurrentX and CurrentY where they are. It also replaces a colour set
// through SetBkColor.
void Picture::SetBackColor(Color c) {
    d_->back = c;
    d_->bkColor = c;
    const QRgb q = ToQRgb(c);
    d_->BeginWrite();
    for (int y = 0; y < d_->h; ++y) FillPixels(d_->px + static_cast<std::size_t>(y) * d_->stride,
                                               d_->px + static_cast<std::size_t>(y) * d_->stride + d_->w, q);
    if (!d_->pictureProp.isNull())
        BitBlt(0, 0, d_->pictureProp.width(), d_->pictureProp.height(), d_->pictureProp, 0, 0, SRCCOPY);
    d_->Touch();
}
Color Picture::FillColor() const { return d_->fill; }
void Picture::SetFillColor(Color c) { d_->fill = c; }
int Picture::FillStyle() const { return d_->fillStyle; }
void Picture::SetFillStyle(int s) { d_->fillStyle = std::clamp(s, 0, 7); }
int Picture::DrawWidth() const { return d_->drawWidth; }
void Picture::SetDrawWidth(int w) { d_->drawWidth = std::clamp(w, 1, 32767); }
int Picture::DrawStyle() const { return d_->drawStyle; }
void Picture::SetDrawStyle(int s) { d_->drawStyle = std::clamp(s, 0, 6); }
int Picture::DrawMode() const { return d_->drawMode; }
void Picture::SetDrawMode(int m) { d_->drawMode = std::clamp(m, 1, 16); }
bool Picture::FontTransparent() const { return d_->fontTransparent; }
void Picture::SetFontTransparent(bool t) {
    d_->fontTransparent = t;
    d_->bkMode = t ? TRANSPARENT : OPAQUE;
}
double Picture::CurrentX() const { return d_->curX; }
double Picture::CurrentY() const { return d_->curY; }
void Picture::SetCurrentX(double x) { d_->curX = x; }
void Picture::SetCurrentY(double y) { d_->curY = y; }

// A change of the picture's font puts the picture's own font back into the device.
const FontSpec& Picture::Font() const { return d_->font; }
void Picture::SetFont(const FontSpec& f) {
    d_->font = f;
    d_->font.size = RealisedFontSize(f.size);
    d_->selFont.reset();
}
const std::string& Picture::FontName() const { return d_->font.name; }
void Picture::SetFontName(const std::string& name) {
    d_->font.name = name;
    d_->selFont.reset();
}
double Picture::FontSize() const { return d_->font.size; }
void Picture::SetFontSize(double points) {
    d_->font.size = RealisedFontSize(points);
    d_->selFont.reset();
}
bool Picture::FontBold() const { return d_->font.bold; }
void Picture::SetFontBold(bool b) {
    d_->font.bold = b;
    d_->selFont.reset();
}
bool Picture::FontItalic() const { return d_->font.italic; }
void Picture::SetFontItalic(bool b) {
    d_->font.italic = b;
    d_->selFont.reset();
}
bool Picture::FontUnderline() const { return d_->font.underline; }
void Picture::SetFontUnderline(bool b) {
    d_->font.underline = b;
    d_->selFont.reset();
}
bool Picture::FontStrikethru() const { return d_->font.strikethru; }
void Picture::SetFontStrikethru(bool b) {
    d_->font.strikethru = b;
    d_->selFont.reset();
}
int Picture::FontCharset() const { return d_->font.charset; }
void Picture::SetFontCharset(int cs) {
    d_->font.charset = cs;
    d_->selFont.reset();
}

// ---- Scale -------------------------------------------------------------------

int Picture::ScaleMode() const { return d_->scaleMode; }
// A mode without fixed units, including an unknown number, ends as vbUser with origin and extent
// unchanged. A fixed mode moves the origin to 0 and derives the extent: 192 pixels in vbInches
// give a ScaleWidth of 2.
void Picture::SetScaleMode(int mode) {
    double ux, uy;
    if (!UnitsPerPixel(mode, ux, uy)) {
        d_->scaleMode = vbUser;
        return;
    }
    d_->scaleMode = mode;
    d_->scaleLeft = d_->scaleTop = 0;
    d_->scaleWidth = d_->w * ux;
    d_->scaleHeight = d_->h * uy;
}
double Picture::ScaleLeft() const { return d_->scaleLeft; }
double Picture::ScaleTop() const { return d_->scaleTop; }
double Picture::ScaleWidth() const { return d_->scaleWidth; }
double Picture::ScaleHeight() const { return d_->scaleHeight; }
void Picture::SetScaleLeft(double v) {
    d_->scaleLeft = v;
    d_->scaleMode = vbUser;
}
void Picture::SetScaleTop(double v) {
    d_->scaleTop = v;
    d_->scaleMode = vbUser;
}
void Picture::SetScaleWidth(double v) {
    // Zero is refused before it is stored, as ToPixelX, ScaleX, Circle and PaintPicture divide by
    // this width. A negative width is accepted and makes x run from right to left.
    if (v == 0) rt::Raise(rt::ErrInvalidCall);
    d_->scaleWidth = v;
    d_->scaleMode = vbUser;
}
void Picture::SetScaleHeight(double v) {
    if (v == 0) rt::Raise(rt::ErrInvalidCall);
    d_->scaleHeight = v;
    d_->scaleMode = vbUser;
}
// A negative extent turns an axis round: Scale 0, 100, 100, 0 stores a top of 100 and a height of
// -100, so y = 100 is pixel row 0 and y = 25 lies three quarters of the way down.
void Picture::Scale(double x1, double y1, double x2, double y2) {
    if (x2 == x1 || y2 == y1) rt::Raise(rt::ErrInvalidCall);
    d_->scaleLeft = x1;
    d_->scaleTop = y1;
    d_->scaleWidth = x2 - x1;
    d_->scaleHeight = y2 - y1;
    d_->scaleMode = vbUser;
}
void Picture::Scale() { SetScaleMode(vbTwips); }

// Converts through pixels and leaves out the origin, since this is a length. With a user width of
// 10 on 200 pixels, 5 units are 100 pixels, or 1500 twips. Mode 0 uses the current extent even
// when the picture is in a fixed mode.
double Picture::ScaleX(double width, int fromMode, int toMode) const {
    double ux, uy;
    double px;
    if (UnitsPerPixel(fromMode, ux, uy)) px = width / ux;
    else px = width * d_->w / d_->scaleWidth;
    if (UnitsPerPixel(toMode, ux, uy)) return px * ux;
    return px * d_->scaleWidth / d_->w;
}
// The vertical factors matter for characters: 32 pixels are 2 units high here but 4 units wide in
// ScaleX.
double Picture::ScaleY(double height, int fromMode, int toMode) const {
    double ux, uy;
    double px;
    if (UnitsPerPixel(fromMode, ux, uy)) px = height / uy;
    else px = height * d_->h / d_->scaleHeight;
    if (UnitsPerPixel(toMode, ux, uy)) return px * uy;
    return px * d_->scaleHeight / d_->h;
}

// In pixel mode the origin is 0 and the extent equals the image's size, so the value can be
// returned as it is, free of the formula's rounding error.
double Picture::ToPixelX(double x) const {
    if (d_->scaleMode == vbPixels) return x;
    return (x - d_->scaleLeft) * d_->w / d_->scaleWidth;
}
double Picture::ToPixelY(double y) const {
    if (d_->scaleMode == vbPixels) return y;
    return (y - d_->scaleTop) * d_->h / d_->scaleHeight;
}
double Picture::FromPixelX(double px) const {
    if (d_->scaleMode == vbPixels) return px;
    return px * d_->scaleWidth / d_->w + d_->scaleLeft;
}
double Picture::FromPixelY(double py) const {
    if (d_->scaleMode == vbPixels) return py;
    return py * d_->scaleHeight / d_->h + d_->scaleTop;
}
// In twips, 37.5 is 2.5 pixels and lands on 2, while 52.5 is 3.5 and lands on 4. The result may
// lie outside the image.
int Picture::DeviceX(double x) const { return RoundHalfEven(ToPixelX(x)); }
int Picture::DeviceY(double y) const { return RoundHalfEven(ToPixelY(y)); }

// ---- Picture-box methods -------------------------------------------------------

void Picture::RecordStrokesAhead() { d_->RecordAskedStrokesAhead(); }

// Writes the pixel rows directly, without consulting the draw mode or the clip mask. The Picture
// image goes on after the fill, cut to the smaller of the two sizes.
void Picture::Cls() {
    const QRgb q = ToQRgb(d_->back);
    d_->BeginWrite();
    for (int y = 0; y < d_->h; ++y)
        FillPixels(d_->px + static_cast<std::size_t>(y) * d_->stride,
                   d_->px + static_cast<std::size_t>(y) * d_->stride + d_->w, q);
    if (!d_->pictureProp.isNull()) {
        const QImage& p = d_->pictureProp;
        const int cw = std::min(p.width(), d_->w), ch = std::min(p.height(), d_->h);
        for (int y = 0; y < ch; ++y)
            std::memcpy(d_->px + static_cast<std::size_t>(y) * d_->stride, p.constScanLine(y),
                        static_cast<std::size_t>(cw) * 4);
    }
    d_->curX = 0;
    d_->curY = 0;
    d_->Record(DrawKind::Cls, {}, d_->back);
    d_->Touch();
}

// The pen is made from DrawStyle, DrawWidth and the colour, so one chosen with SelectPen has no
// effect here. Recording and drawing both use the rounded device pixels.
void Picture::Line(double x1, double y1, double x2, double y2, std::optional<Color> colour, BoxMode box) {
    const Color c = colour ? *colour : d_->fore;
    const int px1 = DeviceX(x1), py1 = DeviceY(y1), px2 = DeviceX(x2), py2 = DeviceY(y2);
    const int rop = d_->drawMode;
    Pen pen{d_->drawStyle, d_->drawWidth, c};
    if (box == BoxMode::Line) {
        d_->Record(DrawKind::Line, {double(px1), double(py1), double(px2), double(py2)}, c, rop, State::PenWidth(pen));
        if (pen.width <= 1) {
            // The dash pattern starts afresh for each thin line instead of carrying on from the
            // one before.
            d_->dashPos = 0;
            d_->ThinLine(px1, py1, px2, py2, ToQRgb(c) & 0xFFFFFFu, pen.style == PS_INSIDEFRAME ? PS_SOLID : pen.style, rop);
        } else if (pen.style != PS_NULL) {
            d_->WideLine({px1, py1}, {px2, py2}, pen, rop);
        }
    } else {
        const int l = std::min(px1, px2), r = std::max(px1, px2);
        const int t = std::min(py1, py2), b = std::max(py1, py2);
        if (box == BoxMode::Filled) {
            d_->Record(DrawKind::FilledBox, {double(px1), double(py1), double(px2), double(py2)}, c, rop);
            PaintSource src;
            src.colour = ToQRgb(c);
            for (int y = t; y <= b; ++y) d_->FillSpan(y, l, r, src, rop);
        } else {
            d_->Record(DrawKind::Box, {double(px1), double(py1), double(px2), double(py2)}, c, rop, State::PenWidth(pen));
            if (pen.style != PS_NULL) {
                if (pen.width <= 1) {
                    const PointApi pts[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
                    // Opposite sides of a box one pixel wide or high fall on the same pixels.
                    // Drawing it as one span per row mixes each pixel once, so XOR does not undo
                    // itself.
                    if (l == r || t == b) {
                        PaintSource src;
                        src.colour = ToQRgb(c);
                        for (int y = t; y <= b; ++y) d_->FillSpan(y, l, r, src, rop);
                    } else {
                        d_->OutlinePolygon(pts, 4, true, Pen{pen.style == PS_INSIDEFRAME ? PS_SOLID : pen.style, 1, c}, rop);
                    }
                } else {
                    QPainterPath path;
                    // Inside-frame moves the stroke's centre line inward: a width of 5 gives an
                    // inset of 2. Other styles centre the stroke on the edge. A box smaller than
                    // the pen shrinks to zero size and does not turn inside out.
                    double inset = pen.style == PS_INSIDEFRAME ? (pen.width - 1) / 2.0 : 0.0;
                    path.addRect(QRectF(l + inset, t + inset, std::max(0.0, r - l - 2 * inset),
                                        std::max(0.0, b - t - 2 * inset)));
                    Pen solid = pen;
                    solid.style = PS_SOLID;
                    d_->StrokePath(path, solid, rop, true);
                }
            }
        }
    }
    // The unrounded end is kept, so a chain of LineFromCurrent calls does not add up rounding
    // errors.
    d_->curX = x2;
    d_->curY = y2;
    d_->Touch();
}

void Picture::LineFromCurrent(double x2, double y2, std::optional<Color> colour, BoxMode box) {
    Line(d_->curX, d_->curY, x2, y2, colour, box);
}

void Picture::PSet(double x, double y, std::optional<Color> colour) {
    const Color c = colour ? *colour : d_->fore;
    const int px = DeviceX(x), py = DeviceY(y);
    d_->Record(DrawKind::Point, {double(px), double(py)}, c, d_->drawMode, d_->drawWidth);
    if (d_->drawWidth <= 1) {
        d_->PlotPixel(px, py, ToQRgb(c) & 0xFFFFFFu, d_->drawMode);
    } else {
        const double r = d_->drawWidth / 2.0;
        QPainterPath dot;
        dot.addEllipse(QPointF(px, py), r, r);
        d_->FillPath(dot, Brush::MakeSolid(c), d_->drawMode, Qt::WindingFill);
    }
    d_->curX = x;
    d_->curY = y;
    d_->Touch();
}

// Rounds as PSet does, so it reads the pixel that PSet sets for the same coordinates.
Color Picture::Point(double x, double y) const {
    const Color c = GetPixel(DeviceX(x), DeviceY(y));
    return c == CLR_INVALID ? -1 : c;
}

// Builds one outline path, fills it if it is a full ellipse or a pie with both radii, then strokes
// it, so the outline lies over the fill's edge. The stroke ignores a selected pen, as in Line.
void Picture::Circle(double x, double y, double radius, std::optional<Color> colour, std::optional<double> start,
                     std::optional<double> end, double aspect) {
    const Color c = colour ? *colour : d_->fore;
    const double cx = DeviceX(x), cy = DeviceY(y);
    // The horizontal scale alone sets the radius, so a circle stays round when x and y units
    // differ. fabs covers a user scale with negative width.
    const double r = std::fabs(radius * d_->w / d_->scaleWidth);
    if (!(aspect > 0)) aspect = 1.0;
    double rx = r, ry = r;
    // The radius belongs to the longer axis: with r = 40, an aspect of 0.5 gives radii 40 by 20,
    // and an aspect of 2 gives 20 by 40.
    if (aspect < 1) ry = r * aspect;
    else if (aspect > 1) rx = r / aspect;
    const double irx = rt::RoundEven(rx), iry = rt::RoundEven(ry);
    std::vector<double> rec{cx, cy, r};
    const QRectF box(cx - irx, cy - iry, 2 * irx, 2 * iry);
    QPainterPath outline;
    bool closedFill = true;
    if (!start && !end) {
        outline.addEllipse(box);
    } else {
        const double pi2 = 2 * 3.14159265358979323846;
        double s = start.value_or(0.0), e = end.value_or(pi2);
        // The sign only asks for a radius line; the angle is the absolute value. An angle of 0
        // therefore cannot ask for one.
        const bool pieStart = s < 0, pieEnd = e < 0;
        s = std::fabs(s);
        e = std::fabs(e);
        rec.insert(rec.end(), {start.value_or(0.0), end.value_or(pi2), aspect});
        double sweep = e - s;
        // An end at or before the start carries on counter-clockwise through 0: from 6 to 1 is -5
        // + 6.28, about 1.28 radians. Equal angles give a whole turn.
        if (sweep <= 0) sweep += pi2;
        const double sd = s * 180.0 / 3.14159265358979323846, swd = sweep * 180.0 / 3.14159265358979323846;
        if (pieStart || pieEnd) {
            // Radii to the negative ends.
            outline.moveTo(cx, cy);
            if (pieStart) {
                QPainterPath tmp;
                tmp.arcMoveTo(box, sd);
                outline.lineTo(tmp.currentPosition());
            } else {
                // With only the end negative, the path must jump to the arc's start, since arcTo
                // would otherwise join the centre to it with a line.
                outline.arcMoveTo(box, sd);
            }
            outline.arcTo(box, sd, swd);
            if (pieEnd) outline.lineTo(cx, cy);
            // One radius alone leaves an open shape, which is stroked but not filled.
            closedFill = pieStart && pieEnd;
        } else {
            outline.arcMoveTo(box, sd);
            outline.arcTo(box, sd, swd);
            closedFill = false;
        }
    }
    d_->Record(DrawKind::Circle, rec, c, d_->drawMode, d_->drawWidth);
    if (closedFill) {
        QPainterPath fillShape = outline;
        fillShape.closeSubpath();
        d_->FillPath(fillShape, d_->VbBrush(), d_->drawMode, Qt::OddEvenFill);
    }
    d_->StrokePath(outline, Pen{d_->drawStyle, d_->drawWidth, c}, d_->drawMode, closedFill);
    d_->curX = x;
    d_->curY = y;
    d_->Touch();
}

void Picture::PaintPicture(const QImage& src, double x1, double y1, std::optional<double> width1,
                           std::optional<double> height1, std::optional<double> x2, std::optional<double> y2,
                           std::optional<double> width2, std::optional<double> height2, std::uint32_t opcode) {
    if (src.isNull()) return;
    // The factors keep the sign of the scale, so a reversed axis turns positive sizes negative. A
    // size left out is taken from the source in pixels, without conversion.
    const double kx = d_->w / d_->scaleWidth, ky = d_->h / d_->scaleHeight;
    const int dx = DeviceX(x1), dy = DeviceY(y1);
    const int dw = width1 ? RoundHalfEven(*width1 * kx) : src.width();
    const int dh = height1 ? RoundHalfEven(*height1 * ky) : src.height();
    // Source offsets use this picture's scale too: in twips, 150 means 10 source pixels. Without a
    // size, the rest of the source from there is used.
    const int sx = x2 ? RoundHalfEven(*x2 * kx) : 0;
    const int sy = y2 ? RoundHalfEven(*y2 * ky) : 0;
    const int sw = width2 ? RoundHalfEven(*width2 * kx) : src.width() - sx;
    const int sh = height2 ? RoundHalfEven(*height2 * ky) : src.height() - sy;
    StretchBlt(dx, dy, dw, dh, src, sx, sy, sw, sh, opcode);
}

// ---- Device state ----------------------------------------------------------------

std::optional<Pen> Picture::SelectPen(std::optional<Pen> pen) {
    auto old = d_->pen;
    d_->pen = std::move(pen);
    return old;
}
std::optional<Brush> Picture::SelectBrush(std::optional<Brush> brush) {
    auto old = d_->brush;
    d_->brush = std::move(brush);
    return old;
}
std::optional<LogFont> Picture::SelectFont(std::optional<LogFont> font) {
    auto old = d_->selFont;
    d_->selFont = std::move(font);
    return old;
}
Pen Picture::CurrentPen() const { return d_->DevicePen(); }
Brush Picture::CurrentBrush() const { return d_->DeviceBrush(); }
LogFont Picture::CurrentFont() const { return d_->DeviceFont(); }

Color Picture::SetTextColor(Color c) {
    const Color old = d_->textColor;
    d_->textColor = c;
    return old;
}
Color Picture::GetTextColor() const { return d_->textColor; }
Color Picture::SetBkColor(Color c) {
    const Color old = d_->bkColor;
    d_->bkColor = c;
    return old;
}
Color Picture::GetBkColor() const { return d_->bkColor; }
int Picture::SetBkMode(int mode) {
    const int old = d_->bkMode;
    if (mode == TRANSPARENT || mode == OPAQUE) d_->bkMode = mode;
    return old;
}
int Picture::GetBkMode() const { return d_->bkMode; }
// Shares its field with DrawMode, so a mode set here also applies to Line, PSet and Circle. An
// out-of-range value is ignored, not clamped: 20 changes nothing here, but SetDrawMode makes it
// 16.
int Picture::SetROP2(int mode) {
    const int old = d_->drawMode;
    if (mode >= 1 && mode <= 16) d_->drawMode = mode;
    return old;
}
int Picture::GetROP2() const { return d_->drawMode; }
int Picture::SetPolyFillMode(int mode) {
    const int old = d_->polyFillMode;
    if (mode == ALTERNATE || mode == WINDING) d_->polyFillMode = mode;
    return old;
}
int Picture::GetPolyFillMode() const { return d_->polyFillMode; }

// nullptr and an empty region differ: the first removes clipping, the second leaves clip set with
// a mask of zeros.
void Picture::SelectClipRgn(const Region* rgn) {
    if (!rgn) {
        d_->clip.reset();
        d_->clipMask.clear();
        d_->UpdateDrawArea();
        return;
    }
    d_->clip = rgn->ToQRegion();
    const int w = d_->w, h = d_->h;
    d_->clipMask.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (const QRect& r : *d_->clip) {
        // A region may reach beyond the image; the cut keeps the mask writes in bounds. A
        // rectangle wholly outside becomes empty, with bottom less than top, and its loop does not
        // run.
        const QRect c = r.intersected(QRect(0, 0, w, h));
        for (int y = c.top(); y <= c.bottom(); ++y)
            std::fill_n(&d_->clipMask[static_cast<std::size_t>(y) * w + c.left()], c.width(), std::uint8_t{1});
    }
    d_->UpdateDrawArea();
}

}  // namespace gui

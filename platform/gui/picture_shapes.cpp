// gui::Picture device calls: lines, polygons, rectangles, ellipses, arcs,
// region fills and flood fill.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture_impl.h"

namespace gui {

namespace {

// Draws shapes into the pixel image held by the picture's state, d_. A drawing call takes the
// device pen or brush, or the brush it is handed, and records its coordinates before it paints. It
// fills the inside before it draws the outline, so that the pen lies over the brush, and reports
// the change with Touch. Thin outlines go to the whole-pixel line routines; curves and wide frames
// are built as Qt paths. Right and bottom edges are exclusive, so a rectangle from 0 to 10 covers
// columns 0 to 9, while FillSpan takes inclusive ends.
std::vector<double> Coords(const PointApi* pts, int count) {
    std::vector<double> v;
    v.reserve(static_cast<std::size_t>(count) * 2);
    for (int i = 0; i < count; ++i) {
        v.push_back(pts[i].x);
        v.push_back(pts[i].y);
    }
    return v;
}

// Angle in degrees, counter-clockwise on the screen, of a point seen from a centre.
double ScreenAngle(double cx, double cy, double x, double y) {
    // The centre itself has no direction; it counts as straight right.
    if (x == cx && y == cy) return 0;
    // Screen y grows downwards, so it is negated: seen from (0,0), the point (0,-5) gives 90.
    // Results lie between -180 and 180, and a point straight left gives -180 because the negated
    // zero keeps its sign.
    return std::atan2(-(y - cy), x - cx) * 180.0 / 3.14159265358979323846;
}

}  // namespace

PointApi Picture::MoveToEx(int x, int y) {
    const PointApi old = d_->pos;
    d_->pos = {x, y};
    // A move starts the dash pattern over. LineTo does not reset it, so the pattern can run on
    // across joined lines.
    d_->dashPos = 0;
    return old;
}

void Picture::LineTo(int x, int y) {
    const Pen pen = d_->DevicePen();
    const PointApi from = d_->pos;
    d_->Record(DrawKind::Line, {double(from.x), double(from.y), double(x), double(y)}, pen.colour, d_->drawMode,
               State::PenWidth(pen));
    // Widths 0 and 1 both take the whole-pixel route.
    if (pen.width <= 1) {
        // PS_INSIDEFRAME has nothing to shift on a one-pixel line, so it is passed on as a solid
        // pen.
        d_->ThinLine(from.x, from.y, x, y, ToQRgb(pen.colour) & 0xFFFFFFu,
                     pen.style == PS_INSIDEFRAME ? PS_SOLID : pen.style, d_->drawMode);
    } else if (pen.style != PS_NULL) {
        d_->WideLine(from, {x, y}, pen, d_->drawMode);
    }
    // The position moves even when a null pen draws nothing, so the next LineTo still starts from
    // here.
    d_->pos = {x, y};
    d_->Touch();
}

PointApi Picture::GetCurrentPositionEx() const { return d_->pos; }

void Picture::SetPixel(int x, int y, Color c) {
    d_->Record(DrawKind::Point, {double(x), double(y)}, c, 0, 1);
    // R2_COPYPEN sets the colour as given; the selected draw mode plays no part.
    d_->PlotPixel(x, y, ToQRgb(c) & 0xFFFFFFu, R2_COPYPEN);
    d_->Touch();
}

Color Picture::GetPixel(int x, int y) const {
    // This test must come before the index below, which is only valid inside the image.
    if (x < 0 || y < 0 || x >= d_->w || y >= d_->h) return CLR_INVALID;
    // Rows lie stride pixels apart, which need not equal the width. The cast makes the product a
    // size_t, so it cannot overflow an int.
    return FromQRgb(d_->px[static_cast<std::size_t>(y) * d_->stride + x]);
}

void Picture::Polygon(const PointApi* pts, int count) {
    // Fewer than two points leave no trace, not even a record.
    if (count < 2) return;
    const Pen pen = d_->DevicePen();
    const Brush brush = d_->DeviceBrush();
    d_->Record(DrawKind::Polygon, Coords(pts, count), pen.colour, d_->drawMode, State::PenWidth(pen));
    d_->FillPolygons(pts, &count, 1, d_->polyFillMode, brush, d_->drawMode);
    d_->OutlinePolygon(pts, count, true, pen, d_->drawMode);
    d_->Touch();
}

void Picture::Polyline(const PointApi* pts, int count) {
    if (count < 2) return;
    const Pen pen = d_->DevicePen();
    d_->Record(DrawKind::Polyline, Coords(pts, count), pen.colour, d_->drawMode, State::PenWidth(pen));
    d_->OutlinePolygon(pts, count, false, pen, d_->drawMode);
    d_->Touch();
}

void Picture::PolyPolygon(const PointApi* pts, const int* counts, int polygons) {
    if (polygons <= 0) return;
    const Pen pen = d_->DevicePen();
    const Brush brush = d_->DeviceBrush();
    int total = 0;
    for (int i = 0; i < polygons; ++i) total += counts[i];
    // The points of all polygons go into one record as a single list; where one polygon ends and
    // the next begins is not kept.
    d_->Record(DrawKind::Polygon, Coords(pts, total), pen.colour, d_->drawMode, State::PenWidth(pen));
    // All polygons are filled in one call, so that the fill mode can weigh them together, for
    // instance to leave a hole where one lies inside another. Filling them one by one would lose
    // that.
    d_->FillPolygons(pts, counts, polygons, d_->polyFillMode, brush, d_->drawMode);
    int base = 0;
    for (int i = 0; i < polygons; ++i) {
        d_->OutlinePolygon(pts + base, counts[i], true, pen, d_->drawMode);
        // With counts {4, 3} the outlines start at pts + 0 and pts + 4.
        base += counts[i];
    }
    d_->Touch();
}

void Picture::PolyBezier(const PointApi* pts, int count) {
    // A curve is one start point plus three points per segment, so 4, 7, 10 and so on are
    // accepted; other counts are ignored without a record.
    if (count < 4 || (count - 1) % 3 != 0) return;
    const Pen pen = d_->DevicePen();
    d_->Record(DrawKind::Bezier, Coords(pts, count), pen.colour, d_->drawMode, State::PenWidth(pen));
    QPainterPath path;
    path.moveTo(pts[0].x, pts[0].y);
    for (int i = 1; i + 2 < count; i += 3)
        path.cubicTo(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, pts[i + 2].x, pts[i + 2].y);
    if (pen.width <= 1) {
        // Flattened into a polyline of whole pixels.
        std::vector<PointApi> poly;
        for (const QPolygonF& p : path.toSubpathPolygons()) {
            for (const QPointF& q : p) {
                const PointApi pt{static_cast<std::int32_t>(std::lround(q.x())), static_cast<std::int32_t>(std::lround(q.y()))};
                // Flattening yields points closer than a pixel, which round to the same place;
                // repeats are dropped so that no zero-length line is drawn.
                if (poly.empty() || !(poly.back() == pt)) poly.push_back(pt);
            }
        }
        d_->OutlinePolygon(poly.data(), static_cast<int>(poly.size()), false, pen, d_->drawMode);
        // The end point belongs to the curve.
        const PointApi e = pts[count - 1];
        if (pen.style != PS_NULL) d_->PlotPixel(e.x, e.y, ToQRgb(pen.colour) & 0xFFFFFFu, d_->drawMode);
    } else {
        d_->StrokePath(path, pen, d_->drawMode, false);
    }
    d_->Touch();
}

void Picture::Rectangle(int left, int top, int right, int bottom) {
    // The corners may come in any order; they are sorted before recording, so the record holds the
    // sorted rectangle.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const Pen pen = d_->DevicePen();
    const Brush brush = d_->DeviceBrush();
    d_->Record(DrawKind::Rectangle, {double(left), double(top), double(right), double(bottom)}, pen.colour, d_->drawMode,
               State::PenWidth(pen));
    // An empty rectangle is already recorded here, but paints nothing.
    if (right - left < 1 || bottom - top < 1) return;
    const PaintSource src = d_->BrushSource(brush);
    // With left 10 and right 20 the fill covers columns 10 to 18, while a drawn outline would
    // reach column 19.
    if (pen.style == PS_NULL) {
        // Without a pen the rectangle is one pixel smaller.
        for (int y = top; y <= bottom - 2; ++y) d_->FillSpan(y, left, right - 2, src, d_->drawMode);
    } else if (pen.width <= 1) {
        // Only the inside is filled, columns 11 to 18 for left 10 and right 20. Fill and outline
        // thus share no pixel, which matters in draw modes such as XOR, where painting twice would
        // undo the first pass.
        for (int y = top + 1; y <= bottom - 2; ++y) d_->FillSpan(y, left + 1, right - 2, src, d_->drawMode);
        // A rectangle one pixel thick has no inside, and its outline would run back over itself.
        // It is painted as one block in the pen colour, so each pixel is combined once.
        if (right - left == 1 || bottom - top == 1) {
            PaintSource ps;
            ps.colour = ToQRgb(pen.colour);
            for (int y = top; y <= bottom - 1; ++y) d_->FillSpan(y, left, right - 1, ps, d_->drawMode);
        } else {
            const PointApi pts[4] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
            d_->OutlinePolygon(pts, 4, true, pen, d_->drawMode);
        }
    } else {
        // The path is the centre line of the stroke. For PS_INSIDEFRAME it moves in by half the
        // pen: width 5 gives an inset of 2, so a rectangle from 0 to 20 has its path from 2 to 17
        // and the stroke stays within pixels 0 to 19.
        const double inset = pen.style == PS_INSIDEFRAME ? (pen.width - 1) / 2.0 : 0.0;
        QPainterPath frame;
        // The limit at zero keeps a pen thicker than the rectangle from giving the path a negative
        // size.
        frame.addRect(QRectF(left + inset, top + inset, std::max(0.0, right - 1 - left - 2 * inset),
                             std::max(0.0, bottom - 1 - top - 2 * inset)));
        d_->FillPath(frame, brush, d_->drawMode, Qt::OddEvenFill);
        Pen solid = pen;
        // A wide frame is stroked solid whatever its dash style; the inset has already dealt with
        // PS_INSIDEFRAME.
        solid.style = PS_SOLID;
        d_->StrokePath(frame, solid, d_->drawMode, true);
    }
    d_->Touch();
}

void Picture::Ellipse(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const Pen pen = d_->DevicePen();
    const Brush brush = d_->DeviceBrush();
    d_->Record(DrawKind::Ellipse, {double(left), double(top), double(right), double(bottom)}, pen.colour, d_->drawMode,
               State::PenWidth(pen));
    if (right - left < 1 || bottom - top < 1) return;
    QPainterPath e;
    // The path runs through pixel positions, so it ends at right - 1 and bottom - 1: from 0 to 11
    // it spans 0 to 10.
    e.addEllipse(QRectF(left, top, right - 1 - left, bottom - 1 - top));
    d_->FillPath(e, brush, d_->drawMode, Qt::OddEvenFill);
    d_->StrokePath(e, pen, d_->drawMode, true);
    d_->Touch();
}

namespace {

enum class ArcKind { Arc, Pie, Chord };

// Builds the part of the ellipse that runs counter-clockwise from the direction of (xs, ys) to
// that of (xe, ye). The two points give directions from the centre only; they need not lie on the
// ellipse.
QPainterPath ArcPath(int l, int t, int r, int b, int xs, int ys, int xe, int ye, ArcKind kind) {
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    const QRectF box(l, t, r - 1 - l, b - 1 - t);
    const double cx = box.center().x(), cy = box.center().y();
    const double sa = ScreenAngle(cx, cy, xs, ys);
    double sweep = ScreenAngle(cx, cy, xe, ye) - sa;
    // The sweep must be positive to run counter-clockwise: a start at 90 and an end at 0 give -90,
    // which becomes 270. Equal directions give 0, which becomes the full ellipse.
    if (sweep <= 0) sweep += 360.0;
    QPainterPath p;
    if (kind == ArcKind::Pie) {
        p.moveTo(cx, cy);
        // The scratch path only finds where the arc starts. Calling arcMoveTo on p itself would
        // begin a new subpath and lose the first radius.
        QPainterPath tmp;
        tmp.arcMoveTo(box, sa);
        p.lineTo(tmp.currentPosition());
    } else {
        p.arcMoveTo(box, sa);
    }
    p.arcTo(box, sa, sweep);
    // Closing draws the second radius of a pie back to the centre, or the straight side of a
    // chord. A plain arc stays open.
    if (kind != ArcKind::Arc) p.closeSubpath();
    return p;
}

}  // namespace

void Picture::Arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    const Pen pen = d_->DevicePen();
    // The box is recorded as given, since the corners are sorted only inside ArcPath. Pie and
    // Chord record the same kind and coordinates, so a record does not tell the three apart.
    d_->Record(DrawKind::Arc, {double(left), double(top), double(right), double(bottom), double(xs), double(ys),
                               double(xe), double(ye)}, pen.colour, d_->drawMode, State::PenWidth(pen));
    d_->StrokePath(ArcPath(left, top, right, bottom, xs, ys, xe, ye, ArcKind::Arc), pen, d_->drawMode, false);
    d_->Touch();
}

void Picture::Pie(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    const Pen pen = d_->DevicePen();
    d_->Record(DrawKind::Arc, {double(left), double(top), double(right), double(bottom), double(xs), double(ys),
                               double(xe), double(ye)}, pen.colour, d_->drawMode, State::PenWidth(pen));
    const QPainterPath p = ArcPath(left, top, right, bottom, xs, ys, xe, ye, ArcKind::Pie);
    d_->FillPath(p, d_->DeviceBrush(), d_->drawMode, Qt::OddEvenFill);
    d_->StrokePath(p, pen, d_->drawMode, true);
    d_->Touch();
}

void Picture::Chord(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
    const Pen pen = d_->DevicePen();
    d_->Record(DrawKind::Arc, {double(left), double(top), double(right), double(bottom), double(xs), double(ys),
                               double(xe), double(ye)}, pen.colour, d_->drawMode, State::PenWidth(pen));
    const QPainterPath p = ArcPath(left, top, right, bottom, xs, ys, xe, ye, ArcKind::Chord);
    d_->FillPath(p, d_->DeviceBrush(), d_->drawMode, Qt::OddEvenFill);
    d_->StrokePath(p, pen, d_->drawMode, true);
    d_->Touch();
}

// ---- Rectangles and regions ------------------------------------------------------------

void Picture::FillRect(const RectApi& r, const Brush& brush) {
    d_->Record(DrawKind::Fill, {double(r.left), double(r.top), double(r.right), double(r.bottom)}, brush.colour);
    const PaintSource src = d_->BrushSource(brush);
    // The corners are not sorted as in Rectangle: with bottom at or above top no row is painted,
    // though the call is still recorded. The selected draw mode is not used.
    for (int y = r.top; y < r.bottom; ++y) d_->FillSpan(y, r.left, r.right - 1, src, R2_COPYPEN);
    d_->Touch();
}

void Picture::FrameRect(const RectApi& r, const Brush& brush) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    d_->Record(DrawKind::Rectangle, {double(r.left), double(r.top), double(r.right), double(r.bottom)}, brush.colour);
    const PaintSource src = d_->BrushSource(brush);
    d_->FillSpan(r.top, r.left, r.right - 1, src, R2_COPYPEN);
    d_->FillSpan(r.bottom - 1, r.left, r.right - 1, src, R2_COPYPEN);
    // The sides leave out the top and bottom rows, which are already painted in full.
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        d_->FillSpan(y, r.left, r.left, src, R2_COPYPEN);
        d_->FillSpan(y, r.right - 1, r.right - 1, src, R2_COPYPEN);
    }
    d_->Touch();
}

void Picture::InvertRect(const RectApi& r) {
    d_->Record(DrawKind::Fill, {double(r.left), double(r.top), double(r.right), double(r.bottom)}, 0, R2_NOT);
    PaintSource src;
    // R2_NOT inverts what is on the picture and ignores the source, so a default one will do.
    // Inverting the same rectangle again restores it.
    for (int y = r.top; y < r.bottom; ++y) d_->FillSpan(y, r.left, r.right - 1, src, R2_NOT);
    d_->Touch();
}

namespace {

// The rectangles of a QRegion do not overlap, so each pixel is painted once; inverting relies on
// that. QRect's right and bottom are inclusive, hence no - 1 here.
void FillRegionRects(Picture::State& d, const QRegion& rgn, const PaintSource& src, int rop) {
    for (const QRect& r : rgn)
        for (int y = r.top(); y <= r.bottom(); ++y) d.FillSpan(y, r.left(), r.right(), src, rop);
}

}  // namespace

void Picture::FillRgn(const Region& rgn, const Brush& brush) {
    const QRect b = rgn.BoundingRect();
    // The + 1 turns QRect's inclusive edges into the exclusive ones FillRect records: a last
    // column of 9 is recorded as 10.
    d_->Record(DrawKind::Fill, {double(b.left()), double(b.top()), double(b.right() + 1), double(b.bottom() + 1)}, brush.colour);
    FillRegionRects(*d_, rgn.ToQRegion(), d_->BrushSource(brush), R2_COPYPEN);
    d_->Touch();
}

void Picture::FrameRgn(const Region& rgn, const Brush& brush, int width, int height) {
    const QRegion& r = rgn.ToQRegion();
    QRegion inner = r;
    // A pixel stays in the inner part only if its neighbours up to width steps to the left and
    // right are in the region too. For columns 0 to 9 and width 2, inner keeps 2 to 7 and the
    // frame is 0, 1, 8 and 9. Each step is tested, not just the farthest, or a gap narrower than
    // the width would be jumped over. A width below 1 counts as 1.
    for (int i = 1; i <= std::max(1, width); ++i) inner &= r.translated(i, 0) & r.translated(-i, 0);
    for (int i = 1; i <= std::max(1, height); ++i) inner &= r.translated(0, i) & r.translated(0, -i);
    const QRect b = r.boundingRect();
    d_->Record(DrawKind::Fill, {double(b.left()), double(b.top()), double(b.right() + 1), double(b.bottom() + 1)}, brush.colour);
    // The frame is what the inner part leaves over, so it lies wholly within the region.
    FillRegionRects(*d_, r.subtracted(inner), d_->BrushSource(brush), R2_COPYPEN);
    d_->Touch();
}

void Picture::InvertRgn(const Region& rgn) {
    const QRect b = rgn.BoundingRect();
    d_->Record(DrawKind::Fill, {double(b.left()), double(b.top()), double(b.right() + 1), double(b.bottom() + 1)}, 0, R2_NOT);
    FillRegionRects(*d_, rgn.ToQRegion(), PaintSource{}, R2_NOT);
    d_->Touch();
}

void Picture::PaintRgn(const Region& rgn) {
    const Brush brush = d_->DeviceBrush();
    const QRect b = rgn.BoundingRect();
    d_->Record(DrawKind::Fill, {double(b.left()), double(b.top()), double(b.right() + 1), double(b.bottom() + 1)},
               brush.colour, d_->drawMode);
    // A null brush leaves a record but paints nothing. Unlike FillRgn, this call paints in the
    // selected draw mode.
    if (brush.kind == Brush::Null) return;
    FillRegionRects(*d_, rgn.ToQRegion(), d_->BrushSource(brush), d_->drawMode);
    d_->Touch();
}

// ---- Flood fill ---------------------------------------------------------------------------

bool Picture::FloodFill(int x, int y, Color colour) { return ExtFloodFill(x, y, colour, FLOODFILLBORDER); }

bool Picture::ExtFloodFill(int x, int y, Color colour, int type) {
    const int w = d_->w, h = d_->h;
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    // The top byte is masked off here and in the test below, so that only the colour is compared.
    const std::uint32_t target = ToQRgb(colour) & 0xFFFFFFu;
    const std::uint32_t* px = d_->px;
    const int stride = d_->stride;
    // FLOODFILLSURFACE spreads over pixels of the given colour; any other type spreads until it
    // meets that colour.
    auto inside = [&](int xx, int yy) {
        const std::uint32_t c = px[static_cast<std::size_t>(yy) * stride + xx] & 0xFFFFFFu;
        return type == FLOODFILLSURFACE ? c == target : c != target;
    };
    // A start pixel that does not qualify fails the call before anything is recorded.
    if (!inside(x, y)) return false;
    const Brush brush = d_->DeviceBrush();
    d_->Record(DrawKind::Fill, {double(x), double(y)}, brush.colour, d_->drawMode);

    // Scan-line seed fill (4-connected) into a mark map, then paint the marked spans.
    std::vector<std::uint8_t> mark(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    // Spans are gathered first and painted at the end, so the search sees the unpainted picture.
    // Painting along the way could change which pixels qualify.
    std::vector<Span> spans;
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        std::uint8_t* row = &mark[static_cast<std::size_t>(sy) * w];
        // Two neighbouring runs can push the same stretch, so a seed may be marked by the time it
        // is popped.
        if (row[sx] || !inside(sx, sy)) continue;
        int l = sx, r = sx;
        while (l > 0 && !row[l - 1] && inside(l - 1, sy)) --l;
        while (r < w - 1 && !row[r + 1] && inside(r + 1, sy)) ++r;
        std::fill(row + l, row + r + 1, std::uint8_t{1});
        spans.push_back({sy, l, r});
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            const std::uint8_t* nrow = &mark[static_cast<std::size_t>(ny) * w];
            bool inRun = false;
            for (int xx = l; xx <= r; ++xx) {
                const bool ok = !nrow[xx] && inside(xx, ny);
                // One seed per open stretch is enough, as it widens both ways when popped, even
                // past l and r. For a run from 2 to 9 with the next row open at 2 to 4 and 7 to 9,
                // only columns 2 and 7 are pushed.
                if (ok && !inRun) stack.emplace_back(xx, ny);
                inRun = ok;
            }
        }
    }
    // With a null brush nothing is painted, yet the call still returns true.
    if (brush.kind != Brush::Null) {
        const PaintSource src = d_->BrushSource(brush);
        for (const Span& s : spans) d_->FillSpan(s.y, s.x0, s.x1, src, d_->drawMode);
    }
    d_->Touch();
    return true;
}

}  // namespace gui

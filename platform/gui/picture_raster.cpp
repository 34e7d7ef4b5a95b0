// Pixel work of gui::Picture: thin lines, spans, polygon scan conversion,
// coverage compositing with the mix modes.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stop_token>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/gui/picture_impl.h"

namespace gui {

namespace {

constexpr unsigned char kHatches[6][8] = {
    {0x00, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00},  // horizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal (down to the right)
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal (up to the right)
    {0x08, 0x08, 0x08, 0x08, 0xff, 0x08, 0x08, 0x08},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
};

// Dash patterns of the cosmetic pen styles (on, off, on, off ...).
struct DashPattern {
    int count;
    int lengths[6];
    int period;
};
constexpr DashPattern kDashes[4] = {
    {2, {18, 6}, 24},
    {2, {3, 3}, 6},
    {4, {9, 6, 3, 6}, 24},
    {6, {9, 3, 3, 3, 3, 3}, 24},
};

bool DashOn(int style, int pos) {
    const DashPattern& d = kDashes[style - 1];
    int p = pos % d.period;
    for (int i = 0; i < d.count; ++i) {
        if (p < d.lengths[i]) return (i % 2) == 0;
        p -= d.lengths[i];
    }
    return true;
}

long long FloorDiv(long long a, long long b) {  // b > 0
    long long q = a / b;
    if ((a % b != 0) && (a < 0)) --q;
    return q;
}

long long CeilDiv(long long a, long long b) {  // b > 0
    return -FloorDiv(-a, b);
}

}  // namespace

bool HatchBit(int hatch, int x, int y) {
    if (hatch < 0 || hatch > 5) hatch = 0;
    return (kHatches[hatch][y & 7] & (0x80 >> (x & 7))) != 0;
}

std::uint32_t ApplyRop3(std::uint32_t rop, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    const std::uint32_t code = (rop >> 16) & 0xFF;
    switch (code) {
    case 0xCC: return s;
    case 0xEE: return s | d;
    case 0x88: return s & d;
    case 0x66: return s ^ d;
    case 0x44: return s & ~d;
    case 0x33: return ~s;
    case 0x11: return ~(s | d);
    case 0xC0: return p & s;
    case 0xBB: return ~s | d;
    case 0xF0: return p;
    case 0x5A: return p ^ d;
    case 0x55: return ~d;
    case 0x00: return 0;
    case 0xFF: return 0xFFFFFFFFu;
    case 0xAA: return d;
    default: break;
    }
    std::uint32_t r = 0;
    for (int idx = 0; idx < 8; ++idx) {
        if (!(code & (1u << idx))) continue;
        const std::uint32_t mp = (idx & 4) ? p : ~p;
        const std::uint32_t ms = (idx & 2) ? s : ~s;
        const std::uint32_t md = (idx & 1) ? d : ~d;
        r |= mp & ms & md;
    }
    return r;
}

namespace {

// The scan conversion with its span writer known here, so that a fill's
// many short spans are written without a call through std::function each.
template <class SpanWriter>
void ScanPolygonsWith(const PointApi* pts, const int* counts, int polygons, int fillMode, SpanWriter&& span,
                      int firstRow, int lastRow) {
    struct Edge {
        long long x0, y0, x1, y1;  // y0 < y1
        int dir;
        // While active: the crossing column of the current row, c = ceil(num / dy), kept with
        // rem = c * dy - num (0 <= rem < dy), and the step per row dx = step * dy + stepRem.
        long long c = 0, rem = 0, step = 0, stepRem = 0;
    };
    // Scratch kept between calls (the span writers never scan again).
    static thread_local std::vector<Edge> edges;
    edges.clear();
    int base = 0;
    for (int p = 0; p < polygons; ++p) {
        const int n = counts[p];
        for (int i = 0; i < n; ++i) {
            const PointApi a = pts[base + i];
            const PointApi b = pts[base + (i + 1) % n];
            if (a.y == b.y) continue;
            if (a.y < b.y) edges.push_back({a.x, a.y, b.x, b.y, 1});
            else edges.push_back({b.x, b.y, a.x, a.y, -1});
        }
        base += n;
    }
    if (edges.empty()) return;
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    long long ymax = edges[0].y1;
    for (const auto& e : edges) ymax = std::max(ymax, e.y1);
    ymax = std::min(ymax, static_cast<long long>(lastRow) + 1);

    struct Cross {
        long long x;
        int dir;
    };
    static thread_local std::vector<Edge*> active;
    static thread_local std::vector<Cross> xs;
    active.clear();
    std::size_t next = 0;
    for (long long y = std::max(edges[0].y0, static_cast<long long>(firstRow)); y < ymax; ++y) {
        while (next < edges.size() && edges[next].y0 <= y) {
            Edge& e = edges[next++];
            // First pixel column at or right of the crossing: ceil(x0 + (y - y0) * dx / dy).
            const long long dy = e.y1 - e.y0, dx = e.x1 - e.x0;
            const long long num = e.x0 * dy + (y - e.y0) * dx;
            e.c = CeilDiv(num, dy);
            e.rem = e.c * dy - num;
            e.step = FloorDiv(dx, dy);
            e.stepRem = dx - e.step * dy;
            active.push_back(&e);
        }
        std::size_t kept = 0;
        for (Edge* e : active)
            if (e->y1 > y) active[kept++] = e;
        active.resize(kept);
        if (active.empty()) {
            if (next < edges.size()) y = std::max(y, edges[next].y0 - 1);
            continue;
        }
        xs.clear();
        for (Edge* e : active) {
            xs.push_back({e->c, e->dir});
            // On to the next row: num grows by dx.
            e->c += e->step;
            e->rem -= e->stepRem;
            if (e->rem < 0) {
                e->rem += e->y1 - e->y0;
                ++e->c;
            }
        }
        // Few crossings a row: sorted in place, equal ones kept in order (as std::sort does them).
        if (xs.size() <= 16) {
            for (std::size_t i = 1; i < xs.size(); ++i)
                for (std::size_t j = i; j > 0 && xs[j].x < xs[j - 1].x; --j) std::swap(xs[j], xs[j - 1]);
        } else {
            std::sort(xs.begin(), xs.end(), [](const Cross& a, const Cross& b) { return a.x < b.x; });
        }
        if (y < INT32_MIN || y > INT32_MAX) continue;
        if (fillMode == WINDING) {
            int wind = 0;
            long long start = 0;
            for (const Cross& c : xs) {
                const int before = wind;
                wind += c.dir;
                if (before == 0 && wind != 0) start = c.x;
                else if (before != 0 && wind == 0 && c.x > start)
                    span(static_cast<int>(y), static_cast<int>(std::max<long long>(start, INT32_MIN)),
                         static_cast<int>(std::min<long long>(c.x - 1, INT32_MAX)));
            }
        } else {
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
                if (xs[i + 1].x > xs[i].x)
                    span(static_cast<int>(y), static_cast<int>(std::max<long long>(xs[i].x, INT32_MIN)),
                         static_cast<int>(std::min<long long>(xs[i + 1].x - 1, INT32_MAX)));
            }
        }
    }
}

}  // namespace

void ScanPolygons(const PointApi* pts, const int* counts, int polygons, int fillMode,
                  const std::function<void(int y, int x0, int x1)>& span, int firstRow, int lastRow) {
    ScanPolygonsWith(pts, counts, polygons, fillMode, span, firstRow, lastRow);
}

void Picture::State::Allocate(int nw, int nh) {
    nw = std::max(1, nw);
    nh = std::max(1, nh);
    DropMasks();
    ForgetStrokes();
    imagePainter.reset();
    QImage ni(nw, nh, QImage::Format_RGB32);
    ni.fill(ToQRgb(back));
    if (!img.isNull()) {
        const int cw = std::min(w, nw), ch = std::min(h, nh);
        for (int y = 0; y < ch; ++y)
            std::memcpy(ni.scanLine(y), img.constScanLine(y), static_cast<std::size_t>(cw) * 4);
    }
    // Moved, not shared: a shared image would be copied whole by bits().
    img = std::move(ni);
    w = nw;
    h = nh;
    px = reinterpret_cast<std::uint32_t*>(img.bits());
    stride = static_cast<int>(img.bytesPerLine() / 4);
    if (clip) {
        clipMask.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
        for (const QRect& r : *clip) {
            const QRect c = r.intersected(QRect(0, 0, w, h));
            for (int y = c.top(); y <= c.bottom(); ++y)
                std::memset(&clipMask[static_cast<std::size_t>(y) * w + c.left()], 1, static_cast<std::size_t>(c.width()));
        }
    }
    UpdateDrawArea();
}

void Picture::State::Touch() {
    if (!dirty) {
        dirty = true;
        if (listener) listener();
    }
}

void Picture::State::Record(DrawKind k, std::vector<double> coords, Color colour, int rop, int width) {
    if (!recorder) return;
    DrawRecord r;
    r.kind = k;
    r.coords = std::move(coords);
    r.colour = TranslateColor(colour);
    r.rop = rop;
    r.width = width;
    recorder->Add(std::move(r));
}

void Picture::State::UpdateDrawArea() {
    QRect a(0, 0, w, h);
    if (clip) a = a.intersected(clip->boundingRect());
    if (!callClip.isNull()) a = a.intersected(callClip);
    drawArea = a;
}

void Picture::State::PlotPixel(int x, int y, std::uint32_t colour, int rop) {
    if (!drawArea.contains(x, y)) return;
    if (Clipped(x, y)) return;
    BeginWrite();
    std::uint32_t& d = px[static_cast<std::size_t>(y) * stride + x];
    d = 0xFF000000u | (ApplyRop2(rop, colour, d) & 0xFFFFFFu);
}

void Picture::State::ThinLine(int x1, int y1, int x2, int y2, std::uint32_t colour, int style, int rop) {
    const long long dx = static_cast<long long>(x2) - x1, dy = static_cast<long long>(y2) - y1;
    if (dx == 0 && dy == 0) return;
    if (style == PS_NULL) return;
    const bool dashed = style >= PS_DASH && style <= PS_DASHDOTDOT;
    // Octants as the classic device numbers them; octants 3, 5, 6 and 8 round ties up.
    int octant;
    if (dy > 0) octant = dx > 0 ? (dx > dy ? 1 : 2) : (-dx > dy ? 4 : 3);
    else octant = dx < 0 ? (-dx > -dy ? 5 : 6) : (dx > -dy ? 8 : 7);
    const unsigned mask = 1u << (octant - 1);
    const long long bias = (mask & 0xb4) ? 1 : 0;
    const bool xmajor = (mask & 0x99) != 0;
    const long long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const int xinc = dx < 0 ? -1 : 1, yinc = dy < 0 ? -1 : 1;
    const long long major = xmajor ? adx : ady, minor = xmajor ? ady : adx;
    const long long len = major;
    const long long add1 = 2 * minor - 2 * major, add2 = 2 * minor;
    const long long err0 = 2 * minor - major;

    // Steps i in [0, len): restrict to those whose major coordinate lies in the image.
    const long long majStart = xmajor ? x1 : y1;
    const int majInc = xmajor ? xinc : yinc;
    const long long majLimit = xmajor ? w : h;
    long long i0 = 0, i1 = len - 1;
    if (majInc > 0) {
        i0 = std::max(i0, -majStart);
        i1 = std::min(i1, majLimit - 1 - majStart);
    } else {
        i0 = std::max(i0, majStart - (majLimit - 1));
        i1 = std::min(i1, majStart);
    }
    const std::uint32_t bk = ToQRgb(bkColor) & 0xFFFFFFu;
    const bool opaqueGaps = bkMode == OPAQUE;
    if (i0 <= i1) {
        BeginWrite();
        // Minor steps before step i0, and the error term there.
        long long k = major > 0 ? FloorDiv(2 * minor * i0 + major - 1 + bias, 2 * major) : 0;
        long long err = err0 + 2 * minor * i0 - 2 * major * k;
        long long mj = majStart + majInc * i0;
        long long mn = (xmajor ? y1 : x1) + (xmajor ? yinc : xinc) * k;
        const int mnInc = xmajor ? yinc : xinc;
        const bool unclipped = clipMask.empty() && callClip.isNull();
        const bool plain = !dashed && rop == R2_COPYPEN && unclipped;
        const bool mixed = !dashed && unclipped;
        // Dashes copied with no clipping: the pixels are written here, as PlotPixel would.
        const bool plainDashes = dashed && rop == R2_COPYPEN && unclipped;
        if (plain && minor == 0) {
            // Along a row or a column: steps i0..i1 are one run of pixels.
            const long long from = mj, to = majStart + majInc * i1;
            const long long lo = std::min(from, to), hi = std::max(from, to);
            const std::uint32_t ink = 0xFF000000u | colour;
            if (xmajor) {
                if (mn >= 0 && mn < h) {
                    std::uint32_t* row = px + static_cast<std::size_t>(mn) * stride;
                    FillPixels(row + lo, row + hi + 1, ink);
                }
            } else if (mn >= 0 && mn < w) {
                for (long long y = lo; y <= hi; ++y) px[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(mn)] = ink;
            }
            return;
        }
        for (long long i = i0; i <= i1; ++i) {
            const long long x = xmajor ? mj : mn, y = xmajor ? mn : mj;
            if (x >= 0 && y >= 0 && x < w && y < h) {
                std::uint32_t& d = px[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)];
                if (plain) {
                    d = 0xFF000000u | colour;
                } else if (plainDashes) {
                    if (DashOn(style, static_cast<int>((dashPos + i) % 24)))
                        d = 0xFF000000u | (colour & 0xFFFFFFu);
                    else if (opaqueGaps)
                        d = 0xFF000000u | (bk & 0xFFFFFFu);
                } else if (mixed) {
                    d = 0xFF000000u | (ApplyRop2(rop, colour, d) & 0xFFFFFFu);
                } else if (!dashed || DashOn(style, static_cast<int>((dashPos + i) % 24))) {
                    PlotPixel(static_cast<int>(x), static_cast<int>(y), colour, rop);
                } else if (opaqueGaps) {
                    PlotPixel(static_cast<int>(x), static_cast<int>(y), bk, rop);
                }
            }
            if (err + bias > 0) {
                mn += mnInc;
                err += add1;
            } else {
                err += add2;
            }
            mj += majInc;
        }
    }
    if (dashed) dashPos = static_cast<int>((dashPos + len) % 24);
}

void Picture::State::FillSpan(int y, int x0, int x1, const PaintSource& src, int rop) {
    const QRect area = DrawArea();
    if (y < area.top() || y > area.bottom()) return;
    x0 = std::max(x0, area.left());
    x1 = std::min(x1, area.right());
    if (x0 > x1) return;
    BeginWrite();
    std::uint32_t* row = px + static_cast<std::size_t>(y) * stride;
    const bool solid = src.kind == PaintSource::Colour || (src.brush && src.brush->kind == Brush::Solid);
    if (src.kind == PaintSource::BrushFill && src.brush && src.brush->kind == Brush::Null) return;
    const std::uint32_t c = src.colour & 0xFFFFFFu;
    if (solid && rop == R2_COPYPEN && clipMask.empty()) {
        FillPixels(row + x0, row + x1 + 1, 0xFF000000u | c);
        return;
    }
    for (int x = x0; x <= x1; ++x) {
        if (Clipped(x, y)) continue;
        std::uint32_t p;
        if (solid) {
            p = c;
        } else if (src.brush->kind == Brush::Hatched) {
            if (HatchBit(src.brush->hatch, x, y)) p = c;
            else if (src.opaqueGaps) p = src.bk & 0xFFFFFFu;
            else continue;
        } else {  // pattern
            const QImage& pat = src.brush->pattern;
            if (pat.isNull()) continue;
            const int pw = pat.width(), ph = pat.height();
            p = pat.pixel(((x % pw) + pw) % pw, ((y % ph) + ph) % ph) & 0xFFFFFFu;
        }
        row[x] = 0xFF000000u | (ApplyRop2(rop, p, row[x]) & 0xFFFFFFu);
    }
}

void Picture::State::DropMasks() {
    shapePainter.reset();
    shapeMask = QImage();
    shapeBits = nullptr;
    shapeStride = 0;
    textPainter.reset();
    textMask = QImage();
}

QPainter& Picture::State::TextPainter() {
    if (!textPainter) {
        textMask = QImage(w, h, QImage::Format_Alpha8);
        textMask.fill(0);
        textPainter = std::make_unique<QPainter>(&textMask);
        textPainter->setRenderHint(QPainter::Antialiasing, false);
        textPainter->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return *textPainter;
}

QPainter& Picture::State::ShapePainter() {
    if (!shapePainter) {
        shapeMask = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        shapeMask.fill(0);
        shapeBits = reinterpret_cast<std::uint32_t*>(shapeMask.bits());
        shapeStride = static_cast<int>(shapeMask.bytesPerLine() / 4);
        shapePainter = std::make_unique<QPainter>(&shapeMask);
        shapePainter->setRenderHint(QPainter::Antialiasing, false);
        shapePainter->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return *shapePainter;
}

QPainter& Picture::State::ImagePainter() {
    BeginWrite();
    if (!imagePainter) {
        imagePainter = std::make_unique<QPainter>(&img);
        imagePainter->setRenderHint(QPainter::Antialiasing, false);
        imagePainter->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return *imagePainter;
}

void Picture::State::CompositeText(QRect area, const PaintSource& src, int rop) {
    area = area.intersected(QRect(0, 0, w, h));
    if (area.isEmpty() || textMask.isNull()) return;
    const QRect draw = DrawArea();
    uchar* mbits = textMask.bits();
    const qsizetype mstride = textMask.bytesPerLine();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        uchar* m = mbits + mstride * y;
        const bool rowIn = y >= draw.top() && y <= draw.bottom();
        int x = area.left();
        while (x <= area.right()) {
            if (!m[x]) {
                // Skip empty coverage eight pixels at a time.
                std::uint64_t chunk;
                while (x + 8 <= area.right() + 1) {
                    std::memcpy(&chunk, m + x, 8);
                    if (chunk) break;
                    x += 8;
                }
                while (x <= area.right() && !m[x]) ++x;
                continue;
            }
            int e = x;
            while (e + 1 <= area.right() && m[e + 1]) ++e;
            std::memset(m + x, 0, static_cast<std::size_t>(e - x + 1));
            if (rowIn) FillSpan(y, x, e, src, rop);
            x = e + 1;
        }
    }
}

namespace {

// The covered runs x..e of coverage row m within x0..x1, each given to
// `run` and then cleared.
template <typename F>
void TakeCoverageRuns(std::uint32_t* m, int x0, int x1, F&& run) {
    int x = x0;
    while (x <= x1) {
        if (!m[x]) {
            // Skip empty coverage four pixels at a time.
            while (x + 4 <= x1 + 1) {
                std::uint64_t lo, hi;
                std::memcpy(&lo, m + x, 8);
                std::memcpy(&hi, m + x + 2, 8);
                if (lo | hi) break;
                x += 4;
            }
            while (x <= x1 && !m[x]) ++x;
            continue;
        }
        int e = x;
        while (e < x1 && m[e + 1]) ++e;
        run(x, e);
        std::fill(m + x, m + e + 1, 0u);
        x = e + 1;
    }
}

}  // namespace

void Picture::State::CompositeShapeRow(int y, int x0, int x1, const PaintSource& src, int rop) {
    if (!shapeBits || y < 0 || y >= h) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, w - 1);
    std::uint32_t* m = shapeBits + static_cast<std::size_t>(y) * static_cast<std::size_t>(shapeStride);
    TakeCoverageRuns(m, x0, x1, [&](int x, int e) {
        // The image first: its loads would otherwise wait on the stores clearing the scratch.
        FillSpan(y, x, e, src, rop);
        if (spanLog) spanLog->push_back({y, x, e});
    });
}

namespace {

// A whole pixel index at or after / at or before v, kept within lo..hi
// (lo - 1 or hi + 1 when v is past that end).
int CeilIn(double v, int lo, int hi) {
    if (!(v > lo)) return lo;
    if (v > hi) return hi + 1;
    const int i = static_cast<int>(v);
    return i + (v > i ? 1 : 0);
}
int FloorIn(double v, int lo, int hi) {
    if (!(v < hi)) return hi;
    if (v < lo) return lo - 1;
    const int i = static_cast<int>(v);
    return i - (v < i ? 1 : 0);
}

// The x extent of segment a-b (a above b) where its y lies in [top, bottom].
void SegmentSpanIn(const QPointF& a, const QPointF& b, double top, double bottom, double& xlo, double& xhi) {
    const double dy = b.y() - a.y();
    if (dy <= 0) {
        xlo = std::min(a.x(), b.x());
        xhi = std::max(a.x(), b.x());
        return;
    }
    const double t0 = std::clamp((top - a.y()) / dy, 0.0, 1.0);
    const double t1 = std::clamp((bottom - a.y()) / dy, 0.0, 1.0);
    const double x0 = a.x() + (b.x() - a.x()) * t0, x1 = a.x() + (b.x() - a.x()) * t1;
    xlo = std::min(x0, x1);
    xhi = std::max(x0, x1);
}

bool Finite(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// The points within distance r of segment a-b (a capsule: the band along the
// segment and the discs at its ends), row by row.
class Capsule {
public:
    Capsule(const QPointF& a, const QPointF& b, double r) : a_(a), b_(b), r_(r) {
        const double dx = b.x() - a.x(), dy = b.y() - a.y(), len2 = dx * dx + dy * dy;
        if (len2 <= 0) {
            kind_ = Dot;
        } else if (dy == 0) {
            kind_ = Level;
        } else if (dx == 0) {
            kind_ = Upright;
        } else {
            kind_ = Slanted;
            // Across the band: |x - centre(y)| <= r |ab| / |dy|, centre(y) = ax + (y - ay) dx / dy;
            // along it: x between ax - (y - ay) dy / dx and that plus |ab|^2 / dx.
            slope_ = dx / dy;
            halfWidth_ = r * std::sqrt(len2) / std::fabs(dy);
            backSlope_ = dy / dx;
            span_ = len2 / dx;
        }
        top_ = std::min(a.y(), b.y());
        bottom_ = std::max(a.y(), b.y());
    }
    double Top() const { return top_ - r_; }
    double Bottom() const { return bottom_ + r_; }

    // The x extent of row y; false when the row misses the capsule.
    bool Row(double y, double& lo, double& hi) const {
        lo = HUGE_VAL;
        hi = -HUGE_VAL;
        Disc(a_, y, lo, hi);
        if (kind_ == Dot) return lo <= hi;
        Disc(b_, y, lo, hi);
        const double t = y - a_.y();
        switch (kind_) {
        case Level:
            if (std::fabs(t) <= r_) Widen(std::min(a_.x(), b_.x()), std::max(a_.x(), b_.x()), lo, hi);
            break;
        case Upright:
            if (y >= top_ && y <= bottom_) Widen(a_.x() - r_, a_.x() + r_, lo, hi);
            break;
        default: {
            const double centre = a_.x() + t * slope_;
            const double u = a_.x() - t * backSlope_, v = u + span_;
            Widen(std::max(centre - halfWidth_, std::min(u, v)), std::min(centre + halfWidth_, std::max(u, v)), lo, hi);
            break;
        }
        }
        return lo <= hi;
    }

private:
    enum Kind { Dot, Level, Upright, Slanted };
    void Disc(const QPointF& c, double y, double& lo, double& hi) const {
        const double d = y - c.y();
        if (std::fabs(d) > r_) return;
        const double half = std::sqrt(r_ * r_ - d * d);
        Widen(c.x() - half, c.x() + half, lo, hi);
    }
    static void Widen(double l, double h, double& lo, double& hi) {
        if (l > h) return;
        lo = std::min(lo, l);
        hi = std::max(hi, h);
    }
    QPointF a_, b_;
    double r_;
    Kind kind_ = Dot;
    double slope_ = 0, halfWidth_ = 0, backSlope_ = 0, span_ = 0, top_ = 0, bottom_ = 0;
};

}  // namespace

namespace {

// The pixels of a w x h image within `radius` of `line` (and some beside
// them), as row pieces row(y, x0, x1).
template <typename F>
void ForRowsNear(const QPainterPath& line, double radius, int w, int h, F&& row) {
    // The pixels near a box: its rows and columns widened by the radius.
    auto nearBox = [&](const QRectF& box) {
        const int y0 = CeilIn(box.top() - radius, 0, h - 1), y1 = FloorIn(box.bottom() + radius, 0, h - 1);
        const int x0 = CeilIn(box.left() - radius, 0, w - 1), x1 = FloorIn(box.right() + radius, 0, w - 1);
        if (x0 > x1) return;
        for (int y = y0; y <= y1; ++y) row(y, x0, x1);
    };
    // The pixels within the radius of a long segment, row by row.
    auto nearSegment = [&](const QPointF& a, const QPointF& b) {
        const Capsule capsule(a, b, radius);
        const int y0 = CeilIn(capsule.Top(), 0, h - 1), y1 = FloorIn(capsule.Bottom(), 0, h - 1);
        for (int y = y0; y <= y1; ++y) {
            double lo, hi;
            if (capsule.Row(y, lo, hi)) row(y, CeilIn(lo, 0, w - 1), FloorIn(hi, 0, w - 1));
        }
    };
    // Short segments in a row are taken together by the box around them.
    constexpr double kGroup = 24;
    for (const QPolygonF& poly : line.toSubpathPolygons()) {
        QRectF group;
        bool grouping = false;
        auto flush = [&] {
            if (grouping) nearBox(group);
            grouping = false;
        };
        if (poly.size() == 1 && Finite(poly[0])) nearBox(QRectF(poly[0], poly[0]));
        for (qsizetype i = 0; i + 1 < poly.size(); ++i) {
            const QPointF a = poly[i], b = poly[i + 1];
            if (!Finite(a) || !Finite(b)) continue;
            const QRectF box = QRectF(a, b).normalized();
            if (box.width() > kGroup || box.height() > kGroup) {
                flush();
                nearSegment(a, b);
                continue;
            }
            const QRectF joined = grouping ? group.united(box) : box;
            if (grouping && (joined.width() > kGroup || joined.height() > kGroup)) {
                flush();
                group = box;
            } else {
                group = joined;
            }
            grouping = true;
        }
        flush();
    }
}

}  // namespace

void Picture::State::CompositeShapeNear(const QPainterPath& line, double radius, const PaintSource& src, int rop) {
    ForRowsNear(line, radius, w, h, [&](int y, int x0, int x1) { CompositeShapeRow(y, x0, x1, src, rop); });
}

void Picture::State::CompositeShapeInside(const QPainterPath& shape, const PaintSource& src, int rop) {
    // A pixel the fill covers lies between the leftmost and the rightmost edge
    // crossing its row; curves are taken as Qt flattens them, within a pixel,
    // and the rows and columns are widened to allow for that.
    constexpr double kSlack = 2;
    const QRectF bounds = shape.controlPointRect();
    if (!std::isfinite(bounds.top()) || !std::isfinite(bounds.bottom())) return;
    const int y0 = CeilIn(bounds.top() - kSlack, 0, h - 1), y1 = FloorIn(bounds.bottom() + kSlack, 0, h - 1);
    if (y0 > y1) return;
    const std::size_t rows = static_cast<std::size_t>(y1 - y0 + 1);
    rowLo.assign(rows, HUGE_VAL);
    rowHi.assign(rows, -HUGE_VAL);
    auto edge = [&](QPointF a, QPointF b) {
        if (!Finite(a) || !Finite(b)) return;
        if (a.y() > b.y()) std::swap(a, b);
        const int r0 = CeilIn(a.y() - kSlack, y0, y1), r1 = FloorIn(b.y() + kSlack, y0, y1);
        for (int y = r0; y <= r1; ++y) {
            double xlo, xhi;
            SegmentSpanIn(a, b, y - kSlack, y + kSlack, xlo, xhi);
            const std::size_t i = static_cast<std::size_t>(y - y0);
            rowLo[i] = std::min(rowLo[i], xlo);
            rowHi[i] = std::max(rowHi[i], xhi);
        }
    };
    for (const QPolygonF& poly : shape.toSubpathPolygons()) {
        if (poly.isEmpty()) continue;
        for (qsizetype i = 0; i + 1 < poly.size(); ++i) edge(poly[i], poly[i + 1]);
        edge(poly.back(), poly.front());
    }
    for (int y = y0; y <= y1; ++y) {
        const std::size_t i = static_cast<std::size_t>(y - y0);
        if (rowLo[i] > rowHi[i]) continue;
        CompositeShapeRow(y, CeilIn(rowLo[i] - kSlack, 0, w - 1), FloorIn(rowHi[i] + kSlack, 0, w - 1), src, rop);
    }
}

bool Picture::State::DrawsStraight(const PaintSource& src, int rop) const {
    return rop == R2_COPYPEN && clipMask.empty() && callClip.isNull() &&
           (src.kind == PaintSource::Colour || (src.brush && src.brush->kind == Brush::Solid));
}

namespace {

// A stroke `width` pixels wide (round caps and joins) along the centre line.
void DrawWideStroke(QPainter& p, const QPainterPath& centreLine, const QColor& ink, int width) {
    QPen qp(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(qp);
    p.setBrush(Qt::NoBrush);
    p.drawPath(centreLine.translated(0.5, 0.5));
}

// Room for rounding, and for curves, flattened by the stroker and by
// toSubpathPolygons to within a quarter and half a pixel.
double ReachSlack(const QPainterPath& centreLine) {
    bool curved = false;
    for (int i = 0; i < centreLine.elementCount() && !curved; ++i) curved = centreLine.elementAt(i).isCurveTo();
    return curved ? 1.5 : 0.5;
}

// The centre line of a wide outline in fewer pieces, for the same stroke:
// repeated points are left out (the stroker skips segments of no length),
// and of a run of three or more segments along one row or column in one
// direction only the first and last segments stay as they are, the ones
// between becoming one. The offset edges of such a run are exact and meet
// without a join, and every real join still sees the same neighbouring
// segments. A curve rounded to whole pixels is mostly such runs.
QPainterPath OutlineCentreLine(const PointApi* pts, int count, bool closed) {
    std::vector<PointApi> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        if (points.empty() || !(points.back() == pts[i])) points.push_back(pts[i]);
    auto sameRun = [](const PointApi& a, const PointApi& b, const PointApi& c) {
        if (a.y == b.y && b.y == c.y) return (b.x > a.x) == (c.x > b.x);
        if (a.x == b.x && b.x == c.x) return (b.y > a.y) == (c.y > b.y);
        return false;
    };
    std::vector<PointApi> line;
    line.reserve(points.size() + 1);
    line.push_back(points[0]);
    const std::size_t n = points.size();
    for (std::size_t i = 0; i + 1 < n;) {
        std::size_t e = i + 1;  // the run is points i..e
        while (e + 1 < n && sameRun(points[e - 1], points[e], points[e + 1])) ++e;
        if (e - i >= 3) {
            line.push_back(points[i + 1]);
            line.push_back(points[e - 1]);
        } else {
            for (std::size_t k = i + 1; k < e; ++k) line.push_back(points[k]);
        }
        line.push_back(points[e]);
        i = e;
    }
    if (line.size() == 1) line.push_back(line[0]);  // a dot
    QPainterPath path;
    path.moveTo(line[0].x, line[0].y);
    for (std::size_t i = 1; i < line.size(); ++i) path.lineTo(line[i].x, line[i].y);
    if (closed) path.closeSubpath();
    return path;
}

}  // namespace

void Picture::State::StrokePath(const QPainterPath& centreLine, const Pen& pen, int rop, bool closedFigure) {
    (void)closedFigure;
    if (pen.style == PS_NULL || centreLine.isEmpty()) return;
    PaintSource src;
    src.colour = ToQRgb(pen.colour);
    const bool straight = DrawsStraight(src, rop) && !spanLog;
    QPainter& p = straight ? ImagePainter() : ShapePainter();
    const QColor ink = straight ? QColor::fromRgb(0xFF000000u | (src.colour & 0xFFFFFFu)) : QColor(Qt::black);
    const int width = std::max(1, pen.width);
    // How far from the centre line a covered pixel can be.
    double reach;
    if (width <= 1) {
        QPen qp(ink);
        qp.setWidth(0);
        qp.setCosmetic(true);
        qp.setCapStyle(Qt::FlatCap);
        if (pen.style >= PS_DASH && pen.style <= PS_DASHDOTDOT) {
            const DashPattern& d = kDashes[pen.style - 1];
            QList<qreal> pattern;
            for (int i = 0; i < d.count; ++i) pattern << d.lengths[i];
            qp.setDashPattern(pattern);
        }
        p.setPen(qp);
        p.setBrush(Qt::NoBrush);
        p.drawPath(centreLine);
        // A cosmetic line sets pixels whose centres lie within about half a
        // pixel of it; the line runs half a pixel off those centres.
        reach = 1.5;
    } else {
        DrawWideStroke(p, centreLine, ink, width);
        // The outline keeps within half the width of the centre line (its
        // round parts bulge by a few ten-thousandths of that).
        reach = width / 2.0;
    }
    if (straight) return;
    CompositeShapeNear(centreLine, reach + ReachSlack(centreLine), src, rop);
}

void Picture::State::FillPath(const QPainterPath& shape, const Brush& b, int rop, Qt::FillRule rule) {
    if (b.kind == Brush::Null || shape.isEmpty()) return;
    const PaintSource src = BrushSource(b);
    const bool straight = DrawsStraight(src, rop);
    QPainter& p = straight ? ImagePainter() : ShapePainter();
    QPainterPath path = shape.translated(0.5, 0.5);
    path.setFillRule(rule);
    p.setPen(Qt::NoPen);
    p.setBrush(straight ? QColor::fromRgb(0xFF000000u | (src.colour & 0xFFFFFFu)) : QColor(Qt::black));
    p.drawPath(path);
    if (!straight) CompositeShapeInside(shape, src, rop);
}

void Picture::State::FillPolygons(const PointApi* pts, const int* counts, int polygons, int fillMode,
                                  const Brush& b, int rop) {
    if (b.kind == Brush::Null || drawArea.isEmpty()) return;
    const PaintSource src = BrushSource(b);
    if (DrawsStraight(src, rop)) {
        // A plain colour copied with no clipping: the runs are written here, as FillSpan would.
        BeginWrite();
        const std::uint32_t ink = 0xFF000000u | (src.colour & 0xFFFFFFu);
        const int left = drawArea.left(), right = drawArea.right();
        ScanPolygonsWith(
            pts, counts, polygons, fillMode,
            [&](int y, int x0, int x1) {
                x0 = std::max(x0, left);
                x1 = std::min(x1, right);
                if (x0 > x1) return;
                std::uint32_t* row = px + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
                FillPixels(row + x0, row + x1 + 1, ink);
            },
            drawArea.top(), drawArea.bottom());
        return;
    }
    ScanPolygonsWith(pts, counts, polygons, fillMode, [&](int y, int x0, int x1) { FillSpan(y, x0, x1, src, rop); },
                     drawArea.top(), drawArea.bottom());
}

void Picture::State::OutlinePolygon(const PointApi* pts, int count, bool closed, const Pen& pen, int rop) {
    if (pen.style == PS_NULL || count < 2) return;
    if (pen.width <= 1) {
        const std::uint32_t c = ToQRgb(pen.colour) & 0xFFFFFFu;
        dashPos = 0;
        for (int i = 0; i + 1 < count; ++i) ThinLine(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, c, pen.style, rop);
        if (closed) ThinLine(pts[count - 1].x, pts[count - 1].y, pts[0].x, pts[0].y, c, pen.style, rop);
        return;
    }
    PaintSource src;
    src.colour = ToQRgb(pen.colour);
    const bool straight = DrawsStraight(src, rop);
    if (straight && StrokeAlongAxes(pts, count, closed, pen.width, src.colour)) return;
    if (straight && StrokeFromMemory(pts, count, closed, pen.width, src.colour)) return;
    const QPainterPath path = OutlineCentreLine(pts, count, closed);
    // A plain stroke asked for again goes through the coverage scratch, its pixels kept.
    if (straight) spanLog = RememberStroke();
    StrokePath(path, pen, rop, closed);
    if (spanLog) strokeMemorySpans += spanLog->size();
    spanLog = nullptr;
}

void Picture::State::RecordAskedStrokesAhead() {
    WaitForStrokesAhead();
    // The strokes asked for once, with their keys: the image's size, the
    // width, whether closed and the points (StrokeFromMemory).
    std::vector<std::pair<const std::string*, RememberedStroke*>> asked;
    for (auto& [key, stroke] : strokeMemory)
        if (!stroke.recorded) asked.emplace_back(&key, &stroke);
    if (asked.empty()) return;
    const int iw = w, ih = h;
    std::size_t* kept = &strokesAheadSpans;
    // Stopped between two strokes when the drawing comes to the memory: the
    // strokes not kept by then are drawn and kept as without the thread.
    auto record = [asked = std::move(asked), iw, ih, kept](const std::stop_token& stop) {
        QImage scratch(iw, ih, QImage::Format_ARGB32_Premultiplied);
        scratch.fill(0);
        std::uint32_t* bits = reinterpret_cast<std::uint32_t*>(scratch.bits());
        const std::size_t stride = static_cast<std::size_t>(scratch.bytesPerLine() / 4);
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        for (const auto& [key, stroke] : asked) {
            if (stop.stop_requested()) return;
            int head[4];
            std::memcpy(head, key->data(), sizeof head);
            const int count = static_cast<int>((key->size() - sizeof head) / sizeof(PointApi));
            std::vector<PointApi> pts(static_cast<std::size_t>(count));
            std::memcpy(pts.data(), key->data() + sizeof head, pts.size() * sizeof(PointApi));
            if (head[0] != iw || head[1] != ih || count < 2) continue;
            const QPainterPath line = OutlineCentreLine(pts.data(), count, head[3] != 0);
            DrawWideStroke(p, line, QColor(Qt::black), head[2]);
            std::vector<Span> runs;
            ForRowsNear(line, head[2] / 2.0 + ReachSlack(line), iw, ih, [&](int y, int x0, int x1) {
                if (y < 0 || y >= ih) return;
                TakeCoverageRuns(bits + static_cast<std::size_t>(y) * stride, std::max(x0, 0), std::min(x1, iw - 1),
                                 [&](int x, int e) { runs.push_back({y, x, e}); });
            });
            *kept += runs.size();
            stroke->runs = std::move(runs);
            stroke->recorded = true;
        }
    };
    try {
        strokesAhead = std::jthread(std::move(record));
    } catch (const std::system_error&) {
        // Kept by the next drawing, as without.
    }
}

void Picture::State::WaitForStrokesAhead() {
    if (!strokesAhead.joinable()) return;
    // Only the stroke under way is waited for: on a busy machine the thread
    // may not have come to the others.
    strokesAhead.request_stop();
    strokesAhead.join();
    strokeMemorySpans += strokesAheadSpans;
    strokesAheadSpans = 0;
}

void Picture::State::WideLine(PointApi a, PointApi b, const Pen& pen, int rop) {
    const PointApi ends[2] = {a, b};
    OutlinePolygon(ends, 2, false, pen, rop);
}

Brush Picture::State::VbBrush() const {
    static constexpr int kHatchOf[8] = {0, 0, HS_HORIZONTAL, HS_VERTICAL, HS_BDIAGONAL, HS_FDIAGONAL, HS_CROSS, HS_DIAGCROSS};
    if (fillStyle == vbFSSolid) return Brush::MakeSolid(fill);
    if (fillStyle >= 2 && fillStyle <= 7) return Brush::MakeHatch(kHatchOf[fillStyle], fill);
    return Brush::MakeNull();
}

PaintSource Picture::State::BrushSource(const Brush& b) const {
    PaintSource s;
    s.kind = PaintSource::BrushFill;
    s.colour = ToQRgb(b.colour);
    s.brush = &b;
    s.bk = ToQRgb(bkColor);
    s.opaqueGaps = false;  // hatch gaps stay as they are
    return s;
}

}  // namespace gui

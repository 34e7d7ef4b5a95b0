// Wide strokes of polylines that run along rows and columns, written straight
// onto the image without Qt's stroker.
//
// Qt's round-capped, round-joined stroke of width w about a centre line with
// whole-pixel vertices sets pixel (x, y) when the point (x, y) lies within
// w / 2 of the line. For an odd width that distance is never a whole number
// or the root of one, so no pixel lies on the outline's edge and the set is
// the same however the edge is rounded: along a row or column segment the
// band of w rows or columns, and about each vertex a disc of radius w / 2,
// whose row d from the centre reaches floor(sqrt(w^2 / 4 - d^2)) pixels
// either side. A segment and its two end discs give one span a row.

#include <cstdlib>
#include <vector>

#include "platform/gui/picture_impl.h"

namespace gui {

namespace {

// The widest stroke drawn here. The stroker flattens its round joins and
// caps into chords, which from a width of 9 leave out pixels within the
// radius; up to 7 the nearest pixel centres lie clear of the chords.
constexpr int kWidestAxisStroke = 7;
// Coordinates beyond this are left to the stroker, which clips them first.
constexpr int kAxisStrokeReach = 1 << 20;

}  // namespace

bool Picture::State::StrokeAlongAxes(const PointApi* pts, int count, bool closed, int width, std::uint32_t colour) {
    if (width < 3 || width > kWidestAxisStroke || width % 2 == 0 || count < 2) return false;
    // The centre line without repeated points; every piece along a row or a column.
    PointApi line[64];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const PointApi p = pts[i];
        if (std::abs(p.x) > kAxisStrokeReach || std::abs(p.y) > kAxisStrokeReach) return false;
        if (n > 0 && line[n - 1] == p) continue;
        if (n > 0 && line[n - 1].x != p.x && line[n - 1].y != p.y) return false;
        if (n == 64) return false;
        line[n++] = p;
    }
    if (n < 2) return false;  // no length: the stroker decides what a dot is
    const bool closing = closed && !(line[n - 1] == line[0]);
    if (closing && line[n - 1].x != line[0].x && line[n - 1].y != line[0].y) return false;

    const int m = width / 2;  // the radius is m + 1/2
    // reach[d]: pixels either side of the centre on row (or column) d of a disc.
    int reach[kWidestAxisStroke / 2 + 1];
    for (int d = 0; d <= m; ++d) {
        int k = m;
        while (k * k + d * d > m * m + m) --k;
        reach[d] = k;
    }
    BeginWrite();
    const std::uint32_t ink = 0xFF000000u | (colour & 0xFFFFFFu);
    auto span = [&](int y, int x0, int x1) {
        if (y < 0 || y >= h) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, w - 1);
        if (x0 > x1) return;
        std::uint32_t* row = px + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
        FillPixels(row + x0, row + x1 + 1, ink);
    };
    auto segment = [&](PointApi a, PointApi b) {
        if (a.y == b.y) {
            const int lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
            for (int d = -m; d <= m; ++d) span(a.y + d, lo - reach[std::abs(d)], hi + reach[std::abs(d)]);
            return;
        }
        const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
        for (int d = m; d >= 1; --d) span(top - d, a.x - reach[d], a.x + reach[d]);
        for (int y = std::max(top, 0); y <= std::min(bottom, h - 1); ++y) span(y, a.x - m, a.x + m);
        for (int d = 1; d <= m; ++d) span(bottom + d, a.x - reach[d], a.x + reach[d]);
    };
    for (int i = 0; i + 1 < n; ++i) segment(line[i], line[i + 1]);
    if (closing) segment(line[n - 1], line[0]);
    return true;
}

}  // namespace gui

/*
 * Cuts a plane outline into convex pieces, fits a working axis through two plan points and draws
 * stroke-font text as GL lines. The splitter keeps its pieces as rings of slots: a cut copies both
 * ends of a diagonal, so each slot belongs to one ring, which PiecePoints later walks from its
 * start. The other two routines are independent of it: one writes the shared axis tables and turns
 * its slot argument into an axis id, the other reads the shared font and sends vertices through
 * Gl().
 */
#include "virmon/view3d/outline_split.h"

#include <cmath>
#include <numbers>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/stroke_font.h"
#include "common/helpers/vectors.h"
#include "virmon/view3d/gl_calls.h"

namespace virmon {

namespace {
constexpr double kDeg = 57.2957795;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kSlots = 300;
}  // namespace

// Starts entries past PieceCount hold 0, from which the walk returns the one index 0, so k must
// stay within 1..PieceCount.
std::vector<std::int32_t> PiecePoints(const ConvexPieces& pieces, std::int32_t k) {
    std::vector<std::int32_t> points;
    if (k < 1 || static_cast<std::size_t>(k) >= pieces.Starts.size()) return points;
    const std::int32_t start = pieces.Starts[static_cast<std::size_t>(k)];
    std::int32_t slot = start;
    int guard = 0;
    do {
        if (slot < 0 || static_cast<std::size_t>(slot) >= pieces.PointIndex.size()) break;
        points.push_back(pieces.PointIndex[static_cast<std::size_t>(slot)]);
        slot = pieces.Next[static_cast<std::size_t>(slot)];
    } while (slot != start && slot > 0 && ++guard < 1000);
    return points;
}

ConvexPieces SplitConvexPieces(std::int32_t n, const std::vector<common::Vec2>& pts) {
    ConvexPieces out;
    out.Starts.assign(kSlots + 1, 0);
    out.PointIndex.assign(kSlots + 1, 0);
    out.Next.assign(kSlots + 1, 0);
    // pts[n] is read, so the vector needs n + 1 entries; input that fails this test returns
    // PieceCount 0.
    if (n < 1 || n > kSlots || static_cast<std::int32_t>(pts.size()) <= n) return out;
    std::vector<double> X(kSlots + 1), Y(kSlots + 1);
    std::vector<int> prev(kSlots + 1), piece(kSlots + 1);
    auto& next = out.Next;
    auto& source = out.PointIndex;
    for (int i = 1; i <= n; ++i) {
        X[i] = 100.0 * pts[i].x;
        Y[i] = 100.0 * pts[i].y;
        prev[i] = i == 1 ? n : i - 1;
        next[i] = i == n ? 1 : i + 1;
        piece[i] = 1;
        source[i] = i;
    }
    out.PieceCount = 1;
    out.Starts[1] = 1;
    double area = 0;
    for (int i = 1; i <= n; ++i) {
        const int j = i == n ? 1 : i + 1;
        area += (static_cast<double>(pts[i].x) * pts[j].y - static_cast<double>(pts[i].y) * pts[j].x) / 2;
    }
    // The area sum is positive for a counter-clockwise outline; s makes the angle from the
    // previous to the next neighbour the interior angle in either turning sense.
    const int s = area > 0 ? -1 : 1;
    int count = n;
    // count grows with each cut, so the copied slots are tested too; the copy at the far end of a
    // diagonal can still be reflex.
    for (int i = 1; i <= kSlots && i <= count; ++i) {
        // After a cut, slot i keeps the angle between the diagonal and its next neighbour, which
        // may still be reflex, hence the second try.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const double aPrev0 = common::VectorAngle(X[i], X[prev[i]], Y[i], Y[prev[i]]);
            double aPrev = aPrev0;
            double aNext = common::VectorAngle(X[i], X[next[i]], Y[i], Y[next[i]]);
            if (s == -1 && aNext > aPrev) aPrev += kTwoPi;
            if (s == 1 && aNext < aPrev) aNext += kTwoPi;
            // One degree beyond straight is tolerated, so points nearly in line cause no cut.
            if ((aNext - aPrev) * s * kDeg <= 181) break;
            int best = 0;
            // Distances use coordinates scaled by 100, so only points nearer than 100 outline
            // units qualify; on a tie the lower slot wins.
            double bestDist = 10000;
            for (int j = 1; j <= count; ++j) {
                if (piece[j] != piece[i] || j == i || prev[j] == i || next[j] == i) continue;
                double aj = common::VectorAngle(X[i], X[j], Y[i], Y[j]);
                double ref = aPrev0;
                if (s == -1 && aj > aPrev0) ref = aPrev0 + kTwoPi;
                if (s == 1 && aj < aPrev0) aj += kTwoPi;
                // theta is the corner the new piece would get at i; keeping it under 181 stops the
                // cut from making another reflex corner there.
                const double theta = (aj - ref) * s * kDeg;
                if (theta >= 181) continue;
                const double d = common::Hypot(X[i] - X[j], Y[i] - Y[j]);
                if (d < bestDist) {
                    bestDist = d;
                    best = j;
                }
            }
            if (best == 0 || count + 2 > kSlots) break;
            // In the L (0,0), (2,0), (2,1), (1,1), (1,2), (0,2), corner 4 has 270 degrees, and
            // points 1 and 2 are equally near, so 1 is taken. Slots 7 and 8 copy points 4 and 1;
            // the new ring reads 4, 1, 2, 3 and the old one 1, 4, 5, 6.
            const int j = best, a = count + 1, b = count + 2;
            count += 2;
            X[a] = X[i], Y[a] = Y[i], X[b] = X[j], Y[b] = Y[j];
            source[a] = source[i];
            source[b] = source[j];
            // Saved first, because relinking i and j overwrites both links.
            const int pi = prev[i], nj = next[j];
            next[a] = b, prev[a] = pi, next[b] = nj, prev[b] = a;
            prev[i] = j, next[j] = i;
            next[pi] = a;
            prev[nj] = b;
            const int label = ++out.PieceCount;
            out.Starts[static_cast<std::size_t>(label)] = a;
            piece[a] = label;
            int v = next[a];
            piece[v] = label;
            for (int step = 0; step < n && next[v] != a; ++step) {
                v = next[v];
                piece[v] = label;
            }
        }
    }
    // A cut can move an older piece's start slot into the new ring; Starts then gets the first
    // slot still labelled with that piece.
    for (int k = 1; k <= out.PieceCount; ++k) {
        if (piece[out.Starts[k]] == k) continue;
        for (int v = 1; v <= count; ++v)
            if (piece[v] == k) {
                out.Starts[k] = v;
                break;
            }
    }
    return out;
}

void LineThroughPoints(std::int32_t& slot, double x1, double y1, double x2, double y2) {
    const double dy = y2 - y1, dx = x2 - x1;
    if (dx == 0 && dy == 0) return;
    auto& axes = common::Axes;
    // Dividing by the larger difference keeps the slope within -1..1 and never divides by zero.
    // With slot 5, (0,0) to (4,2) gives slope 0.5, constant 0 and id 2005.
    if (std::fabs(dy) < std::fabs(dx)) {
        const double m = dy / dx;
        axes.YAxisTable[slot].Coefficient1 = static_cast<float>(m);
        axes.YAxisTable[slot].Coefficient2 = static_cast<float>(y2 - m * x2);
        slot += 2000;
    } else {
        const double m = dx / dy;
        axes.XAxisTable[slot].Coefficient1 = static_cast<float>(m);
        axes.XAxisTable[slot].Coefficient2 = static_cast<float>(x2 - m * y2);
        slot += 1000;
    }
}

void Draw3DStrokeText(const std::string& text, const common::Vec3& position, const common::Vec3& direction,
                      double uOffset, double vOffset, double angleDeg, double height, const std::string& axisMode) {
    const auto& font = common::StrokeFont;
    struct Segment {
        double x1, y1, x2, y2;
    };
    std::vector<Segment> segments;
    const double scale = height / 100000;
    double x = 0, y = 0, px = 0, py = 0;
    const double angle = angleDeg / kDeg;
    for (unsigned char ch : text) {
        int code = ch;
        // A character without a glyph is drawn as code 32, and skipped if that has none either.
        if (font.GlyphFirst[code] == 0) code = 32;
        const int first = font.GlyphFirst[code], last = font.GlyphLast[code];
        if (first == 0) continue;
        for (int r = first; r <= last && r <= common::StrokeFontMaxRecords; ++r) {
            const common::StrokeRecord& rec = font.StrokeFontRecords[r];
            x += rec.StepX * scale * 0.88;
            y += rec.StepY * scale;
            if (angle != 0) {
                // Turning each step about the previous pen position turns the whole text, since
                // the pen runs on from character to character. Negating y on the way in and out
                // makes a positive angle clockwise.
                const double phi = common::VectorAngle(px, x, y, py);
                const double rho = common::Hypot(x - px, py - y);
                x = px + rho * std::cos(phi + angle);
                y = py - rho * std::sin(phi + angle);
            }
            // Records with GlyphCode 0 or less only move the pen.
            if (rec.GlyphCode > 0 && segments.size() < 1000) segments.push_back({px, py, x, y});
            px = x;
            py = y;
        }
    }
    const common::Vec3 origin = common::Vec3AddScaled(position, direction, 0.001);
    std::vector<common::Vec2> ends;
    ends.reserve(segments.size() * 2);
    for (const Segment& s : segments) {
        ends.push_back(common::Vec2{static_cast<float>(s.x1 + uOffset), static_cast<float>(s.y1 + vOffset)});
        ends.push_back(common::Vec2{static_cast<float>(s.x2 + uOffset), static_cast<float>(s.y2 + vOffset)});
    }
    const std::vector<common::Vec3> placed = common::PlaceProfileAlong(ends, origin, direction);
    GlCalls& gl = Gl();
    // GL does not accept a width change between Begin and End. No colour is set, so the text takes
    // the current one.
    gl.LineWidth(1.8f);
    gl.Begin(glc::Lines);
    const bool zUp = axisMode == "Z";
    for (const common::Vec3& p : placed) {
        if (zUp)
            gl.Vertex3f(p.x, p.y, p.z);
        else
            gl.Vertex3f(p.x, p.z, p.y);
    }
    gl.End();
}

}  // namespace virmon

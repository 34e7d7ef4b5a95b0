/*
 * Turns a punching reinforcement that was found into strokes in picture pixels, then paints them.
 * PunchingRebarStrokes works in cm about the column centre: it takes the bounding box of the
 * outline, lays two bands over it by the layout code, adds ties and perimeter lines at the ends
 * that reach a slab, and converts to pixels through the frame as it stores each stroke.
 * DrawPunchingRebarSketch makes no geometry of its own; it picks the pen by the kind of stroke and
 * needs a current result picture.
 */
#include "virmon/punching/column_sheet_rebar.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/number_text.h"
#include "platform/gui/colors.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"

namespace virmon {

namespace {

constexpr double kStrip = 25;    // cm, the width of a reinforced band
constexpr double kInset = 3;     // cm, a band end inside a face without slab
constexpr double kFaceGap = 5;   // cm, a band's edge inside a face without slab
constexpr double kTieReach = 5;  // pixels, a tie beyond the band's edges

// One band in cm about the column centre: along x (horizontal) or y.
struct BandCm {
    bool horizontal = true;
    double from = 0, to = 0;  // along the band
    double centre = 0;        // across it
    // A slab at an end carries the band out by the distance s and earns it ties and a perimeter
    // line; an end without one gets neither.
    bool fromSlab = false, toSlab = false;
};

}  // namespace

PunchingRebarSketch PunchingRebarStrokes(const ColumnPunchingState& st, const PunchingSketchFrame& f) {
    PunchingRebarSketch out;
    // The outline counts from index 1, so a size of 3 means two usable points, the fewest that can
    // span a box.
    if (!st.RebarTried || !st.Rebar.Written || st.Result != 0 || st.OutlineX.size() < 3) return out;
    const auto& slab = st.RebarIn.SlabOnSide;
    const double s = st.Rebar.Distance;
    double xmin = st.OutlineX[1], xmax = xmin, ymin = st.OutlineY[1], ymax = ymin;
    for (std::size_t i = 1; i < st.OutlineX.size(); ++i) {
        xmin = std::min(xmin, st.OutlineX[i]), xmax = std::max(xmax, st.OutlineX[i]);
        ymin = std::min(ymin, st.OutlineY[i]), ymax = std::max(ymax, st.OutlineY[i]);
    }
    const double half = kStrip / 2;
    auto horizontal = [&](double centre) {
        BandCm b;
        b.horizontal = true;
        // Side 4 lies at xmin, 2 at xmax, 1 at ymin and 3 at ymax. With xmin = -20 and s = 60 the
        // band starts at -80 if side 4 has a slab, otherwise at -17.
        b.fromSlab = slab[4], b.toSlab = slab[2];
        b.from = slab[4] ? xmin - s : xmin + kInset;
        b.to = slab[2] ? xmax + s : xmax - kInset;
        b.centre = centre;
        return b;
    };
    auto vertical = [&](double centre) {
        BandCm b;
        b.horizontal = false;
        b.fromSlab = slab[1], b.toSlab = slab[3];
        b.from = slab[1] ? ymin - s : ymin + kInset;
        b.to = slab[3] ? ymax + s : ymax - kInset;
        b.centre = centre;
        return b;
    };
    std::vector<BandCm> bands;
    const std::int32_t layout = st.RebarIn.LayoutCode;
    if (layout == 2) {
        // The band's outer edge, not its centre, keeps the face gap: ymin = -40 gives a centre of
        // -40 + 5 + 12.5 = -22.5 and a band from -35 to -10.
        bands.push_back(horizontal(ymin + kFaceGap + half));
        bands.push_back(horizontal(ymax - kFaceGap - half));
    } else if (layout == 1) {
        bands.push_back(vertical(xmin + kFaceGap + half));
        bands.push_back(vertical(xmax - kFaceGap - half));
    } else {
        double cy = (ymin + ymax) / 2, cx = (xmin + xmax) / 2;
        // Each band of the cross runs through the middle of the box unless a side parallel to it
        // has no slab; then it moves next to that face. Where both opposite sides lack a slab the
        // later test wins: side 3 for the horizontal band, side 2 for the vertical one.
        if (!slab[1]) cy = ymin + kFaceGap + half;
        if (!slab[3]) cy = ymax - kFaceGap - half;
        if (!slab[4]) cx = xmin + kFaceGap + half;
        if (!slab[2]) cx = xmax - kFaceGap - half;
        bands.push_back(horizontal(cy));
        bands.push_back(vertical(cx));
    }

    // Plan cm to pixels along and across a band.
    auto point = [&](const BandCm& b, double along, double across) {
        return b.horizontal ? std::pair<double, double>{f.X(along), f.Y(across)}
                            : std::pair<double, double>{f.X(across), f.Y(along)};
    };
    auto line = [&](PunchingSketchStroke::Kind what, std::int32_t colour, std::pair<double, double> a,
                    std::pair<double, double> b) {
        out.Strokes.push_back({what, a.first, a.second, b.first, b.second, colour});
    };
    const double sp = st.Rebar.Spacing > 0 ? st.Rebar.Spacing : 1;
    // Ties fill the length left after 5 cm at either end. For s = 60 and a spacing of 10, k =
    // floor(50 / 10) + 1 = 6, so 7 ties stand 50 / 6 = 8.33 cm apart; the drawn step stays below
    // the given spacing.
    const double k = std::nearbyint(std::floor((s - 10) / sp) + 1);
    out.TiesPerEnd = static_cast<std::int32_t>(k) + 1;
    const double step = k > 0 ? (s - 10) / k : 0;
    for (const BandCm& b : bands) {
        line(PunchingSketchStroke::Band, 9, point(b, b.from, b.centre - half), point(b, b.to, b.centre + half));
        for (const bool atFrom : {true, false}) {
            if (!(atFrom ? b.fromSlab : b.toSlab)) continue;
            const double end = atFrom ? b.from : b.to, dir = atFrom ? 1 : -1;
            for (std::int32_t i = 0; i <= static_cast<std::int32_t>(k); ++i) {
                // Counted from the outer end towards the column: the first tie is 5 cm inside the
                // perimeter, the last 5 cm short of the face.
                const double at = end + dir * (5 + i * step);
                auto p1 = point(b, at, b.centre - half), p2 = point(b, at, b.centre + half);
                // Reach past both edges by a few pixels.
                if (b.horizontal) p1.second -= kTieReach, p2.second += kTieReach;
                else p1.first -= kTieReach, p2.first += kTieReach;
                line(PunchingSketchStroke::Tie, 11, p1, p2);
            }
            line(PunchingSketchStroke::OuterPerimeter, 13, point(b, end, b.centre - half), point(b, end, b.centre + half));
        }
    }
    // Corner lines of the outer perimeter where two adjacent sides both have a slab.
    if (layout == 0) {
        // Code 0 takes the cross branch above, which pushes the horizontal band first and the
        // vertical one second; these two indices depend on that order.
        const BandCm& hb = bands[0];
        const BandCm& vb = bands[1];
        const struct {
            int sx, sy;
        } corners[] = {{4, 1}, {2, 1}, {2, 3}, {4, 3}};
        for (const auto& c : corners) {
            if (!slab[static_cast<std::size_t>(c.sx)] || !slab[static_cast<std::size_t>(c.sy)]) continue;
            const double hx = c.sx == 4 ? hb.from : hb.to;
            const double hy = c.sy == 1 ? hb.centre - half : hb.centre + half;
            const double vy = c.sy == 1 ? vb.from : vb.to;
            const double vx = c.sx == 4 ? vb.centre - half : vb.centre + half;
            line(PunchingSketchStroke::OuterPerimeter, 13, {f.X(hx), f.Y(hy)}, {f.X(vx), f.Y(vy)});
        }
    }
    // The distance s over its length, above the horizontal band.
    for (const BandCm& b : bands) {
        if (!b.horizontal || (!b.fromSlab && !b.toSlab)) continue;
        // With a slab only at the far end, the dimension starts at the column face, since b.to - s
        // is xmax.
        const double start = b.fromSlab ? b.from : b.to - s;
        out.Dimension = true;
        out.DimensionX = f.X(start);
        // Pixel Y grows downwards, so the smaller value is the upper edge; the gap is 10 cm at the
        // sketch's scale.
        out.DimensionY = std::min(f.Y(b.centre - half), f.Y(b.centre + half)) - 10 * f.scale;
        out.DimensionLength = s * f.scale;
        out.DimensionText = "Lk=" + common::FormatNum(s, "###");
        break;
    }
    return out;
}

void DrawPunchingRebarSketch(const PunchingRebarSketch& sketch) {
    gui::Picture* pic = CurrentResultPicture();
    if (pic == nullptr) return;
    for (const PunchingSketchStroke& g : sketch.Strokes) {
        const gui::Color c = gui::QBColor(g.Colour);
        if (g.What == PunchingSketchStroke::OuterPerimeter) {
            // Dashes take a pen of one pixel.
            pic->SetDrawWidth(1);
            pic->SetDrawStyle(1);
            pic->Line(g.X1, g.Y1, g.X2, g.Y2, c);
            // Back to solid at once, because the branch for bands and ties sets only the width.
            pic->SetDrawStyle(0);
            continue;
        }
        pic->SetDrawWidth(2);
        if (g.What == PunchingSketchStroke::Band) pic->Line(g.X1, g.Y1, g.X2, g.Y2, c, gui::BoxMode::Box);
        else pic->Line(g.X1, g.Y1, g.X2, g.Y2, c);
    }
    pic->SetDrawWidth(1);
    if (sketch.Dimension)
        DrawHorizontalDimension(sketch.DimensionText, sketch.DimensionX, sketch.DimensionY, sketch.DimensionLength);
}

}  // namespace virmon

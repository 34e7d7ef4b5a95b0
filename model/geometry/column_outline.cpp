/*
 * Builds a column's plan outline in the shared work polygon, choosing between a steel profile, a
 * circle, a free polygon and a rectangle with straight or curved sides. Every build overwrites
 * that polygon, so a caller has to use or copy the points before asking for the next column.
 * ColumnOutlineSides carries what the polygon cannot: the steel contour and, for curved
 * rectangles, the corner points with their positions in the outline. The steel count is reset on
 * each build, but the corner data stay as they were unless a curved rectangle is built.
 */
#include "model/geometry/column_outline.h"

#include <cmath>
#include <utility>

#include "common/geometry/arc_points.h"
#include "common/geometry/polygon_offset.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/steel_profiles.h"
#include "common/helpers/work_polygon.h"
#include "platform/rt/convert.h"
#include "model/geometry/model_fields.h"

namespace model {

using namespace sheetfields;

ColumnOutlineSideState ColumnOutlineSides;

// The offset's sign tells which face it fixes, and the two distances add up to the size. Size 50
// with offset 100 gives pos = 10 and neg = 40; with -100 the values change places. An offset
// beyond the size makes the other distance negative, which puts the whole section on one side of
// the point.
void SplitFaces(double offsetMm, double size, double& neg, double& pos) {
    if (offsetMm < 0) {
        neg = -offsetMm / 10;
        pos = size - neg;
    } else if (offsetMm == 0) {
        neg = pos = size / 2;
    } else {
        pos = offsetMm / 10;
        neg = size - pos;
    }
}

void ColumnFaceDistances(std::int32_t column, double& d1, double& d2, double& d3, double& d4) {
    const std::int32_t f = StoreyFactor();
    const std::int32_t code = ColumnCode(column);
    // The node is the remainder of the column code by the storey factor: code 305 with factor 100
    // gives 5. A factor of 0 would divide by zero, so the code is then the node itself.
    const std::int32_t n = f == 0 ? code : code - static_cast<std::int32_t>(std::floor(static_cast<double>(code) / f)) * f;
    const double b = Width(column);
    // A circular section has its width as both dimensions.
    const double h = NodeKind(n) == 2 ? Width(column) : Depth(column);
    SplitFaces(NodeOffsetX(n), b, d1, d2);
    SplitFaces(NodeOffsetY(n), h, d3, d4);
}

namespace {

constexpr double kDegPerRad = 57.2957795130823;
const double kPi = 4 * std::atan(1.0);

common::WorkPolygonState& W() { return common::WorkPolygon; }

// The steel profile's outline in the work polygon, turned by the node angle less a quarter turn.
void SteelOutline(std::int32_t node, std::int32_t column) {
    // A node angle of 90 degrees therefore leaves the profile unturned.
    common::SteelProfileOutline(SteelProfile(column), static_cast<float>(NodeAngle(node) / kDegPerRad - kPi / 2));
}

// Moves the whole contour by the offsets, where SplitFaces reads the same fields as face
// distances.
void ShiftByOffsets(std::int32_t node) {
    const double ox = NodeOffsetX(node) / 10.0, oy = NodeOffsetY(node) / 10.0;
    for (std::int32_t i = 1; i <= W().WorkPolygonCount; ++i) {
        W().WorkPolygonX[i] = static_cast<float>(W().WorkPolygonX[i] + ox);
        W().WorkPolygonY[i] = static_cast<float>(W().WorkPolygonY[i] + oy);
    }
}

// Uses the work polygon as scratch space, so it must run before the concrete outline is written
// there. The contour is kept without the node offsets.
void KeepSteelInset(std::int32_t node, std::int32_t column) {
    SteelOutline(node, column);
    ColumnOutlineSideState& s = ColumnOutlineSides;
    s.SteelCount = W().WorkPolygonCount;
    for (std::int32_t i = 1; i <= s.SteelCount; ++i) {
        s.SteelX[i] = W().WorkPolygonX[i];
        s.SteelY[i] = W().WorkPolygonY[i];
    }
}

// Builder of the outline with its corner markers.
struct Outline {
    // Points and markers count from 1; marker[0] is free to hold which pair of sides is long.
    PointS pts[101];
    int marker[101] = {};
    int count = 0;
    void Add(PointS p) {
        // Index 100 is the last one the arrays have, so a further point raises the subscript error
        // instead of writing past them.
        if (count >= 100) rt::Raise(rt::ErrSubscript);
        pts[++count] = p;
    }
};

void StraightRectangle(Outline& o, const PointS (&c)[5]) {
    for (int k = 1; k <= 4; ++k) o.Add(c[k]);
    o.Add(c[1]);
}

// Here u is 1 when the width is the longer side, 2 when the depth is, and 0 for a square, which
// gets straight sides. A positive curve mode bends each long side on its own chord; otherwise both
// long sides come from one arc along the centre line, half the thickness to either side. Markers
// travel with the points so that the corners can still be found after a reversal.
void CurvedRectangle(std::int32_t node, std::int32_t column, const PointS (&c)[5]) {
    ColumnOutlineSideState& st = ColumnOutlineSides;
    const double H = NodeArcHeight(node);
    const double b = Width(column), d = Depth(column);
    int u = 0;
    double s = 0;
    if (b > d) {
        u = 1;
        s = d / 10;
    } else if (b < d) {
        u = 2;
        s = b / 10;
    }
    Outline o;
    PointS corners[5] = {c[0], c[1], c[2], c[3], c[4]};
    bool cornersSet = false;

    if (u != 0 && NodeCurveMode(node) > 0) {
        // Arcs through the corners along the long sides.
        o.Add(c[1]);
        int arcNo = 0;
        for (int side = 1; side <= 4; ++side) {
            const PointS a = c[side], e = c[side == 4 ? 1 : side + 1];
            const bool longSide = u == 1 ? (side == 2 || side == 4) : (side == 1 || side == 3);
            if (!longSide) {
                o.Add(e);
                continue;
            }
            const int startPos = o.count;
            // Opposite sides are walked in opposite directions, so H changes sign between them
            // while s is taken off both: H = 20 and s = 3 give 17 on one side and -23 on the
            // other.
            double height = (side == 1 || side == 4) ? -H - s : H - s;
            std::int32_t n = 20;
            const std::int32_t got = common::ArcPoints(a.x, a.y, e.x, e.y, height, 0, 0, n);
            if (got > 0) {
                // Starts at the second arc point because the outline already ends in the side's
                // first corner.
                for (std::int32_t i = 2; i <= got; ++i) o.Add({common::ArcLists.ArcX[i], common::ArcLists.ArcY[i]});
            } else {
                o.Add(e);  // no arc: the straight side
            }
            // The first curved side gets markers 1 and 2 at its ends, the second 3 and 4.
            o.marker[startPos] = 2 * arcNo + 1;
            o.marker[o.count] = 2 * arcNo + 2;
            corners[2 * arcNo + 1] = a;
            corners[2 * arcNo + 2] = e;
            ++arcNo;
        }
        o.marker[0] = u;
        cornersSet = true;
    } else if (u != 0) {
        // Concentric arcs about the centre line.
        auto mid = [](PointS p, PointS q) { return PointS{(p.x + q.x) / 2, (p.y + q.y) / 2}; };
        // The chord joins the middles of the two short sides.
        const PointS a = u == 1 ? mid(c[1], c[2]) : mid(c[1], c[4]);
        const PointS e = u == 1 ? mid(c[3], c[4]) : mid(c[2], c[3]);
        double height = u == 1 ? H : -H;
        const double t = u == 1 ? d / 2 : b / 2;
        std::int32_t n = 20;
        const std::int32_t got = common::ArcPoints(a.x, a.y, e.x, e.y, height, t, t, n);
        if (got > 0) {
            for (std::int32_t i = 1; i <= got; ++i) o.Add({common::ArcLists.ArcX[i], common::ArcLists.ArcY[i]});
            o.Add(o.pts[1]);
            // The arc points are taken as two equal halves, one per long side: 40 points put the
            // markers at 1, 20, 21 and 40, and the closing point 41 has none.
            o.marker[1] = 1;
            o.marker[got / 2] = 2;
            o.marker[got / 2 + 1] = 3;
            o.marker[got] = 4;
            o.marker[0] = u;
            if (u == 1) {
                // In both orders, corners 1 to 2 and 3 to 4 run along the long sides.
                corners[1] = c[1], corners[2] = c[4], corners[3] = c[3], corners[4] = c[2];
            } else {
                corners[1] = c[1], corners[2] = c[2], corners[3] = c[3], corners[4] = c[4];
            }
            cornersSet = true;
        } else {
            // An arc higher than its chord builds no points: the outline is
            // the closing point alone, at the node point.
            o.Add(PointS{});
            if (u == 1) {
                corners[1] = c[1], corners[2] = c[4], corners[3] = c[3], corners[4] = c[2];
            } else {
                corners[1] = c[1], corners[2] = c[2], corners[3] = c[3], corners[4] = c[4];
            }
            cornersSet = true;
        }
    }
    if (o.count == 0) {
        // No long side (a square section): the straight rectangle.
        StraightRectangle(o, c);
        corners[1] = c[1], corners[2] = c[2], corners[3] = c[3], corners[4] = c[4];
        cornersSet = true;
    }

    // Orientation: clockwise (area not above 0).
    double area = 0;
    // Shoelace sum over the closed ring, taken in double because the points are floats.
    for (int i = 1; i <= o.count - 1; ++i)
        area += (static_cast<double>(o.pts[i].x) * o.pts[i + 1].y - static_cast<double>(o.pts[i + 1].x) * o.pts[i].y) / 2;
    const bool reversed = area > 0;
    if (reversed) {
        // Starting at 1 leaves marker[0] in place, as the direction of the long sides does not
        // change with the order.
        for (int i = 1, j = o.count; i < j; ++i, --j) {
            std::swap(o.pts[i], o.pts[j]);
            std::swap(o.marker[i], o.marker[j]);
        }
        std::swap(corners[1], corners[4]);
        std::swap(corners[2], corners[3]);
    }
    if (cornersSet) {
        for (int k = 1; k <= 4; ++k) st.CornerPoints[k] = corners[k];
    }
    st.CornerPoints[5] = st.CornerPoints[1];
    // Cleared first so that a square, which sets no markers, does not keep the indices of the
    // column before.
    for (int k = 0; k <= 4; ++k) st.CornerIndex[k] = 0;
    for (int m = 1; m <= o.count; ++m) {
        const int k = o.marker[m];
        // Corners 1 and 4, and 2 and 3, were exchanged above; 5 - k gives each marker the number
        // its corner now has.
        if (k > 0) st.CornerIndex[reversed ? 5 - k : k] = m;
    }
    st.CornerIndex[0] = o.marker[0];

    W().WorkPolygonCount = o.count;
    for (int i = 1; i <= o.count; ++i) {
        W().WorkPolygonX[i] = o.pts[i].x;
        W().WorkPolygonY[i] = o.pts[i].y;
    }
}

}  // namespace

void BuildPolygonSectionOutline(std::int32_t outlineTag, double angleDegrees, double enlargement) {
    common::LoadElementPolygon(outlineTag);
    common::RotatePolygon(angleDegrees / kDegPerRad);
    if (enlargement != 0) common::OffsetPolygon(enlargement);
    const std::int32_t n = W().WorkPolygonCount;
    if (n >= 1) {
        // Repeats the first point exactly, so that rounding in the turn or the enlargement cannot
        // leave the ring open. It replaces the last point and does not add one.
        W().WorkPolygonX[n] = W().WorkPolygonX[1];
        W().WorkPolygonY[n] = W().WorkPolygonY[1];
    }
}

void BuildColumnOutline(std::int32_t node, std::int32_t column, double enlargement, std::int32_t circlePoints,
                        RectangleMargin rule) {
    // Without this reset, a column without a profile would show the steel contour of the previous
    // one.
    ColumnOutlineSides.SteelCount = 0;
    const std::int32_t kind = NodeKind(node);

    if (kind == 0 && SteelProfile(column) > 0) {
        SteelOutline(node, column);
        ShiftByOffsets(node);
        ColumnOutlineSideState& s = ColumnOutlineSides;
        s.SteelCount = W().WorkPolygonCount;
        for (std::int32_t i = 1; i <= s.SteelCount; ++i) {
            s.SteelX[i] = W().WorkPolygonX[i];
            s.SteelY[i] = W().WorkPolygonY[i];
        }
        // A bare steel profile ignores the enlargement, and its kept contour includes the node
        // offsets.
        return;
    }

    if (kind == 2) {
        if (SteelProfile(column) > 0) KeepSteelInset(node, column);
        const double r = Width(column) / 2.0 + enlargement;
        // An odd count closes the circle: 37 points give half = 18, steps of 10 degrees and a last
        // point back at the first. One or two points round to 0, which the test below keeps out of
        // the division.
        const double half = rt::RoundEven((circlePoints - 1) / 2.0);
        W().WorkPolygonCount = circlePoints;
        for (std::int32_t i = 1; i <= circlePoints; ++i) {
            const double a = half != 0 ? (i - 1) * kPi / half : 0.0;
            W().WorkPolygonX[i] = static_cast<float>(r * std::cos(a));
            W().WorkPolygonY[i] = static_cast<float>(r * std::sin(a));
        }
        ShiftByOffsets(node);
        return;
    }

    if (kind == 3) {
        // Numbers above the column count refer back to the same columns: with 40 columns, 45 reads
        // the polygon of column 5.
        const std::int32_t k = column > ColumnCount() ? column - ColumnCount() : column;
        BuildPolygonSectionOutline(PolygonNo(k), NodeAngle(node), enlargement);
        ShiftByOffsets(node);
        return;
    }

    // Rectangle.
    const float theta = static_cast<float>(-NodeAngle(node) / kDegPerRad);
    const float C = std::cos(theta), S = std::sin(theta);
    double xa, xb, ya, yb;
    SplitFaces(NodeOffsetX(node), Width(column), xa, xb);
    SplitFaces(NodeOffsetY(node), Depth(column), ya, yb);
    // Under OutwardOnly a negative enlargement is ignored; otherwise it shrinks the section, -3
    // making a width of 50 into 44.
    const bool grow = rule == RectangleMargin::OutwardOnly ? enlargement > 0 : enlargement != 0;
    if (grow) {
        xa += enlargement;
        xb += enlargement;
        ya += enlargement;
        yb += enlargement;
    }
    // Clockwise from the corner at the two negative faces. The offsets are already in the face
    // distances, so a call of ShiftByOffsets here would count them twice.
    const double lx[5] = {0, -xa, -xa, xb, xb}, ly[5] = {0, -ya, yb, yb, -ya};
    PointS c[5];
    for (int k = 1; k <= 4; ++k)
        c[k] = {static_cast<float>(lx[k] * C - ly[k] * S), static_cast<float>(lx[k] * S + ly[k] * C)};

    if (NodeArcHeight(node) == 0) {
        // Has to come before the corners are stored, since it fills the same work polygon.
        if (SteelProfile(column) > 0) KeepSteelInset(node, column);
        for (int k = 1; k <= 4; ++k) {
            W().WorkPolygonX[k] = c[k].x;
            W().WorkPolygonY[k] = c[k].y;
        }
        W().WorkPolygonX[5] = c[1].x;
        W().WorkPolygonY[5] = c[1].y;
        W().WorkPolygonCount = 5;
        return;
    }
    CurvedRectangle(node, column, c);
}

}  // namespace model

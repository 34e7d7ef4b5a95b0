/*
 * Places a rectangle of given size against a column's faces, turns it to the footing's axes and
 * returns its reach on each side of a reference point. The shared work polygon carries every
 * stage: first a polygon column's outline, then the rectangle in two orientations, and on return
 * the closed outline in plan coordinates. Each stage overwrites the one before, so extents have to
 * be read before the next rectangle is set.
 */
#include "virmon/sheets/footing_rectangle.h"

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/work_polygon.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_fields.h"
#include "model/project/foundation_fields.h"

using namespace model;

namespace virmon {

using namespace sheetfields;

using namespace foundationfields;

namespace {

constexpr double kDegPerRad = 57.2957795130823;

// The rectangle's reach from the node point towards - and + for an alignment code.
void Place(std::int32_t align, double size, double neg, double pos, double& toNeg, double& toPos) {
    // Half the offset of the column's middle from the node point. For size 100, neg 20 and pos 40,
    // code 0 gives reaches 40 and 60, centred on the column; code 1 gives 60 and 40, flush with
    // the + face; other codes give 20 and 80, flush with the - face.
    const double d = (neg - pos) / 2;
    if (align == 0) {
        toNeg = size / 2 + d;
        toPos = size / 2 - d;
    } else if (align == 1) {
        toPos = pos;
        toNeg = size - pos;
    } else {
        toNeg = neg;
        toPos = size - neg;
    }
}

void SetRectangle(double f, double g, double h, double l) {
    common::WorkPolygonState& w = common::WorkPolygon;
    // The arguments are reaches, so the - sides are negated here; the fifth point repeats the
    // first to close the outline.
    const double xs[5] = {-f, -f, g, g, -f}, ys[5] = {-h, l, l, -h, -h};
    for (int i = 0; i < 5; ++i) {
        w.WorkPolygonX[i + 1] = static_cast<float>(xs[i]);
        w.WorkPolygonY[i + 1] = static_cast<float>(ys[i]);
    }
    w.WorkPolygonCount = 5;
}

}  // namespace

FootingPlacement AlignedFootingRectangle(std::int32_t footing, std::int32_t column, std::int32_t node,
                                         std::int32_t alignX, std::int32_t alignY, double& sizeX, double& sizeY) {
    common::WorkPolygonState& w = common::WorkPolygon;
    FootingPlacement r;
    const double x0 = common::AxisCrossX(NodeAxis1(node), NodeAxis2(node)) + NodeShiftX(node) / 1000.0;
    const double y0 = common::AxisCrossY(NodeAxis1(node), NodeAxis2(node)) + NodeShiftY(node) / 1000.0;
    const std::int32_t kind = NodeKind(node);
    // Kinds 0 and 1 line the rectangle up with the node's angle, the other kinds with the
    // footing's own.
    const double alpha = (kind == 0 || kind == 1) ? NodeAngle(node) : FootingAngle(footing);
    const double t = -alpha / kDegPerRad;
    const double ct = std::cos(t), st = std::sin(t);
    const double shiftedX = x0 + NodeOffsetX(node) / 1000.0, shiftedY = y0 + NodeOffsetY(node) / 1000.0;

    double xa, xb, ya, yb;
    if (kind == 3) {
        common::LoadElementPolygon(PolygonNo(column));
        common::RotatePolygon(NodeAngle(node) / kDegPerRad);
        common::RotatePolygon(-t);
        common::PolygonExtents();
        xa = std::fabs(w.PolygonMinX);
        xb = std::fabs(w.PolygonMaxX);
        ya = std::fabs(w.PolygonMinY);
        yb = std::fabs(w.PolygonMaxY);
        r.RefX = shiftedX;
        r.RefY = shiftedY;
        // One zero size is enough to replace both with the outline's extents, and the caller sees
        // the new values. This has to precede Place, which works from the sizes.
        if (sizeX == 0 || sizeY == 0) {
            sizeX = static_cast<double>(w.PolygonMaxX) - w.PolygonMinX;
            sizeY = static_cast<double>(w.PolygonMaxY) - w.PolygonMinY;
        }
    } else if (kind == 2) {
        xa = xb = ya = yb = Width(column) / 2.0;
        r.RefX = shiftedX;
        r.RefY = shiftedY;
    } else if (kind == 0 && SteelProfile(column) > 0) {
        xa = xb = Width(column) / 2.0;
        ya = yb = Depth(column) / 2.0;
        r.RefX = shiftedX;
        r.RefY = shiftedY;
    } else {
        // The reference stays at the node point without the node offset; the offset enters through
        // the split of the faces instead. The branches above do the opposite and move the
        // reference.
        r.RefX = x0;
        r.RefY = y0;
        model::SplitFaces(NodeOffsetX(node), Width(column), xa, xb);
        model::SplitFaces(NodeOffsetY(node), Depth(column), ya, yb);
    }

    double f, g, h, l;
    Place(alignX, sizeX, xa, xb, f, g);
    Place(alignY, sizeY, ya, yb, h, l);

    // First pass: the rectangle in the column's orientation, about the node point.
    SetRectangle(f, g, h, l);
    for (int i = 1; i <= 5; ++i) {
        const double x = w.WorkPolygonX[i], y = w.WorkPolygonY[i];
        w.WorkPolygonX[i] = static_cast<float>(x * ct - y * st);
        w.WorkPolygonY[i] = static_cast<float>(x * st + y * ct);
    }

    // Second pass: along the footing axes.
    const double theta = FootingAngle(footing) / kDegPerRad;
    r.C = std::cos(theta);
    r.S = -std::sin(theta);
    common::RotatePolygon(theta);
    common::PolygonExtents();
    float en = -w.PolygonMinX, ep = w.PolygonMaxX, fn = -w.PolygonMinY, fp = w.PolygonMaxY;
    // A span above 1000 in either direction zeroes all four reaches, so 1200 by 200 shrinks to the
    // reference point, while exactly 1000 is kept.
    if (w.PolygonMaxX - w.PolygonMinX > 1000 || w.PolygonMaxY - w.PolygonMinY > 1000) en = ep = fn = fp = 0;
    r.ExtentNegX = en;
    r.ExtentPosX = ep;
    r.ExtentNegY = fn;
    r.ExtentPosY = fp;

    // The bounding box along the footing axes, not the turned rectangle itself, becomes the final
    // outline; it is turned by -theta and divided by 100 before the reference is added.
    SetRectangle(en, ep, fn, fp);
    for (int i = 1; i <= 5; ++i) {
        const double x = w.WorkPolygonX[i], y = w.WorkPolygonY[i];
        w.WorkPolygonX[i] = static_cast<float>(r.RefX + (x * r.C - y * r.S) / 100);
        w.WorkPolygonY[i] = static_cast<float>(r.RefY + (x * r.S + y * r.C) / 100);
    }
    return r;
}

}  // namespace virmon

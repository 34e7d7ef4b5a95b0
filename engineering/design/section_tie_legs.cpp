/*
 * Derives the area, side lengths, tie leg counts and wall flag of a column section from its shape.
 * Rectangles take their legs from spacing rules that depend on wall action and on whether the
 * member exists already, circles get two each way, and polygons are measured from their outline.
 * The polygon branch works in the shared WorkPolygon, so it overwrites what was loaded there. A
 * kind other than 1, 2 or 3 only resets the wall flag.
 */
#include "engineering/design/section_tie_legs.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/work_polygon.h"

namespace engineering {

namespace {

constexpr double Pi = 3.14159265358979;

}  // namespace

void SectionTieLegs(const SectionTieInputs& in, SectionTieValues& out) {
    out.WallFlag = 0;
    double t = in.TieDiameter;
    if (t == 0) t = 8;
    const double maxSpacing = in.SpacingLimit;
    // Dividing by 10 turns mm into cm: an 8 mm tie with factor 12 gives 9.6 cm, unless the spacing
    // limit is smaller.
    const double m = std::min(maxSpacing, t * in.TieFactor / 10);
    const double b = in.SizeB, h = in.SizeH;

    if (in.Kind == 1) {
        out.WallFlag = in.WallDirection > 0 ? 1 : 0;
        out.SideB = b;
        out.SideH = h;
        out.Area = static_cast<float>(b * 1.0f * h);
        out.LegsB = out.LegsH = 2;
        const bool bShort = b <= h;
        const double s = bShort ? b : h, l = bShort ? h : b;
        double ls = 2, ll = 2;
        if (out.WallFlag == 0 && !in.Existing) {
            // No leg spacing (a factor of 0) counts no inner legs rather than dividing by it.
            auto legs = [&](double x) {
                if (x < maxSpacing || !(m > 0)) return 2.0;
                // For x = 60, cover 3 and m = 9.6 this is floor(57 / 9.6) + 2 = 7 legs.
                const double v = std::floor((x - 2 * in.Cover + 3) / m) + 2;
                return v < 2 ? 2.0 : v;
            };
            ls = legs(s);
            ll = legs(l);
        } else if (out.WallFlag == 0) {
            // A 30 x 60 section has ratio 2 and gets 3 and 5 legs.
            if (l / s > 1.3) {
                ls = std::floor(s / 30) + 2;
                ll = std::floor(l / 20) + 2;
            } else {
                // A squat section: at least four legs each way.
                ls = std::max(std::floor(s / 20) + 2, 4.0);
                ll = std::max(std::floor(l / 20) + 2, 4.0);
            }
        } else {
            ls = std::floor(s / 20) + 2;
            ll = m > 0 ? std::max(std::floor(l / m) + 1, 4.0) : 4.0;
        }
        // Legs parallel to b are spaced along h, so LegsB takes the count worked out for h.
        out.LegsB = bShort ? ll : ls;  // the count over side h
        out.LegsH = bShort ? ls : ll;  // the count over side b
    } else if (in.Kind == 2) {
        const double inner = RingInnerDiameter(b, h);
        out.Area = (b * b - inner * inner) * Pi / 4;
        out.LegsB = out.LegsH = 2;
        out.SideB = out.SideH = b;
    } else if (in.Kind == 3) {
        common::LoadElementPolygon(in.OutlineTag);
        auto& w = common::WorkPolygon;
        if (w.WorkPolygonCount < 3) return;
        common::RotatePolygon(in.Angle / 57.29578);
        // The extents have to follow the rotation, since the sides are measured in the turned
        // axes.
        common::PolygonExtents();
        double sum = 0, Ex = 0, Ey = 0;
        // Points are numbered from 1 and no segment joins the last to the first, so the outline
        // has to repeat its first point at the end.
        for (std::int32_t i = 1; i < w.WorkPolygonCount; ++i) {
            const double x0 = w.WorkPolygonX[i], y0 = w.WorkPolygonY[i];
            const double x1 = w.WorkPolygonX[i + 1], y1 = w.WorkPolygonY[i + 1];
            sum += (y1 * x0 - x1 * y0) / 2;
            // A closed convex outline crosses its width twice, hence the halving after the loop;
            // notches add to the sum.
            Ex += std::fabs(x1 - x0);
            Ey += std::fabs(y1 - y0);
        }
        out.Area = std::fabs(sum);
        Ex /= 2;
        Ey /= 2;
        out.WallFlag = in.WallDirection >= 1 ? 1 : 0;
        out.SideB = w.PolygonMaxX - w.PolygonMinX;
        out.SideH = w.PolygonMaxY - w.PolygonMinY;
        if (out.WallFlag == 0) {
            if (Ex / 2 < in.LeastHalfWidth) Ex = in.LeastHalfWidth;
            const std::int32_t count = w.WorkPolygonCount;
            auto deduction = [&](double E) { return E > 80 && count > 8 ? 40.0 : count <= 6 ? 0.0 : 20.0; };
            // Each count uses one extent and the deduction of the other, and is not rounded to
            // whole legs. With Ey = 100, Ex = 60 and 9 points, LegsB is (100 - 20) / 20 + 2 = 6.
            out.LegsB = (Ey - deduction(Ex)) / 20 + 2;
            out.LegsH = (Ex - deduction(Ey)) / 20 + 2;
        } else {
            out.LegsB = out.LegsH = 2;
        }
    }
}

}  // namespace engineering

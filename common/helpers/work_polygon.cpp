/*
 * Loads an element's outline and measures it as a closed ring of points, numbered from 1, whose
 * last point repeats the first; the edge loops therefore stop at the count less one. Loading
 * overwrites the shared WorkPolygon. The column analysis runs the area pass on that outline first,
 * because it later reads the centroid this pass leaves in PolygonSections.
 */
#include "common/helpers/work_polygon.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/vectors.h"
#include "platform/rt/convert.h"

namespace common {

PolygonSectionState PolygonSections;

namespace {

const double kPi = 4 * std::atan(1.0);

// The count moves only after both coordinates are stored, so an index error leaves it unchanged.
void AppendPoint(float x, float y) {
    WorkPolygonState& w = WorkPolygon;
    const std::int32_t i = w.WorkPolygonCount + 1;
    w.WorkPolygonX[i] = x;
    w.WorkPolygonY[i] = y;
    w.WorkPolygonCount = i;
}

Vec2 PointAt(std::int32_t i) { return {WorkPolygon.WorkPolygonX[i], WorkPolygon.WorkPolygonY[i]}; }

}  // namespace

void LoadElementPolygon(std::int32_t number) {
    WorkPolygonState& w = WorkPolygon;
    w.WorkPolygonCount = 0;
    if (number < 100) return;
    const auto& list = PolygonSections.PolygonPointList;
    const long last = list.UBound();
    for (long i = 1;; ++i) {
        if (list[i].Tag == number) AppendPoint(list[i].X, list[i].Y);
        if (i + 1 > last) break;
        // A single zero tag is passed over and two in a row end the list: tags 205, 0, 205, 0, 0
        // still give both points of 205. The bound check comes first because this line reads entry
        // i + 1.
        if (list[i + 1].Tag == 0 && list[i].Tag == 0) break;
    }
    AppendPoint(w.WorkPolygonX[1], w.WorkPolygonY[1]);
}

void PolygonAreaCentroid(float& area, float& inertiaY, float& inertiaX, float& productXY) {
    OutlineMeasures m;
    PolygonAreaCentroid(WorkPolygon, m, area, inertiaY, inertiaX, productXY);
    PolygonSectionState& sec = PolygonSections;
    sec.SectionCentroidX = m.SectionCentroidX;
    sec.SectionCentroidY = m.SectionCentroidY;
    sec.SectionAreaHundredths = m.SectionAreaHundredths;
    sec.PolygonOrientation = m.PolygonOrientation;
}

void PolygonAreaCentroid(const WorkPolygonState& w, OutlineMeasures& sec, float& area, float& inertiaY,
                         float& inertiaX, float& productXY) {
    const std::int32_t n = w.WorkPolygonCount;
    double sumC = 0, sx = 0, sy = 0;
    // Each cross product is twice the signed area of the triangle from the origin to the edge. A
    // counterclockwise 10 by 10 square sums to 200, so a is 100 and the orientation -1; clockwise
    // gives 1.
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        const double x0 = w.WorkPolygonX[i], y0 = w.WorkPolygonY[i];
        const double x1 = w.WorkPolygonX[i + 1], y1 = w.WorkPolygonY[i + 1];
        const double c = x0 * y1 - x1 * y0;
        sumC += c;
        sx += c * (x0 + x1);
        sy += c * (y0 + y1);
    }
    const double a = sumC / 2;
    if (a == 0) {
        sec.SectionCentroidX = 0;
        sec.SectionCentroidY = 0;
    } else {
        // The sums and a change sign together with the point order, so the centroid does not
        // depend on it.
        sec.SectionCentroidX = static_cast<float>(sx / 6 / a);
        sec.SectionCentroidY = static_cast<float>(sy / 6 / a);
    }
    // Always the area of this polygon (0 for a degenerate one), never the
    // value a previous polygon left.
    sec.SectionAreaHundredths = static_cast<float>(std::fabs(a / 100));
    sec.PolygonOrientation = a < 0 ? 1 : -1;
    area = static_cast<float>(std::fabs(a));

    // Shifting to the centroid first gives central moments directly, with no parallel-axis
    // correction.
    const double cx = sec.SectionCentroidX, cy = sec.SectionCentroidY;
    double iyy = 0, ixx = 0, ixy = 0;
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        const double u0 = w.WorkPolygonX[i] - cx, v0 = w.WorkPolygonY[i] - cy;
        const double u1 = w.WorkPolygonX[i + 1] - cx, v1 = w.WorkPolygonY[i + 1] - cy;
        const double d = u0 * v1 - u1 * v0;
        iyy += (u0 * u0 + u0 * u1 + u1 * u1) * d;
        ixx += (v0 * v0 + v0 * v1 + v1 * v1) * d;
        ixy += (2 * u0 * v0 + u0 * v1 + u1 * v0 + 2 * u1 * v1) * d;
    }
    inertiaY = static_cast<float>(std::fabs(iyy / 12) / 10000);
    inertiaX = static_cast<float>(std::fabs(ixx / 12) / 10000);
    productXY = static_cast<float>(std::fabs(ixy / 24) / 10000);
}

void PolygonColumnDirection(std::int16_t& sizeX, std::int16_t& sizeY, std::int32_t& outlineSignature,
                            float& extentNormal, float& extentMain) {
    const WorkPolygonState& w = WorkPolygon;
    const PolygonSectionState& sec = PolygonSections;
    float areaF = 0, iyF = 0, ixF = 0, ixyF = 0;
    PolygonAreaCentroid(areaF, iyF, ixF, ixyF);
    const double a = areaF;
    // Undoes the division by 10000, since the tolerances below apply to undivided moments.
    const double iyy = iyF * 10000.0f;
    const double ixx = ixF * 10000.0f;
    const std::int32_t n = w.WorkPolygonCount;

    // The returns in this block leave all five arguments as passed. With sizeX 50 the full circle
    // is about 1963.5, so an area of 1900 counts as a circle.
    if (std::abs(sizeX - sizeY) < 11 && n > 15) {
        const double r = sizeX / 2.0;
        const double full = kPi * r * r;
        if (std::fabs(a - full) < 100) return;  // a full circle
        if (full - a > 1000 && std::fabs(iyy - ixx) < 10000000) {
            // The missing area is taken as one concentric round hole of radius ri.
            const double ri = std::sqrt((full - a) / kPi);
            const double ring = kPi * r * r * r * r / 4 - kPi * ri * ri * ri * ri / 4;
            if (std::fabs(iyy - ring) < 10000000) return;  // a ring
        }
    }

    double perimeter = 0;
    float longest = 0;
    Vec2 e{};
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        const Vec2 p0 = PointAt(i), p1 = PointAt(i + 1);
        const float len = Hypot(static_cast<double>(p1.x) - p0.x, static_cast<double>(p1.y) - p0.y);
        perimeter += len;
        // The strict test keeps the first of equally long edges and never picks a zero-length one.
        if (len > longest) {
            longest = len;
            e = Vec2UnitDirection(p1, p0);
        }
    }
    const Vec2 ePerp = Vec2Perp(e);
    extentMain = 0;
    extentNormal = 0;
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        const Vec2 edge = Vec2Sub(PointAt(i + 1), PointAt(i));
        // An extent is the largest projection of a single edge; fabs makes the sense of e
        // irrelevant.
        const float along = std::fabs(Vec2Dot(edge, e));
        const float across = std::fabs(Vec2Dot(edge, ePerp));
        if (along > extentMain) extentMain = along;
        if (across > extentNormal) extentNormal = across;
    }

    // A 100 by 30 rectangle passes, as 100 > 90, and gets sizeY 100 and sizeX 30 if its long edge
    // is vertical. At 100 by 40 the sizes stay as passed.
    if (extentMain > 3 * extentNormal || extentNormal > 3 * extentMain) {
        if (std::fabs(e.y) >= std::fabs(e.x)) {
            sizeY = rt::CInt(extentMain);
            sizeX = rt::CInt(extentNormal);
        } else {
            sizeX = rt::CInt(extentMain);
            sizeY = rt::CInt(extentNormal);
        }
    }

    if (perimeter == 0) perimeter = 1;
    // For that 100 by 30 rectangle centred on the origin, n is 5 and 3000 / 260 * 10000 * 5 rounds
    // to 576923. Moving the outline changes the value through the centroid terms.
    outlineSignature = rt::CLng(a / perimeter * 10000 * n + sec.SectionCentroidX + 10.0 * sec.SectionCentroidY);
}

}  // namespace common

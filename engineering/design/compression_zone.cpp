/*
 * Walks the closed outline edge by edge, keeps the points at or above the cut and the crossings on
 * it, then closes that zone and integrates it. The zone's points stay in the section state, in
 * float arrays filled from index 1. For an outline 30 wide and 50 high, cut at 40, five points
 * with the closing copy give area 300 and centroid level 45.
 */
#include "engineering/design/compression_zone.h"

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "engineering/design/member_section_state.h"

namespace engineering {

namespace {

void Append(MemberSectionState& s, std::int32_t& count, double x, double y) {
    // The zone of a closed polygon of n points has at most 2 n points.
    if (count >= 10004) return;
    ++count;
    s.ZoneX[count] = static_cast<float>(x);
    s.ZoneY[count] = static_cast<float>(y);
}

}  // namespace

void CompressionZone(double cut, std::int32_t& count, double& area, double& centroidY) {
    CompressionZone(common::WorkPolygon, MemberSection, cut, count, area, centroidY);
}

void CompressionZone(const common::WorkPolygonState& p, MemberSectionState& s, double cut, std::int32_t& count,
                     double& area, double& centroidY) {
    count = 0;
    for (std::int32_t i = 1; i <= p.WorkPolygonCount - 1; ++i) {
        const double x1 = p.WorkPolygonX[i], y1 = p.WorkPolygonY[i];
        const double x2 = p.WorkPolygonX[i + 1], y2 = p.WorkPolygonY[i + 1];
        if (y1 >= cut) Append(s, count, x1, y1);
        if ((y1 >= cut && cut >= y2) || (y1 <= cut && cut <= y2)) {
            // A nearly level edge would divide by almost zero, so its start x is taken.
            const double x = std::abs(y1 - y2) >= 0.001 ? x1 + (cut - y1) * (x2 - x1) / (y2 - y1) : x1;
            Append(s, count, x, cut);
        }
    }
    if (count >= 1) {
        Append(s, count, s.ZoneX[1], s.ZoneY[1]);
    } else {
        // Nothing above the cut: the closing copy alone.
        count = 1;
        s.ZoneX[1] = 0;
        s.ZoneY[1] = 0;
    }
    double A = 0, Sx = 0, Sy = 0;
    for (std::int32_t j = 1; j <= count - 1; ++j) {
        const double xj = s.ZoneX[j], yj = s.ZoneY[j], xk = s.ZoneX[j + 1], yk = s.ZoneY[j + 1];
        const double c = xj * yk - xk * yj;
        // The sums carry the sign of the outline's direction; it cancels in Sx / A and Sy / A, so
        // only the area needs abs.
        A += c / 2;
        Sx += c * (xj + xk) / 6;
        Sy += c * (yj + yk) / 6;
    }
    s.ZonePointCount = count;
    if (count < 2 || A == 0) {
        area = 0;
        centroidY = 0;
    } else {
        centroidY = Sy / A;
        s.ZoneCentroidX = Sx / A;
        area = std::abs(A);
    }
    for (std::int32_t b = 1; b <= s.SectionBarCount; ++b) s.SectionBars[b].LeverSourceY = s.SectionBars[b].Y;
}

}  // namespace engineering

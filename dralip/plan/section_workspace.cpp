/*
 * Clips the closed work polygon against a line parallel to one axis, edge by edge, and sums the
 * kept ring by the shoelace formula into an area and a centroid coordinate. The ring stays in the
 * shared SectionWorkspace and each cut overwrites the last, so use it before cutting again.
 */
#include "dralip/plan/section_workspace.h"

#include <cmath>

#include "common/geometry/work_polygon.h"

namespace dralip {

SectionWorkspaceState SectionWorkspace;

void CompressionZoneCut(std::int16_t kind, double cut, std::int16_t& count, double& area, double& centroid) {
    SectionWorkspaceState& s = SectionWorkspace;
    const common::WorkPolygonState& w = common::WorkPolygon;
    const bool alongY = kind == 3 || kind == 4;
    const bool keepBelow = kind == 2 || kind == 4;
    std::int32_t n = 0;
    const auto add = [&](double x, double y) {
        ++n;
        s.CutOutlineX[n] = x;
        s.CutOutlineY[n] = y;
    };
    for (std::int32_t i = 1; i <= w.WorkPolygonCount - 1; ++i) {
        const double xi = w.WorkPolygonX[i], yi = w.WorkPolygonY[i];
        const double xj = w.WorkPolygonX[i + 1], yj = w.WorkPolygonY[i + 1];
        const double a = alongY ? yi : xi, b = alongY ? yj : xj;
        if (keepBelow ? a <= cut : a >= cut) add(xi, yi);
        // Both tests take in equality, so a vertex on the cut enters more than once; repeated
        // points add nothing to the sums. On an edge from x = 0 to 10 with cut 4, kind 1 drops the
        // start and adds x = 4.
        if ((a >= cut && b <= cut) || (a <= cut && b >= cut)) {
            if (a == b) {
                alongY ? add(xi, cut) : add(cut, yi);
            } else if (alongY) {
                add(xi + (cut - yi) * (xj - xi) / (yj - yi), cut);
            } else {
                add(cut, yi + (cut - xi) * (yj - yi) / (xj - xi));
            }
        }
    }
    if (n > 0) add(s.CutOutlineX[1], s.CutOutlineY[1]);
    else n = 1;  // the closing point of an empty part: nothing kept
    count = static_cast<std::int16_t>(n);
    double A = 0, sx = 0, sy = 0;
    if (n >= 2) {
        for (std::int32_t k = 1; k <= n - 1; ++k) {
            const double c = s.CutOutlineX[k] * s.CutOutlineY[k + 1] - s.CutOutlineX[k + 1] * s.CutOutlineY[k];
            A += c / 2;
            sx += c * (s.CutOutlineX[k] + s.CutOutlineX[k + 1]) / 6;
            sy += c * (s.CutOutlineY[k] + s.CutOutlineY[k + 1]) / 6;
        }
    }
    // The signed sums are divided before the sign is dropped, so either winding gives the same
    // centroid.
    centroid = A == 0 ? 0 : (alongY ? sy : sx) / A;
    area = std::fabs(A);
    for (std::int32_t j = 1; j <= s.SectionBarCount; ++j) s.SectionBarAxisPos[j] = alongY ? s.SectionBarY[j] : s.SectionBarX[j];
}

}  // namespace dralip

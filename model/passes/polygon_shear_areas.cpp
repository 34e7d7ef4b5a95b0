/*
 * Computes the two shear areas of a polygon section by strip integration and stores them in the
 * column's record. PolygonShearAreas takes the outline from common::WorkPolygon, finds its area,
 * centroid and second moments, and copies the points to ClipOutline. PolygonCutSection reads
 * ClipOutline alone, so that copy must be filled before the first cut, and it stays in place after
 * the call. Both directions have to succeed before the record is changed or written.
 */
#include "model/passes/polygon_shear_areas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "model/project/startup_log.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace model {

ClipOutlineState ClipOutline;

namespace {

constexpr std::int32_t MaxClipPoints = 100;
constexpr std::int32_t MaxCrossings = 50;
constexpr int Strips = 20;

}  // namespace

// Walks the edges once, collecting the outline of the kept side and the crossings with the cut
// line. A 2 x 3 rectangle from the origin cut at c = 0.5 in mode 1 keeps (0,0), (0.5,0), (0.5,3),
// (0,3), which gives width 3, area 1.5 and centroid 0.25.
bool PolygonCutSection(std::int32_t mode, float c, float& width, float& area, float& centroid) {
    // Mode 2 is mode 1 with the roles of x and y exchanged.
    const float* u = mode == 2 ? ClipOutline.Y : ClipOutline.X;
    const float* v = mode == 2 ? ClipOutline.X : ClipOutline.Y;
    const std::int32_t n = ClipOutline.Count;
    // An edge adds at most two points, its start and its crossing, so 99 edges give 198 and the
    // closing copy of the first point still fits.
    float ku[2 * MaxClipPoints + 2], kv[2 * MaxClipPoints + 2];
    float cross[MaxCrossings + 1];
    std::int32_t kept = 0, crossings = 0;
    width = area = centroid = 0;
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        const float ui = u[i], vi = v[i], uj = u[i + 1], vj = v[i + 1];
        if (ui <= c) {
            ku[kept] = ui;
            kv[kept] = vi;
            ++kept;
        }
        if ((ui >= c && c >= uj) || (ui <= c && c <= uj)) {
            const float o = ui != uj ? vi + (vj - vi) * (c - ui) / (uj - ui) : c;
            if (crossings == MaxCrossings) return false;
            cross[crossings++] = o;
            ku[kept] = c;
            kv[kept] = o;
            ++kept;
        }
    }
    if (kept >= 2) {
        ku[kept] = ku[0];
        kv[kept] = kv[0];
        double a = 0, s = 0;
        for (std::int32_t j = 0; j < kept; ++j) {
            const double w = static_cast<double>(ku[j]) * kv[j + 1] - static_cast<double>(ku[j + 1]) * kv[j];
            a += w / 2;
            s += w * (static_cast<double>(ku[j]) + ku[j + 1]) / 6;
        }
        if (a != 0) {
            // Both sums change sign with the winding of the outline, so their quotient needs no
            // correction, while the area does.
            centroid = static_cast<float>(s / a);
            area = static_cast<float>(std::fabs(a));
        }
    }
    std::sort(cross, cross + crossings);
    double w = 0;
    for (std::int32_t k = 0; k + 1 < crossings; k += 2) w += std::fabs(static_cast<double>(cross[k]) - cross[k + 1]);
    width = static_cast<float>(w);
    return true;
}

bool PolygonShearAreas(std::int32_t column, VerticalMemberRecord& record) {
    const common::WorkPolygonState& p = common::WorkPolygon;
    const std::int32_t n = p.WorkPolygonCount;
    if (n > MaxClipPoints) {
        LogProjectError("COLUMN " + std::to_string(column) + ": SECTION OUTLINE OF " + std::to_string(n) +
                        " POINTS, SHEAR AREAS NOT COMPUTED");
        return false;
    }
    // Area, first moments and centroid.
    double A = 0, Sx = 0, Sy = 0;
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        const double xi = p.WorkPolygonX[i], yi = p.WorkPolygonY[i];
        const double xj = p.WorkPolygonX[i + 1], yj = p.WorkPolygonY[i + 1];
        const double c = xi * yj - xj * yi;
        A += c / 2;
        Sx += c * (xi + xj) / 6;
        Sy += c * (yi + yj) / 6;
    }
    const double xc = A != 0 ? Sx / A : 0, yc = A != 0 ? Sy / A : 0;
    double Iy = 0, Ix = 0;
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        const double xi = p.WorkPolygonX[i] - xc, yi = p.WorkPolygonY[i] - yc;
        const double xj = p.WorkPolygonX[i + 1] - xc, yj = p.WorkPolygonY[i + 1] - yc;
        const double c = xi * yj - xj * yi;
        Iy += (xi * xi + xi * xj + xj * xj) * c / 12;
        Ix += (yi * yi + yi * yj + yj * yj) * c / 12;
    }
    // The clip outline.
    float xmin = 10000, xmax = -10000, ymin = 10000, ymax = -10000;
    ClipOutline.Count = n;
    for (std::int32_t i = 1; i <= n; ++i) {
        ClipOutline.X[i] = p.WorkPolygonX[i];
        ClipOutline.Y[i] = p.WorkPolygonY[i];
        xmin = std::min(xmin, ClipOutline.X[i]);
        xmax = std::max(xmax, ClipOutline.X[i]);
        ymin = std::min(ymin, ClipOutline.Y[i]);
        ymax = std::max(ymax, ClipOutline.Y[i]);
    }
    if (n >= 1) {
        ClipOutline.X[n] = ClipOutline.X[1];
        ClipOutline.Y[n] = ClipOutline.Y[1];
    }
    // Strips across each direction: J = sum of Q^2 / b over the strips.
    const auto flow = [&](std::int32_t mode, float lo, float hi, double centre, double& J) {
        const float d = (hi - lo) / Strips;
        // Starts half a strip below the edge, so the cuts fall on strip centres: 1.5, 4.5 up to
        // 58.5 for a side from 0 to 60.
        float c = lo - d / 2;
        J = 0;
        for (int k = 1; k <= Strips; ++k) {
            c += d;
            float b = 0, ap = 0, cp = 0;
            if (!PolygonCutSection(mode, c, b, ap, cp)) return false;
            const double q = (cp - centre) * ap;
            if (b > 0) J += q * q / b * d;
        }
        return true;
    };
    double Jx = 0, Jy = 0;
    if (!flow(1, xmin, xmax, xc, Jx) || !flow(2, ymin, ymax, yc, Jy)) {
        LogProjectError("COLUMN " + std::to_string(column) + ": SECTION CUT CROSSES ITS OUTLINE MORE THAN " +
                        std::to_string(MaxCrossings) + " TIMES, SHEAR AREAS NOT COMPUTED");
        return false;
    }
    // An outline without edges leaves J at 0 and is stored with shear areas of 0.
    record.Set(VerticalMemberRecord::TransferValue1, static_cast<float>(Jx != 0 ? Iy * Iy / Jx : 0));
    record.Set(VerticalMemberRecord::TransferValue2, static_cast<float>(Jy != 0 ? Ix * Ix / Jy : 0));
    rt::Put(ColumnFileNo, column, record);
    return true;
}

}  // namespace model

#pragma once
// The punching design of one single footing: the critical perimeter at half
// the effective depth outside the column outline, cut by the footing's
// outline, its section values and resistance, the 14 load combinations of
// the column, the governing combination of each direction, and the printed
// block with its combination table and a scaled sketch.

#include <cstdint>
#include <vector>

namespace dralip::shear_punching {

// 1 when (x, y) lies inside or on the closed polygon of `count` points
// (the last repeats the first).
std::int16_t PointInPolygon(double x, double y, const std::vector<double>& px, const std::vector<double>& py,
                            std::int32_t count);

// 1 when vertex k (1..n-1) of the closed polygon of n points is a convex
// corner to keep, 0 when it is in line with its neighbours or re-entrant
// (engineering::PerimeterVertexKept, the viewer's test of its perimeters).
std::int16_t VertexIsConvex(std::int32_t k, std::int32_t n, const std::vector<double>& x, const std::vector<double>& y);

// The critical section and verdict of a footing (cm, t, t·m).
struct FootingPunchingResult {
    bool Printed = false;  // false: no outline or no section; nothing printed
    double h = 0, d = 0, Lx = 0, Ly = 0;
    double Up = 0, Ac = 0, Ex = 0, Ey = 0, Ix = 0, Iy = 0, xFar = 0, yFar = 0;
    double fctd = 0, Vp = 0;
    std::int32_t Count = 0, Kept = 0, First = 0;
    double Vdx = 0, Mxg = 0, gammaX = 0, Vpx = 0, phiX = 0;
    double Vdy = 0, Myg = 0, gammaY = 0, Vpy = 0, phiY = 0;
    bool Failed = false;
};

// The check and the printed block of footing `footing` whose first ".THE"
// and ".TMX" record is `firstRecord`.
FootingPunchingResult CheckFootingPunching(std::int16_t footing, std::int32_t firstRecord);

}  // namespace dralip::shear_punching

/*
 * Estimates the pit's volume from a closed ground outline and the pit bottom. Each corner is moved
 * outward twice, once for the base and once for the wider edge at ground level. The areas of these
 * two outlines and a mean depth then give two volume estimates, whose average is returned.
 */
#include "engineering/quantity/excavation_volume.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"

namespace engineering {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Signed area, positive for a counter-clockwise outline; the point at `to` must repeat the one at
// `from` for the ring to close.
double Shoelace(const double* x, const double* y, int from, int to) {
    double a = 0;
    for (int j = from; j < to; ++j) a += (y[j + 1] * x[j] - x[j + 1] * y[j]) / 2;
    return a;
}

}  // namespace

// A square corner has a half-angle sine of 0.707 and so an offset of 1.414 m, which puts both
// adjoining sides 1 m out.
double ExcavationCornerOffset(double a1, double a2, const ExcavationRules& rules) {
    if (a2 < a1) a2 += 2 * Pi;
    double k = std::sin((a2 - a1) / 2);
    // The screen's take-off keeps the plain 1 m at a corner sharper than
    // about 11.5 degrees (or a point doubled on the outline) rather than a
    // far-flung bisector point; the printed chapter only where the sine is 0.
    if (k == 0 || std::fabs(k) < rules.PlainCornerSine) k = 1;
    return 1 / std::fabs(k);
}

double ExcavationVolume(const std::vector<double>& px, const std::vector<double>& py, const std::vector<double>& pz,
                        double lowest, const ExcavationRules& rules) {
    const int m = static_cast<int>(std::min({px.size(), py.size(), pz.size()}));
    // The last point is taken to repeat the first, so four points make a triangle.
    if (m < 4) return 0;
    // Points 1..m and the neighbours at the ends: point 0 is m - 1, m + 1 is 2.
    std::vector<double> x(m + 2), y(m + 2), z(m + 2);
    for (int k = 1; k <= m; ++k) x[k] = px[k - 1], y[k] = py[k - 1], z[k] = pz[k - 1];
    const double area = Shoelace(x.data(), y.data(), 1, m);
    // The bisector below points outward on a counter-clockwise outline; on a clockwise one it
    // points inward, and this sign turns it round.
    const double s = area >= 0 ? 1 : -1;
    for (std::vector<double>* v : {&x, &y, &z}) (*v)[0] = (*v)[m - 1], (*v)[m + 1] = (*v)[2];
    std::vector<double> bx(m + 2), by(m + 2), ux(m + 2), uy(m + 2);
    for (int k = 1; k <= m; ++k) {
        const double a = common::VectorAngle(x[k], x[k - 1], y[k], y[k - 1]);
        double b = common::VectorAngle(x[k], x[k + 1], y[k], y[k + 1]);
        if (b < a) b += 2 * Pi;
        const double h = (b - a) / 2, theta = a + h;
        const double d = s * ExcavationCornerOffset(a, b, rules);
        // The sides slope one across to three up: at 6 m depth a base edge 1 m out has its ground
        // edge 3 m out.
        const double t = d + (z[k] - lowest) * d / 3;
        bx[k] = x[k] + d * std::cos(theta), by[k] = y[k] + d * std::sin(theta);
        ux[k] = x[k] + t * std::cos(theta), uy[k] = y[k] + t * std::sin(theta);
    }
    for (std::vector<double>* v : {&bx, &by, &ux, &uy}) (*v)[0] = (*v)[m - 1], (*v)[m] = (*v)[1];
    double Ab = 0, Au = 0, P = 0, S = 0;
    for (int l = 1; l <= m - 1; ++l) {
        Ab += (by[l + 1] * bx[l] - bx[l + 1] * by[l]) / 2;
        const double e = common::Hypot(bx[l + 1] - bx[l], by[l + 1] - by[l]);
        P += e;
        // Depths are weighted by base edge length, so H is a mean along the perimeter rather than
        // over the corners.
        S += ((z[l] + z[l + 1]) / 2 - lowest) * e;
        Au += (uy[l + 1] * ux[l] - ux[l + 1] * uy[l]) / 2;
    }
    if (P == 0) return 0;
    const double H = S / P;
    Ab = std::fabs(Ab);
    Au = std::fabs(Au);
    double V1 = Ab * H;
    for (int l = 1; l <= m - 1; ++l) {
        const double qx[5] = {bx[l], bx[l + 1], ux[l + 1], ux[l], bx[l]};
        const double qy[5] = {by[l], by[l + 1], uy[l + 1], uy[l], by[l]};
        // The sloped strip beside each edge counts as a wedge, half its plan area times H.
        V1 += std::fabs(Shoelace(qx, qy, 0, 4)) * H / 2;
    }
    // With Ab = 100, Au = 144, H = 3 and strips adding up to 44, both estimates give 366; they
    // part when the strips do not add up to Au − Ab.
    const double V2 = (Au + Ab) * H / 2;
    return (V1 + V2) / 2;
}

}  // namespace engineering

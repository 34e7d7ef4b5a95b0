/*
 * Builds an axial force and moment table for one bending direction, then reads a capacity from it.
 * Reinforced sections move the neutral axis from beyond the far face towards the compressed one,
 * summing concrete and bar forces at each step; steel sections use a straight-line interaction.
 * Forces fall from point 1 to the last point, which the reading relies on to bracket an axial
 * force.
 */
#include "engineering/capacity/section_moment_table.h"

#include <cmath>
#include <vector>

namespace engineering {

namespace {

// The steel strain at the concrete's crushing times the steel modulus
// (0.003 × 2000000 kg/cm²).
constexpr double CrushingSteelStress = 6000;

double Capped(double s, double fy) { return std::fabs(s) > fy ? std::copysign(fy, s) : s; }

}  // namespace

MomentTable SectionMomentTable(const MomentTableSection& s, const MomentTableMaterial& m, const MomentTableRules& rules) {
    MomentTable t;
    const auto store = [&](int i, double N, double M) {
        t.N[static_cast<std::size_t>(i)] = rules.SinglePrecision ? static_cast<float>(N) : N;
        t.M[static_cast<std::size_t>(i)] = rules.SinglePrecision ? static_cast<float>(M) : M;
    };
    const int dir = s.Direction;
    const bool alongY = dir == 3 || dir == 4;
    const double maxV = alongY ? s.MaxY : s.MaxX, minV = alongY ? s.MinY : s.MinX;
    const double c0 = alongY ? s.CentroidY : s.CentroidX;
    // Makes distances towards the compressed face positive in all four directions, so the formulas
    // below need no case per direction.
    const double sense = dir == 2 || dir == 4 ? -1.0 : 1.0;
    const double e0 = sense > 0 ? maxV : minV;
    const double D = maxV - minV;
    const double fc = m.fcd, fy = m.fyd;
    const int steps = MomentTableSteps;

    if (m.Reinforced) {
        // Each bar's area and its lever about the centroid along the
        // direction are the same at every step: taken once (the zone leaves
        // the bar coordinates at its first cut).
        const std::size_t bars = s.BarCount > 0 ? static_cast<std::size_t>(s.BarCount) : 0;
        std::vector<double> a(bars + 1), y(bars + 1);
        for (std::int32_t j = 1; j <= s.BarCount; ++j) {
            const double d = s.BarDiameter(j);
            a[static_cast<std::size_t>(j)] = d * d * m.BarFactor / 127.38;
            t.As += a[static_cast<std::size_t>(j)];
        }
        const double e = (e0 - c0) * sense;
        const double alpha = m.Ultimate ? 0.85 : 1.0;
        store(1, alpha * fc * s.Area + fy * t.As, 0);
        const double h = 1.2 * D / steps;
        for (int i = 1; i <= steps; ++i) {
            // The depth shrinks by h each step; with D 50 it runs from 59 down to 0.5. The added
            // 0.5 keeps c above zero, since the stresses divide by it.
            const double c = 1.2 * D - i * h + 0.5;
            double Ac = 0, g = 0;
            s.Zone(e0 - alpha * c * sense, Ac, g);
            if (i == 1)
                for (std::int32_t j = 1; j <= s.BarCount; ++j)
                    y[static_cast<std::size_t>(j)] = (s.BarCoordinate(j) - c0) * sense;
            const double Cc = 0.85 * fc * Ac;
            double N = Cc, M = Cc * (g - c0) * sense;
            const bool keep = i == steps && s.KeepStress;
            for (std::size_t j = 1; j <= bars; ++j) {
                // Stress is linear in depth and zero at the neutral axis. Under the ultimate
                // method, c 30 and a bar 45 below the compressed face give 6000 × (-45 / 30 + 1) =
                // -3000, negative being tension.
                const double sigma =
                    m.Ultimate ? CrushingSteelStress * ((y[j] - e) / c + 1) : (y[j] + c - e) * 15 * fc / c;
                if (keep) s.KeepStress(static_cast<std::int32_t>(j), sigma);
                const double capped = Capped(sigma, fy);
                N += capped * a[j];
                M += y[j] * capped * a[j];
            }
            store(i + 1, N, M);
        }
        // Replaces the point the last step has just stored, so that step's lasting effect is the
        // stresses handed to KeepStress.
        store(steps + 1, -t.As * fy, 0);
    } else {
        const double I = alongY ? s.InertiaY : s.InertiaX;
        const double t1 = maxV - c0, t2 = c0 - minV;
        const double W1 = t1 > 0 ? I * 10000 / t1 : 0, W2 = t2 > 0 ? I * 10000 / t2 : 0;
        // The smaller modulus belongs to the fibre farther from the centroid, which reaches the
        // strength first.
        const double W = W1 < W2 ? W1 : W2;
        const double Nmax = s.Area * fc;
        for (int i = 1; i <= steps; ++i) {
            // N crosses zero at i = 21, where the moment peaks at fc × W; at i = 11 both N and the
            // moment are at half their maximum.
            const double N = Nmax - (i - 1) * Nmax / 20;
            store(i, N, s.Area != 0 ? (Nmax - std::fabs(N)) / s.Area * W : 0);
        }
        store(steps + 1, -Nmax, 0);
    }
    return t;
}

double SectionMomentCapacity(const MomentTable& t, double axial, double fyd) {
    const int steps = MomentTableSteps;
    const auto n = [&](int i) { return t.N[static_cast<std::size_t>(i)]; };
    const auto mm = [&](int i) { return t.M[static_cast<std::size_t>(i)]; };
    // With no bracketing segment this still reads segment 39, so the range test below has to
    // override the result with 0.
    const double m = MomentTableReading(n, mm, axial, steps, steps - 1);
    if ((axial < 0 && (axial < n(steps + 1) || std::fabs(axial) > fyd * t.As)) || (axial >= 0 && axial > n(1))) return 0;
    return m / 100000;
}

double ExistingBarShare(double missingPercent, double corrodedPercent) {
    // Otherwise the two losses multiply: 10 missing and 20 corroded keep 0.9 × 0.8 = 0.72.
    if (missingPercent + corrodedPercent <= 0) return 1.0;
    return (1 - missingPercent / 100) * (1 - corrodedPercent / 100);
}

}  // namespace engineering

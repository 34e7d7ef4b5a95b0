#pragma once
// The moment capacity of a column or wall section in one direction under an
// axial force: an axial force / moment table of forty neutral-axis steps
// across the section (the stress block 0.85·c under the ultimate method, c
// and the modular ratio 15 under working stresses), or for a structural
// steel section the straight line from its squash load to its elastic
// moment, read at the force by linear interpolation. One routine for the
// viewer's column capacities (strong-column, capacity-shear and assessment
// checks) and the printed joint and capacity chapters; each program holds
// the outline and the bars in its own workspace and cuts the compression
// zone with its own routine. Forces kg (compression positive), lengths cm,
// bar diameters mm (bar area d²/127.38), strengths kg/cm²; table moments
// kg·cm.

#include <array>
#include <cstdint>
#include <functional>

namespace engineering {

inline constexpr int MomentTableSteps = 40;

struct MomentTableSection {
    // 1 compressed face at the largest x, 2 at the smallest x, 3 at the
    // largest y, 4 at the smallest y.
    int Direction = 1;
    double MaxX = 0, MinX = 0, MaxY = 0, MinY = 0;
    double CentroidX = 0, CentroidY = 0;
    double Area = 0;                    // cm²
    double InertiaX = 0, InertiaY = 0;  // about the centroid, cm⁴ / 10000
    std::int32_t BarCount = 0;
    std::function<double(std::int32_t)> BarDiameter;  // bars 1..BarCount, mm
    // The compressed part beyond the cut line (area cm², centroid along the
    // direction, cm); leaves each bar's coordinate along the direction (the
    // same at every cut: they are read after the first).
    std::function<void(double cut, double& area, double& centroid)> Zone;
    std::function<double(std::int32_t)> BarCoordinate;
    // Each bar's stress before the yield cap at the last step.
    std::function<void(std::int32_t, double)> KeepStress;
};

struct MomentTableMaterial {
    double fcd = 0, fyd = 0;  // the strengths the table takes
    bool Ultimate = true;     // else working stresses
    bool Reinforced = true;   // steel class up to 5; else a structural steel section
    double BarFactor = 1;     // the share of its bar areas an existing member keeps
};

struct MomentTableRules {
    // The table is kept in single precision (its values rounded to 4-byte
    // floats as they are stored).
    bool SinglePrecision = false;
};

struct MomentTable {
    std::array<double, 51> N{}, M{};  // points 1..41: squash, steps, pure tension
    double As = 0;                    // cm², with the bar factor
};

MomentTable SectionMomentTable(const MomentTableSection& s, const MomentTableMaterial& m, const MomentTableRules& rules);

// The moment (kg·cm) of points 1..last + 1 at force `axial`: the last
// segment whose ends bracket the force (`fallback` when none), linear within
// it unless its two forces are equal.
template <class N, class M>
double MomentTableReading(const N& n, const M& m, double axial, int last, int fallback) {
    int k = fallback;
    for (int i = 1; i <= last; ++i)
        if (n(i) >= axial && n(i + 1) <= axial) k = i;
    double moment = m(k);
    if (n(k + 1) != n(k))
        moment += (static_cast<double>(m(k + 1)) - m(k)) * (axial - n(k)) / (static_cast<double>(n(k + 1)) - n(k));
    return moment;
}

// The capacity (t·m) at `axial`: 0 beyond the squash point, past the pure
// tension point, or for a tension above fyd·As.
double SectionMomentCapacity(const MomentTable& t, double axial, double fyd);

// The share of its bar areas an existing member keeps: (1 − p/100)·(1 −
// q/100) for the missing share p and the corroded share q (percent), 1 when
// there is neither.
double ExistingBarShare(double missingPercent, double corrodedPercent);

}  // namespace engineering

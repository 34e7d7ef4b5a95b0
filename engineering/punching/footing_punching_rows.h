#pragma once
// The punching rows of a single footing: each of the fourteen combinations'
// design force and resistance in the two directions, the governing row of
// each direction and the verdict. One routine for the viewer's footing
// punching check and the printed footing punching chapter; each builds its
// critical section and its rows' forces and moment factors its own way,
// and the rules carry what their Parts do differently.

#include <array>
#include <cstdint>

namespace engineering {

// One combination: its load case (negative for a subtracted earthquake),
// axial force N (t), moments kept as 0.4·|M| (t·m) and moment factors; the
// design forces, resistances (t) and, under ACI 318, strength factor.
struct FootingPunchingRow {
    std::int32_t Case = 0;
    double N = 0, Mx = 0, My = 0;
    double GammaX = 1, GammaY = 1;
    double Vdx = 0, Vdy = 0, Vpx = 0, Vpy = 0;
    double Phi = 0;
};

// The critical section's values the rows take: the resistance Vpr =
// Up·fctd·d/1000 (t), the second moments Ix, Iy (cm⁴), the distances of the
// farthest points from the centroid |xfar − xc|, |yfar − yc| (cm), Up and d
// (cm), and ACI 318's factors of gravity and seismic rows.
struct FootingPunchingSectionValues {
    bool Aci = false;
    double Vpr = 0, Ix = 0, Iy = 0, FarX = 0, FarY = 0, Up = 0, d = 0;
    double GravityPhi = 0, SeismicPhi = 0;
};

struct FootingPunchingRules {
    // Under ACI 318 a direction without a second moment gets no design
    // force (else the row's axial force alone).
    bool NoInertiaNoForce = false;
    // A governing resistance of 0 becomes 1.
    bool ResistanceAtLeastOne = true;
};

// The row's forces: under ACI 318 N plus the moment's share
// far·(γ·100·M)/I·Up·d and the resistance φ·Vpr (φ of the seismic rows for
// |case| ≥ 9); otherwise N against Vpr·γ.
void FootingPunchingRowForces(FootingPunchingRow& row, const FootingPunchingSectionValues& s,
                              const FootingPunchingRules& rules);

struct FootingPunchingGoverning {
    double Vdx = 0, Vpx = 0, Mx = 0, GammaX = 0, PhiX = 0;
    double Vdy = 0, Vpy = 0, My = 0, GammaY = 0, PhiY = 0;
    bool Failed = false;
};

// The governing row of each direction, the first of equal ones: under ACI
// 318 the largest design force above 0, otherwise the largest Vd/Vp above 0
// of the rows with a resistance; before any row governs all is 0. A section
// of fewer than 4 points takes Vp 1 and Vd 0; then, by the rules, a
// resistance of 0 becomes 1. Failed when Vd exceeds Vp in X or in Y.
FootingPunchingGoverning GoverningFootingPunching(const std::array<FootingPunchingRow, 14>& rows, bool aci,
                                                  std::int32_t sectionPoints, const FootingPunchingRules& rules);

}  // namespace engineering

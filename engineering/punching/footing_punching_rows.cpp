/*
 * Fills in each combination's design forces and resistances, then picks the governing row per
 * direction. The row forces must be computed for all rows before the governing search, which only
 * compares what they hold.
 */
#include "engineering/punching/footing_punching_rows.h"

#include <cmath>

namespace engineering {

void FootingPunchingRowForces(FootingPunchingRow& row, const FootingPunchingSectionValues& s,
                              const FootingPunchingRules& rules) {
    if (!s.Aci) {
        // Here the moment acts through the gamma factors on the resistance, so both directions
        // carry the same force.
        row.Vdx = row.Vdy = row.N;
        row.Vpx = s.Vpr * row.GammaX;
        row.Vpy = s.Vpr * row.GammaY;
        row.Phi = 0;
        return;
    }
    const auto force = [&](double far, double gamma, double M, double I) {
        // The 100 turns t·m into t·cm. N = 50, far = 40, gamma = 0.4, M = 5, I = 15,360,000, Up =
        // 320 and d = 40 give 50 + 6.67 = 56.67.
        if (I > 0) return row.N + far * (gamma * 100 * M) / I * s.Up * s.d;
        return rules.NoInertiaNoForce ? 0.0 : row.N;
    };
    row.Vdx = force(s.FarX, row.GammaX, row.Mx, s.Ix);
    row.Vdy = force(s.FarY, row.GammaY, row.My, s.Iy);
    row.Phi = std::abs(row.Case) >= 9 ? s.SeismicPhi : s.GravityPhi;
    row.Vpx = row.Vpy = row.Phi * s.Vpr;
}

FootingPunchingGoverning GoverningFootingPunching(const std::array<FootingPunchingRow, 14>& rows, bool aci,
                                                  std::int32_t sectionPoints, const FootingPunchingRules& rules) {
    FootingPunchingGoverning g;
    double bestX = 0, bestY = 0;
    const auto take = [&](double Vd, double Vp, double& best, double& outVd, double& outVp, double& outM, double M,
                          double& outGamma, double gamma, double& outPhi, double phi) {
        double score = Vd;
        if (!aci) {
            if (!(Vp > 0)) return;
            score = Vd / Vp;
        }
        // Starting from 0, a zero or negative score cannot govern. Forces 30 against 60 beat 40
        // against 100 by ratio, while under ACI the 40 wins.
        if (!(score > best)) return;
        best = score;
        outVd = Vd, outVp = Vp, outM = M, outGamma = gamma, outPhi = phi;
    };
    for (const FootingPunchingRow& r : rows) {
        take(r.Vdx, r.Vpx, bestX, g.Vdx, g.Vpx, g.Mx, r.Mx, g.GammaX, r.GammaX, g.PhiX, r.Phi);
        take(r.Vdy, r.Vpy, bestY, g.Vdy, g.Vpy, g.My, r.My, g.GammaY, r.GammaY, g.PhiY, r.Phi);
    }
    if (sectionPoints < 4) {
        g.Vpx = g.Vpy = 1;
        g.Vdx = g.Vdy = 0;
    }
    if (rules.ResistanceAtLeastOne) {
        if (g.Vpx == 0) g.Vpx = 1;
        if (g.Vpy == 0) g.Vpy = 1;
    }
    // Judged after the replacements above, so a section of too few points compares 0 with 1 and
    // does not fail.
    g.Failed = g.Vdx > g.Vpx || g.Vdy > g.Vpy;
    return g;
}

}  // namespace engineering

/*
 * Computes a panel's shear capacity in X and Y as a concrete share plus a tie share. Diameter and
 * spacing are settled first, since the leg counts divide by one and the steel shares by the other.
 */
#include "engineering/risk/wall_panel_shear.h"

#include <cmath>

namespace engineering::risk {

WallPanelShear WallPanelShearCapacity(double bx, double by, double ac, double diameter, double spacing, double spacing2,
                                      double fct, double fyw, double dataLevel, WallPanelShearRules rules) {
    WallPanelShear w;
    const double vc = 0.65 * fct * ac / 1000;
    w.Diameter = diameter < 6 ? 6 : diameter;
    if (rules.ConfinedSpacingWhenSmaller) {
        w.Spacing = spacing2 > 0 && spacing2 < spacing ? spacing2 : spacing;
        // Covers both spacings being 0, which would otherwise divide by zero below.
        if (w.Spacing == 0) w.Spacing = 20;
    } else {
        w.Spacing = spacing != 0 ? spacing : spacing2 != 0 ? spacing2 : 20;
    }
    // Only one leg count is replaced; the other keeps its default of 2. A square panel takes the
    // else branch, where by 200 and diameter 8 give 11 legs.
    if (bx > by) w.LegsY = std::floor(bx / (2.5 * w.Diameter)) + 1;
    else w.LegsX = std::floor(by / (2.5 * w.Diameter)) + 1;
    w.AshX = w.LegsX * 0.00785 * w.Diameter * w.Diameter;
    w.AshY = w.LegsY * 0.00785 * w.Diameter * w.Diameter;
    w.VrX = (vc + w.AshX * bx * fyw / w.Spacing / 1000) * dataLevel;
    w.VrY = (vc + fyw * w.AshY * by / w.Spacing / 1000) * dataLevel;
    return w;
}

}  // namespace engineering::risk

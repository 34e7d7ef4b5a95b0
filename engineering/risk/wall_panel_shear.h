#pragma once
// The shear capacity of a wall panel in the risky-building check, in X and
// Y, from its plan sizes, its section area and its web bars: the concrete
// share 0.65 fct Ac / 1000 (no axial term), the web ties of at least 6 mm
// in two legs across the panel and Int(length / (2.5 phi)) + 1 along it,
// the steel share Ash b fyw / s / 1000, both times the data level factor.
// The viewer's report and the printed check differ only in the spacing
// they take.

namespace engineering::risk {

struct WallPanelShearRules {
    // true: the confinement spacing when it is above 0 and below the web
    // spacing (the printed check); false: the web spacing, the second one
    // when the first is 0 (the viewer's report). 20 cm when none is left.
    bool ConfinedSpacingWhenSmaller = false;
};
inline constexpr WallPanelShearRules ViewerWallPanelShearRules{false};
inline constexpr WallPanelShearRules PrintedWallPanelShearRules{true};

struct WallPanelShear {
    double Diameter = 6, Spacing = 20;  // as taken (mm, cm)
    double LegsX = 2, LegsY = 2, AshX = 0, AshY = 0, VrX = 0, VrY = 0;
};

// bx, by (cm) the panel's plan sizes, ac (cm2) its area, diameter (mm) and
// the two spacings (cm) of its web ties, fct and fyw (kg/cm2), the data
// level factor; capacities in t.
WallPanelShear WallPanelShearCapacity(double bx, double by, double ac, double diameter, double spacing, double spacing2,
                                      double fct, double fyw, double dataLevel, WallPanelShearRules rules);

}  // namespace engineering::risk

#pragma once
// One earthquake direction of a column's or wall panel's row in the shear
// ductility check: whether the demand makes the member brittle, the
// resistance the row shows and the demand it shows. The viewer's
// performance report and the printed strain chapter take each direction
// alike; the one step they order differently is a rule.

namespace engineering {

struct VerticalShearCaseRules {
    // A strengthened or wrapped member's demand is held at 0.9999·Vr before
    // a linear run lowers Vr to the limit (the viewer), or after it (the print).
    bool HoldBeforeLimit = false;
};

inline constexpr VerticalShearCaseRules ScreenVerticalShearCaseRules{true};
inline constexpr VerticalShearCaseRules PrintedVerticalShearCaseRules{false};

struct VerticalShearCaseInput {
    double Ve = 0;           // t: the demand the tests take
    double Shown = 0;        // t: the demand the row shows (mostly Ve)
    double Vr = 0;           // t: the direction's resistance, with its wrap share
    double Vlim = 0;         // t: the limit of the tests
    double Vf = 0;           // t: the wrap's share of the direction
    bool Exempt = false;     // a jacket or jacketed column: no brittleness test
    bool Held = false;       // the shown demand is held below Vr (strengthened or wrapped)
    bool LimitTest = false;  // the Ve ≥ Vlim test counts
    bool Limited = false;    // Vr above Vlim counts as Vlim + Vf
};

struct VerticalShearCase {
    bool Brittle = false;  // the direction's own verdict
    double Vr = 0;         // t: as the row shows it
    double Shown = 0;      // t: as the row shows it
    bool Over = false;     // the shown demand exceeds Vr: the ">" sign and the member's brittle mark
};

// Brittle, unless exempt, when the limit test counts and Ve ≥ Vlim, or when
// Ve > Vr. A held demand above Vr is shown as 0.9999·Vr; a limited Vr above
// Vlim becomes Vlim + Vf.
VerticalShearCase VerticalShearCaseOf(const VerticalShearCaseInput& in, const VerticalShearCaseRules& rules);

}  // namespace engineering

#pragma once
// The shear demand of a column-beam joint and its capacity under the rule of
// the seismic code, in the two plan directions: one rule for the viewer's
// joint check and the printed joint shear chapter, which gather the joint's
// beams, bar sums and widths each their own way. Forces in t, lengths in
// cm, bar areas in cm², strengths in kgf/cm².

namespace engineering {

// What the two programs do differently on purpose.
struct JointShearRules {
    // A joint width of 1000 or more (no width) falls back to the column's
    // dimension across the direction under the general rules too, as it
    // always does under the Eurocode rules.
    bool GeneralWidthFallback = false;
    // The codes without a rule of their own (0 and 4) take the older
    // Turkish codes' C·bj·hc·fcd with the options' factors (else they have
    // no capacity, so every joint with a demand fails).
    bool OtherCodesTakeTheFcdRule = false;
};

// The printed chapter: both families fall back to the column's dimension,
// and every other code takes the fcd rule.
inline constexpr JointShearRules PrintedJointShearRules{true, true};

struct JointShearInput {
    int Code = 0;                                     // seismic code index; 2 takes the Eurocode rules
    bool Confined = false;                            // general rules: a confined joint
    bool Interior = false;                            // Eurocode: beams on all four sides
    int BeamsX = 0, BeamsY = 0;                       // beams of each direction at the joint
    int Beams = 0;                                    // all beams accepted at the joint
    double FactorConfined = 0, FactorUnconfined = 0;  // the older codes' factors (options)
    double hcX = 0, hcY = 0;                          // column depth in X (its width b) and in Y (its depth h)
    double bjX = 0, bjY = 0;                          // general-rule joint widths of the governing groups
    double bjEX = 0, bjEY = 0;                        // Eurocode joint widths
    double fck = 0, fcd = 0, fyk = 0, fyd = 0;
    double Area = 0;        // column section, Eurocode
    double NX = 0, NY = 0;  // design axial forces, Eurocode
    // Demand: the bar sums of the governing groups, the bar force sums (kg)
    // when they are used instead, and the column shears.
    double AsX = 0, AsY = 0;
    bool ForceSums = false;
    double ForceX = 0, ForceY = 0;
    double VcolX = 0, VcolY = 0;
};

struct JointShearDirectionResult {
    double Ve = 0;           // demand
    double Gamma = 0;        // the factor of the limit
    double Bj = 0;           // the joint width taken
    double Vmax = 0;         // capacity
    double Eta = 0, Nu = 0;  // Eurocode
};

struct JointShearResult {
    JointShearDirectionResult X, Y;
};

// Demand Ve = 0.00125 fyk As - Vcol (0.00125 x the force sum when those are
// used; 0.0012 fyd As - Vcol under the Eurocode rules) and the limit:
// UBC 97 C·bj·hc·√fck/1000, the 2018 family C·bj·hc·√(fck/10)/100, the
// Iranian code C·bj·hc·10.197·√(fck/10)/1000, Eurocode C·η·fcd·√(1 − νd/η)
// ·bj·hc/1000, the 1997 and 2007 Turkish codes (and by the rules the other
// codes) the option factors' C·bj·hc·fcd/1000.
JointShearResult JointShearOf(const JointShearInput& in, const JointShearRules& rules = {});

}  // namespace engineering

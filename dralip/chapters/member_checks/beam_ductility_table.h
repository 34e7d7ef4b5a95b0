#pragma once
// The chapter "DUCTILE DESIGN CONDITION and BALANCED REINFORCEMENT RATIO
// CONTROL IN BEAMS": per beam the tension and compression steel at its left
// support, in its span and at its right support with their ratios, the
// balanced ratio, the check of ρ − ρ′ against the options' limit and the
// compression-to-tension steel ratios of TBDY2018.

#include <string>

namespace dralip::member_checks {

// The table under the project's balanced-reinforcement option.
void PrintBeamDuctilityTable();
// The same under option `balancedOption`: 1 0.235 fcd/fyd, 2 0.6 ρb, 3
// 0.85 ρb; any other value prints no option text and takes the limit of 3.
void PrintBeamDuctilityTable(int balancedOption);

// The balanced ratio ρb and the limit of ρ − ρ′ of the option (1: 0.235
// fcd/fyd, 2: 0.6 ρb, any other: 0.85 ρb) for fck, fcd, fyd in kgf/cm².
struct BalancedLimits {
    double k1 = 0.85, rhoB = 0, limit = 0;
};
BalancedLimits BalancedReinforcementLimits(double fck, double fcd, double fyd, int option);
// The limit of the option for a balanced ratio `rhoB` already worked out (k1 kept from `l`).
BalancedLimits BalancedOptionLimit(BalancedLimits l, double rhoB, double fcd, double fyd, int option);

// The As′/As cell of a row: the ratio (with 0.0005 added) against the
// minimum, "ò" when it is not below it.
std::string SteelRatioCell(double compression, double tension, double minimum, const std::string& minimumText);

}  // namespace dralip::member_checks

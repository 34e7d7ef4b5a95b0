#pragma once
// The dynamic shear amplification of a shear wall, and its second-mode
// factor from the dynamic
// storey shears of its stack: the storey forces (a storey's shear less the
// shear of the storey above), the height where they turn from positive to
// negative going up, and the factor ß = (2/3 of the building height) / h
// within 1.3 and 2. One routine for the viewer's wall and panel sheets and
// the printed shear-wall chapter; each program finds the storey of the
// largest shear by its own rules.

#include <cstdint>
#include <functional>

namespace engineering {

struct SecondModeRules {
    // 2/3 of the building height taken in single precision.
    bool SingleHeightTerm = false;
};

// The viewer's sheets; the printed panel rows (single precision); the printed
// rows of walls held as vertical members.
inline constexpr SecondModeRules ViewerSecondModeRules{false};
inline constexpr SecondModeRules PrinterSecondModeRules{true};
inline constexpr SecondModeRules PrinterWallColumnSecondModeRules{false};

// The stack's dynamic shears: storeys 1..Top; Holds(s) false for a storey
// without a member of the stack (its force is 0); Level(s) the level of
// floor s (m).
struct SecondModeSeries {
    std::int32_t Top = 0;
    std::function<bool(std::int32_t)> Holds;
    std::function<double(std::int32_t)> Shear;
    std::function<double(std::int32_t)> Level;
};

// The storey force of storey s: its shear less the shear of the storey above
// (the top storey's shear alone); 0 where the stack holds no member.
double SecondModeStoreyForce(const SecondModeSeries& in, std::int32_t s);

// The height (m) where the storey forces turn from positive (storey s) to
// negative (storey s + 1) going up, the highest such place below the top
// (0 when they never do).
double SecondModeSignChange(const SecondModeSeries& in);

// The dynamic shear factor βv before the second-mode step: 1.5 in a new
// building's design, the least factor `least` in an assessment (an existing
// building, or the building flags' report bit); 1 in the structural systems
// 2, 3 and 11, else never below the least factor.
double FirstShearAmplification(bool assessment, std::int32_t systemCode, double least);

// ß = (2/3 H) / h within 1.3 and 2.0; 1.3 when h <= 0. H the building
// height, h the effective height (m).
double SecondModeBeta(double H, double h, const SecondModeRules& rules);

}  // namespace engineering

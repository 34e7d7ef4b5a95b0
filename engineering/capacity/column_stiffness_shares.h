#pragma once
// The stiffness shares of a column and its linked column: each one's E·A/h,
// E·I1/h and E·I2/h over the pair's sum. The viewer's capacity files and the
// printed capacity chapters work them alike; where they differ, the
// difference is a rule of ColumnStiffnessRules.

namespace engineering {

struct ColumnStiffnessRules {
    // Degrees per radian of the column's turn.
    double DegreesPerRadian = 57.29577951308232;
};

// The viewer takes the turn in radians exactly; the printed chapters divide
// by 57.29578.
inline constexpr ColumnStiffnessRules ScreenStiffnessRules{57.29577951308232};
inline constexpr ColumnStiffnessRules PrintedStiffnessRules{57.29578};

// Area (m²) and the second moments about the first and the second axis (m⁴).
struct ColumnStiffnessTerms {
    double A = 0, I1 = 0, I2 = 0;
};

// Kind 2: a circle of diameter b (cm) less a hole of diameter h when
// 0 < h < b. Any other kind: a rectangle b × h (cm), for kind 1 turned by
// angle degrees (I1 = Ix·|cos θ| + Iy·|sin θ|, I2 = Ix·|sin θ| + Iy·|cos θ|
// with Ix = b³h/12, Iy = h³b/12).
ColumnStiffnessTerms ColumnSectionStiffnessTerms(int kind, double b, double h, double angle, const ColumnStiffnessRules& rules);

// A polygon outline's terms from its area (cm²) and its two second moments
// as the work polygon gives them (cm⁴ already divided by 10⁴).
ColumnStiffnessTerms PolygonStiffnessTerms(double area, double i1, double i2);

struct ColumnPairShares {
    float Axial = 1, BendingX = 1, BendingY = 1;
};

// The shares of a column (terms, modulus E, height h in m) and of its linked
// column. A pair whose share is undefined (a height not above 0 on either
// side, or no stiffness on both) splits evenly, so the two shares still add
// up to 1.
void ColumnPairStiffnessShares(const ColumnStiffnessTerms& own, double ownModulus, double ownHeight,
                               const ColumnStiffnessTerms& linked, double linkedModulus, double linkedHeight,
                               ColumnPairShares& ownShares, ColumnPairShares& linkedShares);

}  // namespace engineering

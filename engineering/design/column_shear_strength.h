#pragma once
// The shear strength of a column in X and in Y under its capacity shear:
// the concrete share and the ties, each direction capped by the code's
// upper limit (forces in t, lengths in cm, strengths in kgf/cm²). The
// viewer's column shear check and the printed column shear chapter work it
// alike; where they differ, the difference is a rule of ColumnShearRules.

#include <cstdint>

#include "model/results/records.h"

namespace engineering {

struct ColumnShearRules {
    // The upper limit of the 2018 code family and the roots under ACI 318
    // take the class table's strength (else the design strength fck, which
    // differs from it under working stress design).
    bool RootOfClassValue = false;
    // A diamond tie lowers each direction that has more than three legs
    // (else both directions, and only when each has four legs or more).
    bool DiamondEachDirection = false;
    // The earthquake test compares half the sum in single precision.
    bool HalfSumInSinglePrecision = false;
};

inline constexpr ColumnShearRules ViewerColumnShearRules{false, false, false};
inline constexpr ColumnShearRules PrinterColumnShearRules{true, true, true};

struct ColumnShearStrengthInput {
    bool Aci = false;                 // ACI 318
    bool Code2018 = false;            // the 2018 seismic code family (TBDY2018, IBC2015, ASCE7)
    double fck = 0;                   // the class strength of the design method
    double ClassValue = 0;            // the class table's strength
    double fywk = 0;                  // tie steel
    double ConcreteFactor = 1, TensionFactor = 1, SteelFactor = 1;
    double Area = 0;                  // Ac, cm²
    double AxialForce = 0;            // Nd, t, the factored gravity axial force
    bool SeismicGoverns = false;      // some earthquake case carries most of the shear
    double LegsX = 2, LegsY = 2;
    bool Diamond = false;             // a rectangle with tie pattern 3
    double Diameter = 0;              // mm
    double Spacing = 25;              // cm (25 when 0)
    double DepthX = 0, DepthY = 0;    // cm
    bool FullConcreteShare = false;   // a panel end or wall-like column (k = 1.0)
};

struct ColumnShearStrength {
    double fcd = 0, fctd = 0, fywd = 0;
    double VcBefore = 0;  // the concrete share before the earthquake rule
    double Vc = 0, Vmax = 0, k = 0.8;
    double AswX = 0, AswY = 0, VwX = 0, VwY = 0, VrX = 0, VrY = 0;
};

ColumnShearStrength ColumnShearStrengthOf(const ColumnShearStrengthInput& in, const ColumnShearRules& rules);

// The governing tie spacing: s2 when 1 <= s2 < s1, else s1; 25 cm when that is 0.
double GoverningTieSpacing(double s1, double s2);

// The tie legs of a rectangle from its reinforcement record's leg code: one
// count both ways under tie pattern 3, else tens and units, exchanged for
// layout 2 or for b < h; two outer legs and the extra legs added.
void RecordTieLegs(std::int32_t legCode, std::int32_t pattern, std::int32_t layout, double b, double h,
                   std::int32_t extraX, std::int32_t extraY, std::int32_t& legsX, std::int32_t& legsY);
void RecordTieLegs(const model::VerticalRebarRecord& bars, double b, double h, std::int32_t& legsX,
                   std::int32_t& legsY);

// Whether an earthquake case carries most of the column's shear: for cases 9
// and 10 with VX and 11 and 12 with VY, |Vc| above half of |V1 + V2| + |Vc|.
bool SeismicShearGoverns(const model::VerticalMemberRecord& col, const ColumnShearRules& rules);

}  // namespace engineering

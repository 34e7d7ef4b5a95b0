#pragma once
// The shear strength of a column row of the column shear chapter in X and
// in Y from its concrete, its ties and the reinforced-concrete code, each
// capped by the code's upper limit. This is the printed chapter's rule: its
// limit under the newer seismic codes takes the class table value, its ACI
// term the axial force in t, and its diamond-tie reduction only more than
// three legs, where the viewer's column shear check differs.

#include <cstdint>

#include "model/results/records.h"

namespace dralip::joints {

// The tie legs of a rectangular column from its reinforcement record: the
// tie-set code's inner hoops (one count for both directions under tie
// pattern 3, else tens and units, exchanged for orientation flag 2 or, without
// it, for b < h) and the cross-ties.
void RecordedTieLegs(const model::VerticalRebarRecord& bars, double b, double h, int& legsX, int& legsY);

// The spacing of the ties: s2 when 0 < s2 < s1, else s1; 25 when that is 0.
double ShearTieSpacing(double s1, double s2);

struct ShearStrengthInputs {
    bool Aci = false;
    bool NewSeismicCode = false;     // TBDY2018, IBC2015, ASCE7
    double fck = 0;                  // kgf/cm², the class strength
    double ClassValue = 0;           // the concrete class table entry
    double ConcreteFactor = 1;       // MaterialFactor(3)
    double TensionFactor = 1;        // MaterialFactor(5)
    double fywk = 0, SteelFactor = 1;
    double Area = 0, DimX = 0, DimY = 0;
    double LegsX = 0, LegsY = 0;
    bool Rhombic = false;            // a rectangle with tie pattern 3
    double TieDiameter = 0, Spacing = 25;
    double Nd = 0;                   // t, the factored gravity axial force
    bool SeismicShearGoverns = false;
    bool Panel = false;              // a panel end column takes the full Vc
};

struct ShearStrength {
    double fcd = 0, fctd = 0, fywd = 0;
    double Vc = 0, Vmax = 0, AshX = 0, AshY = 0, VwX = 0, VwY = 0, VrX = 0, VrY = 0;
};

ShearStrength ColumnShearStrength(const ShearStrengthInputs& in);

// Whether an earthquake case carries most of the shear: for cases 9, 10
// with VX and 11, 12 with VY, (|V1 + V2| + |Vc|) / 2 below |Vc| (single precision).
bool SeismicShearGoverns(const model::VerticalMemberRecord& col);

}  // namespace dralip::joints

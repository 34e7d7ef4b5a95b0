#pragma once
// The shear demand of a wall panel in one earthquake direction of the shear
// ductility check of an existing building: the gravity shears and the
// earthquake shear, in a linear run raised for a slender panel by the
// dynamic amplification and the overstrength factor (not in a basement of
// its direction) and for a squat one by the squat panel factor. The viewer's
// performance report and the printed strain chapter work it alike.

namespace engineering {

struct PanelShearDemandInput {
    double Dead = 0, Live = 0;  // t: the direction's shears of the dead and the live load
    double Seismic = 0;         // t: the shear of the earthquake case
    bool Linear = true;         // a linear run raises the demand
    double Lambda = 1;          // height-to-length ratio Hw/lw
    double BetaV = 1, D = 1;    // dynamic amplification and overstrength factor
    bool Basement = false;      // the panel stands in a basement of the direction
    bool SquatFactor = false;   // the code raises a squat panel's earthquake shear by 3/(λ + 1)
};

// Ve = |Vg| + |Vq| + |Ve|; in a linear run for λ > 2 Ve·βv·D unless in a
// basement, for λ ≤ 2 the larger of Ve and a·|Ve| + |Vg| + |Vq| with
// a = 3/(λ + 1) at most 2 under the squat factor, else 1.
double PanelShearDemandOf(const PanelShearDemandInput& in);

}  // namespace engineering

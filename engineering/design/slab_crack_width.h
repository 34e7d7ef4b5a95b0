#pragma once
// The characteristic crack width of a solid slab's span bars in X and in Y
// (mm): the bar spacing form with the cover around the bars, the 1.7 rule
// of the weaker steels and the 1.2 rule of a generous area. The viewer's
// slab sheet and design run and the printed slab chapter work it alike;
// where they differ, the difference is a rule of SlabCrackRules.

#include "model/results/records.h"

namespace engineering {

struct SlabCrackRules {
    // The bent bars of Y count at the Y straight spacing (else at their own).
    bool YBentAtStraightSpacing = false;
    // 1.2 x the required area is rounded to single precision before it is
    // compared with the provided area.
    bool SingleRequiredArea = false;
};

inline constexpr SlabCrackRules ViewerSlabCrackRules{true, true};
inline constexpr SlabCrackRules PrinterSlabCrackRules{false, false};

struct SlabCrackMaterial {
    double Cover = 0;        // c, the clear cover of slab bars, cm
    double fyk = 0;          // the project steel class's strength, kgf/cm²
    double SteelFactor = 1;  // γs (1 when not above 0)
};

// The crack width of bars of diameter d (mm) at s (cm) with the group
// factor H (2 with bent bars), the provided and required areas (cm²/m):
// t = 2c + d/10 + 1, A = s·t/H, w = 1.3e-5 (c·A)^0.333 · 0.7 fyk/γs.
double SlabCrackWidthOf(double d, double s, double H, double As, double Areq, const SlabCrackMaterial& m,
                        const SlabCrackRules& rules);

// The larger crack width of the two span directions of a slab's design
// record, each only when it takes part, has bars (a packed mesh code counts
// its wires) and a straight-bar code below 10000; 0 when none gives one.
float SlabSpanCrackWidth(const model::SlabDesignRecord& dmx, bool xTakesPart, bool yTakesPart,
                         const SlabCrackMaterial& m, const SlabCrackRules& rules);

}  // namespace engineering

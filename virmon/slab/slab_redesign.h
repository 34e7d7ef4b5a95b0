#pragma once
// The slab redesign at the thickness the slab table holds now: the six
// sections from the moments of the slab's design record, the span bars
// (solid, ribbed, distribution, topping, welded mesh), the support bars
// shared with the neighbours and the shell branch. Everything it produces
// lies in the slab design buffer (SlabDesign.Work.Design); only the write
// flag 1 lets it write a neighbour's record.

#include <cstdint>

namespace virmon {

// Redesigns slab `slab` (floor slab table index) at its current thickness.
void OptimiseSlab(std::int32_t slab, std::int32_t writeFlag);

// The bars of one rib for the area A (cm² per rib) of a slab `thickness` cm
// thick of system code `systemCode` over a clear span (m).
struct RibBarChoice {
    double Diameter = 0;      // the straight and the bent bars
    std::int32_t Straight = 0;
    std::int32_t Bent = 0;
    double TopDiameter = 0;   // the first diameter of at least the least rib bar
    double StirrupDiameter = 0;
    double StirrupSpacing = 0;
};
RibBarChoice SlabRibBars(double A, double thickness, std::int32_t systemCode, double clearSpan);

// The bars of a solid direction for the area A (cm²/m): the straight and
// the bent diameter (0 none) and the stored spacing. `bearing`: the
// direction carries the slab; `continuous`: its continuity; `nonBeam`: an
// edge rests on something other than a beam.
struct SolidBarChoice {
    double Straight = 0;
    double Bent = 0;
    double Spacing = 0;
};
SolidBarChoice SlabSolidBars(double A, bool bearing, bool continuous, bool nonBeam, double clearSpan,
                             double thickness, double smax);

}  // namespace virmon

#pragma once
// How a beam run is held at its two ends (the support case the deflection
// and crack computation works by), and the cracked moment of inertia of a
// rectangular reinforced-concrete section.

#include <cstdint>

namespace dralip::member_checks {

// Support cases of a run: 0 both ends continuous or fixed, 1 the left end
// on a beam, 2 the right end on a beam, 3 the left end free, 4 the right end
// free, 5 both ends simply supported or free.
enum RunSupportCase : std::int16_t { BothContinuous = 0, LeftOnBeam = 1, RightOnBeam = 2, LeftFree = 3, RightFree = 4, BothSimple = 5 };

// The support case of the run from beam record `first` to `last`: a column
// of the run's storey or below, or a beam in line, holds an end; a beam
// carrying it rests it; otherwise it is free. Slab beams of a finite-element
// analysis keep the case the analysis stored. Reads ".BEA" into
// WorkBuffers.Beam[0], which holds the last beam's record afterwards.
std::int16_t BeamRunSupportCase(std::int32_t first, std::int32_t last);

// The cracked (transformed) section of a rectangle b × h (cm) with tension
// steel As (cm²), design strengths fcd, fyd and concrete modulus Ec (kgf/cm²).
struct CrackedSection {
    double Inertia = 0;      // Icr, m⁴
    double BelowNeutral = 0; // h − x, cm
};
// The neutral axis by the stress block over the whole depth h; the steel at
// d = h − the beam cover of the options. A section without size, strength or
// modulus has no inertia: 0 and 0.
CrackedSection CrackedSectionInertia(double As, double b, double h, double fcd, double fyd, double Ec);

}  // namespace dralip::member_checks

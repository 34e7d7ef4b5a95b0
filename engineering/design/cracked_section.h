#pragma once
// The cracked (transformed) section of a rectangular reinforced-concrete
// section, for the deflection checks of the viewer's beam detail sheet and
// the printed deflection and crack chapter: the neutral axis by the
// rectangular stress block (k1 = 0.85, εcu·Es = 6000 kgf/cm²) over the whole
// depth, the steel at the depth less the cover, the steel modulus 2000000
// kgf/cm². Each program passes its own cover; where the two differ on
// purpose, the difference is a rule of CrackedSectionRules.

namespace engineering {

struct CrackedSectionRules {
    // The second result is the distance from the neutral axis to the
    // tension steel, h − cover − c (else the depth below the neutral axis,
    // h − c).
    bool DistanceToSteel = true;
};

struct CrackedSection {
    double Inertia = 0;  // Icr, m⁴
    double Below = 0;    // cm, the distance the rules name
};

// A b × h section (cm) with tension steel As (cm²), design strengths fcd and
// fyd and concrete modulus Ec (kgf/cm²), the steel `cover` (cm) above the
// tension face. ρ below the balanced ratio 0.7225·fcd/fyd·6000/(6000 + fyd)
// yields the steel, above it the steel stays elastic, at it the depth is
// the balanced one; a depth past h is cut to h. A section without width,
// depth, strength or modulus has neither inertia nor distance: 0 and 0.
CrackedSection CrackedSectionOf(double As, double b, double h, double fcd, double fyd, double Ec, double cover,
                                const CrackedSectionRules& rules);

}  // namespace engineering

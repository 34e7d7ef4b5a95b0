#pragma once
// The two panels at the bottom of the beam plastic-hinge check: the
// stress-strain curve of the beam's confined concrete with the values of its
// confinement (computed here in closed form for the section at end i), and
// the stress-strain curve of its longitudinal steel with the steel law's
// values.

namespace virmon {

// The confined concrete of a beam section b × h (cm) with cover c (face to
// bar centres), longitudinal bars As (cm²) and stirrups of n legs of area
// A2 / 2 each at spacing s (cm), for the material state in force.
struct BeamConcreteLaw {
    double CoreWidth = 0, CoreDepth = 0;  // b0, h0
    double Ke = 0, Fe = 0, Lam = 0, Fcc = 0, Ec = 0, Ecc = 0, R = 0;
    double Fc = 0;
    bool Valid = false;  // false for a section without core, spacing or strength
};
BeamConcreteLaw BeamPanelConcreteLaw(double b, double h, double c, double as, double a2, double n, double s);

// The two panels on the current result picture.
void DrawBeamMaterialPanels(double b, double hi, double c, double as, double a2, double n, double s);

}  // namespace virmon

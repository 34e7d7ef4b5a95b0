#pragma once
// The shear strength of a beam line's two ends in the shear safety check of
// capacity design: the concrete share, the upper limit of the section, the
// stirrups' share and the capped strength Vr = Vc + Vw, and the verdict
// against the design shears Ve. The viewer's shear sheet and the printed
// beam shear check both work it out here; the rules say where they differ.

namespace engineering {

// What the two programs' checks do differently.
struct BeamShearStrengthRules {
    // Outside ACI 318: true takes each end's span width (the first span's at
    // the start, the last span's at the end), false the beam's own width at
    // both ends. ACI 318 always takes the two span widths.
    bool EndSpanWidths = true;
    // Under the strength-based seismic codes the upper limit is worked from
    // the concrete class table value (true) or from the concrete strength of
    // the design method (false).
    bool LimitFromClassStrength = false;
    // The spacing taken when the chosen stirrup spacing is 0 (cm); 0 leaves
    // the strength unknown.
    double ZeroSpacing = 0;
};

struct BeamShearStrengthInputs {
    bool Aci = false;                // reinforced-concrete code ACI 318
    bool StrengthBasedCode = false;  // seismic code index 6, 8 or 9
    double fck = 0;                  // concrete strength (kgf/cm2)
    double ClassStrength = 0;        // the concrete class table value (kgf/cm2)
    double ConcreteFactor = 1;       // material factor of the concrete (factor 3)
    double TensileFactor = 1;        // material factor of the tensile strength (factor 5)
    double StirrupStrength = 0;      // yield strength of the stirrup steel (kgf/cm2)
    double SteelFactor = 1;          // the steel material factor
    double ShareFactor = 1;          // factor on 0.65 fctd bw d
    double dL = 0, dR = 0;           // effective depths at the two ends (cm)
    double bw = 0, bwFirst = 0, bwLast = 0;  // widths of the beam, the first and the last span (cm)
    double StirrupSets = 0, StirrupDia = 0;  // leg pairs, diameter (mm)
    double Spacing = 0, DenseSpacing = 0;    // stirrup spacings (cm)
    double VgqL = 0, VgqR = 0;       // gravity shears |G + Q| at the two ends (t)
    double VEL = 0, VER = 0;         // largest earthquake shears at the two ends (t)
};

struct BeamShearStrength {
    bool Known = false;             // false: the spacing is 0 and no strength is worked out
    double fcd = 0;                 // design concrete strength (fck under ACI 318)
    double fctd = 0;                // tensile strength (the square root of fck under ACI 318)
    double fyd = 0;                 // stirrup design strength
    double s = 0, Asw = 0;          // spacing taken (cm), stirrup area (cm2)
    double VcL = 0, VcR = 0;        // concrete shares (t), 0 at both ends where the earthquake governs
    double VwL = 0, VwR = 0;        // stirrup shares (t)
    double VrmaxL = 0, VrmaxR = 0;  // upper limits of the section (t)
    double VrL = 0, VrR = 0;        // Vc + Vw, at most the upper limit (t)
};

// The stirrup spacing of the check: the dense end spacing where it is set
// and below the span's spacing, else the span's spacing (cm).
double BeamShearStirrupSpacing(double spacing, double denseSpacing);

BeamShearStrength BeamShearStrengthOf(const BeamShearStrengthInputs& in, const BeamShearStrengthRules& rules);

// The section is too small: an upper limit below the design shear of its end.
bool BeamShearSectionTooSmall(const BeamShearStrength& s, double VeL, double VeR);

// The check passes: the strength exceeds the design shear at both ends
// (strictly) and the section is not too small.
bool BeamShearCheckPasses(const BeamShearStrength& s, double VeL, double VeR);

}  // namespace engineering

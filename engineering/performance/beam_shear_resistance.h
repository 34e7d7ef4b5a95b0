#pragma once
// The shear resistances of a beam span in the shear ductility check of an
// existing building: the concrete share at each end, the stirrups' share,
// the knowledge factor, and the upper limit 0.85·√fck·bw·d. The viewer's
// performance report and the printed strain chapter work them alike; each
// takes its stirrup steel as its own steps name it and keeps the values in
// the precision its steps give.

namespace engineering {

struct BeamShearResistanceInput {
    double fc = 0;                    // concrete strength, kgf/cm²
    double fyw = 0;                   // stirrup steel strength, kgf/cm²
    double WidthI = 0, DepthI = 0;    // cm: the span's first beam
    double WidthJ = 0, DepthJ = 0;    // cm: its last beam
    double Cover = 0;                 // cm
    double StirrupDiameter = 0;       // mm
    double Spacing = 0;               // cm
    double DenseSpacing = 0;          // cm, the confinement zone's (0 none)
    double Sets = 1;                  // stirrup sets (two legs each)
    double BarFactor = 1;             // what corrosion and missing bars leave
    double Knowledge = 1;             // knowledge level factor
};

struct BeamShearResistance {
    double VrI = 0, VrJ = 0;  // t
    double Vlim = 0;          // t, of the first beam's section
};

// Vc = 0.65·1.106·√fc·bw·d/1000 at each end with that end's section; the
// spacing s the dense zone's when it is above 0 and below the spacing;
// Asw = 2·sets·0.00785·ø²; Vw = d·factor·Asw·fyw/s/1000 with the first
// beam's d, the same at both ends; Vr = (Vw + Vc)·knowledge;
// Vlim = 8.66745·√(fc/10)·bw·d/1000. A spacing of 0 gives no stirrup share.
BeamShearResistance BeamShearResistanceOf(const BeamShearResistanceInput& in);

}  // namespace engineering

#pragma once
// The shear capacity of a beam line's two ends in the capacity ratio table
// of an existing-building assessment, as the viewer's table and the printed
// one judge a line's shear: the concrete term with its factor at each end's
// own width and depth, the stirrups of the line's first record (their sets,
// the bar-loss factor and the first record's depth, for both ends), and the
// knowledge factor.

namespace engineering {

struct BeamLineShearInput {
    double fctm = 0, fy = 0;           // concrete tensile and stirrup steel strengths, kgf/cm²
    double Width1 = 0, Depth1 = 0;     // bw and D of the line's first record, cm
    double Width2 = 0, Depth2 = 0;     // bw and D of its last record, cm
    double Cover = 0;                  // face to bar centre, cm
    double ConcreteShare = 1;          // the factor on the concrete term
    double StirrupSets = 0;            // two-legged sets
    double StirrupDiameter = 0;        // mm (0 missing)
    double Spacing = 0;                // cm (0 missing)
    double Spacing2 = 0;               // cm, the end zones' spacing (0 none)
    double BarFactor = 1;              // what corrosion and bar loss leave of the stirrups
    double Knowledge = 1;              // knowledge level factor
};

struct BeamLineShear {
    double Vr1 = 0, Vr2 = 0;  // t
};

// Vc = share · 0.65 · fctm · bw · (D − cover) / 1000 at each end; a missing
// diameter or spacing as `TakeMissingStirrups`; s = the second spacing when
// it lies between 0 and the spacing, else the spacing; Asw = 2 · sets ·
// 0.00785 ø²; Vw = factor · Asw · fy · (D1 − cover) / s / 1000 at both ends;
// Vr = (Vc + Vw) · knowledge.
BeamLineShear BeamLineShearCapacity(const BeamLineShearInput& in);

}  // namespace engineering

#pragma once
// Bar choices of a mushroom-slab strip from an area per metre of width:
// slab diameters (bar list group 1) first, beam diameters (group 2) when
// none of them serves. Spacings in cm, diameters in mm.

namespace virmon {

struct StripSpanBars {
    double Spacing = 0;       // of each group
    double Diameter = 0;
    double BentDiameter = 0;  // 0: no bent group
};

struct StripBarPair {
    double Spacing = 0;
    double Diameter = 0;
};

// Straight (and bent) bottom bars of the span for the area A (cm²/m) of a
// strip h cm deep with a clear span ln m, spaced at most smax cm.
StripSpanBars ChooseStripSpanBars(double A, double h, double ln, double smax);

// Top or support extra bars for the area v (cm²/m) of a strip h cm deep;
// (0, 0) below 0.01 cm²/m.
StripBarPair ChooseStripExtraBars(double v, double h);

}  // namespace virmon

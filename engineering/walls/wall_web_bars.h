#pragma once
// The horizontal reinforcement of a shear wall as its bar record holds it:
// the end-zone tie and the web bar (bars, or the transverse wires of a
// welded mesh), their spacings and bar areas; and the closer end-zone tie
// spacing within the critical height. Both programs' wall shear checks read
// them here.

#include "model/libraries/libraries.h"
#include "model/results/records.h"

namespace engineering {

struct WallWebBarValues {
    double d = 0;            // mm, end-zone tie (and web bar of a bar web)
    double s1 = 0, s2 = 0;   // cm, web-bar and end-zone tie spacings
    double WebDiameter = 0;  // mm, horizontal web bar
    double AshWeb = 0, AshEnd = 0;  // cm², one web bar and one tie
    bool Mesh = false;       // the web is the welded mesh `mesh`
};

// `mesh`: the mesh library entry the record's web code names (a code above
// 10000), or null. The web spacing is at most 25 cm and the end-zone spacing
// at most 20 cm; a bar web without a web spacing takes the end-zone one.
WallWebBarValues WallWebBarsOf(const model::VerticalRebarRecord& rec, const model::MeshEntry* mesh);

// The shear (t) that bars of area a (cm², one bar) at spacing s (cm) carry
// over legs of length L (cm) at the steel's fyd (kg/cm²); 0 without a
// spacing.
double WallSteelShare(double a, double L, double s, double fyd);

// The end-zone tie spacing within the critical height of a wall t cm thick:
// 10 cm or half the thickness, whichever is less; with `sixPhi` at most
// Int(0.6 x the end-zone bar diameter, mm) too.
double CriticalEndZoneSpacing(double t, double endBarDiameter, bool sixPhi);

}  // namespace engineering

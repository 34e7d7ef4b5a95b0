#pragma once
// The confinement of a column section wrapped with ZUR (fibre sheet) layers:
// with n layers of thickness tf over a section of area A and perimeter p
// (cm), ρf = n·tf·p/A; the effective strain εf = min(εfu/2, 0.004); the
// confining pressure fl = 0.5·ke·ρf·Ef·10·εf (kg/cm²); the confined strength
// fcc = fc·(1 + 2.4·n·fl/fc), at most twice the project's concrete strength,
// and its strain εcc = 0.002·n·(1 + 15·(fl/fc)^0.75). When εcc exceeds 0.018
// the ties of the section are taken as equivalent ties at 10 cm. The
// viewer's member sheets and hinge table and the printed hinge tables and
// ZUR table all wrap by it.

#include "model/libraries/libraries.h"

namespace engineering {

struct ZurWrapRules {
    // The viewer's hinge table takes the laws with one layer's factor (the
    // layer count still in ρf).
    bool LayerCountInLaws = true;
    // The printed ZUR table holds ρf and fl in single precision, as it
    // prints them.
    bool SingleRatios = false;
};

struct ZurWrap {
    double RhoF = 0, Fl = 0, Fcc = 0, Ecc = 0;
};

// A section without area or a concrete without strength gives all 0.
ZurWrap ZurWrappedConcrete(const model::ZurEntry& z, double layers, double ke, double area, double perimeter, double fc,
                           double projectFc, const ZurWrapRules& rules);

// The equivalent tie area (cm² per leg at 10 cm) of ties of area `tieArea`
// at `spacing` and the wrap's tensile strength over the tie steel's fyw.
double ZurEquivalentTieArea(const model::ZurEntry& z, double layers, double tieArea, double spacing, double fyw);

}  // namespace engineering

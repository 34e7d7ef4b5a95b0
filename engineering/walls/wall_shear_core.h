#pragma once
// The demand side of the shear check of a shear wall held as a vertical
// member, as the viewer's wall shear check and the printed shear-wall chapter
// both form it: the gravity and factored gravity shears, the design shears
// with the share of the other direction, the earthquake cases amplified for
// the capacity design, and the concrete share and upper limit of a shear
// area. The two programs form these alike; the steel side (which bars act
// over which lengths) and the friction check are each program's own.

#include <cstdint>

#include "model/results/records.h"

namespace engineering {

// The load-case shears of a member (cases 1..22, element 0 unused).
struct WallCaseShears {
    double VX[23] = {};
    double VY[23] = {};
    double k = 0;  // share of the other direction (0.3 or 0)
    double GravityG = 1, GravityQ = 1;
    bool ExtraCases = false;  // cases 16 and 17 hold a further earthquake pair
};

// The shears of ".COL" record `col` with the other direction's share k, the
// factored gravity shear's factors of the design (1 and 1 under working
// stresses) and the further earthquake pair when the project has one.
WallCaseShears WallCaseShearsOf(const model::VerticalMemberRecord& col, double k);

struct WallDesignShears {
    double GX = 0, GY = 0, FX = 0, FY = 0;
    double VdX = 0, VdY = 0;
};

// The gravity shears and the design shears of the two directions.
WallDesignShears WallDesignShearsOf(const WallCaseShears& in);

struct WallAmplifiedShears {
    double VeX = 0, VeY = 0;
    std::int32_t iX = 9, jY = 11;  // the earthquake cases of the last rise
};

// The shears with the earthquake cases amplified by aX and aY, from the
// gravity shears GX and GY; halfX and halfY (0 none) raise them to at least
// that value.
WallAmplifiedShears WallAmplifiedShearsOf(const WallCaseShears& in, double GX, double GY, double aX, double aY,
                                          double halfX, double halfY);

// The concrete share and the upper limit (t) of a shear area A (cm²).
struct WallConcreteShare {
    double Vc = 0, Vmax = 0;
};
// fctd and fcd for the TS500 family; under ACI the root r of the class's
// table strength, with the factored axial force Nu (t). fckTable: the
// class's table strength.
WallConcreteShare WallConcreteShareOf(bool aci, bool code2018, double fctd, double fcd, double fckTable, double r,
                                      double Nu, double A);

}  // namespace engineering

#pragma once
// Axial force - moment interaction curve of a rectangular section with
// given bars, bent towards its positive side, and the moment capacities at
// given axial forces. kg, cm, kg·cm, kg/cm²; compression positive.

#include <array>
#include <vector>

namespace engineering {

// 41 points: 1 pure compression, 2..40 from neutral-axis steps, 41 pure tension.
struct InteractionCurve {
    std::array<double, 42> N{};  // elements 1..41
    std::array<double, 42> M{};
    double TensionLimit = 0;     // N of point 41
};

struct CurveBar {
    double X = 0;         // cm from the centre, positive towards the compressed face
    double Diameter = 0;  // mm
};

struct CurveMaterials {
    double Fcd = 0, Fyd = 0;
    double Es = 2000000;
    bool Ultimate = true;       // false: allowable stress design
    bool Unreinforced = false;  // steel classes 6..10: stresses only
    double AreaFactor = 1;      // corrosion and missing bars of an existing member
};

inline constexpr int CurvePointCount = 40;

// h the depth in the bending direction, b the width.
InteractionCurve RectangularInteractionCurve(double h, double b, const std::vector<CurveBar>& bars,
                                             const CurveMaterials& m);

// The first point of the last curve segment that brackets axial force N
// (40 when none does).
int CurveSegmentAt(const InteractionCurve& c, double N);

// The moment capacity at axial force N on the curve; 0 outside it.
double CurveMomentAt(const InteractionCurve& c, double N);

}  // namespace engineering

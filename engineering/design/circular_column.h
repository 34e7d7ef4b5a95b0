#pragma once
// Longitudinal bars of a circular column, solid or hollow: the bar count on
// one circle and the bar diameter that reach the minimum ratio, carry the
// axial force and give a moment capacity above the design moment, with the
// interaction curve of the section found. cm, kg, kg·cm, mm.

#include <array>
#include <cstdint>

#include "engineering/design/rect_interaction_curve.h"

namespace engineering {

struct CircularDesignInput {
    double R = 0, Ri = 0;         // outer radius and hole radius (0 solid), cm
    double N = 0, M = 0;          // design axial force (t, compression positive) and moment (t·m)
    std::int32_t Count = 0;       // 0: start with 8 bars
    double Diameter = 0;          // diameter the search starts from, mm
    std::array<double, 14> Bars{};  // column bar group, rows 1..BarCount
    std::int32_t BarCount = 0;
    double Fcd = 0, Fyd = 0;
    bool Ultimate = true;
    double AreaFactor = 1;        // existing bars: corrosion and missing bars
    double MinRatio = 0.01;       // at least 0.005
    double Cover = 3;
    double MinBarDiameter = 14;
};

struct CircularDesign {
    bool Found = false;
    std::int32_t Count = 0;       // 1000 or more: no design up to 999 bars
    double Diameter = 0;
    double Capacity = 0;          // moment capacity at the design force, kg·cm
    InteractionCurve Curve;
};

CircularDesign DesignCircularColumnBars(const CircularDesignInput& in);

// The 41-point interaction curve of a circular section with `Count` bars of
// one diameter on the ring at R - Cover: point 1 pure compression, points 2
// to 41 neutral-axis depths from 2.4·R down, point 41 then the pure-tension
// end -As·fyd (moment 0); a point with less force than that has moment 0.
// The curve of the design above for its section.
struct CircularCurveInput {
    double R = 0, Ri = 0;   // cm
    std::int32_t Count = 0;
    double Diameter = 0;    // mm
    double Fcd = 0, Fyd = 0;
    bool Ultimate = true;
    double AreaFactor = 1;
    double Cover = 3;
};
InteractionCurve CircularInteractionCurve(const CircularCurveInput& in);

// The least steel ratio of a circular section and the steel strength its
// search works with. The column ratio, or the own-material ratio for a
// concrete class above 5; halved under the halving option; at least 0.005.
// Under the seismic tension flag the steel takes its design strength
// fyk / steel factor whatever the method, and the ratio is at least the one
// that carries the least-axial tension (t) on the gross area 3.14 (R² - Ri²),
// with the concrete tension rule at least 1.5 fctd / fyd.
struct CircularRatioValues {
    double ColumnMinSteelRatio = 0.01;
    double OwnMaterialMinSteelRatio = 0;
    std::int32_t ConcreteClass = 0;
    double ColumnMinRatioHalving = 0;
    double SeismicTensionFlag = 0;
    double MinAxialForceX = 0, MinAxialForceY = 0;  // t, compression positive
    double SteelStrength = 0, SteelMaterialFactor = 1;
    double ConcreteTensionStrength = 0;  // fctd, kg/cm²
    std::int32_t ConcreteTensionRuleOption = 0;
    double Fyd = 0;                      // the steel strength otherwise
};
struct CircularRatio {
    double MinRatio = 0.005;
    double Fyd = 0;
};
CircularRatio CircularMinimumRatio(const CircularRatioValues& v, double R, double Ri);

// Compression zone of the (hollow) circle for block depth a from the
// compressed face: area and centroid distance from the centre.
struct ZoneArea {
    double A = 0, Y = 0;
};
ZoneArea CircularCompressionZone(double R, double Ri, double a);

}  // namespace engineering

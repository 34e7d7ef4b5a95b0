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

// Compression zone of the (hollow) circle for block depth a from the
// compressed face: area and centroid distance from the centre.
struct ZoneArea {
    double A = 0, Y = 0;
};
ZoneArea CircularCompressionZone(double R, double Ri, double a);

}  // namespace engineering

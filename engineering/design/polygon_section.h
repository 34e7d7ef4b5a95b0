#pragma once
// Capacities of a section of any outline with any bars: the axial force and
// moment interaction curve for one compressed face, and the moment capacity
// at a given axial force found by bisection on the neutral-axis depth.
// Lengths in cm, areas in cm², stresses in kg/cm², forces in kg (compression
// positive), moments in kg·cm; bar diameters in mm, a bar of diameter d
// having the area d·d/127.38 cm².

#include <cstddef>
#include <vector>

#include "engineering/design/rect_interaction_curve.h"

namespace engineering {

struct PolygonBar {
    double X = 0, Y = 0;   // cm
    double Diameter = 0;   // mm
};

struct PolygonSection {
    std::vector<float> X, Y;  // closed outline: the last point repeats the first
    std::vector<PolygonBar> Bars;
    double Area = 0;                      // cm²
    double CentroidX = 0, CentroidY = 0;  // cm
    double InertiaX = 0, InertiaY = 0;    // 10^4 cm^4
    double MaxX = 0, MinX = 0, MaxY = 0, MinY = 0;
    double Fcd = 0, Fyd = 0;              // kg/cm²
    int DesignMethod = 1;                 // 1 ultimate strength, 0 allowable stress
    bool Unreinforced = false;            // a steel class above 5: the concrete alone
};

inline constexpr std::size_t MaxPolygonBars = 10005;

inline double PolygonBarArea(double d) { return d * d / 127.38; }

// Fills the extents, area, centroid and second moments (about the
// centroid, 10^4 cm^4) from the outline.
void MeasurePolygonSection(PolygonSection& s);

struct PolygonCurve {
    InteractionCurve Curve;  // points 1..41 held in single precision
    float Capacity1 = 0;
    double Capacity2 = 0, Capacity3 = 0;
    float CapacityMax = 0;
    // Uncapped bar stresses of the strain state just below the first force.
    std::vector<double> BarStress;
};

// mode 1 compressed face at the largest X, 2 the smallest X, 3 the largest
// Y, 4 the smallest Y; N1..N3 the forces whose moment capacities are read
// off the curve (0 outside it).
PolygonCurve InteractionCurvePoints(const PolygonSection& s, double N1, double N2, double N3, int mode);

struct SectionCapacity {
    double Moment = 0.1;            // kg·cm, the smaller of the two sides
    std::vector<double> Stress1;    // bar stresses, compression at MaxY (uncapped)
    std::vector<double> Stress2;    // compression at MinY
};

// The moment capacity about the x axis at the axial force Nd (kg): for
// compression at the largest and at the smallest Y the neutral-axis depth
// is bisected until the section's force is within 5 kg of Nd. A side whose
// zone is empty, or that takes more than 200 corrections or a depth below
// 0.01 cm, counts 0.1 kg·cm; an empty zone makes the whole capacity 0.1.
SectionCapacity PolygonMomentCapacity(const PolygonSection& s, double Nd);

}  // namespace engineering

#pragma once
// Axial force - moment interaction curve of a rectangular section with
// given bars, bent towards its positive side, and the moment capacities at
// given axial forces. kg, cm, kg·cm, kg/cm²; compression positive. The
// viewer's column curves and the printed column interaction chapter (and the
// printed assessment capacities) build it alike; where they differ, the
// difference is a rule of InteractionCurveRules.

#include <array>
#include <span>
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

struct InteractionCurveRules {
    // The neutral-axis depths step down from this multiple of the depth h
    // (1.9·h) in CurvePointCount steps.
    double DepthSpan = 1.9;
    // The steps run to the last point, which the tension end then replaces
    // (else they stop one short of it).
    bool StepsToTheLastPoint = true;
    // A segment counts as flat when its axial force step is 0 in single
    // precision (else in double).
    bool SinglePrecisionFlatSegment = true;
};

// The printed chapters: depths from 1.2·h, the steps ending before the
// tension end, the flat segment found in double precision.
inline constexpr InteractionCurveRules PrintedInteractionCurveRules{1.2, false, false};

// What the strengths and the bar-area factor of a curve are made of: the
// member's classes and the design method, and for an existing member its
// corrosion, its missing bars and the member it is linked to.
struct CurveMaterialValues {
    double ConcreteStrength = 0;  // of the member's concrete class
    double SteelStrength = 0;     // of the member's steel class
    double ConcreteFactor = 1;    // material factor of the concrete
    double SteelFactor = 1;       // material factor of the steel
    int DesignMethod = 1;         // 0: allowable stress design
    int SteelClass = 0;
    // The special steel of class 5: its strength and its modulus.
    double SpecialSteelStrength = 0, SpecialSteelModulus = 0;
    bool Existing = false;        // the assessment of an existing member
    double CorrosionPercent = 0;
    double ColumnMissingPercent = 0, WallMissingPercent = 0;
    int WallSection = 0;          // not 0: a wall-like member
    int ExistingRebarMode = 0;
    int MaterialIndex = 0;        // the member's material set, 0 the project's
    int LinkedMember = 0;         // the member it is linked to, 0 none
    int LinkedMaterialIndex = 0;  // that member's material set
    int AssessmentBit2 = 0;
    double ProjectConcreteStrength = 0;  // of the project's own material
};

// The design strengths, steel modulus and bar-area factor of a curve.
CurveMaterials RectangularCurveMaterials(const CurveMaterialValues& v);

// h the depth in the bending direction, b the width.
InteractionCurve RectangularInteractionCurve(double h, double b, const std::vector<CurveBar>& bars,
                                             const CurveMaterials& m, const InteractionCurveRules& rules = {});

// The first point of the last curve segment that brackets axial force N
// (40 when none does).
int CurveSegmentAt(const InteractionCurve& c, double N);

// The moment capacity at axial force N on the curve; 0 outside it.
double CurveMomentAt(const InteractionCurve& c, double N, const InteractionCurveRules& rules = {});

// How the interaction diagrams read a 41-point curve: on screen the search
// for the segment stops at the 39th (a force between the last two points
// takes the 39th segment's line), in print it runs over all 40.
struct CurveReadingRules {
    int LastSegment = 40;
};
inline constexpr CurveReadingRules ScreenCurveReading{39};
inline constexpr CurveReadingRules PrintedCurveReading{40};

// The moment at axial force `force` on curve points 1..41 (element k of each
// span is point k, the force falling from point 1): on the last segment k of
// 1..LastSegment with N[k] >= force >= N[k + 1] (LastSegment when none),
// linear between its two points (the first point's moment on a flat
// segment); 0 above point 1 or below point 41.
double CurvePointsMomentAt(std::span<const double> N, std::span<const double> M, double force, const CurveReadingRules& rules);

}  // namespace engineering

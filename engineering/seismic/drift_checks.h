#pragma once
// Storey drift and irregularity rules of the seismic codes: the drift limits
// and factors by code, one storey row of the drift table (mean drift,
// torsional irregularity ηbi, drift ratio, second-order coefficient θ), the
// adjacent-storey stiffness coefficient ηki, the amplified eccentricity of
// the equivalent method and the minimum seismic joint.

namespace engineering {

struct DriftLimits {
    double FactorX = 1, FactorY = 1;
    float LimitX = 0, LimitY = 0;
    float StabilityLimit = 0;
    double ShownRatio = 0;  // TDY97: 0.02/R as the limit line shows it
};

// `code` is the seismic code index; `lambdaX`/`lambdaY` the DD3/DD2 spectral
// ratios of the newer codes; `period` the smaller first period (IRAN2018).
DriftLimits DriftLimitsByCode(int code, int newCodeFlag, float rx, float ry, float d, bool higherLimit,
                              double lambdaX, double lambdaY, double period);

// One storey row of one seismic case.
struct DriftRowInput {
    double Drift1 = 0, Drift2 = 0;    // drifts at the two extreme points, m
    double Height1 = 0, Height2 = 0;  // element heights at the two points, m
    bool BothElements = true;         // both extreme points carry an element
    double Weight = 0;                // gravity load of the row
    double Shear = 0;                 // storey shear (sum of the design forces from the row up)
    bool AboveBase = true;            // level above the rigid base + 0.5 m (for θ)
    double Factor = 1;                // drift factor of the direction
    float Importance = 1;             // the spectrum's I (0 is 1)
    int Code = 0;
    int NewCodeFlag = 0;
};
struct DriftRow {
    bool Valid = false;  // false: mean height 0, the row is left out
    double MeanDrift = 0;
    double Eta = 0;      // ηbi
    double Ratio = 0;    // amplified drift ratio
    double Theta = 0;    // second-order coefficient
};
// What the viewer's drift table and the printed drift chapter do
// differently with a row's drift ratio under EUROCODE: the viewer shows
// 0.5·Δ/h whatever the factor; the printed chapter keeps the factor its
// caller gives (R under EUROCODE) for every code.
struct DriftRatioRules {
    bool EurocodeHalfRatio = true;
};
inline constexpr DriftRatioRules ViewerDriftRatio{true};
inline constexpr DriftRatioRules PrintedDriftRatio{false};

DriftRow StoreyDriftRow(const DriftRowInput& in, const DriftRatioRules& rules);

// Adjacent-storey stiffness coefficient ηki and its limit (1.5 under TDY97,
// else 2.0). `upperHeight` 0 falls back to `height`.
struct StiffnessIrregularity {
    double Eta = 0;
    double Limit = 2.0;
};
StiffnessIrregularity StiffnessCoefficient(int code, double meanDrift, double height, double upperMeanDrift,
                                           double upperHeight);

// The eccentricity (per cent) the equivalent method asks for when ηbi is above
// 1.2: Int(50·(ηbi/1.2)²)/10.
double AmplifiedEccentricityPercent(double eta);

// The smallest seismic joint (mm) for a storey of level `level` (m): 30 mm up
// to 6 m, then 10 mm more per started 3 m; `joint` is raised to it.
double MinimumSeismicJoint(double joint, double level);

}  // namespace engineering

namespace engineering {

// Second-order magnification coefficient βπ = 0.88 + (0.5·R/D)·θ, at least
// 1.0 (single precision, as the storey records keep it).
float SecondOrderMagnification(float r, float d, double theta);

// θ rounded to four decimals (halves to even) when below 50000.
double RoundTheta(double theta);

}  // namespace engineering

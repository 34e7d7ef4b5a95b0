#pragma once
// Code formulas of the seismic report that the printing program computes in
// the same way: the design spectrum value at a period, the DD3 spectral
// acceleration, the seismic load reduction factor Ra(T), the first-period
// limit, the minimum base shear bounds and the seismic amplitude.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/rt/table.h"

namespace engineering {

// The spectrum values of the project (all from the project text and options).
struct SpectrumModel {
    float SpectrumCode = 1;    // family: 0 TDY75, 1 TDY97/2007, 2 Eurocode, 3 UBC97, 4 SNIP, 5 TBDY2018, 6 IRAN
    float SpectrumVariant = 0; // SNIP sub-variant 5, 6 or 7
    int32_t SeismicCode = 0;   // seismic code index; 7 selects the IRAN formula
    int32_t MapSpectrum = 0;   // 1 under seismic codes 6, 8, 9: the TBDY2018 shape
    float EffectiveAcceleration = 0;
    double SpectrumCa = 0;
    double CornerPeriodA = 0;
    float CornerPeriodB = 0;
    float DampingRatio = 0;
    float BehaviourFactorX = 0;
    int32_t GroundMotionLevel = 2;
    rt::Table<float, 0, 4> Sds;  // per level 1..4
    rt::Table<float, 0, 4> Sd1;
};

// The design spectrum coefficient at period t by the code formula of the
// family (dimensionless, or in the units of Sds/Sd1 for the TBDY2018 shape).
// Writes the defaults it takes (corner periods, Cv, Ca, R, damping) back.
double DesignSpectrum(double t, SpectrumModel& m);

// Coefficients of the code spectra that the spectrum value and the printed
// spectrum table both take; the periods and coefficients are compared with
// the thresholds as singles.
// TDY97/2007: the lower corner period taken when none is given.
double TdyDefaultCornerA(float tb);
// TDY97/2007 falling branch 2.5·(Tb/T)^0.8.
double TdyFallingBranch(double tb, double t);
// EUROCODE (ENV): the soil factor S and the lower corner period taken when
// none is given, by the upper corner period TC; η of a damping ratio.
struct EurocodeSoil {
    double S = 1.0;
    double DefaultTB = 0.1;
};
EurocodeSoil EurocodeSoilOf(float tc);
double EurocodeEta(double dampingRatio);
// SNIP 1991 (variant 5) and 2001 (variant 6): the lower corner period taken
// when none is given; 0 for the other variants. SNIP 2006: the floor of the
// falling branch by TC.
double SnipDefaultCornerA(int variant, float tc);
double Snip2006Floor(float tc);
// IRAN2018: S0 and S by zone coefficient A and Ts, and the factor N(T).
struct IranCoefficients {
    double S0 = 1.0;
    double S = 1.5;
    bool High = false;  // A above 0.27
};
IranCoefficients IranCoefficientsOf(float a, float ts);
double IranFactorN(const IranCoefficients& c, double ts, double t);

// The value of a spectrum table of (value, period) rows at period t: linear
// between the first row whose period is at least t and the row before it,
// extrapolated along rows 1 and 2 below the first period. `found` is false
// (and the result 0) above the last period or with fewer than two rows.
double InterpolateSpectrum(const std::vector<std::pair<double, double>>& rows, double t, bool& found);

// The elastic spectral acceleration of the DD3 level (TBDY2018 shape); a
// missing DD3 pair is first set to the DD2 pair over 2.3 and 3 (kept).
float Dd3SpectralAcceleration(double t, SpectrumModel& m);

// Seismic load reduction factor Ra(T) of one direction.
struct ReductionFactor {
    double Ra = 0;
    int Flag = 0;  // TDY: 1 on the rising branch; new codes: 1 rising, 2 flat
};
// TDY97 and TDY2007: 1.5 + (R - 1.5)·T/Ta below Ta, else R.
ReductionFactor ReductionFactorTdy(double r, double t, double ta);
// TBDY2018 family: D + (R/I - D)·T/Tb up to Tb (inclusive), else R/I.
ReductionFactor ReductionFactorNewCode(double r, double importance, double d, double t, double tb);

// The first-period limit of the equivalent method: the period used, and
// whether the empirical limit f·T1 governs (f·T1 < T).
struct PeriodLimit {
    double T1Used = 0;
    bool Limited = false;
};
PeriodLimit LimitPeriod(double factor, double t1, double t);

// The top-row mark of a diaphragm row: a row above the X rigid base (plus
// 0.1 m) that stands at or above the storey ending the building height, or
// that has no row above it (the top of a lower block).
bool IsTopStoreyRow(double level, float baseLevelX, float topLevel, int linkAbove);
// The limit factor of the wall rule: 1.4 under the new codes, and under
// UBC97 1.4 above a zone coefficient of 0.15 (as single), else 1.3; 0 for
// the other codes (the 1.0 s rule applies).
double WallRulePeriodFactor(int newCodeFlag, int seismicCodeNumber, float zone);

// The seismic amplitude: the larger absolute top displacement of the two
// combinations of a direction over the building height. `valid` is false,
// and the result 0, when the height is 0.
double SeismicAmplitude(double dispA, double dispB, double height, bool& valid);

// The lower bound of the base shear of the newer rule, 0.04·F·S·W·unit.
double MinimumBaseShear004(double f, double s, double weight, double unit);

}  // namespace engineering

namespace engineering {

// The design tensile strength of the walls' concrete, fctd = 11·√fc/γ
// (t/m2), fc the class strength on the kgf/cm2 scale and γ the material
// factor of walls; 0 without a factor.
double WallTensileStrength(double concreteClass);

}  // namespace engineering

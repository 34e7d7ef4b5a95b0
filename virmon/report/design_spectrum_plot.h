#pragma once
// The design spectrum of the report window: the spectrum tables (read from a
// spectrum file or computed by the code formula) drawn as a filled curve with
// the building's first period marked on it, and, under TBDY2018, the
// TDY2007 spectrum of the same site for comparison.

#include <string>

#include "platform/gui/picture.h"
#include "platform/rt/table.h"

namespace virmon {

// Points 1..200 of the curve (a 0 at index 2 or later ends it) and the
// vertical spectrum: the first number of vertical line j at 201 + j, the
// second at j.
struct SpectrumCurve {
    rt::Table<float, 0, 200> Sa;
    rt::Table<float, 0, 200> T;
    rt::Table<float, 0, 401> Vertical;
};

// Reads a spectrum file into `curve`. With a spectrum choice above 0 the
// pseudo-velocities of a kind-0 file become accelerations (value x 6.283 / T
// / 100); with a choice of 0 or less the accelerations of a kind-1 file
// become pseudo-velocities; each value is kept to three decimals. Returns
// false when the file does not exist (the curve is then empty).
bool ReadUserSpectrumFile(const std::string& path, double choice, SpectrumCurve& curve);

struct SpectrumPlotValues {
    double Choice = 1;        // 0: logarithmic axes (pseudo-velocity)
    std::int32_t SeismicCode = 0;
    double Ao = 0;
    double Sds = 0, Sd1 = 0;  // TBDY2018 comparison; 0.5 and 0.2 when SDS is 0
    double TA = 0, TB = 0;    // corner periods of the older code
    double T1 = 0;            // first period of the building
};

// The first period of the building the plot marks: the larger first X and
// first Y mode period; with finite-element results the first
// finite-element mode period when there are such modes, else the first X
// period, and the first X period in place of one above 100.
struct SpectrumPeriods {
    bool FiniteElement = false;
    std::int32_t FeaModeCount = 0;
    double FeaFirst = 0;
    double FirstX = 0, FirstY = 0;
};
double SpectrumPlotPeriod(const SpectrumPeriods& p);

// Draws the plot on `p` (cleared first), W x H its pixel size.
void DrawDesignSpectrum(gui::Picture& p, const SpectrumCurve& curve, const SpectrumPlotValues& values);

}  // namespace virmon

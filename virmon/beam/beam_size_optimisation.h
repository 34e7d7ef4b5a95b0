#pragma once
// The size optimisation of a beam: its span line designed and priced for
// seven trial widths and, where the depth may change, seven trial depths;
// the result is the size and cost chart on the tool bar form tool3.

#include <cstdint>

#include "model/project/project_model.h"
#include "virmon/design/beam_line.h"

namespace virmon {

// The unit prices that the trials use (per m³ of concrete, m² of formwork,
// ton of steel).
struct SizePrices {
    double Concrete = 0, Formwork = 0, Steel = 0;
};

// The prices of the project's unit price list for the concrete and steel
// classes in force: steel of 14 mm and up above 3500 kgf/cm², concrete by
// its class band (the band limits 200 under the strength method, 225 under
// the allowable-stress method, and 170).
SizePrices SizePricesOf(double fck, double fyk, bool strengthMethod);

// The first of the seven trials of a row: size − 15, and at least `least`
// (20 for widths, 30 for depths).
double FirstTrial(double size, double least);

// The preferred montage and web bar diameters of the trials, mm: the first
// bar of the rebar table's beam column that reaches the least top bar
// diameter (from the first bar of 12 mm and up, as the design run's
// montage) and the least web bar diameter; 0 when no bar does.
double PreferredMontageDiameter();
double PreferredWebBarDiameter();

// Everything a trial needs that does not change with the trial size.
struct SizeRun {
    std::int32_t Beam = 0;
    double B0 = 0, H0 = 0;          // present width and depth, cm
    double B1 = 0, D1 = 0, B2 = 0, D2 = 0;  // flanges of the two sides, cm
    std::int32_t EndCondition = 0;
    bool TwoRows = true;
    double SlabDeduction = 0;       // thickness of a catalogue slab beside the beam, cm
    double La = 0, Lc = 0;          // axis length and clear span of the line, m
    double M = 0, L = 0, x = 0;     // span moment, clear span, its position, m
    double V1L = 0, V2L = 0, V1R = 0, V2R = 0;  // dead and live end shears, t
    double SignL = 0, SignR = 0;    // the line's end moment sums, t·m: they pick the load per metre
    double VeL = 0, VeR = 0;        // largest seismic end shears, t
    double aL = 0, aR = 0;          // half support widths, m
    double HaunchL = 0, HaunchR = 0;  // haunch depth of the first and last beam of the line, cm
    // Support moments and their reductions of the line's two ends, t·m.
    double MtL = 0, RtL = 0, MbL = 0, RbL = 0, MtR = 0, RtR = 0, MbR = 0, RbR = 0;
    // The support top moments and their reductions of the current beam's own
    // rebar record, t·m: the bottom bars of every trial are chosen with these.
    double OwnMtL = 0, OwnRtL = 0, OwnMtR = 0, OwnRtR = 0;
    SizePrices Prices;
};

struct TrialResult {
    double Total = 0;        // rounded cost of the trial
    bool Insufficient = false;
    // What the trial was priced with: the montage and web bar areas and
    // the stirrup areas over the two zones, cm².
    double MontageArea = 0, WebArea = 0, ZoneAreaL = 0, ZoneAreaR = 0;
};

// The support moment the bottom bars are chosen with: the larger of
// |top moment| − |reduction| of the current beam's two support tops, not
// below 0 (single precision).
double BottomBarSupportMoment(const SizeRun& run);

// Designs and prices the trial section b × h of the run's beam line.
TrialResult PriceTrial(const SizeRun& run, double b, double h);

// The run's values of the beam line's span design: span moment, clear
// span, the moment's position (at the fixed end of a cantilever), end
// shears, the end moment sums that pick the load per metre, seismic end
// shears and half support widths. Needs run.EndCondition.
void TakeLineValues(SizeRun& run, const BeamLineValues& line);

// The run's set-up for the current beam (records, materials, prices, line).
SizeRun PrepareSizeRun(std::int32_t beam);

// Step one of the sheet: tool3 at the tool windows' kept place, 300 x 250
// pixels, its buttons at 300 - 80 s (s the screen scale) and tops 150 and
// 190, the caption of `entry`; the frame and the legend drawn on it.
void ShowBeamSizeWindow(const model::BeamEntry& entry);

// The sheet of the current beam (MainState.CurrentMemberNumber) on tool3:
// fills the trial tables and draws the chart.
void BeamSizeOptimisation();

}  // namespace virmon

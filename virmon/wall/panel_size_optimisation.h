#pragma once
// The size optimisation of a shear-wall panel on the size window tool3: the
// panel designed again with the panel design run's steps at seven trial
// thicknesses around its own, each trial priced (concrete and web steel at
// the project's unit prices) and the costs drawn as the size and cost chart.
// The run writes no ".SWL", ".SWX" or ".SMX" record; only the soil design of
// a basement panel writes its ".BEA" and ".KMX" records for the present
// thickness. Tests reset the state with `PanelSize = PanelSizeState{}`.

#include <array>
#include <cstdint>
#include <functional>

#include "virmon/beam/beam_size_optimisation.h"

namespace virmon {

// One trial thickness: its section, web and price.
struct PanelSizeTrial {
    double Thickness = 0;        // cm
    double Bx = 0, By = 0;       // section, cm
    double EndAreaA = 0, EndRatioA = 0, EndAreaB = 0, EndRatioB = 0;
    double ShearArea = 0;        // Aw, cm²
    std::int32_t WebCount = 0;   // n bars (or mesh wires) per face
    double WebDiameter = 0;      // D, mm; above 10000 a welded mesh 10000 + row
    double WireDiameter = 0;     // the diameter priced, mm
    std::int32_t EndBarPasses = 0;
    double WebRatio = 0;         // 0.0157 n D² / (bx by)
    double ConcreteCost = 0, SteelCost = 0, Total = 0, CostValue = 0;
    bool Insufficient = false;
};

// Everything the trials share.
struct PanelSizeRun {
    std::int32_t Beam = 0;       // beam-table entry of the panel
    std::int32_t Wall = 0;       // its ".SWL" / ".SWX" record
    double Thickness = 0;        // present thickness t, cm
    double H = 0, L = 0;         // height and plan length, m
    double Lc = 0, Lr = 0;       // clear length and its rounding, cm
    bool FirstFamily = false;    // on an axis of the first family: bx is the thickness
    double Mw = 0;               // soil design moment per metre, t·m/m
    SizePrices Prices;           // concrete per m³ and steel per t
    double RatioLimit = 0.04;    // the steel ratio limit of the design helpers
    double MaxSteelRatio = 0.04;
    bool WebBars = true;         // the panel's steel class takes bars
};

struct PanelSizeState {
    PanelSizeRun Run;
    std::array<PanelSizeTrial, 8> Trials{};  // 1..7
    bool Drawn = false;
};

extern PanelSizeState PanelSize;

// The steel ratio limit of the design helpers during the run: 0.02 in
// seismic zone 1 with a seismic coefficient above 0, else 0.04.
double PanelSteelRatioLimit(double zoneNumber, double zoneCoefficient);

// Concrete and web steel of a trial over the height H (m) at the prices:
// fills the trial's costs, its web ratio, its insufficiency by that ratio
// against maxSteelRatio, and its cost value (0 for an insufficient trial).
void PricePanelTrial(PanelSizeTrial& trial, double H, const SizePrices& prices, double maxSteelRatio);

// The settling of the end-bar diameter: `step` gives the diameter for an
// assumed one; it repeats from d0 until the diameter returned is the one
// given, at most `rows` times (the rows of the bar table). Returns the
// passes made; d the last diameter.
std::int32_t SettleEndBarDiameter(double& d, std::int32_t rows, const std::function<double(double)>& step);

// A trial's web bars held to the minimum web ratio rhoMin over the bx x by
// section (cm): n bars per face of the web bar list's row `row`. Below that
// ratio the count is raised to it; when the bars then stand closer than
// 15 cm over the longer side, the next larger bar of the list is taken and
// counted again (once).
struct PanelWebBars {
    std::int32_t Count = 0, Row = 0;
    double Diameter = 0;
};
PanelWebBars MinimumRatioWebBars(std::int32_t n, std::int32_t row, double bx, double by, double rhoMin);

// The run's set-up for panel `beam` (beam-table entry): records, material,
// prices, sizes, the soil moment and the wall's seismic design.
PanelSizeRun PreparePanelSizeRun(std::int32_t beam);
// Designs and prices the trial thickness of the run's panel.
PanelSizeTrial DesignPanelTrial(const PanelSizeRun& run, double thickness);

// The panel MainState.CurrentMemberNumber on tool3: its seven trials, the
// chart tables (row 1) and the chart.
void DrawPanelSizeOptimization();

}  // namespace virmon

#pragma once
// The shear-wall panel design run: every panel's section, end zones, web
// and horizontal bars (or welded mesh), the stress checks of panels without
// bars, written to its ".SWX" record panel by panel; and the ribs and anchor
// rods that tie retrofit panels to their frame (".KMX").

#include <cstdint>

#include "engineering/design/panel_horizontal_bars.h"
#include "model/project/project_model.h"
#include "platform/rt/table.h"

namespace virmon {

// Panel options that neither the option nor the project file place: the
// named settings, taken by the start-up (defaults until then).
struct PanelRunOptions {
    std::int32_t WallShearOptionBits = 0;  // value 2: half the wall's seismic shear bounds the design shear
    double FeaWallOption = 0;              // exactly 1: walls analysed with a finite-element mesh
    // Exactly 1: a slender panel takes the capacity-design shear (the
    // switch of the wall-like columns' check and the printed panel rows).
    double CapacityShearOption = 0;
    double SlabClearCover = 2;             // cm, slab strips of the section design
    // The wall seismic moment sheet: not 0, its design-shear lines.
    double WallDesignShearLinesOption = 0;
    // The least dynamic shear factor betaV of walls (at least 1): an
    // existing building's betaV and the floor of every wall's.
    double WallMinDynamicFactor = 1;
    // The seismic zone number (1 to 4) the panel size optimisation takes
    // for its steel ratio limit.
    double SeismicZoneNumber = 0;
};

extern PanelRunOptions PanelRun;

// What the run leaves besides the records, by beam-table entry of the panel.
struct PanelRunState {
    rt::Table<std::uint8_t, 0, 30001> InsufficientMark;
    rt::Table<std::uint8_t, 0, 30001> OverstressMark;
    std::int32_t DesignedPanels = 0;   // panels designed by the last run
    std::int32_t RetrofitPanels = 0;   // panels given rods by the last rod run
    double WallShear = 0;              // t, left by the wall's seismic design
};

extern PanelRunState PanelRunWork;

// Whole records of ".SWL" and ".SWX" both hold (0 while either is closed).
std::int32_t PanelRecords();

// Distance (m) between the crossings of the panel's axis with its end axes.
double PanelPlanLength(const model::BeamEntry& e);
// True when column table entry `column` (0 none) stands in another material
// set than the panel: a support of an existing frame the panel was cast in.
bool FrameColumn(const model::BeamEntry& e, std::int32_t column);

// Bar row `row` (1..13) of the wall bar list, mm.
double PanelWallBar(std::int32_t row);

// The horizontal steel demand of the panel in the member buffers (b x h cm
// over H m) into its ShearSteelArea.
void PanelShearDemand(const model::BeamEntry& e, double b, double h, double H, double f1, double f2);

// The horizontal bars of the wall bar list for the area A (cm²) over the
// height H (m), dL the smallest longitudinal bar (mm).
engineering::PanelHorizontalBars PanelHorizontalBarsFor(double A, double H, double dL);

// One section design of the four end-zone cases of the panel in the member
// buffers (width x depth cm, axial force N, first moment M, design case k
// for the rigid-zone moment): the concrete demand, the ratio and the area.
struct PanelZoneDesign {
    double D = 0, rho = 0, A = 0;
};
PanelZoneDesign PanelEndZone(double width, double depth, double N, double M, std::int32_t k, float memberR);

// Designs the panel of ".SWL" / ".SWX" record n.
void DesignPanelsLoop(std::int32_t n);

}  // namespace virmon

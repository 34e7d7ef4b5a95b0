#pragma once
// The shear-wall panel design run: every panel's section, end zones, web
// and horizontal bars (or welded mesh), the stress checks of panels without
// bars, written to its ".SWX" record panel by panel; and the ribs and anchor
// rods that tie retrofit panels to their frame (".KMX").

#include <cstdint>

#include "model/project/project_model.h"
#include "platform/rt/table.h"

namespace virmon {

// Panel options that neither the option nor the project file place: the
// named settings, taken by the start-up (defaults until then).
struct PanelRunOptions {
    std::int32_t WallShearOptionBits = 0;  // value 2: half the wall's seismic shear bounds the design shear
    double FeaWallOption = 0;              // exactly 1: walls analysed with a finite-element mesh
    double SlabClearCover = 2;             // cm, slab strips of the section design
    // The wall seismic moment sheet: the basement rule (thousands the switch,
    // the rest / 10 the basement ratio) and, not 0, its design-shear lines.
    double WallBasementOption = 0;
    double WallDesignShearLinesOption = 0;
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

// Designs the panel of ".SWL" / ".SWX" record n.
void DesignPanelsLoop(std::int32_t n);

}  // namespace virmon

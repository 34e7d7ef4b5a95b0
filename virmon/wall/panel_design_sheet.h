#pragma once
// The design result sheet of one shear-wall panel on result picture 0: the
// governing forces, concrete strengths and steel areas of the four design
// cases, the chosen bars, the warnings the panel design left in its ".SWX"
// record and the header line; the variants of masonry, timber, steel and
// unreinforced-concrete walls; the existing-building and assessment lines;
// then the panel's elevation with its end forces and, on a full display,
// the side views (panel_elevation.h).
// Tests reset the state with `PanelDesignSheet = PanelDesignSheetState{}`.

#include <cstdint>
#include <string>

namespace virmon {

struct PanelDesignSheetState {
    std::int32_t Panel = 0;        // beam-table index of the last sheet
    std::int32_t Runs = 0;
    // What the last sheet worked out.
    double BX = 0, BY = 0;         // cm
    double Top = 0, Bottom = 0;    // levels, m
    double Hk = 0;                 // m, to 0.001
    double AxisLength = 0;         // m, between the axis crossings
    double CentreLength = 0;       // m, between the centres of the end regions
    double ClearLength = 0;        // cm (the panel's clear length)
    double SectionArea = 0;        // cm², BX x BY
    float MeshSteelRatio = 1;
    bool Insufficient = false;
    bool ExistingBlock = false;    // the existing-reinforcement block was drawn
    std::string RebarLine1, RebarLine2, ExistingBars;
};

extern PanelDesignSheetState PanelDesignSheet;

// The sheet itself is DrawPanelDesignResults (wall_services.h).

}  // namespace virmon

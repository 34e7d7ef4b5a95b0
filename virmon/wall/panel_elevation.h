#pragma once
// Below the panel design table: a small elevation of the panel on result
// picture 0 (the wall with its end columns and openings, its joints, the
// end and mid-length force symbols, the dimensions and two cells leading to
// the panel above and below) and, on a full display, the side views: the
// member tool window with the panel's analysis results, the reinforcement
// detail on result picture 1 and the panel rebar editor.
// Tests reset the state with `PanelElevation = PanelElevationState{}`.

#include <cstdint>

namespace virmon {

struct PanelElevationState {
    bool Drawn = false;        // the elevation of the last sheet was drawn
    bool SideViews = false;    // and its side views opened
    double X0 = 0;             // picture x of the elevation's frame
    double StartAxisX = 0, EndAxisX = 0;  // picture x of the two column axes
    std::int32_t Openings = 0;            // openings drawn
    std::int32_t AbovePanel = 0, BelowPanel = 0;  // beam-table members of the cells; 0 none
    double SideWidth = 0;      // pixels
    double DetailWebCount = 0, DetailWebDiameter = 0;  // what the detail was given
};

extern PanelElevationState PanelElevation;

// The elevation and (redraw flag 0) the side views of beam-table panel
// `panel`, whose records the panel design sheet has read.
void DrawPanelElevation(std::int32_t panel, std::int16_t redraw);

}  // namespace virmon

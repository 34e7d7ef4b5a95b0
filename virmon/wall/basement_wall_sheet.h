#pragma once
// The "panel soil pressure design" sheet of a basement-wall panel: the
// retained height of its wall stack, its panel loads, the earth-pressure
// coefficients and the seismic pressure profile, the design forces of a
// one-metre strip as the basement wall design stored them, and the
// out-of-plane shear of the strip with its tie bars (written into the
// panel's ".SWX" record when ties are needed); drawn as the soil data, the
// load lanes and the seismic diagram on the left and the wall section, the
// moment sketch, the combination table and the shear check on the right.

#include <array>
#include <cstdint>
#include <vector>

#include "virmon/wall/basement_wall_loads.h"

namespace virmon {

struct BasementSheetValues {
    bool Drawn = false;            // past the title (the panel has a length and loads)
    double t = 0, hP = 0, B = 0, L = 0;
    double Top = 0, Bottom = 0, Hb = 0, Hs = 0;
    std::int32_t Storey = 0, Topmost = 0;
    std::vector<PanelLoad> Loads;
    std::int32_t Water = 0, Stack = 0;
    EarthPressure K;
    std::array<double, 101> P{};   // the seismic pressure profile, P(i) at depth i x hP / 50
    float Pmax = 0;
    std::int32_t iMax = 0;
    // The strip forces as read (after the no-soil rule).
    std::int32_t SupportCode = 0;
    double Ms = 0;
    std::array<double, 23> MI{}, MJ{}, VI{}, VJ{};
    double RequiredSteel = 0;
    double Nd = 0, Msd = 0, Vd = 0, Vc = 0;
    double dT = 0, Tcap = 0, Vr = 0;
    std::int32_t nT = 0;
    bool TiesWritten = false;
    double BarDiameter = 0, Asg = 0;
    std::int32_t BarCount = 0, BarSpacing = 0;
    // Drawing state handed from the left half to the right one.
    double VScale = 0, HScale = 0, Xs = 0;
    std::int32_t Lanes = 0;
    std::vector<double> LaneEdge;  // X(1..Lanes), entry 0 unused
    std::vector<std::int32_t> Lane;  // of each load
};

extern BasementSheetValues BasementSheet;

// Command 77: the sheet of beam-table entry `panel` on the current result picture.
void ShowPanelSoilPressureDesign(std::int32_t panel);
// The computation and the drawing after the title.
void DrawPanelSoilPressureDesign(std::int32_t panel);

}  // namespace virmon

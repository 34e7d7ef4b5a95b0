#pragma once
// The shear check of a retrofit panel: a new reinforced-concrete wall cast
// between two existing columns and under an existing beam, tied to the frame
// by shear ribs, anchor rods and the columns' own bars. Works out how many
// ribs and rods the connections along the columns and along the beam need,
// draws the check lines on the current result picture and stores the four
// counts in the panel's ".KMX" record.
// Tests reset the state with `RetrofitPanelShear = RetrofitPanelShearState{}`.

#include <cstdint>

namespace virmon {

struct RetrofitPanelShearState {
    double Fcd = 0, Fctd = 0, H = 0, L = 0, Lt = 0, Lc = 0;
    double Vpx = 0, Vpy = 0, Vc1 = 0, Vc2 = 0, Vb = 0, Vr = 0, RodLength = 0, Vk = 0;
    double As = 0, Fs = 0, Friction = 0, ColumnTotal = 0, BeamTotal = 0;
    std::int32_t ColumnRibs = 0, ColumnRods = 0, BeamRibs = 0, BeamRods = 0;
    std::int32_t BarCount = 0;
    double BarDiameter = 0;
    // The check could not be worked out (a rod capacity or a panel length of
    // 0 would divide): nothing was written.
    bool NotWorkedOut = false;
    std::int32_t Writes = 0;
};

extern RetrofitPanelShearState RetrofitPanelShear;

// The sheet of beam-table panel `panel` (command 33).
void DrawPanelRetrofitShearCheck(std::int32_t panel);

}  // namespace virmon

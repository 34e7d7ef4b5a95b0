#pragma once
// The panel capacity check sheet: the overturning moment of a shear-wall
// panel with the axial forces of its end columns against the moment
// capacity with either end in tension, and the design shear against the
// shear capacity and the section limit, over the panel's reinforcement
// detail. Writes the concrete strengths the checks used and the shear-area
// flag into the panel's ".SWX" record.
// Tests reset the state with `PanelCapacitySheet = PanelCapacitySheetState{}`.

#include <cstdint>
#include <string>

namespace virmon {

struct PanelCapacitySheetState {
    // The last sheet's values (t, t·m), for the tests.
    double Md = 0, PlusMr = 0, MinusMr = 0, Vd = 0, Vr = 0, Vrh = 0;
    std::int32_t Flags = 0, Case = 0;
    // The current section the sheet leaves: shear area (cm²), fcd and fyd
    // of the horizontal bars.
    double SectionArea = 0, SectionFcd = 0, SectionFyd = 0;
    // The web bars the detail was given (count and diameter).
    double DetailWebCount = 0, DetailWebDiameter = 0;
    std::int32_t Writes = 0;
};

extern PanelCapacitySheetState PanelCapacitySheet;

// Draws the sheet of beam-table panel `panel` on the current result picture.
void DrawPanelCapacityCheck(std::int32_t panel);

// The sheet's verdicts. The moment's marker and verdict of demand md against
// capacity mr (equal values pass).
std::string PanelMomentVerdict(float md, float mr);
// The formula text of the shear limit: ACI 318 by the force unit, the other
// codes by the seismic code (those with Sds).
std::string PanelShearLimitText(bool aci, double uF, std::int32_t seismicCode);
// The shear comparisons and verdict, with the line's colour (QBColor).
struct PanelShearVerdict {
    std::string Text;
    int Colour = 0;
};
PanelShearVerdict PanelShearVerdictLine(double Vd, double Vr, double Vrh);

}  // namespace virmon

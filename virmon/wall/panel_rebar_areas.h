#pragma once
// Gross section area and longitudinal bar area of one vertical member of the
// column table (a column, or an end column of a shear-wall panel), from its
// designed bars or, in an existing building, its existing bars reduced by the
// project's loss and the member's corrosion.

#include <cstdint>

namespace virmon {

// Column-table member `member`; grossArea Ac and barArea As in cm². With
// `existing` 1 the existing bars are taken (UseExistingRebar, the project's
// column or wall loss and the corrosion); with 0 the member's ".SMX" record
// or, for a polygon column, its designed bar lines. The ".SMX" record or the
// existing bars are left in WorkBuffers.Rebar[1]. An existing bar line of a
// diameter beyond the 20 diameter classes is left out and named in ".ERR".
void PanelRebarAreas(std::int32_t member, double& grossArea, double& barArea, std::int32_t existing);

// Bars of `diameter` mm in one diameter class counted for the bar area: the
// bar area of a class-i bar is 0.00785 (2i + 4)² cm²; 0 a diameter that has
// no class (over the 20 classes).
std::int32_t BarDiameterClass(double diameter);

}  // namespace virmon

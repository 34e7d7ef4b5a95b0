#pragma once
// The colour legend of a finite-element viewport's overlay: ten boxes in
// the band colours with the level values, and the unit of the values; for
// frame forces only the unit.

#include <string>

namespace common {
class Ogl;
}
namespace gui {
class PictureBox;
}

namespace virmon {

// The unit of legend component `component` (1..7 plate, 8 and above frame
// quantities) and the factor its values are shown with.
std::string FeaLegendUnit(int component, float& factor);
// The number format of the level values for an overlay `a` pixels wide.
const char* FeaLegendNumberFormat(int a);

// Draws the legend of FeaDisplay.FeaLegendComponent into the viewport's
// two-dimensional overlay (nothing for component 0).
void DrawFeaUnitsAndLegend(gui::PictureBox& picture, common::Ogl& viewport);

}  // namespace virmon

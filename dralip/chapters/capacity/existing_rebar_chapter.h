#pragma once
// The reinforcement an existing building's members have: a table of the
// beams (bars, the reduction of their areas, the yield moments of the two
// ends and the shear capacity with the stirrups) and a table of the columns,
// walls and wall panels (bars, reduction, axial load and moment capacities).

#include <string>

namespace dralip::capacity {

// A frame beam's bar group text: count + ø + diameter + label; a slab
// beam's: ø + diameter + "/" + count + label.
std::string FrameBeamBars(int count, int diameter, const std::string& label);
std::string SlabBeamBars(int count, int diameter, const std::string& label);

// The bar text of a wall from its bar groups: bars counted per diameter
// (6..30 mm), "6ø14+6ø16".
struct WallGroupBars {
    int Count = 0;
    double Diameter = 0;
};
std::string WallBarText(const WallGroupBars* groups, int groupCount);

// Prints the chapter (general chapters, box 8; performance tab, box 7).
void PrintExistingBeamRebars();

}  // namespace dralip::capacity

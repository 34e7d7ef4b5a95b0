#pragma once
// The piles' part of the foundation loads chapter: the pile figure, then
// per pile its axial force under every load case with its diameter, length,
// material modulus and tip ratio, and the checks of the long-time,
// short-time and pulling loads against the pile's capacities; then the
// totals of the dead and live loads on the piles.

#include <QImage>
#include <optional>
#include <string>

#include "dralip/chapters/foundation/foundation_loads.h"
#include "model/results/records.h"

namespace dralip::foundation {

// Prints nothing when the project has no pile results.
void PrintPileLoads(const FoundationCaseLayout& layout);

// One check line of the pile table (without its closing rule): the lead
// text, the load, the comparison, the capacity text, the capacity and the
// mark. `pass` chooses " < " / " ò" or " > " / " ñ"; `pulling` turns the
// comparison round. Loads and capacities print as the pile record and the
// pile table hold them (t), in every unit system: the lines carry no unit
// text. A load that is not known prints "-" without comparison and mark.
std::string PileCheckText(const std::string& lead, std::optional<double> load, bool pass, bool pulling, const std::string& capacityText,
                          double capacity);

// The figure above the pile table (140 x 181 pixels, 37 x 48 mm).
QImage MakePileFigure();

}  // namespace dralip::foundation

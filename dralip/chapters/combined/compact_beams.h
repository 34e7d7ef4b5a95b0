#pragma once
// The combined analysis and design chapter of the beams: per beam one block
// (end moments and shears of the combinations and load cases, the design
// moments, stresses and areas, the bars and stirrups, the checks) with its
// load picture beside it and a rule across the page.

#include <cstdint>

#include "dralip/chapters/combined/column_block.h"
#include "model/results/records.h"

namespace dralip::combined {

inline constexpr int CompactBeamsChapter = 38;

// The lines of beam g's block from its records (changed in memory: ends
// exchanged for the drawing direction, the vertical seismic slot, ACI
// stresses).
ColumnBlock BeamBlock(std::int32_t g, model::BeamRecord& beam, model::BeamRebarRecord& rebar, const ColumnBlockOptions& o);

// "Ck=1.25" for a column standing on the beam, else empty.
std::string BeamCkText(int columnSupport, const ColumnBlockOptions& o);

void PrintCombinedBeams(double& start);

}  // namespace dralip::combined

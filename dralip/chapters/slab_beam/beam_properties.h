#pragma once
// The chapter "BEAM AND PANEL PROPERTIES": the input geometry of the line
// members of the selected storeys under a sketch of the symbols, and the
// masonry walls with their tie beams and face layers.

#include <cstdint>
#include <string>

namespace dralip::slab_beam {

void PrintBeamProperties();

// The 9-character end cell of a haunch length or end-condition code.
std::string BeamEndText(std::int32_t haunchHeight, std::int32_t code);

}  // namespace dralip::slab_beam

#pragma once
// Fill and outline colours of the members of the printed storey plan.

#include <cstdint>

#include "platform/gui/picture.h"

namespace dralip {

// A colour code: below 16 the standard palette colour of that index, 16 and
// above the colour value itself.
gui::Color ColourOfCode(std::int32_t code);

// Fills and outlines the first `count` points of PlanPolygonPoints on the
// plan picture in the colours of line code `lineCode` and fill code
// `fillCode` (some fill codes add a thick border at larger scales), then
// resets the picture's fill, style and colours.
void SetDrawColours(gui::Picture& picture, std::int32_t count, std::int32_t lineCode, std::int32_t fillCode);

}  // namespace dralip

#pragma once
// The live-load pattern sheet of a beam's axis (command 26): the frame of the
// axis six times, once per vertical load pattern, with the loaded spans
// marked in red and the columns and walls the axis cuts.

#include <cstdint>

namespace virmon {

// True when pattern p (1, 3 to 7) loads a beam of storey s whose record
// holds `patternIndex`; `top` is the top storey's index, `optionBits` the
// rounded load option (value 4: patterns 5 to 7 load nothing).
bool PatternLoadsBeam(std::int32_t p, std::int32_t s, std::int32_t patternIndex, std::int32_t top,
                      std::int32_t optionBits);

// Draws the sheet on the current result picture.
void DrawAxisLoadPatterns(std::int32_t beam, std::int32_t axis);

// Command 26 for the current beam: the sheet of its axis.
void BeamCombinationResults(std::int32_t beam);

}  // namespace virmon

#pragma once
// Completion of the project model after the project text file has been read:
// derived flags and factors, corrections of the settings, the slab beams and
// polygon columns appended to the beam and column tables, the material
// defaults, the counts and statistics the rest of the viewer reads.

namespace model {

// Runs the completion passes in their fixed order, whatever point the
// reading reached. Reads the options file again and the axis label file.
void CompleteProjectModel();

// OptionBits -> OptionBit1..OptionBit16 (the whole number of the real).
void DecodeOptionBits();
// OptionFlags2 -> OptionFlag2A (bit value 1), OptionFlag2B (bit value 2).
void DecodeOptionFlags2();

}  // namespace model

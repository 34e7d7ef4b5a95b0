#pragma once
// The project values the hinge section analyses of the printing program
// read, in one place: loaded by LoadHingeSectionInputs from the options file
// and the project text after the start-up has read them.
// Tests reset the state with `HingeSectionInputs = HingeSectionInputState{}`.

#include <cstdint>

namespace engineering {

struct HingeSectionInputState {
    double BeamCover = 0;    // cm, concrete face to bar centres (options 10.1)
    double ColumnCover = 0;  // cm (options 12.1)
    // 1 when the hoop hooks close at 90° (bit value 16 of the project's
    // option bits): the hoop ratios count at 30 %.
    std::int32_t StirrupHooks90 = 0;
    // 1 when glass-fibre bars are defined (options 35.3 and 35.4 above 0):
    // steel class 5 then has the modulus 550000.
    std::int32_t FibreBarsDefined = 0;
    // 1 under TBDY2018, IBC2015 and ASCE7 (seismic code index 6, 8, 9).
    std::int32_t NewCodeFlag = 0;
    // 1 or more: the steel strain demand of plain bars (steel class strength
    // below 3200 kg/cm²) is raised by half in the hinge tables.
    std::int32_t PlainBarStrainIncrease = 0;
};

extern HingeSectionInputState HingeSectionInputs;

void LoadHingeSectionInputs();

}  // namespace engineering

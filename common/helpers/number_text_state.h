#pragma once
// Values the number and field text helpers keep or read.
//
// CsvFields is filled by ReadCsvLine. MomentUnitFactor is set where the
// project's moment unit is chosen (1 for tonne-metre units, otherwise the
// kN-per-tonne factor). Etr5cm is the viewer option "Etr5cm" (section
// "VIRMON"), read at start and switched by the beam stirrup options.
// SeismicStoreyCount and SeismicRowStorey are written by the seismic result
// reader; StoreyCount is a copy of the project model's storey count, set by
// the start-up after the model is complete.
// Tests reset the state with `NumberText = NumberTextState{}`.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace common {

struct NumberTextState {
    // Fields 1..80 of the last line ReadCsvLine read; empty past its last field.
    rt::Table<std::string, 1, 80> CsvFields;
    float MomentUnitFactor = 1;
    std::int32_t Etr5cm = 0;
    // Storey rows of the seismic analysis: rows 1..SeismicStoreyCount and
    // the project storey of each (row 0 is the foundation level).
    std::int16_t SeismicStoreyCount = 0;
    rt::Table<std::int32_t, 0, 1111> SeismicRowStorey;
    std::int16_t StoreyCount = 0;
};

extern NumberTextState NumberText;

}  // namespace common

#pragma once
// The hover notes of the four support cells of the beam sheet's moment
// table (top and bottom bars at the left and right support): for each cell
// the load combination that gives its extreme end moment, written out term
// by term with its sum, and the design moment at the support face.

#include <array>
#include <cstdint>
#include <string>

#include "model/results/records.h"
#include "platform/rt/table.h"

namespace virmon {

// What the notes read of the project besides the beam's two records.
struct CombinationNoteInputs {
    // Rows 1..Count, columns 1..6: the factors of load kinds G, Q, soil,
    // earthquake, wind and temperature.
    rt::Table<rt::Table<float, 0, 6>, 0, 30> Factors;
    std::int32_t Count = 0;
    double SkewDegrees = 0;             // of the beam's axis
    std::int32_t OrthogonalOptions = 0; // bit 1: skewed beams, bit 0x80: every beam
    std::int32_t SpectrumCodeFlag = 0;  // 1 for the codes with a vertical earthquake
    std::int32_t VerticalQuakeMode = 0; // 0 none, 1 from the dead load, 2 vertical modal case
    double Sds = 0;
    std::int32_t WallEffectOption = 0;  // above 0: the modal vertical case is 22, else 20
};

struct SupportNote {
    std::string Title, Text;
    int X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;  // pixels of the sheet; negative x: switched off
    double Extreme = 0;                  // t·m
};

// Skew of an axis (1001..2000 first family, 2001..3000 second) in degrees;
// 0 for an id outside those ranges.
double AxisSkewDegrees(std::int32_t axisId);

// The inputs of the loaded project for a beam on axis `axisId`.
CombinationNoteInputs CombinationNoteInputsOfProject(std::int32_t axisId);

// The four notes: left top, left bottom, right top, right bottom.
std::array<SupportNote, 4> SupportCombinationNotes(const model::BeamRecord& beam, const model::BeamRebarRecord& rebar,
                                                   const CombinationNoteInputs& in);

// Publishes the notes of beam `member` (its records in the beam sheet's
// buffers) as hover notes 1..4 of result picture 0.
void BeamSupportCombinationNotes(std::int32_t member);

}  // namespace virmon

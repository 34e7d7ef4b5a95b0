#pragma once
// The printed shear design check of beams and tie beams: per beam span the
// capacity shear from the probable end moments and the gravity shear,
// against the shear strength of concrete and stirrups, at both ends.

#include <cstdint>
#include <string>

#include "engineering/design/beam_shear_strength.h"
#include "model/results/records.h"

namespace dralip::shear_punching {

// The values of one beam's row (t, t·m, m), before the report's units.
struct BeamShearRow {
    bool Shown = false;      // false: the beam gets no row
    bool SpanKnown = false;  // false: no clear span, no capacity shear and no verdict
    double Ln = 0, Mplu = 0, Mpla = 0, Mpru = 0, Mpra = 0;
    double Vdl = 0, Vpl = 0, Vel = 0, Vrl = 0;
    double Vdr = 0, Vpr = 0, Ver = 0, Vrr = 0;
    char StartMark = ' ', EndMark = ' ';  // '*' where the cap set Ve
    bool Passed = false;
};

// The printed check takes the beam's own width at both ends outside ACI 318,
// the class table value for the limit of the strength-based codes, and a
// stirrup spacing of 0 as 30 cm.
inline constexpr engineering::BeamShearStrengthRules PrinterShearStrengthRules{false, true, 30};

// The strength inputs of piece n of the span first..last with the end
// heights hl, hr (cm) and the piece's rebar record (material set); the
// shears are left for the caller.
engineering::BeamShearStrengthInputs PrinterShearStrengthInputs(std::int32_t n, std::int32_t first, std::int32_t last,
                                                                double hl, double hr, const model::BeamRebarRecord& bars);

// The row of beam piece `piece` (its material set, its span's records read).
BeamShearRow BeamShearCheckRow(std::int32_t piece);

// The table line of a row: member label, the values times the force and
// moment factors of the report, the marks and the verdict.
std::string BeamShearRowText(std::int32_t piece, const BeamShearRow& row);

// The chapter: heading, picture, notes and one row per beam.
void PrintBeamShearCheck();

}  // namespace dralip::shear_punching

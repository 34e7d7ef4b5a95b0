#pragma once
// The printed shear design check of beams and tie beams: per beam span the
// capacity shear from the probable end moments and the gravity shear,
// against the shear strength of concrete and stirrups, at both ends.

#include <cstdint>
#include <string>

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

// The row of beam piece `piece` (its material set, its span's records read).
BeamShearRow BeamShearCheckRow(std::int32_t piece);

// The table line of a row: member label, the values times the force and
// moment factors of the report, the marks and the verdict.
std::string BeamShearRowText(std::int32_t piece, const BeamShearRow& row);

// The chapter: heading, picture, notes and one row per beam.
void PrintBeamShearCheck();

}  // namespace dralip::shear_punching

#pragma once
// The chapter "BEAM DESIGN RESULTS": per beam and further line member a block
// of six rows (seven with a moment redistribution) with the corrected and
// largest end moments, the span moment, the concrete stresses, the required
// steel, the section, the chosen bars and the design warnings.

#include <cstdint>
#include <string>

#include "model/results/records.h"

namespace dralip::slab_beam {

void PrintBeamDesign();

// The chosen bars of a member as the five texts of the bar column.
struct BeamBarTexts {
    std::string Montage, Bottom, TopExtra, BottomExtra, Stirrup;
};
BeamBarTexts BeamRebarTexts(std::int32_t member, const model::BeamRecord& beam, const model::BeamRebarRecord& rebar);

// The warnings of a member: section too small (a stored stress at or above
// fc), shear design, deflection.
std::string SectionWarnings(const model::BeamRebarRecord& rebar, double fc);

// "A4 ò" for a beam on an inclined axis when the marks are asked for, else
// four blanks.
std::string A4Mark(std::int32_t member);

// Left and right exchanged in the records in memory, as the drawings show a
// beam of the first axis family: the additional bars, the neighbours, the
// shear and tension steel, the stresses and the design moments.
void ExchangeBeamEnds(model::BeamRecord& beam, model::BeamRebarRecord& rebar);

// The redistribution row, or empty: none for a member without width or
// depth, or for a KTIP of 3 and above.
std::string RedistributionRow(std::int32_t member, const model::BeamRebarRecord& rebar, int endCondition, double balancedRatio);

// The column-on-beam factor texts (6 characters each, blank when Ck <= 1).
void ColumnOnBeamTexts(int columnOnBeam, std::string& label, std::string& value);

// The crack width note of the member's bottom bars, appended to `warning`.
void AppendCrackNote(std::int32_t member, const model::BeamRebarRecord& rebar, std::string& warning);

}  // namespace dralip::slab_beam

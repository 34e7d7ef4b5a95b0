#pragma once
// The coupling beams of shear walls with openings: the shear design table
// of the beams that need diagonal bars (their required area and the bars
// chosen by the design run), and the check of every coupling beam against
// the two conditions under which diagonal bars may be left out.

#include <string>

namespace dralip::wall_effect {

void CouplingBeamShearChapter();

// The two conditions of one beam as printed: the clear span against twice
// the height (cm) and the design shear against 1.5·bw·d·fctd (t).
std::string SpanCondition(double clearSpanM, double heightCm);
std::string ShearCondition(double designShear, double limit, double forceFactor);

}  // namespace dralip::wall_effect

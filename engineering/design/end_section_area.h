#pragma once
// The concrete area a column needs for its end forces, so that the minimum
// longitudinal steel can be taken on that area rather than on the whole
// section: the largest compression depth times the width across the
// bending direction over four end force pairs, within half and the whole
// of the gross area.

#include "model/results/records.h"

namespace engineering {

// One force pair: M (t·m) and N (t) bent across the width D (cm) of the
// b x h section; raises result to x D and keeps it within b h / 2 and b h.
// Without the reduced-area option (and no retrofit class) the result is the
// gross area b h.
void EndSectionArea(double& result, double M, double N, double D, double b, double h);

// The four end force pairs of the member's design cases 1 to 4 (x moments
// with the factor βx across h, y moments with βy across b).
void EndSectionValues(double& result, double betaX, double betaY, double b, double h,
                      const model::VerticalRebarRecord& rebar);

}  // namespace engineering

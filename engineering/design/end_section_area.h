#pragma once
// The concrete area a column needs for its end forces, so that the minimum
// longitudinal steel can be taken on that area rather than on the whole
// section: the largest compression depth times the width across the
// bending direction over four end force pairs, within half and the whole
// of the gross area. The viewer's design takes it for the minimum steel, the
// printer's column and panel chapters print it as the required area "Ast".

#include "model/results/records.h"

namespace engineering {

// The design strengths of the computation, kg/cm²: fc = fck 1.5 / γc and
// fs = fyk 1.15 / γs.
struct SectionStrengths {
    double Fc = 0;
    double Fs = 0;
};

// The strengths of the concrete and steel classes in force, the steel's
// over the given material factor (0 for a material factor of 0).
SectionStrengths CurrentSectionStrengths(double steelFactor);

// What the callers ask differently.
struct EndSectionRules {
    bool Compute = true;             // false: the gross area b h, whatever the forces
    bool SinglePrecision = false;    // the axial ratio, the depth and its terms in single precision (the printer)
    bool UnsizedGivesNoArea = false; // a size, depth or strength not above 0 gives no area (the printer)
};

// One force pair: M (t·m) and N (t) bent across the depth D (cm) of the
// b x h section; raises result to x D and keeps it within b h / 2 and b h.
// False, with result as it was, when the rules give no area for a section
// without size or strength.
bool EndSectionAreaFor(double& result, double M, double N, double D, double b, double h, const SectionStrengths& s,
                       const EndSectionRules& rules);

// The viewer's pair: the strengths in force; without the reduced-area
// option (and no retrofit class) the result is the gross area b h.
void EndSectionArea(double& result, double M, double N, double D, double b, double h);

// The four end force pairs of the member's design cases 1 to 4 (x moments
// with the factor βx across h, y moments with βy across b).
void EndSectionValues(double& result, double betaX, double betaY, double b, double h,
                      const model::VerticalRebarRecord& rebar);

}  // namespace engineering

/*
 * Either product of switches or the nonlinear flag lowers the factor, but the new-code test runs
 * last and overrides them.
 */
#include "engineering/seismic/cracked_displacement_factor.h"

namespace engineering {

double CrackedDisplacementFactor(const CrackedDisplacementInputs& in) {
    double factor = 1.0;
    if (in.CrackedSectionOption * in.Retrofit > 0 || in.CrackedPDeltaOption * in.AnalysisOrder > 0 || in.Nonlinear != 0)
        factor = 0.4;
    if (in.NewCodeFlag == 1) factor = 1.0;
    return factor;
}

}  // namespace engineering

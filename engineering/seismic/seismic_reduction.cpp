/*
 * Chooses a formula family from the spectrum option, then interpolates Ra linearly over the short
 * periods or returns the plateau value. The new-code branch also changes the project, since its
 * defaults are written through to it.
 */
#include "engineering/seismic/seismic_reduction.h"

#include "engineering/seismic/project_spectrum.h"
#include "engineering/seismic/seismic_joint_factor.h"
#include "model/project/project_model.h"

namespace engineering {

double SeismicReduction(model::ProjectModel& p, double T, const SeismicReductionRules& rules) {
    const double R = p.BehaviourFactorX;
    const int option = ProjectSpectrumOption();
    if (option == 5 || ProjectUsesSds()) {
        if (p.SpectralAccelerationS == 0) p.SpectralAccelerationS = 1;
        float& stored = rules.SpectrumImportance ? p.ImportanceFactor : p.EffectiveImportance;
        if (stored == 0) stored = 1;
        const double I = rules.SpectrumImportance ? SpectrumImportanceFactor(p) : p.EffectiveImportance;
        const double tb = static_cast<double>(p.SpectralAcceleration1) / p.SpectralAccelerationS;
        const double D = p.Setting11_1;
        // Testing tb here keeps T / tb below from dividing by zero. With R 8, I 1, D 3 and tb 0.5,
        // T 0.25 gives 3 + 5 · 0.5 = 5.5.
        if (T > tb || tb <= 0) return R / I;
        return D + (R / I - D) * T / tb;
    }
    if (option == 1 || option == 4) {
        const double tc = rules.UpperCornerPeriod ? p.SpectrumPeriodB : p.SpectrumPeriodA;
        if (tc > 0 && T >= rules.LeastPeriod && T <= tc) return 1.5 + (R - 1.5) * T / tc;
        return R;
    }
    return R;
}

}  // namespace engineering

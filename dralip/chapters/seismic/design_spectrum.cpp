#include "dralip/chapters/seismic/design_spectrum.h"

#include "engineering/seismic/seismic_joint_factor.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::seismic {

double SeismicReductionFactor(double period) {
    model::ProjectModel& p = model::Model;
    const double r = p.BehaviourFactorX;
    if (engineering::ProjectSpectrumOption() == 5 || engineering::ProjectUsesSds()) {
        if (p.SpectralAccelerationS == 0) p.SpectralAccelerationS = 1;
        if (p.ImportanceFactor == 0) p.ImportanceFactor = 1;
        // The importance factor the spectrum takes (1.0 for a strengthening design).
        const double i = engineering::SpectrumImportanceFactor(p);
        const double tb = p.SpectralAcceleration1 / p.SpectralAccelerationS;
        // A corner period of 0 leaves only the plateau R / I.
        if (tb <= 0) return r / i;
        return engineering::ReductionFactorNewCode(r, i, p.Setting11_1, period, tb).Ra;
    }
    if (engineering::ProjectSpectrumOption() == 1 || engineering::ProjectSpectrumOption() == 4) {
        const double ta = p.SpectrumPeriodA;
        if (period < 0 || ta <= 0) return r;
        return engineering::ReductionFactorTdy(r, period, ta).Ra;
    }
    return r;
}

}  // namespace dralip::seismic

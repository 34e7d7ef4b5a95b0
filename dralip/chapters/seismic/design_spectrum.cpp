/*
 * Evaluates the seismic load reduction at a period from the global project, with the printer's
 * variant of the shared routine.
 */
#include "dralip/chapters/seismic/design_spectrum.h"

#include "engineering/seismic/seismic_reduction.h"
#include "model/project/project_model.h"

namespace dralip::seismic {

double SeismicReductionFactor(double period) {
    return engineering::SeismicReduction(model::Model, period, engineering::PrinterSeismicReduction);
}

}  // namespace dralip::seismic

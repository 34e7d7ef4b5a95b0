/*
 * Keeps a running maximum share for each direction while walking the modes, first those of the
 * period file and, unless both directions then hold a share above 0, those of the modal results.
 */
#include "engineering/seismic/mass_participation.h"

#include <algorithm>

namespace engineering {

namespace {

// X and Y are judged separately, so they may come from different modes; the period moves together
// with its share.
void Take(DominantModes& d, double period, double x, double y) {
    if (x > d.PartX) {
        d.PartX = x;
        d.PeriodX = period;
    }
    if (y > d.PartY) {
        d.PartY = y;
        d.PeriodY = period;
    }
}

}  // namespace

DominantModes DominantModesOf(const model::PeriodFileData* file, const model::SeismicResultsState& modal,
                              const MassParticipationRules& rules) {
    DominantModes d;
    if (file != nullptr)
        for (int i = 1; i <= std::min(file->ModeCount, model::MaxPeriodFileModes); ++i) {
            const auto& m = file->Modes[static_cast<std::size_t>(i)];
            // Single precision, as the file holds them: 0.70 gives 70.
            Take(d, m[0], 100.0f * m[1], 100.0f * m[2]);
        }
    if (d.PartX > 0 && d.PartY > 0) {
        d.FromPeriodFile = true;
        return d;
    }
    // Without this reset, a direction found in the file would mix with modal results.
    d = DominantModes{};
    for (int i = 1; i <= std::min(modal.ModeCount, model::MaxDiaphragmRows); ++i) {
        if (rules.ModalValuesAsSingles)
            Take(d, static_cast<float>(modal.Period[i]), static_cast<float>(modal.PartX[i]), static_cast<float>(modal.PartY[i]));
        else
            Take(d, modal.Period[i], modal.PartX[i], modal.PartY[i]);
    }
    return d;
}

}  // namespace engineering

#pragma once
// The dominant modes of the mass participation check: in each direction the
// mode with the largest participation and its period, from the period file's
// mode rows, or from the modal results when the file gives none in either
// direction. The viewer's seismic report and the printed one find them
// alike; where they differ, the difference is a rule of
// MassParticipationRules.

#include "model/results/seismic_results.h"
#include "model/results/tp_period_file.h"

namespace engineering {

struct MassParticipationRules {
    // The modal results' participations and periods are compared and kept
    // in single precision (else as they are).
    bool ModalValuesAsSingles = false;
};

inline constexpr MassParticipationRules ScreenMassParticipationRules{false};
inline constexpr MassParticipationRules PrintedMassParticipationRules{true};

struct DominantModes {
    double PartX = 0, PartY = 0;      // percent
    double PeriodX = 0, PeriodY = 0;  // s
    bool FromPeriodFile = false;
};

// file: the period file read, or null when there is none. Its mode rows
// 1..ModeCount count (100 · the fraction, in single precision); a tie keeps
// the earlier mode. When either largest share is not above 0, the modal
// results' modes 1..ModeCount (at most the diaphragm rows) are scanned
// from 0 instead, their participations already in percent.
DominantModes DominantModesOf(const model::PeriodFileData* file, const model::SeismicResultsState& modal,
                              const MassParticipationRules& rules);

}  // namespace engineering

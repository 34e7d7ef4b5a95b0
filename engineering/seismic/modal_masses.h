#pragma once
// The effective modal masses of the modal analysis and their share of the
// seismic mass above the basement: for each mode j and direction,
// L = Σ m·φ, M = Σ m·φ², the effective mass L² / M and its percentage of
// Σ m, over the rows above the cut level. The cut starts at the level of
// the storey `Rows − Modes` (or the basement level, whichever is lower) and
// steps down a storey while either total share rounds above 100 %. The
// viewer's seismic report and the printed one take the masses alike; where
// they differ, the difference is a rule of ModalMassRules.

#include <vector>

#include "model/results/seismic_results.h"

namespace engineering {

struct ModalMassRules {
    // Sums and shares in single precision (else in double).
    bool SingleSums = false;
    // The cut is never above the lower of the two basement levels (else the
    // higher).
    bool LowerBasementLevel = false;
    // The total shares round half to even (else half away from zero).
    bool RoundHalfEven = false;
};

inline constexpr ModalMassRules ScreenModalMassRules{true, false, true};
inline constexpr ModalMassRules PrintedModalMassRules{false, true, false};

struct ModalMassInputs {
    int Rows = 0, Modes = 0;           // analysis rows 1..Rows, modes 1..Modes
    std::vector<double> StoreyLevel;   // project storey levels 0..100 (m)
    double BasementLevelX = 0, BasementLevelY = 0;
};

struct ModalMasses {
    double Total = 0;           // Σ m above the cut (t)
    double Ex = 0, Ey = 0;      // Σ of the effective masses (t)
    std::vector<double> Rx, Ry;  // per mode 1..Modes, percent of Total
};

// The row mass is n(storey of the row) · Wq + Wg.
ModalMasses ModalMassesOf(const model::SeismicResultsState& results, const ModalMassInputs& in,
                          const ModalMassRules& rules);

}  // namespace engineering

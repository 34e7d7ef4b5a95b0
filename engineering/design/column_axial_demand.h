#pragma once
// The axial force a column section must carry (t): the design combination's
// force over 0.6, or the seismic combination's force over the code's limit
// ratio when the axial check is on. The size grid of the member-size tool
// and the design run's force sharing both ask it; what they do differently
// is in the rules.

#include <cstdint>

#include "model/results/records.h"

namespace engineering {

struct ColumnAxialDemandRules {
    double DeadFactor = 0;                   // load factors of the design combination
    double LiveFactor = 0;
    std::int32_t VerticalSeismicOption = 0;  // 1: 0.3·(2/3)·Sds·G added; 2: 0.3·N of case 20
    double Sds = 0;                          // short-period design spectral acceleration
    bool ReducedLimit = false;               // limit ratio 0.35 (wall-like) or 0.40 in place of 0.5
    bool AxialCheck = false;                 // the seismic combination's force takes part
};

struct ColumnAxialDemand {
    double Nd1 = 0;       // design combination
    double Nd2 = 0;       // seismic combination
    double Limit = 0.5;   // the limit ratio of Nd2
    double Required = 0;  // the larger of Nd1/0.6 and (check on) Nd2/Limit
};

// The project's load factors, vertical seismic option and Sds (DD-2 level);
// the limit and the check are left to the caller.
ColumnAxialDemandRules ColumnAxialDemandRulesFromProject();

// The demand of the member in `rec` (".COL" record), its live-load force
// taken times `liveReduction`; `wallLike` picks the wall's limit ratio.
ColumnAxialDemand ColumnAxialDemandOf(const model::VerticalMemberRecord& rec, double liveReduction, bool wallLike,
                                      const ColumnAxialDemandRules& rules);

}  // namespace engineering

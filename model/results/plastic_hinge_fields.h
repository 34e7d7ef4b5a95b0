#pragma once
// Fields of the ".BEA" and ".COL" records that the plastic-hinge analysis
// writes for the member checks (the records' other fields: records.h).

#include "model/results/records.h"

namespace model {

// BeamRecord: the hinges of a plain beam's two ends as the analysis took
// them. The rigidity ratios are in ten-thousandths; the two pairs of plastic
// moments (t·m) are the capacities of end i and end j in the two bending
// senses (for a wall panel: its total and its web's own plastic moments).
struct BeamHingeFields {
    static constexpr I16 HingeRatioStart{718};
    static constexpr I16 HingeRatioEnd{720};
    static constexpr R32 PlasticMomentStart{722};
    static constexpr R32 PlasticMomentEnd{726};
    static constexpr R32 SecondPlasticMomentStart{730};
    static constexpr R32 SecondPlasticMomentEnd{734};
};

// VerticalMemberRecord (".COL"): the elastic-modulus percentage the
// nonlinear analysis stores in the column's second-set record. The hinge
// length flags of a column in a wall panel are the record's HingeLengthFlags.
struct VerticalHingeFields {
    static constexpr R32 ElasticModulusPercent{10};
};

}  // namespace model

#pragma once
// The plastic-hinge results the nonlinear analysis writes into the member
// records: fields of BeamRecord (".BEA") and VerticalMemberRecord (".COL")
// beside those of records.h, read through the records' Get.

#include "model/results/records.h"

namespace model::HingeResults {

// BeamRecord: stiffness reduction EIp/EI (the hinge rigidity ratio) of the
// hinges at end i and end j (× 10000), the yield (plastic) moments of the
// top and the bottom bars at the two ends (t·m; for a wall panel the top
// pair is the panel's total and the bottom pair its web's own plastic
// moment), and the seismic force parameter (× 100) at which each end's
// hinge formed (0 or less: none). The force parameter is the base-shear
// ratio that the pushover hinge statistics count (ReadSeismicResults); a
// layout that quotes these "hinge ratios" at 754 and 756 counts padding.
inline constexpr I16 BeamStiffnessRatio1{718};
inline constexpr I16 BeamStiffnessRatio2{720};
inline constexpr R32 BeamYieldMomentTop1{722};
inline constexpr R32 BeamYieldMomentTop2{726};
inline constexpr R32 BeamYieldMomentBottom1{730};
inline constexpr R32 BeamYieldMomentBottom2{734};
inline constexpr I16 BeamLoadParameter1{748};
inline constexpr I16 BeamLoadParameter2{750};

// VerticalMemberRecord: the stiffness reductions (× 10000) are the end
// hinge marks VerticalMemberRecord::EndHinge(k), k = 1 x top, 2 y top,
// 3 x bottom, 4 y bottom; the force parameters (× 100) of the hinges for
// bending about x and y at the top and the bottom follow them (the "hinge
// ratios" of the pushover hinge statistics; quoted at 700..706 by a layout
// that counts padding), then the hinge steps VerticalMemberRecord::HingeStep.
inline constexpr I16 ColumnLoadParameterXTop{697};
inline constexpr I16 ColumnLoadParameterXBottom{699};
inline constexpr I16 ColumnLoadParameterYTop{701};
inline constexpr I16 ColumnLoadParameterYBottom{703};

}  // namespace model::HingeResults

#pragma once
// Fields of the result records that only the masonry wall report uses,
// named once beside the record layouts of records.h.

#include "model/results/records.h"

namespace model::masonry_fields {

// ".BEA", the line member of a masonry wall: above 0 when the wall's height
// is the member's own height rather than the storey's less the beam over it.
inline constexpr I16 OwnHeightFlag{752};
// ".SWL", a masonry wall of a masonry building: its share of the storey
// shear in X and in Y (t), written by the masonry report (the places of
// load case 20 of ShearX and ShearY).
inline constexpr R32 WallShearShareX{542};
inline constexpr R32 WallShearShareY{630};
// ".SWL": the analysis program's basement-wall mark, 1 on a wall it counts
// as a basement wall (whose dead load makes up the storey's basement share).
// The free byte before HingeLengthFlags, three before the block number.
inline constexpr I8 BasementWallMark{713};
// ".GKI": the beam's performance code (a masonry wall's verdict).
inline constexpr I8 CapacityPerformanceCode{96};

// ".SWX" record 1: the critical storey of the masonry risk verdict, the
// byte before the building's risk class (RiskReportState).
inline constexpr I8 RiskCriticalStorey{214};

}  // namespace model::masonry_fields

#pragma once
// Two fields of the ".COL" record (model::VerticalMemberRecord) that only
// the wall shear check and its readers use: the design shears of X and Y
// (t) the check stores for the design run.

#include "model/results/records.h"

namespace model {

inline constexpr R32 WallDesignShearX{812};
inline constexpr R32 WallDesignShearY{816};

}  // namespace model

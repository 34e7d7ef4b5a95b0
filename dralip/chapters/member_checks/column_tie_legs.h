#pragma once
// The tie legs of a column in its two section directions, for the shear
// capacity of the column shear chapters: the legs the largest distance
// between legs needs, then the column's own tie layout of its
// reinforcement record.

#include <cstdint>

#include "model/results/records.h"

namespace dralip::member_checks {

// The options the count reads.
struct TieLegOptions {
    double MaxLegSpacing = 25;   // the largest distance between legs, cm
    double TieSpacingFactor = 0; // the least tie bar spacing in bar diameters (options 12.8)
    double Cover = 0;            // column cover to the bar centres, cm (options 12.1)
};
TieLegOptions LoadTieLegOptions();

// legs1 counts the legs across the second section size, legs2 across the
// first, for column row `column` with its ".SMX" record `bars`. A wall
// column keeps the counts it is given.
void ColumnTieLegs(std::int32_t column, const model::VerticalRebarRecord& bars, const TieLegOptions& o, std::int32_t& legs1,
                   std::int32_t& legs2);

}  // namespace dralip::member_checks

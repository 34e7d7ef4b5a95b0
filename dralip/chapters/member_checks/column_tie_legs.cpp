/*
 * Counts the tie legs of a column in both section directions. A first count comes from the
 * permitted leg spacing, then the tie pattern in the column's rebar record replaces or raises it,
 * and a minimum of two is applied last. The options are loaded once by LoadTieLegOptions and
 * passed in, so a caller can reuse them over many columns.
 */
#include "dralip/chapters/member_checks/column_tie_legs.h"

#include <algorithm>
#include <cmath>

#include "model/project/project_model.h"
#include "model/passes/member_preparation.h"
#include "model/settings/options_file.h"

namespace dralip::member_checks {

namespace {

using VR = model::VerticalRebarRecord;

constexpr int LeastLegs = 2, DefaultTieDiameter = 8;
constexpr int RhombicLayout = 3, CrossTieLayout = 2, ExtraLegLayout = 0;

std::int32_t LegsAcross(double size, double cover, double s, double maxSpacing) {
    // A size of 60 with cover 4 and spacing 20 gives floor(55 / 20) + 2 = 4 legs. A spacing of 0,
    // as with a zero spacing factor, falls back to two legs instead of dividing by zero.
    std::int32_t legs = s > 0 ? static_cast<std::int32_t>(std::floor((size - 2 * cover + 3) / s)) + 2 : LeastLegs;
    // A side shorter than the largest leg spacing needs no inner leg.
    if (size < maxSpacing || legs < LeastLegs) legs = LeastLegs;
    return legs;
}

}  // namespace

TieLegOptions LoadTieLegOptions() {
    TieLegOptions o;
    o.MaxLegSpacing = model::Options.TieSpacingLimit();
    o.TieSpacingFactor = model::Options.Value[12][8];
    o.Cover = model::Options.Value[12][1];
    return o;
}

void ColumnTieLegs(std::int32_t column, const model::VerticalRebarRecord& bars, const TieLegOptions& o, std::int32_t& legs1,
                   std::int32_t& legs2) {
    if (!model::Model.ColumnTable.InRange(column)) return;
    const model::ColumnEntry& c = model::Model.ColumnTable[column];
    const double size1 = c.SizeX, size2 = c.SizeY;
    // 1. A wall modelled as a column keeps the caller's counts.
    if (model::ColumnWallFlagOf(column) > 0) return;
    // 2. The spacing of the legs.
    double phi = bars.Get(VR::TieDiameter);
    // A record without a tie diameter is counted with 8 mm ties.
    if (phi == 0) phi = DefaultTieDiameter;
    double s = o.MaxLegSpacing;
    // The division by 10 turns millimetres into centimetres: 8 mm ties with factor 25 allow 20 cm,
    // which replaces a limit of 25 cm.
    if (phi * o.TieSpacingFactor / 10 < s) s = phi * o.TieSpacingFactor / 10;
    // 3. and 4. The legs the spacing needs.
    legs1 = LegsAcross(size2, o.Cover, s, o.MaxLegSpacing);
    legs2 = LegsAcross(size1, o.Cover, s, o.MaxLegSpacing);
    // 5. The column's tie layout.
    const std::int32_t f = bars.Get(VR::ExtraLegsX), e = bars.Get(VR::ExtraLegsY);
    switch (bars.Get(VR::TiePattern)) {
    case RhombicLayout:
        // This layout sets the counts outright, so it can also lower what the spacing asked for;
        // the other two layouts only raise them.
        legs1 = f + 3;
        legs2 = e + 3;
        break;
    case CrossTieLayout: {
        // The code packs two counts into one number: 21 means 2 and 1. If size1 is the smaller
        // side, B = 2 and A = 1, so without extra legs the layout asks for 4 legs in legs1 and 6
        // in legs2.
        const std::int32_t g = bars.Get(VR::TieLegCode), tens = g / 10, units = g % 10;
        const int side = bars.Get(VR::LayoutSide);
        std::int32_t A = 0, B = 0;
        if (size1 < size2 || side == 2) B = tens, A = units;
        else if (size2 < size1 || side == 1) A = tens, B = units;
        legs1 = std::max(legs1, 2 * A + f + 2);
        legs2 = std::max(legs2, 2 * B + e + 2);
        break;
    }
    case ExtraLegLayout:
        if (f > 0) legs1 = std::max(legs1, f + 2);
        if (e > 0) legs2 = std::max(legs2, e + 2);
        break;
    default: break;
    }
    // 6. At least two legs each way.
    legs1 = std::max(legs1, LeastLegs);
    legs2 = std::max(legs2, LeastLegs);
}

}  // namespace dralip::member_checks

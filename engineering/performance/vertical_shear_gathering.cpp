/*
 * Turns stored codes, outline points and wrap records into leg counts, widths and shear shares.
 * The wrap's shares stay 0 unless its product, layers and library range all pass.
 */
#include "engineering/performance/vertical_shear_gathering.h"

#include <cmath>

#include "engineering/performance/vertical_shear_resistance.h"
#include "model/libraries/libraries.h"

namespace engineering {

TieLegs TieCodeLegs(std::int32_t code, std::int32_t layout, double b, double h, const TieCodeRules& rules) {
    // Code 123 gives t = 2 by the tens digit and t = 12 by plain division; u is 3 either way.
    const std::int32_t t = rules.TensDigit ? (code / 10) % 10 : code / 10, u = code % 10;
    TieLegs legs;
    if (b < h || (b == h && layout == 2)) {
        legs.X = 2 * u + 2;
        legs.Y = 2 * t + 2;
    } else if (b > h || layout == 1) {
        legs.X = 2 * t + 2;
        legs.Y = 2 * u + 2;
    }
    return legs;
}

WrapWidths OutlineWrapWidths(const common::WorkPolygonState& outline) {
    WrapWidths w;
    for (std::int32_t i = 1; i < outline.WorkPolygonCount; ++i) {
        w.X += std::abs(static_cast<double>(outline.WorkPolygonX[i + 1]) - outline.WorkPolygonX[i]);
        w.Y += std::abs(static_cast<double>(outline.WorkPolygonY[i + 1]) - outline.WorkPolygonY[i]);
    }
    // Going round a closed outline covers each extent out and back: a 30 by 50 rectangle sums to
    // 60 and 100, giving 30 and 50.
    w.X /= 2;
    w.Y /= 2;
    return w;
}

WrapShares WrapSharesOf(const model::VerticalRebarRecord& bars, double wX, double wY) {
    using VR = model::VerticalRebarRecord;
    WrapShares s;
    const std::int32_t product = bars.Get(VR::ZurProduct), layers = bars.Get(VR::ZurLayers);
    if (product == 0 || layers == 0 || !model::BarLibraries.ZurTable.InRange(product)) return s;
    const model::ZurEntry& z = model::BarLibraries.ZurTable[product];
    s.X = WrapShearShare(layers, z.Thickness, z.Modulus, z.Elongation, wX);
    s.Y = WrapShearShare(layers, z.Thickness, z.Modulus, z.Elongation, wY);
    return s;
}

}  // namespace engineering

/*
 * Estimates the crack width of a slab span from its bars, cover and steel stress.
 * SlabSpanCrackWidth gathers the bars of each direction from the record, passes them to
 * SlabCrackWidthOf and keeps the larger width, or 0 if neither direction counts.
 */
#include "engineering/design/slab_crack_width.h"

#include <cmath>

#include "engineering/design/bar_area.h"

namespace engineering {

double SlabCrackWidthOf(double d, double s, double H, double As, double Areq, const SlabCrackMaterial& m,
                        const SlabCrackRules& rules) {
    const double c = m.Cover;
    const double t = 2 * c + d / 10 + 1;
    // With cover 2, d = 10 and s = 20, t is 6 and A is 120 for H = 1. With fyk = 4200 and a steel
    // factor of 1.15, w comes to about 0.206.
    const double A = s * t / H;
    const double gs = m.SteelFactor > 0 ? m.SteelFactor : 1;
    const double sigma = 0.7 * m.fyk / gs;
    const double cA = c * A;
    double w = cA > 0 ? 1.3e-5 * std::pow(cA, 0.333) * sigma : 0;
    if (m.fyk < 3500) w *= 1.7;
    const double generous = rules.SingleRequiredArea ? static_cast<float>(1.2 * Areq) : 1.2 * Areq;
    if (generous < As) w /= 1.2;
    return w;
}

float SlabSpanCrackWidth(const model::SlabDesignRecord& dmx, bool xTakesPart, bool yTakesPart,
                         const SlabCrackMaterial& m, const SlabCrackRules& rules) {
    using D = model::SlabDesignRecord;
    double result = 0;
    auto direction = [&](bool takesPart, double d, double s, double db, double sb, double Areq) {
        const double As = BarAreaPerMetre(db, sb, 0) + BarAreaPerMetre(d, s, 0);
        // A first value of 10000 or more is skipped so that it does not enter the formula as a
        // diameter.
        if (!(As > 0) || !takesPart || d >= 10000) return;
        // Bent bars double the divisor, halving the concrete area per bar.
        const double H = db > 0 ? 2 : 1;
        const double w = SlabCrackWidthOf(d, s, H, As, Areq, m, rules);
        if (result < w) result = w;
    };
    direction(xTakesPart, dmx.Get(D::XStraightCode), dmx.Get(D::XStraightSpacing), dmx.Get(D::XBentDiameter),
              dmx.Get(D::XBentSpacing), dmx.Get(D::AsxSpan));
    const double yBentSpacing = rules.YBentAtStraightSpacing ? dmx.Get(D::YStraightSpacing) : dmx.Get(D::YBentSpacing);
    direction(yTakesPart, dmx.Get(D::YStraightCode), dmx.Get(D::YStraightSpacing), dmx.Get(D::YBentDiameter),
              yBentSpacing, dmx.Get(D::AsySpan));
    return static_cast<float>(result);
}

}  // namespace engineering

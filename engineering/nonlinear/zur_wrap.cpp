#include "engineering/nonlinear/zur_wrap.h"

#include <algorithm>
#include <cmath>

namespace engineering {

ZurWrap ZurWrappedConcrete(const model::ZurEntry& z, double layers, double ke, double area, double perimeter, double fc,
                           double projectFc, const ZurWrapRules& rules) {
    ZurWrap w;
    if (area <= 0 || fc <= 0) return w;
    w.RhoF = z.Thickness * layers * perimeter / area;
    if (rules.SingleRatios) w.RhoF = static_cast<float>(w.RhoF);
    const double ef = rules.SingleRatios ? std::min(0.5f * z.Elongation, 0.004f) : std::min(0.004, 0.5 * z.Elongation);
    w.Fl = 0.5 * ke * w.RhoF * z.Modulus * 10 * ef;
    if (rules.SingleRatios) w.Fl = static_cast<float>(w.Fl);
    const double n = rules.LayerCountInLaws ? layers : 1.0;
    w.Ecc = 0.002 * n * (1 + 15 * std::pow(w.Fl / fc, 0.75));
    w.Fcc = std::min(fc * (1 + 2.4 * n * w.Fl / fc), 2.0 * projectFc);
    return w;
}

double ZurEquivalentTieArea(const model::ZurEntry& z, double layers, double tieArea, double spacing, double fyw) {
    return (tieArea / spacing + 10 * z.Strength * layers * z.Thickness / fyw) / 10;
}

}  // namespace engineering

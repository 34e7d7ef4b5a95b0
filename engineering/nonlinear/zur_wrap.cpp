/*
 * Derives what fibre layers add to a concrete section: the shape functions give efficiency, area
 * and perimeter, the ratio function turns them into a confining pressure, and the wrap function
 * turns that into a confined strength and strain. ZurColumnConfinement runs this chain for a
 * column and decides from the strain whether its ties are replaced. Input that would divide by
 * zero in the chain leaves a zero or unconfined result. The functions keep no state.
 */
#include "engineering/nonlinear/zur_wrap.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"

namespace engineering {

ZurRatios ZurWrapRatios(const model::ZurEntry& z, double layers, double ke, double area, double perimeter,
                        const ZurWrapRules& rules) {
    ZurRatios r;
    if (area <= 0) return r;
    // Two layers of 0.02 cm round a 40 × 40 section give 0.02·2·160/1600 = 0.004.
    r.RhoF = z.Thickness * layers * perimeter / area;
    // Rounded before the pressure is formed, so that fl follows from the single-precision ratio
    // and not from the full one.
    if (rules.SingleRatios) r.RhoF = static_cast<float>(r.RhoF);
    // Half the elongation counts up to 0.004: 0.006 gives 0.003, 0.015 gives 0.004. The
    // single-precision branch keeps the whole comparison in float.
    const double ef = rules.SingleRatios ? std::min(0.5f * z.Elongation, 0.004f) : std::min(0.004, 0.5 * z.Elongation);
    r.Fl = 0.5 * ke * r.RhoF * z.Modulus * 10 * ef;
    if (rules.SingleRatios) r.Fl = static_cast<float>(r.Fl);
    return r;
}

// The strain is used as given, without the 0.004 limit of ZurWrapRatios, so the caller has to pass
// the effective value.
double ZurShearShare(const model::ZurEntry& z, double layers, double strain, double depth) {
    const double wf = 1, sf = 1;
    return 2 * layers * z.Thickness * wf * 10 * z.Modulus * strain * depth / sf / 10000;
}

ZurWrap ZurWrappedConcrete(const model::ZurEntry& z, double layers, double ke, double area, double perimeter, double fc,
                           double projectFc, const ZurWrapRules& rules) {
    ZurWrap w;
    if (area <= 0 || fc <= 0) return w;
    const ZurRatios r = ZurWrapRatios(z, layers, ke, area, perimeter, rules);
    w.RhoF = r.RhoF;
    w.Fl = r.Fl;
    // With the factor 1 the layers still act through ρf and so through fl.
    const double n = rules.LayerCountInLaws ? layers : 1.0;
    w.Ecc = 0.002 * n * (1 + 15 * std::pow(w.Fl / fc, 0.75));
    // For fl = 9.2, fc = 200 and two layers this is 200·(1 + 2.4·2·0.046) = 244; with the factor 1
    // it is 222. The upper limit follows the project's strength, not the fc of the section.
    w.Fcc = std::min(fc * (1 + 2.4 * n * w.Fl / fc), 2.0 * projectFc);
    return w;
}

ZurShape ZurColumnShape(int kind, double b, double h, const common::WorkPolygonState& outline) {
    constexpr double Pi = 3.14159265358979323846;
    constexpr double r = 1;  // corner radius (cm)
    ZurShape s;
    if (kind == 1) {
        if (!(3 * b * h > 0)) return s;
        // A 40 × 60 section gives 1 − (38² + 58²)/7200 = 0.33. Slender sections would fall below
        // zero, hence the floor of 0.1.
        s.Ka = std::max(0.1, 1 - ((b - 2 * r) * (b - 2 * r) + (h - 2 * r) * (h - 2 * r)) / (3 * b * h));
        s.Area = b * h;
        s.Perimeter = 2 * (b + h);
        s.DepthX = b;
        s.DepthY = h;
        // An elongated rectangle is still defined and keeps its terms; it is ZurColumnConfinement
        // that refuses to confine it.
        s.Elongated = 3 * h < b || 3 * b < h;
    } else if (kind == 2) {
        s.Ka = 1;
        s.Area = Pi * b * b / 4;
        s.Perimeter = Pi * b;
        s.DepthX = s.DepthY = b;
    } else if (kind == 3) {
        s.Ka = 0.15;
        double twice = 0;
        // Points count from 1 and the last repeats the first, so stopping one short of the count
        // covers each edge once.
        for (std::int32_t j = 1; j < outline.WorkPolygonCount; ++j) {
            const double x1 = outline.WorkPolygonX[j], y1 = outline.WorkPolygonY[j];
            const double x2 = outline.WorkPolygonX[j + 1], y2 = outline.WorkPolygonY[j + 1];
            twice += x1 * y2 - x2 * y1;
            s.Perimeter += common::Hypot(x2 - x1, y2 - y1);
            s.DepthX += std::fabs(x1 - x2);
            s.DepthY += std::fabs(y1 - y2);
        }
        s.Area = std::fabs(twice) / 2;
    } else {
        return s;
    }
    s.Defined = true;
    return s;
}

ZurShape ZurPanelShape(double length, double thickness) {
    constexpr double r = 1;
    ZurShape s;
    const double b = length - 2 * r, c = thickness - 2 * r;
    if (!(b > 0 && c > 0)) return s;
    // Panels mostly land on the floor: 200 × 30 reduces to 198 × 28, and the formula gives about
    // −1.4. Elongated stays false here whatever the ratio of the sides.
    s.Ka = std::max(0.1, 1 - (b * b + c * c) / (3 * b * c));
    s.Area = b * c;
    s.Perimeter = 2 * (b + c);
    s.DepthX = s.DepthY = length;
    s.Defined = true;
    return s;
}

ZurConfinement ZurColumnConfinement(const model::ZurEntry& z, double layers, const ZurShape& shape, double fc,
                                    double projectFc, double tieAreaX, double tieAreaY, double spacing, double fyw,
                                    const ZurWrapRules& rules) {
    ZurConfinement c;
    c.TieAreaX = tieAreaX;
    c.TieAreaY = tieAreaY;
    c.Spacing = spacing;
    // The ties were copied first, so this exit hands them back as they came.
    if (!shape.Defined || shape.Elongated || !(shape.Area > 0) || !(fc > 0)) return c;
    const ZurWrap wrap = ZurWrappedConcrete(z, layers, shape.Ka, shape.Area, shape.Perimeter, fc, projectFc, rules);
    c.Confines = true;
    c.Fcc = wrap.Fcc;
    // The steel strength and the spacing are divisors in ZurEquivalentTieArea, which does not test
    // them itself.
    if (wrap.Ecc > 0.018 && fyw > 0 && spacing > 0) {
        c.TieAreaX = c.TieAreaY = ZurEquivalentTieArea(z, layers, tieAreaX, spacing, fyw);
        c.Spacing = 10;
    }
    return c;
}

double ZurEquivalentTieArea(const model::ZurEntry& z, double layers, double tieArea, double spacing, double fyw) {
    return (tieArea / spacing + 10 * z.Strength * layers * z.Thickness / fyw) / 10;
}

}  // namespace engineering

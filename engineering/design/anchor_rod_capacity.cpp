#include "engineering/design/anchor_rod_capacity.h"

#include <cmath>

namespace engineering {

namespace {

struct Embedment {
    double V = 0;  // kg
    bool Formed = false;
    double M = 0;  // kg.cm
};

// The bearing force and the rod moment over an embedment of s cm: the
// bearing over a = 2s/3, its zero-shear depth x, and the moment there.
Embedment At(double s, double e, double sigma) {
    Embedment r;
    const double a = 2 * s / 3;
    r.V = 3 * e * sigma * a / 8;
    const double rest = a * a - 2 * r.V * a / (e * sigma);
    if (rest >= 0 && a > 0) {
        const double x = a - std::sqrt(rest);
        r.M = e * sigma * x * x * x / (6 * a);
        r.Formed = true;
    }
    return r;
}

}  // namespace

AnchorRodCapacity AnchorRodCapacityOf(double diameter, double sigma, double fy) {
    AnchorRodCapacity out;
    const double e = (diameter + 2) / 10;  // cm: the rod plus 2 mm
    if (e <= 0 || sigma <= 0) return out;
    const double mp = e * e * e * std::acos(-1.0) * fy / 32;
    const auto exceeds = [&](const Embedment& m) { return m.Formed && m.M > mp; };
    // Coarse search by whole centimetres.
    double v = 0;
    int s = 5;
    for (; s <= 60; ++s) {
        const Embedment m = At(s, e, sigma);
        v = m.V;
        if (exceeds(m)) break;
    }
    // Fine search by millimetres over the last centimetre; whole-number
    // steps keep the lengths exact.
    double fine = s + 0.1;
    for (int i = 0; i <= 10; ++i) {
        const double t = (s - 1) + 0.1 * i;
        const Embedment m = At(t, e, sigma);
        v = m.V;
        if (exceeds(m)) {
            fine = t;
            break;
        }
    }
    // The anchorage of 15 diameters caps the length while the rod's moment
    // there is still below its capacity.
    const double s15 = 15 * e;
    if (fine > s15) {
        const Embedment m = At(s15, e, sigma);
        if (m.Formed && m.M < mp) {
            fine = s15;
            v = m.V;
        }
    }
    out.Capacity = v / 1000;
    out.Length = 10 * fine;
    return out;
}

}  // namespace engineering

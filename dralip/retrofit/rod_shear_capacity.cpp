#include "dralip/retrofit/rod_shear_capacity.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"

namespace dralip::retrofit {

namespace {

struct Embedment {
    double V = 0;       // kg
    bool Formed = false;
    double M = 0;       // kg.cm
};

// The bearing force and the rod moment over an embedment of s cm.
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

RodCapacity RodShearCapacityOf(double diameter, double sigma, double fy) {
    RodCapacity out;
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
    // Fine search by millimetres over the last centimetre.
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

RodCapacity RodShearCapacity(double diameter, int concreteClass) {
    const common::MaterialState& m = common::Materials;
    const double sigma = 0.8 * m.ConcreteClassStrength[std::clamp(concreteClass, 0, 20)];
    const double fy = common::SteelStrength(m.BeamColumnSteelClass);
    return RodShearCapacityOf(diameter, sigma, fy);
}

}  // namespace dralip::retrofit

#include "engineering/capacity/beam_section_capacity.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "model/settings/options_file.h"

namespace engineering {

namespace {

constexpr double FaceStrain = 0.003;

// The larger root of a·x² + b·x + c = 0 (a > 0); false without a real root.
bool LargerRoot(double a, double b, double c, double& x) {
    const double disc = b * b - 4 * a * c;
    if (!(a > 0) || disc < 0) return false;
    x = (-b + std::sqrt(disc)) / (2 * a);
    return true;
}

// Es: the user steel's modulus when both its values are set and the steel
// class in work is 5, else that of the bars.
double SteelModulusInWork() {
    const bool user = model::Options.Value[35][3] > 0 && model::Options.Value[35][4] > 0;
    return user && common::Materials.CurrentSteelClass == 5 ? 550000 : 2000000;
}

}  // namespace

double BeamSectionMomentCapacity(double materialSet, double bw, double d, double hf, double& bf, double& As,
                                 double& AsComp, double dComp, double capDepth) {
    if (As < -0.1 || AsComp < -0.1) return 0;
    if (As + AsComp == 0) return 0;
    const double cap = 0.05 * bw * capDepth;
    if (As > cap) As = cap;
    if (AsComp > cap) AsComp = cap;

    common::SetElementMaterial(materialSet);
    const double fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double fy = common::SteelStrength(common::Materials.CurrentSteelClass);
    const double Ec = common::Materials.MaterialTable[static_cast<int>(std::nearbyint(materialSet))].ElasticModulus;
    const double Es = SteelModulusInWork();
    double k1 = 0.85;
    if (fc > 250) k1 = 0.85 - 0.0006 * (fc - 250);
    if (bf < bw) bf = bw;
    // A section without area, strength or concrete modulus, or a block
    // factor that has run out, has no capacity.
    if (!(bw > 0) || !(d > 0) || !(fc > 0) || !(fy > 0) || !(Ec > 0) || !(k1 > 0)) return 0;
    const double n = Es / Ec;

    // First yield: the cracked transformed section, the axis in the web or
    // in the flange.
    double c = 0;
    if (!LargerRoot(bw / 2, n * (As + AsComp) + hf * (bf - bw), (hf * hf / 2) * (bw - bf) - n * (As * d + AsComp * dComp),
                    c))
        return 0;
    if (c <= hf && !LargerRoot(bf, 2 * n * (As + AsComp), -2 * n * (As * d + AsComp * dComp), c)) return 0;
    const double ey = fy / Es;
    if (d - c == 0) return 0;
    double ec = ey * (c - dComp) / (d - c);

    // Ultimate state with both bar groups yielding.
    double a = (As - AsComp) * fy / (0.85 * fc * bf);
    if (a != 0) {
        c = std::min(a / k1, 0.9 * d);
        ec = FaceStrain * (c - dComp) / c;
    }
    double fsComp = fy;
    if (ec < ey || As <= AsComp) {
        // Elastic compression bars.
        double root = 0;
        if (LargerRoot(k1 * 0.85 * fc * bf, AsComp * Es * FaceStrain - As * fy, -AsComp * Es * FaceStrain * dComp,
                       root)) {
            if (root == 0) return 0;
            c = root;
            a = k1 * c;
            fsComp = Es * FaceStrain * (c - dComp) / c;
        }
    }
    const double Cc = 0.85 * fc * bf * a;
    const double Cs = AsComp * fsComp;
    const double Ts = As * fy;
    const double M = Cc * (c - a / 2) + Cs * (c - dComp) + Ts * (d - c);
    return M / 100000;
}

double BeamEndMomentCapacity(double materialSet, double bw, double endDepth, double hf, double& bf, double& As,
                             double& AsComp, double cover, BeamEndCapRules rules) {
    const double d = BeamEndEffectiveDepth(endDepth, cover);
    return BeamSectionMomentCapacity(materialSet, bw, d, hf, bf, As, AsComp, cover,
                                     rules.CapAtWholeDepth ? endDepth : d);
}

}  // namespace engineering

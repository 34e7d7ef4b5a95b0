/*
 * Estimates how much of a column section its end forces press, as a floor-and-ceiling value
 * between half and the whole gross area. EndSectionValues clears the result and passes four force
 * pairs through EndSectionArea, which adds the strengths and rules in force. EndSectionAreaFor
 * then raises the same result, so it ends as the largest of the four.
 */
#include "engineering/design/end_section_area.h"

#include <cmath>

#include "common/helpers/materials.h"
#include "engineering/design/section_design_state.h"

namespace engineering {

namespace {

// The compression depth x (cm) by the axial load ratio, in the precision T.
template <typename T>
T CompressionDepth(double Mp, double Np, double D, double b, double h, double fc, double w) {
    // The load ratio is rounded to T before it is compared with 0.2 and 0.3, so a value close to a
    // limit can take a different formula in float than in double.
    const auto nu = static_cast<T>(Np / (b * fc * h));
    const double n = Np / (D * fc);
    if (nu < static_cast<T>(0.2)) {
        const auto A = static_cast<T>(0.74 * Np / (w * D * fc));
        const auto B = static_cast<T>((2.86 * Mp / (D * fc) + 2.92 * n * n) / w);
        return std::sqrt(A * A + B) - A;
    }
    if (nu <= static_cast<T>(0.3)) return static_cast<T>(std::sqrt(2.92 * Mp / (D * fc * (w + 0.192))));
    const auto A = static_cast<T>(0.127 * Np / (D * fc * (w + 0.32)));
    const auto B = static_cast<T>((2.92 * Mp / (D * fc) + 0.62 * n * n) / (w + 0.32));
    return std::sqrt(A * A + B) - A;
}

}  // namespace

SectionStrengths CurrentSectionStrengths(double steelFactor) {
    using common::Materials;
    const double concreteFactor = common::MaterialFactor(3);
    SectionStrengths s;
    s.Fc = concreteFactor != 0 ? common::ConcreteStrength(Materials.CurrentConcreteClass) * 1.5 / concreteFactor : 0;
    s.Fs = steelFactor != 0 ? common::SteelStrength(Materials.CurrentSteelClass) * 1.15 / steelFactor : 0;
    return s;
}

bool EndSectionAreaFor(double& result, double M, double N, double D, double b, double h, const SectionStrengths& s,
                       const EndSectionRules& rules) {
    if (!rules.Compute) {
        // This overwrites result instead of raising it, so an earlier larger value is lost.
        result = std::abs(b) * std::abs(h);
        return true;
    }
    const bool sized = b > 0 && h > 0 && D > 0 && s.Fc > 0 && s.Fs > 0;
    if (!sized && rules.UnsizedGivesNoArea) return false;
    const double area = b * h;
    double x = 0;
    if (area > 0 && D > 0) {
        // t·m becomes kgf·cm and t becomes kgf, and the signs are dropped: -12 t·m gives Mp =
        // 1200000.
        const double w = 0.005 * s.Fs / s.Fc, Mp = std::abs(M) * 100000, Np = std::abs(N) * 1000;
        x = rules.SinglePrecision ? CompressionDepth<float>(Mp, Np, D, b, h, s.Fc, w) : CompressionDepth<double>(Mp, Np, D, b, h, s.Fc, w);
    }
    if (result < x * D) result = x * D;
    // A 30 x 50 section has an area of 1500 cm², so the result stays between 750 and 1500 cm².
    if (result < area / 2) result = area / 2;
    if (result > area) result = area;
    return true;
}

void EndSectionArea(double& result, double M, double N, double D, double b, double h) {
    EndSectionRules rules;
    rules.Compute = SectionDesign.ReducedAreaOption > 0 || common::Materials.CurrentConcreteClass * SectionDesign.RetrofitFactor > 5;
    // The returned flag can be ignored because these rules leave UnsizedGivesNoArea off, the one
    // case that returns false.
    EndSectionAreaFor(result, M, N, D, b, h, CurrentSectionStrengths(common::Materials.CurrentSteelFactor), rules);
}

void EndSectionValues(double& result, double betaX, double betaY, double b, double h,
                      const model::VerticalRebarRecord& r) {
    using R = model::VerticalRebarRecord;
    // The pairs below can only raise the value, so one left from another member would survive
    // without this reset.
    result = 0;
    EndSectionArea(result, r.Get(R::CaseMajorMomentX(1)) * betaX, r.Get(R::CaseAxialForceX(1)), h, b, h);
    EndSectionArea(result, r.Get(R::CaseMajorMomentX(2)) * betaX, r.Get(R::CaseAxialForceX(2)), h, b, h);
    EndSectionArea(result, r.Get(R::CaseMajorMomentY(1)) * betaY, r.Get(R::CaseAxialForceX(1)), b, b, h);
    EndSectionArea(result, r.Get(R::CaseMajorMomentY(2)) * betaY, r.Get(R::CaseAxialForceY(2)), b, b, h);
}

}  // namespace engineering

#include "engineering/design/end_section_area.h"

#include <cmath>

#include "common/helpers/materials.h"
#include "engineering/design/section_design_state.h"

namespace engineering {

void EndSectionArea(double& result, double M, double N, double D, double b, double h) {
    using common::Materials;
    if (SectionDesign.ReducedAreaOption <= 0 &&
        Materials.CurrentConcreteClass * SectionDesign.RetrofitFactor <= 5) {
        result = std::abs(b) * std::abs(h);
        return;
    }
    const double fc = common::ConcreteStrength(Materials.CurrentConcreteClass) * 1.5 / common::MaterialFactor(3);
    const double fy = common::SteelStrength(Materials.CurrentSteelClass) * 1.15 / Materials.CurrentSteelFactor;
    const double w = 0.005 * fy / fc;
    const double Mp = std::abs(M) * 100000;
    const double Np = std::abs(N) * 1000;
    const double area = b * h;
    double x = 0;
    if (area > 0 && D > 0) {
        const double nu = Np / (fc * area);
        const double n = Np / (D * fc);
        if (nu < 0.2) {
            const double A = 0.74 * Np / (w * D * fc);
            const double B = (2.86 * Mp / (D * fc) + 2.92 * n * n) / w;
            x = std::sqrt(A * A + B) - A;
        } else if (nu <= 0.3) {
            x = std::sqrt(2.92 * Mp / (D * (w + 0.192) * fc));
        } else {
            const double A = 0.127 * Np / (D * fc * (w + 0.32));
            const double B = (2.92 * Mp / (D * fc) + 0.62 * n * n) / (w + 0.32);
            x = std::sqrt(A * A + B) - A;
        }
    }
    if (result < x * D) result = x * D;
    if (result < area / 2) result = area / 2;
    if (result > area) result = area;
}

void EndSectionValues(double& result, double betaX, double betaY, double b, double h,
                      const model::VerticalRebarRecord& r) {
    using R = model::VerticalRebarRecord;
    result = 0;
    EndSectionArea(result, r.Get(R::CaseMajorMomentX(1)) * betaX, r.Get(R::CaseAxialForceX(1)), h, b, h);
    EndSectionArea(result, r.Get(R::CaseMajorMomentX(2)) * betaX, r.Get(R::CaseAxialForceX(2)), h, b, h);
    EndSectionArea(result, r.Get(R::CaseMajorMomentY(1)) * betaY, r.Get(R::CaseAxialForceX(1)), b, b, h);
    EndSectionArea(result, r.Get(R::CaseMajorMomentY(2)) * betaY, r.Get(R::CaseAxialForceY(2)), b, b, h);
}

}  // namespace engineering

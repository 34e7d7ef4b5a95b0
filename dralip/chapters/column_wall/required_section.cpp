#include "dralip/chapters/column_wall/required_section.h"

#include <cmath>

#include "common/helpers/materials.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::column_wall {

using model::Model;
using model::VerticalRebarRecord;

namespace {

// The option that asks for the required section area.
int RequiredSectionOption() { return static_cast<int>(model::Options.Value[12][13]); }

}  // namespace

SectionMaterial ColumnSectionMaterial(int material) {
    common::SetElementMaterial(material);
    const common::MaterialState& s = common::Materials;
    const double fck = common::ConcreteStrength(s.CurrentConcreteClass), fyk = common::SteelStrength(s.CurrentSteelClass);
    const double steelFactor = s.SteelMaterialFactor, concreteFactor = common::MaterialFactor(3);
    SectionMaterial m;
    m.Fs = steelFactor != 0 ? fyk * 1.15 / steelFactor : 0;
    m.Fc = concreteFactor != 0 ? fck * 1.5 / concreteFactor : 0;
    return m;
}

bool SectionAreaForForces(double& area, double b, double h, const SectionMaterial& m, double moment, double axial, double d, bool compute) {
    if (!compute) {
        area = b * h;
        return true;
    }
    if (b <= 0 || h <= 0 || d <= 0 || m.Fc <= 0 || m.Fs <= 0) return false;
    const double fc = m.Fc, k = 0.005 * m.Fs / fc;
    const double mp = std::fabs(moment) * 100000, np = std::fabs(axial) * 1000;
    const auto nu = static_cast<float>(np / (b * fc * h));
    float x = 0;
    if (nu < 0.2f) {
        const auto p = static_cast<float>(0.74 * np / (k * d * fc));
        const auto q = static_cast<float>((2.86 * mp / (d * fc) + 2.92 * std::pow(np / (d * fc), 2)) / k);
        x = std::sqrt(p * p + q) - p;
    } else if (nu <= 0.3f) {
        x = static_cast<float>(std::sqrt(2.92 * mp / (d * fc * (k + 0.192))));
    } else {
        const auto p = static_cast<float>(0.127 * np / (d * fc * (k + 0.32)));
        const auto q = static_cast<float>((2.92 * mp / (d * fc) + 0.62 * std::pow(np / (d * fc), 2)) / (k + 0.32));
        x = std::sqrt(p * p + q) - p;
    }
    if (area < x * d) area = x * d;
    if (area < b * h / 2) area = b * h / 2;
    if (area > b * h) area = b * h;
    return true;
}

std::optional<double> RequiredColumnSectionArea(std::int32_t c, const VerticalRebarRecord& r, double bx, double by) {
    const model::ColumnEntry& e = Model.ColumnTable[c];
    return RequiredSectionArea(e.SizeX, e.SizeY, e.MaterialNumber, r, bx, by);
}

std::optional<double> RequiredSectionArea(double b, double h, int material, const VerticalRebarRecord& r, double bx, double by) {
    const double concreteClass = common::Materials.CurrentConcreteClass;
    const bool compute = RequiredSectionOption() > 0 || (concreteClass > 5 && ColumnWallSettings.OwnMaterialSectionFlag == 1);
    const SectionMaterial m = compute ? ColumnSectionMaterial(material) : SectionMaterial{};
    double area = 0;
    const struct {
        double moment, axial, d;
    } cases[4] = {{r.Get(VerticalRebarRecord::CaseMajorMomentX(1)) * bx, r.Get(VerticalRebarRecord::CaseAxialForceX(1)), h},
                  {r.Get(VerticalRebarRecord::CaseMajorMomentX(2)) * bx, r.Get(VerticalRebarRecord::CaseAxialForceX(2)), h},
                  {r.Get(VerticalRebarRecord::CaseMajorMomentY(1)) * by, r.Get(VerticalRebarRecord::CaseAxialForceX(1)), b},
                  {r.Get(VerticalRebarRecord::CaseMajorMomentY(2)) * by, r.Get(VerticalRebarRecord::CaseAxialForceY(2)), b}};
    for (const auto& k : cases)
        if (!SectionAreaForForces(area, b, h, m, k.moment, k.axial, k.d, compute)) return std::nullopt;
    return area;
}

}  // namespace dralip::column_wall

/*
 * Reduces the section check of a column or wall panel to four cases, two combinations in each of
 * the two directions, and passes them one after another to a shared end-section routine. One
 * running area goes through the four calls, so each case starts from what the earlier ones left
 * behind. The column entry point only looks up the size and the material and hands over to the
 * general one.
 */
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
    return engineering::CurrentSectionStrengths(common::Materials.SteelMaterialFactor);
}

bool SectionAreaForForces(double& area, double b, double h, const SectionMaterial& m, double moment, double axial, double d, bool compute) {
    engineering::EndSectionRules rules;
    rules.Compute = compute;
    rules.SinglePrecision = true;
    rules.UnsizedGivesNoArea = true;
    return engineering::EndSectionAreaFor(area, moment, axial, d, b, h, m, rules);
}

std::optional<double> RequiredColumnSectionArea(std::int32_t c, const VerticalRebarRecord& r, double bx, double by) {
    const model::ColumnEntry& e = Model.ColumnTable[c];
    return RequiredSectionArea(e.SizeX, e.SizeY, e.MaterialNumber, r, bx, by);
}

std::optional<double> RequiredSectionArea(double b, double h, int material, const VerticalRebarRecord& r, double bx, double by) {
    const double concreteClass = common::Materials.CurrentConcreteClass;
    // The concrete class tested here is the one current on entry. ColumnSectionMaterial makes the
    // element's own material current, so it has to stay below this test.
    const bool compute = RequiredSectionOption() > 0 || (concreteClass > 5 && ColumnWallSettings.OwnMaterialSectionFlag == 1);
    const SectionMaterial m = compute ? ColumnSectionMaterial(material) : SectionMaterial{};
    double area = 0;
    const struct {
        double moment, axial, d;
    } cases[4] = {{r.Get(VerticalRebarRecord::CaseMajorMomentX(1)) * bx, r.Get(VerticalRebarRecord::CaseAxialForceX(1)), h},
                  {r.Get(VerticalRebarRecord::CaseMajorMomentX(2)) * bx, r.Get(VerticalRebarRecord::CaseAxialForceX(2)), h},
                  {r.Get(VerticalRebarRecord::CaseMajorMomentY(1)) * by, r.Get(VerticalRebarRecord::CaseAxialForceX(1)), b},
                  {r.Get(VerticalRebarRecord::CaseMajorMomentY(2)) * by, r.Get(VerticalRebarRecord::CaseAxialForceY(2)), b}};
    // The first case that cannot be computed ends the run with no value, so an area built from
    // only part of the cases never reaches the caller.
    for (const auto& k : cases)
        if (!SectionAreaForForces(area, b, h, m, k.moment, k.axial, k.d, compute)) return std::nullopt;
    return area;
}

}  // namespace dralip::column_wall

// A wall panel whose end columns are of structural steel (the demo's
// steelPanelEnd: a material set of class value 2400 and steel class 7), read
// through the printing program's start-up: each end column's tension in the
// panel's moment capacity takes its whole section as steel, the zone ratio
// still taken with that section as concrete, and the friction steel term of
// the panel's storey counts the whole sections.

#include <cstdint>

#include "beam_shear_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/member_checks/column_section_areas.h"
#include "dralip/chapters/shear_punching/wall_shear_factors.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;
using B = model::BeamRecord;

class PanelSteelEndTest : public BeamShearFixture {
protected:
    static demo::BuildingSpec WithSteelEnds(demo::BuildingSpec s) {
        s.steelPanelEnd = true;
        return s;
    }
    demo::BuildingSpec Spec() const override { return WithSteelEnds(WallShearSpec(BeamShearFixture::Spec())); }
    // The line of panel record 1 and its ".BEA" record.
    std::int32_t FirstPanelLine(B& br) {
        VM pan;
        rt::Get(model::PanelFileNo, 1, pan);
        const std::int32_t beam = pan.Get(VM::PanelLink);
        rt::Get(model::BeamFileNo, beam, br);
        return beam;
    }
};

// The demo's first panel stands on the line of a 30 cm wide beam between two
// 40 × 40 columns whose supports reach 0.20 m to each side of the axis
// crossing. Each end: Az = 30·100·(0.20 + 0.20) = 1200 cm², Ag = 40·40 =
// 1600 cm², ratio = 1200/1600 = 0.75 taken first; then As = Ag = 1600 and
// fy = the set's class value 2400, so T = 0.75·1600·2400/1000 = 2880 t and
// As·fy = 1600·2400 = 3 840 000 kgf. A concrete column of the same section
// would give T = 0.75·As·fy/1000 with its bars alone.
TEST_F(PanelSteelEndTest, EachEndColumnCountsItsWholeSectionAsSteel) {
    ASSERT_GE(model::ResultFiles.PanelRecordCount, 1);
    B br;
    const std::int32_t beam = FirstPanelLine(br);
    const model::ProjectModel& m = model::Model;
    const model::BeamEntry& e = m.BeamTable[beam];
    ASSERT_FLOAT_EQ(e.Width, 30);
    struct End {
        const char* name;
        std::int32_t column;
        double zone;  // m
    };
    const End ends[] = {{"start", br.Get(B::StartColumn), br.Get(B::StartSupportOuter) + br.Get(B::StartSupportInner)},
                        {"end", br.Get(B::EndColumn), br.Get(B::EndSupportInner) + br.Get(B::EndSupportOuter)}};
    for (const End& end : ends) {
        SCOPED_TRACE(end.name);
        ASSERT_TRUE(m.ColumnTable.InRange(end.column));
        common::SetElementMaterial(m.ColumnTable[end.column].MaterialNumber);
        const common::MaterialState& mat = common::Materials;
        ASSERT_EQ(mat.CurrentSteelClass, 7);
        ASSERT_FLOAT_EQ(mat.ConcreteClassStrength[mat.CurrentConcreteClass], demo::SteelPanelEndStrength);
        ASSERT_FLOAT_EQ(mat.SteelClassStrength[7], demo::SteelPanelEndStrength);
        ASSERT_NEAR(end.zone, 0.40, 1e-6);
        const member_checks::ColumnAreas areas = member_checks::ColumnSectionAreas(end.column, false);
        ASSERT_NEAR(areas.Concrete, 1600, 1e-6);
        const shear_punching::BoundaryTension t = shear_punching::BoundaryMemberTension(
            e.Width * 100 * end.zone, areas, mat.SteelClassStrength[7], mat.ConcreteClassStrength[mat.CurrentConcreteClass],
            mat.CurrentSteelClass);
        EXPECT_NEAR(t.Tension, 2880, 1e-3);
        EXPECT_NEAR(t.SteelForce, 3840000, 1e-1);
        // The same section as concrete keeps its bars only.
        const shear_punching::BoundaryTension concrete =
            shear_punching::BoundaryMemberTension(e.Width * 100 * end.zone, areas, 4200, 250, 3);
        EXPECT_NEAR(concrete.Tension, 0.75 * areas.Steel * 4200 / 1000, 1e-5);
        EXPECT_LT(areas.Steel, 100);
    }
}

// The friction steel term of the panel's own storey: both end columns'
// As·fy, (3 840 000 + 3 840 000) / 1000 = 7680 t, over the steel material
// factor that the last end column's material leaves (the project's 1.15):
// 7680 / 1.15 = 6678.26 t.
TEST_F(PanelSteelEndTest, TheFrictionTermCountsTheWholeSteelSections) {
    double alpha = 1, beta = 1, hwlw = 1;
    std::int16_t caseX = 9, caseY = 11;
    shear_punching::PanelShearFactors(1, 1, alpha, beta, caseX, caseY, hwlw);
    ASSERT_FLOAT_EQ(common::Materials.SteelMaterialFactor, 1.15f);
    EXPECT_NEAR(shear_punching::WallShearFactorResult.PanelFriction, 7680 / 1.15, 1e-3);
}

}  // namespace
}  // namespace dralip::test

// The shears a wall's shear check starts from, as both programs gather them
// from its ".COL" record: the load cases, the other direction's share, the
// factored gravity shear's factors by the design method and the further
// earthquake pair. Worked by hand.

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "engineering/walls/wall_shear_core.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"

namespace engineering {
namespace {

using VM = model::VerticalMemberRecord;

// X: G 10, Q 5; Y: G -4, the third gravity case -2; X earthquake 6 (case 9),
// Y earthquake 8 (case 11); the further pair 20 (X, case 16) and 1 (case 17).
VM Record() {
    VM r;
    r.Set(VM::ShearX, 1, 10.0f);
    r.Set(VM::ShearX, 2, 5.0f);
    r.Set(VM::ShearX, 9, 6.0f);
    r.Set(VM::ShearX, 11, 2.0f);
    r.Set(VM::ShearX, 16, 20.0f);
    r.Set(VM::ShearX, 17, 1.0f);
    r.Set(VM::ShearY, 1, -4.0f);
    r.Set(VM::ShearY, 3, -2.0f);
    r.Set(VM::ShearY, 11, 8.0f);
    return r;
}

TEST(WallShearCore, TheRecordsShearsWithTheDesignsGravityFactors) {
    const struct {
        const char* name;
        std::int16_t method;  // 0 working stresses, 1 ultimate strength
        bool twoStage;
        double G, Q;
        double FX, VdX, VdY;
    } cases[] = {
        // GX = 15, GY = 6; FX = 1.4 x 10 + 1.6 x 5 = 22, FY = |-5.6 - 3.2| = 8.8;
        // VdX = max(15 + 6 + 0.3 x 2, 15 + 2 + 0.3 x 6, 22) = 22;
        // VdY = 6 + 8 = 14.
        {"ultimate", 1, false, 1.4, 1.6, 22, 22, 14},
        // FX = 15 and FY = 6: VdX = 15 + 6 + 0.6 = 21.6.
        {"working stresses", 0, false, 1, 1, 15, 21.6, 14},
        // The further pair: 15 + 20 + 0.3 x 1 = 35.3.
        {"further pair", 0, true, 1, 1, 15, 35.3, 14},
    };
    const auto savedMaterials = common::Materials;
    const auto savedSystem = model::Model.Setting10_7;
    const auto savedFloors = model::Model.FloorCount;
    // A wall-carried slab system analyses in two stages.
    model::Model.FloorCount = 1;
    model::CodeTables.DesignDeadFactor = 1.4f;
    model::CodeTables.DesignLiveFactor = 1.6f;
    for (const auto& c : cases) {
        common::Materials.DesignMethod = c.method;
        model::Model.Setting10_7 = c.twoStage ? 2 : 1;
        const WallCaseShears s = WallCaseShearsOf(Record(), 0.3);
        EXPECT_NEAR(s.GravityG, c.G, 1e-6) << c.name;
        EXPECT_NEAR(s.GravityQ, c.Q, 1e-6) << c.name;
        EXPECT_EQ(s.ExtraCases, c.twoStage) << c.name;
        EXPECT_DOUBLE_EQ(s.VX[16], 20) << c.name;
        const WallDesignShears d = WallDesignShearsOf(s);
        EXPECT_NEAR(d.GX, 15, 1e-9) << c.name;
        EXPECT_NEAR(d.FX, c.FX, 1e-5) << c.name;
        EXPECT_NEAR(d.VdX, c.VdX, 1e-5) << c.name;
        EXPECT_NEAR(d.VdY, c.VdY, 1e-5) << c.name;
    }
    common::Materials = savedMaterials;
    model::Model.Setting10_7 = savedSystem;
    model::Model.FloorCount = savedFloors;
}

}  // namespace
}  // namespace engineering

// The limit of a demo column's capacity shears read through the real
// readers: under working stress design its gravity shear is that of the
// unfactored cases, as the printed column shear chapter takes it; the
// upper limit of its shear resistance under the 2018 code.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engineering/design/column_limit_shear.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/checks/capacity_shear.h"
#include "virmon/checks/column_shear_check.h"
#include "virmon/design/column_run.h"
#include "virmon/startup/project_values.h"

namespace {

using VM = model::VerticalMemberRecord;

class DemoCapacityShearLimit : public testing::Test {
protected:
    testing_support::TempFolder dir;

    void Open(const std::vector<std::string>& variant) {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, variant));
        model::ResultFiles = model::ResultFileState{};
        ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(model::Paths.ProjectBasePath);
        model::OpenWallCriticalHeightFile(model::Paths.ProjectBasePath);
        model::PrepareElementRecords();
        virmon::LoadProjectValues();
    }
    void TearDown() override {
        virmon::ColumnRun.WallShearFactorOption = 0;
        rt::Files.CloseAll();
    }

    // The limit shears of the column's record with the gravity factors g, q.
    static void LimitWith(std::int32_t column, double g, double q, double& x, double& y) {
        VM col;
        rt::Get(model::ColumnFileNo, column, col);
        engineering::LimitShearInput l = engineering::ColumnLimitShearInput(column, col);
        l.GravityFactorG = g;
        l.GravityFactorQ = q;
        engineering::LimitShears(l, x, y);
    }
};

TEST_F(DemoCapacityShearLimit, WorkingStressTakesTheGravityCasesUnfactored) {
    struct Case {
        std::vector<std::string> variant;
        bool ultimate;
    };
    for (const Case& c : {Case{{}, true}, Case{{"--beam-values", "working-stress"}, false}}) {
        SCOPED_TRACE(c.ultimate ? "ultimate strength" : "working stress");
        Open(c.variant);
        ASSERT_EQ(common::Materials.DesignMethod != 0, c.ultimate);
        virmon::ColumnRun.WallShearFactorOption = 1.0;
        const double G = model::CodeTables.DesignDeadFactor, Q = model::CodeTables.DesignLiveFactor;
        ASSERT_NE(G, 1.0);  // else the two rules could not be told apart
        // The demo's first column given gravity shears of 2 t and 1 t in X
        // and its earthquake shears made small, so that its factored gravity
        // shear sets the limit in X.
        const std::int32_t column = 1;
        VM col;
        rt::Get(model::ColumnFileNo, column, col);
        col.Set(VM::ShearX, 1, 2.0f);
        col.Set(VM::ShearX, 2, 1.0f);
        for (int k = 9; k <= 12; ++k) {
            col.Set(VM::ShearX, k, 0.01f * col.Get(VM::ShearX, k));
            col.Set(VM::ShearY, k, 0.01f * col.Get(VM::ShearY, k));
        }
        rt::Put(model::ColumnFileNo, column, col);
        double x = 0, y = 0, fx = 0, fy = 0;
        LimitWith(column, 1, 1, x, y);
        LimitWith(column, G, Q, fx, fy);
        ASSERT_GT(fx, x + 0.001);
        virmon::CapacityShearInput in;
        virmon::CapacityShear out;
        virmon::ColumnCapacityShear(column, 0, 3, 3, 0, 0, in, out);
        ASSERT_TRUE(in.LimitOn);
        EXPECT_NEAR(out.LimitX, c.ultimate ? fx : x, 1e-6);
        EXPECT_NEAR(out.LimitY, c.ultimate ? fy : y, 1e-6);
    }
}

// The upper limit of the column's shear resistance under the 2018 seismic
// code: 0.85 √fck with fck in MPa (0.85 x 10.197 x √(fck / 10) in kgf/cm²),
// as the printed column shear chapter takes it.
TEST_F(DemoCapacityShearLimit, TheNewCodeLimitTakesTheStrengthInMegapascals) {
    Open({"--code", "TBDY2018"});
    ASSERT_EQ(common::Materials.SeismicCodeIndex, 6);
    ASSERT_NE(common::Materials.DesignCodeIndex, 3);
    const std::int32_t column = 1;
    virmon::ColumnShearCheck(column, 0);
    const virmon::ColumnShearState& w = virmon::ColumnShear;
    ASSERT_FALSE(w.Skipped);
    ASSERT_TRUE(w.CapacityBranch);
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    common::SetElementMaterial(e.MaterialNumber);
    const double fck = common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass];
    ASSERT_GT(fck, 100);
    // The demo's first column is a rectangle: Ac = b x h.
    const double Ac = static_cast<double>(e.SizeX) * e.SizeY;
    EXPECT_NEAR(w.Resistance.Vmax, 0.85 * 10.197 * std::sqrt(fck / 10) * Ac / 1000, 1e-6);
    // Each direction's resistance stays within it.
    EXPECT_LE(w.Resistance.VrX, w.Resistance.Vmax);
    EXPECT_LE(w.Resistance.VrY, w.Resistance.Vmax);
    virmon::ColumnShear = virmon::ColumnShearState{};
}

}  // namespace

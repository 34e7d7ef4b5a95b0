// The upper limit of a demo column's shear resistance under the 2018
// seismic code, read through the real readers: 0.85 √fck with fck in MPa
// (0.85 x 10.197 x √(fck / 10) in kgf/cm²), as the printed column shear
// chapter takes it.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/checks/column_shear_check.h"
#include "virmon/startup/project_values.h"

namespace {

class DemoColumnShearLimit : public testing::Test {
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
        virmon::ColumnShear = virmon::ColumnShearState{};
        rt::Files.CloseAll();
    }
};

TEST_F(DemoColumnShearLimit, TheNewCodeLimitTakesTheStrengthInMegapascals) {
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
}

}  // namespace

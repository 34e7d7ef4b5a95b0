// The concrete's share Vc of a wall panel's soil strip under both codes,
// on the default demo's ten basement panels (30 cm walls, 3 cm cover):
// with a weak concrete the strips' design shear lies just above Vc, and
// the tie count is round(1000 (Vd - Vc) / Vs) + 1, above the least 4.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/helpers/materials_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/helper_copies.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/environment.h"
#include "support/temp_folder.h"
#include "virmon/building/building_services.h"
#include "virmon/startup/project_values.h"

namespace virmon {
namespace {

using B = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class PanelStripConcreteShare : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir));
        model::RefreshHelperCopies();
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::PrepareElementRecords();
        LoadProjectValues();
        BuildingChecks = BuildingCheckState{};
        kept = common::Materials;
        keptTables = model::CodeTables;
        keptCode = model::Options.Value[22][2];
        keptZone = model::Model.ZoneCoefficient;
        const std::int32_t divisor = model::Model.BeamDivisor > 0 ? model::Model.BeamDivisor : 100;
        for (std::int32_t i = 1; i <= model::ResultFiles.PanelRecordCount; ++i) {
            VM w;
            rt::Get(model::PanelFileNo, i, w);
            if (model::Model.BeamTable[w.Get(VM::PanelLink)].Number / divisor == 1) basement.push_back(i);
        }
    }
    void TearDown() override {
        common::Materials = kept;
        model::CodeTables = keptTables;
        model::Options.Value[22][2] = keptCode;
        model::Model.ZoneCoefficient = keptZone;
        rt::Files.CloseAll();
    }
    static double DesignShear(std::int32_t i) {
        VM w;
        rt::Get(model::PanelFileNo, i, w);
        B b;
        rt::Get(model::BeamFileNo, w.Get(VM::PanelLink), b);
        return std::max({b.Get(B::LeftShear, 8), b.Get(B::RightShear, 8), b.Get(B::LeftShear, 21), b.Get(B::RightShear, 21)});
    }
    common::MaterialState kept;
    model::CodeTableState keptTables;
    double keptCode = 0;
    float keptZone = 0;
    std::vector<std::int32_t> basement;
};

// Every concrete class at 0.01 kg/cm2 (root 0.1), every steel class at
// 420 kg/cm2, ultimate strength design, Ac = 100 x 30 = 3000 cm2, ties of
// 8 mm (0.00785 x 64 = 0.5024 cm2) across 30 - 2 x 3 = 24 cm:
//  TS500 (gc 1.5, gs 1.15): fctd = 1.106 x 0.1 / 1.5 = 0.073733;
//    Vc = 0.65 x 0.073733 x 3000 / 1000 = 0.14378 t;
//    Vs = 24 x 0.5024 x 420 / 1.15 / 100 = 44.036 kg.
//  ACI 318 (fyd = 420, so Vs = 24 x 0.5024 x 420 / 100 = 50.642 kg), each
//    panel's N = 1.2 x 25 + 1.6 x 7.5 = 42 t, 1 + 42 / 3000 / 0.14 = 1.1:
//    with seismic load phi = entry 5 = 0.75:
//      Vc = 0.75 x 0.5376 x 0.1 x 3 x 1.1 = 0.133056 t;
//    without (ZoneCoefficient 0) phi = entry 4 = 0.5: Vc = 0.088704 t.
TEST_F(PanelStripConcreteShare, TheTieCountFollowsTheExcessOverTheConcreteShare) {
    ASSERT_EQ(basement.size(), 10u);
    ASSERT_EQ(model::Options.Value[12][1], 3);
    const struct {
        int code;
        double zone;
        double Vc;  // t
        double Vs;  // kg
    } cases[] = {{0, 0.3, 0.14378, 44.036}, {3, 0.3, 0.133056, 50.642}, {3, 0, 0.088704, 50.642}};
    for (const auto& c : cases) {
        common::Materials = kept;
        common::MaterialState& m = common::Materials;
        for (int k = 0; k <= 20; ++k) m.ConcreteClassStrength[k] = 0.01f;
        for (int k = 0; k <= 10; ++k) m.SteelClassStrength[k] = 420;
        // Ties of a steel class of their own (4) whatever the wall's material.
        for (int k = 0; k <= 10; ++k) m.MaterialTable[k].StirrupClass = 4;
        m.BeamColumnStirrupClass = 4;
        m.DesignMethod = 1;
        m.DesignCodeIndex = c.code;
        m.ConcreteMaterialFactor = 1.5f;
        m.SteelMaterialFactor = 1.15f;
        model::Options.Value[22][2] = c.code;
        model::Model.ZoneCoefficient = static_cast<float>(c.zone);
        model::CodeTables.PhiFactors[4] = 0.5f;
        model::CodeTables.PhiFactors[5] = 0.75f;
        model::CodeTables.DesignDeadFactor = 1.2f;
        model::CodeTables.DesignLiveFactor = 1.6f;
        for (const std::int32_t i : basement) {
            VM w;
            rt::Get(model::PanelFileNo, i, w);
            w.Set(VM::AxialForce, 1, 25.0f);
            w.Set(VM::AxialForce, 2, 7.5f);
            rt::Put(model::PanelFileNo, i, w);
            VR r;
            rt::Get(model::PanelRebarFileNo, i, r);
            r.Set(VR::TieDiameter, std::int16_t{8});
            r.Set(VR::WallTieCount, std::int16_t{0});
            r.Set(VR::WallTieDiameter, std::int16_t{0});
            rt::Put(model::PanelRebarFileNo, i, r);
        }
        UpdateBeamWallRecords();
        int above4 = 0, within = 0;
        for (const std::int32_t i : basement) {
            const double Vd = DesignShear(i);
            VR r;
            rt::Get(model::PanelRebarFileNo, i, r);
            if (Vd <= c.Vc) {
                ++within;
                EXPECT_EQ(r.Get(VR::WallTieDiameter), 0) << c.code << ' ' << c.zone << ' ' << i;
                continue;
            }
            const int n = static_cast<int>(std::nearbyint(1000 * (Vd - c.Vc) / c.Vs)) + 1;
            if (n > 4) ++above4;
            EXPECT_EQ(r.Get(VR::WallTieCount), std::max(n, 4)) << c.code << ' ' << c.zone << ' ' << i << ' ' << Vd;
            EXPECT_EQ(r.Get(VR::WallTieDiameter), 8) << c.code << ' ' << c.zone << ' ' << i;
        }
        EXPECT_GT(above4, 0) << c.code << ' ' << c.zone;
        (void)within;
    }
}

}  // namespace
}  // namespace virmon

// The working joint of the demo's rectangular wall-like column: a short
// joint with the dowel design asked for turns a mesh web (or a web without
// bars) into 12 mm dowel bars, stores their count and judges the joint with
// the stirrup steel; a joint whose capacity equals its demand does not fail.

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/joint_friction_check.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class WallJointDowels : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        WallJoint = JointFrictionValues{};
        libraries = model::BarLibraries;
        settings = DesignSettings;
        seismic = common::Materials.SeismicCodeIndex;
    }
    void TearDown() override {
        model::BarLibraries = libraries;
        DesignSettings = settings;
        common::Materials.SeismicCodeIndex = seismic;
        StartupFixture::TearDown();
    }
    std::int32_t WallColumn() const {
        VM r;
        for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
            rt::Get(model::ColumnFileNo, i, r);
            if (r.Get(VM::WallDirection) != 0 && r.Get(VM::PanelLink) < 1) return i;
        }
        return 0;
    }
    // The wall's records in the shared buffers, without axial forces (so
    // both joint compressions are 0), with six 16 mm bars at each end and
    // the web given.
    void Load(std::int32_t w, std::int16_t webCode, std::int16_t webCount) {
        VM& col = model::WorkBuffers.Vertical[0];
        VR& rec = model::WorkBuffers.Rebar[0];
        rt::Get(model::ColumnFileNo, w, col);
        rt::Get(model::VerticalRebarFileNo, w, rec);
        for (int k = 1; k <= 22; ++k) col.Set(VM::AxialForce, k, 0.0f);
        rec.Set(VR::MainBarCount, 6);
        rec.Set(VR::MainBarDiameter, 16);
        rec.Set(VR::WebBarCode, webCode);
        rec.Set(VR::WebBarCount, webCount);
        rec.Set(VR::CheckFlags, 0);
        rt::Put(model::VerticalRebarFileNo, w, rec);
    }
    model::BarLibraryState libraries;
    DesignRunSettings settings;
    int seismic = 0;
};

TEST_F(WallJointDowels, AShortJointTurnsItsWebIntoTwelveMillimetreDowels) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t w = WallColumn();
    ASSERT_GT(w, 0);
    auto& mat = common::Materials;
    common::SetElementMaterial(Model.ColumnTable[w].MaterialNumber);
    ASSERT_NE(mat.DesignCodeIndex, 3);
    mat.SeismicCodeIndex = 5;  // the capacity mu N + As fyd
    DesignSettings.ConcreteFrictionFactor = 1.0;
    DesignSettings.DesignStateFlags = 8;  // the dowel design
    model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[1];
    mesh.MeshDiameter1 = 5;
    mesh.MeshSpacing1 = 150;
    mesh.BarsPerPlace1 = 1;
    ColumnRunWork.WallWebLength = 150;
    const double stirrupFyd = common::SteelStrength(mat.CurrentStirrupClass) / mat.SteelMaterialFactor;

    // N = 0. End bars 2 x 6 x 16² / 127.3 = 24.1319 cm².
    //  mesh web: 150 / 15 = 10 bars of 5 mm a face, As = 24.1319 + 2 x 250 / 127.3
    //  = 28.0597, 28.0597 x 4 = 112.2 t < 150; no web bars: 24.1319 x 4 = 96.5 t < 150.
    // Asreq = 150 x 1000 / 4000 - 24.1319 = 13.3681; one pair of 12 mm bars
    // 2 x 144 / 127.3 = 2.26237, nv = Int(5.909) + 1 = 6;
    // As = 2 x (6 x 256 + 6 x 144) / 127.3 = 37.7062 cm², with the stirrup steel.
    const struct {
        std::int16_t code, count;
        const char* why;
    } cases[] = {{10001, 0, "mesh web"}, {0, 0, "web without bars"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Load(w, c.code, c.count);
        WorkingJointCheck(w, 1, 150, 0, 5000, 4000, 10, 0);
        EXPECT_TRUE(WallJoint.Dowels);
        EXPECT_NEAR(WallJoint.As, 37.7062, 1e-4);
        EXPECT_NEAR(WallJoint.VrX, 37.7062 * stirrupFyd / 1000, 1e-3);
        VR stored;
        rt::Get(model::VerticalRebarFileNo, w, stored);
        EXPECT_EQ(stored.Get(VR::WebBarCode), 12);
        EXPECT_EQ(stored.Get(VR::WebBarCount), 6);
        EXPECT_EQ(WallJoint.Failed, 150 > WallJoint.VrX);
        EXPECT_EQ((stored.Get(VR::CheckFlags) & 8) != 0, 150 > WallJoint.VrX);
    }

    // No bars at all and no force: Vr = 0 = Vfd, shown short, no mark.
    Load(w, 0, 0);
    model::WorkBuffers.Rebar[0].Set(VR::MainBarCount, 0);
    WorkingJointCheck(w, 1, 0, 0, 5000, 4000, 10, 0);
    EXPECT_EQ(WallJoint.VrX, 0.0);
    EXPECT_FALSE(WallJoint.Dowels);
    EXPECT_FALSE(WallJoint.Failed);
    VR stored;
    rt::Get(model::VerticalRebarFileNo, w, stored);
    EXPECT_EQ(stored.Get(VR::CheckFlags) & 8, 0);
}

}  // namespace
}  // namespace virmon::test

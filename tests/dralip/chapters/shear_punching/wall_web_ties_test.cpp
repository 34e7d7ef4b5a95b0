// The web ties of the printed rows of column-type walls on the demo's walls
// read by the real readers: a wall along Y counts its web ties along its
// length (the viewer's check finds the same length, see
// tests/tools/checks/wall_web_ties_on_demo_test.cpp), a round wall has no
// ties of an outline, and the capacity-design shear comes through the named
// setting that switches it on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "beam_shear_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "dralip/chapters/shear_punching/wall_shear_factors.h"
#include "dralip/chapters/shear_punching/wall_shear_rows.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "dralip/engine/print_paths.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "support/environment.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class WallWebTiesTest : public BeamShearFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = WallShearSpec(BeamShearFixture::Spec());
        return s;
    }
    void SetUp() override {
        BeamShearFixture::SetUp();
        if (HasFatalFailure()) return;
        saved = shear_punching::ShearPunchingSettings;
    }
    void TearDown() override {
        shear_punching::ShearPunchingSettings = saved;
        BeamShearFixture::TearDown();
    }
    static std::int32_t Position(std::int32_t m) {
        const model::ProjectModel& pm = model::Model;
        return pm.ColumnTable[m].Number % std::max(pm.ColumnDivisor, 1);
    }
    // The lowest rectangular wall working in Y only whose depth is its length.
    static std::int32_t WallAlongY() {
        const model::ProjectModel& pm = model::Model;
        for (std::int32_t m = 1; m <= pm.ColumnCount; ++m) {
            VM v;
            rt::Get(model::ColumnFileNo, m, v);
            const model::ColumnEntry& e = pm.ColumnTable[m];
            if (v.Get(VM::WallDirection) == 2 && e.SizeY > e.SizeX && pm.NodeTable[Position(m)].Kind == 1) return m;
        }
        return 0;
    }
    // The concrete share 0.65 fctd A / 1000 of a shear area A (cm²).
    static double ConcreteShare(std::int32_t m, double A) {
        common::SetElementMaterial(model::Model.ColumnTable[m].MaterialNumber);
        const double fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        return 0.65 * 1.106 * std::sqrt(fc) / common::MaterialFactor(5) * A / 1000;
    }
    static double Fyd(std::int32_t m) {
        common::SetElementMaterial(model::Model.ColumnTable[m].MaterialNumber);
        return common::SteelStrength(common::Materials.CurrentStirrupClass) / common::Materials.CurrentSteelFactor;
    }
    shear_punching::ShearPunchingSettingValues saved;
};

// The demo's wall along Y, 35 x 150 with hoops of 10 mm at 20 cm in the web
// and 10 cm at the ends, cover 3 cm, bar spacing 25 cm at most and 25 tie
// diameters / 10 = 25 cm: its bars along the 150 cm length are
// Int(150 / 25) + 1 = 7, so 7 - 4 = 3 web ties cross the thickness in X,
// 3 x (35 - 3) = 96 cm of legs (the count across the thickness,
// Int(35 / 20) + 2 = 3, gave none). In X the shear strength is
//   Vc = 0.65 fctd (35 x 150) / 1000,
//   Vend = fyd 0.785 x 4 (35 - 3) / 10 / 1000 (the end hoops across it),
//   Vweb = fyd 0.785 x 96 / 20 / 1000.
TEST_F(WallWebTiesTest, AWallAlongYCountsItsWebTiesAlongItsLength) {
    auto& o = shear_punching::ShearPunchingSettings;
    o.WallShearAreaOption = 0;
    ASSERT_NE(common::Materials.DesignCodeIndex, 3);
    const std::int32_t m = WallAlongY();
    ASSERT_GT(m, 0);
    const model::ColumnEntry& e = model::Model.ColumnTable[m];
    ASSERT_EQ(e.SizeX, 35);
    ASSERT_EQ(e.SizeY, 150);
    ASSERT_EQ(o.LongitudinalCover, 3);
    ASSERT_EQ(o.WallBarSpacing, 25);
    ASSERT_EQ(o.WallTieSpacingFactor, 25);
    VR bars;
    rt::Get(model::VerticalRebarFileNo, m, bars);
    ASSERT_EQ(bars.Get(VR::TieDiameter), 10);
    ASSERT_EQ(bars.Get(VR::TieSpacing), 20);
    ASSERT_EQ(bars.Get(VR::TieSpacingConfined), 10);
    const double fyd = Fyd(m);
    const double expected = ConcreteShare(m, 35 * 150) + fyd * 0.785 * 4 * 32 / 10 / 1000 + fyd * 0.785 * 96 / 20 / 1000;
    EXPECT_NEAR(shear_punching::ColumnWallShearRows(m).X.Vr, expected, 1e-5);
}

// A round wall has no outline of its own in the polygon list: its rows take
// no end-zone or web legs, whatever outline the polygon entry at its index
// holds. The wall along Y made round (diameter 35, the solid circle of its
// first size): Vr = Vc = 0.65 fctd (pi 35² / 4) / 1000 in both directions.
TEST_F(WallWebTiesTest, ARoundWallTakesNoLegsOfAnotherMembersOutline) {
    model::ProjectModel& pm = model::Model;
    shear_punching::ShearPunchingSettings.WallShearAreaOption = 0;
    const std::int32_t m = WallAlongY();
    ASSERT_GT(m, 0);
    ASSERT_LE(m, pm.ColumnCount);
    // An outline at the wall's index of the polygon list, as the demo's
    // polygon columns give one.
    std::int32_t tag = 0;
    for (std::int32_t k = 1; k <= 100 && tag == 0; ++k) tag = pm.PolygonColumnTable[k].OutlineTag;
    ASSERT_NE(tag, 0);
    const auto savedEntry = pm.PolygonColumnTable[m];
    pm.PolygonColumnTable[m].OutlineTag = tag;
    const std::int32_t n = Position(m);
    const auto kind = pm.NodeTable[n].Kind;
    pm.NodeTable[n].Kind = 2;
    const shear_punching::ColumnWallRows rows = shear_punching::ColumnWallShearRows(m);
    pm.NodeTable[n].Kind = kind;
    pm.PolygonColumnTable[m] = savedEntry;
    const double Vc = ConcreteShare(m, std::acos(-1.0) * 35 * 35 / 4);
    EXPECT_NEAR(rows.X.Vr, Vc, 1e-6);
    EXPECT_NEAR(rows.Y.Vr, Vc, 1e-6);
}

// The capacity-design shear of a slender wall is switched on by the named
// setting "ColumnWallShearFactorOption" (no file holds it; its row's 0
// leaves Ve = Vd). The lowest slender wall along X given a gravity shear of
// 1 t and earthquake shears of +-150 t in X and +-20 t in Y, no orthogonal
// share: Vd = 1 + 150 = 151 t; the limit 1 + (R / 2) 150 with the project's
// R = 8, 1 + 4 x 150 = 601 t; Ve = min(151 â Bv, 601) with the wall's
// moment ratio â and dynamic factor Bv.
class WallCapacityDesignSettingTest : public WallWebTiesTest {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.File("store").c_str());
        WallWebTiesTest::SetUp();
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
        WallWebTiesTest::TearDown();
    }
    testing_support::TempFolder store;
};

TEST_F(WallCapacityDesignSettingTest, TheNamedSettingTurnsOnTheCapacityDesignShear) {
    model::ProjectModel& pm = model::Model;
    std::int32_t m = 0;
    for (std::int32_t k = 1; k <= pm.ColumnCount && m == 0; ++k) {
        VM v;
        rt::Get(model::ColumnFileNo, k, v);
        if (v.Get(VM::WallDirection) == 1 && pm.NodeTable[Position(k)].Kind == 1 &&
            shear_punching::ColumnWallShearRows(k).Y.Label == "\xA1Hw/Lw>2")
            m = k;
    }
    ASSERT_GT(m, 0);
    ASSERT_LE(SeismicCodeIndex(), 5);
    ASSERT_EQ(common::MemberBehaviourFactorX(pm.ColumnTable[m].BehaviourFactor), 8.0f);
    pm.ColumnTable[m].OrthogonalFlag = 0;
    VM r;
    rt::Get(model::ColumnFileNo, m, r);
    for (int k = 1; k <= 22; ++k) {
        r.Set(VM::ShearX, k, 0.0f);
        r.Set(VM::ShearY, k, 0.0f);
    }
    r.Set(VM::ShearX, 1, 1.0f);
    r.Set(VM::ShearX, 9, 150.0f);
    r.Set(VM::ShearX, 10, -150.0f);
    r.Set(VM::ShearY, 11, 20.0f);
    r.Set(VM::ShearY, 12, -20.0f);
    rt::Put(model::ColumnFileNo, m, r);

    // The row's default: Ve = Vd.
    shear_punching::LoadShearPunchingSettings();
    ASSERT_EQ(shear_punching::ShearPunchingSettings.WallShearCapOption, 0);
    shear_punching::ColumnWallRows rows = shear_punching::ColumnWallShearRows(m);
    EXPECT_NEAR(rows.X.Vd, 151, 1e-4);
    EXPECT_NEAR(rows.X.Ve, 151, 1e-4);

    // The engineer's 1 in the settings store.
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ColumnWallShearFactorOption", "1");
    model::LoadNamedSettingsFromStore();
    shear_punching::LoadShearPunchingSettings();
    rows = shear_punching::ColumnWallShearRows(m);
    EXPECT_NEAR(rows.X.Vd, 151, 1e-4);
    // The wall's moment ratio at this storey is large (its design moment
    // small), so the limit governs: Ve = 601 t.
    ASSERT_GT(151 * rows.X.Alpha * rows.X.Bv, 601.0) << rows.X.Alpha << " " << rows.X.Bv;
    EXPECT_NEAR(rows.X.Ve, 601, 1e-4);
    // Y works in no wall direction of this member: Ve = Vd = 20 there.
    EXPECT_NEAR(rows.Y.Ve, rows.Y.Vd, 1e-9);
}

// Bit value 2 of the named setting "PanelWallShearOptionBits" (the capacity
// floor) raises a wall's limit shear to half the limit shear of its stack.
// The same slender wall (Vd = 151 t, own limit 601 t) under the capacity-
// design shear; its stack's earthquake moments cleared but for 10 t·m at the
// foot of the wall above it, whose storey thus holds the stack's largest
// moment, and that wall's shears 0 but for +-400 t in X: the stack's limit
// shear kX 400 + |V1 + V2| = 4 x 400 + 0 = 1600 t (no orthogonal share), so
// the floor lifts the wall's limit from 601 to 1600 / 2 = 800 t, and Ve =
// min(151 â Bv, 800).
TEST_F(WallCapacityDesignSettingTest, TheCapacityFloorIsHalfTheStacksLimitShear) {
    model::ProjectModel& pm = model::Model;
    std::int32_t m = 0;
    for (std::int32_t k = 1; k <= pm.ColumnCount && m == 0; ++k) {
        VM v;
        rt::Get(model::ColumnFileNo, k, v);
        if (v.Get(VM::WallDirection) == 1 && pm.NodeTable[Position(k)].Kind == 1 &&
            shear_punching::ColumnWallShearRows(k).Y.Label == "\xA1Hw/Lw>2")
            m = k;
    }
    ASSERT_GT(m, 0);
    ASSERT_LE(SeismicCodeIndex(), 5);
    ASSERT_EQ(common::MemberBehaviourFactorX(pm.ColumnTable[m].BehaviourFactor), 8.0f);
    pm.ColumnTable[m].OrthogonalFlag = 0;
    VM r;
    rt::Get(model::ColumnFileNo, m, r);
    const std::int32_t above = r.Get(VM::MemberAbove);
    ASSERT_GT(above, 0);
    // The stack's earthquake moments.
    std::int32_t bottom = m;
    for (VM b = r; b.Get(VM::MemberBelow) > 0; rt::Get(model::ColumnFileNo, bottom, b)) bottom = b.Get(VM::MemberBelow);
    for (std::int32_t k = bottom; k > 0;) {
        VM v;
        rt::Get(model::ColumnFileNo, k, v);
        for (int c = 9; c <= 12; ++c)
            for (const model::CaseArray f : {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY}) v.Set(f, c, 0.0f);
        if (k == above) {
            v.Set(VM::BottomMomentX, 9, 10.0f);
            for (int c = 1; c <= 22; ++c) v.Set(VM::ShearX, c, 0.0f), v.Set(VM::ShearY, c, 0.0f);
            v.Set(VM::ShearX, 9, 400.0f);
            v.Set(VM::ShearX, 10, -400.0f);
        }
        rt::Put(model::ColumnFileNo, k, v);
        k = v.Get(VM::MemberAbove);
    }
    rt::Get(model::ColumnFileNo, m, r);
    for (int k = 1; k <= 22; ++k) {
        r.Set(VM::ShearX, k, 0.0f);
        r.Set(VM::ShearY, k, 0.0f);
    }
    r.Set(VM::ShearX, 1, 1.0f);
    r.Set(VM::ShearX, 9, 150.0f);
    r.Set(VM::ShearX, 10, -150.0f);
    rt::Put(model::ColumnFileNo, m, r);

    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ColumnWallShearFactorOption", "1");
    for (const int bits : {0, 2}) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "PanelWallShearOptionBits", std::to_string(bits));
        model::LoadNamedSettingsFromStore();
        shear_punching::LoadShearPunchingSettings();
        ASSERT_EQ(shear_punching::ShearPunchingSettings.CollapseFlags, bits);
        const shear_punching::ColumnWallRows rows = shear_punching::ColumnWallShearRows(m);
        EXPECT_NEAR(rows.X.Vd, 151, 1e-4);
        EXPECT_NEAR(shear_punching::WallShearFactorResult.LimitX, 1600, 1e-3);
        const double limit = bits == 2 ? 800 : 601;
        ASSERT_GT(151 * rows.X.Alpha * rows.X.Bv, limit) << rows.X.Alpha << " " << rows.X.Bv;
        EXPECT_NEAR(rows.X.Ve, limit, 1e-4) << bits;
    }
}

// The wall rows and the retrofit wall check count a section's bars with one
// widest spacing w0: option 22.1, a value below 25 cm read as 25.
TEST(WallBarSpacingTest, TheWallRowsTakeTheOptionsTieSpacingLimitAsTheRetrofitCheckDoes) {
    auto& v = model::Options.Value;
    const auto savedOption = v[22][1];
    const auto savedRows = shear_punching::ShearPunchingSettings;
    const auto savedJoints = joints::JointSettings;
    struct Case { float option; double w0; };
    for (const Case c : {Case{30, 30}, Case{20, 25}, Case{25, 25}}) {
        v[22][1] = c.option;
        shear_punching::LoadShearPunchingSettings();
        joints::LoadJointSettings();
        EXPECT_EQ(shear_punching::ShearPunchingSettings.WallBarSpacing, c.w0) << c.option;
        EXPECT_EQ(joints::JointSettings.TieSpacingLimit, c.w0) << c.option;
    }
    v[22][1] = savedOption;
    shear_punching::ShearPunchingSettings = savedRows;
    joints::JointSettings = savedJoints;
}

}  // namespace
}  // namespace dralip::test

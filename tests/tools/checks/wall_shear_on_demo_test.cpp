// The shear-wall shear check on the demo's wall-like column read by the
// real readers: the silent check and the design run's store change only
// their fields, the check passes, the member refresh and the column
// redesign reach it, a short web is re-designed and stored, and command 31
// draws the wall's sheet with the lines its codes and options choose.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/codepage.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/joint_friction_check.h"
#include "virmon/checks/wall_shear_check.h"
#include "virmon/column_results/column_redesign.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/check_passes.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/design/panel_run.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/editor_services.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class WallShearOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        WallShear = WallShearState{};
        WallJoint = JointFrictionValues{};
    }
    // The demo's wall-like rectangular column.
    std::int32_t WallColumn() const {
        VM r;
        for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
            rt::Get(model::ColumnFileNo, i, r);
            if (r.Get(VM::WallDirection) != 0 && r.Get(VM::PanelLink) < 1) return i;
        }
        return 0;
    }
    std::string Sheet(std::int32_t member) {
        gui::DrawRecorder rec;
        window->EKR[1].Surface().AttachRecorder(&rec);
        MainState.CurrentMemberNumber = member;
        RunCommand(31);
        window->EKR[1].Surface().AttachRecorder(nullptr);
        std::string all;
        for (const std::string& t : rec.Texts()) all += t + "\n";
        return all;
    }
    // Earthquake shears of the member in ".COL": +-vx in the X cases, +-vy
    // in the Y cases, over a gravity shear of 1 t each way.
    static void SetQuake(std::int32_t member, double vx, double vy) {
        VM r;
        rt::Get(model::ColumnFileNo, member, r);
        r.Set(VM::ShearX, 1, 1.0f);
        r.Set(VM::ShearY, 1, 1.0f);
        for (int k = 9; k <= 10; ++k) r.Set(VM::ShearX, k, static_cast<float>(k == 9 ? vx : -vx));
        for (int k = 11; k <= 12; ++k) r.Set(VM::ShearY, k, static_cast<float>(k == 11 ? vy : -vy));
        rt::Put(model::ColumnFileNo, member, r);
    }
};

bool SameExcept(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                const std::vector<std::pair<std::size_t, std::size_t>>& free, std::string& where) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        bool allowed = false;
        for (const auto& [lo, hi] : free) allowed = allowed || (i >= lo && i <= hi);
        if (!allowed && a[i] != b[i]) {
            where = std::to_string(i);
            return false;
        }
    }
    return true;
}

template <class R>
std::vector<std::uint8_t> Bytes(const R& r) {
    return {r.bytes().begin(), r.bytes().end()};
}

TEST_F(WallShearOnDemo, TheChecksChangeOnlyTheirFields) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t w = WallColumn();
    ASSERT_GT(w, 0);
    const std::int32_t n = ColumnPositionOf(w);
    SetQuake(w, 150, 20);  // a web that falls short in X, so the redesign writes too
    VM c0, c1;
    VR s0, s1;
    rt::Get(model::ColumnFileNo, w, c0);
    rt::Get(model::VerticalRebarFileNo, w, s0);

    // The design run's store: the two design shears, nothing else.
    WallShearCheck(w, n, 2);
    ASSERT_TRUE(WallShear.Checked);
    rt::Get(model::ColumnFileNo, w, c1);
    rt::Get(model::VerticalRebarFileNo, w, s1);
    std::string where;
    EXPECT_TRUE(SameExcept(Bytes(c0), Bytes(c1), {{812, 819}}, where)) << where;
    EXPECT_TRUE(SameExcept(Bytes(s0), Bytes(s1), {}, where)) << where;
    EXPECT_NEAR(c1.Get(model::VerticalMemberRecord::WallDesignShearX), WallShear.VdX, 1e-4);
    EXPECT_NEAR(c1.Get(model::VerticalMemberRecord::WallDesignShearY), WallShear.VdY, 1e-4);
    EXPECT_GT(WallShear.VdX + WallShear.VdY, 0.0);

    // The silent check: AswP in ".COL"; web bars, spacings and the shear mark in ".SMX".
    rt::Put(model::ColumnFileNo, w, c0);
    WallShearCheck(w, n, 0);
    rt::Get(model::ColumnFileNo, w, c1);
    rt::Get(model::VerticalRebarFileNo, w, s1);
    EXPECT_TRUE(SameExcept(Bytes(c0), Bytes(c1), {{717, 720}}, where)) << where;
    EXPECT_TRUE(SameExcept(Bytes(s0), Bytes(s1), {{161, 166}, {175, 179}}, where)) << where;
    EXPECT_EQ(s1.bytes()[179] & 0xF7, s0.bytes()[179] & 0xF7);
    EXPECT_NEAR(c1.Get(VM::TieAreaDemand), WallShear.AswP, 1e-4);
    EXPECT_GT(WallShear.AswP, 0.0);
    EXPECT_EQ((s1.Get(VR::CheckFlags) & 8) != 0, WallShear.Insufficient || WallJoint.Failed);

    // The short web was re-designed into the record and now carries the demand.
    EXPECT_TRUE(WallShear.RedesignedX || WallShear.RedesignedY);
    EXPECT_NE(Bytes(s0), Bytes(s1));
    if (!WallShear.Insufficient) {
        EXPECT_GE(WallShear.VrX, WallShear.VdX);
        EXPECT_GE(WallShear.VrY, WallShear.VdY);
    }
    // A second check finds the stored web enough and writes nothing more.
    VR s2;
    WallShearCheck(w, n, 0);
    rt::Get(model::VerticalRebarFileNo, w, s2);
    EXPECT_FALSE(WallShear.RedesignedX || WallShear.RedesignedY);
    EXPECT_EQ(Bytes(s1), Bytes(s2));
}

TEST_F(WallShearOnDemo, TheCallersReachTheCheck) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t w = WallColumn();
    ASSERT_GT(w, 0);
    SetQuake(w, 400, 20);  // beyond the section: the wall is insufficient whatever its web
    auto flagged = [&]() {
        VR r;
        rt::Get(model::VerticalRebarFileNo, w, r);
        return (r.Get(VR::CheckFlags) & 8) != 0;
    };
    // The whole-building column shear pass.
    CheckColumnShear(0);
    EXPECT_TRUE(flagged());
    // The re-check after the friction question takes the flagged walls again.
    WallShear = WallShearState{};
    CheckColumnShear(1);
    EXPECT_EQ(WallShear.Member, w);
    EXPECT_TRUE(flagged());

    // The refresh after a reinforcement edit, in a building of nominal ductility.
    SetQuake(w, 20, 20);
    const float ductility = Model.HighDuctility;
    Model.HighDuctility = 0;
    DesignSettings.ShearCheckOption = 1;
    WallShear = WallShearState{};
    RefreshMemberChecks(w);
    EXPECT_EQ(WallShear.Member, w);
    EXPECT_TRUE(WallShear.Checked);
    EXPECT_EQ(flagged(), WallShear.Insufficient || WallJoint.Failed);

    // The column redesign of a building of high ductility.
    Model.HighDuctility = 1.0f;
    WallShear = WallShearState{};
    RedesignColumn(w, 1);
    EXPECT_EQ(WallShear.Member, w);
    EXPECT_EQ(WallShear.Mode, 0);
    Model.HighDuctility = ductility;
}

TEST_F(WallShearOnDemo, CommandThirtyOneDrawsTheWallShearSheet) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const std::int32_t w = WallColumn();
    ASSERT_GT(w, 0);
    SetQuake(w, 150, 20);  // the web is re-designed in X and the joint holds
    const std::string all = Sheet(w);
    EXPECT_NE(all.find("SWALL SHEAR DESIGN CHECK"), std::string::npos) << all;
    EXPECT_NE(all.find("SWALL WORKING JOINT FRICTION SHEAR CHECK"), std::string::npos) << all;
    EXPECT_NE(all.find("AchX = "), std::string::npos) << all;
    // The screen draws the wall's seismic moment and capacity beside the check.
    ASSERT_GT(model::Model.ZoneCoefficient, 0);
    EXPECT_NE(all.find("SHEAR WALL SEISMIC MOMENT AND CAPACITY"), std::string::npos) << all;
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/wall_shear_sheet_en.txt", all);
    common::Language = common::LanguageState{};
}

// Where walls take the capacity-design shear, the seismic moment sheet beside
// the check writes the design-shear lines of the demo's Y wall, worked by
// hand: gravity shear 1 t, Y earthquake shears +-20 t, no orthogonal share,
// R = 8 under TDY2007: Vd = 20 + 1 = 21; Ve(Ra=2) = 1 + 8 / 2 x 20 = 81; the
// wall's storey lies below the basement level + 0.5 m with the modal rule
// on, so Ve = Vd with Rb = 1.5. Without the option the sheet has none.
TEST_F(WallShearOnDemo, WithCapacityDesignTheMomentSheetWritesTheDesignShearLines) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const std::int32_t w = WallColumn();
    ASSERT_GT(w, 0);
    ASSERT_EQ(common::Materials.SeismicCodeIndex, 5);
    SetQuake(w, 150, 20);
    const double capacity = ColumnRun.WallShearFactorOption;
    const std::vector<std::string> lines = {"V(G+Q+E,Bay+0.3×Bax)=(1.0+20.0) =21.0", "Ve(Ra=2)=1.0+80.0=81.0",
                                            "Ve= Vd=21.0,   Rb=1.5", "ßv="};
    ColumnRun.WallShearFactorOption = 0;
    const std::string off = Sheet(w);
    ColumnRun.WallShearFactorOption = 1.0;
    const std::string on = Sheet(w);
    ColumnRun.WallShearFactorOption = capacity;
    for (const std::string& t : lines) {
        EXPECT_NE(on.find(t), std::string::npos) << t << "\n" << on;
        EXPECT_EQ(off.find(t), std::string::npos) << t << "\n" << off;
    }
    common::Language = common::LanguageState{};
}

// The sheet's branches by the codes and options it reads.
TEST_F(WallShearOnDemo, TheSheetFollowsTheCodesAndOptions) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const std::int32_t w = WallColumn();
    ASSERT_GT(w, 0);
    auto& mat = common::Materials;
    const auto savedMat = mat;
    const auto savedOptions = model::Options;
    const double capacity = ColumnRun.WallShearFactorOption;
    const float basementX = Model.SeismicLoadLevel, basementY = Model.Setting7_6;
    MainState.ScreenWidthPx = 1920;  // wide enough for the background picture
    struct Case {
        const char* name;
        std::int32_t seismic, rc;
        double capacityOption;
        bool basement;
        float forceUnit;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {"TDY2007", 5, 0, 0, false, 1,
         {"Vrx = Ach (0.65  fctd + rsh fyd) = ", "Vrh = 0.22 fcd Ach = ", "Hw/Lw>2", "Nx = Ng - Nex = ", "µ = 1.4 (special roughness)"},
         {"Ve=ßv", "Base story", "min[0.2 fck Ac", "ßv="}},
        {"TBDY2018", 6, 0, 0, false, 1,
         {"Vrh=0.85×Ac×ûfck=", "Vrc=0.85×Ac×ûfck=", "Vrx = (fctd×Ac + µ×As×fyd) = ", "Vry = min[0.2 fck Ac, (3.3+0.08 fck) Ac)] = "},
         {"Nx = Ng - Nex", "Vrh = 0.22"}},
        {"capacity design", 5, 0, 1, false, 1, {"Ve=ßv × (Mp/Md) × Vd", "ßv="}, {"Hw/Lw>2"}},
        {"ACI", 5, 3, 0, false, 1, {"Vrx =â×Ac×[0.17×ûfc+ï×fyt]= ", "Vrh =2.2×ûfc×Ac = ", "Vr= â×Ac×[0.17×ûfc+ï×fyt]"},
         {"Vrx = Ach (0.65"}},
        {"basement", 5, 0, 1, true, 1, {"Base story: Rb=1.5, Ve=Vd"}, {}},
        {"kN", 5, 0, 0, false, 9.81f, {"(kN)"}, {}},
    };
    for (const Case& c : cases) {
        mat = savedMat;
        model::Options = savedOptions;
        mat.SeismicCodeIndex = c.seismic;
        mat.DesignCodeIndex = c.rc;
        ColumnRun.WallShearFactorOption = c.capacityOption;
        Model.SeismicLoadLevel = c.basement ? 100.0f : -100.0f;
        Model.Setting7_6 = c.basement ? 100.0f : -100.0f;
        if (c.basement) {
            model::Options.Option29_10Thousands = 1;
            model::Options.Option29_10Rest = 1.5;
        }
        model::Options.ForceUnitFactor = c.forceUnit;
        if (c.forceUnit != 1) model::Options.ForceUnitText = "(kN)";
        const std::string all = Sheet(w);
        for (const std::string& t : c.present)
            EXPECT_NE(all.find(t), std::string::npos) << c.name << ": " << t << "\n" << all;
        for (const std::string& t : c.absent) EXPECT_EQ(all.find(t), std::string::npos) << c.name << ": " << t;
        if (c.forceUnit != 1) {
            EXPECT_NE(all.find("Vdx=" + common::FormatNum(9.81 * WallShear.VdX, "#####.##")), std::string::npos) << all;
        }
    }
    mat = savedMat;
    model::Options = savedOptions;
    ColumnRun.WallShearFactorOption = capacity;
    Model.SeismicLoadLevel = basementX;
    Model.Setting7_6 = basementY;
    common::Language = common::LanguageState{};
}

// Under the 2018 code the earthquake cases are amplified by 1.2 D with D the
// project's overstrength factor; the options' effective wall ratio (12.11)
// has nothing to do with it. X shears +-10 t over a gravity shear of 1 t, no
// Y shears: VeX = 1.2 D x 10 + 1 whatever the orthogonal share.
TEST_F(WallShearOnDemo, TheTwentyEighteenAmplifierIsTheProjectsOverstrengthFactor) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t w = WallColumn();
    ASSERT_GT(w, 0);
    VM r;
    rt::Get(model::ColumnFileNo, w, r);
    for (int k = 1; k <= 22; ++k) {
        r.Set(VM::ShearX, k, 0.0f);
        r.Set(VM::ShearY, k, 0.0f);
    }
    r.Set(VM::ShearX, 1, 1.0f);
    r.Set(VM::ShearX, 9, 10.0f);
    r.Set(VM::ShearX, 10, -10.0f);
    rt::Put(model::ColumnFileNo, w, r);
    auto& mat = common::Materials;
    const auto savedMat = mat;
    const auto savedOptions = model::Options;
    const float savedD = Model.Setting11_1, basementX = Model.SeismicLoadLevel, basementY = Model.Setting7_6;
    const std::int32_t savedBits = PanelRun.WallShearOptionBits;
    Model.SeismicLoadLevel = Model.Setting7_6 = -100.0f;  // no basement storey
    PanelRun.WallShearOptionBits = 0;
    struct Case {
        std::int32_t seismic;
        float D;
        double wallRatio, aX, aY, VeX;
    };
    const float own = Model.ColumnTable[w].BehaviourFactor;
    const double halfRX = 0.5 * common::MemberBehaviourFactorX(own), halfRY = 0.5 * common::MemberBehaviourFactorY(own);
    const Case cases[] = {
        {6, 2.5f, 7.0, 3.0, 3.0, 31.0},
        {6, 3.0f, 7.0, 3.6, 3.6, 37.0},
        {6, 2.5f, 5.0, 3.0, 3.0, 31.0},
        {5, 2.5f, 7.0, halfRX, halfRY, halfRX * 10 + 1},  // the older codes: half of R
    };
    for (const Case& c : cases) {
        mat.SeismicCodeIndex = c.seismic;
        Model.Setting11_1 = c.D;
        model::Options.EffectiveD = c.wallRatio;
        WallShearCheck(w, ColumnPositionOf(w), 0);
        EXPECT_NEAR(WallShear.aX, c.aX, 1e-6) << c.seismic << " D " << c.D << " 12.11 " << c.wallRatio;
        EXPECT_NEAR(WallShear.aY, c.aY, 1e-6) << c.seismic;
        EXPECT_NEAR(WallShear.Amplified.VeX, c.VeX, 1e-4) << c.seismic << " D " << c.D;
        EXPECT_NEAR(WallShear.Amplified.VeY, 0.0, 1e-9);
    }
    mat = savedMat;
    model::Options = savedOptions;
    Model.Setting11_1 = savedD;
    Model.SeismicLoadLevel = basementX;
    Model.Setting7_6 = basementY;
    PanelRun.WallShearOptionBits = savedBits;
}

// The factored gravity shear of a wall takes the design's load factors
// under ultimate strength and 1 and 1 under working stresses, as the column
// check's limit does. X shears 10 t (G) and 5 t (Q), nothing else:
// GX = 15, FX = 1.4 x 10 + 1.6 x 5 = 22 (ultimate) or 15 (working stresses),
// and the design run stores VdX = max(GX, FX).
TEST_F(WallShearOnDemo, TheFactoredGravityShearTakesTheDesignsLoadFactors) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t w = WallColumn();
    ASSERT_GT(w, 0);
    ASSERT_FLOAT_EQ(model::CodeTables.DesignDeadFactor, 1.4f);
    ASSERT_FLOAT_EQ(model::CodeTables.DesignLiveFactor, 1.6f);
    VM r;
    rt::Get(model::ColumnFileNo, w, r);
    for (int k = 1; k <= 22; ++k) {
        r.Set(VM::ShearX, k, 0.0f);
        r.Set(VM::ShearY, k, 0.0f);
    }
    r.Set(VM::ShearX, 1, 10.0f);
    r.Set(VM::ShearX, 2, 5.0f);
    rt::Put(model::ColumnFileNo, w, r);
    auto& mat = common::Materials;
    const auto saved = mat;
    const struct {
        std::int16_t method;
        double FX;
    } cases[] = {{1, 22.0}, {0, 15.0}};
    for (const auto& c : cases) {
        mat.DesignMethod = c.method;
        WallShearCheck(w, ColumnPositionOf(w), 2);
        ASSERT_TRUE(WallShear.Checked) << c.method;
        EXPECT_NEAR(WallShear.Design.GX, 15.0, 1e-4) << c.method;
        EXPECT_NEAR(WallShear.Design.FX, c.FX, 1e-4) << c.method;
        VM stored;
        rt::Get(model::ColumnFileNo, w, stored);
        EXPECT_NEAR(stored.Get(VM::WallDesignShearX), c.FX, 1e-4) << c.method;
    }
    mat = saved;
}

}  // namespace
}  // namespace virmon::test

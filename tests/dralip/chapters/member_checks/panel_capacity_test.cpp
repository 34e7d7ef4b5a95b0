// The panel moment and shear capacity chapter on the demo building's wall
// panels: one row per reinforced-concrete panel, in Turkish and English,
// against golden files reviewed by hand; the column areas and the design
// shear as tables of cases.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "../golden_files.h"
#include "../../print_fixture.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "common/helpers/materials.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials_state.h"
#include "platform/rt/filetable.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/member_checks/column_section_areas.h"
#include "dralip/chapters/member_checks/member_check_chapters.h"
#include "dralip/chapters/member_checks/panel_capacity_check.h"
#include "dralip/chapters/member_checks/panel_section_capacity.h"
#include "dralip/plan/section_workspace.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"
#include "model/project/project_model.h"
#include "model/passes/member_preparation.h"
#include "model/results/result_files.h"
#include "model/results/records.h"
#include "model/results/existing_rebar_file.h"

namespace dralip::test {
namespace {

class PanelCapacityTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        member_checks::RegisterMemberCheckChapters();
    }
    static void Chapter() { ASSERT_TRUE(RunChapter("PrintPanelCapacity", 1)); }
    std::string Text() { return PrintText(Chapter); }
};

TEST_F(PanelCapacityTest, TurkishTextFile) {
    const std::string path = dir.File("panel_capacity_tr.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "panel_capacity_tr.PRN");
}

TEST_F(PanelCapacityTest, EnglishKilonewtonTextFile) {
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = 10;
    common::NumberText.MomentUnitFactor = 10;
    model::Options.MomentUnitText = "(kNm)";
    const std::string path = dir.File("panel_capacity_en_kn.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "panel_capacity_en_kn.PRN");
}

TEST_F(PanelCapacityTest, GraphicPageFile) {
    const std::string path = dir.File("panel_capacity_tr.GPR");
    testing_support::WriteFile(path, PrintGraphic(Chapter));
    ExpectGoldenFile(path, "member_checks", "panel_capacity_tr.GPR");
    EXPECT_EQ(ChapterIndexList[member_checks::PanelCapacityChapter].StartPage, 1);
}

// Under ACI 318: the picture of its own, φ on the resisting moment sum and
// on the shear capacity, √fc' in the concrete share.
TEST_F(PanelCapacityTest, AciGraphicPageFile) {
    model::Options.Value[22][2] = 3;
    common::Materials.DesignCodeIndex = 3;
    const std::string path = dir.File("panel_capacity_aci.GPR");
    testing_support::WriteFile(path, PrintGraphic(Chapter));
    ExpectGoldenFile(path, "member_checks", "panel_capacity_aci.GPR");
    const member_checks::PanelCapacityValues v = member_checks::PanelCapacityRow(1);
    EXPECT_NEAR(v.SumMr, model::CodeTables.PhiFactors[3] * (v.Mrp + v.Mr1 + v.Mr2), 1e-6);
    EXPECT_NE(testing_support::ReadFile(path).find(",101"), std::string::npos);
}

// The first panel of the demo (30 cm thick, 5 m between its axes, 0.15 m
// to the faces and beyond at both ends, its end columns of its own
// material; ties ø8 at 20 cm; C25, S420, γc 1.5, γs 1.15) worked by hand:
// Ach = 30·4.70·100 + 2·30·0.30·100 = 15900 cm², ℓ = 530 cm, Vs =
// 3652.17·(1060·0.5024/20)/1000 = 97.25 t, Vc = 0.65·11.658·15900/1000 =
// 120.49 t, Vr = 217.74 t; Vmax = 0.22·166.67·15900/1000 = 583.0 t.
TEST_F(PanelCapacityTest, TheShearOfAPanelWorkedByHand) {
    const member_checks::PanelCapacityValues v = member_checks::PanelCapacityRow(1);
    ASSERT_TRUE(v.Printed);
    EXPECT_FALSE(v.DirectionY);
    EXPECT_NEAR(v.Vr, 97.25 + 120.49, 0.02);
    EXPECT_NEAR(v.Vmax, 583.0, 0.1);
    EXPECT_TRUE(v.ShearPasses);
    // The end columns carry a couple: the resisting sum takes both.
    EXPECT_NEAR(v.SumMr, v.Mrp + v.Mr1 + v.Mr2, 1e-9);
    EXPECT_GT(v.Mr1, 0);
    EXPECT_GT(v.Mr2, 0);
}

// The same panel under ACI 318 with working stresses, where the class
// strength and the allowed stress part: √fc′ = √250 = 15.811 (not √fc =
// √100 = 10), fywd = SteelStrength(S420) = 100·Int(4200 / 1.8557 / 100) =
// 2200. With N = 100 t dead and 50 t live, Nu = 1.2·100 + 1.6·50 = 200 t:
// Vs = 2200·26.6272/1000 = 58.580 t, Vc = (1 + 200 / (0.14·15900))·0.5376·
// 15.811·15900/1000 = 1.089847·135.153 = 147.296 t, Vr = 0.75·205.876 =
// 154.41 t; Vmax = 2.2·15.811·15900/1000 = 553.08 t.
TEST_F(PanelCapacityTest, TheShearOfAPanelUnderAciWithWorkingStressesTakesTheClassStrength) {
    model::Options.Value[22][2] = 3;
    common::Materials.DesignCodeIndex = 3;
    common::Materials.DesignMethod = 0;
    model::Model.DesignMethod = 0;
    model::CodeTables.DesignDeadFactor = 1.2f;
    model::CodeTables.DesignLiveFactor = 1.6f;
    model::CodeTables.PhiFactors[std::clamp(model::CodeTables.ShearFactorIndex, 0, 10)] = 0.75f;
    using VM = model::VerticalMemberRecord;
    VM swl;
    rt::Get(model::PanelFileNo, 1, swl);
    swl.Set(VM::AxialForce, 1, 100.0f);
    swl.Set(VM::AxialForce, 2, 50.0f);
    rt::Put(model::PanelFileNo, 1, swl);
    const member_checks::PanelCapacityValues v = member_checks::PanelCapacityRow(1);
    ASSERT_TRUE(v.Printed);
    EXPECT_NEAR(v.Vr, 154.41, 0.02);
    EXPECT_NEAR(v.Vmax, 553.08, 0.05);
}

// The shear area takes each end's reach past its crossing only over an end
// column of the panel's own material, or over one whose linked column is of
// it: the first end column given another material loses it, linking that
// column to the other end column (of the panel's material) brings it back.
TEST_F(PanelCapacityTest, TheShearAreaFollowsTheEndColumnOrItsLinkedColumn) {
    using VM = model::VerticalMemberRecord;
    model::VerticalMemberRecord swl;
    rt::Get(model::PanelFileNo, 1, swl);
    const std::int32_t p = swl.Get(VM::PanelLink);
    model::BeamRecord b;
    rt::Get(model::BeamFileNo, p, b);
    const std::int32_t first = b.Get(model::BeamRecord::StartColumn), second = b.Get(model::BeamRecord::EndColumn);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    const std::int32_t own = model::Model.BeamTable[p].MaterialNumber;
    ASSERT_EQ(model::Model.ColumnTable[second].MaterialNumber, own);
    const double whole = member_checks::PanelCapacityRow(1).Vr;
    model::Model.ColumnTable[first].MaterialNumber = own + 1;
    const double without = member_checks::PanelCapacityRow(1).Vr;
    EXPECT_LT(without, whole - 1);
    VM c;
    rt::Get(model::ColumnFileNo, first, c);
    c.Set(VM::LinkedMember, static_cast<std::int16_t>(second));
    rt::Put(model::ColumnFileNo, first, c);
    EXPECT_NEAR(member_checks::PanelCapacityRow(1).Vr, whole, 1e-9);
}

// The demo's overloaded panels: the first along X under a design shear
// beyond its shear capacity, the first along Y under end moments beyond its
// moment capacity; each row fails on its own check, the others still pass.
class PanelCapacityBranchesTest : public PanelCapacityTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = PanelCapacityTest::Spec();
        s.capacityBranches = true;
        return s;
    }
};

TEST_F(PanelCapacityBranchesTest, TurkishTextFile) {
    const std::string path = dir.File("panel_capacity_branches_tr.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "panel_capacity_branches_tr.PRN");
}

TEST_F(PanelCapacityBranchesTest, EachOverloadFailsItsOwnCheck) {
    using VM = model::VerticalMemberRecord;
    std::int32_t alongX = 0, alongY = 0;
    for (std::int32_t k = 1; k <= model::ResultFiles.PanelRecordCount; ++k) {
        VM r;
        rt::Get(model::PanelFileNo, k, r);
        std::int32_t& first = model::Model.BeamTable[r.Get(VM::PanelLink)].LineAxis > 2000 ? alongX : alongY;
        if (first == 0) first = k;
    }
    ASSERT_GT(alongX, 0);
    ASSERT_GT(alongY, 0);
    const member_checks::PanelCapacityValues x = member_checks::PanelCapacityRow(alongX);
    EXPECT_FALSE(x.DirectionY);
    EXPECT_GT(std::fabs(x.Vd), x.Vr);
    EXPECT_FALSE(x.ShearPasses);
    EXPECT_TRUE(x.MomentPasses);
    EXPECT_EQ(x.Row.substr(x.Row.size() - 3), "\xF1 \xA1");
    const member_checks::PanelCapacityValues y = member_checks::PanelCapacityRow(alongY);
    EXPECT_TRUE(y.DirectionY);
    EXPECT_EQ(y.Combination, 11);
    EXPECT_GT(std::fabs(y.SumMd), y.SumMr);
    EXPECT_FALSE(y.MomentPasses);
    EXPECT_TRUE(y.ShearPasses);
    int failing = 0;
    const std::string text = Text();
    for (const std::string& l : Lines(text))
        failing += l.rfind("\xA1P", 0) == 0 && l.size() > 5 && std::isdigit(static_cast<unsigned char>(l[2])) && l.substr(l.size() - 3) == "\xF1 \xA1";
    EXPECT_EQ(failing, 2);
}

// In an existing building a panel of a material of its own is checked with
// the bars the survey found under its beam line (".MED" kind 0): the demo's
// first surveyed panel with 4ø16 end-zone bars, then with 8ø28; the larger
// survey bars give the larger panel capacity.
class PanelCapacityExistingTest : public PanelCapacityTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = PanelCapacityTest::Spec();
        s.existing = s.assessed = s.capacityBranches = true;
        return s;
    }
};

TEST_F(PanelCapacityExistingTest, APanelTakesTheBarsOfItsSurvey) {
    using M = model::MedRecord;
    using VM = model::VerticalMemberRecord;
    ASSERT_NE(combined::CombinedSettings.ExistingBuildingMode, 0);
    std::int32_t beam = 0, med = 0;
    for (std::int32_t n = 1; n <= model::ExistingRebar.RecordCount && med == 0; ++n) {
        M r;
        rt::Get(model::ExistingRebarFileNo, n, r);
        if (r.Get(M::MemberKey) > 0 && r.Get(M::MemberKey) < 10000 && r.Get(M::PartNo) == 1 && r.Get(M::Data(1)) == 16 && r.Get(M::Data(2)) == 4)
            beam = r.Get(M::MemberKey), med = n;
    }
    ASSERT_GT(med, 0);
    ASSERT_GT(model::Model.BeamTable[beam].MaterialNumber, 0);
    std::int32_t record = 0;
    for (std::int32_t k = 1; k <= model::ResultFiles.PanelRecordCount && record == 0; ++k) {
        VM r;
        rt::Get(model::PanelFileNo, k, r);
        if (r.Get(VM::PanelLink) == beam) record = k;
    }
    ASSERT_GT(record, 0);
    const member_checks::PanelCapacityValues small = member_checks::PanelCapacityRow(record);
    ASSERT_TRUE(small.Printed);
    M r;
    rt::Get(model::ExistingRebarFileNo, med, r);
    r.Set(M::Data(1), static_cast<std::int16_t>(28));
    r.Set(M::Data(2), static_cast<std::int16_t>(8));
    rt::Put(model::ExistingRebarFileNo, med, r);
    const member_checks::PanelCapacityValues large = member_checks::PanelCapacityRow(record);
    EXPECT_GT(large.Mrp, small.Mrp + 1) << small.Mrp;
}

// The shear of an existing panel takes the horizontal bars of its survey
// (".MED" kind 0: part 0 value 7 the stirrup diameter, part 1 value 7 their
// spacing), not the design's of ".SWX": Vs = fywd·2ℓ·Ah/s/1000 with Ah =
// 0.00785·φ². From ø8 at 20 (Ah/s = 0.5024/20 = 0.02512) to ø8 at 10
// (0.05024) Vs doubles; to ø10 at 10 (0.785/10 = 0.0785) it grows 3.125
// times. Vc does not change, so (Vr(ø10/10) − Vr(ø8/20)) / (Vr(ø8/10) −
// Vr(ø8/20)) = (3.125 − 1) / (2 − 1) = 2.125.
TEST_F(PanelCapacityExistingTest, TheShearTakesTheSurveyedHorizontalBars) {
    using M = model::MedRecord;
    using VM = model::VerticalMemberRecord;
    std::int32_t beam = 0, part0 = 0, part1 = 0;
    for (std::int32_t n = 1; n <= model::ExistingRebar.RecordCount && part1 == 0; ++n) {
        M r;
        rt::Get(model::ExistingRebarFileNo, n, r);
        if (r.Get(M::MemberKey) > 0 && r.Get(M::MemberKey) < 10000 && r.Get(M::PartNo) == 1 && r.Get(M::Data(1)) == 16 && r.Get(M::Data(2)) == 4)
            beam = r.Get(M::MemberKey), part1 = n;
    }
    ASSERT_GT(part1, 0);
    for (std::int32_t n = 1; n <= model::ExistingRebar.RecordCount && part0 == 0; ++n) {
        M r;
        rt::Get(model::ExistingRebarFileNo, n, r);
        if (r.Get(M::MemberKey) == beam && r.Get(M::PartNo) == 0) part0 = n;
    }
    ASSERT_GT(part0, 0);
    std::int32_t record = 0;
    for (std::int32_t k = 1; k <= model::ResultFiles.PanelRecordCount && record == 0; ++k) {
        VM r;
        rt::Get(model::PanelFileNo, k, r);
        if (r.Get(VM::PanelLink) == beam) record = k;
    }
    ASSERT_GT(record, 0);
    const auto shearWith = [&](std::int16_t diameter, std::int16_t spacing) {
        M r;
        rt::Get(model::ExistingRebarFileNo, part0, r);
        r.Set(M::Data(7), diameter);
        rt::Put(model::ExistingRebarFileNo, part0, r);
        rt::Get(model::ExistingRebarFileNo, part1, r);
        r.Set(M::Data(7), spacing);
        rt::Put(model::ExistingRebarFileNo, part1, r);
        const member_checks::PanelCapacityValues v = member_checks::PanelCapacityRow(record);
        EXPECT_TRUE(v.Printed);
        return v.Vr;
    };
    const double base = shearWith(8, 20), denser = shearWith(8, 10), thicker = shearWith(10, 10);
    ASSERT_GT(denser - base, 1);
    EXPECT_NEAR((thicker - base) / (denser - base), 2.125, 1e-6);
}

// A project set up for a performance assessment (the nonlinear variant)
// counts the +E side of each seismic case only: its governing ratio is
// never above the ratio of both sides, and on the demo some panel's minus
// side governs once the project is taken as an ordinary one.
class PanelCapacityPerformanceTest : public PanelCapacityTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = PanelCapacityTest::Spec();
        s.existing = s.nonlinear = s.seismicLoads = true;
        return s;
    }
};

TEST_F(PanelCapacityPerformanceTest, OnlyThePlusSideCounts) {
    ASSERT_EQ(model::Model.Nonlinear, 1);
    const auto ratio = [](const member_checks::PanelCapacityValues& v) { return v.SumMr != 0 ? std::fabs(v.SumMd / v.SumMr) : 0.0; };
    int governed = 0, differing = 0;
    for (std::int32_t k = 1; k <= model::ResultFiles.PanelRecordCount; ++k) {
        model::Model.Nonlinear = 1;
        const member_checks::PanelCapacityValues plus = member_checks::PanelCapacityRow(k);
        model::Model.Nonlinear = 0;
        const member_checks::PanelCapacityValues both = member_checks::PanelCapacityRow(k);
        if (!plus.Printed || !plus.Governed || !both.Governed) continue;
        ++governed;
        EXPECT_LE(ratio(plus), ratio(both) + 1e-9) << k;
        if (plus.SumMd != both.SumMd || plus.SumMr != both.SumMr) ++differing;
    }
    model::Model.Nonlinear = 1;
    EXPECT_GT(governed, 0);
    EXPECT_GT(differing, 0);
}

// The column areas: a 30 × 60 rectangle with 4 main bars of 16 mm and 2 side
// bars of 14 mm, (256·4 + 196·2)·2·0.00785 = 22.23 cm² of 1800 cm².
TEST_F(PanelCapacityTest, TheColumnAreas) {
    model::VerticalRebarRecord r;
    using VR = model::VerticalRebarRecord;
    r.Set(VR::MainBarCount, static_cast<std::int16_t>(4));
    r.Set(VR::MainBarDiameter, static_cast<std::int16_t>(16));
    r.Set(VR::WebBarCount, static_cast<std::int16_t>(2));
    r.Set(VR::WebBarCode, static_cast<std::int16_t>(14));
    rt::Put(model::VerticalRebarFileNo, 1, r);
    model::Model.ColumnTable[1].SizeX = 30;
    model::Model.ColumnTable[1].SizeY = 60;
    const member_checks::ColumnAreas rect = member_checks::ColumnSectionAreas(1, false);
    EXPECT_NEAR(rect.Steel, (256 * 4 + 196 * 2) * 2 * 0.00785, 1e-9);
    EXPECT_DOUBLE_EQ(rect.Concrete, 1800);
}

// The steel loss of an existing member: the wall percentage for a column the
// start-up marks as a wall, the column percentage otherwise, whatever
// the size (a 30 × 250 column without the mark loses the column share).
TEST_F(PanelCapacityTest, TheSteelLossFollowsTheWallMarkOfTheRecord) {
    using VR = model::VerticalRebarRecord;
    model::VerticalRebarRecord bars;
    bars.Set(VR::MainBarCount, static_cast<std::int16_t>(4));
    bars.Set(VR::MainBarDiameter, static_cast<std::int16_t>(16));
    bars.Set(VR::WebBarCount, static_cast<std::int16_t>(2));
    bars.Set(VR::WebBarCode, static_cast<std::int16_t>(14));
    rt::Put(model::VerticalRebarFileNo, 1, bars);
    model::ResultFiles.ExistingRebarMode = 0;  // the designed bars stand for the existing ones
    model::Model.Setting6_6 = 10;
    model::Model.Setting12_7 = 20;
    model::Model.ColumnTable[1].SizeX = 30;
    const double full = (256 * 4 + 196 * 2) * 2 * 0.00785;  // 22.23 cm²
    struct Case {
        std::int16_t size2, mark;
        double factor;
    };
    for (const Case c : {Case{60, 0, 0.9}, Case{250, 0, 0.9}, Case{60, 1, 0.8}, Case{60, 2, 0.8}}) {
        model::Model.ColumnTable[1].SizeY = c.size2;
        model::PreparedMembers.Columns[1].WallDirection = c.mark;
        EXPECT_NEAR(member_checks::ColumnSectionAreas(1, true).Steel, full * c.factor, 1e-9) << c.size2 << " " << c.mark;
        EXPECT_NEAR(member_checks::ColumnSectionAreas(1, false).Steel, full, 1e-9) << c.size2 << " " << c.mark;
    }
}

// A panel in which no seismic case governs keeps the defaults: the first
// case of its direction, no side. The demo's first panel runs along X, so
// the combination column shows 8 + 1 = 9. Worked by hand:
// - no moment demand (every moment array 0, no end columns): ΣMd = 0 in
//   every case and side, so each ratio |0/ΣMr| = 0 never exceeds the
//   starting 0 and no case governs, though the panel keeps its capacity;
// - a tension of 100000 t in every case: the panel's own resisting sum is
//   nowhere positive on both sides, no ratio is formed.
// Either way all eight moment columns print 0.00 and the moment check
// passes (0 ≤ 0); the shear check still applies, and the demo panel's
// shear passes (Vr 217.74 t, worked above), so the row's mark is "ò".
TEST_F(PanelCapacityTest, APanelWithoutAGoverningCasePassesTheMomentCheck) {
    using VM = model::VerticalMemberRecord;
    const struct {
        const char* name;
        float axial;  // 0: the demo's own axial forces
    } cases[] = {{"no moment demand", 0.0f}, {"no resisting sums", -100000.0f}};
    VM original;
    rt::Get(model::PanelFileNo, 1, original);
    for (const auto& c : cases) {
        VM swl = original;
        for (int k = 1; k <= 22; ++k) {
            if (c.axial != 0) swl.Set(VM::AxialForce, k, c.axial);
            for (const rt::LoadCaseField f : {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY})
                swl.Set(f, k, 0.0f);
        }
        rt::Put(model::PanelFileNo, 1, swl);
        model::BeamRecord b;
        const std::int32_t p = swl.Get(VM::PanelLink);
        rt::Get(model::BeamFileNo, p, b);
        b.Set(model::BeamRecord::StartColumn, static_cast<std::int16_t>(0));
        b.Set(model::BeamRecord::EndColumn, static_cast<std::int16_t>(0));
        rt::Put(model::BeamFileNo, p, b);
        const member_checks::PanelCapacityValues v = member_checks::PanelCapacityRow(1);
        ASSERT_TRUE(v.Printed) << c.name;
        EXPECT_FALSE(v.Governed) << c.name;
        EXPECT_FALSE(v.DirectionY) << c.name;
        EXPECT_EQ(v.Combination, 9) << c.name;
        EXPECT_TRUE(v.MomentPasses) << c.name;
        EXPECT_EQ(v.SumMr, 0) << c.name;
        EXPECT_EQ(v.SumMd, 0) << c.name;
        EXPECT_TRUE(v.ShearPasses) << c.name;
        std::string zeros;
        for (int k = 0; k < 8; ++k) zeros += "\xA1    0.00";
        EXPECT_EQ(v.Row.substr(7, 5 + zeros.size()), "\xA1  9 " + zeros) << c.name;
        EXPECT_EQ(v.Row.substr(v.Row.size() - 3), "\xF2 \xA1") << c.name;
    }
}

// Steps of the moment check worked by hand on the demo's first panel (along
// X, 530 x 30: 5 m between its axes at x = 0 and 5, 0.15 m to the faces
// and beyond at both ends; its end columns 30 x 30 at x = 0 and x = 5 with
// 3 bars of 14 mm on each of two faces, 9.2316 cm2 of 900 cm2; C25, S420,
// gamma c 1.5, gamma s 1.15; the combination factors 1), its forces set:
// - the panel's axial force 100 t dead, 40 t live, 30 t in the second
//   earthquake case (load case 10): N+ = 170, N- = 110 there, 140 in the
//   other cases;
// - its bottom moment in X 100 dead and 400 in case 10, its top moment
//   -200 in case 10: side 1 takes the bottom's 500 (top -200), side 2 the
//   bottom's -300 (top 200); the other cases 100;
// - the end columns' axial force in case 10: 50 t at end 1, -50 t at end 2.
//   The panel's middle is x = (0.15 + 4.85) / 2 = 2.5, so dx = -2.5 and
//   +2.5: Mc1 = 50 x -2.5 = -125 and Mc2 = -50 x 2.5 = -125 on side 1;
// - T = 3652.174 x 9.2316 / 1000 = 33.7154 t, P = T + 0.85 x 166.667 x
//   900 / 1000 = 161.2154 t: side 1 takes Mr1 = 2.5 T = 84.2885 and Mr2 =
//   2.5 P = 403.0385.
// Case 10's side 1 governs (|500 - 250| over the largest resisting sum's
// share); the row: combination 10, Md 500, Mc1 and Mc2 -125, the sum of
// demands 250, Mrp the section's capacity at N+ = 170 t (by the routine
// that its own tests work out by hand).
TEST_F(PanelCapacityTest, TheMomentCheckOfAPanelWorkedByHand) {
    using VM = model::VerticalMemberRecord;
    using B = model::BeamRecord;
    ASSERT_EQ(model::CodeTables.LoadFactorTable[0][1], 1.0f);
    ASSERT_EQ(model::CodeTables.LoadFactorTable[0][2], 1.0f);
    ASSERT_EQ(model::CodeTables.LoadFactorTable[0][4], 1.0f);
    VM swl;
    rt::Get(model::PanelFileNo, 1, swl);
    for (int k = 1; k <= 22; ++k)
        for (const rt::LoadCaseField f : {VM::AxialForce, VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY})
            swl.Set(f, k, 0.0f);
    swl.Set(VM::AxialForce, 1, 100.0f), swl.Set(VM::AxialForce, 2, 40.0f), swl.Set(VM::AxialForce, 10, 30.0f);
    swl.Set(VM::BottomMomentX, 1, 100.0f), swl.Set(VM::BottomMomentX, 10, 400.0f), swl.Set(VM::TopMomentX, 10, -200.0f);
    rt::Put(model::PanelFileNo, 1, swl);
    B bea;
    rt::Get(model::BeamFileNo, swl.Get(VM::PanelLink), bea);
    const std::int32_t ends[] = {bea.Get(B::StartColumn), bea.Get(B::EndColumn)};
    const float endAxial[] = {50, -50}, endX[] = {0, 5};
    for (int j = 0; j < 2; ++j) {
        ASSERT_GT(ends[j], 0);
        VM c;
        rt::Get(model::ColumnFileNo, ends[j], c);
        ASSERT_FLOAT_EQ(c.Get(VM::PlanX), endX[j]);
        ASSERT_EQ(c.Get(VM::LinkedMember), 0);
        for (int k = 9; k <= 12; ++k) c.Set(VM::AxialForce, k, 0.0f);
        c.Set(VM::AxialForce, 10, endAxial[j]);
        rt::Put(model::ColumnFileNo, ends[j], c);
        const member_checks::ColumnAreas a = member_checks::ColumnSectionAreas(ends[j], false);
        ASSERT_NEAR(a.Concrete, 900, 1e-9);
        ASSERT_NEAR(a.Steel, 2 * 3 * 14 * 14 * 0.00785, 1e-9);
    }
    const member_checks::PanelCapacityValues v = member_checks::PanelCapacityRow(1);
    ASSERT_TRUE(v.Printed);
    ASSERT_TRUE(v.Governed);
    EXPECT_FALSE(v.DirectionY);
    EXPECT_EQ(v.Combination, 10);
    EXPECT_NEAR(v.Mp, 500, 1e-4);
    EXPECT_NEAR(v.Mc1, -125, 1e-4);
    EXPECT_NEAR(v.Mc2, -125, 1e-4);
    EXPECT_NEAR(v.SumMd, 250, 1e-4);
    const double T = 4200 / 1.15 * 9.2316 / 1000, P = T + 0.85 * 250 / 1.5 * 900 / 1000;
    EXPECT_NEAR(T, 33.7154, 1e-4);
    EXPECT_NEAR(P, 161.2154, 1e-4);
    EXPECT_NEAR(v.Mr1, 2.5 * T, 1e-3);
    EXPECT_NEAR(v.Mr2, 2.5 * P, 1e-3);
    EXPECT_NEAR(v.Mrp, member_checks::PanelSectionCapacity(170 * 1000, 1) / 100000, 1e-6);
    EXPECT_GT(v.Mrp, member_checks::PanelSectionCapacity(110 * 1000, 1) / 100000);
    EXPECT_NEAR(v.SumMr, v.Mrp + 2.5 * (T + P), 1e-3);
    EXPECT_TRUE(v.MomentPasses);
}

// The panels of the bar branches: the first with a welded-mesh web, the
// second with 5 end-zone bars. Both 530 x 30 along X, cover 3, end zones of
// 16 mm bars z = max(20, 1 x 30, 0.1 x 530) = 53; the thickness positions
// +-(15 - 3) = +-12, the end lines +-(265 - 3) = +-262, the web from
// -(262 - 53) = -209 to 209. Worked by hand:
// - the mesh (code 10008, two 6 mm wires each 150 mm): Int(530 / 15) x 2 =
//   70 web bars a face of 6 mm, 418 / 69 apart; then k = max(2, 6 / 2) = 3
//   end bars a face and end, 53 / 2 = 26.5 apart: 140 + 12 = 152 bars;
// - 5 end bars: k = max(2, Int(5 / 2)) = 2, 53 apart (the end line and
//   -209), and as 5 > 2 x 2 one more bar at each end on the middle line,
//   (-262, 0) and (262, 0); with the 22 web bars of 10 mm, 418 / 21 apart:
//   44 + 8 + 2 = 54 bars.
class PanelBarVariantsTest : public PanelCapacityTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelBarVariants = s.rebarLibraries = true;
        return s;
    }
    struct Bar {
        double x, y, d;
    };
    static void ExpectBar(int i, const Bar& b) {
        const SectionWorkspaceState& w = SectionWorkspace;
        // (the panel's reach past its axes is a single-precision 0.15 m)
        EXPECT_NEAR(w.SectionBarX[i], b.x, 1e-5) << i;
        EXPECT_NEAR(w.SectionBarY[i], b.y, 1e-5) << i;
        EXPECT_EQ(w.SectionBarDiameter[i], b.d) << i;
    }
};

TEST_F(PanelBarVariantsTest, AMeshWebAndAnOddEndZoneCount) {
    ASSERT_EQ(model::Options.Value[12][1], 3.0);
    ASSERT_TRUE(member_checks::PanelCapacityRow(1).Printed);
    ASSERT_EQ(SectionWorkspace.SectionBarCount, 152);
    const double sw = 418.0 / 69;
    ExpectBar(1, {-209, 12, 6});
    ExpectBar(2, {-209, -12, 6});
    ExpectBar(3, {-209 + sw, 12, 6});
    ExpectBar(140, {209, -12, 6});
    const Bar ends[] = {{-262, 12, 16},  {262, 12, 16},  {-262, -12, 16},  {262, -12, 16},
                        {-235.5, 12, 16}, {235.5, 12, 16}, {-235.5, -12, 16}, {235.5, -12, 16},
                        {-209, 12, 16},  {209, 12, 16},  {-209, -12, 16},  {209, -12, 16}};
    for (int i = 0; i < 12; ++i) ExpectBar(141 + i, ends[i]);

    ASSERT_TRUE(member_checks::PanelCapacityRow(2).Printed);
    ASSERT_EQ(SectionWorkspace.SectionBarCount, 54);
    ExpectBar(1, {-209, 12, 10});
    ExpectBar(3, {-209 + 418.0 / 21, 12, 10});
    ExpectBar(44, {209, -12, 10});
    const Bar odd[] = {{-262, 12, 16}, {262, 12, 16}, {-262, -12, 16}, {262, -12, 16}, {-209, 12, 16},
                       {209, 12, 16},  {-209, -12, 16}, {209, -12, 16}, {-262, 0, 16},   {262, 0, 16}};
    for (int i = 0; i < 10; ++i) ExpectBar(45 + i, odd[i]);
}

}  // namespace
}  // namespace dralip::test

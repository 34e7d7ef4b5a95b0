// The beam deflection and crack chapter on the demo building: one row per
// beam run with its end actions, span moment, crack width, allowed and
// computed deflections, in Turkish and English, against golden files
// reviewed by hand; the computation's rules on small cases.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../golden_files.h"
#include "../../print_fixture.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "dralip/plan/slab_weight.h"
#include "model/results/fea_model_file.h"
#include "dralip/chapters/member_checks/beam_deflection.h"
#include "dralip/chapters/member_checks/beam_deflection_chapter.h"
#include "dralip/chapters/member_checks/member_check_chapters.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "support/environment.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

class BeamDeflectionTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = s.beamDeflectionRows = s.slabBeams = s.specialMembers = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        member_checks::RegisterMemberCheckChapters();
    }
    static void Chapter() { ASSERT_TRUE(RunChapter("PrintBeamDeflectionCrack")); }
    std::string Text() { return PrintText(Chapter); }
    // The beam row of a member number.
    static std::int32_t RowOf(std::int32_t number) {
        for (std::int32_t k = 1; k <= model::Model.BeamCount; ++k)
            if (model::Model.BeamTable[k].Number == number) return k;
        return 0;
    }
    // The first segment of storey 2's back line (a run of three).
    static std::int32_t b207() { return RowOf(207); }
};

TEST_F(BeamDeflectionTest, TurkishTextFile) {
    const std::string path = dir.File("deflection_tr.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "deflection_tr.PRN");
}

// In English and kN, with the supports as rigid zones (option 2.6 = 0, the
// demo's being 1): the stations inside the support faces stand still and
// the allowed deflection is taken over the clear span.
TEST_F(BeamDeflectionTest, EnglishKilonewtonRigidZonesTextFile) {
    common::Language.EnglishFlag = 1;
    model::Options.Value[2][6] = 0;
    model::Options.ForceUnitFactor = 10;
    common::NumberText.MomentUnitFactor = 10;
    model::Options.ForceUnitText = "(kN)";
    model::Options.MomentUnitText = "(kNm)";
    const std::string path = dir.File("deflection_en_kn.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "deflection_en_kn.PRN");
}

TEST_F(BeamDeflectionTest, GraphicPageFileOnTheCombinedTab) {
    Engine.CurrentTab = 2;
    const std::string path = dir.File("deflection_tr.GPR");
    testing_support::WriteFile(path, PrintGraphic(Chapter));
    ExpectGoldenFile(path, "member_checks", "deflection_tr.GPR");
    EXPECT_EQ(ChapterIndexList[member_checks::DeflectionOtherTabChapter].StartPage, 1);
    EXPECT_EQ(ChapterIndexList[member_checks::DeflectionChapter].StartPage, 0);
    EXPECT_NE(ChapterIndexList[member_checks::DeflectionOtherTabChapter].Title.find("SEH"), std::string::npos);
}

// Storey 1's first middle X beam under its 150 t/m with the demo's 1.74 t/m
// (clear span 4.70 m, L = 5.00 m between the support axes): the records
// disagree with the station loads, so the fixed-end values of a beam held
// at both ends stand, worked by hand: w = 151.74 t/m, VL = wL/2 = 379.35 t,
// ML = wL²/12 = 316.12 t·m, Mspan = wL²/24 = 158.06 t·m; the allowed
// deflection 5000/360 = 13.89 mm; the sag beyond it fails the row.
TEST_F(BeamDeflectionTest, APressedBeamWorkedByHand) {
    const member_checks::DeflectionOptions o = member_checks::LoadDeflectionOptions();
    ListMemberLoads();
    const std::int32_t beam = RowOf(104);
    const member_checks::DeflectionCrackResult r = member_checks::BeamDeflectionCrack(beam, o);
    ASSERT_TRUE(r.Computed);
    const double w = 150 + 1.74, L = 5.0;
    EXPECT_NEAR(r.LeftShear, w * L / 2, 0.2);
    EXPECT_NEAR(r.RightShear, -w * L / 2, 0.2);
    EXPECT_NEAR(r.LeftMoment, w * L * L / 12, 0.2);
    EXPECT_NEAR(r.RightMoment, -w * L * L / 12, 0.2);
    EXPECT_NEAR(r.SpanMoment, w * L * L / 24, 0.2);
    EXPECT_NEAR(r.AllowedDeflection, 5000.0 / 360, 0.01);
    EXPECT_GT(1000 * r.Deflection[2], r.AllowedDeflection);
    // Effective sections deflect more than the gross ones. The long-term
    // factor: the 2ø14 montage bars, 3.079 cm², over 30 × (50 − 2.5) give
    // ρ' = 0.002161, λ = 2/(1 + 50ρ') = 1.8050; the station loads G = 756.3 t
    // and Q = 2.4 t give F = 1 + λ·756.3/758.7 = 2.7993.
    EXPECT_GT(r.Deflection[2], r.Deflection[1]);
    EXPECT_NEAR(r.Deflection[3] / r.Deflection[2], 2.7993, 0.0005);
}

// Every segment of a run but the first gives no row; a run of three
// segments gives one, under its first.
TEST_F(BeamDeflectionTest, OneRowPerRun) {
    const member_checks::DeflectionOptions o = member_checks::LoadDeflectionOptions();
    ListMemberLoads();
    const member_checks::DeflectionCrackResult first = member_checks::BeamDeflectionCrack(b207(), o);
    EXPECT_TRUE(first.Computed);
    for (std::int32_t k = b207() + 1; k <= b207() + 2; ++k) {
        const member_checks::DeflectionCrackResult next = member_checks::BeamDeflectionCrack(k, o);
        EXPECT_TRUE(next.NotFirstSegment) << k;
        EXPECT_EQ(next.CrackWidth, -1000) << k;
    }
    const std::vector<std::string> lines = Lines(Text());
    int k207 = 0, k208 = 0;
    for (const std::string& l : lines) {
        k207 += l.rfind("\xA1K207 ", 0) == 0;
        k208 += l.rfind("\xA1K208 ", 0) == 0;
    }
    EXPECT_EQ(k207, 1);
    EXPECT_EQ(k208, 0);
}

// A run without width, depth or concrete modulus has no stiffness and no
// tension area: its row shows dashes for the crack width and the three
// deflections and no verdict, where zeros and a pass showed before; the end
// actions and the allowed deflection (L/n) still print.
TEST_F(BeamDeflectionTest, ARunWithoutASectionShowsDashes) {
    const std::int32_t beam = RowOf(104);
    ASSERT_GT(beam, 0);
    const model::BeamEntry kept = model::Model.BeamTable[beam];
    const int material = std::clamp<int>(kept.MaterialNumber, 0, 10);
    const float modulus = model::Model.MaterialTable[material].ElasticModulus;
    enum { NoWidth, NoDepth, NoModulus };
    for (const int c : {NoWidth, NoDepth, NoModulus}) {
        model::Model.BeamTable[beam] = kept;
        model::Model.MaterialTable[material].ElasticModulus = modulus;
        if (c == NoWidth) model::Model.BeamTable[beam].Width = 0;
        if (c == NoDepth) model::Model.BeamTable[beam].Depth = 0;
        if (c == NoModulus) model::Model.MaterialTable[material].ElasticModulus = 0;
        const member_checks::DeflectionOptions o = member_checks::LoadDeflectionOptions();
        ListMemberLoads();
        const member_checks::DeflectionCrackResult r = member_checks::BeamDeflectionCrack(beam, o);
        ASSERT_TRUE(r.Computed) << c;
        EXPECT_FALSE(r.CrackWidthKnown) << c;
        EXPECT_FALSE(r.DeflectionKnown) << c;
        std::string row;
        for (const std::string& l : Lines(Text()))
            if (l.rfind("\xA1K104 ", 0) == 0) row = l;
        ASSERT_FALSE(row.empty()) << c;
        EXPECT_NE(row.find(" \xA1   -   \xA1 L/360="), std::string::npos) << row;
        EXPECT_NE(row.find("\xA1   -    \xA1   -    \xA1   -    \xA1 - \xA1"), std::string::npos) << row;
        EXPECT_NE(row.find(" 13.89 "), std::string::npos) << row;
    }
    model::Model.BeamTable[beam] = kept;
    model::Model.MaterialTable[material].ElasticModulus = modulus;
    const member_checks::DeflectionCrackResult r = member_checks::BeamDeflectionCrack(beam, member_checks::LoadDeflectionOptions());
    EXPECT_TRUE(r.CrackWidthKnown && r.DeflectionKnown);
}

// A project without frame beams prints nothing, not even a page.
TEST_F(BeamDeflectionTest, NoBeamsNoChapter) {
    model::Model.BeamCount = 0;
    const std::int32_t pages = Engine.PageCounter;
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Engine.PageCounter, pages);
}

// The wall note follows the table whether or not a row has "w"; a storey
// left out of the dialog's list prints none of its beams.
TEST_F(BeamDeflectionTest, TheWallNoteAndTheStoreyList) {
    std::string t = Text();
    EXPECT_NE(t.find(" w : "), std::string::npos);
    for (int s = 0; s <= 1111; ++s) Engine.StoreyPrintFlags[s] = s == 1 ? 1 : 0;
    t = Text();
    EXPECT_NE(t.find("\xA1K104 "), std::string::npos);
    EXPECT_EQ(t.find("\xA1K207 "), std::string::npos);
    EXPECT_NE(t.find(" w : "), std::string::npos);
}

// The Gergely–Lutz crack width gives other widths than TS500 on the same
// beams (the two bar layers of the storey 3 cantilever included).
TEST_F(BeamDeflectionTest, TheTwoCrackWidthMethods) {
    member_checks::DeflectionOptions o = member_checks::LoadDeflectionOptions();
    ListMemberLoads();
    for (const std::int32_t beam : {RowOf(104), RowOf(105), RowOf(303)}) {
        o.CrackWidthMethod = 0;
        const double ts500 = member_checks::BeamDeflectionCrack(beam, o).CrackWidth;
        o.CrackWidthMethod = 1;
        const double gergely = member_checks::BeamDeflectionCrack(beam, o).CrackWidth;
        EXPECT_GT(ts500, 0) << beam;
        EXPECT_GT(gergely, 0) << beam;
        EXPECT_NE(ts500, gergely) << beam;
    }
}

// The crack width method and the flange bit are named settings of the
// store (the options file holds no place for them): stored as 1, the
// chapter takes the Gergely–Lutz crack width and the beams lose their slab
// flanges, so they deflect more; the store emptied, both are 0 again.
// Worked by hand for K104, a run of its own held at both ends (case 0), 30
// wide, 3ø14 straight bottom bars alone, cover 2.5 (c' = 2), C25 (fck 250)
// and S420 (fyk 4200, fyd = 4200 / 1.15 = 3652.17), 3.51 cm² span steel
// required: φ = 14 mm, As = 14² x 3 x 0.00785 = 4.6158 cm², (1.4 + 2) x 3
// = 10.2 ≤ 30 so one layer, hef = 2 x 2 + 1.4 + 1 = 6.4 cm, Aef = 192 cm².
// - TS500: ρ = 0.024041, srm = 4 + 0.12 x 1.4 / ρ = 10.98817; fyk ≥ 3500:
//   wk = 17 (1 − 0.7 x (30 √250)² / fyd²) srm fyd / 2000000 = 0.337083 mm.
// - Gergely–Lutz: n = 3, w = 0.000013 (2.5 x 192 / 3)^0.333 x 0.7 fyd =
//   0.000013 x 5.41966 x 2556.52 = 0.180121; 1.2 x 3.51 = 4.212 < As, so
//   wk = 0.180121 / 1.2 = 0.150101 mm.
TEST_F(BeamDeflectionTest, CrackMethodAndFlangeBitComeFromTheStore) {
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("store").c_str());
    const auto store = [](const char* value) {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (value != nullptr) {
            rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "BeamCrackWidthMethod", value);
            rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "BeamRectangularBeamOption", value);
        }
        model::LoadNamedSettingsFromStore();
    };
    ListMemberLoads();
    const std::int32_t beam = RowOf(104);
    ASSERT_EQ(model::Model.BeamTable[beam].Width, 30);
    store(nullptr);
    member_checks::DeflectionOptions o = member_checks::LoadDeflectionOptions();
    EXPECT_EQ(o.CrackWidthMethod, 0);
    EXPECT_EQ(o.RectangularSectionOption, 0);
    const member_checks::DeflectionCrackResult plain = member_checks::BeamDeflectionCrack(beam, o);
    EXPECT_NEAR(plain.CrackWidth, 0.337083, 2e-6);
    store("1");
    o = member_checks::LoadDeflectionOptions();
    EXPECT_EQ(o.CrackWidthMethod, 1);
    EXPECT_EQ(o.RectangularSectionOption, 1);
    const member_checks::DeflectionCrackResult stored = member_checks::BeamDeflectionCrack(beam, o);
    EXPECT_NEAR(stored.CrackWidth, 0.150101, 2e-6);
    EXPECT_GT(stored.Deflection[1], plain.Deflection[1]);
    store(nullptr);
    EXPECT_EQ(member_checks::LoadDeflectionOptions().CrackWidthMethod, 0);
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

// Storey 3's first middle X beam alone under one concentrated load of 10 t
// at 1.00 m (its wall load and the slab loads taken away; supports as
// points, the demo's option): dx = 0.025 m held in single precision is a
// hair above 0.025, so Int(1.00/dx) + 1 = 40 and the load lands at x[40] =
// 1.00 m: a = 1 m, b = 4 m, L = 5 m. The record end moments disagree with
// it, so the fixed-end moments of a beam held at both ends stand: FL =
// P·a·b²/L² = 6.4 t·m, FR = −P·a²·b/L² = −1.6 t·m. A load starting at or past the segment's end is left out;
// one reaching past it is cut there.
TEST_F(BeamDeflectionTest, MemberLoadsOnTheStationsWorkedByHand) {
    const std::int32_t beam = RowOf(305);
    ASSERT_GT(beam, 0);
    model::Model.BeamTable[beam].V4 = 0;
    model::Model.BeamTable[beam].V18 = 0;
    const member_checks::DeflectionOptions o = member_checks::LoadDeflectionOptions();
    const auto run = [&](const std::vector<slab_beam::MemberLoad>& loads) {
        WriteLoads(loads);
        ListMemberLoads();
        return member_checks::BeamDeflectionCrack(beam, o);
    };
    slab_beam::MemberLoad point;
    point.A1 = 1.0f;
    point.A2 = 0;
    point.G1 = 10;
    point.Member = beam;
    const member_checks::DeflectionCrackResult r = run({point});
    ASSERT_TRUE(r.Computed);
    EXPECT_NEAR(r.LeftMoment, 10 * 1.0 * 4 * 4 / 25, 0.002);
    EXPECT_NEAR(r.RightMoment, -10 * 1.0 * 1.0 * 4 / 25, 0.002);
    // A uniform 2 t/m over the whole span: wL²/12 = 4.1667 at both ends.
    slab_beam::MemberLoad uniform;
    uniform.A1 = 0;
    uniform.A2 = 5.0f;
    uniform.G1 = uniform.G2 = 2;
    uniform.Member = beam;
    const member_checks::DeflectionCrackResult u = run({uniform});
    EXPECT_NEAR(u.LeftMoment, 2 * 25 / 12.0, 0.01);
    EXPECT_NEAR(u.RightMoment, -2 * 25 / 12.0, 0.01);
    // The same load given as 9 m long is cut at the segment's end; a load
    // that starts at its end is left out.
    slab_beam::MemberLoad longer = uniform, beyond = point;
    longer.A2 = 9.0f;
    beyond.A1 = 5.0f;
    const member_checks::DeflectionCrackResult c = run({longer, beyond});
    EXPECT_NEAR(c.LeftMoment, u.LeftMoment, 1e-4);
    EXPECT_NEAR(c.RightMoment, u.RightMoment, 1e-4);
}

// With the finite-element results the deflections are those of the model's
// nodes: the largest inner node deflection less the mean of the two end
// deflections for a run held at both ends; the long-term one by the factor.
TEST_F(BeamDeflectionTest, TheFiniteElementDeflectionOfARun) {
    member_checks::DeflectionOptions o = member_checks::LoadDeflectionOptions();
    ListMemberLoads();
    const std::int32_t beam = RowOf(105);
    const member_checks::DeflectionCrackResult own = member_checks::BeamDeflectionCrack(beam, o);
    ASSERT_TRUE(own.Computed);
    model::FeaModelTables& t = model::FeaModel;
    t = model::FeaModelTables{};
    using F = model::FeaMemberRecord;
    // Three elements along the beam over nodes 1..4, then one of another beam.
    t.FeaMember.resize(5);
    const std::int32_t nodes[4][2] = {{1, 2}, {2, 3}, {3, 4}, {5, 6}};
    for (int m = 1; m <= 4; ++m) {
        F& r = t.FeaMember[static_cast<std::size_t>(m)];
        r.Set(F::Kind, static_cast<std::int16_t>(1));
        r.Set(F::Element, static_cast<std::int16_t>(m < 4 ? beam : RowOf(106)));
        r.Set(F::I, nodes[m - 1][0]);
        r.Set(F::J, nodes[m - 1][1]);
        r.Set(F::MemberFlags, static_cast<std::int16_t>(m == 1 ? 1 : m == 3 ? 2 : 0));
    }
    t.FeaGdep.resize(7);
    const float deflections[7] = {0, 0.001f, 0.004f, 0.005f, 0.002f, 0, 0};
    for (int n = 1; n <= 6; ++n) {
        t.FeaGdep[static_cast<std::size_t>(n)].SetDisp(1, 3, deflections[n] * 0.75f);
        t.FeaGdep[static_cast<std::size_t>(n)].SetDisp(2, 3, deflections[n] * 0.25f);
    }
    o.FeaResults = true;
    const member_checks::DeflectionCrackResult fe = member_checks::BeamDeflectionCrack(beam, o);
    const double D = 0.005 - (0.001 + 0.002) / 2;
    EXPECT_NEAR(fe.Deflection[1], D, 1e-6);
    EXPECT_NEAR(fe.Deflection[2], D, 1e-6);
    EXPECT_NEAR(fe.Deflection[3] / fe.Deflection[2], own.Deflection[3] / own.Deflection[2], 1e-3);
    EXPECT_TRUE(fe.DeflectionKnown);
    // Without a concrete modulus the run is not checked, the model's
    // deflections notwithstanding, as the viewer leaves such a line.
    const int material = std::clamp<int>(model::Model.BeamTable[beam].MaterialNumber, 0, 10);
    const float modulus = model::Model.MaterialTable[material].ElasticModulus;
    model::Model.MaterialTable[material].ElasticModulus = 0;
    const member_checks::DeflectionCrackResult noModulus = member_checks::BeamDeflectionCrack(beam, o);
    model::Model.MaterialTable[material].ElasticModulus = modulus;
    EXPECT_TRUE(noModulus.Computed);
    EXPECT_FALSE(noModulus.DeflectionKnown);
    EXPECT_FALSE(noModulus.CrackWidthKnown);
    // Tables without the beam keep the run's own deflections.
    t = model::FeaModelTables{};
    const member_checks::DeflectionCrackResult none = member_checks::BeamDeflectionCrack(beam, o);
    EXPECT_DOUBLE_EQ(none.Deflection[2], own.Deflection[2]);
}

// Printed in the whole member chapters tab after the chapters before it, the
// chapter's rows are those it prints alone: nothing carries over from the
// other chapters' shared records and materials.
TEST_F(BeamDeflectionTest, TheSameRowsInTheWholeMemberTab) {
    const auto rows = [](const std::string& text) {
        std::vector<std::string> r;
        for (const std::string& l : Lines(text))
            if (l.find("L/360=") != std::string::npos || l.find("L/240=") != std::string::npos) r.push_back(l);
        return r;
    };
    const std::vector<std::string> alone = rows(Text());
    const std::vector<std::string> inTab = rows(testing_support::ReadFile(PrintMemberTab(dir, "tab.PRN")));
    ASSERT_FALSE(alone.empty());
    EXPECT_EQ(alone, inTab);
}

// Step 7 of the printed deflections: upward ones by their size, or 0.8 and
// 0.9 of fmax beyond it; the verdict on the immediate deflection.
TEST(BeamDeflectionRows, PrintableDeflections) {
    struct Case {
        double e, di, dt, fmax;
        double E, Di, Dt;
        bool exceeded;
    };
    const Case cases[] = {
        {5, 8, 20, 10, 5, 8, 20, false},        // sags within fmax
        {5, 12, 30, 10, 5, 12, 30, true},       // the immediate sag beyond
        {-4, -6, -9, 10, 4, 6, 9, false},       // upward within: the sizes
        {-15, -20, -50, 10, 8, 9, 50, false},   // upward beyond: 0.8 and 0.9 fmax
        {-10, -10, 0, 10, 10, 10, 0, false},    // exactly fmax counts as within
    };
    for (const Case& c : cases) {
        const member_checks::PrintedDeflections d = member_checks::PrintableDeflections(c.e, c.di, c.dt, c.fmax);
        EXPECT_DOUBLE_EQ(d.Elastic, c.E) << c.e;
        EXPECT_DOUBLE_EQ(d.Immediate, c.Di) << c.di;
        EXPECT_DOUBLE_EQ(d.LongTerm, c.Dt) << c.dt;
        EXPECT_EQ(d.Exceeded, c.exceeded) << c.di;
    }
}

}  // namespace
}  // namespace dralip::test

// The panel capacity terms of a panel with two end columns, the second one
// jacketed: the own capacities projected on the building axes and the end
// columns' squash loads and bar yield forces times their distances.

#include "virmon/risk/panel_capacity_terms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "common/helpers/materials.h"
#include "engineering/design/member_section_state.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "risky_demo_project.h"

namespace virmon {
namespace {

// End 1: a 40 × 40 column (1600 cm², 16 cm² of bars, fc 200, fy 4200) at
// (−2.5, 0.3) m from the centre: Ft = 67.2 t, Fc = (272000 + 67200)/1000 =
// 339.2 t. End 2: the same column at (2.5, −0.3) and its jacket (2000 cm²,
// 10 cm², fc 250) at (2.6, −0.3): Ft = 42 t, Fc = (425000 + 42000)/1000 = 467 t.
void TwoEnds(EndColumnSums& first, EndColumnSums& second) {
    AddEndColumn(first, -2.5, 0.3, 1600, 16, 200, 4200);
    AddEndColumn(second, 2.5, -0.3, 1600, 16, 200, 4200);
    AddEndColumn(second, 2.6, -0.3, 2000, 10, 250, 4200);
}

TEST(PanelCapacityTerms, EndColumnSums) {
    EndColumnSums first, second;
    TwoEnds(first, second);
    EXPECT_NEAR(first.Tx, 168, 1e-9);
    EXPECT_NEAR(first.Cx, 848, 1e-9);
    EXPECT_NEAR(first.Ty, 20.16, 1e-9);
    EXPECT_NEAR(first.Cy, 101.76, 1e-9);
    EXPECT_NEAR(second.Tx, 168 + 109.2, 1e-9);
    EXPECT_NEAR(second.Cx, 848 + 1214.2, 1e-9);
    EXPECT_NEAR(second.Ty, 20.16 + 12.6, 1e-9);
    EXPECT_NEAR(second.Cy, 101.76 + 140.1, 1e-9);
}

// A panel along X (θ = 0): Ox = M1 = 100, Oy = M3 = 10, factor 0.9:
// term 1 = (100 + 848 + 277.2)·0.9, term 2 = (100 + 168 + 2062.2)·0.9,
// term 3 = (101.76 + 10 + 32.76)·0.9, term 4 = (20.16 + 10 + 241.86)·0.9.
TEST(PanelCapacityTerms, TwoEndColumnsAlongX) {
    EndColumnSums first, second;
    TwoEnds(first, second);
    PanelCapacityEntry e;
    e.Reserved[2] = 5;
    e.Others[1] = 7;
    SetPanelTerms(e, 100, 10, 0, first, second, 0.9);
    EXPECT_NEAR(e.Term[0], 1102.68, 1e-3);
    EXPECT_NEAR(e.Term[1], 2097.18, 1e-3);
    EXPECT_NEAR(e.Term[2], 130.068, 1e-4);
    EXPECT_NEAR(e.Term[3], 244.818, 1e-4);
    EXPECT_FLOAT_EQ(e.AbsCos, 1);
    EXPECT_FLOAT_EQ(e.AbsSin, 0);
    EXPECT_EQ(e.Reserved[2], 0);
    EXPECT_EQ(e.Others[1], 7);  // other routines' values stay
}

// θ = 120°: |cos| = 0.5, |sin| = 0.866: Ox = 0.5·10 + 0.866·100, Oy =
// 0.866·10 + 0.5·100; no end columns, factor 1.
TEST(PanelCapacityTerms, OwnCapacityProjectedOnTheAxes) {
    PanelCapacityEntry e;
    const double t = 2 * M_PI / 3, s = std::sin(t);
    SetPanelTerms(e, 100, 10, t, EndColumnSums{}, EndColumnSums{}, 1);
    EXPECT_NEAR(e.Term[0], 5 + 100 * s, 1e-4);
    EXPECT_NEAR(e.Term[1], 5 + 100 * s, 1e-4);
    EXPECT_NEAR(e.Term[2], 10 * s + 50, 1e-4);
    EXPECT_NEAR(e.AbsCos, 0.5, 1e-6);
    EXPECT_NEAR(e.AbsSin, s, 1e-6);
}

// A panel beyond the table its caller dimensioned: error 9, before any
// record is read.
TEST(PanelCapacityTerms, APanelOutsideTheTableIsSubscriptOutOfRange) {
    PanelCapacityTable.assign(3, PanelCapacityEntry{});
    std::int32_t line = -1;
    try {
        PanelCapacityTerms(3, line, 0);
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, 9);
    }
    EXPECT_EQ(line, -1);
    PanelCapacityTable.clear();
}

// The demo's risky building with the survey of its existing members and
// a shear-wall bar shortfall of 15 % (project value 12.7), read through the
// real readers, the survey (".MED") opened as the start-up opens it. P201
// lies along X between the wall-like S201 (150 x 25) at (0, 0) and S202
// (30 x 30) at (5, 0); its beam line has material set 1, the project is a
// retrofit (option bit 1) with data level factor 0.9. Its wall bars
// (".SWX", and the survey alike): ends 6 of 16 mm, web 22 of 10 mm; the
// survey gives the panel a corrosion of 10 %.
class PanelCapacityTermsOnDemo : public ::testing::Test, public RiskyDemo {
protected:
    void SetUp() override {
        ASSERT_TRUE(Open("TDY2007", 1, 0, "--risk-check --existing --header 12.7=15"));
        model::OpenExistingRebarMedFile(model::Paths.ProjectBasePath);  // the survey, as the start-up opens it
    }
    void TearDown() override {
        PanelCapacityTable.clear();
        Close();
    }
    PanelCapacityEntry Terms(std::int32_t panel, int mode, std::int32_t& line) {
        PanelCapacityTable.assign(static_cast<std::size_t>(model::ResultFiles.PanelRecordCount) + 1, PanelCapacityEntry{});
        PanelCapacityTerms(panel, line, mode);
        return PanelCapacityTable[static_cast<std::size_t>(panel)];
    }
    // The diameters of the section's end bars (the first 12) and web bars.
    static void ExpectDiameters(double end, double web, const char* what) {
        const auto& s = engineering::MemberSection;
        ASSERT_EQ(s.SectionBarCount, 12 + 2 * 22) << what;
        for (std::int32_t b = 1; b <= s.SectionBarCount; ++b)
            EXPECT_FLOAT_EQ(s.SectionBars[b].Diameter, static_cast<float>(b <= 12 ? end : web)) << what << " bar " << b;
    }
};

// The bar loss of an existing panel: with the shortfall, the retrofit
// switch, mode 1 or 2 and the panel's material set 1, every bar of the
// section is (1 - 15/100) x (1 - 10/100) = 0.765 of itself (the survey's
// corrosion is the member factor): 16 x 0.765 = 12.24 mm, 10 x 0.765 = 7.65
// mm. Without the shortfall only the corrosion: 14.4 and 9 mm. Mode 0 keeps
// the designed bars whole.
TEST_F(PanelCapacityTermsOnDemo, TheWallShortfallThinsThePanelsBars) {
    ASSERT_EQ(model::WallRebarLossPercent(model::Model), 15);
    ASSERT_EQ(model::RetrofitProject(model::Model), 1);
    const std::int32_t panel = PanelAtTheWallLikeColumn();
    ASSERT_GT(panel, 0);
    std::int32_t line = 0;
    const PanelCapacityEntry designed = Terms(panel, 0, line);
    ExpectDiameters(16, 10, "mode 0");
    ASSERT_EQ(model::Model.BeamTable[line].MaterialNumber, 1);
    const PanelCapacityEntry thinned = Terms(panel, 2, line);
    ExpectDiameters(12.24, 7.65, "mode 2");
    Terms(panel, 1, line);
    ExpectDiameters(12.24, 7.65, "mode 1");
    model::Model.Setting12_7 = 0;
    const PanelCapacityEntry whole = Terms(panel, 2, line);
    ExpectDiameters(14.4, 9, "no shortfall");
    model::Model.Setting12_7 = 15;
    // Thinner bars carry less, in every term.
    for (int t = 0; t < 4; ++t) EXPECT_LT(thinned.Term[t], whole.Term[t]) << t;
    EXPECT_NE(designed.Term[0], thinned.Term[0]);
}

// Mode 2 judges the panel and each end column by its own material set. With
// the panel's set taken to 0 the wall takes its designed bars with factor 1,
// as mode 0 does (the same section of the project's materials, the same
// own capacities), while S201 and S202 (set 1) take their existing bars.
// By hand: designed (".SMX"), both columns have 3 bars of 14 mm a face,
// 2 x 0.00785 x 3 x 196 = 9.2316 cm². Found (the survey: 2 bars of 12 mm a
// face, 10 % corrosion): 2 x 0.00785 x 2 x 144 x 0.9 = 4.06944 cm², and
// S201, a wall-like column, less the wall's 15 % as well: 3.459024 cm²
// (S202 is a column; the column shortfall is 0). Both stand 2.5 m from the
// centre (2.5, 0), fy = 2200 kgf/cm²: each X term loses 2.5 x 2.2 x
// ((9.2316 - 3.459024) + (9.2316 - 4.06944)) = 5.5 x 10.934736 = 60.141048
// t·m against mode 0 on the same panel (term 1 has S201 in compression and
// S202 in tension, term 2 the reverse: each column's bars count in both);
// the Y terms (dy = 0) are mode 0's. P201 lies along X: |cos| = 1, |sin| = 0.
TEST_F(PanelCapacityTermsOnDemo, ModeTwoJudgesThePanelAndItsEndColumnsByTheirOwnMaterial) {
    const std::int32_t panel = PanelAtTheWallLikeColumn();
    ASSERT_GT(panel, 0);
    std::int32_t line = 0;
    Terms(panel, 0, line);
    model::Model.BeamTable[line].MaterialNumber = 0;
    const PanelCapacityEntry designed = Terms(panel, 0, line);
    const PanelCapacityEntry mixed = Terms(panel, 2, line);
    model::Model.BeamTable[line].MaterialNumber = 1;
    ExpectDiameters(16, 10, "mode 2, panel set 0");
    EXPECT_NEAR(designed.Term[0] - mixed.Term[0], 60.141048, 2e-3);
    EXPECT_NEAR(designed.Term[1] - mixed.Term[1], 60.141048, 2e-3);
    EXPECT_NEAR(designed.Term[2], mixed.Term[2], 1e-4);
    EXPECT_NEAR(designed.Term[3], mixed.Term[3], 1e-4);
    EXPECT_FLOAT_EQ(mixed.AbsCos, 1);
    EXPECT_NEAR(mixed.AbsSin, 0, 1e-7);
}

// The direction of every panel of the demo by the family of its own axis:
// the demo's axes are straight lines of slope 0, so a panel on a Y-family
// axis (id above 2000) has θ = atan 0 = 0, |cos| = 1 and |sin| = 0, its
// length along X; one on an X-family axis (id 2000 or less) θ = 0 + π/2,
// |cos| = 0 and |sin| = 1, its length along Y. The demo has both.
TEST_F(PanelCapacityTermsOnDemo, EachPanelsDirectionComesFromItsAxisFamily) {
    int alongX = 0, alongY = 0;
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
        std::int32_t line = 0;
        const PanelCapacityEntry e = Terms(p, 0, line);
        const bool yFamily = model::Model.BeamTable[line].LineAxis > 2000;
        (yFamily ? alongX : alongY) += 1;
        EXPECT_NEAR(e.AbsCos, yFamily ? 1 : 0, 1e-6) << p;
        EXPECT_NEAR(e.AbsSin, yFamily ? 0 : 1, 1e-6) << p;
    }
    EXPECT_GT(alongX, 0);
    EXPECT_GT(alongY, 0);
}

// Jackets at a panel's ends (the demo's panel-end jackets): both end
// columns of a panel along X, S at (0, 0) and (5, 0), have a jacket, an
// ordinary 30 x 30 column of the storey at (10, 0) and (15, 0). Each jacket
// adds its axial capacities to its end's sums at its own place: from the
// panel's centre (2.5, 0), |dx| = 7.5 and 12.5 m, dy = 0. Designed bars
// (mode 0), fc = 250 and fy = 4200 kgf/cm², k = 1, Ac = 900 cm²:
// - the first jacket, 3ø14 a face: As = 2 x 0.00785 x 3 x 196 = 9.2316 cm²,
//   Ft = 9.2316 x 4.2 = 38.77272 t, Fc = (0.85 x 250 x 900 + 38772.72) /
//   1000 = 230.02272 t;
// - the second jacket, 5ø26 a face: As = 2 x 0.00785 x 5 x 676 = 53.066
//   cm², Ft = 222.8772 t, Fc = (191250 + 222877.2) / 1000 = 414.1272 t.
// Term 1 (first end in compression, second in tension) gains 7.5 x
// 230.02272 + 12.5 x 222.8772 = 1725.1704 + 2785.965 = 4511.1354 t·m;
// term 2 (the reverse) 7.5 x 38.77272 + 12.5 x 414.1272 = 290.7954 +
// 5176.59 = 5467.3854 t·m; the Y terms nothing (dy = 0).
// Under ACI 318 the first end's jacket alone takes fc / MaterialFactor(3):
// with φ(3) = 0.7 that is 250 x 0.7 = 175, Fc = (0.85 x 175 x 900 +
// 38772.72) / 1000 = 172.64772 t, so term 1 gains 7.5 x 172.64772 +
// 2785.965 = 4080.8229 t·m; term 2 (the first jacket's bars, the second
// jacket's whole concrete) still 5467.3854.
class PanelEndJacketsOnDemo : public PanelCapacityTermsOnDemo {
protected:
    void SetUp() override { ASSERT_TRUE(Open("TDY2007", 1, 0, "--panel-end-jackets")); }
    // The panel whose line's end columns both have a jacket; 0 when none.
    static std::int32_t JacketedPanel(std::int32_t& first, std::int32_t& second) {
        using VM = model::VerticalMemberRecord;
        for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
            VM swl;
            rt::Get(model::PanelFileNo, p, swl);
            model::BeamRecord b;
            rt::Get(model::BeamFileNo, swl.Get(VM::PanelLink), b);
            first = b.Get(model::BeamRecord::StartColumn), second = b.Get(model::BeamRecord::EndColumn);
            if (first < 1 || second < 1) continue;
            VM r1, r2;
            rt::Get(model::ColumnFileNo, first, r1);
            rt::Get(model::ColumnFileNo, second, r2);
            if (r1.Get(VM::LinkedMember) > 0 && r2.Get(VM::LinkedMember) > 0) return p;
        }
        return 0;
    }
    static std::int16_t JacketOf(std::int32_t column) {
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, column, r);
        return r.Get(model::VerticalMemberRecord::LinkedMember);
    }
    static void Link(std::int32_t column, std::int16_t jacket) {
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, column, r);
        r.Set(model::VerticalMemberRecord::LinkedMember, jacket);
        rt::Put(model::ColumnFileNo, column, r);
    }
};

TEST_F(PanelEndJacketsOnDemo, EachEndsJacketCountsAtItsOwnPlace) {
    using VM = model::VerticalMemberRecord;
    std::int32_t first = 0, second = 0;
    const std::int32_t panel = JacketedPanel(first, second);
    ASSERT_GT(panel, 0) << "the demo jackets both end columns of a panel";
    const std::int16_t jacket1 = JacketOf(first), jacket2 = JacketOf(second);
    const auto place = [](std::int32_t c) {
        VM r;
        rt::Get(model::ColumnFileNo, c, r);
        return std::make_pair(static_cast<double>(r.Get(VM::PlanX)), static_cast<double>(r.Get(VM::PlanY)));
    };
    ASSERT_EQ(place(first), std::make_pair(0.0, 0.0));
    ASSERT_EQ(place(second), std::make_pair(5.0, 0.0));
    ASSERT_EQ(place(jacket1), std::make_pair(10.0, 0.0));
    ASSERT_EQ(place(jacket2), std::make_pair(15.0, 0.0));
    for (const std::int16_t j : {jacket1, jacket2}) {
        ASSERT_EQ(model::Model.ColumnTable[j].SizeX, 30);
        ASSERT_EQ(model::Model.ColumnTable[j].SizeY, 30);
        model::VerticalRebarRecord bars;
        rt::Get(model::VerticalRebarFileNo, j, bars);
        ASSERT_EQ(bars.Get(model::VerticalRebarRecord::MainBarCount), j == jacket1 ? 3 : 5);
        ASSERT_EQ(bars.Get(model::VerticalRebarRecord::MainBarDiameter), j == jacket1 ? 14 : 26);
        ASSERT_EQ(bars.Get(model::VerticalRebarRecord::WebBarCount), 0);
    }
    common::SetElementMaterial(model::Model.ColumnTable[jacket1].MaterialNumber);
    ASSERT_EQ(common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass], 250);
    ASSERT_EQ(common::Materials.SteelClassStrength[common::Materials.CurrentSteelClass], 4200);

    struct Case {
        const char* what;
        int code;  // reinforced-concrete code index; 3 is ACI 318
        double term1, term2;
    };
    for (const Case& k : {Case{"TS 500", 0, 4511.1354, 5467.3854}, Case{"ACI 318", 3, 4080.8229, 5467.3854}}) {
        const common::MaterialState kept = common::Materials;
        if (k.code == 3) {
            common::Materials.DesignCodeIndex = 3;
            common::Materials.PhiFactors[3] = 0.7f;
        }
        Link(first, jacket1);
        Link(second, jacket2);
        std::int32_t line = 0;
        const PanelCapacityEntry jacketed = Terms(panel, 0, line);
        Link(first, 0);
        Link(second, 0);
        const PanelCapacityEntry bare = Terms(panel, 0, line);
        common::Materials = kept;
        EXPECT_NEAR(jacketed.Term[0] - bare.Term[0], k.term1, 1e-2) << k.what;
        EXPECT_NEAR(jacketed.Term[1] - bare.Term[1], k.term2, 1e-2) << k.what;
        EXPECT_NEAR(jacketed.Term[2], bare.Term[2], 1e-4) << k.what;
        EXPECT_NEAR(jacketed.Term[3], bare.Term[3], 1e-4) << k.what;
    }
    // A jacket of the second end alone: term 1 its bars, term 2 its concrete.
    Link(first, 0);
    Link(second, jacket2);
    std::int32_t line = 0;
    const PanelCapacityEntry secondOnly = Terms(panel, 0, line);
    Link(second, 0);
    const PanelCapacityEntry bare = Terms(panel, 0, line);
    EXPECT_NEAR(secondOnly.Term[0] - bare.Term[0], 2785.965, 5e-3);
    EXPECT_NEAR(secondOnly.Term[1] - bare.Term[1], 5176.59, 5e-3);
}

}  // namespace
}  // namespace virmon

// The building-level tables behind the capacity ratio tables: the largest
// damage shares taken from hand-set storey tallies of the demo's
// three-storey building, the verdict rules at their bounds, the printed
// verdict lines of every outcome and the horizontal load capacity line.

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/capacity_schedules.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/performance/linear/building_damage_shares.h"
#include "dralip/performance/linear/capacity_ratio_tables.h"
#include "dralip/performance/linear/storey_capacity_comparison.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "common/helpers/number_text.h"
#include <cstdio>

namespace dralip::test {
namespace {

using namespace dralip::linear;

// Builds the input of a verdict from nine shares given as fractions, so 0.1 is 10 %. The order is
// beams BH, IH, GB, then column shear BH, IH, GB, then the top storey's IH and GB shear and the
// both-ends shear. Index 1 and the Case numbers keep their defaults, so a test that needs them
// must set them itself.
BuildingDamageShares Shares(double bh, double ih, double gb, double sbh, double sih, double sgb, double top_ih, double top_gb, double both) {
    BuildingDamageShares f;
    f.Beam[2].Value = bh, f.Beam[3].Value = ih, f.Beam[4].Value = gb;
    f.Shear[2].Value = sbh, f.Shear[3].Value = sih, f.Shear[4].Value = sgb;
    f.TopShearIH.Value = top_ih, f.TopShearGB.Value = top_gb, f.BothEndsShear.Value = both;
    return f;
}

TEST(BuildingVerdictRules, DecidedAtTheirBounds) {
    using V = BuildingVerdict;
    const struct {
        const char* what;
        BuildingDamageShares f;
        float tolerance;
        V verdict;
    } cases[] = {
        {"nothing damaged", Shares(0, 0, 0, 0, 0, 0, 0, 0, 0), 0.02f, V::ImmediateOccupancy},
        {"BH beams exactly 10 %", Shares(0.1, 0, 0, 0, 0, 0, 0, 0, 0), 0.02f, V::ImmediateOccupancy},
        {"BH beams above 10 %", Shares(0.1001, 0, 0, 0, 0, 0, 0, 0, 0), 0.02f, V::LifeSafety},
        {"any IH beam", Shares(0, 0.05, 0, 0, 0, 0, 0, 0, 0), 0.02f, V::LifeSafety},
        {"BH shear within the tolerance", Shares(0, 0, 0, 0.02, 0, 0, 0, 0, 0), 0.02f, V::ImmediateOccupancy},
        {"BH shear past the tolerance", Shares(0, 0, 0, 0.021, 0, 0, 0, 0, 0), 0.02f, V::LifeSafety},
        {"GB shear past a tenth of it", Shares(0, 0, 0, 0, 0, 0.0021, 0, 0, 0), 0.02f, V::LifeSafety},
        {"IH shear exactly 20 %", Shares(0, 0, 0, 0, 0.2, 0, 0, 0, 0), 0.02f, V::CollapsePrevention},
        {"IH beams above 30 %", Shares(0, 0.31, 0, 0, 0, 0, 0, 0, 0), 0.02f, V::CollapsePrevention},
        {"top storey IH shear 40 %", Shares(0, 0, 0, 0, 0.03, 0, 0.4, 0, 0), 0.02f, V::CollapsePrevention},
        {"top storey IH shear 40 % alone", Shares(0, 0, 0, 0, 0, 0, 0.4, 0, 0), 0.02f, V::ImmediateOccupancy},
        {"both ends 30 %", Shares(0, 0, 0, 0, 0, 0, 0, 0, 0.3), 0.02f, V::Collapse},
        {"GB beams above 20 %", Shares(0, 0, 0.21, 0, 0, 0, 0, 0, 0), 0.02f, V::Collapse},
        {"GB beams past the tolerance, below 20 %", Shares(0, 0, 0.05, 0, 0, 0, 0, 0, 0), 0.02f, V::CollapsePrevention},
        {"tolerance 0: a little BH shear", Shares(0, 0, 0, 0.001, 0, 0, 0, 0, 0), 0.0f, V::LifeSafety},
        {"tolerance 0: a little GB shear", Shares(0, 0, 0, 0, 0, 0.001, 0, 0, 0), 0.0f, V::CollapsePrevention},
    };
    for (const auto& c : cases) EXPECT_EQ(DecideBuildingVerdict(c.f, c.tolerance), c.verdict) << c.what;
}

// Prints the building tables from hand-set values. The inputs and results are globals
// (RatioTallies, RatioRun, StoreyComparison, BalancedMoments, DamageShares), so a test writes
// them, prints, and then reads the text or the globals back.
class BuildingPerformanceOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        s.linearSchedules = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so it has to be asked
        // for here before the demo's data are used.
        if (HasFatalFailure()) return;
        // These globals outlive a test. Without the reset, tallies and storey forces of an earlier
        // test would enter the shares, the conclusion texts and the capacity line expected below.
        RatioTallies = CapacityRatioTallyTables{};
        RatioRun = CapacityRatioRun{};
        StoreyComparison = StoreyComparisonResults{};
        BalancedMoments = BalancedMomentResults{};
        common::Language.EnglishFlag = 1;
        // The tests address levels 1 to 3 directly and take level 3 as the top one, so another
        // number of diaphragms would make their tallies meaningless.
        ASSERT_EQ(model::SeismicResults.DiaphragmCount, 3);
    }
    // Splits the printed text at line feeds and drops a carriage return at the end of a line, so
    // expectations hold with either line ending. Empty lines are kept, because the tests address
    // lines by position.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lines.push_back(l);
        }
        return lines;
    }
    // Puts the given shares in the global that the decision printer reads, in place of shares
    // taken from storey tallies, and returns the printed lines. RatioRun, the options and the
    // project settings stay as the test left them and also shape the text.
    std::vector<std::string> Decision(const BuildingDamageShares& f) {
        DamageShares = f;
        return Lines(PrintText([] { PrintBuildingPerformanceDecision(); }));
    }
};

// Tallies are indexed by level, then load case: 1 is -X, 2 is +X, 3 is -Y, 4 is +Y. In the shear
// sums the last index is 0 for the total, 3 for zone IH, 4 for GB, 5 for one end and 6 for both
// ends, and each share is a sum over index 0 of the same level and case.
TEST_F(BuildingPerformanceOnDemo, LargestSharesFromTheStoreyTallies) {
    CapacityRatioTallyTables& t = RatioTallies;
    // Level 1, case -X: one beam in each zone (25 % each).
    t.BeamCountMinimumDamage[1][1] = 1, t.BeamCountSignificantDamage[1][1] = 1;
    t.BeamCountAdvancedDamage[1][1] = 1, t.BeamCountCollapse[1][1] = 1;
    // Level 2, case +X: 3 MH and 1 BH: BH 25 % again, met first (top down).
    t.BeamCountMinimumDamage[2][2] = 3, t.BeamCountSignificantDamage[2][2] = 1;
    // Level 3 (the top storey), case -Y: half the shear in IH, a tenth in GB.
    t.StoreyShearSum[3][3][0] = 10, t.StoreyShearSum[3][3][3] = 5, t.StoreyShearSum[3][3][4] = 1;
    // One end gives 4 / 10 = 0.4, the largest of its kind. Both ends give 6 / 10 = 0.6, which must
    // lose to the 14 / 20 = 0.7 of level 1 although this level is met first.
    t.StoreyShearSum[3][3][5] = 4, t.StoreyShearSum[3][3][6] = 6;
    // Level 1, case +Y: a smaller IH share, a larger both-ends share.
    t.StoreyShearSum[1][4][0] = 20, t.StoreyShearSum[1][4][3] = 2, t.StoreyShearSum[1][4][6] = 14;
    // Ties diaphragm 3 to the building's top storey, so that its IH and GB shear also count as the
    // top storey shares checked below.
    model::SeismicResults.DiaphragmStorey[3] = model::Model.StoreyCount;
    // Printing the distributions is also what fills DamageShares, so the checks on the values must
    // come after this call.
    const std::string text = PrintText([] { PrintDriftAndDamageDistributions(); });
    const BuildingDamageShares& f = DamageShares;
    EXPECT_DOUBLE_EQ(f.Beam[1].Value, 0.75);  // levels without beams divide 0 by 1
    EXPECT_EQ(f.Beam[1].Case, 2);
    EXPECT_DOUBLE_EQ(f.Beam[2].Value, 0.25);
    // Level 1 in case 1 has the same 25 %, so case 2 here shows that an equal share met later does
    // not replace the one already held.
    EXPECT_EQ(f.Beam[2].Case, 2);
    EXPECT_DOUBLE_EQ(f.Beam[4].Value, 0.25);
    // Only level 1 in case -X has a beam in this zone, one of four, so the case number is 1 here.
    EXPECT_EQ(f.Beam[4].Case, 1);
    EXPECT_DOUBLE_EQ(f.Shear[3].Value, 0.5);
    EXPECT_EQ(f.Shear[3].Case, 3);
    EXPECT_DOUBLE_EQ(f.TopShearIH.Value, 0.5);
    EXPECT_NEAR(f.TopShearGB.Value, 0.1, 1e-7);
    EXPECT_DOUBLE_EQ(f.BothEndsShear.Value, 0.7);
    EXPECT_EQ(f.BothEndsShear.Case, 4);
    EXPECT_DOUBLE_EQ(f.OneEndShear.Value, 0.4);
    EXPECT_EQ(f.ShearCategory7.Value, 0);
    EXPECT_NE(text.find("BEAMS DAMAGE PERCANTAGE"), std::string::npos);
    EXPECT_NE(text.find("¡    1 ¡ 25.0¡ 25.0¡ 25.0¡ 25.0¡  0.0¡"), std::string::npos) << text;
    // The last cell is the both-ends share of case +Y at level 1, 14 / 20 = 70.0 %. The IH shear
    // set for the same case, 2 / 20, does not appear in this row.
    EXPECT_NE(text.find("¡    1 ¡   0.0  ¡    0.0   ¡   0.0  ¡    0.0   ¡   0.0  ¡    0.0   ¡   0.0  ¡   70.0   ¡"), std::string::npos) << text;
}

// Walks through the outcomes in one test, so what is set in RatioRun and in the model for one
// decision stays in force for the next. Reordering the blocks changes the expected lines.
TEST_F(BuildingPerformanceOnDemo, VerdictLinesOfEveryOutcome) {
    model::Model.Setting11_6Tens = 3;
    // Immediate occupancy: one line.
    std::vector<std::string> l = Decision(Shares(0, 0, 0, 0, 0, 0, 0, 0, 0));
    ASSERT_GE(l.size(), 1u);
    EXPECT_EQ(l[0], " Significant Beam Damage ratio=%0.0<=%10 Immediate Occupancy ò");
    // Life safety: reason, conclusion, brittle line, check lines (the gap
    // before the check title is an advance of the line position only).
    RatioRun.BrittleCaseCount = 2;
    RatioRun.DefaultMaterialUsed = 1.0;
    // BH beams at 5 % stay under their 10 % bound, so the 12.5 % of IH beams is the reason
    // printed. The GB shear of 0.001 is under a tenth of the 0.02 tolerance, 0.002, and so does
    // not push the verdict past life safety.
    l = Decision(Shares(0.05, 0.125, 0, 0, 0.2 - 0.05, 0.001, 0, 0, 0));
    ASSERT_GE(l.size(), 8u);
    EXPECT_EQ(l[0], " Substantial Beam Damage ratio=%12.5>0 Immediate Occupance ñ");
    EXPECT_EQ(l[1], " Life safety case, Retrofit sufficient.");
    EXPECT_EQ(l[2], "(Brittle members must retrofitting)                        ");
    EXPECT_EQ(l[3], " Life Safety case, sufficiency check:");
    EXPECT_EQ(l[4], " Beam Damage ratio=(LS=%12.5<=%30 ò),(CC=%0>%0  ò)");
    EXPECT_EQ(l[5], " Colums Damage Ratio=(LS=%15.0<=%20 ò),(CC=%0.1>%0  ò)");
    EXPECT_EQ(l[6], " Top story Vc ratio=(LS=%0.0<=%40 ò),(CC=%0>%0  ò)");
    EXPECT_EQ(l[7], " Plastic Column Vc ratio=    (IO+LS+CP=%0.0<=%30 ò),(CC=%0>%0  ò)");
    // The additional-storey text wins; ground motion levels 1 and 2 empty the reason.
    RatioRun.DefaultMaterialStorey = 2;
    // The value 2 stays set for the rest of the test. The collapse prevention and collapse
    // decisions below still expect a reason in their first line, so the empty reason belongs to
    // the life safety outcome.
    model::Model.Setting11_6Tens = 2;
    l = Decision(Shares(0.05, 0.125, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], " Life safety case, additional story can be done.");
    // Collapse prevention, IH beams between 20 and 30 %, IH shear exactly 20 %.
    l = Decision(Shares(0, 0.25, 0, 0, 0.2, 0.001, 0, 0, 0));
    ASSERT_GE(l.size(), 8u);
    EXPECT_EQ(l[0], " Substantial Beam Damage ratio=%25.0>%20 Life Safety ñ  ");
    EXPECT_EQ(l[1], " Life Safety ñ   Collapse Prevention, shall need Resistance.       ");
    // The brittle case count is still 2 from the life safety block, yet no brittle line stands
    // between the conclusion and the check here.
    EXPECT_EQ(l[2], " Life Safety case, sufficiency check:");
    EXPECT_EQ(l[3], " Beam Damage ratio=(LS=%25.0<=%30 ò),(CC=%0>%0  ò)");
    EXPECT_EQ(l[4], " Colums Damage Ratio=(LS=%20.0<=%20 ò),(CC=%0.1>%0 ñ)");
    // Collapse with both ends exactly 30 %: not the plastic-column reason.
    l = Decision(Shares(0, 0, 0, 0, 0, 0.01, 0, 0, 0.3));
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[0], " Column Vc ratio=%1.0>0 ñ");
    EXPECT_EQ(l[1], " Life Safety ñ   Collapse case, shall need Resistance.");
    EXPECT_EQ(l[2], " Collapse Prevention case, sufficiency check:  ");
    EXPECT_EQ(l[3], " Beams Collapse Prevention Damage Ratio=%0.0<%20 ò");
    EXPECT_EQ(l[4], " Plastic Column Vc ratio=    %30.0<%30 ò,(CC=%0 ò)");
}

// The tolerance of the column shear shares is the options file's (the demo
// gives 0.02): 1 % of the shear in zone BH keeps immediate occupancy under
// it and misses it under a tolerance of 0.5 %.
TEST_F(BuildingPerformanceOnDemo, ToleranceComesFromTheOptionsFile) {
    // Both decisions below rest on this value: 0.01 lies under 0.02 and over 0.005, so the same
    // shares change verdict with the option alone.
    ASSERT_FLOAT_EQ(static_cast<float>(model::Options.Value[31][7]), 0.02f);
    const BuildingDamageShares f = Shares(0, 0, 0, 0.01, 0, 0, 0, 0, 0);
    EXPECT_EQ(Decision(f)[0], " Significant Beam Damage ratio=%0.0<=%10 Immediate Occupancy ò");
    model::Options.Value[31][7] = 0.005;
    const std::vector<std::string> l = Decision(f);
    ASSERT_GE(l.size(), 2u);
    // SetUp cleared RatioRun, so the plain life safety conclusion is expected, not the retrofit or
    // additional storey wording of the outcomes test.
    EXPECT_EQ(l[1], " Life Safety case, not need Resistance.");
    // The options are global, so the demo's tolerance is put back for the tests that run later.
    model::Options.Value[31][7] = 0.02;
}

TEST_F(BuildingPerformanceOnDemo, CollapseZoneShearLineNamesTheColumns) {
    // Row 0, column 10 supplies the number of columns named in the line.
    RatioTallies.StoreyMemberTally[0][10] = 3;
    // The share 0.00125 prints as 0.125 %, which needs the third decimal. It is below 0.002, a
    // tenth of the tolerance, so the line appears although the share is too small to change the
    // verdict.
    const std::vector<std::string> l = Decision(Shares(0, 0, 0, 0, 0, 0.00125, 0, 0, 0));
    // The line sought is the last one with text: if the output ends in an empty line, the one
    // before it is taken.
    EXPECT_EQ(l.back().empty() ? l[l.size() - 2] : l.back(), " Shear ratio at collapse zone=%0.125 resultant 3 there are columns.  ");
}

// The line names the storey and direction with the smallest ratio of shear result to storey force.
// At first X gives 50 / 100 = 0.5 and 60 / 80 = 0.75, Y gives 0.6 and 0.875, so storey 1 in X is
// named. The top level's 1 / 40 = 0.025 would win if it were counted.
TEST_F(BuildingPerformanceOnDemo, CapacityLineNamesTheWeakestStorey) {
    auto& ve = StoreyComparison;
    auto& vr = BalancedMoments;
    ve.StoreyForceAboveX = {0, 100, 80, 40};
    ve.StoreyForceAboveY = {0, 100, 80, 40};
    vr.StoreyShearResultX = {0, 50, 60, 1};  // the top level is left out
    vr.StoreyShearResultY = {0, 60, 70, 1};
    std::vector<std::string> l = Decision(Shares(0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(l[0], " 1. story : Vr/Ve=50.0/100.0=0.5 Buiding horizontal loads capacity ratio");
    // Y at level 2 is now 40 / 80 = 0.5, equal to X at level 1, and the printed storey and forces
    // move to level 2.
    vr.StoreyShearResultY = {0, 60, 40, 1};  // a tie names Y
    l = Decision(Shares(0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(l[0], " 2. story : Vr/Ve=40.0/80.0=0.5 Buiding horizontal loads capacity ratio");
    EXPECT_NE(l[0], " 1. story : Vr/Ve=50.0/100.0=0.5 Buiding horizontal loads capacity ratio");
    // X still has its forces, but a zero demand in one direction is enough to drop the line, and
    // the verdict's own line moves up to the first place.
    ve.StoreyForceAboveY = {0, 0, 0, 0};  // no Y demand: no line
    l = Decision(Shares(0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(l[0], " Significant Beam Damage ratio=%0.0<=%10 Immediate Occupancy ò");
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// The demo's existing building with fewer raised earthquake moments, read
// through the real readers, takes each verdict.
class BuildingVerdictOnDemo : public SlabBeamFixture, public testing::WithParamInterface<std::pair<int, const char*>> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        s.polygonColumns = true;
        s.panelChecks = true;
        s.linearSchedules = true;
        // The first half of the parameter chooses the variant of the demo building, the second is
        // a piece of text that its verdict must print.
        s.linearVerdict = GetParam().first;
        return s;
    }
};

// Here the shares are not set by hand: the capacities are computed first, then the three printers
// run in turn, and the verdict follows from the building's own members. This fixture has no SetUp
// of its own, so the tallies and the language are set at the start of the test.
TEST_P(BuildingVerdictOnDemo, PrintsItsVerdict) {
    RatioTallies = CapacityRatioTallyTables{};
    common::Language.EnglishFlag = 1;
    ComputeMemberCapacities(2);
    const std::string text = PrintText([] {
        PrintBalancedMomentPerformance(2, 0);
        PrintCapacitySchedules(2);
        PrintCapacityRatioTables(2);
    });
    EXPECT_NE(text.find(GetParam().second), std::string::npos) << text.substr(text.find("BUILDING PERFORMANCE"));
}

// The variant numbers do not run in order of damage: 0 is collapse, 1 immediate occupancy, 2 life
// safety and 3 collapse prevention.
INSTANTIATE_TEST_SUITE_P(Verdicts, BuildingVerdictOnDemo,
                         testing::Values(std::pair<int, const char*>{0, " Collapse case, shall need Resistance."},
                                         std::pair<int, const char*>{1, "<=%10 Immediate Occupancy ò"},
                                         std::pair<int, const char*>{2, " Life Safety case, sufficiency check:"},
                                         std::pair<int, const char*>{3, " Collapse Prevention, shall need Resistance."}));

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

class BuildingChecksOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        s.linearSchedules = true;
        return s;
    }
    // Opens both gates of the average stress check, the model's OptionBit1 and the options value
    // [26][7]. With either at 0, PrintLifeSafetyAndAverageStress returns false and leaves that
    // check out, so a test closes just the gate it is about.
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        RatioTallies = CapacityRatioTallyTables{};
        common::Language.EnglishFlag = 1;
        model::Model.OptionBit1 = 1;
        model::Options.Value[26][7] = 1;
    }
};

// The building checks follow their own switch of the options file, not the
// member preparation's flag bits on the line before it.
TEST_F(BuildingChecksOnDemo, ChecksFollowTheirOwnOptionsSwitch) {
    ASSERT_EQ(model::Options.Value[26][7], 1);  // the demo's options file
    const double flags = model::Options.Value[25][7];
    model::Options.Value[26][7] = 0;
    // The two options are set against each other, first 0 with flags 2, then 1 with flags 0. If
    // the check followed the flags, both expectations would fail.
    model::Options.Value[25][7] = 2;
    std::string text = PrintText([] { EXPECT_FALSE(PrintLifeSafetyAndAverageStress()); });
    EXPECT_EQ(text.find("Building Average Stress Check"), std::string::npos);
    model::Options.Value[26][7] = 1;
    model::Options.Value[25][7] = 0;
    text = PrintText([] { EXPECT_TRUE(PrintLifeSafetyAndAverageStress()); });
    EXPECT_NE(text.find("Building Average Stress Check"), std::string::npos);
    model::Options.Value[25][7] = flags;
}

// Cases 1 and 2 act in X, 3 and 4 in Y. A cell adds the advanced and collapse counts within a case
// and then takes the larger case: 2 + 1 = 3 against 5 gives 5/10, 50.0 %.
TEST_F(BuildingChecksOnDemo, LifeSafetyCellsTakeTheLargerCaseOfADirection) {
    CapacityRatioTallyTables& t = RatioTallies;
    t.BeamCountAdvancedDamage[1][1] = 2, t.BeamCountCollapse[1][1] = 1;  // 3 in case 1
    t.BeamCountAdvancedDamage[1][2] = 5;                                 // 5 in case 2: 5, not 8
    t.StoreyBeamDirectionCount[1][1] = 10;
    // Columns follow the same rule with one total for both directions: cases 3 and 4 hold 1 and 2,
    // so the Y cell is 2/8, 25.0 %, and the X cell is 0/8.
    t.StoreyMemberTally[1][0] = 8, t.StoreyMemberTally[1][3] = 1, t.StoreyMemberTally[1][4] = 2;
    // A total of 0 is printed as it is but divided as 1, which gives 1/0 with 100.0 % and, where
    // nothing is damaged, 0/0 with 0.0 %.
    t.BeamCountCollapse[2][4] = 1;  // no Y beams counted at level 2: total 0
    model::Model.OptionBit1 = 0;    // the gate closed: the table only
    const std::string text = PrintText([] { EXPECT_FALSE(PrintLifeSafetyAndAverageStress()); });
    EXPECT_NE(text.find("¡    1 ¡ 5/10  (%50.0)      ¡ 0/8  (%0.0)        ¡ 0/0  (%0.0)        ¡ 2/8  (%25.0)       ¡ "), std::string::npos) << text;
    EXPECT_NE(text.find("¡    2 ¡ 0/0  (%0.0)        ¡ 0/0  (%0.0)        ¡ 1/0  (%100.0)      ¡ 0/0  (%0.0)        ¡ "), std::string::npos) << text;
    EXPECT_EQ(text.find("Building Average Stress Check"), std::string::npos);
}

// Compares the check tables with a count made here straight from the column records, then repeats
// the print without the storey masses. The first printer fills BuildingChecks, so it runs before
// the column shear and wall checks.
TEST_F(BuildingChecksOnDemo, ChecksCountJointsWallsAndAreas) {
    const model::ProjectModel& m = model::Model;
    std::string text = PrintText([] {
        ASSERT_TRUE(PrintLifeSafetyAndAverageStress());
        PrintColumnShearAndWallChecks();
    });
    const BuildingCheckTables& c = BuildingChecks;
    // The wall ratios below divide by this area, and 0 is also the value that suppresses the
    // shear-wall check.
    ASSERT_GT(c.TotalFloorArea, 0);
    // Ordinary columns by level, counted from the records.
    std::vector<int> ordinary(1112, 0), joints(1112, 0);
    for (std::int32_t col = 1; col <= m.ColumnTotal; ++col) {
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, col, r);
        // Only records without a wall direction are ordinary columns; walls share the file and
        // must be left out for the count to match the joints.
        if (r.Get(model::VerticalMemberRecord::WallDirection) == 0) ++ordinary[static_cast<std::size_t>(r.Get(model::VerticalMemberRecord::DiaphragmRow))];
    }
    for (std::int32_t L = 1; L <= model::SeismicResults.DiaphragmCount; ++L) {
        const auto& j = c.StoreyJointTally[static_cast<std::size_t>(L)];
        // The first tally is the number of joints of the level, one for each ordinary column, and
        // the next two are parts of it that cannot exceed it.
        EXPECT_EQ(j[0], ordinary[static_cast<std::size_t>(L)]) << L;
        EXPECT_LE(j[1], j[0]);
        EXPECT_LE(j[2], j[0]);
        // The wall ratio printed is the quotient itself, four decimals.
        const std::string ratio = common::FieldNum(c.StoreyWallAreaX[static_cast<std::size_t>(L)] / c.TotalFloorArea, 8, 4);
        EXPECT_NE(text.find(ratio), std::string::npos) << ratio;
    }
    EXPECT_NE(text.find(" Building Average Stress Check"), std::string::npos);
    EXPECT_NE(text.find("COLUMN SHEAR CHECK"), std::string::npos);
    EXPECT_NE(text.find("SHEAR WALL CHECK"), std::string::npos);
    // Without the storey mass file: no shear-wall check.
    std::remove((base + ".MASS").c_str());
    // Without the masses the floor area comes out 0. The first printer still returns true and the
    // column shear check stays; only the wall check, which needs the area, is dropped.
    text = PrintText([] {
        ASSERT_TRUE(PrintLifeSafetyAndAverageStress());
        PrintColumnShearAndWallChecks();
    });
    EXPECT_EQ(BuildingChecks.TotalFloorArea, 0);
    EXPECT_NE(text.find("COLUMN SHEAR CHECK"), std::string::npos);
    EXPECT_EQ(text.find("SHEAR WALL CHECK"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// A wall panel's horizontal section in the shear-wall sums, worked by hand:
// 25 cm thick, 500 cm clear between its end offsets, two openings of 90 and
// 120 cm: A = 25 · 500 - 25 · 90 - 25 · 120 = 7250 cm², 0.725 m², counted
// in the level's walls of its direction only with a material of its own.
TEST_F(BuildingChecksOnDemo, AWallPanelsSectionLessItsOpeningsByHand) {
    using B = model::BeamRecord;
    using VM = model::VerticalMemberRecord;
    model::ProjectModel& m = model::Model;
    ASSERT_GT(model::ResultFiles.PanelRecordCount, 0);
    VM wall;
    rt::Get(model::PanelFileNo, 1, wall);
    // The panel record leads to the beam that carries it and to its level. The test reshapes that
    // beam, because the panel's thickness and clear length are taken from it.
    const std::int32_t b = wall.Get(VM::PanelLink), L = wall.Get(VM::DiaphragmRow);
    ASSERT_TRUE(m.BeamTable.InRange(b) && b >= 1);
    model::BeamEntry& e = m.BeamTable[b];
    e.Width = 25;
    // The beam's length in metres, as the distance between the points where its line axis crosses
    // its start and end axes. It holds for a line axis that is not parallel to X or Y.
    const double length = std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                                     common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
    B beam;
    rt::Get(model::BeamFileNo, b, beam);
    // Equal offsets at both ends leave exactly 5 m clear whatever the length: for 6 m each is (6 -
    // 5) / 2 = 0.5 m.
    beam.Set(B::StartSupportInner, static_cast<float>((length - 5) / 2));
    beam.Set(B::EndSupportInner, static_cast<float>((length - 5) / 2));
    // The offsets were changed in a local copy, so the record must be written back before the
    // checks can see them.
    rt::Put(model::BeamFileNo, b, beam);
    // The panel's openings only: two doors in it, the table ending after them.
    long n = 1;
    // The scan stops at the first entry with beam number 0, which ends the table, and n becomes
    // that free place. Openings the beam already had are switched out on the way, so that only the
    // two new ones reduce the section.
    for (long i = 1; i <= decltype(m.OpeningTable)::Upper; ++i) {
        if (m.OpeningTable[i].V1 == b) m.OpeningTable[i].V2 = 1;  // not in the wall
        if (m.OpeningTable[i].V1 == 0) {
            n = i;
            break;
        }
    }
    // Room is needed for two openings and for the empty entry that ends the table after them.
    ASSERT_LT(n + 2, decltype(m.OpeningTable)::Upper);
    m.OpeningTable[n] = {static_cast<std::int16_t>(b), 2, 0, 90, 0, 210, 0};
    m.OpeningTable[n + 1] = {static_cast<std::int16_t>(b), 2, 150, 120, 0, 210, 0};
    m.OpeningTable[n + 2] = {};
    // Line axes numbered above 2000 put the wall in the X sums, others in the Y sums. The area and
    // the tally must use the same choice.
    const bool x = e.LineAxis > 2000;
    // Runs the check with the given material on the beam and returns the level's wall area and
    // wall count in the panel's direction. The tallies are cleared first, so that one run does not
    // add to the next.
    const auto sums = [&](std::uint8_t material) {
        e.MaterialNumber = material;
        RatioTallies = CapacityRatioTallyTables{};
        (void)PrintText([] { ASSERT_TRUE(PrintLifeSafetyAndAverageStress()); });
        const std::size_t l = static_cast<std::size_t>(L);
        return std::pair<double, std::int32_t>{(x ? BuildingChecks.StoreyWallAreaX : BuildingChecks.StoreyWallAreaY)[l],
                                               RatioTallies.StoreyFlaggedTally[L][x ? 1 : 2]};
    };
    // Material 1 makes the panel count and 0 leaves it out. The level's other walls are the same
    // in both runs and cancel in the difference, which leaves this panel alone: 7250 / 10000 =
    // 0.725 m² and one wall.
    const auto own = sums(1), project = sums(0);
    EXPECT_NEAR(own.first - project.first, 0.725, 1e-5);
    EXPECT_EQ(own.second - project.second, 1);
}

}  // namespace
}  // namespace dralip::test

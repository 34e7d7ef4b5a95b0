// The damage limits of a column's r, the storey drift codes and the damage
// zone of a member case, from the rules' own worked numbers.

#include <gtest/gtest.h>

#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/passes/member_preparation.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "virmon/capacity/building_performance_decision.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/damage_share_report.h"
#include "virmon/capacity/storey_collapse_load.h"
#include "common/helpers/language_state.h"
#include "virmon/capacity/capacity_ratio_run.h"
#include "virmon/capacity/capacity_ratio_state.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/column_ratio_limits.h"
#include "virmon/capacity/column_ratio_table.h"
#include "virmon/plan/plan_view.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/seismic/report_lines.h"

namespace virmon::test {
namespace {

// One row of the table below: three inputs of ColumnRatioLimits followed by the three limits it
// must return. The rows are filled by position, so a field added or moved here shifts the numbers
// of each row without a compile error where the types still fit.
struct LimitCase {
    double confinement, axial, shear, io, ls, cp;
};

TEST(ColumnRatioLimits, TabulatedAndInterpolatedValues) {
    // The rows pin both the tabulated corners and the straight lines between them. With
    // confinement, axial 0.10 gives 3, 6, 8 and 0.40 gives 2, 4, 6, so 0.25 lies in the middle and
    // gives 2.5, 5, 7. In the shear ratio the corners are 0.65 and 1.30, with 0.975 as their
    // middle: 8 and 6 give 7 for the last limit. Rows 0.69 and 0.70 fix the jump, where the limits
    // drop to 1 instead of running down gradually.
    const LimitCase cases[] = {
        {1, 0.70, 0.3, 1, 1, 1},         // at 0.70 all three are 1
        {1, 0.69, 0.3, 2, 4, 6},         // just below: the high-axial row
        {1, 0.10, 0.3, 3, 6, 8},         // row A at its limit
        {1, 0.40, 0.3, 2, 4, 6},         // row B at its limit
        {1, 0.25, 0.3, 2.5, 5, 7},       // half way between A and B
        {1, -0.2, 0.3, 3, 6, 8},         // tension is row A
        {1, 0.05, 0.975, 2.75, 5.5, 7},  // half way in the shear ratio
        {1, 0.05, 1.30, 2.5, 5, 6},
        {1, 0.50, 2.00, 2, 3, 5},
        {0, 0.25, 0.65, 1.75, 2.75, 4},  // unconfined
        {-1, 0.25, 0.65, 1.75, 2.75, 4}, // a negative confinement is unconfined
        {0, 0.05, 1.5, 1.5, 2.5, 3.5},
        {0, 0.45, 0.975, 1.25, 1.75, 2.5},
    };
    for (const LimitCase& c : cases) {
        // The expected limits are all at least 1, so an output the function left unwritten would
        // keep its 0 and fail the comparison.
        double io = 0, ls = 0, cp = 0;
        ColumnRatioLimits(c.confinement, c.axial, c.shear, io, ls, cp);
        // The inputs are streamed into the message because the same three checks run for each row;
        // without them a failure would not tell which row it came from.
        EXPECT_NEAR(io, c.io, 1e-12) << c.confinement << " " << c.axial << " " << c.shear;
        EXPECT_NEAR(ls, c.ls, 1e-12) << c.confinement << " " << c.axial << " " << c.shear;
        EXPECT_NEAR(cp, c.cp, 1e-12) << c.confinement << " " << c.axial << " " << c.shear;
    }
}

// The limits 0.01, 0.03 and 0.04 themselves already belong to the higher code. Values just below
// the first two are tested as well, so a change from "at least" to "more than" would be caught at
// each limit.
TEST(StoreyDrift, EachLimitIsIncludedInTheHigherCode) {
    EXPECT_EQ(StoreyDriftCode(0.0099999), 1);
    EXPECT_EQ(StoreyDriftCode(0.01), 2);
    EXPECT_EQ(StoreyDriftCode(0.0299), 2);
    EXPECT_EQ(StoreyDriftCode(0.03), 3);
    EXPECT_EQ(StoreyDriftCode(0.04), 4);
    EXPECT_EQ(StoreyDriftCode(0.2), 4);
}

// Three diaphragm rows with hand-set displacements, from which the drift codes are computed. The
// code under test reads and writes global state, so SetUp clears all three state objects before
// filling them; TearDown clears only the seismic results, and the other two keep their last values
// until a later SetUp resets them.
class StoreyDriftCodesTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::SeismicResults = model::SeismicResultsState{};
        CapacityRun = CapacityRunState{};
        CapacityRatios = CapacityRatioState{};
        auto& s = model::SeismicResults;
        s.DiaphragmCount = 3;
        s.DiaphragmLevel[1] = 3;
        s.DiaphragmLevel[2] = 6;
        s.DiaphragmLevel[3] = 6;  // a row of no height over row 2
        // The link names the row underneath, with 0 for the base. Storey height is the difference
        // of the two levels: 3 - 0 = 3 for row 1, 6 - 3 = 3 for row 2 and 6 - 6 = 0 for row 3, the
        // case in which a drift ratio would divide by zero.
        s.DiaphragmLinkA[1] = 0;
        s.DiaphragmLinkA[2] = 1;
        s.DiaphragmLinkA[3] = 2;
        // Row 1: the two X values move in opposite senses, 0.01 and -0.02 m.
        s.SeismicDisp[1][1] = 0.01;
        // The opposite signs tell a mean of magnitudes from a signed mean. A signed mean would be
        // (0.01 - 0.02)/2 = -0.005, giving 4·0.005/3 = 0.0067 in size and code 1, while the
        // magnitudes give 0.02 and code 2.
        s.SeismicDisp[2][1] = -0.02;
        // The first index 1 and 2 holds the X values and 3 and 4 the Y values; the second index is
        // the row. Row 2 receives no Y values, so they stay 0 from the reset.
        s.SeismicDisp[3][1] = 0.002;
        s.SeismicDisp[4][1] = 0.002;
        s.SeismicDisp[1][2] = 0.05;
        s.SeismicDisp[2][2] = 0.04;
        // The factor decides the result of row 1: without it the drift would be 0.015/3 = 0.005
        // and the code 1 instead of 2.
        CapacityRun.In.BehaviourFactorX = 4;
        CapacityRun.In.BehaviourFactorY = 4;
    }
    void TearDown() override { model::SeismicResults = model::SeismicResultsState{}; }
};

TEST_F(StoreyDriftCodesTest, BothDisplacementMagnitudesCountAndRTimesTheMean) {
    ComputeStoreyDriftCodes();
    // Row 1: δx = (0.02 + 0.01)/2 = 0.015, 4·0.015/3 = 0.02; δy 0.002: 4·0.002/3 = 0.00267.
    EXPECT_EQ(CapacityRatios.StoreyDriftCodeX[1], 2);
    EXPECT_EQ(CapacityRatios.StoreyDriftCodeY[1], 1);
    // Row 2: δx = (|0.04 + 0.02| + |0.05 - 0.01|)/2 = 0.05, 4·0.05/3 = 0.0667.
    EXPECT_EQ(CapacityRatios.StoreyDriftCodeX[2], 4);
    // A row of no height raises no zone.
    EXPECT_EQ(CapacityRatios.StoreyDriftCodeX[3], 1);
}

// The displacements are those of the fixture, which give codes 2 and 4 in X when the flag is off.
// The flag must therefore be set before the computation, and the report depends on it too, since
// it then leaves out the table.
TEST_F(StoreyDriftCodesTest, TheNonlinearRunGivesCodeOneEverywhere) {
    CapacityRatios.NonlinearRun = true;
    ComputeStoreyDriftCodes();
    EXPECT_EQ(CapacityRatios.StoreyDriftCodeX[1], 1);
    EXPECT_EQ(CapacityRatios.StoreyDriftCodeX[2], 1);
    ReportLineList out;
    ReportStoreyDriftCheck(out);
    ASSERT_EQ(out.lines.size(), 2u);  // no table, two empty lines
}

TEST_F(StoreyDriftCodesTest, TheCheckListsRowsTopDownWithTheirCodes) {
    ComputeStoreyDriftCodes();
    ReportLineList out;
    ReportStoreyDriftCheck(out);
    // Five lines stand before the table's rows, so the three rows occupy indexes 5 to 7, highest
    // first: row 3, row 2, row 1. Four more lines follow them. A change to the head moves all the
    // indexes used below.
    ASSERT_EQ(out.lines.size(), 3u + 5u + 2u + 2u);
    EXPECT_EQ(out.lines[0].second, 1);
    // Row 3 of no height shows "-" for its drifts.
    EXPECT_NE(out.lines[5].first.find("         -    "), std::string::npos) << out.lines[5].first;
    // The letters show the code beside the drift: GB belongs to code 4 of row 2 and BH to code 2
    // of row 1. The 3.00 checked last is row 1's storey height.
    EXPECT_NE(out.lines[6].first.find(" 0.0666667  GB"), std::string::npos) << out.lines[6].first;
    EXPECT_NE(out.lines[7].first.find(" 0.0200000  BH"), std::string::npos) << out.lines[7].first;
    EXPECT_NE(out.lines[7].first.find("   3.00 "), std::string::npos) << out.lines[7].first;
}

// A wall-like member is judged by shear below Hw/Lw = 2 and by moment from 2.0 upward, the limit
// itself included. When the second argument is false the line shows no Hw/Lw and uses the moment
// ratio.
TEST(RatioTableRows, TheCorrosionLineNamesTheRatioOfAWallLikeMember) {
    EXPECT_NE(RatioCorrosionLine(10, true, 1.99).find("Hw/Lw=1.99¡> r=Vd/Vr¡"), std::string::npos);
    EXPECT_NE(RatioCorrosionLine(10, true, 2.0).find("Hw/Lw=2.00¡> r=Md/Mr¡"), std::string::npos);
    const std::string column = RatioCorrosionLine(5, false, 0);
    EXPECT_NE(column.find("   %5   ¡"), std::string::npos) << column;
    EXPECT_NE(column.find("  r=Md/Mr¡"), std::string::npos) << column;
    // Every line of the table is as wide as its head.
    EXPECT_EQ(column.size(), RatioMemberRule(false).size());
}

// Damage shares as fractions of 1, with the performance level expected from them. Named
// initialisers let a case state only what differs from an undamaged building. The level is only
// the expectation: SetShares does not copy it, and tests that check the outcome another way may
// leave it out.
struct Shares {
    double beamLS = 0, beamCP = 0, beamCC = 0, colLS = 0, colCP = 0, colCC = 0, topCP = 0, topCC = 0, plastic = 0, plasticCC = 0;
    int level = 0;
};

void SetShares(const Shares& s) {
    // The whole state is replaced, not just the shares. Flags, counts and texts that a test needs
    // in CapacityRatios must be set after this call, or they are lost.
    CapacityRatios = CapacityRatioState{};
    CapacityRatioState& r = CapacityRatios;
    r.BeamShareLS = s.beamLS;
    r.BeamShareCP = s.beamCP;
    r.BeamShareCC = s.beamCC;
    r.ColumnShearShareLS = s.colLS;
    r.ColumnShearShareCP = s.colCP;
    r.ColumnShearShareCC = s.colCC;
    r.TopColumnShearShareCP = s.topCP;
    r.TopColumnShearShareCC = s.topCC;
    r.PlasticColumnShearShare = s.plastic;
    r.PlasticColumnShearShareCC = s.plasticCC;
}

TEST(BuildingPerformance, TheFirstLevelWhoseTestHoldsIsTheBuildingsLevel) {
    // Levels run from 1, immediate occupancy, through 2, life safety, and 3, collapse prevention,
    // to 4, collapse. The tests are tried in that order and the first that holds decides. For
    // example, beamCP = 0.31 fails level 1 because it is above 0 and level 2 because it is above
    // 0.30, but passes level 3. Beam limits include their own value (0.10 and 0.20 still pass),
    // whereas the column limits 0.20, 0.30 and 0.40 do not.
    const Shares cases[] = {
        {.level = 1},
        {.beamLS = 0.10, .level = 1},               // the beam limit fails only above it
        {.beamLS = 0.1001, .level = 2},
        {.beamCP = 0.0001, .level = 2},             // one beam in advanced damage
        {.colCC = 0.001, .level = 1},               // below t/10 = 0.002
        {.colCC = 0.003, .level = 2},               // above t/10, within t
        {.colCC = 0.03, .level = 3},
        {.colCP = 0.20, .level = 3},                // the column limits fail at the limit itself
        {.colLS = 0.5, .colCP = 0.1999, .level = 2},
        {.colCP = 0.1, .topCP = 0.40, .level = 3},
        {.topCP = 0.40, .level = 1},                // the first test does not look at the top storey
        {.plastic = 0.30, .level = 4},              // fails collapse prevention too
        {.plastic = 0.2999, .level = 2},
        {.beamCC = 0.20, .level = 3},
        {.beamCC = 0.2001, .level = 4},
        {.beamCP = 0.31, .level = 3},
        {.plastic = 0.1, .plasticCC = 0.03, .level = 4},
        {.plasticCC = 0.03, .level = 1},            // nor at the collapse-zone plastic share
    };
    for (const Shares& s : cases) {
        SetShares(s);
        // The argument is the tolerance t that the rows' remarks refer to: 0.02, hence t/10 =
        // 0.002.
        EXPECT_EQ(DecidePerformanceLevel(0.02), s.level)
            << s.beamLS << " " << s.beamCP << " " << s.beamCC << " " << s.colLS << " " << s.colCP << " " << s.colCC << " " << s.topCP
            << " " << s.plastic << " " << s.plasticCC;
    }
}

// Checks the printed lines and the side effects of the performance report. The expected texts are
// English, so the language flag is set first, and the tolerance is put into the options because
// the report reads it there. Tests that also change the seismic results, RebarOptions or Capacity
// have to restore those themselves.
class BuildingPerformanceLines : public ::testing::Test {
protected:
    void SetUp() override {
        CapacityRun = CapacityRunState{};
        CapacityRun.In.SeismicCode = 5;
        common::Language.EnglishFlag = 1;
        model::Options.Value[31][7] = 0.02;  // the tolerance of the options file
        // The text an earlier report left in the plan legend's line.
        PlanView.BuildingPerformanceText = "stale";
    }
    void TearDown() override {
        PlanView.BuildingPerformanceText.clear();
        common::Language = common::LanguageState{};
        CapacityRatios = CapacityRatioState{};
        model::Options = model::OptionsState{};
    }
    // Each call runs the report anew and returns only the texts of its lines. The run also writes
    // PerformanceCode, CapacityRunKind and the plan legend's text, so those are checked after this
    // call. Element 0 is the heading, and the level's reasons start at 1 unless a capacity ratio
    // line comes first.
    std::vector<std::string> Lines() {
        ReportLineList out;
        ReportBuildingPerformance(out);
        std::vector<std::string> v;
        for (const auto& l : out.lines) v.push_back(l.first);
        return v;
    }
};

TEST_F(BuildingPerformanceLines, NoSharesIsImmediateOccupancy) {
    SetShares({.level = 1});
    const std::vector<std::string> v = Lines();
    ASSERT_GE(v.size(), 3u);
    EXPECT_EQ(v[1], " Significant Beam Damage ratio=%0.0<=%10 Immediate Occupancy ò");
    EXPECT_EQ(v[2], "");
    EXPECT_EQ(PlanView.BuildingPerformanceText, "Immediate occupancy");  // no existing building: no capacity kind
    // Without an existing building the code is the bare level. With one, the kind of capacity is
    // added in hundreds: 103 is level 3 with linear capacity, 204 is level 4 with nonlinear
    // capacity.
    EXPECT_EQ(CapacityRatios.PerformanceCode, 1);
}

TEST_F(BuildingPerformanceLines, ColumnsAtTheirLimitShowTheWithinMarkButMissLifeSafety) {
    SetShares({.colCP = 0.20, .level = 3});
    CapacityRun.In.ExistingBuildingOption = 1;
    const std::vector<std::string> v = Lines();
    ASSERT_GE(v.size(), 8u);
    EXPECT_EQ(v[1], "");  // the beams give no reason
    EXPECT_EQ(v[2], " Collapse Prevention, shall need Resistance.        Life Safety ñ  ");
    EXPECT_EQ(v[6], " Colums Damage Ratio=(LS=%20.0<=%20 ò),(CC=%0 ò)");
    EXPECT_EQ(CapacityRatios.PerformanceCode, 103);
    EXPECT_EQ(PlanView.BuildingPerformanceText, "Collapse Prevention      (Lineer Moment capacity)  ");
}

TEST_F(BuildingPerformanceLines, PlasticColumnsAtThirtyPercentCollapseWithoutAReason) {
    SetShares({.plastic = 0.30, .level = 4});
    const std::vector<std::string> v = Lines();
    ASSERT_GE(v.size(), 6u);
    EXPECT_EQ(v[1], "");
    EXPECT_EQ(v[2], "");
    // A collapse result still prints the check of collapse prevention, so the title names level 3
    // although the decided level is 4.
    EXPECT_EQ(v[3], " Collapse Prevention case, sufficiency check:");
    EXPECT_EQ(v[5], " Plastic Column Vc ratio=    %30.0<%30 ò,(CC=%0 ò)");
}

TEST_F(BuildingPerformanceLines, LifeSafetyListsItsReasonAndTheBrittleNote) {
    SetShares({.beamCP = 0.05, .level = 2});
    // A count of brittle cases above 0 adds the bracketed note to the verdict. The beam share of
    // 0.05 is above 0, which rules out immediate occupancy, but within the 0.30 of life safety.
    CapacityRatios.BrittleCaseCount = 2;
    CapacityRatios.NewMaterialMemberFlag = 1;
    CapacityRun.In.ExistingBuildingOption = 1;
    const std::vector<std::string> v = Lines();
    ASSERT_GE(v.size(), 9u);
    EXPECT_EQ(v[1], " Substantial Beam Damage ratio=%5.0>0 Immediate Occupance ñ");
    EXPECT_EQ(v[2], " Life safety case, Retrofit sufficient.     (Brittle members must retrofitting)                        ");
    EXPECT_EQ(v[5], " Beam Damage ratio=(LS=%5.0<=%30 ò),(CC=%0 ò)");
    EXPECT_EQ(v[8], " Plastic Column Vc ratio=    (IO+LS+CP=%0.0<=%30 ò,(CC=%0 ò)");
}

TEST_F(BuildingPerformanceLines, TheLifeSafetyVerdictNamesAddedStoreysARetrofitOrNoNeed) {
    struct Case {
        std::int32_t addedStorey, newMaterial, existing;
        const char* verdict;
    };
    // The first row has both an added storey and new material and gets the added-storey verdict,
    // so that one takes precedence. The retrofit text needs new material without an added storey,
    // and "not need" appears when neither is present.
    const Case cases[] = {
        {2, 1, 1, " Life safety case, additional story can be done."},
        {0, 1, 1, " Life safety case, Retrofit sufficient."},
        {0, 0, 1, " Life Safety case, not need Resistance."},
        {2, 1, 0, ""},  // not an existing building: no verdict, the check's title follows the empty line
    };
    for (const Case& c : cases) {
        // A beam share of 0.2 is above the 10 % of immediate occupancy and brings each case to
        // level 2, so only the verdict line varies. The call comes before the new-material flag
        // because it clears that flag.
        SetShares({.beamLS = 0.2, .level = 2});
        RebarOptions.FirstAddedStorey = c.addedStorey;
        CapacityRatios.NewMaterialMemberFlag = c.newMaterial;
        CapacityRun.In.ExistingBuildingOption = c.existing;
        const std::vector<std::string> v = Lines();
        ASSERT_GE(v.size(), 4u);
        EXPECT_EQ(v[1], " Significant Beam Damage ratio=%20.0>%10 Immediate Occupance ñ");
        EXPECT_EQ(v[2], c.verdict) << c.addedStorey << " " << c.newMaterial << " " << c.existing;
        if (c.existing == 0) {
            EXPECT_EQ(v[3], " Life Safety case, sufficiency check:");
        }
    }
    // The fixture does not reset RebarOptions, so the added storey would otherwise carry over into
    // later tests.
    RebarOptions = RebarOptionsState{};
}

// The tolerance is the options file's value 31.7: a column shear share of
// 1 % in significant damage is within 0.02 but not within 0.005.
TEST_F(BuildingPerformanceLines, TheToleranceIsTheOptionsFilesValue) {
    SetShares({.colLS = 0.01});
    EXPECT_EQ(Lines()[1], " Significant Beam Damage ratio=%0.0<=%10 Immediate Occupancy ò");
    EXPECT_FLOAT_EQ(model::Options.DamageShareTolerance(), 0.02f);
    model::Options.Value[31][7] = 0.005;
    EXPECT_FLOAT_EQ(model::Options.DamageShareTolerance(), 0.005f);
    // The second call clears the code that the first run recorded, so the 2 checked below can only
    // come from the run with the smaller tolerance.
    SetShares({.colLS = 0.01});
    const std::vector<std::string> v = Lines();
    EXPECT_EQ(CapacityRatios.PerformanceCode, 2);
    EXPECT_EQ(PlanView.BuildingPerformanceText, "Life safety  ");
    EXPECT_EQ(v[1], "");  // the beams give no reason
}

TEST_F(BuildingPerformanceLines, TheCollapseZoneShearLineFollowsImmediateOccupancyOnly) {
    SetShares({.colCC = 0.00123, .level = 1});  // below t/10
    // The number of columns named in the line comes from this count. The share of 0.00123 is
    // printed as 0.123 per cent; it lies below 0.002, so the level stays 1 although some shear is
    // in the collapse zone.
    CapacityRatios.StoreyZoneCounts[10][0] = 3;
    std::vector<std::string> v = Lines();
    ASSERT_GE(v.size(), 3u);
    EXPECT_EQ(v[2], " Shear ratio at collapse zone=%0.123 resultant 3 there are columns.  ");
    // No collapse-zone member: no line.
    SetShares({.colCC = 0.00123, .level = 1});
    v = Lines();
    EXPECT_EQ(v[2], "");
    // Collapse prevention has none either.
    SetShares({.colCC = 0.03, .level = 3});
    CapacityRatios.StoreyZoneCounts[10][0] = 3;
    // The whole report is searched, because the line must be absent everywhere and not merely at
    // index 2. The share of 0.03 is above the tolerance 0.02, which gives level 3.
    for (const std::string& l : Lines()) EXPECT_EQ(l.find("collapse zone"), std::string::npos) << l;
}

TEST_F(BuildingPerformanceLines, TheStoreyTableDividesAnEmptyTotalByOne) {
    model::SeismicResults = model::SeismicResultsState{};
    model::SeismicResults.DiaphragmCount = 1;
    SetShares({.level = 1});
    CapacityRatioState& r = CapacityRatios;
    // Index 0 holds the row's number of columns, the divisor of both column cells. In X the larger
    // of 1 and 2 gives 2/4 = 50 %, and in Y the single 1 gives 1/4 = 25 %.
    r.StoreyZoneCounts[0][1] = 4;
    r.StoreyZoneCounts[1][1] = 1;
    r.StoreyZoneCounts[2][1] = 2;  // the larger of -X and +X
    r.StoreyZoneCounts[4][1] = 1;
    r.BeamDirectionCount[2][1] = 5;
    // The two highest beam zones are added together for members beyond life safety: 1 + 1 = 2 of
    // the 5 Y beams, or 40 %. The cells run X beams, X columns, Y beams, Y columns.
    r.BeamZoneCountCP[3][1] = 1;
    r.BeamZoneCountCC[3][1] = 1;
    const std::vector<std::string> v = Lines();
    ASSERT_EQ(v.size(), 11u);
    EXPECT_EQ(v[3], "MEMBERS PERCENTAGE GET OUT OF LIFE SAFETY ");
    // No X beams on the row: 0 of 0 at 0 per cent.
    EXPECT_EQ(v[8], "¡" + common::StoreyRowLabel(1, 6) + "¡ " + "0/0  (%0.0)        ¡ " + "2/4  (%50.0)       ¡ " +
                        "2/5  (%40.0)       ¡ " + "1/4  (%25.0)       ¡ ");
    model::SeismicResults = model::SeismicResultsState{};
}

TEST_F(BuildingPerformanceLines, TheRecordedCodeAndTextNameTheCapacitiesOfTheRun) {
    SetShares({.beamCC = 0.25, .level = 4});
    CapacityRun.In.ExistingBuildingOption = 1;
    CapacityRatios.NonlinearRun = true;  // mode 1 with the nonlinear assessment
    std::vector<std::string> v = Lines();
    EXPECT_EQ(CapacityRatios.PerformanceCode, 204);
    EXPECT_EQ(Capacity.CapacityRunKind, 2);
    EXPECT_EQ(PlanView.BuildingPerformanceText, "Collaps Case(Nonlinear Moment capacity)  ");
    EXPECT_EQ(v[1], " Beams Collapse Prevention Damage Ratio=%25.0>%20 Collapse prevention ñ");
    // The damage is the same, but the call also clears NonlinearRun. The existing-building option
    // lives in CapacityRun and remains set, so the second run reports the linear capacity.
    SetShares({.beamCC = 0.25, .level = 4});
    v = Lines();
    EXPECT_EQ(CapacityRatios.PerformanceCode, 104);
    EXPECT_EQ(Capacity.CapacityRunKind, 1);
    EXPECT_EQ(PlanView.BuildingPerformanceText, "Collaps Case(Lineer Moment capacity)  ");
    // Capacity holds the run kind written by the report and is not restored by the fixture.
    Capacity = CapacityState{};
}

TEST_F(BuildingPerformanceLines, TheCapacityRatioLineFollowsTheHeadingWhenComputed) {
    SetShares({.level = 1});
    CapacityRatios.BuildingCapacityRatio = 1.3;
    // The stored text is appended to the label as it stands, so it must bring its own blank and
    // equals sign. The extra line moves the first reason from index 1 to 2.
    CapacityRatios.BuildingCapacityRatioText = " = 1.30";
    const std::vector<std::string> v = Lines();
    ASSERT_GE(v.size(), 3u);
    EXPECT_EQ(v[0], " BUILDING PERFORMANCE RESULTS:");
    EXPECT_EQ(v[1], " Buiding horizontal loads capacity ratio = 1.30");
    EXPECT_EQ(v[2], " Significant Beam Damage ratio=%0.0<=%10 Immediate Occupancy ò");
}

// Feeds raw zone counts and storey shears through the share calculation, instead of setting
// finished shares as the performance tests do.
class DamageSharesTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::SeismicResults = model::SeismicResultsState{};
        CapacityRun = CapacityRunState{};
        CapacityRatios = CapacityRatioState{};
        StoreyCollapse = StoreyCollapseState{};
        model::SeismicResults.DiaphragmCount = 2;
        model::SeismicResults.DiaphragmStorey[1] = 1;
        model::SeismicResults.DiaphragmStorey[2] = 2;
        // Row 2 belongs to storey 2, which equals this storey count, and so counts as the top
        // storey with shares of its own.
        CapacityRun.In.StoreyCount = 2;
        CapacityRun.In.SeismicCode = 5;
    }
    void TearDown() override {
        model::SeismicResults = model::SeismicResultsState{};
        StoreyCollapse = StoreyCollapseState{};
    }
};

TEST_F(DamageSharesTest, SharesOfTheWorstRowAndCaseAndTheTopStorey) {
    CapacityRatioState& r = CapacityRatios;
    // Row 1, case 3: 1 of 4 beams in zone 3; row 2, case 1: 2 of 4 in zone 2.
    r.BeamZoneCountIO[3][1] = 3;
    r.BeamZoneCountCP[3][1] = 1;
    r.BeamZoneCountIO[1][2] = 2;
    r.BeamZoneCountLS[1][2] = 2;
    // Column shears: row 2 (the top storey) case 2: 30 of 100 in zone 3;
    // row 1 case 4: 10 of 40 in zone 4, and plastic at both ends.
    r.StoreyShearByZone[0][2][2] = 100;
    // The first index is the zone, with 0 for the row's total shear, followed by case and row.
    // Indexes 5, 6 and 7 feed the elastic share, the plastic share and the plastic share in the
    // collapse zone.
    r.StoreyShearByZone[1][2][2] = 70;
    r.StoreyShearByZone[3][2][2] = 30;
    r.StoreyShearByZone[5][2][2] = 100;
    r.StoreyShearByZone[0][4][1] = 40;
    r.StoreyShearByZone[4][4][1] = 10;
    r.StoreyShearByZone[6][4][1] = 10;
    r.StoreyShearByZone[7][4][1] = 10;
    ReportLineList out;
    ReportDamageShares(out);
    EXPECT_DOUBLE_EQ(r.BeamShareLS, 0.5);
    // The case that gave the largest share is kept with it: 2 of 4 in case 1 for LS and 1 of 4 in
    // case 3 for CP.
    EXPECT_EQ(r.BeamShareCase[1], 1);
    EXPECT_DOUBLE_EQ(r.BeamShareCP, 0.25);
    EXPECT_EQ(r.BeamShareCase[2], 3);
    EXPECT_EQ(r.BeamZoneCountIO[0][1], 3);  // case 0 keeps the row's largest count
    EXPECT_DOUBLE_EQ(r.ColumnShearShareCP, 0.3);
    EXPECT_DOUBLE_EQ(r.TopColumnShearShareCP, 0.3);
    EXPECT_DOUBLE_EQ(r.ColumnShearShareCC, 0.25);
    // The only collapse-zone shear is 10 of 40 on row 1, so the overall share is 0.25 while the
    // top storey's remains 0.
    EXPECT_DOUBLE_EQ(r.TopColumnShearShareCC, 0);
    EXPECT_DOUBLE_EQ(r.PlasticColumnShearShare, 0.25);
    EXPECT_DOUBLE_EQ(r.PlasticColumnShearShareCC, 0.25);
    EXPECT_DOUBLE_EQ(r.ElasticColumnShearShare, 1.0);
    // Beam table: heading, empty, title, 4 head lines, 2 rows, rule, max, bottom.
    ASSERT_GT(out.lines.size(), 12u);
    // Rows are printed from the top down, so index 7 is row 2 and index 8 is row 1. The beams of
    // row 1 were entered under case 3 only, which is why its 75.0, 3 of 4, comes after the zero
    // cells.
    EXPECT_EQ(out.lines[7].first.substr(0, 9), "¡" + common::StoreyRowLabel(2, 6) + "¡ ");
    EXPECT_NE(out.lines[7].first.find(" 50.0 ¡ "), std::string::npos) << out.lines[7].first;
    // A row without beams shows 0.0 in every cell.
    EXPECT_NE(out.lines[8].first.find(" 0.0 ¡  0.0 ¡  0.0 ¡  0.0 ¡ 75.0 ¡"), std::string::npos) << out.lines[8].first;
    EXPECT_EQ(r.BuildingCapacityRatio, 0);  // no storey capacities
}

TEST_F(DamageSharesTest, EqualSmallestCapacityRatiosReportTheYRow) {
    model::SeismicResults.DiaphragmCount = 3;
    // Rows count from 1, so three rows need four entries and entry 0 stays unused.
    StoreyCollapse.StoreyLoadShear.assign(4, {0, 0, 0});
    StoreyCollapse.StoreyCapacityX.assign(4, 0);
    StoreyCollapse.StoreyCapacityY.assign(4, 0);
    // Shear is indexed 1 for X and 2 for Y. Row 1 gives 150/100 = 1.5 and 75/50 = 1.5, an exact
    // tie, while row 2 gives 2.5 and 3. The text checked below shows 75.0/50.0, so the Y direction
    // wins the tie.
    StoreyCollapse.StoreyLoadShear[1] = {0, 100, 50};
    StoreyCollapse.StoreyCapacityX[1] = 150;
    StoreyCollapse.StoreyCapacityY[1] = 75;
    StoreyCollapse.StoreyLoadShear[2] = {0, 80, 80};
    StoreyCollapse.StoreyCapacityX[2] = 200;
    StoreyCollapse.StoreyCapacityY[2] = 240;
    // Its capacities are 0, so its ratio of 0 would be the smallest of all if the search included
    // it; the result 1.5 shows that it does not.
    StoreyCollapse.StoreyLoadShear[3] = {0, 10, 10};  // the last row is not searched
    FindBuildingCapacityRatio();
    EXPECT_DOUBLE_EQ(CapacityRatios.BuildingCapacityRatio, 1.5);
    EXPECT_EQ(CapacityRatios.BuildingCapacityRatioText, " 1. kat : Vr/Ve=75.0/50.0=1.5");
}

}  // namespace
}  // namespace virmon::test

// The closing lines of the equivalent-load block, the basement factors, the
// weak-storey (B1) section with its behaviour-factor advice and the A4 note,
// and the basement shear-wall check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "engineering/seismic/seismic_formulas.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/storey_seismic_forces.h"
#include "virmon/seismic/wall_share_totals.h"

namespace virmon {
namespace {

using namespace ::model;

// Runs the closing report sections on hand-filled global state and compares the produced lines,
// each a text paired with a number, with exact expected output. The report functions take their
// input from "in" and from globals such as Model, SeismicResults, ReportRun and StoreyForces, and
// the weak-storey section also writes its proposed R back to a global. SetUp therefore resets that
// state before a test, while within one test the changes carry over from one report call to the
// next, so the order of the steps matters. The basement shear-wall fixture builds on this one and
// adds areas and concrete data; the stiff-basement test needs no state at all.
class ClosingChecks : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        Model = ProjectModel{};
        // Member number divided by 100 gives the storey: column 502 belongs to storey 5.
        Model.ColumnDivisor = 100;
        SeismicResults = SeismicResultsState{};
        ReportRun = SeismicReportRun{};
        StoreyForces = StoreyForceWork{};
        BehaviourArrangement = BehaviourArrangementState{};
        WeakStoreyAdvice = WeakStoreyAdviceState{};
        // The expected texts below are mainly the English ones, so the flag must be set before a
        // report runs; TearDown puts the default language back for other tests.
        common::Language.EnglishFlag = 1;
        // Companion files are found by adding an extension to this path, as with P.BLK in the
        // masonry test.
        in.BasePath = dir.File("P");
        in.StoreyCount = 3;
        in.StoreyLevel[1] = 3, in.StoreyLevel[2] = 6, in.StoreyLevel[3] = 9;
        // Equal factors in X and Y give one common advice line; a test that wants a line per
        // direction changes Ry.
        in.Rx = in.Ry = 8;
        in.D = 3;
        in.SeismicCode = 5;
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
        Model = ProjectModel{};
        BehaviourArrangement = BehaviourArrangementState{};
    }
    // Matches a whole line, blanks included. A miss records a failure with the full report text,
    // so this cannot be used to assert that a line is absent; HasPart is for that.
    static bool Has(const ReportLineList& l, const std::string& text) {
        for (const auto& [t, c] : l.lines)
            if (t == text) return true;
        ADD_FAILURE() << "not found: [" << text << "]\n" << l.Text();
        return false;
    }
    // Searches inside the lines and stays silent on a miss, which makes it fit for EXPECT_FALSE.
    static bool HasPart(const ReportLineList& l, const std::string& text) {
        for (const auto& [t, c] : l.lines)
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
    // Column areas of storeys 1..3 (m2), no walls.
    static void ColumnAreas(double a1, double a2, double a3) {
        // The weak-storey ratio divides a storey's area by that of the storey above, so areas
        // 0.75, 1, 1 give 0.75 at storey 1 and 1 at storey 2.
        StoreyForces.RowColumnArea[1] = a1;
        StoreyForces.RowColumnArea[2] = a2;
        StoreyForces.RowColumnArea[3] = a3;
    }
    testing_support::TempFolder dir;
    SeismicReportInputs in;
};

TEST_F(ClosingChecks, ColumnSeismicLoadsPerStoreyOnly) {
    // Fills one entry of the global load table. By the cases below, V3 is the load kind (3
    // seismic, 1 dead), V4 and V6 are the X and Y forces, and V8 is the member type (3 column, 2
    // beam).
    const auto load = [](long k, int32_t number, float kind, float x, float y, int16_t member) {
        ExternalLoadEntry& e = Model.ExternalLoadTable[k];
        e.Number = number, e.V3 = kind, e.V4 = x, e.V6 = y, e.V8 = member;
    };
    in.StoreyCount = 5;
    load(1, 201, 3, 1.5f, 0, 3);   // storey 2
    load(2, 502, 3, 0, 2.25f, 3);  // storey 5
    load(3, 503, 3, 1, 1, 3);      // storey 5 again
    load(4, 301, 3, 9, 9, 2);      // a beam: not summed
    load(5, 401, 1, 9, 9, 3);      // a dead load on a column: not shown
    ReportLineList out;
    ReportLoadBlockNotes(out, in);
    // An assertion that stops the test, because the next line indexes the list.
    ASSERT_TRUE(Has(out, "    SEISMIC ADDITIONAL LOAD WARNINGS :"));
    EXPECT_EQ(out.lines[0].second, 5);
    // Heading, storey 2, storey 5 and a blank line. If the beam 301 or the dead load on 401 were
    // taken, storeys 3 and 4 would add lines of their own.
    ASSERT_EQ(out.lines.size(), 4u);
    EXPECT_EQ(out.lines[1].first, "    COLUMN HORIZONTAL EXTERNAL LOADS TOTAL  (SEISMIC)     : X=1.5    Y = 0.0 2. sto");
    // Two columns of storey 5 summed per direction: X = 0 + 1 = 1.0 and Y = 2.25 + 1 = 3.25.
    EXPECT_EQ(out.lines[2].first, "    COLUMN HORIZONTAL EXTERNAL LOADS TOTAL  (SEISMIC)     : X=1.0    Y = 3.25 5. sto");
    EXPECT_EQ(out.lines[3].first, "");
    // kN: shown scaled.
    in.ForceUnit = 10;
    // A fresh list, so that lines of the first run cannot satisfy the search. 1.5 times the unit
    // 10 gives 15.0.
    ReportLineList kn;
    ReportLoadBlockNotes(kn, in);
    EXPECT_TRUE(HasPart(kn, ": X=15.0    Y = 0.0 2. sto"));
}

TEST_F(ClosingChecks, MasonryShareOfARetrofitAndTheBlockList) {
    // The concrete part is the remainder, 1 - 0.25 = 0.75, as printed below.
    in.MasonryShare = 0.25f;
    ReportLineList none;
    ReportLoadBlockNotes(none, in);  // not a retrofit project
    EXPECT_TRUE(none.lines.empty());
    in.ExistingBuilding = 1;
    // The lines of this file are expected with three blanks in front and without their line ends.
    dir.Write("P.BLK", "BLOCK 1\r\nROWS 1-3\r\n");
    ReportLineList out;
    ReportLoadBlockNotes(out, in);
    ASSERT_EQ(out.lines.size(), 3u);
    EXPECT_EQ(out.lines[0].first,
              "    In construction, Concrete and Masonry shear force distribution: 0.75 RF concrete +0.25 Masonry");
    EXPECT_EQ(out.lines[0].second, 1);
    EXPECT_EQ(out.lines[1].first, "   BLOCK 1");
    EXPECT_EQ(out.lines[2].first, "   ROWS 1-3");
    // In finite-element mode the block seismic loads file is listed instead.
    in.FiniteElementMode = 1;
    ReportLineList fea;
    ReportLoadBlockNotes(fea, in);
    // Only the masonry share line is left: P.BLK still exists but is not listed in this mode, and
    // the test has written no block loads file.
    EXPECT_EQ(fea.lines.size(), 1u);
}

TEST_F(ClosingChecks, BasementFactorsFromTheUpperShare) {
    in.SeismicCode = 6;
    in.NewCodeFlag = 1;
    // Entries 1 and 2 are the upper and total share in X, 3 and 4 the same in Y. The zero total in
    // Y checks that no division by zero reaches the report.
    auto& e = SeismicResults.BasementArrayA;
    e[1] = 100, e[2] = 100;  // X: the upper part carries all
    e[3] = 0, e[4] = 0;      // Y: no share
    auto& modal = SeismicResults.BasementArrayB;
    // Entries 5 and 7 come back as RbotX = 7 and RbotY = 6 once the modal analysis is switched on.
    modal[5] = 7, modal[6] = 2, modal[7] = 6, modal[8] = 2.5f;
    ReportRun.DesignX = 20;
    ReportRun.BasementWeightX = 30;
    ReportLineList out;
    ReportBasementFactors(out, in);
    EXPECT_TRUE(Has(out, "    X dir.  vxtop=Vtop/Vall=100.000/100.000=1.000,    Y dir.  vytop== 1.5"));
    // X: (1 - 1) × 8 / 1.5 = 0. Y: the missing share counts as 0 here, so (1 - 0) × 8 / 1.5 =
    // 5.333.
    EXPECT_TRUE(Has(out, "    vxbot=(1-vxtop)×Ra/1.5=0.000,    vybot=(1-vytop)×Ra/1.5=5.333"));
    // vx is the sum of both shares, 1 + 0, and Dtop is 3: (0.6 × 1 × 3 + 0) / 1 = 1.8. In Y only
    // the lower part is left: 5.333 × 1.5 / 5.333 = 1.5.
    EXPECT_TRUE(Has(out, "    DbotX = (0.6 × vxtop × Dtop + vxbot × 1.5) / vx =1.800"));
    EXPECT_TRUE(Has(out, "    DbotY = (0.6 × vytop × Dtop + vybot × 1.5) / vy =1.500"));
    // Ra = 8 divided by the summed shares: 8 / 1 = 8 and 8 / 5.333 = 1.5.
    EXPECT_TRUE(Has(out, "    RbotX = Ra / vx =8.000,     RbotY = Ra / vy =1.500"));
    EXPECT_FALSE(HasPart(out, "Modal analysis"));
    // A modal analysis adds the factors of the modal basement analysis.
    in.AnalysisKind = 1;
    ReportLineList modalOut;
    ReportBasementFactors(modalOut, in);
    EXPECT_TRUE(Has(modalOut, "    Modal analysis:   vustx=0, vusty=0 accepting"));
    EXPECT_TRUE(Has(modalOut, "    RbotX = Ra / vx =7.000,     RbotY = Ra / vy =6.000"));
    // The force unit scales both terms of Vall.
    in.ForceUnit = 10;
    ReportLineList kn;
    ReportBasementFactors(kn, in);
    // The design force 20 and the basement weight 30 are both multiplied by 10, giving 200 and
    // 300.
    EXPECT_TRUE(HasPart(kn, "    VtumX=VustX+Sa(Tx1)×Wb/1.5=200.000 + "));
    EXPECT_TRUE(HasPart(kn, " × 300.000 / 1.5 = "));
}

TEST_F(ClosingChecks, WeakStoreyTableAndTheProposedBehaviourFactor) {
    ColumnAreas(0.75, 1, 1);
    ReportLineList out;
    ReportVerticalIrregularity(out, in);
    EXPECT_EQ(out.lines[0].first, "    B1-VERTICAL IRREGULARITY CHECK");
    EXPECT_EQ(out.lines[0].second, 1);
    // The top storey has no storey above to compare with, so its ratios are shown as 1.00 and it
    // is labelled instead of judged.
    EXPECT_TRUE(Has(out, "   ¡     3¡     1.00¡    0.00¡    0.00¡    0.00¡    0.00¡    1.00¡    1.00¡    1.00¡    1.00¡    top sto   ¡"));
    EXPECT_TRUE(Has(out, "   ¡     1¡     0.75¡    0.00¡    0.00¡    0.00¡    0.00¡    0.75¡    0.75¡    0.75¡    0.75¡ < .8 Irregula¡"));
    // 1.25 × 0.75 × 8 = 7.5, kept as the building's arranged R, with the button.
    EXPECT_TRUE(Has(out, "    nci < .8 Irregular.; R=1.25 x nci x R= 7.5 to be solve "));
    // The proposal stays in global state after the report, where a later run finds it as an
    // arranged R.
    EXPECT_FLOAT_EQ(BehaviourArrangement.Table[0][1], 7.5f);
    EXPECT_EQ(BehaviourArrangement.ListButtonMode, 1);
    EXPECT_TRUE(BehaviourArrangement.ButtonVisible);
    EXPECT_EQ(BehaviourArrangement.ButtonCaption, "R behavior factor arrangement");
    // No A4 marker under TDY2007: the combination was not calculated.
    EXPECT_TRUE(Has(out, "    Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay not calculated."));
}

TEST_F(ClosingChecks, BehaviourFactorAdviceCases) {
    ColumnAreas(0.75, 1, 1);
    // An arranged R of 6 (1.05 × 6 < 8) is the one reduced: 562.5 goes to
    // the even 562.
    BehaviourArrangement.Table[0][1] = 6;
    ReportLineList arranged;
    ReportVerticalIrregularity(arranged, in);
    // 1.25 × 0.75 × 6 = 5.625, cut to two decimals by rounding 562.5 hundredths to the even
    // neighbour; rounding half up would print 5.63.
    EXPECT_TRUE(Has(arranged, "    nci < .8 Irregular.; R=1.25 x nci x R= 5.62 to be solve "));
    // A second report proposes the same R, not a reduction of its own
    // earlier proposal.
    BehaviourArrangement = BehaviourArrangementState{};
    // Cleared together with the arrangement, so that the loop starts with no earlier proposal
    // remembered.
    WeakStoreyAdvice = WeakStoreyAdviceState{};
    for (int run = 0; run < 2; ++run) {
        ReportLineList again;
        ReportVerticalIrregularity(again, in);
        // Run 2 finds 7.5 stored by run 1. Taken as the engineer's own value (1.05 × 7.5 = 7.875 <
        // 8) it would be reduced again, to 1.25 × 0.75 × 7.5 = 7.03.
        EXPECT_TRUE(Has(again, "    nci < .8 Irregular.; R=1.25 x nci x R= 7.5 to be solve ")) << run;
    }
    // Already solved with reduced factors: no proposal, no button.
    BehaviourArrangement = BehaviourArrangementState{};
    // Base factors of 10 above the current 8 tell the report that R has been lowered already.
    in.BaseRx = in.BaseRy = 10;
    ReportLineList solved;
    ReportVerticalIrregularity(solved, in);
    EXPECT_TRUE(Has(solved, "    nci < .8 Irregular; R= 10 > R= 8 to be solved  "));
    EXPECT_FALSE(BehaviourArrangement.ButtonVisible);
    // Different factors: one line each.
    in.BaseRx = in.BaseRy = 0;
    in.Ry = 6;
    ReportLineList two;
    ReportVerticalIrregularity(two, in);
    EXPECT_TRUE(Has(two, "    nci < .8 Irregular; Rx=1.25 x nci x Rx= 7.5 to be solve "));
    EXPECT_TRUE(Has(two, "    nci < .8 Irregular; Ry=1.25 x nci x Ry= 5.62 to be solve "));
    // One value is kept for both directions: the Y proposal of 5.62, which is also the lower of
    // the two.
    EXPECT_FLOAT_EQ(BehaviourArrangement.Table[0][1], 5.62f);
    // η of exactly 0.6 or 0.8, or a retrofit project: no advice.
    for (double a1 : {0.6, 0.8}) {
        // Both limits are exclusive: advice is given only for a ratio strictly between 0.6 and
        // 0.8.
        ColumnAreas(a1, 1, 1);
        ReportLineList none;
        ReportVerticalIrregularity(none, in);
        // The search text includes "nci" because the table's own "< .8 Irregula" mark must not
        // count as advice.
        EXPECT_FALSE(HasPart(none, "nci < .8")) << a1;
    }
    ColumnAreas(0.75, 1, 1);
    // The areas are those that gave advice before, so the retrofit flag alone accounts for its
    // absence.
    in.ExistingBuilding = 1;
    ReportLineList retrofit;
    ReportVerticalIrregularity(retrofit, in);
    EXPECT_FALSE(HasPart(retrofit, "nci < .8"));
}

TEST_F(ClosingChecks, SummaryLinesOfTheWeakStoreyCheck) {
    const std::string path = dir.File("P.DRP");
    ReportRun.SummaryMode = 1;
    // η = 0.5 < 0.6: one line to the summary file only.
    ColumnAreas(0.5, 1, 1);
    // The report writes to this file number without opening it; the caller opens it first and
    // closes it before the content is read back.
    rt::Open(SummaryFileNumber, path, rt::OpenMode::Output);
    ReportLineList bad;
    ReportVerticalIrregularity(bad, in);
    rt::Close(SummaryFileNumber);
    EXPECT_EQ(testing_support::ReadFile(path), "B1 düşey doğrultu düzensizliği = 0.50 < 0.6 Irregular\r\n");
    EXPECT_FALSE(HasPart(bad, "B1 düşey"));
    // The proposal goes to both, left-trimmed in the file.
    ColumnAreas(0.75, 1, 1);
    // Output mode starts the file anew, so the exact comparison sees this run's line alone.
    rt::Open(SummaryFileNumber, path, rt::OpenMode::Output);
    ReportLineList advice;
    ReportVerticalIrregularity(advice, in);
    rt::Close(SummaryFileNumber);
    // The four leading blanks are gone, but the trailing one stays.
    EXPECT_EQ(testing_support::ReadFile(path), "nci < .8 Irregular.; R=1.25 x nci x R= 7.5 to be solve \r\n");
    // A single storey writes nothing.
    in.StoreyCount = 1;
    // An area this small would fail at once if it were compared; with one storey there is nothing
    // above it.
    ColumnAreas(0.1, 0, 0);
    rt::Open(SummaryFileNumber, path, rt::OpenMode::Output);
    ReportLineList one;
    ReportVerticalIrregularity(one, in);
    rt::Close(SummaryFileNumber);
    EXPECT_EQ(testing_support::ReadFile(path), "");
}

TEST_F(ClosingChecks, A4NotesByCode) {
    // Equal areas keep all ratios at 1, so no weak-storey advice mixes with the A4 lines.
    ColumnAreas(1, 1, 1);
    struct Case {
        // The bits choose the member kinds named in the note: 1 adds beams and 2 adds columns, so
        // 3 prints both. A set marker with no bits, as in the last case, is still reported as not
        // calculated.
        int code, marker, bits;
        const char* heading;  // "" none
        const char* line;     // "" none
    } cases[] = {
        {1, 0, 0, "    TDY A4 irregularity :", "    A4 irregularity not found. "},
        {3, 0, 0, "    UBC97 (1631.1) irregularity (A4):", "    Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay not calculated."},
        {4, 0, 0, "", ""},
        {6, 1, 3, "    Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay :", "    Beams , Columns   ; (Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay) calculated."},
        {6, 1, 2, "    Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay :", "    Columns   ; (Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay) calculated."},
        {7, 1, 0, "", "    Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay not calculated."},
    };
    for (const Case& c : cases) {
        in.SeismicCode = c.code;
        in.A4Marker = c.marker;
        in.OrthogonalOptions = c.bits;
        ReportLineList out;
        ReportVerticalIrregularity(out, in);
        // 1 + 3 + 3 + 1 = 8 lines come first, so index 8 is the blank separator and the A4 note
        // starts at index 9. The second 3 is the storey count and must follow it.
        const std::size_t foot = 1 + 3 + 3 + 1;  // title, head, rows, foot
        ASSERT_GE(out.lines.size(), foot + 1);
        EXPECT_EQ(out.lines[foot].first, "") << c.code;
        std::vector<std::string> rest;
        for (std::size_t k = foot + 1; k < out.lines.size(); ++k) rest.push_back(out.lines[k].first);
        std::vector<std::string> expected;
        if (*c.heading) expected.push_back(c.heading);
        if (*c.line) expected.push_back(c.line);
        // Comparing the whole remainder also catches an extra line, not just a missing one.
        EXPECT_EQ(rest, expected) << c.code;
    }
}

class BasementShearWalls : public ClosingChecks {
protected:
    void SetUp() override {
        // Must come first: it resets SeismicResults and ReportRun, and would wipe the values set
        // below.
        ClosingChecks::SetUp();
        SeismicResults.DiaphragmCount = 3;
        for (int d = 1; d <= 3; ++d) {
            // Levels 0, 3 and 6 m for rows 1 to 3, so a rigid base at 3 m falls on row 2.
            SeismicResults.DiaphragmLevel[d] = 3.0 * (d - 1);
            SeismicResults.DiaphragmStorey[d] = d;
            SeismicResults.StoreyArea[d] = 100;
        }
        ReportRun.StoreyForces.BasementWallAreaX = 2;    // 0.02 of the area
        ReportRun.StoreyForces.BasementWallAreaY = 1.5;  // 0.015
        common::Materials = common::MaterialState{};
        // Index 4 has to match in.ConcreteClass below, since the tensile strength is looked up by
        // class.
        common::Materials.ConcreteClassStrength[4] = 250;  // kgf/cm2
        common::Materials.CurrentConcreteFactor = 1.5f;
        in.ConcreteClass = 4;
        // Computed only after the material state is filled, as it depends on the class strength
        // and the concrete factor.
        fctd = engineering::WallTensileStrength(in.ConcreteClass);  // 11·√250/1.5 = 115.95 t/m2
        // With a wall area of 2 m² the capacity 0.5 × fctd × 2 is fctd itself, which puts the X
        // check exactly on its limit.
        ReportRun.DesignX = fctd;  // equal to 0.5·fctd·Awx
        ReportRun.DesignY = 0;
    }
    void TearDown() override {
        // The base fixture does not reset the materials, so they are restored here before its own
        // TearDown runs.
        common::Materials = common::MaterialState{};
        ClosingChecks::TearDown();
    }
    double fctd = 0;
};

TEST_F(BasementShearWalls, RatioAndShearLines) {
    in.RigidBaseX = in.RigidBaseY = 3;
    ReportLineList out;
    ReportBasementShearWalls(out, in);
    ASSERT_EQ(out.lines.size(), 7u) << out.Text();
    EXPECT_EQ(out.lines[1].first, "    BASEMENT SHEAR WALL SEISMIC CHECK");
    EXPECT_EQ(out.lines[1].second, 12);
    // Both base rows are row 2 (level 3 m): one area.
    EXPECT_EQ(out.lines[2].first.rfind("    BASEMENT STORY AREA=100 m²     fctd=", 0), 0u);
    // 2 / 100 lies exactly on the limit and passes, unlike the shear check below, where equality
    // fails.
    EXPECT_EQ(out.lines[3].first, "    X  dir. basement shear wall ratio=2m²/100m²= .02 > 0.02  ò");
    EXPECT_EQ(out.lines[4].first, "    Y dir. basement shear wall ratio=1.5m²/100m²= .015 < 0.02  ñ");
    EXPECT_NEAR(fctd, 115.95, 0.01);
    EXPECT_EQ(out.lines[2].first, "    BASEMENT STORY AREA=100 m²     fctd=115.95 t/m²");
    // A capacity equal to the forces fails.
    EXPECT_EQ(out.lines[5].first, "    X dir. shear  check  = 0.5 fctd Awx = 0.5 115.95 2=115.95 t < 115.95 ñ");
    // 0.5 × 115.95 × 1.5 = 86.96 t against a zero design force.
    EXPECT_EQ(out.lines[6].first, "    Y dir. shear  check  = 0.5 fctd Awy = 0.5 115.95 1.5=86.96 t > 0 ò");
    // The forces carry the force unit; the verdict does not change.
    in.ForceUnit = 9.81f;
    // Just under the capacity, so the verdict turns to a pass. The printed force is 115.95 × 0.999
    // × 9.81, about 1136.3.
    ReportRun.DesignX = fctd * 0.999;
    ReportLineList kn;
    ReportBasementShearWalls(kn, in);
    EXPECT_EQ(kn.lines[5].first.substr(kn.lines[5].first.size() - 2), " ò");
    EXPECT_NE(kn.lines[5].first.find("t > 1136.3"), std::string::npos) << kn.lines[5].first;
}

TEST_F(BasementShearWalls, LevelsOfExactlyPointTwoShowTheAreaOnly) {
    // The limit itself: 0.2 still prints the area line but no ratio or shear lines, while 0.1 in
    // the last test prints nothing.
    in.RigidBaseX = in.RigidBaseY = 0.2f;
    ReportLineList out;
    ReportBasementShearWalls(out, in);
    ASSERT_EQ(out.lines.size(), 3u) << out.Text();
    EXPECT_EQ(out.lines[2].first.rfind("    BASEMENT STORY AREA=100 m²", 0), 0u);
    // Different base rows show both areas.
    SeismicResults.StoreyArea[2] = 80;
    in.RigidBaseY = 3;
    ReportLineList both;
    ReportBasementShearWalls(both, in);
    EXPECT_EQ(both.lines[2].first.rfind("    BASEMENT STORY AREA=100/80 m²", 0), 0u);
}

TEST_F(BasementShearWalls, OtherCodesAndMissingAreasEndTheReport) {
    in.RigidBaseX = in.RigidBaseY = 3;
    in.SeismicCode = 6;
    ReportLineList other;
    ReportBasementShearWalls(other, in);
    EXPECT_TRUE(other.lines.empty());
    in.SeismicCode = 1;
    // Row 1 alone decides here: the rigid base is at row 2, whose area is still 100, yet the
    // report stays empty.
    SeismicResults.StoreyArea[1] = 0;  // no ".MASS"
    ReportLineList missing;
    ReportBasementShearWalls(missing, in);
    EXPECT_TRUE(missing.lines.empty());
    in.RigidBaseX = in.RigidBaseY = 0.1f;
    // The area is put back so that the low base level is the one reason left for an empty report.
    SeismicResults.StoreyArea[1] = 100;
    ReportLineList low;
    ReportBasementShearWalls(low, in);
    EXPECT_TRUE(low.lines.empty());
}

TEST(StiffBasement, BothDirectionsMustJump) {
    struct Case {
        // Stiffness per storey from index 1; index 0 is a filler. A storey counts when its value
        // is more than 5 times that of the storey above, as 12 / 2 = 6 in the first case.
        std::vector<double> x, y;
        // A result of 0 means no stiff basement. With top = 4 storeys 1 and 2 are examined, so the
        // jump 9 / 1 at storey 2 is found; with top = 3 only storey 1 is, where 9 / 9 = 1.
        int top, storey;
    } cases[] = {
        {{0, 12, 2, 2, 2, 2}, {0, 11, 2, 2, 2, 2}, 5, 1},  // both above 5 times at storey 1
        {{0, 12, 2, 2, 2, 2}, {0, 10, 2, 2, 2, 2}, 5, 0},  // exactly 5 times in Y: none
        {{0, 12, 2, 2, 2, 2}, {0, 2, 2, 2, 2, 2}, 5, 0},   // stiff in X only
        {{0, 9, 9, 1, 1, 1}, {0, 20, 2, 2, 2, 2}, 5, 1},   // X at storey 2, Y at 1: the lower
        {{0, 9, 9, 1, 1, 1}, {0, 9, 9, 1, 1, 1}, 4, 2},
        {{0, 9, 9, 1, 1, 1}, {0, 9, 9, 1, 1, 1}, 3, 0},    // storeys up to top - 2 only
    };
    for (const Case& c : cases) EXPECT_EQ(StiffBasementStorey(c.x, c.y, c.top), c.storey) << c.top;
}

}  // namespace
}  // namespace virmon

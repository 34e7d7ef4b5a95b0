// The existing-building stage of the beam sheet: the existing bar lines,
// when they show, and the performance level texts.

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/libraries/libraries.h"
#include "model/results/records.h"
#include "virmon/beam/beam_existing_lines.h"
#include "virmon/beam/beam_rebar_lines.h"

using K = model::BeamRebarRecord;

namespace {

// Writes one bar group as the pair of record fields it is made of; the casts are there because
// both fields are 16-bit. The same helper fills beams and slab strips, where the count field holds
// a spacing in cm instead of a number of bars.
void Bars(K& r, model::I16 count, model::I16 diameter, int n, int d) {
    r.Set(count, static_cast<std::int16_t>(n));
    r.Set(diameter, static_cast<std::int16_t>(d));
}

// The language state is global to the test process, so it is reset on both sides of each test: an
// English flag set by one case can't change the labels expected by the next.
class ExistingLinesTest : public ::testing::Test {
protected:
    void SetUp() override { common::Language = common::LanguageState{}; }
    void TearDown() override { common::Language = common::LanguageState{}; }
};

TEST_F(ExistingLinesTest, BeamLinesKeepTurkishLabelsAndListOnlyEnteredBars) {
    // English is switched on deliberately: with false as the second argument the labels must still
    // come out in Turkish.
    common::Language.EnglishFlag = 1;
    K r;
    Bars(r, K::TopHangerCount, K::TopHangerDiameter, 2, 12);
    Bars(r, K::EndExtraTopCount, K::EndExtraTopDiameter, 3, 16);
    Bars(r, K::StartExtraTopCount, K::StartExtraTopDiameter, 4, 0);  // no diameter: not listed
    Bars(r, K::BottomStraightCount, K::BottomStraightDiameter, 3, 14);
    Bars(r, K::StartExtraBottomCount, K::StartExtraBottomDiameter, 2, 12);
    // With two sets the stirrup text starts with "2×" and a second spacing is appended after
    // another slash: 2×ø8/20/10. With one set and a second spacing of 0, both parts drop out,
    // leaving ø8/20.
    r.Set(K::StirrupSets, std::int16_t{2});
    r.Set(K::StirrupDiameter, std::int16_t{8});
    r.Set(K::StirrupSpacing, std::int16_t{20});
    r.Set(K::StirrupSpacing2, std::int16_t{10});
    const virmon::ExistingRebarLines l = virmon::ComposeExistingRebarLines(r, false);
    EXPECT_EQ(l.Top, "2ø12 (mon.) + 3ø16 (sag ust ila.)");
    EXPECT_EQ(l.Bottom, "3ø14 (duz) + 2ø12 (sol alt ila.) + 2×ø8/20/10 (etriye)");
    // One set, one spacing.
    r.Set(K::StirrupSets, std::int16_t{1});
    r.Set(K::StirrupSpacing2, std::int16_t{0});
    EXPECT_EQ(virmon::ComposeExistingRebarLines(r, false).Bottom, "3ø14 (duz) + 2ø12 (sol alt ila.) + ø8/20 (etriye)");
    // Nothing entered: both lines empty, so the sheet says so.
    const virmon::ExistingRebarLines none = virmon::ComposeExistingRebarLines(K{}, false);
    EXPECT_TRUE(none.Top.empty());
    EXPECT_TRUE(none.Bottom.empty());
}

// Passing true has the count read as a spacing, so 25 with diameter 8 prints as ø8/25 and not as
// 25ø8. The straight bars' label changes with the language flag, while "pilye" for the bent bars
// stays the same under both.
TEST_F(ExistingLinesTest, SlabStripLabelsFollowTheLanguageButBent) {
    K r;
    Bars(r, K::TopHangerCount, K::TopHangerDiameter, 25, 8);  // spacing 25 cm
    Bars(r, K::EndExtraTopCount, K::EndExtraTopDiameter, 20, 10);
    Bars(r, K::BottomStraightCount, K::BottomStraightDiameter, 15, 10);
    Bars(r, K::BentUpCount, K::BentUpDiameter, 30, 10);
    common::Language.EnglishFlag = 1;
    virmon::ExistingRebarLines l = virmon::ComposeExistingRebarLines(r, true);
    EXPECT_EQ(l.Top, "ø8/25 (mon.) + ø10/20 (rgt top add.)");
    EXPECT_EQ(l.Bottom, "ø10/15(str) + ø10/30 (pilye)");
    common::Language.EnglishFlag = 0;
    l = virmon::ComposeExistingRebarLines(r, true);
    EXPECT_EQ(l.Bottom, "ø10/15 (duz) + ø10/30 (pilye)");
}

TEST_F(ExistingLinesTest, StageShowsInAssessmentsAndPerformanceAnalyses) {
    struct Case {
        int retrofit;
        double existing;
        int performance, masonry, material, steel;
        bool shows;
    };
    // In retrofit mode the lines show with material 1, or with the masonry flag when the material
    // is 0. Without retrofit mode, an existing flag of 1.0 needs performance mode 1 as well; 0.5
    // with mode 2 is not enough. Steel value 6 hides the lines even when both routes are met. The
    // inputs are streamed into the failure message because the loop has no other trace of the
    // case.
    for (const Case c : {Case{1, 0, 0, 0, 1, 3, true}, Case{1, 0, 0, 0, 0, 3, false}, Case{1, 0, 0, 1, 0, 3, true},
                         Case{0, 1.0, 1, 0, 0, 3, true}, Case{0, 1.0, 0, 0, 0, 3, false},
                         Case{0, 0.5, 2, 0, 0, 3, false}, Case{1, 1.0, 1, 0, 1, 6, false}}) {
        virmon::ExistingSheetFlags f;
        f.RetrofitMode = c.retrofit;
        f.ExistingRebarFlag = c.existing;
        f.PerformanceMode = c.performance;
        f.MasonryBuildingFlag = c.masonry;
        EXPECT_EQ(virmon::ShowsExistingRebar(f, c.material, c.steel), c.shows)
            << c.retrofit << " " << c.existing << " " << c.performance << " " << c.material << " " << c.steel;
    }
}

TEST_F(ExistingLinesTest, PerformanceLevelsByUnitsAndBrittleTens) {
    common::Language.EnglishFlag = 1;
    struct Case {
        double code;
        const char* text;
        int colour;
    };
    // The units digit selects the level and its colour, and a ten adds the brittle suffix: 13 is
    // level 3 plus the suffix, in the colour of level 3. Code 10 has no level, so the suffix
    // stands alone with colour 0, and 5 gives no text at all.
    for (const Case c : {Case{1, "Immediate Occupancy", 10}, Case{2, "Life Safety", 11},
                         Case{13, "Collapse Prevention/Brittle Damage", 13}, Case{4, "Collaps Case", 12},
                         Case{10, "/Brittle Damage", 0}, Case{5, "", 0}}) {
        const virmon::PerformanceLevel l = virmon::PerformanceLevelOf(c.code);
        EXPECT_EQ(l.Text, c.text) << c.code;
        EXPECT_EQ(l.Colour, c.colour) << c.code;
    }
    common::Language.EnglishFlag = 0;
    EXPECT_EQ(virmon::PerformanceLevelOf(3).Text, "İleri Hasar");
}

TEST_F(ExistingLinesTest, DamageStatesByCodeAndNoneBeyondHeavy) {
    common::Language.EnglishFlag = 1;
    struct Case {
        int state;
        const char* text;
        int colour;
    };
    // Unlike the performance codes, 0 is a real state here with its own text and colour. Values
    // outside 0 to 3, on either side, return an empty text and colour 0.
    for (const Case c : {Case{0, "Undamaged", 10}, Case{1, "Light Damage", 11}, Case{2, "Medium Damage", 13},
                         Case{3, "Heavy Damage", 12}, Case{4, "", 0}, Case{-1, "", 0}}) {
        const virmon::PerformanceLevel d = virmon::DamageStateOf(c.state);
        EXPECT_EQ(d.Text, c.text) << c.state;
        EXPECT_EQ(d.Colour, c.colour) << c.state;
    }
    common::Language.EnglishFlag = 0;
    EXPECT_EQ(virmon::DamageStateOf(3).Text, "Ağır Hasarlı");
}

TEST_F(ExistingLinesTest, WrapCodeNamesLayersAndProduct) {
    // The bar library is global, so a copy is put back at the end. The checks are EXPECT, which
    // carries on after a failure, so the restoring line is still reached.
    const model::BarLibraryState kept = model::BarLibraries;
    model::BarLibraries.ZurCount = 3;
    model::BarLibraries.ZurTable[3].Name = "CARBON SHEET 300 GSM TYPE B";
    common::Language.EnglishFlag = 1;
    // The hundreds give the layers and the remainder the product row: 203 is 2 layers of product
    // 3. Code 104 asks for row 4 while the library count is 3, hence the empty text below.
    const virmon::ZurWrap w = virmon::ZurWrapOf(203);
    EXPECT_EQ(w.Layers, 2);
    EXPECT_EQ(w.Product, 3);
    EXPECT_EQ(virmon::ZurWrapText(w), " 2 layer wrappCARBON SHEET 300 GSM");  // the first 20 characters
    common::Language.EnglishFlag = 0;
    EXPECT_EQ(virmon::ZurWrapText(w), " 2 kat sargi CARBON SHEET 300 GSM");
    // Below 100 there are no layers, so no product either; a product the
    // library does not hold names nothing.
    EXPECT_EQ(virmon::ZurWrapOf(99).Product, 0);
    EXPECT_EQ(virmon::ZurWrapText(virmon::ZurWrapOf(99)), "");
    EXPECT_EQ(virmon::ZurWrapText(virmon::ZurWrapOf(104)), "");
    EXPECT_EQ(virmon::ZurWrapOf(0).Layers, 0);
    model::BarLibraries = kept;
}

}  // namespace

#include <algorithm>

#include "../sheets/sheet_fixture.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/result_files.h"
#include "virmon/plan/plan_member_values.h"

namespace {

// The stage on the sheet of an existing beam without entered bars: the
// designed bars left in the buffer are not shown as existing ones, and a
// damage state beyond the known four repeats its label.
class ExistingStageOnSheet : public sheettest::SheetTest {
protected:
    void SetUp() override {
        sheettest::SheetTest::SetUp();
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        // The reset has to come before the beam is entered, or it would clear the entry again.
        model::ResetProjectModel();
        model::ResultFiles.ExistingRebarMode = 1;
        model::Model.BeamCount = 1;
        model::Model.OptionBit1 = 1;  // an existing building
        model::BeamEntry& e = model::Model.BeamTable[1];
        e.Number = 101, e.Width = 30, e.Depth = 60, e.MaterialNumber = 1;
        K& held = model::WorkBuffers.BeamRebar[1];
        held = K{};
        Bars(held, K::BottomStraightCount, K::BottomStraightDiameter, 3, 16);
    }
    // The mode and the damage level are globals outside the fixture, so they are put back to 0
    // here; the base class is torn down last, mirroring the set-up.
    void TearDown() override {
        model::ResultFiles.ExistingRebarMode = 0;
        virmon::PlanMembers.Beams[1].DamageLevel = 0;
        common::Language = common::LanguageState{};
        sheettest::SheetTest::TearDown();
    }
    // Counts recorded texts that contain the part, not occurrences: a text holding it twice counts
    // once.
    int Count(const std::string& part) {
        const auto t = resultRec.Texts();
        return static_cast<int>(
            std::count_if(t.begin(), t.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; }));
    }
};

TEST_F(ExistingStageOnSheet, NoEnteredBarsAndAnUnknownDamageState) {
    virmon::PlanMembers.Beams[1].DamageLevel = 2;
    virmon::DrawExistingRebarLines(1);
    EXPECT_EQ(Count("EXISTING REBARS NOT ENTERED"), 1);
    EXPECT_EQ(Count("(duz)"), 0);
    EXPECT_EQ(Count("Medium Damage"), 1);
    EXPECT_EQ(model::WorkBuffers.BeamRebar[1].Get(K::StirrupSets), 1);
    // Empties the recorder so that the next count covers the second drawing alone.
    resultRec.Clear();
    virmon::PlanMembers.Beams[1].DamageLevel = 7;
    virmon::DrawExistingRebarLines(1);
    // State 7 has no text of its own, so the label is found twice: once as the heading and once in
    // place of the state.
    EXPECT_EQ(Count("Damage case : "), 2);
    // A steel beam keeps the buffer as it was.
    model::Model.BeamTable[1].ProfileNumber = 3;
    // The bars are entered again because the drawings above, made while the beam was still
    // concrete, have replaced the buffer's contents. Finding 3 bars afterwards then shows that the
    // steel beam's drawing left them alone.
    Bars(model::WorkBuffers.BeamRebar[1], K::BottomStraightCount, K::BottomStraightDiameter, 3, 16);
    resultRec.Clear();
    virmon::DrawExistingRebarLines(1);
    EXPECT_EQ(model::WorkBuffers.BeamRebar[1].Get(K::BottomStraightCount), 3);
}

}  // namespace

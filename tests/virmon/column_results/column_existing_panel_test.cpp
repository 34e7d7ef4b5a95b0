// The existing-building panel of the column sheet: the text of the bars
// entered for an existing column, the support picture's choice, and the
// panel drawn only for the members of an existing-building assessment.

#include <gtest/gtest.h>

#include <string>

#include <string>

#include "../sheets/sheet_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/results/records.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_existing_panel.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/column_results/column_sheet.h"

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

namespace {

// Builds a rebar record from plain ints, cast because the fields take 16-bit values. Watch the
// order of the spacings: `middle` goes to TieSpacing and `confined` to TieSpacingConfined.
// Arguments left at 0 stand for data not entered.
VR Bars(int n, int d, int webN, int webD, int tie, int middle, int confined, int legs) {
    VR r;
    r.Set(VR::MainBarCount, static_cast<std::int16_t>(n));
    r.Set(VR::MainBarDiameter, static_cast<std::int16_t>(d));
    r.Set(VR::WebBarCount, static_cast<std::int16_t>(webN));
    r.Set(VR::WebBarCode, static_cast<std::int16_t>(webD));
    r.Set(VR::TieDiameter, static_cast<std::int16_t>(tie));
    r.Set(VR::TieSpacing, static_cast<std::int16_t>(middle));
    r.Set(VR::TieSpacingConfined, static_cast<std::int16_t>(confined));
    r.Set(VR::TieLegCode, static_cast<std::int16_t>(legs));
    return r;
}

TEST(ExistingBarTextTest, TextsOfTheBarsEntered) {
    // The tie suffix depends on this global: English gives "(tie)", and clearing the flag further
    // down gives " (etriye)" with a leading space.
    common::Language = common::LanguageState{};
    common::Language.EnglishFlag = 1;
    virmon::ExistingBarTextInput rect;
    virmon::ExistingBarTextInput circle;
    circle.ShapeKind = 2;
    virmon::ExistingBarTextInput masonry;
    masonry.Masonry = true;
    virmon::ExistingBarTextInput polygon;
    polygon.ShapeKind = 3;
    // A polygon's bars are counted per index, not taken from the record, which is all zero in its
    // case: index 6 prints as 16 mm and index 8 as 20 mm, giving "8ø16+4ø20".
    polygon.BarsPerIndex[6] = 8;
    polygon.BarsPerIndex[8] = 4;
    virmon::ExistingBarTextInput wall;
    // Only this mark separates the second and third cases: for the same leg code 11 the rectangle
    // prints "3ø8/20" and the wall just "ø8/20".
    wall.WallMark = 2;
    struct Case {
        VR bars;
        const virmon::ExistingBarTextInput* in;
        std::string text;
    };
    // \xD7 and \xF8 are the single-byte × and ø. The literals are split after them because a hex
    // escape swallows all hex digits that follow, so "\xF816" would be one escape. A rectangle's
    // main bars print as two rows (4 gives "2×4ø16"), a circle's as the plain count. A confined
    // spacing of 0 is dropped: "8/20" instead of "8/20/10".
    const Case cases[] = {
        {Bars(4, 16, 2, 12, 8, 20, 10, 0), &rect, "2\xD7" "4\xF8" "16 + 2\xD7" "2\xF8" "12 (web)  +\xF8" "8/20/10(tie)"},
        {Bars(4, 16, 0, 0, 8, 20, 0, 11), &rect, "2\xD7" "4\xF8" "16+3\xF8" "8/20(tie)"},
        {Bars(4, 16, 0, 0, 8, 20, 0, 11), &wall, "2\xD7" "4\xF8" "16+\xF8" "8/20(tie)"},
        {Bars(12, 20, 0, 0, 10, 10, 0, 0), &circle, "12\xF8" "20+\xF8" "10/10(tie)"},
        {Bars(0, 0, 0, 0, 8, 0, 0, 0), &rect, "EXISTING REBARS NOT ENTERED"},
        {Bars(0, 0, 0, 0, 0, 0, 0, 0), &masonry, ""},
        {Bars(0, 0, 0, 0, 0, 0, 0, 0), &polygon, "8\xF8" "16+4\xF8" "20(tie)"},
    };
    for (const Case& c : cases) EXPECT_EQ(virmon::ExistingBarText(c.bars, *c.in), c.text);
    common::Language.EnglishFlag = 0;
    EXPECT_EQ(virmon::ExistingBarText(Bars(4, 16, 0, 0, 8, 20, 0, 0), rect), "2\xD7" "4\xF8" "16+\xF8" "8/20 (etriye)");
}

TEST(ExistingBarTextTest, SupportPictures) {
    VM free;
    // 20000 at all four ends is the state without a hinge; the value 5 set below is what makes an
    // end count.
    for (int k = 1; k <= 4; ++k) free.Set(VM::EndHinge(k), std::int16_t{20000});
    VM top = free, foot = free, both = free;
    top.Set(VM::EndHinge(3), std::int16_t{5});
    foot.Set(VM::EndHinge(2), std::int16_t{5});
    both.Set(VM::EndHinge(4), std::int16_t{5});
    both.Set(VM::EndHinge(1), std::int16_t{5});
    // With the flag false the picture comes from the first two arguments, even though `both` has
    // hinges: 2 and 0 give 2, while a second argument of 3 gives 4. With the flag true the hinges
    // decide: end 3 gives 4, end 2 gives 5, ends 4 and 1 together give 6, and none gives 1.
    EXPECT_EQ(virmon::SupportPictureOf(2, 0, false, both), 2);
    EXPECT_EQ(virmon::SupportPictureOf(2, 3, false, free), 4);
    EXPECT_EQ(virmon::SupportPictureOf(0, 0, true, top), 4);
    EXPECT_EQ(virmon::SupportPictureOf(0, 0, true, foot), 5);
    EXPECT_EQ(virmon::SupportPictureOf(1, 2, true, both), 6);
    EXPECT_EQ(virmon::SupportPictureOf(1, 0, true, free), 1);
}

class ExistingPanelTest : public sheettest::SheetTest {
protected:
    // The picture starts black, so a pixel of another colour proves that something was drawn
    // there. The rigid zone of 35 is put into the work buffer directly, at index 0, with no member
    // file opened here.
    void SetUp() override {
        sheettest::SheetTest::SetUp();
        result.Resize(1100, 720);
        sheettest::PreparePicture(result, gui::RGB(0, 0, 0));
        common::Materials = common::MaterialState{};
        model::Model.ColumnDivisor = 100;
        model::Model.ColumnCount = 1;
        model::Model.ColumnTable[1].Number = 201;
        model::Model.ColumnTable[1].SizeX = 40;
        model::Model.ColumnTable[1].SizeY = 40;
        model::Model.NodeTable[1].Kind = 1;
        VM col;
        col.Set(VM::RigidZoneX, std::int16_t{35});
        model::WorkBuffers.Vertical[0] = col;
    }
};

TEST_F(ExistingPanelTest, NewBuildingShowsSupportsAndRigidZoneOnly) {
    virmon::DrawColumnExistingPanel(1, false);
    // This point lies on the existing-bar panel's background when the panel is drawn, so black
    // here means no panel. The other tests probe the same point.
    EXPECT_EQ(result.Point(760, 50), gui::RGB(0, 0, 0));
    // The support picture's shaft and the rigid-zone picture.
    EXPECT_NE(result.Point(883, 250), gui::RGB(0, 0, 0));
    EXPECT_EQ(result.Point(905, 240), gui::QBColor(8));
    EXPECT_NE(result.Point(885, 340), gui::RGB(0, 0, 0));
}

TEST_F(ExistingPanelTest, ExistingMemberOfARetrofitCheckGetsThePanel) {
    // This mode and the column's material number 1 are set together to make column 1 an existing
    // member; the fixture sets neither.
    model::ResultFiles.ExistingRebarMode = 1;
    model::Model.ColumnTable[1].MaterialNumber = 1;
    virmon::DrawColumnExistingPanel(1, false);
    EXPECT_EQ(result.Point(760, 50), gui::RGB(0, 27, 53));
    // A masonry-wall tie gets none.
    sheettest::PreparePicture(result, gui::RGB(0, 0, 0));
    // The picture was blacked out again first; otherwise the panel colour of the previous call
    // would still be at the probed point.
    virmon::DrawColumnExistingPanel(1, true);
    EXPECT_EQ(result.Point(760, 50), gui::RGB(0, 0, 0));
}

TEST_F(ExistingPanelTest, DamageStateAndHeightComeFromTheModel) {
    // Joins the recorded texts with "|", so finding "label|value|" shows that the value is a whole
    // text drawn right after its label.
    const auto texts = [&] {
        std::string all;
        for (const std::string& t : resultRec.Texts()) all += t + "|";
        return all;
    };
    // The height is the difference of these two values: 6.0 - 3.2 = 2.80, expected below as
    // "Hk:2.80 m" in every case.
    model::Model.ColumnTable[1].V22 = 6.0f;
    model::Model.ColumnTable[1].V23 = 3.2f;
    struct Case {
        std::int32_t existing, masonry, damage;
        const char* text;
        bool panel;
    };
    // The first case has damage level 2 but the existing option off, so no damage text may appear.
    // With the option on, levels 0, 1 and 3 each select their own wording, and level 0 is still
    // written out.
    for (const Case c : {Case{0, 0, 2, nullptr, false}, Case{1, 0, 0, "Hasarsız", false}, Case{1, 0, 3, "Ağır Hasarlı", false},
                         Case{1, 1, 1, "Hafif Hasarlı", true}}) {
        model::Model.OptionBit1 = c.existing;
        model::Model.OptionBit2 = c.masonry;
        virmon::PlanMembers.Columns[1].DamageLevel = static_cast<std::int16_t>(c.damage);
        // Without this, texts recorded for an earlier case could satisfy or spoil the searches of
        // this one.
        resultRec.Clear();
        sheettest::PreparePicture(result, gui::RGB(0, 0, 0));
        virmon::DrawColumnExistingPanel(1, false);
        const std::string all = texts();
        EXPECT_NE(all.find("Hk:2.80 m"), std::string::npos) << all;
        if (c.text) {
            EXPECT_NE(all.find(std::string("Mevcut Hasar durumu : |") + c.text + "|"), std::string::npos) << all;
        } else {
            EXPECT_EQ(all.find("Mevcut Hasar"), std::string::npos) << all;
        }
        // The assessment's masonry-building option shows the existing-bar panel.
        EXPECT_EQ(result.Point(760, 50) == gui::RGB(0, 27, 53), c.panel) << c.damage;
    }
    // The plan values are global and outlive the test, so the damage level set in the loop is put
    // back to its default.
    virmon::PlanMembers = virmon::PlanMemberValueState{};
}

}  // namespace

namespace {

// An existing column that the survey (no ".MED" here) gives no records shows
// no bars: the designed 8ø16 and ties ø10/15 left in the buffer are emptied
// before the survey is read, so the panel says the bars were not entered.
TEST_F(ExistingPanelTest, AnExistingColumnWithoutRecordsShowsNoDesignedBars) {
    model::ResultFiles.ExistingRebarMode = 1;
    model::Model.ColumnTable[1].MaterialNumber = 1;
    model::Model.ColumnTotal = 1;
    // A reference into the shared buffer, not a copy: the checks at the end read what the draw
    // call left in the record.
    VR& bars = model::WorkBuffers.Rebar[1];
    bars.Set(VR::MainBarCount, std::int16_t{8});
    bars.Set(VR::MainBarDiameter, std::int16_t{16});
    bars.Set(VR::TieDiameter, std::int16_t{10});
    bars.Set(VR::TieSpacing, std::int16_t{15});
    virmon::DrawColumnExistingPanel(1, false);
    std::string all;
    for (const std::string& t : resultRec.Texts()) all += t + "|";
    // Part of the Turkish message that bars were not entered, the counterpart of the English text
    // tested above.
    EXPECT_NE(all.find("GIRILMEMIS"), std::string::npos) << all;
    // The record itself must be emptied, not just left out of the text: count 8 and spacing 15
    // both become 0.
    EXPECT_EQ(bars.Get(VR::MainBarCount), 0);
    EXPECT_EQ(bars.Get(VR::TieSpacing), 0);
}

}  // namespace

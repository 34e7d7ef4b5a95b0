#include "dralip/plan/member_bar_lines.h"

#include "common/helpers/polygon_section_state.h"
#include "model/passes/member_preparation.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "plan_fixture.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

class MemberBarLinesTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        MemberBars = MemberBarState{};
        model::Options = model::OptionsState{};
        const float d[] = {8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32};
        for (int k = 1; k <= 13; ++k) model::Options.BarDiameters[k] = d[k - 1];
        rt::Open(model::PmxFileNo, dir.Path() + "/P.PMX", rt::OpenMode::Random, 35);
        // A 40 x 40 outline centred on (5, 5) for the area and centroid.
        const float X[] = {-15, 25, 25, -15, -15}, Y[] = {-15, -15, 25, 25, -15};
        for (int i = 0; i < 5; ++i) common::WorkPolygon.WorkPolygonX[i + 1] = X[i], common::WorkPolygon.WorkPolygonY[i + 1] = Y[i];
        common::WorkPolygon.WorkPolygonCount = 5;
    }
    void TearDown() override {
        rt::CloseAll();
        MemberBars = MemberBarState{};
        PlanTest::TearDown();
    }
    void Line(std::int16_t member, std::int16_t code, std::int16_t diameter, std::int16_t count, float ax, float bx) {
        model::PmxRecord r;
        r.Set(model::PmxRecord::Member, member);
        r.Set(model::PmxRecord::LineCode, code);
        r.Set(model::PmxRecord::Diameter, diameter);
        r.Set(model::PmxRecord::BarCount, count);
        r.Set(model::PmxRecord::AX, ax);
        r.Set(model::PmxRecord::BX, bx);
        rt::Put(model::PmxFileNo, ++records, r);
    }
    testing_support::TempFolder dir;
    long records = 0;
};

TEST_F(MemberBarLinesTest, BarsTextAndOutline) {
    Line(7, 1, 14, 2, 10, 0);
    Line(3, 1, 20, 4, 10, 0);  // another member
    Line(7, 2, 16, 4, 30, 0);
    Line(7, 3, 15, 1, 5, 5);   // one bar of a diameter between 14 and 16: counted under 16
    std::string text;
    ReadMemberRecords35(7, text, 0, 0);
    EXPECT_EQ(text, "2\xF8" "14+5\xF8" "16");
    const MemberBarState& s = MemberBars;
    ASSERT_EQ(s.BarLineCount, 3);
    ASSERT_EQ(s.BarCount, 7);
    // The first bar sits on end point B, the last on A.
    EXPECT_DOUBLE_EQ(s.Bars[1].X, 0);
    EXPECT_DOUBLE_EQ(s.Bars[2].X, 10);
    EXPECT_DOUBLE_EQ(s.Bars[4].X, 10);
    EXPECT_DOUBLE_EQ(s.Bars[1].EndCode, 1);
    EXPECT_DOUBLE_EQ(s.Bars[4].EndCode, 0);
    EXPECT_FLOAT_EQ(s.OutlineArea, 1600);
    EXPECT_FLOAT_EQ(s.OutlineCentroidX, 5);
    EXPECT_FLOAT_EQ(s.OutlineCentroidY, 5);
}

TEST_F(MemberBarLinesTest, GroupsSingleBarsAndZeroDiameters) {
    Line(7, 2105, 14, 3, 20, 0);  // group 2, code 105: sets the flag, end code 5
    Line(7, 1, 14, 1, 5, 5);      // dropped: the flag is set
    Line(7, 4, 0, 3, 5, 0);       // no bars, but counted under 12 mm
    std::string text = "old";
    ReadMemberRecords35(7, text, 0, 5000);
    const MemberBarState& s = MemberBars;
    EXPECT_EQ(s.BarLines[1].Group, 2);
    EXPECT_EQ(s.BarLines[1].Code, 105);
    EXPECT_EQ(s.BarLines[2].Count, 0);
    EXPECT_EQ(s.BarCount, 3);
    EXPECT_DOUBLE_EQ(s.Bars[1].EndCode, 5);
    EXPECT_DOUBLE_EQ(s.Bars[3].EndCode, 5);
    // With the flag set and a capacity code, only lines above 100 count, and
    // only for a code above 10000; without a code every line counts.
    EXPECT_EQ(text, "");
    ReadMemberRecords35(7, text, 0, 20000);
    EXPECT_EQ(text, "3\xF8" "14");
    ReadMemberRecords35(7, text, 0, 0);
    EXPECT_EQ(text, "3\xF8" "12+3\xF8" "14");
    Line(8, 1, 0, 3, 5, 0);
    ReadMemberRecords35(8, text, 0, 0);
    EXPECT_EQ(text, "3\xF8" "12");
}

TEST_F(MemberBarLinesTest, SingleBarKeptOnlyWithoutDirectionMark) {
    Line(7, 1, 14, 1, 5, 5);
    std::string text;
    ReadMemberRecords35(7, text, 0, 0);
    EXPECT_EQ(MemberBars.BarCount, 1);
    ReadMemberRecords35(7, text, 2, 0);
    EXPECT_EQ(MemberBars.BarCount, 0);
}

TEST_F(MemberBarLinesTest, NegativeMemberLoadsOnlyAndMissingMemberGivesNoBars) {
    Line(7, 1, 14, 2, 10, 0);
    std::string text = "kept";
    ReadMemberRecords35(-7, text, 0, 0);
    EXPECT_EQ(MemberBars.BarCount, 2);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(MemberBars.OutlineArea, 0);
    ReadMemberRecords35(9, text, 0, 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(MemberBars.BarCount, 0);
    EXPECT_FLOAT_EQ(MemberBars.OutlineArea, 1600);
}

TEST_F(MemberBarLinesTest, OutlineCentroidIsTheSectionCentroid) {
    // The 40 x 40 outline centred on (5, 5); a centroid left by another
    // outline must not survive.
    common::PolygonSections.SectionCentroidX = -70;
    common::PolygonSections.SectionCentroidY = 90;
    std::string text;
    ReadMemberRecords35(9, text);
    EXPECT_FLOAT_EQ(common::PolygonSections.SectionCentroidX, 5);
    EXPECT_FLOAT_EQ(common::PolygonSections.SectionCentroidY, 5);
}

TEST_F(MemberBarLinesTest, MemberOwnDirectionBitsAndExistingBarKey) {
    // Member 7: a line of two 14s (code 1), a one-bar line of a 16 (code 1)
    // and a line of three 20s (code 105, group 0).
    Line(7, 1, 14, 2, 10, 0);
    Line(7, 1, 16, 1, 5, 5);
    Line(7, 105, 20, 3, 20, 0);
    // Member 8: the same without the line above 100.
    Line(8, 1, 14, 2, 10, 0);
    Line(8, 1, 16, 1, 5, 5);
    model::ExistingRebarState& med = model::ExistingRebar;
    med.FirstRecordOfKey.assign(32768, 0);
    med.LastRecordOfKey.assign(32768, 0);
    struct Case {
        std::int32_t member;
        std::int16_t wallBits;
        bool existingRecords;
        const char* text;
    } cases[] = {
        // Member 7 has a line above 100: the flag is set, the one bar is dropped.
        // Without ".MED" records every kept line counts; with them only the line above 100.
        {7, 0, false, "2\xF8" "14+3\xF8" "20"},
        {7, 0, true, "3\xF8" "20"},
        // Member 8, a plain column: the one bar stays and everything counts.
        {8, 0, false, "2\xF8" "14+1\xF8" "16"},
        {8, 0, true, "2\xF8" "14+1\xF8" "16"},
        // Member 8 marked as a wall (direction bit 2): the one bar is dropped, and
        // with ".MED" records of the member no line (all at or below 100) counts.
        {8, 2, false, "2\xF8" "14"},
        {8, 2, true, ""},
    };
    for (const Case& c : cases) {
        model::PreparedMembers.Columns[c.member].WallDirection = c.wallBits;
        model::ResultFiles.ExistingRebarMode = c.existingRecords ? 1 : 0;
        med.RecordCount = c.existingRecords ? 1 : 0;
        // No plain columns in the model: a member past them keys as a wall (2 x 10000 + index).
        med.FirstRecordOfKey[static_cast<std::size_t>(20000 + c.member)] = c.existingRecords ? 1 : 0;
        std::string text = "old";
        ReadMemberRecords35(c.member, text);
        EXPECT_EQ(text, c.text) << c.member << " " << c.wallBits << " " << c.existingRecords;
    }
    model::ResultFiles.ExistingRebarMode = 0;
    med = model::ExistingRebarState{};
    model::PreparedMembers.Columns[7].WallDirection = model::PreparedMembers.Columns[8].WallDirection = 0;
}

}  // namespace
}  // namespace dralip::test

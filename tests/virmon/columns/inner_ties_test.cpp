// Inner hoops and the diamond tie of rectangular column sections.

#include "virmon/columns/inner_ties.h"

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace virmon {
namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

// Checks the inner hoops and the diamond that AddInnerTieLines appends to the drawing lists of a
// 43 x 60 column. The fixture resets the shared model and options, fills a record asking for one
// hoop, and starts the point list with the outline's four corners, so added points are numbered
// from 5. The tests then change record fields or table entries and compare the points, lines and
// extra lines that come back.
class InnerTiesTest : public testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::Options = model::OptionsState{};
        model::Options.Value[12][1] = 3;  // cover: the hoops run 1.5 cm inside it
        model::Model.ColumnTable[1].SizeX = 43;
        model::Model.ColumnTable[1].SizeY = 60;
        model::Model.NodeTable[1].Kind = 1;
        rebar.Set(VR::TiePattern, std::int16_t{2});
        rebar.Set(VR::TieLegCode, std::int16_t{10});
        rebar.Set(VR::MainBarCount, std::int16_t{6});
        rebar.Set(VR::WebBarCount, std::int16_t{2});
        rebar.Set(VR::MainBarDiameter, std::int16_t{16});
        // The outline's four corners come first.
        for (auto [x, y] : {std::pair{-21.5f, -30.f}, {21.5f, -30.f}, {21.5f, 30.f}, {-21.5f, 30.f}})
            lists.Points.push_back({x, y, 1});
    }
    VM member;
    VR rebar;
    SectionDrawingLists lists;
};

TEST_F(InnerTiesTest, OneHoopOverSixBarsRunsFromMinus12Point1To12Point1) {
    AddInnerTieLines(1, 1, member, rebar, lists);
    ASSERT_EQ(lists.Points.size(), 8u);
    ASSERT_EQ(lists.Lines.size(), 4u);
    EXPECT_NEAR(lists.Points[4].X, -12.1, 1e-5);
    EXPECT_NEAR(lists.Points[5].X, 12.1, 1e-5);
    // Half the height, 30, less 1.5 gives 28.5; the hoop stands 0.3 further in, at 28.2 on either
    // side.
    EXPECT_NEAR(lists.Points[4].Y, 0.3 - 28.5, 1e-5);
    EXPECT_NEAR(lists.Points[6].Y, 28.5 - 0.3, 1e-5);
    for (const auto& l : lists.Lines) {
        EXPECT_EQ(l.Group, 1);
        EXPECT_EQ(l.Kind, 0);
    }
    // Line ends are point numbers counted from one, so 5 and 7 are Points[4] and Points[6].
    EXPECT_EQ(lists.Lines[0].From, 5);
    EXPECT_EQ(lists.Lines[0].To, 7);
}

TEST_F(InnerTiesTest, HoopDistributionTable) {
    struct Case {
        int k, N;
        std::vector<std::array<int, 2>> hoops;
    };
    // Bars count from 0 at one corner to N - 1 at the other. The hoops lie symmetrically and leave
    // the corner bars out: 1 and 4 of six bars add up to 5.
    const Case cases[] = {
        {1, 6, {{1, 4}}},
        {1, 4, {{1, 2}}},
        {2, 6, {{1, 2}, {3, 4}}},
        {2, 8, {{2, 3}, {4, 5}}},  // J 3 -> 2, M 2, O 0 and P 2, first hoop from bar 2
        {0, 6, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(DistributeHoops(c.k, c.N), c.hoops) << c.k << " over " << c.N;
}

TEST_F(InnerTiesTest, HoopCodeDigitsFollowTheLongerSide) {
    // Code 21 on B < H: two hoops across the end faces' bars, one across the long faces' bars.
    rebar.Set(VR::TieLegCode, std::int16_t{21});
    AddInnerTieLines(1, 1, member, rebar, lists);
    // Three hoops of four lines each; the last hoop's lines carry group 3.
    EXPECT_EQ(lists.Lines.size(), 12u);
    EXPECT_EQ(lists.Lines.back().Group, 3);
}

TEST_F(InnerTiesTest, DiamondTie) {
    rebar.Set(VR::TiePattern, std::int16_t{3});
    AddInnerTieLines(1, 1, member, rebar, lists);
    ASSERT_EQ(lists.Points.size(), 12u);
    EXPECT_EQ(lists.Lines.size(), 4u);
    EXPECT_EQ(lists.ExtraLines[0], 1);
    EXPECT_EQ(lists.ExtraLines[5], 1);
    EXPECT_EQ(lists.ExtraLines[1], 6);  // p2 -> p3 closes the right face
    EXPECT_EQ(lists.ExtraLines[6], 7);
    EXPECT_NEAR(lists.Points[5].X, 20, 1e-5);  // hx
}

TEST_F(InnerTiesTest, NothingForOtherSections) {
    const auto none = [&](auto change) {
        // Each case works on copies, so a changed record or an added line does not reach the next
        // case.
        SectionDrawingLists l = lists;
        VM m = member;
        VR r = rebar;
        int position = 1;
        change(m, r, position);
        AddInnerTieLines(position, 1, m, r, l);
        return l.Lines.empty() && l.Points.size() == 4;
    };
    EXPECT_TRUE(none([](VM&, VR& r, int&) { r.Set(VR::TiePattern, std::int16_t{1}); }));
    EXPECT_TRUE(none([](VM&, VR& r, int&) { r.Set(VR::TieLegCode, std::int16_t{0}); }));
    EXPECT_TRUE(none([](VM& m, VR&, int&) { m.Set(VM::WallDirection, std::int16_t{1}); }));
    EXPECT_TRUE(none([](VM&, VR&, int&) { model::Model.NodeTable[1].Kind = 2; }));
    // The case above wrote to the shared model, not to a copy. Left at 2, Kind alone would keep
    // the square below without hoops.
    model::Model.NodeTable[1].Kind = 1;
    // A square with orientation 0 and hoops: none.
    model::Model.ColumnTable[1].SizeX = 60;
    EXPECT_TRUE(none([](VM&, VR&, int&) {}));
}

}  // namespace
}  // namespace virmon

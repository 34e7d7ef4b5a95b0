// Cross-ties of column and wall sections: which bars get one, the counts
// the layout keeps, the engineer's pick, and their drawing.

#include "virmon/columns/cross_ties.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/picture.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/toolwindows/tool2c_window.h"

namespace virmon {
namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

class CrossTiesTest : public testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::Options = model::OptionsState{};
        model::Options.Value[12][1] = 3;   // cover to the bar centres
        model::Options.Value[12][8] = 25;  // cross-tie legs at most 25 tie diameters apart
        CrossTies = CrossTieState{};
        ColumnBars = ColumnBarState{};
        SheetMouse = SheetMouseState{};
        model::WorkBuffers = model::RecordWorkBuffers{};
        model::Model.ColumnDivisor = 100;
        rebar.Set(VR::TieDiameter, std::int16_t{8});
        rebar.Set(VR::MainBarDiameter, std::int16_t{16});
    }
    // A b x h column at position 1 with `n` bars on each face along b (codes
    // 3 and 4, corners negative) and `m` web bars on each face along h
    // (codes 1 and 2), at 3 cm, laid out as the section builders do: each
    // bar followed by its opposite partner.
    void Column(int b, int h, int n, int m) {
        model::Model.ColumnTable[1].Number = 101;
        model::Model.ColumnTable[1].SizeX = static_cast<std::int16_t>(b);
        model::Model.ColumnTable[1].SizeY = static_cast<std::int16_t>(h);
        model::Model.NodeTable[1].Kind = 1;
        rebar.Set(VR::MainBarCount, static_cast<std::int16_t>(n));
        rebar.Set(VR::WebBarCount, static_cast<std::int16_t>(m));
        common::WorkPolygonState& w = common::WorkPolygon;
        const float xs[5] = {-b / 2.f, -b / 2.f, b / 2.f, b / 2.f, -b / 2.f}, ys[5] = {-h / 2.f, h / 2.f, h / 2.f, -h / 2.f, -h / 2.f};
        for (int k = 0; k < 5; ++k) w.WorkPolygonX[k + 1] = xs[k], w.WorkPolygonY[k + 1] = ys[k];
        w.WorkPolygonCount = 5;
        common::PolygonExtents();
        const double x0 = b / 2.0 - 3, y0 = h / 2.0 - 3;
        const auto add = [](double x, double y, int code) {
            ColumnBar bar;
            bar.X = static_cast<float>(x);
            bar.Y = static_cast<float>(y);
            bar.Diameter = 16;
            bar.SideCode = code;
            ColumnBars.Bars.push_back(bar);
        };
        for (int k = 0; k < n; ++k) {
            const bool corner = k == 0 || k == n - 1;
            const double x = -x0 + 2 * x0 * k / (n - 1);
            add(x, -y0, corner ? -3 : 3);
            add(x, y0, corner ? -4 : 4);
        }
        for (int k = 1; k <= m; ++k) {
            const double y = -y0 + 2 * y0 * k / (m + 1);
            add(-x0, y, 1);
            add(x0, y, 2);
        }
    }
    CrossTieLayout Layout(std::int32_t target = 2) {
        lists = RectangularTieLists(1, 1, member, rebar);
        return LayoutColumnCrossTies(target, 1, lists, frame, rebar, second, member);
    }
    VM member;
    VR rebar, second;
    SectionDrawingLists lists;
    CrossTieFrame frame;
};

// The pairs of bars of each cross-tie.
std::vector<std::pair<int, int>> Pairs(const CrossTieLayout& l) {
    std::vector<std::pair<int, int>> p;
    for (const CrossTieMark& t : l.Ties) p.emplace_back(t.From, t.To);
    return p;
}

TEST_F(CrossTiesTest, FortyBySixtyTiesTheBarsOfTheSixtyFacesAndTheMiddleEndBars) {
    // 40 x 60: three bars on each 40 face (bars 1-6), three web bars on each
    // 60 face (7-12) 13.5 cm apart. The outer tie holds the corners (2.1 cm
    // from its corners); every web bar lies more than the 0.21 m tie
    // distance from the next held bar or face end (bar 7: 0.135 + its corner
    // gap 0.131 = 0.266), and so does the middle end bar (0.17 + 0.17).
    Column(40, 60, 3, 3);
    const CrossTieLayout l = Layout();
    const std::vector<std::pair<int, int>> expected = {{7, 8}, {9, 10}, {11, 12}, {3, 4}};
    EXPECT_EQ(Pairs(l), expected);
    EXPECT_EQ(l.Count1, 3);
    EXPECT_EQ(l.Count2, 1);
    EXPECT_NEAR(CrossTies.CornerDistance[7], std::hypot(1.5, 15.0) / 100 - 0.02, 1e-6);
    EXPECT_EQ(CrossTies.Hold[1], 0);  // a corner
    EXPECT_NEAR(CrossTies.Before[9], 0.135, 1e-6);
    EXPECT_NEAR(CrossTies.After[9], 0.135 + std::hypot(1.5, 28.5) / 100 - 0.02, 1e-6);
}

TEST_F(CrossTiesTest, FaceLayoutTable) {
    struct Case {
        const char* what;
        int b, h, n, m;
        std::vector<std::pair<int, int>> ties;
    };
    const Case cases[] = {
        // 30 x 60 (d 30 >= 25: both passes), one web bar per 60 face.
        {"one web bar", 30, 60, 2, 1, {{5, 6}}},
        // 20 x 60: d below 25, one pass over the 60 faces only.
        {"narrow", 20, 60, 3, 3, {{7, 8}, {9, 10}, {11, 12}}},
        // 40 x 40 with only the corners: nothing to tie.
        {"corners only", 40, 40, 2, 0, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        Column(c.b, c.h, c.n, c.m);
        EXPECT_EQ(Pairs(Layout()), c.ties) << c.what;
    }
}

TEST_F(CrossTiesTest, BarNearATieCornerIsHeld) {
    Column(40, 60, 2, 1);
    // The web bar moved to 2 cm from the outer tie's corner (-18.5, -28.5).
    ColumnBars.Bars[5].Y = -27.5f;
    ColumnBars.Bars[6].Y = -27.5f;
    const CrossTieLayout l = Layout();
    EXPECT_TRUE(l.Ties.empty());
    EXPECT_LT(CrossTies.CornerDistance[5], 0.01);
    EXPECT_EQ(CrossTies.Hold[5], 0);
}

TEST_F(CrossTiesTest, InnerHoopCornersHoldTheirBars) {
    // One hoop over the 40 faces' six bars (hoop code 10, b < h: the tens
    // digit across the end faces) holds bars 2 and 5 of each face.
    Column(40, 60, 6, 0);
    rebar.Set(VR::TiePattern, std::int16_t{2});
    rebar.Set(VR::TieLegCode, std::int16_t{10});
    const CrossTieLayout l = Layout();
    for (int bar : {3, 4, 9, 10}) EXPECT_EQ(CrossTies.CornerDistance[bar] < 0.01, true) << bar;
    // The two middle bars of each face (x = -3.4 and 3.4) are left: 0.068 m
    // apart, inside the tie distance, no cross-tie.
    EXPECT_TRUE(l.Ties.empty());
}

TEST_F(CrossTiesTest, ExistingBarsWithoutStoredCrossTiesDrawNothing) {
    Column(40, 60, 3, 3);
    SheetMouse.ExistingRebarView = 1.0;
    const CrossTieLayout l = Layout();
    EXPECT_TRUE(l.Stopped);
    EXPECT_TRUE(l.Ties.empty());
    rebar.Set(VR::ExtraLegsX, std::int16_t{1});
    EXPECT_FALSE(Layout().Stopped);
}

TEST_F(CrossTiesTest, EditorKeepsTheCountsTheLayoutGives) {
    // b < h: the first count is the 60 faces' pass (3), the second the 40 faces' (1).
    Column(40, 60, 3, 3);
    Layout(2);
    EXPECT_EQ(rebar.Get(VR::ExtraLegsX), 3);
    EXPECT_EQ(rebar.Get(VR::ExtraLegsY), 1);
    EXPECT_EQ(second.Get(VR::ExtraLegsX), 3);
    EXPECT_EQ(second.Get(VR::ExtraLegsY), 1);
}

TEST_F(CrossTiesTest, ResultSheetKeepsTheCountsOfARecordWithNone) {
    // A record with no cross-ties: the sheet lays out the same four ties as
    // the editor (3 on the 60 faces, 1 on the 40 faces; b < h, so 3 is the
    // first count), takes the counts over as the layout's and writes the
    // record of the member in work, with the middle tie spacing the
    // requirement filled in (25 for an unset one).
    Column(40, 60, 3, 3);
    testing_support::TempFolder dir;
    rt::Open(model::VerticalRebarFileNo, dir.File("P.SMX"), rt::OpenMode::Random, model::VerticalRebarRecordLength);
    MainState.CurrentMemberNumber = 7;
    const CrossTieLayout l = Layout(0);
    EXPECT_EQ(l.Ties.size(), 4u);
    EXPECT_EQ(CrossTies.LayoutOwnsCounts, 1);
    for (const VR* r : {&rebar, &second}) {
        EXPECT_EQ(r->Get(VR::ExtraLegsX), 3);
        EXPECT_EQ(r->Get(VR::ExtraLegsY), 1);
    }
    VR onFile;
    rt::Get(model::VerticalRebarFileNo, 7, onFile);
    EXPECT_EQ(onFile.Get(VR::ExtraLegsX), 3);
    EXPECT_EQ(onFile.Get(VR::ExtraLegsY), 1);
    EXPECT_EQ(onFile.Get(VR::TieSpacing), 25);
    // A record that holds cross-ties is drawn, but neither stored nor written.
    CrossTies.LayoutOwnsCounts = 0;
    rebar.Set(VR::ExtraLegsX, std::int16_t{2});
    rebar.Set(VR::ExtraLegsY, std::int16_t{0});
    second = VR{};
    MainState.CurrentMemberNumber = 8;
    EXPECT_FALSE(Layout(0).Ties.empty());
    EXPECT_EQ(rebar.Get(VR::ExtraLegsX), 2);
    EXPECT_EQ(rebar.Get(VR::ExtraLegsY), 0);
    EXPECT_EQ(second.Get(VR::ExtraLegsX), 0);
    EXPECT_EQ(CrossTies.LayoutOwnsCounts, 0);
    EXPECT_LT(rt::LOF(model::VerticalRebarFileNo), 8 * model::VerticalRebarRecordLength);
    rt::Close(model::VerticalRebarFileNo);
}

TEST_F(CrossTiesTest, TheRequirementsSpacingsStayInTheRecord) {
    // The middle tie spacing left unset is filled in with 25 in the record
    // the layout works on.
    Column(40, 60, 3, 3);
    Layout(2);
    EXPECT_EQ(rebar.Get(VR::TieSpacing), 25);
}

TEST_F(CrossTiesTest, ALayoutThatDrawsNothingLeavesTheHookSides) {
    // 30 x 60 with one web bar per 60 face: one cross-tie. Laid out for
    // nothing (target 2) it leaves the hook side; for the editor's picture
    // (target 1, here with no surface) it flips it once.
    Column(30, 60, 2, 1);
    ASSERT_EQ(Layout(2).Ties.size(), 1u);
    EXPECT_EQ(CrossTies.HookSide, 0);
    Layout(1);
    EXPECT_EQ(CrossTies.HookSide, 1);
}

TEST_F(CrossTiesTest, ConfinedColumnStopsAtItsTarget) {
    // With a confinement demand the first pass stops at the stored count:
    // one tie on the 60 faces (b < h: the first count) instead of three.
    Column(40, 60, 3, 3);
    member.Set(VM::TieAreaDemand, 0.01f);
    rebar.Set(VR::ExtraLegsX, std::int16_t{1});
    const CrossTieLayout l = Layout(2);
    EXPECT_EQ(l.Target1, 1);
    EXPECT_EQ(l.Count1, 1);
    EXPECT_EQ(l.Target2, 0);
}

TEST_F(CrossTiesTest, ShortOfTheTargetTheFreeBarsAreTiedStraightAcross) {
    // 30 x 60 laid out face by face, as the sheets lay a column out: the
    // corners (bars 1-4), five web bars 9 cm apart on the face x = -12 (5-9,
    // code 1), then five on x = 12 (10-14, code 2). Confined, with four ties
    // kept on the 60 faces, the pass ends with four ties: those short of the
    // target join each free bar to the nearest bar of the opposite face,
    // straight across (bar t + 5 here); the next bar in this order is one of
    // the same face (or, after bar 9, a corner of the other face).
    Column(30, 60, 2, 5);
    ColumnBars = ColumnBarState{};
    const auto add = [](double x, double y, int code) {
        ColumnBar bar;
        bar.X = static_cast<float>(x), bar.Y = static_cast<float>(y), bar.Diameter = 16, bar.SideCode = code;
        ColumnBars.Bars.push_back(bar);
    };
    add(0, 0, 0);  // entry 0
    add(-12, -27, -3), add(12, -27, -3), add(-12, 27, -4), add(12, 27, -4);
    for (const double y : {-18.0, -9.0, 0.0, 9.0, 18.0}) add(-12, y, 1);
    for (const double y : {-18.0, -9.0, 0.0, 9.0, 18.0}) add(12, y, 2);
    member.Set(VM::TieAreaDemand, 0.01f);
    rebar.Set(VR::ExtraLegsX, std::int16_t{4});
    const CrossTieLayout l = Layout(2);
    EXPECT_EQ(l.Target1, 4);
    EXPECT_EQ(l.Count1, 4);
    ASSERT_EQ(l.Ties.size(), 4u);
    // The pass itself ties in bar order; a tie after one of a higher bar
    // was laid short of the target.
    EXPECT_LT(l.Ties[2].From, l.Ties[1].From);
    for (const CrossTieMark& t : l.Ties) {
        EXPECT_EQ(ColumnBars.Bars[static_cast<std::size_t>(t.From)].SideCode, 1) << t.From;
        EXPECT_EQ(t.To, t.From + 5) << t.From;
        EXPECT_EQ(t.Y1, t.Y2) << t.From;
    }
}

TEST_F(CrossTiesTest, PickInTheEditorIsCutToHalfTheFaceBars) {
    // Six bars on the 60 faces (three each): a pick of five X ties is cut to three.
    Column(40, 60, 2, 3);
    Tool2C& w = Tool2CWindow();
    w.Load();
    w.Combo5.Clear();
    w.Combo6.Clear();
    for (int i = 0; i <= 6; ++i) {
        w.Combo5.AddItem(std::to_string(i));
        w.Combo6.AddItem(std::to_string(i));
    }
    CrossTies.ChoiceState = 2;  // the lists' clicks wait while they are set
    w.Combo5.SetListIndex(5);
    w.Combo6.SetListIndex(0);
    CrossTies.ChoiceState = 1;
    const CrossTieLayout l = Layout(2);
    EXPECT_EQ(l.NeededFirst, 3);
    EXPECT_EQ(rebar.Get(VR::ExtraLegsX), 3);
    EXPECT_EQ(rebar.Get(VR::ExtraLegsY), 0);
    w.Unload();
}

TEST_F(CrossTiesTest, WallEndZoneTiesAndEndBars) {
    // A wall of two rows of end-zone bars each end (n = 4 per end zone), laid
    // out as the editor does: rows of (zone 1 code 3|4, zone 2 code 5|6).
    Column(200, 25, 2, 0);
    member.Set(VM::WallDirection, std::int16_t{1});
    rebar.Set(VR::MainBarCount, std::int16_t{4});
    ColumnBars = ColumnBarState{};
    const auto add = [](double x, double y, int code) {
        ColumnBar bar;
        bar.X = static_cast<float>(x), bar.Y = static_cast<float>(y), bar.Diameter = 16, bar.SideCode = code;
        ColumnBars.Bars.push_back(bar);
    };
    for (int row = 0; row < 2; ++row) {
        const double x = 97 - 30 * row;
        for (int k = 0; k < 2; ++k) {
            const double y = k == 0 ? -9.5 : 9.5;
            add(-x, y, (row == 0 ? -1 : 1) * (k == 0 ? 3 : 4));
            add(x, y, (row == 0 ? -1 : 1) * (k == 0 ? 5 : 6));
        }
    }
    frame.EndZoneTieLength = 30;
    Layout(2);
    // Bars 5 to 8 (the inner rows) are held by the two end-zone ties.
    for (int bar = 5; bar <= 8; ++bar) EXPECT_EQ(CrossTies.Hold[static_cast<std::size_t>(bar)], 0) << bar;
    ASSERT_GE(lists.Points.size(), 24u);
    EXPECT_FLOAT_EQ(lists.Points[20].X, -67.f);
    EXPECT_FLOAT_EQ(lists.Points[21].Y, 9.5f);
    EXPECT_EQ(lists.Lines.back().From, 23);
    // The same bars zone by zone, as the sheets lay a wall out: no end lines.
    ColumnBars = ColumnBarState{};
    for (int zone = 0; zone < 2; ++zone)
        for (int row = 0; row < 2; ++row) {
            const double x = (zone == 0 ? -1 : 1) * (97 - 30 * row);
            add(x, -9.5, (row == 0 ? -1 : 1) * (zone == 0 ? 3 : 5));
            add(x, 9.5, (row == 0 ? -1 : 1) * (zone == 0 ? 4 : 6));
        }
    Layout(2);
    EXPECT_EQ(lists.Points.size(), 4u);
    EXPECT_EQ(CrossTies.Hold[6], 0);  // a corner bar, held by the outer tie's corner
}

TEST_F(CrossTiesTest, WallEndBarOptionTiesTheAxisBarsTogether) {
    // The axis bars of a wall's two end zones (codes 9 and 10), tied across
    // each end zone when the wall end-bar option is on.
    Column(200, 25, 2, 0);
    member.Set(VM::WallDirection, std::int16_t{1});
    rebar.Set(VR::MainBarCount, std::int16_t{1});
    ColumnBars = ColumnBarState{};
    const auto add = [](double x, double y, int code) {
        ColumnBar bar;
        bar.X = static_cast<float>(x), bar.Y = static_cast<float>(y), bar.Diameter = 16, bar.SideCode = code;
        ColumnBars.Bars.push_back(bar);
    };
    add(-97, 0, 9);
    add(97, 0, 10);
    add(-67, 0.5, 9);
    add(67, 0, 10);
    EXPECT_TRUE(Layout(2).Ties.empty());  // the option off
    model::Options.Value[32][4] = 1;
    const CrossTieLayout l = Layout(2);
    ASSERT_EQ(l.Ties.size(), 2u);
    // From the first code-9 bar to the last one, level with the first.
    EXPECT_EQ(l.Ties[0].From, 1);
    EXPECT_EQ(l.Ties[0].To, 3);
    EXPECT_DOUBLE_EQ(l.Ties[0].Y2, 0);
    // From the last code-10 bar to the first.
    EXPECT_EQ(l.Ties[1].From, 4);
    EXPECT_EQ(l.Ties[1].To, 2);
}

TEST_F(CrossTiesTest, SquareWithoutGoverningSideKeepsTheEditorsCounts) {
    // A square section with no governing side stores no counts: the second
    // buffer, which the editor reads back, keeps the counts it was given.
    Column(40, 40, 3, 1);
    model::WorkBuffers.Rebar[1].Set(VR::ExtraLegsX, std::int16_t{7});  // left by another member
    rebar.Set(VR::ExtraLegsX, std::int16_t{2});
    rebar.Set(VR::ExtraLegsY, std::int16_t{1});
    DrawColumnTies(1, 1, frame, rebar, gui::QBColor(1), gui::QBColor(9));
    EXPECT_EQ(model::WorkBuffers.Rebar[1].Get(VR::ExtraLegsX), 2);
    EXPECT_EQ(model::WorkBuffers.Rebar[1].Get(VR::ExtraLegsY), 1);
}

TEST_F(CrossTiesTest, BendRadiusAndWidth) {
    EXPECT_DOUBLE_EQ(CrossTieBendRadius(25, 0, 10), 1.1);
    EXPECT_DOUBLE_EQ(CrossTieBendRadius(8, 0, 10), 0.6);
    EXPECT_DOUBLE_EQ(CrossTieBendRadius(16, 5, 10), 0.8 + 0.5);
    EXPECT_EQ(CrossTieWidth(16, 8), 5);   // Nearest(4) + 1
    EXPECT_EQ(CrossTieWidth(16, 5), 3);   // Nearest(2.5) = 2, halves to even
    EXPECT_EQ(CrossTieWidth(-16, 8), 1);
}

TEST_F(CrossTiesTest, DrawnWidthsAndColours) {
    gui::Picture p(400, 300);
    p.SetScaleMode(gui::vbPixels);
    p.SetBackColor(gui::QBColor(0));
    p.Cls();
    // Scale 8: W = 5, a dark rim (black is the background here, so probe
    // the light core) and a 3-pixel core of (221, 221, 221) along the leg.
    frame.Surface = &p;
    frame.OriginX = 200;
    frame.OriginY = 150;
    frame.Scale = 8;
    CrossTies.HookSide = 1;  // the next tie keeps its ends
    DrawCrossTie(-15, 0, 15, 0, 16, frame);
    // The leg runs at y = r sin(psi) below the centre line, r = 0.8 + 5/8.
    const double r = 0.8 + 5.0 / 8, s = std::sqrt(15.0 * 15 - r * r);
    const double psi = 3.14159265358979 / 2 - std::atan(r / s);
    const int y = static_cast<int>(std::lround(150 + 8 * r * std::sin(psi)));
    int core = 0;
    for (int dy = -4; dy <= 4; ++dy) core += p.Point(200, y + dy) == gui::RGB(221, 221, 221);
    EXPECT_EQ(core, 3);
    // A light tie (negative diameter): one pixel of (119, 119, 119).
    p.Cls();
    CrossTies.HookSide = 1;
    DrawCrossTie(-15, 0, 15, 0, -16, frame);
    int light = 0;
    for (int dy = -4; dy <= 10; ++dy) light += p.Point(200, 150 + dy) == gui::RGB(119, 119, 119);
    EXPECT_EQ(light, 1);
    // Scale 4: W = 3, grey (96, 96, 96) and a one-pixel core.
    p.Cls();
    frame.Scale = 4;
    CrossTies.HookSide = 1;
    DrawCrossTie(-15, 0, 15, 0, 16, frame);
    int grey = 0, inner = 0;
    for (int dy = -4; dy <= 10; ++dy) {
        grey += p.Point(200, 150 + dy) == gui::RGB(96, 96, 96);
        inner += p.Point(200, 150 + dy) == gui::RGB(221, 221, 221);
    }
    EXPECT_EQ(grey, 2);
    EXPECT_EQ(inner, 1);
}

TEST_F(CrossTiesTest, SuccessiveTiesHookOnOppositeSides) {
    gui::Picture p(400, 300);
    p.SetScaleMode(gui::vbPixels);
    p.SetBackColor(gui::QBColor(15));
    frame.Surface = &p;
    frame.OriginX = 200;
    frame.OriginY = 150;
    frame.Scale = 4;
    // The leg lies on the side of +y when the tie is drawn from the left bar
    // and of -y when its ends are swapped.
    const auto legSide = [&] {
        p.Cls();
        DrawCrossTie(-15, 0, 15, 0, 16, frame);
        int below = 0, above = 0;
        for (int dy = 1; dy <= 10; ++dy) {
            below += p.Point(200, 150 + dy) != gui::QBColor(15);
            above += p.Point(200, 150 - dy) != gui::QBColor(15);
        }
        return below > above ? 1 : -1;
    };
    const int first = legSide(), next = legSide();
    EXPECT_EQ(first, -next);
}

}  // namespace
}  // namespace virmon

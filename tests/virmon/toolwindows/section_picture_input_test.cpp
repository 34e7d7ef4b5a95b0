// The mouse on a polygon section's picture: the bar and edge tolerances, the
// group menu's items and place, dragging a group end within its allowed
// line, the pan and the wheel zoom about the pointer.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/results/records.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/rebar_edit/column_bar_table_fixture.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/editor_redraw.h"
#include "virmon/rebar_edit/section_geometry.h"
#include "virmon/toolwindows/polygon_rebar_groups.h"
#include "virmon/toolwindows/section_picture_input.h"

namespace virmon {
namespace {

// A 101 x 31 column with 3 cm cover drawn at 2 pixels per cm from (10, 10):
// the bars of edge 1 lie on y = 3 cm (pixel 16) at x = 3, 26.75, 50.5 and
// 74.25 cm, the first at the end vertex (3, 3).
class SectionPictureInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_fixture::SetColumnBarTable();
        ColumnEditor = ColumnEditorState{};
        ColumnEditor.SectionKindNow = 3;
        ColumnEditor.CurrentMemberKind = 3;
        ColumnBars = ColumnBarState{};
        SectionGeometry = SectionGeometryState{};
        SectionPicture = SectionPictureState{};
        common::WorkPolygon = common::WorkPolygonState{};
        common::WorkPolygonState& p = common::WorkPolygon;
        const float xs[] = {0, 0, 101, 101, 0}, ys[] = {0, 31, 31, 0, 0};
        for (int i = 0; i < 5; ++i) p.WorkPolygonX[i + 1] = xs[i], p.WorkPolygonY[i + 1] = ys[i];
        p.WorkPolygonCount = 5;
        ASSERT_TRUE(FormEndZones());
        View(10, 10, 2);
    }
    void TearDown() override {
        ColumnBars = ColumnBarState{};
        SectionPicture = SectionPictureState{};
    }
    static void View(float ox, float oy, float scale) {
        ColumnEditor.SectionView[0] = 1;
        ColumnEditor.SectionView[1] = ox, ColumnEditor.SectionView[2] = oy, ColumnEditor.SectionView[3] = scale;
    }
    static double Px(double x) { return ColumnEditor.SectionView[1] + x * ColumnEditor.SectionView[3]; }
    static double Py(double y) { return ColumnEditor.SectionView[2] + y * ColumnEditor.SectionView[3]; }
    static const ColumnBarLine& Line(int g) { return ColumnBars.BarLines[static_cast<std::size_t>(g)]; }
    static const ColumnBar& Bar(int i) { return ColumnBars.Bars[static_cast<std::size_t>(i)]; }
    static void Move(double x, double y, int button = 0) { SectionMouseMove(button, x, y); }
};

TEST_F(SectionPictureInputTest, BarToleranceGrowsWithTheScale) {
    struct Case {
        double scale;
        int tolerance;
    };
    for (const Case c : {Case{2, 6}, Case{10, 14}, Case{0.5, 6}, Case{5, 7}, Case{50, 70}})
        EXPECT_EQ(BarHitTolerance(c.scale), c.tolerance) << c.scale;
}

TEST_F(SectionPictureInputTest, EdgeHitNeedsAFootInsideTheSegment) {
    struct Case {
        double x, y;
        bool hit;
    };
    // The segment (0, 0)-(100, 0).
    for (const Case c : {Case{50, 5, true}, Case{50, -5, true}, Case{50, 5.01, false}, Case{0.5, 3, true},
                         Case{-1, 0, false}, Case{101, 0, false}})
        EXPECT_EQ(NearSegment(c.x, c.y, 0, 0, 100, 0), c.hit) << c.x << " " << c.y;
    EXPECT_FALSE(NearSegment(5, 5, 5, 5, 5, 5));  // a zero-length edge
}

// The bar at (50.5, 3) cm: at scale 2 it is hit up to 5.99 pixels off, at
// scale 10 up to 13.99; the label names its diameter below the pointer.
TEST_F(SectionPictureInputTest, HoverFindsTheBarWithinTheTolerance) {
    struct Case {
        float scale;
        double off;
        bool hit;
    };
    for (const Case c : {Case{2, 5.9, true}, Case{2, 6, false}, Case{10, 13.9, true}, Case{10, 14, false}}) {
        View(10, 10, c.scale);
        SectionPicture = SectionPictureState{};
        Move(Px(50.5) + c.off, Py(3) - c.off);
        const bool hit = SectionPicture.BarUnderMouse > 0;
        EXPECT_EQ(hit, c.hit) << c.scale << " " << c.off;
        if (!hit) continue;
        const ColumnBar& b = Bar(SectionPicture.BarUnderMouse);
        EXPECT_FLOAT_EQ(b.X, 50.5f);
        EXPECT_EQ(SectionPicture.LabelText, " ø12 ");
        EXPECT_TRUE(SectionPicture.LabelShown);
        EXPECT_DOUBLE_EQ(SectionPicture.LabelY, Py(3) - c.off + 20);
        EXPECT_FALSE(SectionPicture.MarkerShown);  // a bar inside its group
        EXPECT_EQ(SectionPicture.HotGroup, 0);     // group 1 is the selected one
    }
    // The end vertex bar of edge 2 (not selected): marked, and its group hot.
    View(10, 10, 2);
    Move(Px(3), Py(28));
    ASSERT_GT(SectionPicture.BarUnderMouse, 0);
    EXPECT_TRUE(SectionPicture.MarkerShown);
    EXPECT_EQ(SectionPicture.MarkerSide, 6);
    EXPECT_EQ(SectionPicture.LabelText, " ø12 \n Move / Menu ");
    EXPECT_EQ(SectionPicture.HotGroup, 2);
    // Off every bar, 5 pixels above edge 1 of the outline (y = 0).
    Move(Px(40), Py(0) - 5);
    EXPECT_EQ(SectionPicture.BarUnderMouse, 0);
    EXPECT_FALSE(SectionPicture.MarkerShown);
    EXPECT_EQ(SectionPicture.HotGroup, 1);
    EXPECT_EQ(SectionPicture.LabelText, "1" + common::LangText(". kenar ", ". edge "));
    // Beyond the outline's corner nothing is under the pointer.
    Move(Px(-3), Py(0));
    EXPECT_EQ(SectionPicture.HotGroup, 0);
    EXPECT_FALSE(SectionPicture.LabelShown);
    // A rectangular section takes no hover; the position is still kept.
    ColumnEditor.SectionKindNow = 1;
    Move(Px(50.5), Py(3));
    EXPECT_EQ(SectionPicture.LastX, Px(50.5));
    EXPECT_FALSE(SectionPicture.LabelShown);
}

// A right click on a bar of another group selects that group; the menu
// offers the end-group item only on a group end and the align item when
// the parallel edge is as long; it never passes the picture's bottom.
TEST_F(SectionPictureInputTest, MenuItemsAndPlace) {
    SectionGeometry.SectionSides[1].OppositeSide = 3;  // edge 3 (95 cm) across edge 1
    struct Case {
        double x, y;     // cm
        double pointerY; // pixels
        int group;
        std::vector<int> actions;
        double top;
    };
    const double height = 300;
    for (const Case& c : {Case{3, 3, 290, 1, {1, 2, 3, 4, 5, 6}, 180}, Case{50.5, 3, 100, 1, {1, 2, 3, 4, 6}, 80},
                          Case{3, 15.5, 290, 2, {1, 2, 3, 4, 5}, 200}}) {
        ColumnEditor.SelectedLine = c.group == 1 ? 4 : 1;
        SectionPicture = SectionPictureState{};
        const double x = Px(c.x);
        Move(x, Py(c.y));
        ASSERT_GT(SectionPicture.BarUnderMouse, 0) << c.x;
        SectionMouseDown(2, x, c.pointerY, height);
        EXPECT_EQ(ColumnEditor.SelectedLine, c.group);
        ASSERT_TRUE(SectionPicture.MenuShown);
        EXPECT_EQ(SectionPicture.MenuActions, c.actions) << c.x;
        EXPECT_DOUBLE_EQ(SectionPicture.MenuTop, c.top);
        EXPECT_DOUBLE_EQ(SectionPicture.MenuLeft, x - 20);
        EXPECT_FALSE(SectionPicture.LabelShown);
        EXPECT_EQ(SectionPicture.MenuTexts.front(), common::LangText("DONATI SAYISINI ARTIR", "INCREASE THE NUMBER OF REBAR"));
        // A move with no button closes it.
        Move(x + 50, 250);
        EXPECT_FALSE(SectionPicture.MenuShown);
    }
    // Off the bars the right button opens nothing.
    SectionPicture = SectionPictureState{};
    Move(Px(40), Py(15));
    SectionMouseDown(2, Px(40), Py(15), height);
    EXPECT_FALSE(SectionPicture.MenuShown);
}

// Item 5 on the end-vertex bar of edge 1 adds an end group there; items 1
// to 4 change the count and the diameter of the selected group.
TEST_F(SectionPictureInputTest, MenuActionsChangeTheSelectedGroup) {
    ColumnEditor.SelectedLine = 1;
    Move(Px(3), Py(3));
    SectionMouseDown(2, Px(3), Py(3), 300);
    ASSERT_GE(SectionPicture.MenuActions.size(), 5u);
    EXPECT_EQ(SectionPicture.MenuActions[4], 5);
    EXPECT_EQ(SectionPicture.MenuTexts[4], common::LangText("YENİ DONATI GRUBU EKLE", "ADD TO NEW REBAR GROUP"));
    SectionMenuChosen(5);
    EXPECT_FALSE(SectionPicture.MenuShown);
    const std::int32_t g = FindGroupByCode(101);
    ASSERT_EQ(g, 5);
    EXPECT_NEAR(Line(1).X2, 33, 1e-4);  // the edge group moved 30 cm clear
    SectionMenuChosen(9);                // no such position
    EXPECT_EQ(ColumnBars.BarLineCount(), 5);
}

// The end-vertex group at (3..18, 3): either end is dragged along y = 3,
// between the vertex and 5 cm before the edge group's end at 33 cm, and
// dropped on the first move after the release.
TEST_F(SectionPictureInputTest, DraggedGroupEndStaysOnItsAllowedLine) {
    ColumnEditor.SelectedLine = 1;
    ASSERT_TRUE(AddEndGroup(1));
    const std::int32_t g = FindGroupByCode(101);
    ASSERT_EQ(g, 5);
    struct Case {
        double grabX;  // cm, the grabbed end
        int end;
        double dragX;  // cm, where the pointer goes
        double dropX;  // cm, where the end lands
    };
    // A grab where both ends meet takes the start.
    for (const Case c : {Case{18, 1, 50, 28}, Case{3, 2, 12.5, 12.5}, Case{12.5, 2, 40, 28}, Case{28, 1, -20, 3},
                         Case{28, 2, -7, 3}}) {
        ColumnEditor.SelectedLine = g;
        SectionPicture = SectionPictureState{};
        Move(Px(c.grabX), Py(3));
        ASSERT_EQ(SectionPicture.DragState, 1) << c.grabX;
        EXPECT_EQ(SectionPicture.GrabbedEnd, c.end);
        EXPECT_TRUE(SectionPicture.MarkerShown);
        SectionMouseDown(1, Px(c.grabX), Py(3), 300);
        EXPECT_EQ(SectionPicture.DragState, 2);
        EXPECT_EQ(SectionPicture.MarkerSide, 3);
        EXPECT_EQ(SectionPicture.MarkerBorder, 1);
        Move(Px(c.dragX), Py(3) + 7, 1);  // off the line: the marker snaps onto it
        EXPECT_NEAR(SectionPicture.MarkerX, Px(c.dropX), 1e-3) << c.dragX;
        EXPECT_NEAR(SectionPicture.MarkerY, Py(3), 1e-3);
        EXPECT_FALSE(SectionPicture.LabelShown);
        Move(400, 400);  // the first move after the release drops it
        EXPECT_FALSE(SectionPicture.MarkerShown);
        EXPECT_EQ(SectionPicture.DragState, 0);
        const ColumnBarLine& l = Line(g);
        EXPECT_NEAR(c.end == 1 ? l.X1 : l.X2, c.dropX, 1e-3);
        EXPECT_NEAR(c.end == 1 ? l.Y1 : l.Y2, 3, 1e-3);
        // The bars follow the group's ends.
        std::vector<float> xs;
        for (int i = 1; i <= ColumnBars.BarCount(); ++i)
            if (Bar(i).Group == g) xs.push_back(Bar(i).X);
        ASSERT_EQ(xs.size(), 2u);
        EXPECT_NEAR(xs[0], l.X2, 1e-3);
        EXPECT_NEAR(xs[1], l.X1, 1e-3);
    }
    // The edge group's own ends stay 5 cm clear of the end group's start.
    ColumnEditor.SelectedLine = 1;
    SectionPicture = SectionPictureState{};
    Move(Px(33), Py(3));
    ASSERT_EQ(SectionPicture.GrabbedEnd, 2);
    SectionMouseDown(1, Px(33), Py(3), 300);
    Move(Px(0), Py(3), 1);
    EXPECT_NEAR(SectionPicture.MarkerX, Px(Line(g).X1 + 5), 1e-3);
    // Dropped, the edge group's end goes into its side record: the bars
    // laid out again from the record keep it.
    Move(400, 400);
    EXPECT_NEAR(Line(1).X2, Line(g).X1 + 5, 1e-3);
    const double start = Line(1).X1;
    ExpandBarLines();
    EXPECT_NEAR(Line(1).X2, Line(g).X1 + 5, 1e-3);
    EXPECT_NEAR(Line(1).X1, start, 1e-3);
    // A drop with no grabbed end changes no group.
    const ColumnBarLine before = Line(1);
    DropGroupEnd(Px(50), Py(3), 3);
    EXPECT_EQ(Line(1).X1, before.X1);
    EXPECT_EQ(Line(1).X2, before.X2);
}

// A jacket outline of 11 points around the inner column its record names:
// the outer loop 1-4 closes at point 5, the inner loop runs 6-10. Edge 1
// then starts at vertex 4, not at vertex 10; without the inner column, or
// with another point count, it starts at the last corner.
TEST_F(SectionPictureInputTest, EdgeOneOfATwoLoopJacketOutlineStartsAtVertexFour) {
    const float xs[] = {10, 10, 90, 90, 10, 40, 40, 60, 60, 40}, ys[] = {10, 90, 90, 10, 10, 40, 60, 60, 40, 40};
    SectionGeometry.SideCount = 10;
    for (int i = 0; i < 10; ++i) SectionGeometry.CoverPolygonX[i + 1] = xs[i], SectionGeometry.CoverPolygonY[i + 1] = ys[i];
    ColumnBars.BarLines.assign(2, ColumnBarLine{});
    ColumnBars.BarLines[1].Code = 1;  // the edge group of edge 1
    ColumnEditor.SelectedLine = 1;
    View(0, 0, 1);
    struct Case {
        std::int16_t innerColumn;
        std::int32_t points;
        double sx, sy;
    };
    for (const Case c : {Case{7, 11, 30, 10}, Case{0, 11, 25, 25}, Case{7, 12, 25, 25}}) {
        model::WorkBuffers.Vertical[0].Set(model::VerticalMemberRecord::LinkedMember, c.innerColumn);
        common::WorkPolygon.WorkPolygonCount = c.points;
        double sx = 0, sy = 0;
        SnapToGroupLine(30, 20, sx, sy);
        EXPECT_NEAR(sx, c.sx, 1e-9) << c.innerColumn << " " << c.points;
        EXPECT_NEAR(sy, c.sy, 1e-9) << c.innerColumn << " " << c.points;
    }
    model::WorkBuffers.Vertical[0] = model::VerticalMemberRecord{};
}

TEST_F(SectionPictureInputTest, MiddleButtonPansAndTheWheelZoomsAboutThePointer) {
    SectionMouseDown(4, 100.4, 99.6, 300);
    EXPECT_EQ(SectionPicture.PanState, 1);
    EXPECT_EQ(SectionPicture.PressX, 100);
    EXPECT_EQ(SectionPicture.PressY, 100);
    EXPECT_TRUE(SectionPicture.PanLineShown);
    EXPECT_TRUE(SectionPicture.PanPointer);
    SectionMouseDown(4, 50, 50, 300);  // ignored during the pan
    EXPECT_EQ(SectionPicture.PressX, 100);
    Move(130, 90, 4);
    EXPECT_EQ(SectionPicture.PanState, 2);
    EXPECT_EQ(SectionPicture.PanX2, 130);
    SectionMouseUp(4, 130, 90);
    EXPECT_EQ(SectionPicture.PanState, 0);
    EXPECT_FALSE(SectionPicture.PanLineShown);
    EXPECT_FLOAT_EQ(ColumnEditor.SectionView[1], 40);
    EXPECT_FLOAT_EQ(ColumnEditor.SectionView[2], 0);
    // The wheel zooms about the last pointer position: the model point
    // under it stays.
    SheetMouse.WheelSign = 1;
    Move(Px(50.5), Py(3));
    ASSERT_TRUE(SectionPicture.MarkerShown || SectionPicture.LabelShown);
    int delta = -120;
    ASSERT_TRUE(SectionWheel(delta));
    EXPECT_FLOAT_EQ(ColumnEditor.SectionView[3], 3);
    EXPECT_NEAR(Px(50.5), SectionPicture.LastX, 1e-3);
    EXPECT_NEAR(Py(3), SectionPicture.LastY, 1e-3);
    EXPECT_FALSE(SectionPicture.MarkerShown);
    // A rectangular section keeps its view.
    ColumnEditor.SectionKindNow = 1;
    delta = -120;
    EXPECT_FALSE(SectionWheel(delta));
    EXPECT_FLOAT_EQ(ColumnEditor.SectionView[3], 3);
}

// A web of welded mesh: an edge line longer than 1 m takes the mesh. The
// hover names the mesh, a click selects the line and clears the bar
// choices, and the right button opens no menu; a mesh code the library
// does not hold leaves single bars.
TEST_F(SectionPictureInputTest, LongLinesOfAMeshWebTakeTheMesh) {
    common::WorkPolygonState& p = common::WorkPolygon;
    p.WorkPolygonX[3] = p.WorkPolygonX[4] = 205;  // a 205 x 31 wall: edge 1 is 199 cm
    ASSERT_TRUE(FormEndZones());
    common::RebarRules.MeshLibrary[3].MeshName = "Q221/221ABC";
    common::RebarRules.MeshLibrary[3].MeshSpacing1 = 150;
    const ColumnBar* middle = nullptr;
    for (int i = 1; i <= ColumnBars.BarCount() && !middle; ++i)
        if (Bar(i).Group == 1 && Bar(i).EndMark == 0) middle = &Bar(i);
    ASSERT_NE(middle, nullptr);
    const double x = Px(middle->X), y = Py(middle->Y);
    struct Case {
        float web;
        bool mesh;
    };
    for (const Case c : {Case{10003, true}, Case{10004, false}, Case{16, false}}) {
        ColumnEditor.EditWebDia = c.web;
        ColumnEditor.SelectedLine = 2;
        SectionPicture = SectionPictureState{};
        Move(x, y);
        EXPECT_EQ(SectionPicture.LabelText, c.mesh ? std::string("#Q221/221AB") : std::string(" ø12 ")) << c.web;
        EXPECT_EQ(SectionPicture.HotGroup, 1);
        SectionMouseDown(1, x, y, 300);
        EXPECT_EQ(ColumnEditor.SelectedLine, 1);
        EXPECT_EQ(SectionPicture.ChoicePanelCleared, c.mesh);
        Move(x, y);
        SectionMouseDown(2, x, y, 300);
        EXPECT_EQ(SectionPicture.MenuShown, !c.mesh) << c.web;
    }
}

// Two end groups facing each other across a wall end (records 5 and 6 of
// one zone, edges 1 and 3 parallel): dragging the inner end of the one at
// (3..18, 3) to x = 12 takes the facing group's inner end (18, 28) to its
// projection (12, 28); dragging its vertex end takes nothing along.
TEST_F(SectionPictureInputTest, InnerEndOfAWallEndGroupTakesTheFacingGroupAlong) {
    auto& S = SectionGeometry.SectionSides;
    S[1].OppositeSide = 3;
    S[3].OppositeSide = 1;
    ColumnEditor.SelectedLine = 1;
    ASSERT_TRUE(AddEndGroup(1));
    ColumnEditor.SelectedLine = 3;
    ASSERT_TRUE(AddEndGroup(2));
    const std::int32_t g = FindGroupByCode(101), p = FindGroupByCode(203);
    ASSERT_GT(g, 0);
    ASSERT_GT(p, 0);
    ASSERT_NEAR(Line(p).X2, 18, 1e-4);
    ASSERT_NEAR(Line(p).Y2, 28, 1e-4);
    // The zone lines of the wall end.
    S[0].SideNumber = 6;
    for (const auto& [r, code, group] : {std::tuple{5, 101, g}, std::tuple{6, 203, p}}) {
        const ColumnBarLine& l = Line(group);
        S[r].SideNumber = static_cast<std::int16_t>(code);
        S[r].EndMark = 1;
        S[r].ZoneGroup = 1;
        S[r].FirstX = static_cast<float>(l.X2), S[r].FirstY = static_cast<float>(l.Y2);
        S[r].SecondX = static_cast<float>(l.X1), S[r].SecondY = static_cast<float>(l.Y1);
        S[group].SideOfLine = static_cast<std::int16_t>(r);
        S[r].LineOfSide = static_cast<std::int16_t>(group);
    }
    struct Case {
        double grabX;
        int end;
        double facingEnd;  // x of the facing group's end point after the drag
    };
    for (const Case c : {Case{18, 1, 12}, Case{3, 2, 12}}) {
        ColumnEditor.SelectedLine = g;
        SectionPicture = SectionPictureState{};
        Move(Px(c.grabX), Py(3));
        ASSERT_EQ(SectionPicture.GrabbedEnd, c.end) << c.grabX;
        SectionMouseDown(1, Px(c.grabX), Py(3), 300);
        Move(Px(c.end == 1 ? 12 : 8), Py(3), 1);
        Move(400, 400);
        EXPECT_NEAR(Line(p).X2, c.facingEnd, 1e-3) << c.end;
        EXPECT_NEAR(Line(p).Y2, 28, 1e-3);
        EXPECT_NEAR(Line(p).X1, 3, 1e-3);  // its vertex end stays
        EXPECT_NEAR(S[6].FirstX, c.facingEnd, 1e-3);  // and its zone record follows
    }
}

// An end group removed and added again at the same corner: the emptied old
// group stays in the list, and the edge group's drag limit is taken from the
// later group. The old group's start was dragged to 28 before its removal;
// the new one starts at 3 + 30 / 2 = 18, so the edge group's end stops at
// 18 + 5 = 23 (not at 28 + 5 = 33).
TEST_F(SectionPictureInputTest, EdgeGroupStopsAtTheLaterEndGroupOfItsCorner) {
    ColumnEditor.SelectedLine = 1;
    ASSERT_TRUE(AddEndGroup(1));
    ASSERT_EQ(FindGroupByCode(101), 5);
    ColumnEditor.SelectedLine = 5;
    SectionPicture = SectionPictureState{};
    Move(Px(18), Py(3));
    ASSERT_EQ(SectionPicture.GrabbedEnd, 1);
    SectionMouseDown(1, Px(18), Py(3), 300);
    Move(Px(50), Py(3), 1);
    Move(400, 400);
    ASSERT_NEAR(Line(5).X1, 28, 1e-3);
    int bar = 0;
    for (int i = 1; i <= ColumnBars.BarCount(); ++i)
        if (Bar(i).Group == 5) bar = i;
    ASSERT_GT(bar, 0);
    ColumnEditor.SelectedLine = 1;
    RemoveEndGroup(1, bar);
    ASSERT_EQ(Line(5).Bars, 0);
    ASSERT_EQ(Line(5).Code, 101);
    ColumnEditor.SelectedLine = 1;
    ASSERT_TRUE(AddEndGroup(1));
    ASSERT_EQ(FindGroupByCode(101), 6);
    ASSERT_NEAR(Line(6).X1, 18, 1e-3);
    ColumnEditor.SelectedLine = 1;
    SectionPicture = SectionPictureState{};
    Move(Px(33), Py(3));
    ASSERT_EQ(SectionPicture.GrabbedEnd, 2);
    SectionMouseDown(1, Px(33), Py(3), 300);
    Move(Px(0), Py(3), 1);
    EXPECT_NEAR(SectionPicture.MarkerX, Px(23), 1e-3);
}

}  // namespace
}  // namespace virmon

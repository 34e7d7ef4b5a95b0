// Walls and columns on the storey background of the slab reinforcement
// plan, drawn on the demo building at a scale of 50 pixels per metre with
// the plan shifted by (1.003, 1.007) m, so the node at the corner (0, 0) of
// slab 1 lies at pixel (50.15, 50.35). Slab 1 fills x 0..5, y 0..4.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/polygon_section_state.h"
#include "model/project/project_model.h"
#include "platform/gui/colors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/slab/slab_plan.h"

namespace virmon::test {
namespace {

constexpr double Ox = 1.003, Oy = 1.007;

class SlabPlanColumnsDemo : public StartupFixture {
protected:
    gui::DialogResponder responder;
    int column = 0, node = 0;

    // The storey-1 column on the node at (0, 0), square to the axes.
    void FindCornerColumn() {
        const int storey = 1;
        for (int i = 1; i <= model::Model.ColumnCount && column == 0; ++i) {
            const int number = model::Model.ColumnTable[i].Number;
            if (number / model::Model.ColumnDivisor != storey) continue;
            const int n = number - storey * model::Model.ColumnDivisor;
            const model::NodeEntry& d = model::Model.NodeTable[n];
            if (std::abs(common::AxisCrossX(d.XAxisId, d.YAxisId)) < 0.01 &&
                std::abs(common::AxisCrossY(d.XAxisId, d.YAxisId)) < 0.01) {
                column = i;
                node = n;
            }
        }
        ASSERT_GT(column, 0);
        model::NodeEntry& d = model::Model.NodeTable[node];
        d.Angle = 0;
        d.OffsetX = 0;
        d.OffsetY = 0;
        d.Kind = 0;
        model::ColumnEntry& c = model::Model.ColumnTable[column];
        c.V5 = 0;
    }

    // Storey 1 at the fixed scale on a cleared 800 x 500 picture.
    gui::DrawRecorder Draw(double scale = 50) {
        window->EKR[1].Move(0, 0, 800, 500);
        gui::Picture& p = window->EKR[1].Surface();
        p.Resize(800, 500);
        p.SetScaleMode(gui::vbPixels);
        p.Cls();
        SheetHost.ResultPictures[1] = &p;
        SheetHost.ResultPictureIndex = 1;
        SheetHost.PlanScale = scale;
        SheetHost.PlanOriginX = Ox;
        SheetHost.PlanOriginY = Oy;
        MainState.CurrentMemberNumber = 1;
        model::Model.CurrentStorey = 1;
        gui::DrawRecorder rec;
        p.AttachRecorder(&rec);
        std::int32_t storey = 1;
        DrawSlabPlan(storey);
        p.AttachRecorder(nullptr);
        SheetHost.ResultPictureIndex = 0;
        return rec;
    }
    gui::Picture& Picture() { return window->EKR[1].Surface(); }

    static int Polygons(const gui::DrawRecorder& rec, const std::vector<double>& c) {
        int n = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon))
            if (r.coords.size() >= c.size() && std::equal(c.begin(), c.end(), r.coords.begin())) ++n;
        return n;
    }
    // The floored pixel corners (-a, -c), (b, -c), (b, d), (-a, d) (cm) of a
    // rectangle about the node at (0, 0).
    static std::vector<double> Rect(double a, double b, double c, double d) {
        const auto x = [](double v) { return std::floor((Ox + v / 100) * 50); };
        const auto y = [](double v) { return std::floor((Oy + v / 100) * 50); };
        return {x(-a), y(-c), x(b), y(-c), x(b), y(d), x(-a), y(d)};
    }
};

// A round column (node kind 2) of diameter 60 on the node: radius
// Floor(50 x 60 / 200) = 15 px about (Floor(50.15), Floor(50.35)) = (50, 50).
// With depth 40 a black core of radius Floor(50 x 40 / 200) = 10 px; with
// depth 60 or 0 none.
TEST_F(SlabPlanColumnsDemo, ARoundColumnWithItsCore) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    FindCornerColumn();
    model::Model.NodeTable[node].Kind = 2;
    struct Case {
        std::int16_t depth;
        bool core;
    };
    for (const Case& k : {Case{40, true}, Case{60, false}, Case{0, false}}) {
        model::ColumnEntry& c = model::Model.ColumnTable[column];
        c.SizeX = 60;
        c.SizeY = k.depth;
        const gui::DrawRecorder rec = Draw();
        SCOPED_TRACE(k.depth);
        int ring = 0, core = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Circle)) {
            if (r.coords.size() < 3 || r.coords[0] != 50 || r.coords[1] != 50) continue;
            ring += r.coords[2] == 15;
            core += r.coords[2] == 10;
        }
        EXPECT_EQ(ring, 1) << rec.Dump();
        EXPECT_EQ(core, k.core ? 1 : 0);
        // (0.17, 0.17) m from the centre, 24 cm out: in the orange ring.
        const gui::Picture& p = Picture();
        EXPECT_EQ(p.GetPixel(58, 58), gui::RGB(250, 95, 20));
        // (0.1, -0.1) m, 14 cm out: black core or orange.
        EXPECT_EQ(p.GetPixel(55, 45), k.core ? gui::QBColor(0) : gui::RGB(250, 95, 20));
    }
}

// Surround kind 1, sizes 120 and 80, about a 40 x 60 column (a = b = 20,
// c = d = 30). The test points, 10 cm beyond each corner:
// (-30, -40), (30, -40), (30, 40), (-30, 40) cm; only (30, 40) lies on
// something drawn (slab 1's area). So the faces b (points 2, 3) and d
// (points 3, 4) move: s / 2 + distance - width / 2 with s = 120:
// b = 60 + 20 - 20 = 60, d = 60 + 30 - 20 = 70; a and c stay. Kind 3 adds a
// grey one with s = 80: b = 40 + 20 - 20 = 40, d = 40 + 30 - 20 = 50 (its
// test points again meet only the light-grey square at (30, 40)). The
// column keeps its own faces.
TEST_F(SlabPlanColumnsDemo, SquareSurroundsMovedOutWhereTheyMeetTheSlab) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    FindCornerColumn();
    model::ColumnEntry& c = model::Model.ColumnTable[column];
    c.SizeX = 40;
    c.SizeY = 60;
    c.V6 = 120;
    c.V7 = 80;
    for (std::int16_t kind : {1, 3}) {
        c.V5 = kind;
        const gui::DrawRecorder rec = Draw();
        SCOPED_TRACE(kind);
        EXPECT_EQ(Polygons(rec, Rect(20, 60, 30, 70)), 1) << rec.Dump();
        EXPECT_EQ(Polygons(rec, Rect(20, 40, 30, 50)), kind == 3 ? 1 : 0);
        EXPECT_EQ(Polygons(rec, Rect(20, 20, 30, 30)), 1);
        const gui::Picture& p = Picture();
        // (0.5, 0.6) m: only in the first; (0.3, 0.45) m: in the second.
        EXPECT_EQ(p.GetPixel(75, 80), gui::QBColor(7));
        EXPECT_EQ(p.GetPixel(65, 72), kind == 3 ? gui::QBColor(8) : gui::QBColor(7));
    }
}

// Surround kind 2 (round), sizes 120 and 80, about a 40 x 60 column: a
// circle of diameter 120 about the node, radius Floor(scale x 120 / 200),
// flood-filled from its centre only when the scale is above 8.
TEST_F(SlabPlanColumnsDemo, ARoundSurroundIsFilledOnlyAboveScale8) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    FindCornerColumn();
    model::ColumnEntry& c = model::Model.ColumnTable[column];
    c.SizeX = 40;
    c.SizeY = 60;
    c.V5 = 2;
    c.V6 = 120;
    c.V7 = 80;
    struct Case {
        double scale;
        double radius;  // Floor(scale x 0.6)
        bool filled;
    };
    for (const Case& k : {Case{8, 4, false}, Case{9, 5, true}, Case{50, 30, true}}) {
        const gui::DrawRecorder rec = Draw(k.scale);
        SCOPED_TRACE(k.scale);
        const double cx = std::floor(Ox * k.scale), cy = std::floor(Oy * k.scale);
        int circles = 0, fills = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Circle))
            if (r.coords.size() >= 3 && r.coords[0] == cx && r.coords[1] == cy && r.coords[2] == k.radius &&
                r.colour == gui::QBColor(7))
                ++circles;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Fill))
            if (r.coords.size() == 2 && r.coords[0] == cx && r.coords[1] == cy) ++fills;
        EXPECT_EQ(circles, 1) << rec.Dump();
        EXPECT_EQ(fills, k.filled ? 1 : 0) << rec.Dump();
    }
}

// A polygon column (node kind 3): outline (-15, -25), (15, -25), (15, 25),
// (-15, 25) cm, node offsets +100 mm and -50 mm (+10 and -5 cm):
//   x = Floor((1.003 + (x + 10) / 100) x 50): -15 -> 47.65 -> 47, 15 -> 62;
//   y = Floor((1.007 + (y - 5) / 100) x 50):  -25 -> 35.35 -> 35, 25 -> 60;
// in RGB(250, 95, 20), or palette 13 with the entry's flag; no entry, no
// drawing (and the column pass leaves kind 3 to it).
TEST_F(SlabPlanColumnsDemo, APolygonColumnByItsOutline) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    FindCornerColumn();
    model::NodeEntry& d = model::Model.NodeTable[node];
    d.Kind = 3;
    d.OffsetX = 100;
    d.OffsetY = -50;
    auto& list = common::PolygonSections.PolygonPointList;
    int at = 1;
    while (!(list[at].Tag == 0 && list[at + 1].Tag == 0)) ++at;
    const float pts[4][2] = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    for (int k = 0; k < 4; ++k) list[at + k] = {pts[k][0], pts[k][1], 777};
    list[at + 4] = {};
    list[at + 5] = {};
    int entry = 1;
    while (model::Model.PolygonColumnTable[entry].Number != 0) ++entry;
    const std::vector<double> outline = {47, 35, 62, 35, 62, 60, 47, 60};
    const auto colour = [&](const gui::DrawRecorder& rec) {
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon))
            if (r.coords.size() >= outline.size() && std::equal(outline.begin(), outline.end(), r.coords.begin()))
                return r.colour;
        return gui::Color(-1);
    };
    // No entry yet: nothing.
    EXPECT_EQ(colour(Draw()), gui::Color(-1));
    model::PolygonColumnEntry& e = model::Model.PolygonColumnTable[entry];
    e.Number = 1 * model::Model.ColumnDivisor + node;
    e.OutlineTag = 777;
    EXPECT_EQ(colour(Draw()), gui::RGB(250, 95, 20));
    e.V9 = 1;
    EXPECT_EQ(colour(Draw()), gui::QBColor(13));
}

// Walls on the main plan's storey: one 20 cm thick on the second-family
// axis y = 0 from x = 0 to x = 5: S = (Round(50.15), Round(50.35)) = (50, 50),
// E = (Round(300.15), 50) = (300, 50), a = 0, u = (1, 0).
//   offset 0:   o1 = o2 = Floor(50 x 20 / 200) = 5, less 1 = 4;
//   offset +50: o2 = Floor(50 x 50 / 1000) = 2, o1 = Floor((20 - 5) x 50 / 100) = 7; less 1: 1 and 6.
// On the second family o1 and o2 exchange places: F1 = o2 (cos, sin)(1.57)
// = (0, o2), F2 = o1 (cos, sin)(4.712) = (0, -o1), and the band, 2 px short
// at each end, is (52, 50 + o2), (52, 50 - o1), (298, 50 - o1), (298, 50 + o2),
// drawn three times.
TEST_F(SlabPlanColumnsDemo, AWallBandByItsFaceOffsets) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    int free = 1;
    while (model::Model.WallTable[free].V6 != 0) ++free;
    model::WallEntry& w = model::Model.WallTable[free];
    w.V1 = 1;
    w.V4 = 20;
    w.V6 = 2001;
    w.V7 = 1001;
    w.V8 = 1002;
    model::Model.WallTable[free + 1].V6 = 0;
    struct Case {
        std::int16_t offset;
        double up, down;  // o2 and o1 after the reduction
    };
    for (const Case& k : {Case{0, 4, 4}, Case{50, 1, 6}}) {
        w.V9 = k.offset;
        const gui::DrawRecorder rec = Draw();
        SCOPED_TRACE(k.offset);
        EXPECT_EQ(Polygons(rec, {52, 50 + k.up, 52, 50 - k.down, 298, 50 - k.down, 298, 50 + k.up}), 3) << rec.Dump();
    }
    // On another storey than the main plan's: not drawn.
    w.V1 = 2;
    w.V9 = 0;
    EXPECT_EQ(Polygons(Draw(), {52, 54, 52, 46, 298, 46, 298, 54}), 0);
}

}  // namespace
}  // namespace virmon::test

// The web bars of a rectangular column-table member and the transverse bars
// of a wall held in the column table, worked by hand from the take-off's
// rules: cover 3 cm (the stirrups 1.5 cm), the horizontal bars and hoops at
// the middle and confined spacings over the height, the ties of the end
// zones on every hoop set and a tie per web bar on every row or second row.

#include <gtest/gtest.h>

#include <vector>

#include "engineering/quantity/column_polygon_ties.h"
#include "engineering/quantity/wall_bars.h"

namespace {

using engineering::TableWallBars;
using engineering::WallBarGroup;
using engineering::WallBarRow;

struct Expected {
    WallBarRow row;
    double count, diameter, length, code;
};

void ExpectGroups(const std::vector<WallBarGroup>& got, const std::vector<Expected>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("group " + std::to_string(i));
        EXPECT_EQ(got[i].Row, want[i].row);
        EXPECT_DOUBLE_EQ(got[i].Count, want[i].count);
        EXPECT_DOUBLE_EQ(got[i].Diameter, want[i].diameter);
        EXPECT_NEAR(got[i].Length, want[i].length, 1e-12);
        EXPECT_DOUBLE_EQ(got[i].BarCode, want[i].code);
    }
}

// A 25 x 150 cm wall along h, 3.00 m high, its bottom below the critical
// level, 8 main bars a face, a welded-mesh web of two 6 mm wires every
// 15 cm (code 10008, two web bars a face for its ties), ø8 stirrups at 15 cm
// and 10 cm, hook 8 cm, end zones of 50 cm, tie pitch factor 30.
TableWallBars WallAlongH() {
    TableWallBars m;
    m.WallType = 2;
    m.b = 25;
    m.h = 150;
    m.H = 3.0;
    m.Cover = 3;
    m.Hook = 8;
    m.EndZone = 50;
    m.BelowCriticalHeight = true;
    m.TieFactor = 30;
    m.StirrupDiameter = 8;
    m.SpacingMiddle = 15;
    m.SpacingConfined = 10;
    m.MainCount = 8;
    m.WebCount = 2;
    m.WebCode = 10008;
    m.Mesh = {true, 2, 6, 150};
    return m;
}

// The web: 150 - 2 x 50 = 50 cm, whole(50 / 15) = 3 places of 2 wires on two
// faces, 12 ø6. Horizontal rows whole(300 / 15) = 20 on two faces, 40 of
// 150 - 2 x 1.5 = 147 cm, with the mesh; hoop sets whole(300 / 10) = 30 in
// two end zones, 60 of 2 x ((25 - 3) + 2 x 50 - 3) + 2 x 8 = 254 cm (the
// zone max(25, 15, 2 x 25) = 50 below the critical level); ties a set
// 2 x (whole(8 / 2) - 2) + 2 = 6, pitches whole(30 x 8 / 10 / 15) = 1 < 2 -> 1
// and whole(30 x 8 / 10 / 10) = 2 -> 2: R(4 x 30 / 2) + R(2 x 20 / 1) = 100
// of 25 - 2 x 2 + 2 x 8 + 8 = 45 cm.
TEST(WallBars, AWallAlongHWithAMeshWebByHand) {
    const TableWallBars m = WallAlongH();
    const engineering::WebBarGroup web = engineering::RectangularWebBars(m);
    EXPECT_DOUBLE_EQ(web.Count, 12);
    EXPECT_DOUBLE_EQ(web.Diameter, 6);
    EXPECT_DOUBLE_EQ(web.BarCode, 10008);
    const engineering::WallBarRules& printed = engineering::PrintedWallBarRules();
    ExpectGroups(engineering::TableWallGroups(m, printed), {{WallBarRow::Horizontal, 40, 8, 1.47, 10008},
                                                            {WallBarRow::Hoop, 60, 8, 2.54, 2},
                                                            {WallBarRow::Tie, 100, 8, 0.45, 0}});
    // Above the critical level the zone is max(25, 15, 25): 2 x (22 + 50 - 3) + 16 = 154 cm.
    TableWallBars upper = m;
    upper.BelowCriticalHeight = false;
    EXPECT_NEAR(engineering::TableWallGroups(upper, printed)[1].Length, 1.54, 1e-12);
}

// A 200 x 25 cm wall along b, 2.80 m high, 10 main bars a face and 3 web bars
// of ø10 a face, ø10 stirrups at 20 and 10 cm, hook 10 cm, tie pitch factor
// 10, an inner stirrup (kind 3): web 6 ø10; rows whole(280 / 20) = 14 x 2 =
// 28 of 200 - 3 = 197 cm; hoop sets 28 x 2 = 56 of 2 x ((25 - 3) + 2 x 25 -
// 3) + 20 = 158 cm; inner stirrups 28 of 0.7 x (197 + 20) = 151.9 cm; ties
// across h, a set 2 x (5 - 2) + 3 = 9, both pitches 1: R(6 x 28) + R(3 x 14)
// = 210 of 25 - 4 + 20 + 10 = 51 cm.
TEST(WallBars, AWallAlongBWithPlainWebBarsAndAnInnerStirrup) {
    TableWallBars m;
    m.WallType = 1;
    m.b = 200;
    m.h = 25;
    m.H = 2.8;
    m.Cover = 3;
    m.Hook = 10;
    m.TieFactor = 10;
    m.StirrupDiameter = 10;
    m.SpacingMiddle = 20;
    m.SpacingConfined = 10;
    m.MainCount = 10;
    m.WebCount = 3;
    m.WebCode = 10;
    m.SecondKind = 3;
    const engineering::WebBarGroup web = engineering::RectangularWebBars(m);
    EXPECT_DOUBLE_EQ(web.Count, 6);
    EXPECT_DOUBLE_EQ(web.Diameter, 10);
    const engineering::WallBarRules& printed = engineering::PrintedWallBarRules();
    ExpectGroups(engineering::TableWallGroups(m, printed), {{WallBarRow::Horizontal, 28, 10, 1.97, 10},
                                                            {WallBarRow::Hoop, 56, 10, 1.58, 3},
                                                            {WallBarRow::InnerStirrup, 28, 10, 1.519, 0},
                                                            {WallBarRow::Tie, 210, 10, 0.51, 0}});
}

// A column (wall type 0) has no wall groups; a mesh web runs over its larger
// side: 40 x 60, whole(60 / 15) = 4 places of 2 wires on two faces, 16.
TEST(WallBars, AColumnsMeshWebRunsOverItsLargerSide) {
    TableWallBars m = WallAlongH();
    m.WallType = 0;
    m.b = 40;
    m.h = 60;
    EXPECT_TRUE(engineering::TableWallGroups(m, engineering::PrintedWallBarRules()).empty());
    EXPECT_DOUBLE_EQ(engineering::RectangularWebBars(m).Count, 16);
    // A mesh missing from the library gives no web bars.
    m.Mesh.Valid = false;
    EXPECT_DOUBLE_EQ(engineering::RectangularWebBars(m).Count, 0);
}

// Second stirrups of kind 2 on a 30 x 60 section, legs 21, cover 3 (v = 3),
// hook 8: two legs across h R(2 x 2 x 57 + 21 + 16) = 265 cm and one across
// b R(2 x 27 + 42 + 16) = 112 cm, 3.77 m a set; a square section with
// orientation code 0 has none, with code 1 the tens digit runs across b.
TEST(WallBars, SecondStirrupsOfKindTwo) {
    TableWallBars m;
    m.b = 30;
    m.h = 60;
    m.Cover = 3;
    m.Hook = 8;
    m.StirrupDiameter = 8;
    m.SecondKind = 2;
    m.LegCode = 21;
    std::vector<WallBarGroup> out;
    engineering::AddSecondStirrups(m, 23, 0, out, engineering::PrintedWallBarRules());
    ExpectGroups(out, {{WallBarRow::SecondStirrup, 23, 8, 3.77, 0}});
    m.h = 30;
    out.clear();
    engineering::AddSecondStirrups(m, 23, 0, out, engineering::PrintedWallBarRules());
    EXPECT_TRUE(out.empty());
    // Square, code 1: two legs across b R(2 x 2 x 27 + 21 + 16) = 145, one across h 91.
    m.SquareCode = 1;
    engineering::AddSecondStirrups(m, 23, 0, out, engineering::PrintedWallBarRules());
    ExpectGroups(out, {{WallBarRow::SecondStirrup, 23, 8, 2.36, 0}});
}

// The hoops of a second tie (kind 2) as the column sheet draws them, cover 3
// cm (legs 3 cm shorter than the side), hooks of 8 cm: the tens digit counts
// the hoops with legs along the longer side, the units those along the
// shorter; per set, under both take-offs' rules (whole centimetres in print).
TEST(WallBars, SecondTieHoopsUnderBothRules) {
    const struct {
        const char* name;
        double b, h;
        int code, orientation;
        double onScreen, inPrint;  // cm a set
    } cases[] = {
        // Two hoops along b of a 50 x 30: 2 x 2 x 47 + 0.7 x 30 + 16 = 225.
        {"two, b longer", 50, 30, 20, 0, 225, 225},
        // The same code on a 30 x 50 runs along h: 2 x 2 x 47 + 21 + 16.
        {"two, h longer", 30, 50, 20, 0, 225, 225},
        // And one along h of the 50 x 30: 2 x 27 + 0.7 x 50 + 16 = 105.
        {"both ways", 50, 30, 21, 0, 330, 330},
        // A square section takes the tens along b under code 1, along h under
        // 2, and has none under code 0.
        {"square, code 0", 40, 40, 20, 0, 0, 0},
        {"square, code 1", 40, 40, 20, 1, 2 * 2 * 37 + 28 + 16, 2 * 2 * 37 + 28 + 16},
        {"square, code 2, units", 40, 40, 2, 2, 2 * 2 * 37 + 28 + 16, 2 * 2 * 37 + 28 + 16},
        // One along h of a 35 x 30: 2 x 27 + 24.5 + 16 = 94.5, in print 94.
        {"half a centimetre", 35, 30, 1, 0, 94.5, 94},
        {"no legs", 40, 40, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        TableWallBars m;
        m.b = c.b;
        m.h = c.h;
        m.Cover = 3;
        m.Hook = 8;
        m.StirrupDiameter = 8;
        m.SecondKind = 2;
        m.LegCode = c.code;
        m.SquareCode = c.orientation;
        for (const bool print : {false, true}) {
            std::vector<WallBarGroup> out;
            const engineering::WallBarRules& rules =
                print ? engineering::PrintedWallBarRules() : engineering::ScreenWallBarRules();
            engineering::AddSecondStirrups(m, 10, 0, out, rules);
            const double want = print ? c.inPrint : c.onScreen;
            if (want == 0) {
                EXPECT_TRUE(out.empty()) << c.name;
                continue;
            }
            ASSERT_EQ(out.size(), 1u) << c.name;
            EXPECT_NEAR(out[0].Length, want / 100, 1e-12) << c.name << (print ? " in print" : " on screen");
            EXPECT_DOUBLE_EQ(out[0].Count, 10);
        }
    }
}

TEST(WallBars, EndZoneLength) {
    const engineering::WallEndZoneOptions o{50, 2, 0.2, 2, 0.25};
    EXPECT_DOUBLE_EQ(engineering::WallEndZoneLength(25, 200, o, false), 50);   // 50 > 50, 40
    EXPECT_DOUBLE_EQ(engineering::WallEndZoneLength(30, 400, o, false), 80);   // 0.2 × 400
    EXPECT_DOUBLE_EQ(engineering::WallEndZoneLength(400, 30, o, true), 100);   // 0.25 × 400 inside Hcr
}

// The critical level over a base of 1 m to a top storey at 13 m, storey 1 at
// 4 m: a third of the height 1 + 4 = 5 m; a sixth 3 m, raised to storey 1;
// no divisor: the top (divided by 1) on screen, storey 1 in print.
TEST(WallBars, CriticalLevelUnderBothTakeOffs) {
    EXPECT_DOUBLE_EQ(engineering::WallCriticalLevel(1, 13, 3, 4, true), 5);
    EXPECT_DOUBLE_EQ(engineering::WallCriticalLevel(1, 13, 3, 4, false), 5);
    EXPECT_DOUBLE_EQ(engineering::WallCriticalLevel(1, 13, 6, 4, false), 4);
    EXPECT_DOUBLE_EQ(engineering::WallCriticalLevel(1, 13, 0, 4, true), 13);
    EXPECT_DOUBLE_EQ(engineering::WallCriticalLevel(1, 13, 0, 4, false), 4);
}

// A 40 x 60 hoop (200 cm) with two inner legs of 34.4 and 59.6 cm (34 and 60
// in whole centimetres), hook 8: inner legs 42 + 68 = 110 cm; the tie from
// the shortest leg below 60 cm, 34 + 2 + 16 = 52 cm; whole(100 / 25) = 4 a
// set. Without inner legs the tie is counted from 100 cm: 118 cm.
TEST(ColumnPolygonTies, HoopAndInnerTiesByHand) {
    const std::vector<engineering::PolygonHoopSegment> segments = {
        {0, 0, 40, 0, false}, {40, 0, 40, 60, false}, {40, 60, 0, 60, false}, {0, 60, 0, 0, false},
        {3, 10, 37.4, 10, true}, {20, 0.2, 20, 59.8, true}};
    const engineering::PolygonTieLengths p = engineering::PolygonTiesOf(segments, 8, 100);
    EXPECT_DOUBLE_EQ(p.Hoop, 200);
    EXPECT_DOUBLE_EQ(p.InnerTies, 110);
    EXPECT_DOUBLE_EQ(p.Tie, 52);
    EXPECT_DOUBLE_EQ(p.TiesPerSet, 4);
    const std::vector<engineering::PolygonHoopSegment> hoop(segments.begin(), segments.begin() + 4);
    const engineering::PolygonTieLengths q = engineering::PolygonTiesOf(hoop, 8, 99);
    EXPECT_DOUBLE_EQ(q.InnerTies, 0);
    EXPECT_DOUBLE_EQ(q.Tie, 118);
    EXPECT_DOUBLE_EQ(q.TiesPerSet, 3);
}

}  // namespace

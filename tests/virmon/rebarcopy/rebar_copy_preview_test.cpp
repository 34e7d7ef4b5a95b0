// The rebar copy preview: which members may take the source's bars, and the
// source's bars against the member's on the preview picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "virmon/rebarcopy/rebar_copy_fixture.h"

namespace toolwindow_test {
namespace {

using namespace virmon;

class RebarCopyPreviewTest : public RebarCopyFixture {
protected:
    CopyPreviewResult Preview(std::int32_t mode, std::int32_t source, std::int32_t& kind, std::int32_t number) {
        return PreviewRebarCopyTexts(mode, source, kind, number, boxes, texts);
    }
    std::string At(double x, double y) const {
        for (const CopyPreviewText& t : texts)
            if (t.X == x && t.Y == y) return t.Text;
        return "<none>";
    }
    std::vector<CopyPreviewText> texts;
};

// Beams 1 and 2 in line, 3 a further line member, 4 a wall panel.
TEST_F(RebarCopyPreviewTest, BeamsOfTheSourcesFamilyShowTheirBars) {
    AddBeam(1, 101, 30, 50, 1, 2);
    AddBeam(2, 102, 30, 50, 2, 3);
    AddBeam(3, 103, 25, 40, 3, 4);
    AddBeam(4, 104, 25, 300, 3, 4);
    model::Model.BeamCount = 4;
    model::Model.BeamTable[4].V15 = 1;
    BeamRebarRecord s = Bars3050();
    SetGroup(s, Bars::LeftTop, 2, 16);
    SetGroup(s, Bars::RightTop, 3, 14);
    SetGroup(s, Bars::Web, 2, 10);
    Put(1, s);
    BeamRebarRecord t = Bars3050();
    SetGroup(t, Bars::Montage, 3, 12);
    t.Set(BeamRebarRecord::StirrupSets, std::int16_t{2});
    Put(2, t);
    for (int j = 1; j <= 4; ++j) Put(j, BeamRecord{});
    std::int32_t kind = 2;
    EXPECT_EQ(Preview(5, 1, kind, 1), CopyPreviewResult::Refused);  // the source itself
    EXPECT_EQ(kind, 0);
    kind = 2;
    ASSERT_EQ(Preview(5, 1, kind, 2), CopyPreviewResult::Accepted);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(At(140, 15), "K102 (30/50)");
    EXPECT_EQ(At(140, 42), "2Ø12 => 3Ø12");
    EXPECT_EQ(At(140, 97), "2Ø14 => 2Ø14");
    EXPECT_EQ(At(140, 133), "3Ø14 => 3Ø14");
    EXPECT_EQ(At(20, 25), "2Ø16 => 0Ø0");
    EXPECT_EQ(At(280, 25), "3Ø14 => 0Ø0");
    EXPECT_EQ(At(20, 110), "<none>");  // the source has no left bottom extras
    EXPECT_EQ(At(160, 80), "2Ø10 => 0Ø0 (gov.)");
    EXPECT_EQ(At(160, 60), "Ø8/20/10 => 2×Ø8/20/10");
    // The same beam again: the picture stays.
    EXPECT_EQ(Preview(5, 1, kind, 2), CopyPreviewResult::Unchanged);
    // Same counts: the top line shows the source alone. The beam before
    // beam 2 holds right top extras: the note stands for the left top line.
    t = Bars3050();
    Put(2, t);
    BeamRebarRecord before = Bars3050();
    SetGroup(before, Bars::RightTop, 2, 12);
    Put(1, before);
    BeamRecord r;
    r.Set(BeamRecord::PreviousSpan, std::int16_t{1});
    r.Set(BeamRecord::NextSpan, std::int16_t{3});
    Put(2, r);
    BeamRebarRecord after;
    SetGroup(after, Bars::LeftTop, 2, 12);
    Put(3, after);
    // The source is now beam 5, with the bars of beam 1 before.
    AddBeam(5, 105, 30, 50, 4, 5);
    model::Model.BeamCount = 5;
    Put(5, s);
    Put(5, BeamRecord{});
    RebarCopy = RebarCopyState{};
    kind = 2;
    ASSERT_EQ(Preview(5, 5, kind, 2), CopyPreviewResult::Accepted);
    EXPECT_EQ(At(140, 42), "2Ø12");
    EXPECT_EQ(At(20, 25), "Karsi kiriste ek var");
    EXPECT_EQ(At(270, 25), "Karsi kiriste ek var");
    EXPECT_EQ(At(280, 25), "<none>");
    EXPECT_EQ(RebarCopy.OppositeFlags[0], 1);
    EXPECT_EQ(RebarCopy.OppositeFlags[2], 1);
    // A wall panel under an ordinary beam, a further line member under a
    // beam: refused.
    kind = 2;
    EXPECT_EQ(Preview(5, 5, kind, 4), CopyPreviewResult::Refused);
    EXPECT_EQ(kind, 0);
    model::Model.BeamCount = 2;  // 3, 4 and 5 are further line members now
    kind = 2;
    EXPECT_EQ(Preview(5, 1, kind, 3), CopyPreviewResult::Refused);
    kind = 3;  // a column in beam copy
    EXPECT_EQ(Preview(5, 1, kind, 2), CopyPreviewResult::Refused);
}

// Two further line members (3 and 4, after BeamCount 2) show their bars in
// the diameter/spacing notation, "Ø" (first byte) "/" (second byte):
//   top 108/110: source 10, 20 and target 8, 15    -> "Ø10/20 => Ø8/15";
//   bent 116/118 then 120/122 when 120 is above 0: source 12/30 and 10/25,
//   target 14/40 with 120 at 0                     -> "Ø12/30Ø10/25 => Ø14/40";
//   bottom 112/114: source 16/10, target none      -> "Ø16/10 => Ø0/0";
//   left top extras 130/128: source 12 and 20      -> "Ø12/20 => Ø0/0";
// no web bar and no stirrup line.
TEST_F(RebarCopyPreviewTest, FurtherLineMembersShowTheirBarsByDiameterAndSpacing) {
    AddBeam(1, 101, 30, 50, 1, 2);
    AddBeam(2, 102, 30, 50, 2, 3);
    AddBeam(3, 103, 25, 40, 3, 4);
    AddBeam(4, 104, 25, 40, 4, 5);
    model::Model.BeamCount = 2;
    const auto set = [](BeamRebarRecord& r, std::size_t at, int v) { r.Set(model::I16{at}, static_cast<std::int16_t>(v)); };
    BeamRebarRecord s, t;
    set(s, 108, 10), set(s, 110, 20);
    set(s, 116, 12), set(s, 118, 30), set(s, 120, 10), set(s, 122, 25);
    set(s, 112, 16), set(s, 114, 10);
    set(s, 128, 20), set(s, 130, 12);
    set(s, 124, 2), set(s, 126, 10);  // web bars: not shown for these members
    set(t, 108, 8), set(t, 110, 15);
    set(t, 116, 14), set(t, 118, 40);
    Put(3, s);
    Put(4, t);
    for (int j = 1; j <= 4; ++j) Put(j, BeamRecord{});
    std::int32_t kind = 2;
    ASSERT_EQ(Preview(5, 3, kind, 4), CopyPreviewResult::Accepted);
    EXPECT_EQ(At(140, 15), "M104 (25/40)");
    EXPECT_EQ(At(140, 42), "Ø10/20 => Ø8/15");
    EXPECT_EQ(At(140, 97), "Ø12/30Ø10/25 => Ø14/40");
    EXPECT_EQ(At(140, 133), "Ø16/10 => Ø0/0");
    EXPECT_EQ(At(20, 25), "Ø12/20 => Ø0/0");
    EXPECT_EQ(At(280, 25), "<none>");
    EXPECT_EQ(At(160, 80), "<none>");
    EXPECT_EQ(At(160, 60), "<none>");
    // Without the source's top pair the top line is left out.
    set(s, 110, 0);
    Put(3, s);
    RebarCopy = RebarCopyState{};
    kind = 2;
    ASSERT_EQ(Preview(5, 3, kind, 4), CopyPreviewResult::Accepted);
    EXPECT_EQ(At(140, 42), "<none>");
}

// Columns 1 (30/50), 2 (50/30), 3 (30/60), 4 (50/30 on a circular position).
TEST_F(RebarCopyPreviewTest, ColumnsOfTheSourcesShapeAndSizeAreAccepted) {
    model::ProjectModel& M = model::Model;
    M.ColumnCount = M.ColumnTotal = 4;
    const int sizes[5][2] = {{0, 0}, {30, 50}, {50, 30}, {30, 60}, {50, 30}};
    for (int i = 1; i <= 4; ++i) {
        M.ColumnTable[i].Number = 100 + i;
        M.ColumnTable[i].SizeX = static_cast<std::int16_t>(sizes[i][0]);
        M.ColumnTable[i].SizeY = static_cast<std::int16_t>(sizes[i][1]);
        M.NodeTable[i].Kind = i == 4 ? 2 : 1;
    }
    struct Case {
        std::int32_t kind, number;
        bool accepted;
    };
    for (const Case c : {Case{3, 2, true}, Case{3, 3, false}, Case{3, 4, false}, Case{3, 1, false}, Case{2, 2, false}}) {
        std::int32_t kind = c.kind;
        EXPECT_EQ(Preview(6, 1, kind, c.number) == CopyPreviewResult::Accepted, c.accepted) << c.number;
        EXPECT_EQ(kind, c.accepted ? 3 : 0) << c.number;
        EXPECT_TRUE(texts.empty());
    }
}

// Polygon columns 1 (the source), 2 and 3, each of its own outline: the
// shape keys decide, within 10 of the source's.
TEST_F(RebarCopyPreviewTest, PolygonColumnsOfANearShapeKeyAreAccepted) {
    model::ProjectModel& M = model::Model;
    M.ColumnCount = 0;
    M.ColumnTotal = 3;
    const int keys[4] = {0, 500, 510, 511};
    for (int i = 1; i <= 3; ++i) {
        M.ColumnTable[i].Number = 100 + i;
        M.PolygonColumnTable[i].Number = 100 + i;
        M.PolygonColumnTable[i].OutlineTag = 100 + i;
        M.PolygonColumnTable[i].OutlineSignature = keys[i];
    }
    for (const auto& [number, accepted] : {std::pair{2, true}, std::pair{3, false}}) {
        std::int32_t kind = 3;
        EXPECT_EQ(Preview(6, 1, kind, number) == CopyPreviewResult::Accepted, accepted) << number;
    }
}

// Plain slabs 1 (source), 2 and 3 (across X1 of 2), 4 ribbed.
TEST_F(RebarCopyPreviewTest, SlabsShowTheSourcesPairsAgainstTheirOwn) {
    model::Model.FloorTable[4].V7 = 12, model::Model.FloorTable[4].V8 = 50, model::Model.FloorTable[4].V13 = 125;
    D& src = CopySourceSlabDesign;
    Pair(src, 96, 2080, 15);   // X straight 2Ø8/15
    Pair(src, 106, 10, 20);    // X1 extra
    Pair(src, 114, 8, 15);     // Y straight Ø8/15
    D target;
    Pair(target, 96, 10, 25);
    rt::Put(model::SlabDesignFileNo, 2, target);
    D neighbour;
    Pair(neighbour, 110, 12, 30);  // its X2 extra faces slab 2's X1
    rt::Put(model::SlabDesignFileNo, 3, neighbour);
    model::SlabResultRecord result;
    result.Set(model::SlabResultRecord::EdgeNeighbourSlab(1), std::int16_t{3});
    rt::Put(model::SlabResultFileNo, 2, result);
    std::int32_t kind = 1;
    ASSERT_EQ(Preview(7, 1, kind, 2), CopyPreviewResult::Accepted);
    EXPECT_EQ(At(140, 15), "D1102 (d=14)");
    EXPECT_EQ(At(140, 100), "2Ø8/15 => Ø10/25");
    EXPECT_EQ(At(15, 48), "Ø10/20 => Ø12/30");  // the neighbour's extra shown as the slab's
    EXPECT_EQ(At(140, 195), "Ø8/15 => Ø0/0");
    EXPECT_EQ(At(140, 59), "<none>");  // no assembly bars on either
    EXPECT_EQ(Preview(7, 1, kind, 2), CopyPreviewResult::Unchanged);
    // With the X box cleared no X line is written.
    boxes.Direction[0] = false;
    RebarCopy.LastPreviewed = 0;
    ASSERT_EQ(Preview(7, 1, kind, 2), CopyPreviewResult::Accepted);
    EXPECT_EQ(At(140, 100), "<none>");
    EXPECT_EQ(At(140, 195), "Ø8/15 => Ø0/0");
    boxes.Direction[1] = false;
    RebarCopy.LastPreviewed = 0;
    Preview(7, 1, kind, 2);
    EXPECT_EQ(texts.size(), 1u);  // the heading alone
    // A ribbed slab, another span mode or slab kind, the source: refused.
    for (int other : {4, 1}) {
        kind = 1;
        EXPECT_EQ(Preview(7, 1, kind, other), CopyPreviewResult::Refused) << other;
        EXPECT_EQ(kind, 0);
    }
    model::Model.FloorTable[3].V5 = 1;
    kind = 1;
    EXPECT_EQ(Preview(7, 1, kind, 3), CopyPreviewResult::Refused);
    model::Model.FloorTable[3].V5 = 0;
    model::Model.FloorTable[3].V25 = 2;
    kind = 1;
    EXPECT_EQ(Preview(7, 1, kind, 3), CopyPreviewResult::Refused);
}

// Ribbed slabs 4 (source) and 3 show their pairs as "n Ø d": the count is
// the pair's second value, the diameter its first. X straight bars: source
// (12, 3), target (12, 2) -> "3Ø12 => 2Ø12"; Y straight bars: source
// (10, 2), target none -> "2Ø10 => 0Ø0".
TEST_F(RebarCopyPreviewTest, RibbedSlabsShowTheirBarsByCountAndDiameter) {
    for (int i : {3, 4}) model::Model.FloorTable[i].V7 = 12, model::Model.FloorTable[i].V8 = 50, model::Model.FloorTable[i].V13 = 125;
    D& src = CopySourceSlabDesign;
    Pair(src, 96, 12, 3);
    Pair(src, 114, 10, 2);
    D target;
    Pair(target, 96, 12, 2);
    rt::Put(model::SlabDesignFileNo, 3, target);
    std::int32_t kind = 1;
    ASSERT_EQ(Preview(7, 4, kind, 3), CopyPreviewResult::Accepted);
    EXPECT_EQ(At(140, 15), "D1103 (d=14)");
    EXPECT_EQ(At(140, 100), "3Ø12 => 2Ø12");
    EXPECT_EQ(At(140, 195), "2Ø10 => 0Ø0");
    EXPECT_EQ(At(140, 59), "<none>");
    // A plain slab under the ribbed source: refused.
    kind = 1;
    EXPECT_EQ(Preview(7, 4, kind, 2), CopyPreviewResult::Refused);
}

TEST(RebarCopyTexts, CountsDiametersAndStirrups) {
    EXPECT_EQ(CountDiameterText(3, 14), "3Ø14");
    EXPECT_EQ(StirrupText(2, 8, 10, 20), "2×Ø8/10/20");
    EXPECT_EQ(StirrupText(1, 10, 15, 0), "Ø10/15");
}

}  // namespace
}  // namespace toolwindow_test

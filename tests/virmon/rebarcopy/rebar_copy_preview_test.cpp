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

TEST(RebarCopyTexts, CountsDiametersAndStirrups) {
    EXPECT_EQ(CountDiameterText(3, 14), "3Ø14");
    EXPECT_EQ(StirrupText(2, 8, 10, 20), "2×Ø8/10/20");
    EXPECT_EQ(StirrupText(1, 10, 15, 0), "Ø10/15");
}

}  // namespace
}  // namespace toolwindow_test

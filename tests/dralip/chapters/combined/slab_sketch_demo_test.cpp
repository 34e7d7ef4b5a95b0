// The slab sketch of a demo slab as the page file records it: the arc
// height texts of the edges, the walls standing on the slab and the slab's
// openings.

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/combined/slab_sketch.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

class SlabSketchDemoTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
    }
    std::vector<std::string> Sketch(std::int32_t s) {
        Engine.LineY = 100;
        return Lines(PrintGraphic([&] { combined::DrawSlabSketch(s, combined::BuildSlabSketchIndex()); }));
    }
};

// Demo slab 1 (member 101, storey 1) has the corners P1 (0, 0), P2 (5, 0),
// P3 (5, 4), P4 (0, 4) on the axes A1 1001, A2 1002, B1 2001, B2 2002. The
// scale is s = 30 / 5 = 6 and a plan point maps to (130 + Int(12 X),
// LineY - 35 + Int(6 Y)); with LineY = 100: P1 (130, 65), P2 (190, 65),
// P3 (190, 89), P4 (130, 89). The page file keeps a text at (10 x, 10 (y - 2)).
TEST_F(SlabSketchDemoTest, ArcHeightTexts) {
    model::FloorEntry& f = model::Model.FloorTable[1];
    ASSERT_EQ(f.V9, 1001);
    ASSERT_EQ(f.V12, 2002);
    // Stored in the order B1, A2, B2, A1.
    f.V17 = 1500, f.V18 = 250, f.V19 = 3000, f.V20 = 1050;
    struct Arc {
        const char* position;  // edge midpoint and offset
        const char* text;
    } arcs[] = {
        {"1560,620,", "Rh=1.5 m"},   // B1: (160, 65) + (-4, -1)
        {"1820,770,", "Rh=0.25 m"},  // A2: (190, 77) + (-8, +2)
        {"1560,910,", "Rh=3.0 m"},   // B2: (160, 89) + (-4, +4)
        {"1320,770,", "Rh=1.05 m"},  // A1: (130, 77) + (+2, +2)
    };
    const std::vector<std::string> lines = Sketch(1);
    int rh = 0;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].rfind("Rh=", 0) == 0) ++rh;
    EXPECT_EQ(rh, 4);
    for (const Arc& a : arcs) {
        SCOPED_TRACE(a.text);
        bool found = false;
        for (std::size_t i = 1; i < lines.size(); ++i)
            if (lines[i] == a.text) found = lines[i - 1].rfind(a.position, 0) == 0;
        EXPECT_TRUE(found);
    }
    f.V17 = f.V18 = f.V19 = f.V20 = 0;
    for (const std::string& l : Sketch(1)) EXPECT_NE(l.rfind("Rh=", 0), 0u);
}

// Walls of "/Walls/" on demo slab 1 (storey 1), G in hundredths of t/m:
//  1. on B1 from A1 to A2 (storey 1): its test points lie on the edge,
//     inside; page ends (130, 65) and (190, 65), theta = 0: the double line
//     at y = 65 +- 1/3 (tenths 653 and 647), the label at (160, 65 - 1);
//  2. the same on storey 2: not drawn;
//  3. on B1 from 1002 to 1003 (x 5 to 10): T1..T3 at 6.67, 7.5, 8.33, all
//     outside: not drawn;
//  4. on B2 from A2 to A1 (x 5 to 0): page ends (190, 89) and (130, 89),
//     theta = pi: the double line at y = 89 -+ 1/3 (887, 893), the label at
//     (160, 89 + 1);
//  5. on B2 from 1004 to 1001 (x 15 to 0): only T3 = (15 + 2 x 0) / 3 = 5,
//     the corner P3, is inside: drawn whole from (310, 89), with its label at
//     the midpoint (220, 89 + 1); the page file keeps no line that leaves the
//     page, so only the label shows it.
// The label: "G=" G/100 "##0.0##", the unit, "    B/D=", B "###" (0 prints
// nothing), "/", D mod 10000 "###".
TEST_F(SlabSketchDemoTest, WallsOnTheSlab) {
    const auto wall = [](std::uint8_t storey, std::int16_t g, std::uint8_t b, std::int16_t d, std::int16_t axis, std::int16_t e1, std::int16_t e2) {
        model::WallEntry w;
        w.V1 = storey, w.V3 = g, w.V4 = b, w.V5 = d, w.V6 = axis, w.V7 = e1, w.V8 = e2;
        return w;
    };
    model::Model.WallTable[1] = wall(1, 150, 25, 20035, 2001, 1001, 1002);
    model::Model.WallTable[2] = wall(2, 250, 25, 35, 2001, 1001, 1002);
    model::Model.WallTable[3] = wall(1, 200, 25, 35, 2001, 1002, 1003);
    model::Model.WallTable[4] = wall(1, 75, 0, 30, 2002, 1002, 1001);
    model::Model.WallTable[5] = wall(1, 50, 20, 10020, 2002, 1004, 1001);
    model::Model.WallTable[6] = model::WallEntry{};
    const std::vector<std::string> lines = Sketch(1);
    std::vector<std::string> labels, doubles;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].rfind("G=", 0) == 0) labels.push_back(lines[i - 1].substr(0, lines[i - 1].find(",0,0,5")) + " " + lines[i]);
        if (lines[i].find(",12,-1,") != std::string::npos) doubles.push_back(lines[i].substr(0, lines[i].find(",12,")));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"1600,620 G=1.5 (t/m)    B/D=25/35", "1600,880 G=0.75 (t/m)    B/D=/30",
                                              "2200,880 G=0.5 (t/m)    B/D=20/20"}));
    EXPECT_EQ(doubles, (std::vector<std::string>{"1300,653,1900,653", "1300,647,1900,647", "1900,887,1300,887", "1900,893,1300,893"}));
}

// The slab sheet variants and the storey wall of the generator: the top
// storey's slab of bay (1, 0) bulges out of its front edge B1 by 400 mm, and
// a 15 cm wall of 1.25 t/m, height code 260, stands on storey 2 along the
// front line 2001 from 1001 to 1002. Both slabs are 5 x 4 m bays like slab
// 1, so their sketches map as above: the arc text "Rh=" 400 / 1000 = 0.4
// "##0.0#" = "Rh=0.4 m" at B1's midpoint (160, 65) + (-4, -1), page file
// "1560,620"; the other edges straight, no text. Storey 2's slab of bay
// (0, 0) has the wall on its edge B1: page ends (130, 65) and (190, 65),
// theta = 0, the double line at y = 65 +- 1/3 (tenths 653 and 647), the
// label at (160, 65 - 1): "G=" 125 / 100 = "1.25", "    B/D=15/260"
// (260 mod 10000). The same wall is on no slab of the top storey.
class SlabSketchVariantsTest : public SlabSketchDemoTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.slabSheetVariants = true;
        spec.storeyWall = true;
        return spec;
    }
    // The slab of this member number.
    static std::int32_t SlabNumbered(std::int32_t number) {
        for (std::int32_t k = 1; k <= model::Model.FloorCount; ++k)
            if (model::Model.FloorTable[k].Number == number) return k;
        return 0;
    }
};

TEST_F(SlabSketchVariantsTest, GeneratedArcAndWallOnTheSlab) {
    const int storeys = model::Model.StoreyCount;
    ASSERT_GE(storeys, 3);
    const std::int32_t bulge = SlabNumbered(storeys * 100 + 2), walled = SlabNumbered(201), top = SlabNumbered(storeys * 100 + 1);
    ASSERT_GT(bulge, 0);
    ASSERT_GT(walled, 0);
    ASSERT_GT(top, 0);
    const model::FloorEntry& f = model::Model.FloorTable[bulge];
    ASSERT_EQ(f.V9, 1002);
    EXPECT_EQ(f.V17, 400);
    EXPECT_EQ(f.V18 + f.V19 + f.V20, 0);
    const std::vector<std::string> arc = Sketch(bulge);
    std::vector<std::string> rh;
    for (std::size_t i = 1; i < arc.size(); ++i)
        if (arc[i].rfind("Rh=", 0) == 0) rh.push_back(arc[i - 1].substr(0, 9) + arc[i]);
    EXPECT_EQ(rh, std::vector<std::string>{"1560,620,Rh=0.4 m"});
    const auto walls = [&](std::int32_t s) {
        std::vector<std::string> labels, doubles;
        const std::vector<std::string> lines = Sketch(s);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (lines[i].rfind("G=", 0) == 0) labels.push_back(lines[i - 1].substr(0, lines[i - 1].find(",0,0,5")) + " " + lines[i]);
            if (lines[i].find(",12,-1,") != std::string::npos) doubles.push_back(lines[i].substr(0, lines[i].find(",12,")));
        }
        return std::make_pair(labels, doubles);
    };
    const auto [labels, doubles] = walls(walled);
    EXPECT_EQ(labels, std::vector<std::string>{"1600,620 G=1.25 (t/m)    B/D=15/260"});
    EXPECT_EQ(doubles, (std::vector<std::string>{"1300,653,1900,653", "1300,647,1900,647"}));
    EXPECT_TRUE(walls(top).first.empty());
}

// The openings of a slab, read from "/Windows/" of the generated project:
// its kind-4 entries whose host is the slab, each drawn as its outline and
// two diagonals in colour 7. The page lines of one opening, in drawing order
// C0-C1, C1-C2, C2-C3, C0-C3, C0-C2, C3-C1 (tenths of a millimetre).
std::vector<std::string> OpeningLines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (const std::size_t at = l.find(",7,-1,"); at != std::string::npos) out.push_back(l.substr(0, at));
    return out;
}

// The host slab of the only kind-4 window entry with this angle.
std::int32_t OpeningHost(std::int16_t angle, model::OpeningEntry& found) {
    std::int32_t host = 0;
    for (std::int32_t i = 1; i <= decltype(model::Model.OpeningTable)::Upper; ++i) {
        const model::OpeningEntry& o = model::Model.OpeningTable[i];
        if (o.V1 == 0) break;
        if (o.V2 == 4 && o.V7 == angle) host = o.V1, found = o;
    }
    return host;
}

// Both generated slabs are 5 x 4 m bays whose corner P1 has the smallest X
// and Y, so s = 6 and, with LineY = 100, a plan point maps to
// (130 + Int(12 (X - X1)), 65 + Int(6 (Y - Y1))).
//
// The top storey's slab of bay (1, 1) (slabSheetVariants): x offset 150,
// width 80, y offset 120, length 60 cm, angle 300 tenths of a degree:
// phi = 300 / 572.95 = 0.523606, cos = 0.866023, sin = 0.500004.
//   C0 = P1 + (1.5, 1.2):                        12 x 1.5 = 18 -> 148; 6 x 1.2 = 7.2 -> 72
//   C1 = C0 + 0.8 (cos, sin) = (2.19282, 1.60000): 26.31 -> 156; 9.60 -> 74
//   C2 = C1 + 0.6 (-sin, cos) = (1.89282, 2.11961): 22.71 -> 152; 12.72 -> 77
//   C3 = C0 + 0.6 (-sin, cos) = (1.20000, 1.71961): 14.40 -> 144; 10.32 -> 75
TEST_F(SlabSketchVariantsTest, TheTurnedOpeningOfTheSlab) {
    model::OpeningEntry o;
    const std::int32_t s = OpeningHost(300, o);
    ASSERT_EQ(s, SlabNumbered(model::Model.StoreyCount * 100 + 5));
    EXPECT_EQ(o.V3, 150);
    EXPECT_EQ(o.V4, 80);
    EXPECT_EQ(o.V5, 120);
    EXPECT_EQ(o.V6, 60);
    const model::FloorEntry& f = model::Model.FloorTable[s];
    ASSERT_EQ(common::AxisCrossX(f.V9, f.V11), 5.0f);
    ASSERT_EQ(common::AxisCrossY(f.V9, f.V11), 4.0f);
    ASSERT_EQ(common::AxisCrossX(f.V10, f.V12), 10.0f);
    ASSERT_EQ(common::AxisCrossY(f.V10, f.V12), 8.0f);
    EXPECT_EQ(OpeningLines(Sketch(s)), (std::vector<std::string>{"1480,720,1560,740", "1560,740,1520,770", "1520,770,1440,750",
                                                                 "1480,720,1440,750", "1480,720,1520,770", "1440,750,1560,740"}));
    // Its neighbour in the slab group has no opening.
    EXPECT_TRUE(OpeningLines(Sketch(SlabNumbered(model::Model.StoreyCount * 100 + 6))).empty());
}

// Storey 2's slab of bay (2, 1) (slabVariety): x offset 150, width 120,
// y offset 100, length 80 cm, angle 0: phi = 0,
//   C0 = P1 + (1.5, 1.0) -> (148, 71);  C1 = C0 + (1.2, 0) -> (130 + Int(32.4), 71) = (162, 71);
//   C2 = C1 + (0, 0.8) -> (162, 65 + Int(10.8)) = (162, 75);  C3 = C0 + (0, 0.8) -> (148, 75):
// a rectangle 14 mm wide (about 2 s x 1.2) and 4 mm tall (about s x 0.8),
// its left side 18 mm right of the outline's left side.
class SlabSketchVarietyTest : public SlabSketchDemoTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.slabVariety = true;
        return spec;
    }
};

TEST_F(SlabSketchVarietyTest, TheShaftOfTheSlab) {
    model::OpeningEntry o;
    const std::int32_t s = OpeningHost(0, o);
    ASSERT_GT(s, 0);
    EXPECT_EQ(model::Model.FloorTable[s].Number, 206);
    EXPECT_EQ(o.V3, 150);
    EXPECT_EQ(o.V4, 120);
    EXPECT_EQ(o.V5, 100);
    EXPECT_EQ(o.V6, 80);
    const model::FloorEntry& f = model::Model.FloorTable[s];
    ASSERT_EQ(common::AxisCrossX(f.V9, f.V11), 10.0f);
    ASSERT_EQ(common::AxisCrossY(f.V9, f.V11), 4.0f);
    ASSERT_EQ(common::AxisCrossX(f.V10, f.V12), 15.0f);
    ASSERT_EQ(common::AxisCrossY(f.V10, f.V12), 8.0f);
    EXPECT_EQ(OpeningLines(Sketch(s)), (std::vector<std::string>{"1480,710,1620,710", "1620,710,1620,750", "1620,750,1480,750",
                                                                 "1480,710,1480,750", "1480,710,1620,750", "1480,750,1620,710"}));
    // Slab 1 holds no opening.
    EXPECT_TRUE(OpeningLines(Sketch(1)).empty());
}

}  // namespace
}  // namespace dralip::test

#include "plan_fixture.h"
#include "virmon/masonry/piers.h"
#include "virmon/plan/plan_marks.h"

namespace virmon {
namespace {

using namespace plantest;

class MemberMarksTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetXAxis(2, 6);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
        SetSlab(1, 101, 1001, 1002, 2001, 2002);
        SetView(40, 1, 1);
        plan.AttachRecorder(&rec);
        MasonryPiers = MasonryPierState{};
    }
    void TearDown() override {
        MasonryPiers = MasonryPierState{};
        PlanTest::TearDown();
    }
    // Lines and arcs of the span symbol (its colour is RGB(192, 255, 255)).
    std::size_t SymbolLines() {
        std::size_t n = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line)) n += r.colour == gui::RGB(192, 255, 255);
        return n;
    }
    std::size_t SymbolArcs() {
        std::size_t n = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Circle)) n += r.colour == gui::RGB(192, 255, 255);
        return n;
    }
};

TEST_F(MemberMarksTest, TheSpanSymbolFollowsTheSpanMode) {
    struct Case {
        int mode;
        std::size_t lines, arcs;
    } cases[] = {{0, 4, 0}, {1, 2, 0}, {2, 2, 0}, {3, 0, 1}, {7, 0, 1}};
    for (const Case& c : cases) {
        rec.Clear();
        Model.FloorTable[1].V5 = static_cast<int16_t>(c.mode);
        DrawMemberMarks(1);
        EXPECT_EQ(SymbolLines(), c.lines) << c.mode;
        EXPECT_EQ(SymbolArcs(), c.arcs) << c.mode;
    }
}

TEST_F(MemberMarksTest, ASmallSlabOrOneWhoseLabelLiesOutsideGetsNoMark) {
    // 1.9 m x 1.6 m at 40 px/m: 76 px wide (less than 80) and 64 px high (less than 66).
    SetXAxis(2, 1.9);
    SetYAxis(2, 1.6);
    DrawMemberMarks(1);
    EXPECT_EQ(SymbolLines(), 0u);
    SetXAxis(2, 6);
    SetYAxis(2, 4);
    SetView(40, -20, 1);  // the label point left of the picture
    DrawMemberMarks(1);
    EXPECT_EQ(SymbolLines(), 0u);
    EXPECT_TRUE(rec.Texts().empty());
}

TEST_F(MemberMarksTest, TextsAreTurnedToReadFromTheLeft) {
    SetBeam(1, 1, 2001, 1002, 1001, 30, 50);  // drawn from right to left
    DrawMemberMarks(1);
    bool found = false;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
        if (r.text == "K101") {
            found = true;
            EXPECT_EQ(r.angle, 0);
        }
    EXPECT_TRUE(found);
}

TEST_F(MemberMarksTest, SuffixesOfAssessedExistingMembersButNotInEdgeWallMode) {
    SetBeam(1, 1, 2001, 1001, 1002, 30, 50);
    model::Ductility.AssessmentMethod = 1;
    Model.OptionBit1 = 1;
    PlanMembers.Beams[1].DamageLevel = 4;
    Model.BeamTable[1].PerformanceMark = 2;
    DrawMemberMarks(1);
    bool found = false;
    for (const std::string& t : rec.Texts()) found |= t.rfind("K101-", 0) == 0 && t.back() == '_';
    EXPECT_TRUE(found);
    rec.Clear();
    common::MemberLabels.EdgeWallMode = 1;
    DrawMemberMarks(1);
    found = false;
    for (const std::string& t : rec.Texts()) found |= t == "K101_";
    EXPECT_TRUE(found);
}

TEST_F(MemberMarksTest, MasonryPiecesOfTheShownStoreyFromAHundredPixelsPerMetre) {
    SetXAxis(2, 0.5);  // a slab too small for a mark
    SetYAxis(2, 0.5);
    // Number, thickness, length, middle, angle, direction and storey row.
    auto pier = [](std::int32_t number, float bw, float lw, float x, float y, float angle, std::uint8_t dir,
                   std::int16_t storey) {
        MasonryWallSegment p;
        p.SegNo = number, p.Bw = bw, p.Lw = lw, p.X = x, p.Y = y, p.Angle = angle, p.Dir = dir, p.Storey = storey;
        return p;
    };
    MasonryPiers.MasonryWallTable.push_back(pier(3, 25, 300, 1, 0.5f, 0, 2, 1));  // longer than 90 cm: thickness/length
    MasonryPiers.MasonryWallTable.push_back(pier(4, 19, 90, 0.5f, 1, 1.5707964f, 1, 1));
    MasonryPiers.MasonryWallTable.push_back(pier(5, 25, 300, 1, 1, 0, 2, 2));  // another storey
    MasonryPiers.MasonryWallCount = 3;
    struct Case {
        double scale;
        std::vector<std::string> texts;
    } cases[] = {{99.99, {}}, {100, {"W3 25/300", "W4"}}};
    for (const Case& c : cases) {
        rec.Clear();
        SetView(c.scale, 0, 0);
        DrawMemberMarks(1);
        // A plan label is written twice (its halo, then the text).
        std::vector<std::string> got;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
            if (!r.text.empty() && r.text[0] == 'W' && (got.empty() || got.back() != r.text)) got.push_back(r.text);
        EXPECT_EQ(got, c.texts) << c.scale;
    }
    // Along the piece.
    std::vector<gui::DrawRecord> labels;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
        if (!r.text.empty() && r.text[0] == 'W' && (labels.empty() || labels.back().text != r.text))
            labels.push_back(r);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].angle, 0);
    EXPECT_EQ(labels[1].angle, 900);
    EXPECT_FLOAT_EQ(PlanView.MemberLabelAngle, 90.0f);
}

}  // namespace
}  // namespace virmon

#include "plan_fixture.h"
#include "virmon/masonry/piers.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/sheets/plan_labels.h"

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

// The label of a beam, worked out by hand and compared with the label
// drawn straight at that point. Beam 101 on y = 0 from x = 0 to 6, 30 cm,
// at 40 px/m with offsets 1 m: ends (40, 40) and (280, 40), 240 px long;
// faces floor(40 * 30 / 200) = 6 px; size 11 (40 / 5 raised), gap 2.2;
// the shift along the beam 0.15 * 40 = 6 px. Angle 0, not turned; a
// second-family beam takes side1 + gap = 8.2 across: the middle (160, 40)
// moved 6 px back along the beam and 8.2 px up, (154, 31.8).
TEST_F(MemberMarksTest, ABeamLabelSitsBesideItsMiddle) {
    SetBeam(1, 1, 2001, 1001, 1002, 30, 50);
    DrawMemberMarks(1);
    // The label's strokes (on a dark plan a black one, then its tint).
    const auto strokes = [this] {
        std::vector<std::vector<double>> c;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
            if (r.text == "K101") c.push_back(r.coords);
        return c;
    };
    const auto drawn = strokes();
    ASSERT_FALSE(drawn.empty());
    rec.Clear();
    DrawPlanLabel("K101", 154, 31.8, 11, PlanView.PlanTextColour, 0);
    EXPECT_EQ(drawn, strokes());
}

TEST_F(MemberMarksTest, TheZurSuffixOfWrappedMembers) {
    SetNode(1, 1, 1);
    SetColumn(1, 1, 1, 40);
    SetBeam(1, 1, 2001, 1001, 1002, 30, 50);
    Model.BeamTable[1].PerformanceCode = 150;   // the beam's ZUR value
    Model.ColumnTable[1].PerformanceCode = 101;
    struct Case {
        int resultFlag, edgeMode;
        const char *beam, *column;
    } cases[] = {
        {1, 0, "K101 @ZUR", "S101 @ZUR"},
        {0, 0, "K101", "S101 @ZUR"},  // a beam without analysis results shows none
        {1, 1, "K101", "S101"},       // nor in edge shear-wall editing
    };
    for (const Case& c : cases) {
        PlanMembers.Beams[1].ResultFlag = static_cast<std::uint8_t>(c.resultFlag);
        common::MemberLabels.EdgeWallMode = c.edgeMode;
        rec.Clear();
        DrawMemberMarks(1);
        bool beam = false, column = false;
        for (const std::string& t : rec.Texts()) {
            beam |= t == c.beam;
            column |= t == c.column;
        }
        EXPECT_TRUE(beam) << c.beam;
        EXPECT_TRUE(column) << c.column;
    }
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

// Force diagrams of the frame members through the recording facade: the
// ordinates and their scale, the zero crossing, the outline, the labels,
// and the diagrams of the demo's model read from its files.

#include "virmon/fea/member_diagrams.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/gl_calls.h"

namespace virmon {
namespace {

using FM = model::FeaMemberRecord;
using FJ = model::FeaJointRecord;

// An absolute tolerance, wide enough for float values that were recorded as double.
bool Near(double a, double b) { return std::fabs(a - b) < 1e-4; }
// The fourth component, alpha, is not compared.
bool ColourIs(const std::array<double, 4>& c, double r, double g, double b) { return Near(c[0], r) && Near(c[1], g) && Near(c[2], b); }

// With the setting at 1 an ordinate is sign(v) * ln(1 + |v|): e - 1 gives ln(e) = 1, -(e - 1)
// gives -1, and 0 stays 0. Any other setting tried here, 2 included, leaves the values as they
// are. The outputs start at 9, so an ordinate that is never written fails.
TEST(DiagramOrdinates, PlainOrLogarithmic) {
    model::Settings = model::ViewerSettings{};
    const float e1 = static_cast<float>(std::exp(1.0) - 1);
    struct Case {
        int Log;
        float vI, vJ, dI, dJ;
    };
    const Case cases[] = {{0, 2, -3, 2, -3}, {1, e1, 0, 1, 0}, {1, -e1, e1, -1, 1}, {2, e1, 1, e1, 1}};
    for (const Case& c : cases) {
        model::Settings.Fea3DLogMoment = c.Log;
        float dI = 9, dJ = 9;
        DiagramEndOrdinates(c.vI, c.vJ, dI, dJ);
        EXPECT_NEAR(dI, c.dI, 1e-5) << c.Log;
        EXPECT_NEAR(dJ, c.dJ, 1e-5) << c.Log;
    }
    model::Settings = model::ViewerSettings{};
}

// Holds a model of one horizontal beam of length 4, from joint 1 at (0, 0, 3) to joint 2 at (4, 0,
// 3). Tests set its end values, kind and flags, call Draw, and then count or measure the recorded
// blocks through Fills, OutlineSegments and Texts.
class MemberDiagramTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::FeaModel = model::FeaModelTables{};
        model::ResetProjectModel();
        model::Settings = model::ViewerSettings{};
        model::Options = model::OptionsState{};
        FeaDisplay = FeaDisplayState{};
        MainState = MainWindowState{};
        model::FeaModelTables& t = model::FeaModel;
        t.FeaJointCount = 2;
        t.KoorG.assign(3, {});
        t.FeaGdep.assign(3, {});
        t.KoorG[1].Set(FJ::Z, 3.0f);
        t.KoorG[2].Set(FJ::X, 4.0f);
        t.KoorG[2].Set(FJ::Z, 3.0f);
        t.FeaMemberCount = 1;
        t.FeaMember.assign(2, {});
        FM& m = t.FeaMember[1];
        m.Set(FM::Kind, 1);
        // The element number is also the index into BeamTable, which the wall panel test relies on
        // when it changes entry 5.
        m.Set(FM::Element, 5);
        m.Set(FM::I, 1);
        m.Set(FM::J, 2);
        m.Set(FM::XJ, 4.0f);
        m.Set(FM::ZI, 3.0f);
        m.Set(FM::ZJ, 3.0f);
        FeaDisplay.FeaLoadCase = 1;
        FeaDisplay.FeaComponent = 9;
    }
    // rec is a member of the fixture, so the facade must not keep pointing to it once the test is
    // over.
    void TearDown() override {
        SetGlCalls(nullptr);
        model::FeaModel = model::FeaModelTables{};
        MainState = MainWindowState{};
    }
    FM& Member() { return model::FeaModel.FeaMember[1]; }
    // Starts each picture with an empty recording, so the helpers below see the last Draw only,
    // and takes the recorder out again afterwards.
    void Draw() {
        rec.Calls.clear();
        SetGlCalls(&rec);
        float k = 0;
        DrawFeaMemberDiagrams(k);
        SetGlCalls(nullptr);
    }
    std::vector<RecordingGlCalls::Block> Fills() const {
        std::vector<RecordingGlCalls::Block> out;
        for (const auto& b : rec.Blocks())
            if (b.Mode == glc::Polygon) out.push_back(b);
        return out;
    }
    // Counts line blocks of exactly two corners in the given colour. Beams and columns have
    // different outline colours, so the caller picks the family by its colour.
    int OutlineSegments(double r, double g, double b) const {
        int n = 0;
        for (const auto& blk : rec.Blocks())
            if (blk.Mode == glc::Lines && blk.Vertices.size() == 2 && ColourIs(blk.Colours[0], r, g, b)) ++n;
        return n;
    }
    // Labels are counted indirectly, by the line width of 1.8 set for each one. If that width
    // changes, this returns 0, and the tests expecting no label would still pass.
    int Texts() const {
        int n = 0;
        for (const auto& c : rec.Calls)
            if (c.Name == "LineWidth" && Near(c.Reals[0], 1.8)) ++n;
        return n;
    }
    RecordingGlCalls rec;
};

TEST_F(MemberDiagramTest, BandWidthScaleAndZeroCrossing) {
    const float e1 = static_cast<float>(std::exp(1.0) - 1);
    struct Case {
        const char* Name;
        float ValueI, RowJ, Maximum;
        int Log;
        std::size_t Corners;
        double DepthI;  // the diagram's depth under end I (My points down the beam's e2)
    };
    const Case cases[] = {
        {"same signs: four corners, the largest 1.9 deep", 2, -2, 2, 0, 4, 1.9},
        {"opposite signs: the zero point first", 2, 2, 2, 0, 5, 1.9},
        {"no maximum: the values' own units", 0.5f, -0.5f, 0, 0, 4, 0.5},
        {"logarithmic: e - 1 at the maximum is 1.9", e1, -e1, e1, 1, 4, 1.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Member().SetValue(FM::MxI, 1, c.ValueI);
        Member().SetValue(FM::MxJ, 1, c.RowJ);
        // This entry belongs to the load case 1 and component 9 chosen in SetUp; the scale is
        // taken from it, not from the member's own values.
        model::FeaModel.FeaMaxMember[1][2] = c.Maximum;
        model::Settings.Fea3DLogMoment = c.Log;
        Draw();
        const auto fills = Fills();
        ASSERT_EQ(fills.size(), 1u);
        const auto& v = fills[0].Vertices;
        ASSERT_EQ(v.size(), c.Corners);
        EXPECT_TRUE(ColourIs(fills[0].Colours[0], 0.3, 0.45, 1.0));
        // With a sign change the polygon starts at the zero point, which moves D_I from index 0 to
        // index 1.
        const std::size_t di = c.Corners == 5 ? 1 : 0;
        // Library order (X, Z, Y): D_I below P_I at X 0.
        EXPECT_NEAR(v[di][0], 0, 1e-4);
        EXPECT_NEAR(3 - v[di][1], c.DepthI, 1e-4);
        if (c.Corners == 5) {
            EXPECT_NEAR(v[0][0], 2, 1e-4);  // x0 = vI L / (vI - vJ) = L / 2
            EXPECT_NEAR(v[0][1], 3, 1e-4);
            EXPECT_NEAR(v[4][1] - 3, c.DepthI, 1e-4);  // the J end on the other side
        }
    }
}

TEST_F(MemberDiagramTest, OutlineEndSegmentsFollowTheEndMarkerOnBeamsOnly) {
    struct Case {
        const char* Name;
        int Kind, Marker;
        int Segments;
    };
    // One segment is the diagram line itself; each end segment joins the member to its diagram. A
    // beam is cut into several members, so only the true ends of its line, marked 1 or 2, are
    // closed. The column has marker 0 and still gets both, hence 1 + 2 = 3.
    const Case cases[] = {
        {"beam segment inside its line", 1, 0, 1},
        {"beam segment at the line's start", 1, 1, 2},
        {"beam segment at the line's end", 1, 2, 2},
        {"column: both ends always", 2, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Member().Set(FM::Kind, c.Kind);
        Member().Set(FM::MemberFlags, c.Marker);
        Member().SetValue(FM::MxI, 1, 2);
        Member().SetValue(FM::MxJ, 1, -2);
        Draw();
        const bool column = c.Kind == 2;
        EXPECT_EQ(OutlineSegments(column ? 1.0 : 0.1, column ? 0.3 : 0.35, column ? 0.2 : 1.0), c.Segments);
    }
}

// Consecutive kind-4 members of one element: a jump in the value between
// one's J end and the next one's I end is drawn from the first's diagram
// end to the second's; no jump for equal values or another element.
TEST_F(MemberDiagramTest, KindFourMembersOfOneElementJoinTheirDiagramsByAJump) {
    struct Case {
        const char* Name;
        float NextI;
        int NextElement;
        int Segments;
    };
    const Case cases[] = {
        {"jump of 2", 5, 5, 3},
        {"equal values", 3, 5, 2},
        {"another element", 5, 6, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Puts the model back to one member; without it the push_back below would add another
        // member in every case.
        SetUp();
        model::FeaModelTables& t = model::FeaModel;
        t.FeaMemberCount = 2;
        // Copying an element of a vector into the same vector is allowed, even when push_back has
        // to reallocate.
        t.FeaMember.push_back(t.FeaMember[1]);
        for (int e = 1; e <= 2; ++e) t.FeaMember[static_cast<std::size_t>(e)].Set(FM::Kind, 4);
        t.FeaMember[2].Set(FM::Element, c.NextElement);
        t.FeaMember[1].SetValue(FM::MxI, 1, 2);
        t.FeaMember[1].SetValue(FM::MxJ, 1, -3);  // J end value 3
        t.FeaMember[2].SetValue(FM::MxI, 1, c.NextI);
        t.FeaMember[2].SetValue(FM::MxJ, 1, -c.NextI);
        // MemberFlags stays 0, so neither member adds end segments: two diagram lines are
        // expected, and a third segment can only be the jump.
        Draw();
        EXPECT_EQ(OutlineSegments(0.1, 0.35, 1.0), c.Segments);
        if (c.Segments == 3) {
            std::vector<RecordingGlCalls::Block> lines;
            for (const auto& b : rec.Blocks())
                if (b.Mode == glc::Lines && b.Vertices.size() == 2 && ColourIs(b.Colours[0], 0.1, 0.35, 1.0)) lines.push_back(b);
            // The jump comes after both diagram lines, so lines[0] is the first member's diagram
            // and lines[2] the jump.
            ASSERT_EQ(lines.size(), 3u);
            // From the first member's diagram end (its D_J) to the second's D_I.
            for (int a = 0; a < 3; ++a) EXPECT_NEAR(lines[2].Vertices[0][static_cast<std::size_t>(a)], lines[0].Vertices[1][static_cast<std::size_t>(a)], 1e-5);
            // The differences along all three axes are added up, so the jump needs a real length,
            // whatever its direction.
            EXPECT_GT(std::fabs(lines[2].Vertices[1][1] - lines[2].Vertices[0][1]) + std::fabs(lines[2].Vertices[1][0] - lines[2].Vertices[0][0]) +
                          std::fabs(lines[2].Vertices[1][2] - lines[2].Vertices[0][2]), 0.5);
        }
    }
}

TEST_F(MemberDiagramTest, TyOnBeamsIsAFlatDiagramWithoutLabels) {
    FeaDisplay.FeaComponent = 11;
    model::Settings.Fea3DYazMoment = 1;
    Member().SetValue(FM::TyI, 1, 5);
    Member().SetValue(FM::TyJ, 1, 5);
    // Both the value of 5 and the labels option would call for text here, so its absence is due to
    // the component, not to a threshold.
    Member().Set(FM::MemberFlags, 3);
    Draw();
    EXPECT_EQ(OutlineSegments(0.1, 0.35, 1.0), 0);
    EXPECT_EQ(Texts(), 0);
    const auto fills = Fills();
    ASSERT_EQ(fills.size(), 1u);
    // The second coordinate is the height. It stays at the beam's level of 3, although a value of
    // 5 would move a vertical diagram well away from it.
    EXPECT_NEAR(fills[0].Vertices[0][1], 3, 1e-5);  // D_I on P_I
}

TEST_F(MemberDiagramTest, LabelThresholdsByFamilyAndComponent) {
    model::Settings.Fea3DYazMoment = 1;
    struct Case {
        const char* Name;
        int Kind, Component, Marker;
        float I, J;
        int Texts;
    };
    const Case cases[] = {
        {"beam: under 0.1 not written", 1, 9, 2, 0.05f, -0.05f, 0},
        {"beam: both ends at its line's end", 1, 9, 2, 0.5f, -0.5f, 2},
        {"beam: no J label inside its line", 1, 9, 0, 0.5f, -0.5f, 1},
        {"beam N: more than 1 needed, I end only", 1, 12, 2, 0.5f, 2, 0},
        {"beam N over 1", 1, 12, 2, 2, 2, 1},
        {"column: every non-zero end value", 2, 9, 0, 0.05f, -0.05f, 2},
        {"column N: the I end only", 2, 12, 0, 0.05f, 0.05f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Member().Set(FM::Kind, c.Kind);
        Member().Set(FM::MemberFlags, c.Marker);
        FeaDisplay.FeaComponent = c.Component;
        Member().SetValue(FM::MxI, 1, c.I);
        Member().SetValue(FM::MxJ, 1, c.J);
        // The same number goes into MxI and N, and the component decides which is read, so one
        // table serves moments and axial forces.
        Member().SetValue(FM::N, 1, c.I);
        Draw();
        EXPECT_EQ(Texts(), c.Texts);
    }
    // Without the values option nothing is written.
    model::Settings.Fea3DYazMoment = 0;
    Draw();
    EXPECT_EQ(Texts(), 0);
}

TEST_F(MemberDiagramTest, OnlyTheShownStoreyAndNoWallPanelBeams) {
    Member().SetValue(FM::MxI, 1, 2);
    // The member is on storey 2 while storey 1 is shown: it disappears with the storey filter on
    // and comes back with it off.
    Member().Set(FM::Storey, 2);
    model::Model.CurrentStorey = 1;
    model::Settings.Fea3DOnlyStory = 1;
    Draw();
    EXPECT_TRUE(Fills().empty());
    model::Settings.Fea3DOnlyStory = 0;
    Draw();
    EXPECT_EQ(Fills().size(), 1u);
    // Entry 5 is the fixture beam's element. A non-zero V15 removes its diagram even though the
    // storey filter is off.
    model::Model.BeamTable[5].V15 = 1;
    Draw();
    EXPECT_TRUE(Fills().empty());
}

// Runs without the fixture, so it resets the globals itself at the start and again at the end. It
// draws through DrawFeaStressContours, which with component 9 leads to the member diagrams.
TEST(MemberDiagramsDemo, EveryBeamSegmentAndColumnOfTheDemoModelGetsItsBand) {
    model::FeaModel = model::FeaModelTables{};
    model::Settings = model::ViewerSettings{};
    FeaDisplay = FeaDisplayState{};
    MainState = MainWindowState{};
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model"}));
    std::int32_t failed = 9;
    ReadFeaModel(failed);
    ASSERT_EQ(failed, 0);
    int beams = 0, columns = 0;
    const model::FeaModelTables& t = model::FeaModel;
    for (int m = 1; m <= t.FeaMemberCount; ++m) {
        const FM& r = t.FeaMember[static_cast<std::size_t>(m)];
        const int element = r.Get(FM::Element);
        // Beams with a non-zero V15 get no diagram and must stay out of the expected number.
        // Columns have no such exception.
        if (r.Get(FM::Kind) == 1 && model::Model.BeamTable[element].V15 == 0) ++beams;
        if (r.Get(FM::Kind) == 2) ++columns;
    }
    // Without these two checks a model with no members would pass the comparison of fills with
    // members as 0 = 0.
    ASSERT_GT(beams, 0);
    ASSERT_GT(columns, 0);
    FeaDisplay.FeaComponent = 9;
    FeaDisplay.FeaLoadCase = 1;
    RecordingGlCalls rec;
    SetGlCalls(&rec);
    std::int32_t n = 0;
    DrawFeaStressContours(n);
    SetGlCalls(nullptr);
    int beamFills = 0, columnFills = 0;
    double deepest = 0;
    for (const auto& b : rec.Blocks()) {
        if (b.Mode != glc::Polygon) continue;
        // The fill colour tells the families apart: this one marks columns, the next one beams,
        // and any other polygon is skipped.
        if (ColourIs(b.Colours[0], 1.0, 0.4, 0.25)) ++columnFills;
        if (!ColourIs(b.Colours[0], 0.3, 0.45, 1.0)) continue;
        ++beamFills;
        // Measures the height difference between neighbouring corners, without the closing edge
        // from the last corner to the first. This gives the depth because beam diagrams stand
        // vertically; column fills never reach this loop.
        for (std::size_t v = 0; v + 1 < b.Vertices.size(); ++v)
            deepest = std::max(deepest, std::fabs(b.Vertices[v][1] - b.Vertices[v + 1][1]));
    }
    EXPECT_EQ(beamFills, beams);
    EXPECT_EQ(columnFills, columns);
    // The case's largest member value is drawn 1.9 from its member: the
    // beams' bands, vertical, are at most that deep.
    EXPECT_GT(deepest, 0.1);
    // The small margin absorbs float rounding in the scaled coordinates.
    EXPECT_LE(deepest, 1.9 + 1e-3);
    model::FeaModel = model::FeaModelTables{};
    MainState = MainWindowState{};
}

}  // namespace
}  // namespace virmon

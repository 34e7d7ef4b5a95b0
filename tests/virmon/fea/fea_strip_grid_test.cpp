// The slab strip of a member: the grid's rows and stations from the
// member's width, face offset and the grid spacing, the moment at a grid
// point from its four nearest slab joints, the integration across the
// strip; the banded cell and the solid ring.

#include "virmon/fea/member_strip_grid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/convert.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/fea/beam_strip_animation.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_services.h"
#include "virmon/view3d/gl_calls.h"

namespace virmon {
namespace {

using FJ = model::FeaJointRecord;
using FM = model::FeaMemberRecord;

class StripGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::FeaModel = model::FeaModelTables{};
        model::ResetProjectModel();
        model::Settings = model::ViewerSettings{};
        FeaDisplay = FeaDisplayState{};
        StripGrid = StripGridState{};
        FeaDisplay.FeaLoadCase = 1;
        model::FeaModelTables& t = model::FeaModel;
        t.KoorG.assign(1, {});
        t.FeaGdep.assign(1, {});
        t.FeaMember.assign(1, {});
    }
    void TearDown() override { model::FeaModel = model::FeaModelTables{}; }
    // A slab joint of storey 1 with plate moments M11, M22, M12 in case 1.
    void Joint(float x, float y, float m11, float m22 = 0, float m12 = 0, int storey = 1, int slab = 1) {
        model::FeaModelTables& t = model::FeaModel;
        FJ k;
        k.Set(FJ::X, x);
        k.Set(FJ::Y, y);
        k.Set(FJ::Storey, storey);
        k.Set(FJ::JointSlab, slab);
        t.KoorG.push_back(k);
        model::FeaJointResultRecord r;
        r.SetStress(1, 4, m11);
        r.SetStress(1, 5, m22);
        r.SetStress(1, 6, m12);
        t.FeaGdep.push_back(r);
        t.FeaJointCount = static_cast<std::int32_t>(t.KoorG.size()) - 1;
    }
    // A member of storey 1 from A to B with its axis, offset code and width tags.
    std::int32_t Member(float ax, float ay, float bx, float by, int axis, int code, int width) {
        model::FeaModelTables& t = model::FeaModel;
        FM m;
        m.Set(FM::Storey, 1);
        m.Set(FM::Kind, 7);
        m.SetValue(0, 0, static_cast<float>(axis));
        m.SetValue(1, 0, static_cast<float>(code));
        m.SetValue(8, 0, static_cast<float>(width));
        m.SetValue(4, 20, ax);
        m.SetValue(6, 20, ay);
        m.SetValue(5, 20, bx);
        m.SetValue(7, 20, by);
        t.FeaMember.push_back(m);
        t.FeaMemberCount = static_cast<std::int32_t>(t.FeaMember.size()) - 1;
        return t.FeaMemberCount;
    }
    // The across coordinate of a grid point of a member along X.
    static float Across(int i, int j) { return StripGrid.StripGridPoints(i, j)[1]; }
};

TEST_F(StripGridTest, RowsAndStationsFollowTheWidthTheFacesAndTheSpacing) {
    struct Case {
        const char* Name;
        float Spacing;
        float Bx, By;
        int Axis, Code, Width;
        int Stations, Rows, AxisRow;
        float FirstFace, LastFace;  // across coordinate of rows 1 and R
    };
    const Case cases[] = {
        // 2 / 0.1 = 20 stations plus one; 0.2 / 0.1 = 2, n = m = 3.
        {"width 40 centred, spacing 0.1: three rows each side", 0.1f, 2, 0, 2001, 0, 40, 21, 7, 4, -0.2f, 0.2f},
        // Faces 0.15 each side: 0.15 / 0.1 = 1.5, to even 2, n = m = 3, R = 7; S = 21.
        {"width 30 centred, spacing 0.1: a half spacing goes to even", 0.1f, 2, 0, 2001, 0, 30, 21, 7, 4, -0.15f, 0.15f},
        // Faces 0.35: 3.5 to even 4, n = m = 5, R = 11, axis row 6.
        {"width 70 centred, spacing 0.1: three and a half go to four", 0.1f, 2, 0, 2001, 0, 70, 21, 11, 6, -0.35f, 0.35f},
        {"no first side: the axis row is row 1 on that face", 0.25f, 2, 0, 2001, 300, 30, 9, 3, 1, 0, 0.3f},
        {"an axis below 2000 puts the member on the other side", 0.25f, 2, 0, 1001, 300, 30, 9, 3, 3, -0.3f, 0},
        {"equal ends: length 1, every station and row at A", 0.25f, 0, 0, 2001, 0, 50, 5, 5, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        model::FeaModel.FeaMember.assign(1, {});
        model::Model.Setting10_5 = c.Spacing;
        BuildMemberStripGrid(Member(0, 0, c.Bx, c.By, c.Axis, c.Code, c.Width));
        const StripGridState& g = StripGrid;
        EXPECT_EQ(g.StripStationCount, c.Stations);
        EXPECT_EQ(g.StripRowCount, c.Rows);
        EXPECT_EQ(g.StripAxisRow, c.AxisRow);
        EXPECT_NEAR(Across(0, 1), c.FirstFace, 1e-5);
        EXPECT_NEAR(Across(0, c.Rows), c.LastFace, 1e-5);
        EXPECT_NEAR(Across(c.Stations, g.StripAxisRow), 0, 1e-6);
        EXPECT_NEAR(g.StripGridPoints(c.Stations, g.StripAxisRow)[0], c.Bx, 1e-5);
    }
}

// The member's ends: from its value rows, or with the analysis option flag
// (bit value 1 of the project's analysis option flags) from its trailing end
// coordinates; the existing-building bit of the project options has no say.
TEST_F(StripGridTest, EndsComeFromTheTrailingCoordinatesUnderTheAnalysisOptionFlag) {
    model::Model.Setting10_5 = 0.25f;
    const std::int32_t m = Member(0, 0, 2, 0, 2001, 0, 40);
    FM& r = model::FeaModel.FeaMember[static_cast<std::size_t>(m)];
    r.Set(FM::XI, 1);
    r.Set(FM::YI, 5);
    r.Set(FM::XJ, 4);
    r.Set(FM::YJ, 5);
    struct Case {
        std::int32_t AnalysisFlag, ExistingBit;
        float Ax, Bx, Y;
    };
    for (const Case c : {Case{0, 0, 0, 2, 0}, Case{0, 1, 0, 2, 0}, Case{1, 0, 1, 4, 5}, Case{1, 1, 1, 4, 5}}) {
        SCOPED_TRACE(std::to_string(c.AnalysisFlag) + " " + std::to_string(c.ExistingBit));
        model::Model.OptionFlag2A = c.AnalysisFlag;
        model::Model.OptionBit1 = c.ExistingBit;
        BuildMemberStripGrid(m);
        const StripGridState& g = StripGrid;
        EXPECT_NEAR(g.StripGridPoints(0, g.StripAxisRow)[0], c.Ax, 1e-5);
        EXPECT_NEAR(g.StripGridPoints(g.StripStationCount, g.StripAxisRow)[0], c.Bx, 1e-5);
        EXPECT_NEAR(g.StripGridPoints(0, g.StripAxisRow)[1], c.Y, 1e-5);
    }
}

TEST_F(StripGridTest, GridMomentsComeFromTheNearestJoints) {
    model::Model.Setting10_5 = 0.25f;
    // Along X from (0, 0) to (2, 0), 40 cm wide: the moment across it is M11.
    Joint(0, 0, 7, 99);          // on station 0 of the axis row
    Joint(0.5f, 0.0f, 10);       // aligned with that row, 0.5 away
    Joint(0.0f, 0.3f, 1000);     // across, 0.3 away
    Joint(0.1f, 0.35f, 1000);    // across, 0.364 away
    Joint(0.8f, 0.0f, 20);       // aligned, 0.8 away
    Joint(0, 0, 555, 0, 0, 2);   // another storey
    Joint(0, 0, 555, 0, 0, 1, 0);  // not a slab joint
    const std::int32_t m = Member(0, 0, 2, 0, 2001, 0, 40);
    BuildMemberStripGrid(m);
    const StripGridState& g = StripGrid;
    const int a = g.StripAxisRow;
    // A grid point on a joint takes that joint's moment.
    EXPECT_FLOAT_EQ(g.StripGridMoment(0, a), 7);
    // Without the coinciding joint two of the four nearest lie on the
    // point's own line: they alone carry weight, by 1/d².
    model::FeaModel.FeaGdep[1].SetStress(1, 4, 0);
    model::FeaModel.KoorG[1].Set(FJ::JointSlab, 0);
    BuildMemberStripGrid(m);
    const double w1 = 1 / 0.25, w3 = 1 / 0.64;
    EXPECT_NEAR(g.StripGridMoment(0, a), (w1 * 10 + w3 * 20) / (w1 + w3), 1e-4);
    // The moment about the section across a member along Y is M22; the
    // twisting moment enters along a diagonal.
    model::FeaModelTables& t = model::FeaModel;
    t.KoorG.assign(1, {});
    t.FeaGdep.assign(1, {});
    Joint(0, 0, 3, 5, 2);
    t.FeaMember.assign(1, {});
    BuildMemberStripGrid(Member(0, 0, 0, 2, 1001, 0, 40));
    EXPECT_FLOAT_EQ(g.StripGridMoment(0, g.StripAxisRow), 5);
    t.FeaMember.assign(1, {});
    BuildMemberStripGrid(Member(0, 0, 2, 2, 1001, 0, 40));
    EXPECT_NEAR(g.StripGridMoment(0, g.StripAxisRow), 0.5 * 3 + 0.5 * 5 + 2 * 2 * 0.5, 1e-5);
}

TEST_F(StripGridTest, StationMomentsIntegrateAcrossTheStrip) {
    model::Model.Setting10_5 = 0.1f;
    // Moments rising across the strip, equal along it.
    for (int k = -3; k <= 3; ++k)
        for (int s = 0; s <= 20; ++s) Joint(0.1f * s, 0.0667f * k, static_cast<float>(10 + k));
    BuildMemberStripGrid(Member(0, 0, 2, 0, 2001, 0, 40));
    const StripGridState& g = StripGrid;
    for (int i = 0; i <= g.StripStationCount; ++i) {
        double sum = 0;
        for (int j = 2; j <= g.StripRowCount; ++j)
            sum += std::fabs(Across(i, j) - Across(i, j - 1)) * (g.StripGridMoment(i, j - 1) + g.StripGridMoment(i, j)) / 2;
        EXPECT_NEAR(g.StripStationMoment[static_cast<std::size_t>(i)], sum, 1e-4);
    }
    // About the width times the mean moment.
    EXPECT_NEAR(g.StripStationMoment[0], 0.4 * 10, 0.2);
    // No slab joint near: every moment is 0.
    model::FeaModel.KoorG.assign(1, {});
    model::FeaModel.FeaJointCount = 0;
    BuildMemberStripGrid(1);
    for (float v : g.Moments) EXPECT_EQ(v, 0);
    for (float v : g.StripStationMoment) EXPECT_EQ(v, 0);
}

TEST_F(StripGridTest, CellTakesItsCornersMomentsAndTheRingLiesAroundTheOrigin) {
    model::Model.Setting10_5 = 0.25f;
    Joint(0, 0, 1);
    BuildMemberStripGrid(Member(0, 0, 1, 0, 2001, 0, 50));
    for (int b = 0; b <= 11; ++b) FeaDisplay.FeaLevels[b] = -1 + 0.2f * static_cast<float>(b);
    SetStandardBandColours();
    ScopedGlRecorder rec;
    std::array<FeaPoint, 6> corners{};
    corners[1] = {0, 0, 3};
    corners[2] = {0, 1, 3};
    corners[3] = {1, 1, 3};
    corners[4] = {1, 0, 3};
    DrawBandedGridCell(1, 2, corners);
    EXPECT_FLOAT_EQ(corners[0].X, 1);
    EXPECT_FLOAT_EQ(corners[5].Y, 0);
    // (0,0),(0,1),(1,1) turn clockwise seen from above: the normal is turned up.
    const auto normals = rec.Recorder.Named("Normal");
    ASSERT_FALSE(normals.empty());
    EXPECT_FLOAT_EQ(static_cast<float>(normals[0].Reals[1]), 1);
    EXPECT_FALSE(rec.Recorder.Blocks().empty());

    rec.Recorder.Calls.clear();
    DrawSolidTorus(0.02, 0.5, 8, 36);
    const auto blocks = rec.Recorder.Blocks();
    ASSERT_EQ(blocks.size(), 36u);
    for (const auto& b : blocks) {
        EXPECT_EQ(b.Mode, glc::QuadStrip);
        ASSERT_EQ(b.Vertices.size(), 18u);
        for (const auto& v : b.Vertices) {
            const double rr = std::hypot(v[0], v[1]);
            EXPECT_GE(rr, 0.48 - 1e-6);
            EXPECT_LE(rr, 0.52 + 1e-6);
            EXPECT_LE(std::fabs(v[2]), 0.02 + 1e-6);
        }
    }
}

TEST(SweepFrames, FollowTheContourBuildTime) {
    struct Case {
        double Ms;
        int Frames;
    };
    for (const Case c : {Case{250, 4}, Case{90, 10}, Case{100, 10}, Case{1000, 3}, Case{285, 4}, Case{300, 3}, Case{150, 7}})
        EXPECT_EQ(SweepFrameCount(c.Ms), c.Frames) << c.Ms;
}

// The end moments written at the diagram's ends: kN·m with the project's
// factor when moments are shown in kN, else t·m, three decimals.
TEST(StripEndLabels, InTheProjectsMomentUnit) {
    const model::OptionsState saved = model::Options;
    struct Case {
        float Switch, Factor, Moment;
        const char* Text;
    };
    for (const Case c : {Case{1, 9.81f, 2.5f, "24.525"}, Case{0, 9.81f, 2.5f, "2.500"}, Case{1, 10, -1.25f, "-12.500"},
                         Case{0, 10, 0, "0.000"}}) {
        model::Options.Value[3][1] = c.Switch;
        model::Options.Value[28][2] = c.Factor;
        EXPECT_EQ(StripEndMomentLabel(c.Moment), c.Text) << c.Switch << " " << c.Moment;
    }
    model::Options = saved;
}

TEST(DemoStrip, BeamStripOfTheDemoTakesItsJointsMoments) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-strips"}));
    model::FeaModel = model::FeaModelTables{};
    FeaDisplay = FeaDisplayState{};
    FeaDisplay.FeaLoadCase = 1;
    std::int32_t failed = 9;
    ReadFeaModel(failed);
    ASSERT_EQ(failed, 0);
    // The spacing is the project's.
    ASSERT_FLOAT_EQ(model::Model.Setting10_5, 0.25f);
    const std::int32_t record = BeamStripRecord(1);
    ASSERT_GT(record, 0);
    const FM& m = model::FeaModel.FeaMember[static_cast<std::size_t>(record)];
    BuildMemberStripGrid(record);
    const StripGridState& g = StripGrid;
    const int width = model::Model.BeamTable[1].Width;
    const double half = width / 200.0;
    const int side = static_cast<int>(std::nearbyint(half / 0.25)) + 1;
    EXPECT_EQ(g.StripRowCount, 2 * side + 1);
    const float dx = m.Value(5, 20) - m.Value(4, 20), dy = m.Value(7, 20) - m.Value(6, 20);
    EXPECT_EQ(g.StripStationCount, static_cast<int>(std::floor(std::hypot(dx, dy) / 0.25f)) + 1);
    // The beam starts on a slab joint of its storey: that joint's moment
    // in the beam's direction.
    std::int32_t start = 0;
    const model::FeaModelTables& t = model::FeaModel;
    for (std::int32_t j = 1; j <= t.FeaJointCount && start == 0; ++j) {
        const FJ& k = t.KoorG[static_cast<std::size_t>(j)];
        if (k.Get(FJ::Storey) == m.Get(FM::Storey) && k.Get(FJ::X) == m.Value(4, 20) && k.Get(FJ::Y) == m.Value(6, 20)) start = j;
    }
    ASSERT_GT(start, 0);
    const float along = std::fabs(dx) > std::fabs(dy) ? t.FeaGdep[static_cast<std::size_t>(start)].Stress(1, 4)
                                                      : t.FeaGdep[static_cast<std::size_t>(start)].Stress(1, 5);
    EXPECT_NE(along, 0);
    EXPECT_NEAR(g.StripGridMoment(0, g.StripAxisRow), along, 1e-4);
}

// The same demo beam with a spacing of 0.1 m read from the project text: a
// 5 m span 30 cm wide, centred. 5 / 0.1 = 50 spacings, 51 stations; each
// face 0.15 m off the axis, 1.5 spacings, to even 2, so 3 rows a side and 7
// in all.
TEST(DemoStrip, ASpacingOfATenthGivesWholeStationsAndHalfRowsToEven) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-strips-tenth"}));
    model::FeaModel = model::FeaModelTables{};
    FeaDisplay = FeaDisplayState{};
    FeaDisplay.FeaLoadCase = 1;
    std::int32_t failed = 9;
    ReadFeaModel(failed);
    ASSERT_EQ(failed, 0);
    ASSERT_FLOAT_EQ(model::Model.Setting10_5, 0.1f);
    const std::int32_t record = BeamStripRecord(1);
    ASSERT_GT(record, 0);
    const FM& m = model::FeaModel.FeaMember[static_cast<std::size_t>(record)];
    ASSERT_EQ(rt::CInt(m.Value(8, 0)), 30);
    ASSERT_EQ(rt::CInt(m.Value(1, 0)), 0);
    const float dx = m.Value(5, 20) - m.Value(4, 20), dy = m.Value(7, 20) - m.Value(6, 20);
    ASSERT_NEAR(std::hypot(dx, dy), 5.0, 1e-6);
    BuildMemberStripGrid(record);
    EXPECT_EQ(StripGrid.StripStationCount, 51);
    EXPECT_EQ(StripGrid.StripRowCount, 7);
    EXPECT_EQ(StripGrid.StripAxisRow, 4);
}

}  // namespace
}  // namespace virmon

// The finite-element scene list through the recording facade: the
// displacement magnification, the shell elements' edges and fills, the
// joints it marks, and the scene of the demo's model.

#include <gtest/gtest.h>

#include <cmath>

#include "model/project/isolated_columns.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_member_tables.h"
#include "virmon/fea/fea_services.h"
#include "virmon/report/graphic_report_file.h"
#include "virmon/seismic/fea_vector_file.h"
#include "virmon/seismic/seismic_values.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/gl_calls.h"

namespace virmon {
namespace {

using FM = model::FeaMeshRecord;
using FJ = model::FeaJointRecord;

class FeaSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::FeaModel = model::FeaModelTables{};
        model::ResetProjectModel();
        model::Settings = model::ViewerSettings{};
        FeaDisplay = FeaDisplayState{};
        GraphicReport.ReportFlag = 0;
        SetGlCalls(&rec);
    }
    void TearDown() override {
        SetGlCalls(nullptr);
        model::FeaModel = model::FeaModelTables{};
        FeaTables = FeaModelTables{};
        FeaVectors = FeaVectorState{};
        rt::Files.CloseAll();
    }
    // A quadrilateral (joints 1..4) and a triangle (4, 3, 5) on storey 1,
    // storey levels 0 and 3.
    void SmallModel() {
        model::FeaModelTables& t = model::FeaModel;
        t.FeaJointCount = 5;
        t.FeaMeshCount = 2;
        t.KoorG.assign(6, {});
        t.FeaGdep.assign(6, {});
        const float xy[6][2] = {{0, 0}, {0, 0}, {4, 0}, {4, 3}, {0, 3}, {2, 5}};
        for (int j = 1; j <= 5; ++j) {
            t.KoorG[static_cast<std::size_t>(j)].Set(FJ::X, xy[j][0]);
            t.KoorG[static_cast<std::size_t>(j)].Set(FJ::Y, xy[j][1]);
            t.KoorG[static_cast<std::size_t>(j)].Set(FJ::Z, 3.0f);
            t.KoorG[static_cast<std::size_t>(j)].Set(FJ::Storey, 1);
        }
        t.MeshG.assign(3, {});
        const int corners[3][4] = {{0, 0, 0, 0}, {1, 2, 3, 4}, {4, 3, 5, 0}};
        for (int m = 1; m <= 2; ++m) {
            FM& e = t.MeshG[static_cast<std::size_t>(m)];
            e.Set(FM::I1, corners[m][0]);
            e.Set(FM::I2, corners[m][1]);
            e.Set(FM::I3, corners[m][2]);
            e.Set(FM::I4, corners[m][3]);
            e.Set(FM::Storey, 1);
            e.Set(FM::Kind, 3);
            e.Set(FM::Slab, 1);
        }
        t.MeshG[2].Set(FM::Flags, 2);  // hides the triangle's edge from its last corner to the first
        model::Model.StoreyCount = 1;
        model::Model.StoreyTable[1].Level = 3;
        for (int c = 0; c <= 20; ++c)
            for (int a = 1; a <= 3; ++a) t.FeaMaxDisp[c][a] = 0.00001f;
    }
    RecordingGlCalls rec;
};

struct ScaleCase {
    const char* Name;
    int Component, LoadCase, Displacement;
    float MaxX, MaxZ;
    float Expected;
};

TEST_F(FeaSceneTest, DisplacementMagnificationFollowsTheCaseTheComponentAndTheOptions) {
    const ScaleCase cases[] = {
        {"dead load, horizontal largest", 1, 1, 1, 0.01f, 0.001f, 0.9f / 0.01f},
        {"vertical largest: the target stays", 1, 1, 1, 0.001f, 0.01f, 0.9f / 0.01f},
        {"seismic case: a tenth of the height, at least 0.9", 1, 9, 1, 0.01f, 0, 0.9f / 0.01f},
        {"frame forces are drawn undeformed", 8, 1, 1, 0.01f, 0, 0},
        {"displacement drawing off", 1, 1, 0, 0.01f, 0, 0},
        {"a tiny displacement is cut to 3000", 1, 1, 1, 0.0001f, 0, 3000},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        SmallModel();
        model::FeaModel.FeaMaxDisp[c.LoadCase][1] = c.MaxX;
        model::FeaModel.FeaMaxDisp[c.LoadCase][3] = std::max(c.MaxZ, 0.00001f);
        FeaDisplay.FeaComponent = c.Component;
        model::Settings.FeaDisplacement = c.Displacement;
        EXPECT_NEAR(FeaDisplacementScale(1, c.LoadCase), c.Expected, 1e-3f * std::max(1.0f, c.Expected));
    }
}

// Only the shown storey (1, levels 0 and 3): the target is a fifth of its
// height, 0.6, over the larger of its joints' horizontal moves, unless the
// vertical one over 0.5 is larger (then that move with the target 0.5).
// dx 0.006, dy 0.002, dz 0.004: 0.008 is not above 0.006 / 0.6 = 0.01, k =
// 0.6 / 0.006 = 100; dz 0.01: 0.02 > 0.01, k = 0.5 / 0.01 = 50; nothing
// moving: each maximum starts at 0.001, 0.002 > 0.00167, k = 0.5 / 0.001 =
// 500. A chosen mode (whole model): its largest move 0.02 with the seismic
// target 0.1 x 3 raised to 0.9, k = 45, whatever the case maxima hold.
TEST_F(FeaSceneTest, MagnificationOfTheShownStoreyAndOfAMode) {
    struct Case {
        const char* Name;
        int OnlyStorey, Mode, LoadCase;
        float Dx, Dy, Dz;
        float Expected;
    };
    const Case cases[] = {
        {"storey, horizontal", 1, 0, 1, 0.006f, 0.002f, 0.004f, 100},
        {"storey, vertical", 1, 0, 1, 0.006f, 0.002f, 0.01f, 50},
        {"storey, nothing moves", 1, 0, 1, 0, 0, 0, 500},
        {"mode", 0, 2, 20, 0.006f, 0.002f, 0.004f, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        SmallModel();
        model::FeaModelTables& t = model::FeaModel;
        for (int j = 1; j <= 5; ++j) {
            const float f = j == 3 ? 1.0f : 0.5f;  // joint 3 moves most
            t.FeaGdep[static_cast<std::size_t>(j)].SetDisp(c.LoadCase, 1, -f * c.Dx);
            t.FeaGdep[static_cast<std::size_t>(j)].SetDisp(c.LoadCase, 2, f * c.Dy);
            t.FeaGdep[static_cast<std::size_t>(j)].SetDisp(c.LoadCase, 3, -f * c.Dz);
        }
        t.FeaMaxDisp[c.LoadCase][1] = 1;  // the case maxima play no part here
        FeaDisplay.FeaComponent = 1;
        FeaDisplay.FeaMode = c.Mode;
        FeaDisplay.FeaModeDispMax = 0.02f;
        model::Settings.Fea3DOnlyStory = c.OnlyStorey;
        model::Settings.FeaDisplacement = 1;
        EXPECT_NEAR(FeaDisplacementScale(1, c.LoadCase), c.Expected, 1e-3f * c.Expected);
    }
}

// Isolation is the project's: the columns standing on isolators, as the
// start-up counts them from the column table; the model's isolator elements
// alone do not make a building isolated.
TEST_F(FeaSceneTest, IsolatedBuildingIsMagnifiedAsIfItMovedFiveCentimetres) {
    SmallModel();
    model::FeaModelTables& t = model::FeaModel;
    t.FeaMemberCount = 1;
    t.FeaMember.assign(2, {});
    t.FeaMember[1].Set(model::FeaMemberRecord::Kind, 8);
    t.FeaMaxDisp[1][1] = 0.01f;
    FeaDisplay.FeaComponent = 1;
    const SeismicValueState kept = SeismicValues;
    model::Model.ColumnDivisor = 100;
    model::Model.ColumnCount = model::Model.ColumnTotal = 1;
    model::Model.ColumnTable[1].Number = 101;
    SeismicValues.IsolatorCount = model::IsolatedColumnsOf(model::Model).Count;
    ASSERT_EQ(SeismicValues.IsolatorCount, 0);
    EXPECT_NEAR(FeaDisplacementScale(1, 1), 0.9f / 0.01f, 1e-2f);
    model::Model.ColumnTable[1].V20 = 1;  // an isolator under the column: its code and count
    model::Model.ColumnTable[1].V21 = 1;
    SeismicValues.IsolatorCount = model::IsolatedColumnsOf(model::Model).Count;
    ASSERT_EQ(SeismicValues.IsolatorCount, 1);
    EXPECT_NEAR(FeaDisplacementScale(1, 1), 10.0f, 1e-4f);
    SeismicValues = kept;
}

TEST_F(FeaSceneTest, UnstressedSceneFillsEveryElementAndSkipsTheHiddenEdge) {
    SmallModel();
    FeaDisplay.FeaComponent = 0;
    FeaDisplay.FeaLoadCase = 1;
    model::Settings.FeaDisplacement = 0;
    std::int32_t n = 1;
    DrawFeaStressContours(n);
    EXPECT_EQ(n, 2);
    const auto lists = rec.Named("NewList");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Ints[0], 2);
    ASSERT_GE(lists[0].Ints.size(), 2u);
    EXPECT_EQ(lists[0].Ints[1], 0x1301);  // compiled and drawn at once
    int polygons = 0, edges = 0;
    for (const auto& b : rec.Blocks()) {
        if (b.Mode == glc::Polygon) ++polygons;
        if (b.Mode == glc::Lines && b.Colours.size() == 2 && std::fabs(b.Colours[0][0] - 0.4) < 1e-6 &&
            std::fabs(b.Colours[0][1] - 0.5) < 1e-6)
            ++edges;
    }
    EXPECT_EQ(polygons, 2);
    EXPECT_EQ(edges, 4 + 2);  // the triangle's edge 1 is hidden
    // The closing corner is written back, and every corner joint is marked.
    EXPECT_EQ(model::FeaModel.MeshG[1].Get(FM::I0), 4);
    EXPECT_EQ(model::FeaModel.MeshG[2].Get(FM::I0), 5);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(FeaDisplay.FeaJointDrawn[static_cast<std::size_t>(j)], 1) << j;
}

TEST_F(FeaSceneTest, OnlyTheShownStoreyIsDrawnWhenAsked) {
    SmallModel();
    model::FeaModel.MeshG[2].Set(FM::Storey, 2);
    model::Settings.Fea3DOnlyStory = 1;
    model::Model.CurrentStorey = 1;
    FeaDisplay.FeaComponent = 0;
    std::int32_t n = 1;
    DrawFeaStressContours(n);
    int polygons = 0;
    for (const auto& b : rec.Blocks())
        if (b.Mode == glc::Polygon) ++polygons;
    EXPECT_EQ(polygons, 1);
    EXPECT_EQ(FeaDisplay.FeaJointDrawn[5], 0);
}

TEST_F(FeaSceneTest, DemoModelSceneDrawsPlateBandsAndMarksTheJointsOfItsElements) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model"}));
    std::int32_t failed = 9;
    ReadFeaModel(failed);
    ASSERT_EQ(failed, 0);
    rec.Calls.clear();
    FeaDisplay.FeaComponent = 1;
    FeaDisplay.FeaLoadCase = 1;
    model::Settings.FeaDisplacement = 1;
    std::int32_t n = 1;
    DrawFeaStressContours(n);
    EXPECT_GT(FeaDisplay.FeaDispScale, 0);
    int marked = 0;
    for (std::uint8_t b : FeaDisplay.FeaJointDrawn) marked += b;
    EXPECT_GT(marked, 0);
    // Band fills: polygons drawn in the band colours.
    int bands = 0;
    for (const auto& b : rec.Blocks())
        if (b.Mode == glc::Polygon) ++bands;
    EXPECT_GT(bands, model::FeaModel.FeaMeshCount / 2);
    EXPECT_EQ(rec.Named("NewList").size(), 1u);
    EXPECT_EQ(rec.Named("EndList").size(), 1u);
}

}  // namespace
}  // namespace virmon

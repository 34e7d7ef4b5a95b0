// The contour pictures: plate contours of the model and the stair view's
// bands, drawn through the recording facade.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/results/stair_mesh_file.h"
#include "model/settings/viewer_settings.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/plate_contours.h"
#include "virmon/fea/stair_contours.h"
#include "virmon/report/graphic_report_file.h"
#include "virmon/view3d/gl_calls.h"

namespace virmon {
namespace {

using JR = model::FeaJointResultRecord;
using SJ = model::StairJointRecord;

class ContourTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::FeaModel = model::FeaModelTables{};
        model::StairMesh = model::StairMeshTables{};
        model::ResetProjectModel();
        model::Settings = model::ViewerSettings{};
        FeaDisplay = FeaDisplayState{};
        GraphicReport.ReportFlag = 0;
    }
    void TearDown() override {
        model::FeaModel = model::FeaModelTables{};
        model::StairMesh = model::StairMeshTables{};
    }
    // A triangle and a quadrilateral on storey 1, joints 1..5.
    void PlateModel(float value) {
        model::FeaModelTables& t = model::FeaModel;
        t.FeaJointCount = 5;
        t.FeaMeshCount = 2;
        t.FeaCaseCount = 12;
        t.KoorG.assign(6, {});
        t.FeaGdep.assign(6, {});
        const float xy[6][2] = {{0, 0}, {0, 0}, {4, 0}, {4, 3}, {0, 3}, {2, 5}};
        for (int j = 1; j <= 5; ++j) {
            t.KoorG[static_cast<std::size_t>(j)].Set(model::FeaJointRecord::X, xy[j][0]);
            t.KoorG[static_cast<std::size_t>(j)].Set(model::FeaJointRecord::Y, xy[j][1]);
            t.KoorG[static_cast<std::size_t>(j)].Set(model::FeaJointRecord::Z, 3.0f);
            t.KoorG[static_cast<std::size_t>(j)].Set(model::FeaJointRecord::Storey, 1);
            t.KoorG[static_cast<std::size_t>(j)].Set(model::FeaJointRecord::JointSlab, 1);
            t.FeaGdep[static_cast<std::size_t>(j)].SetStress(1, 4, value + 0.01f * static_cast<float>(j));
        }
        t.MeshG.assign(3, {});
        const int corners[3][4] = {{0, 0, 0, 0}, {1, 2, 3, 4}, {4, 3, 5, 0}};
        for (int m = 1; m <= 2; ++m) {
            model::FeaMeshRecord& e = t.MeshG[static_cast<std::size_t>(m)];
            e.Set(model::FeaMeshRecord::I1, corners[m][0]);
            e.Set(model::FeaMeshRecord::I2, corners[m][1]);
            e.Set(model::FeaMeshRecord::I3, corners[m][2]);
            e.Set(model::FeaMeshRecord::I4, corners[m][3]);
            e.Set(model::FeaMeshRecord::Storey, 1);
            e.Set(model::FeaMeshRecord::Kind, m == 1 ? 3 : 2);
        }
        model::Model.CurrentStorey = 1;
        FeaDisplay.FeaComponent = 1;
        FeaDisplay.FeaLoadCase = 1;
        FeaDisplay.TopBarPage = 1;
    }
    std::vector<RecordingGlCalls::Block> Polygons(const RecordingGlCalls& r) {
        std::vector<RecordingGlCalls::Block> out;
        for (const auto& b : r.Blocks())
            if (b.Mode == glc::Polygon) out.push_back(b);
        return out;
    }
};

TEST_F(ContourTest, PlateElementsFilledBandByBandTriangleAndQuad) {
    PlateModel(3);
    ScopedGlRecorder rec;
    float scale = 0;
    DrawFeaPlateContours(scale);
    const auto polygons = Polygons(rec.Recorder);
    ASSERT_GE(polygons.size(), 2u);
    // Every band polygon of the quadrilateral lies in its plane (model Z 3 is
    // the graphics library's second axis) and is coloured by a band / 655.
    for (const auto& p : polygons) {
        for (const auto& v : p.Vertices) EXPECT_FLOAT_EQ(static_cast<float>(v[1]), 3.0f);
        bool known = false;
        for (int b = 0; b <= 11; ++b)
            known |= std::fabs(p.Colours[0][0] - FeaDisplay.FeaBandColour[b][0] / 655.0) < 1e-6 &&
                     std::fabs(p.Colours[0][1] - FeaDisplay.FeaBandColour[b][1] / 655.0) < 1e-6;
        EXPECT_TRUE(known);
    }
    // Gs paints only plates (kind 3 and above): the wall triangle is left out.
    FeaDisplay.FeaComponent = 7;
    model::Model.SubgradeModulus = 100;
    for (int j = 1; j <= 5; ++j) model::FeaModel.FeaGdep[static_cast<std::size_t>(j)].SetDisp(1, 3, -0.001f * static_cast<float>(j));
    rec.Recorder.Calls.clear();
    DrawFeaPlateContours(scale);
    for (const auto& p : Polygons(rec.Recorder))
        for (const auto& v : p.Vertices) EXPECT_LE(v[2], 3.0 + 1e-6);  // no point of the triangle's tip (Y 5)
}

// Before each element is filled: a wall panel's mesh (an owner) is lit on
// both sides, a base plate (kind 3 below storey 1, finite-element option
// off) and a floor slab's mesh on one side, any other element keeps the
// light model as it stands.
TEST_F(ContourTest, EachElementSetsTheLightModelItsKindAsks) {
    struct Case {
        const char* Name;
        int Owner, Kind, Storey, Slab, OptionFlag;
        std::vector<std::int64_t> TwoSide;
    };
    const Case cases[] = {
        {"wall panel", 5, 2, 1, 0, 0, {1}},
        {"base plate", 0, 3, 0, 0, 0, {0}},
        {"base plate with the option: by its slab", 0, 3, 0, 1, 1, {0}},
        {"base plate with the option, no slab: unchanged", 0, 3, 0, 0, 1, {}},
        {"floor slab", 0, 3, 1, 1, 0, {0}},
        {"other element: unchanged", 0, 4, 1, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        PlateModel(3);
        model::FeaModel.FeaMeshCount = 1;
        model::FeaMeshRecord& e = model::FeaModel.MeshG[1];
        e.Set(model::FeaMeshRecord::Owner, c.Owner);
        e.Set(model::FeaMeshRecord::Kind, c.Kind);
        e.Set(model::FeaMeshRecord::Storey, c.Storey);
        e.Set(model::FeaMeshRecord::Slab, c.Slab);
        model::Model.OptionFlag2A = c.OptionFlag;
        model::Model.CurrentStorey = c.Storey;
        ScopedGlRecorder rec;
        float scale = 0;
        DrawFeaPlateContours(scale);
        std::vector<std::int64_t> seen;
        for (const auto& call : rec.Recorder.Named("LightModelTwoSide")) seen.push_back(call.Ints.at(0));
        EXPECT_EQ(seen, c.TwoSide);
        EXPECT_FALSE(Polygons(rec.Recorder).empty());
    }
}

TEST_F(ContourTest, OneBandElementIsOnePolygonAndReportColoursAreBrighter) {
    PlateModel(0);
    model::FeaModel.FeaMeshCount = 1;
    // Values 1..4 at the corners of the quadrilateral, one more joint far away
    // so the levels span beyond them; the quad's corners then share a band.
    for (int j = 1; j <= 4; ++j) model::FeaModel.FeaGdep[static_cast<std::size_t>(j)].SetStress(1, 4, 5.0f);
    model::FeaModel.FeaGdep[5].SetStress(1, 4, -15.0f);
    ScopedGlRecorder rec;
    float scale = 0;
    DrawFeaPlateContours(scale);
    auto polygons = Polygons(rec.Recorder);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].Vertices.size(), 4u);
    const double screen = polygons[0].Colours[0][0];
    GraphicReport.ReportFlag = 1;
    rec.Recorder.Calls.clear();
    DrawFeaPlateContours(scale);
    polygons = Polygons(rec.Recorder);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_NEAR(polygons[0].Colours[0][0] / screen, 655.0 / 256.0, 1e-4);
    EXPECT_FALSE(rec.Recorder.Named("Disable").empty());  // the report picture is unlit
    GraphicReport.ReportFlag = 0;
}

TEST_F(ContourTest, DiaphragmMarkersKeepTheEarlierExtremesWithoutAFreeSlabJoint) {
    PlateModel(2);
    FeaDisplay.TopBarPage = 3;
    FeaDisplay.FeaComponent = 4;
    FeaDisplay.FeaLoadCase = 9;
    for (int j = 1; j <= 5; ++j) model::FeaModel.FeaGdep[static_cast<std::size_t>(j)].SetStress(9, 1, static_cast<float>(j));
    ScopedGlRecorder rec;
    float scale = 0;
    DrawFeaPlateContours(scale);
    EXPECT_EQ(FeaDisplay.FeaGmaxJoint, 5);
    EXPECT_EQ(FeaDisplay.FeaGminJoint, 1);
    int poles = 0;
    for (const GlCall& c : rec.Recorder.Named("LineWidth")) poles += c.Reals.at(0) == 3;
    EXPECT_EQ(poles, 2);
    // A storey without free slab joints: the poles and spheres stand at the
    // earlier picture's joints, the largest at joint 5 (2, 5, level 3: the
    // sphere's centre (2, 3 + 1.5, 5) in the picture's axes), the smallest
    // at joint 1 (0, 0: centre (0, 4.5, 0)).
    for (int j = 1; j <= 5; ++j) model::FeaModel.KoorG[static_cast<std::size_t>(j)].Set(model::FeaJointRecord::JointSlab, 0);
    rec.Recorder.Calls.clear();
    DrawFeaPlateContours(scale);
    EXPECT_EQ(FeaDisplay.FeaGmaxJoint, 5);
    EXPECT_EQ(FeaDisplay.FeaGminJoint, 1);
    poles = 0;
    for (const GlCall& c : rec.Recorder.Named("LineWidth")) poles += c.Reals.at(0) == 3;
    EXPECT_EQ(poles, 2);
    const std::vector<GlCall> centres = rec.Recorder.Named("Translate");
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_EQ(centres[0].Reals, (std::vector<double>{2, 4.5, 5}));
    EXPECT_EQ(centres[1].Reals, (std::vector<double>{0, 4.5, 0}));
    // Before any picture found one, both stand at joint 0 (the origin).
    FeaDisplay.FeaGmaxJoint = FeaDisplay.FeaGminJoint = 0;
    rec.Recorder.Calls.clear();
    DrawFeaPlateContours(scale);
    poles = 0;
    for (const GlCall& c : rec.Recorder.Named("LineWidth")) poles += c.Reals.at(0) == 3;
    EXPECT_EQ(poles, 2);
}

// ---- Stair bands ----

class StairBandsTest : public ContourTest {
protected:
    // n joints of group 1 on storey 1 with M11 values.
    void Joints(const std::vector<float>& values) {
        model::StairMeshTables& t = model::StairMesh;
        t.StairJointCount = static_cast<std::int32_t>(values.size());
        t.KoorMer.assign(values.size() + 1, {});
        for (std::size_t j = 1; j <= values.size(); ++j) {
            t.KoorMer[j].Set(SJ::StairGroup, 1);
            t.KoorMer[j].Set(SJ::Storey, 1);
            t.KoorMer[j].Set(SJ::Moment11G, values[j - 1]);
        }
        FeaDisplay.FeaComponent = 1;
        FeaDisplay.FeaLoadCase = 1;
    }
};

TEST_F(StairBandsTest, LevelsFromTheExamples) {
    Joints({0, 0, 0});
    std::array<float, 12> L = StairContourLevels(1, 1);
    EXPECT_NEAR(L[1], -0.9f, 1e-6);
    EXPECT_NEAR(L[2], -0.7f, 1e-6);
    EXPECT_NEAR(L[10], 1.0f, 1e-6);
    EXPECT_EQ(FeaDisplay.FeaLevels[0], 0);
    // All equal to 3: the range 0 .. 6, levels 0.6 .. 6.3; every value lies on
    // level 5, nothing is counted, and the pass on shares of 0 keeps L1 = 0.6
    // and puts L10 at L1 + 0.3: step 0.3 / 9, L0 = 0.6 - 0.05 / 3.
    Joints({3, 3, 3});
    L = StairContourLevels(1, 1);
    EXPECT_NEAR(L[1], 0.6f, 1e-5);
    EXPECT_NEAR(L[10], 0.9f, 1e-5);
    EXPECT_NEAR(FeaDisplay.FeaLevels[0], 0.6f - 0.05f / 3, 1e-5);
    // Levels straddling zero get a zero level.
    std::vector<float> spread;
    for (int k = 0; k < 100; ++k) spread.push_back(-4.95f + 0.1f * static_cast<float>(k));
    Joints(spread);
    L = StairContourLevels(1, 1);
    bool zero = false;
    for (int i = 1; i <= 10; ++i) zero |= L[static_cast<std::size_t>(i)] == 0;
    EXPECT_TRUE(zero);
    // One value apart from a crowd: the narrowing stops after at most 40 passes.
    std::vector<float> crowd(200, 1.0f);
    for (std::size_t k = 0; k < crowd.size(); ++k) crowd[k] += 1e-4f * static_cast<float>(k);
    crowd.push_back(100);
    Joints(crowd);
    L = StairContourLevels(1, 1);
    EXPECT_LT(L[10] - L[1], 10);
    EXPECT_FLOAT_EQ(FeaDisplay.FeaLevels[5], L[5]);
    // Another group's joints do not count; a joint of no component keeps the value.
    float v = 7;
    FeaDisplay.FeaComponent = 4;
    StairJointValue(1, v);
    EXPECT_EQ(v, 7);
}

TEST_F(StairBandsTest, DemoStairDrawsItsBandsAndTheirBoundaries) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--stair-model"}));
    ASSERT_EQ(model::ReadStairMeshFile(model::Paths.ProjectBasePath + ".Stair", model::Model.FloorCount, model::StairMesh).Result,
              model::StairReadOutcome::Read);
    FeaDisplay.FeaComponent = 2;
    FeaDisplay.FeaLoadCase = 1;
    ScopedGlRecorder rec;
    DrawStairContourBands(0, 1, 1);
    const auto polygons = Polygons(rec.Recorder);
    EXPECT_GT(polygons.size(), 8u);  // more pieces than the 8 elements: the moment varies along the flight
    for (const auto& b : rec.Recorder.Blocks()) EXPECT_NE(b.Mode, glc::Lines);
    model::Settings.FeaGridDraw = 1;
    rec.Recorder.Calls.clear();
    DrawStairContourBands(0, 1, 1);
    int lines = 0;
    for (const auto& b : rec.Recorder.Blocks()) lines += b.Mode == glc::Lines && !b.Vertices.empty();
    EXPECT_GT(lines, 0);
    // Deflected by the scale: the flight sags below its straight line.
    const auto lowest = [&](float scale) {
        rec.Recorder.Calls.clear();
        DrawStairContourBands(scale, 1, 1);
        double low = 1e9;
        for (const auto& p : Polygons(rec.Recorder))
            for (const auto& v : p.Vertices) low = std::min(low, v[1] - 0.75 * v[2]);
        return low;
    };
    EXPECT_LT(lowest(100), lowest(0) - 0.1);
}

// The stair's list lights its free-edge bands on both sides; every mesh
// element then turns its normal up and is lit on its front side only.
TEST_F(StairBandsTest, DemoStairElementsAreLitOnOneSideAfterTheTwoSidedEdges) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--stair-model"}));
    ASSERT_EQ(model::ReadStairMeshFile(model::Paths.ProjectBasePath + ".Stair", model::Model.FloorCount, model::StairMesh).Result,
              model::StairReadOutcome::Read);
    const model::StairMeshTables& t = model::StairMesh;
    std::size_t elements = 0;
    for (std::int32_t k = 1; k <= t.StairMeshCount; ++k) {
        const model::StairMeshRecord& e = t.MeshMer[static_cast<std::size_t>(k)];
        elements += e.Get(model::StairMeshRecord::StairGroup) == 1 && e.Get(model::StairMeshRecord::Storey) == 1;
    }
    ASSERT_GT(elements, 0u);
    FeaDisplay.FeaComponent = 1;
    FeaDisplay.FeaLoadCase = 1;
    ScopedGlRecorder rec;
    Gl().LightModelTwoSide(true);
    DrawStairContourBands(0, 1, 1);
    std::vector<std::int64_t> seen;
    for (const auto& call : rec.Recorder.Named("LightModelTwoSide")) seen.push_back(call.Ints.at(0));
    std::vector<std::int64_t> expected(elements + 1, 0);
    expected[0] = 1;
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace virmon

// The 3D displaced frame from a small line model: the deformation scale of
// each case, the hinge display's scale and hinges, the infill-wall struts by
// the sign of the phase, the ends without joints, the joint table; the
// animation phases; the joint read-out under the mouse.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/project/working_folder.h"
#include "model/results/fea_model_file.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "support/temp_folder.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "platform/gui/controls_lists.h"
#include "virmon/displacements/animation_control.h"
#include "virmon/displacements/displaced_frame_3d.h"
#include "virmon/displacements/fea_joint_match.h"
#include "virmon/displacements/joint_readout.h"
#include "virmon/displacements/line_model.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/fea/fea_view_lists.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {
namespace {

class DisplacedFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        LineModel = DisplacedLineModel{};
        DisplacedFrame = DisplacedFrameState{};
        MainState = MainWindowState{};
        MainEvents = MainEventState{};
        model::SeismicResults = model::SeismicResultsState{};
        model::ResultFiles = model::ResultFileState{};
        model::Paths.ProjectBasePath = dir.File("P");
        LineModel.CaseDisplacementPeaks.assign(41, {0.0, 0.0});
        // Extents 10 m by 5 m in a picture of 540 x 300 usable pixels: 40 px/m.
        LineModel.MinX = 0;
        LineModel.MaxX = 10;
        LineModel.MinY = 0;
        LineModel.MaxY = 5;
        MainState.PlanWidth = 540;
        MainState.PlanHeight = 300;
        LineModel.JointDisplacementTable.assign(10, JointDisplacementRow{});
        model::SeismicResults.JointCount = 4;
    }
    // ".DIS" of one case block of S records, filled from `values` (record r at r - 1).
    void WriteDisplacements(const std::vector<float>& values) {
        testing_support::WriteFile(dir.File("P.DIS"),
                                   std::string(reinterpret_cast<const char*>(values.data()), values.size() * 4));
    }
    testing_support::TempFolder dir;
};

TEST_F(DisplacedFrameTest, TheDeformationScaleDrawsTheLargestDisplacement40PixelsLong) {
    struct Case {
        const char* name;
        int c;
        double peak, phase, expected;
    };
    // P = 1 / max(10 / 400, 5 / 200) = 40 px/m; s = 40 x phase / D / P = phase / D.
    const Case cases[] = {
        {"dead load, still picture", 1, 0.02, 1, 50},
        {"half way", 1, 0.02, 0.5, 25},
        {"phase 0 is the undeformed model", 9, 0.02, 0, 0},
        {"peaks both 0: scale 1 whatever the phase", 3, 0, 0.25, 1},
        {"capacity case 22 counts once", 22, 0.02, 1, 50},
        {"the first mode counts twice", 25, 0.02, 1, 25},
        {"mode 5 (case 29) three times", 29, 0.02, 1, 50.0 / 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LineModel.CaseDisplacementPeaks[static_cast<std::size_t>(k.c)] = {k.peak / 2, k.peak};
        EXPECT_NEAR(DeformationScale(k.c, k.phase, 540, 300), k.expected, 1e-9);
    }
}

TEST_F(DisplacedFrameTest, TheHingeDisplayGrowsTheScaleWithItsStep) {
    LineModel.CaseDisplacementPeaks[9] = {0.0, 0.02};
    LineModel.MaxHingeStep = 10;
    MainState.CombinationCode = 9;
    MainEvents.HingeAnimation = 1;
    MainState.AnimationKind = 1;
    struct Case {
        double step, collapse, factor;
    };
    const Case cases[] = {{0, 0, 0.2}, {1, 0, 0.2}, {5, 0, 0.5}, {20, 0, 1}, {20, 8, 0.8}};
    for (const Case& k : cases) {
        MainEvents.SwayOffset = k.step;
        MainEvents.CollapseCounter = k.collapse;
        EXPECT_NEAR(BuildDisplacedFrame(1, 1).Scale, 50 * k.factor, 1e-9) << k.step << " " << k.collapse;
    }
    // Without an animation, or with a display value that is not exactly 1, no factor.
    MainState.AnimationKind = 0;
    MainEvents.SwayOffset = 0;
    EXPECT_NEAR(BuildDisplacedFrame(1, 1).Scale, 50, 1e-9);
    MainState.AnimationKind = 1;
    MainEvents.HingeAnimation = 0.5;
    EXPECT_NEAR(BuildDisplacedFrame(1, 1).Scale, 50, 1e-9);
}

TEST_F(DisplacedFrameTest, HingesFormedBeforeTheStepShowAsSpheres) {
    LineModel.CaseDisplacementPeaks[11] = {0.0, 0.02};
    MainState.CombinationCode = 11;  // Y earthquake: the Y hinge steps
    MainEvents.HingeAnimation = 1;
    MainEvents.SwayOffset = 5;
    FrameLine& beam = AddFrameLine(0, 0, 0, 0, 0, 0, 4, 0, 3, 3, LineBeam, 1);
    beam.HingeStep = {1, 1, 4, 5};  // X: ends 1, 2 at 1; Y: end 1 at 4, end 2 at 5
    FrameLine& column = AddFrameLine(0, 0, 0, 0, 0, 0, 0, 0, 3, 0, LineColumn, 30001);
    column.HingeStep = {0, 0, 0, 2};  // Y: the bottom at 2
    FrameLine& stub = AddFrameLine(0, 0, 0, 0, 6, 0, 6, 0.05, 3, 3, LineBeam, 2);
    stub.HingeStep = {0, 0, 3, 0};    // shorter than 0.1 m
    FrameLine& never = AddFrameLine(0, 0, 0, 0, 8, 0, 9, 0, 3, 3, LineBeam, 3);
    never.HingeStep = {0, 0, 0, 0};
    const DisplacedFrameGeometry g = BuildDisplacedFrame(1, 1);
    ASSERT_EQ(g.Spheres.size(), 3u);
    // The beam's end 1 (step 4 < 5), 0.15 m along the beam; end 2 (step 5) not yet.
    EXPECT_FLOAT_EQ(g.Spheres[0].Centre[0], 0.15f);
    EXPECT_FLOAT_EQ(g.Spheres[0].Centre[1], 3);
    EXPECT_FLOAT_EQ(g.Spheres[0].Colour[2], 0.5f);
    // The column's bottom, 0.15 m up, in the colour of other lines.
    EXPECT_FLOAT_EQ(g.Spheres[1].Centre[1], 0.15f);
    EXPECT_FLOAT_EQ(g.Spheres[1].Colour[0], 0.6f);
    // The short line's hinge at its end itself.
    EXPECT_FLOAT_EQ(g.Spheres[2].Centre[0], 6);
    EXPECT_FLOAT_EQ(g.Spheres[2].Centre[2], 0);
    // Under X the X steps: both ends of the beam (step 1 < 5).
    MainState.CombinationCode = 9;
    EXPECT_EQ(BuildDisplacedFrame(1, 1).Spheres.size(), 2u);
    // A case other than the earthquakes shows none.
    MainState.CombinationCode = 1;
    EXPECT_TRUE(BuildDisplacedFrame(1, 1).Spheres.empty());
}

TEST_F(DisplacedFrameTest, InfillWallStrutsShowByTheSignOfThePhase) {
    FrameLine& strut = AddFrameLine(0, 0, 0, 0, 0, 0, 4, 0, 0, 3, LineInfillStrut, 50001);
    strut.WallFlags = {1, 0, 0, 1};  // -X and +Y
    AddFrameLine(0, 0, 0, 0, 0, 0, 0, 0, 3, 0, LineColumn, 30001);
    struct Case {
        int c;
        double phase;
        std::size_t lines;
    };
    const Case cases[] = {
        {17, 1, 2},   // -X, own flag
        {17, -1, 1},  // the opposite (+X) has none
        {18, -1, 2},  // +X backwards: the -X flag
        {17, 0, 1},   // never at phase 0
        {20, 0.5, 2}, {19, 0.5, 1}, {19, -0.5, 2},
        {9, 1, 1},    // other cases hide every strut
    };
    for (const Case& k : cases) {
        MainState.CombinationCode = k.c;
        EXPECT_EQ(BuildDisplacedFrame(k.phase, 1).Lines.size(), k.lines) << k.c << " " << k.phase;
    }
}

TEST_F(DisplacedFrameTest, EndsMoveByTheirJointsAndAnEndWithoutJointFollows) {
    // One diaphragm, 4 joints: S = 3 x 4 + 3 records a case; case 1 only.
    model::SeismicResults.DiaphragmCount = 1;
    model::SeismicResults.CaseStride = 15;
    model::SeismicResults.CentreX[1] = 0;
    model::SeismicResults.CentreY[1] = 0;
    std::vector<float> dis(15, 0.0f);
    dis[3 * 2 - 1] = 0.004f;  // joint 2 down by 4 mm
    dis[3 * 3 - 1] = 0.002f;  // joint 3 down by 2 mm
    dis[12 + 1 - 1] = 0.01f;  // diaphragm 1: X 10 mm
    dis[12 + 2 - 1] = 0.02f;  // Y 20 mm (drawn with its sign turned)
    WriteDisplacements(dis);
    LineModel.CaseDisplacementPeaks[1] = {0.01, 0.02};
    MainState.CombinationCode = 1;
    // A beam from joint 2 to a point of the diaphragm without joint; a column
    // from joint 3 down to a support without joint; a line without joints.
    AddFrameLine(2, 0, 1, 1, 0, 0, 4, 0, 3, 3, LineBeam, 1);
    AddFrameLine(3, 0, 1, 0, 4, 0, 4, 0, 3, 0, LineColumn, 30001);
    AddFrameLine(0, 0, 0, 0, 8, 0, 8, 0, 0, 3, LineColumn, 30002);
    const DisplacedFrameGeometry g = BuildDisplacedFrame(1, 2);
    const double s = g.Scale;
    ASSERT_NEAR(s, 50, 1e-9);  // 40 px / 0.02 m at 40 px/m
    ASSERT_EQ(g.Lines.size(), 3u);
    const auto& beam = g.Lines[0].Points;
    // Both beam ends move by the diaphragm and sink by joint 2's value.
    EXPECT_NEAR(beam[0][0], 0 + s * 0.01, 1e-6);
    EXPECT_NEAR(beam[0][2], 0 - s * 0.02, 1e-6);
    EXPECT_NEAR(beam[0][1], 3 - s * 0.004, 1e-6);
    EXPECT_NEAR(beam[1][0], 4 + s * 0.01, 1e-6);
    EXPECT_NEAR(beam[1][1], 3 - s * 0.004, 1e-6);
    // The column's foot takes the head's plan motion, not its sinking.
    const auto& column = g.Lines[1].Points;
    EXPECT_NEAR(column[1][0], 4 + s * 0.01, 1e-6);
    EXPECT_NEAR(column[1][1], 0, 1e-6);
    // The line without joints stays where it is.
    EXPECT_FLOAT_EQ(g.Lines[2].Points[1][1], 3);
    EXPECT_FLOAT_EQ(g.Lines[2].Points[1][0], 8);
    // The widths: the base width; the colours by kind.
    EXPECT_EQ(g.Lines[0].Width, 2);
    EXPECT_FLOAT_EQ(g.Lines[1].Colour[0], 0.8f);
    // The joint table: displacements as stored and the displaced place.
    const JointDisplacementRow& j2 = LineModel.JointDisplacementTable[2];
    EXPECT_FLOAT_EQ(j2[2], 0.01f);
    EXPECT_FLOAT_EQ(j2[3], -0.02f);
    EXPECT_FLOAT_EQ(j2[4], 0.004f);
    EXPECT_NEAR(j2[7], 3 - s * 0.004, 1e-6);
    EXPECT_EQ(LineModel.JointDisplacementTable[0][2], 0);  // no joint, no row
}

// The thermal case, when the project has a temperature change: each end
// moves by its diaphragm's temperature change T over its lever from the
// diaphragm's reference point and by the diaphragm's shift, here T = 25,
// SX = 2 mm, SY = -1 mm at (4, 2): dX = 4 x 25 x 0.00001 + 0.002 = 0.003,
// dY = 2 x 25 x 0.00001 - 0.001 = -0.0005. Without the project's change the
// case's block of ".DIS" moves it, whatever temperatures the storeys carry.
TEST_F(DisplacedFrameTest, TheThermalCaseTakesTheDiaphragmsTemperatureWhenTheProjectHasAChange) {
    model::SeismicResults.DiaphragmCount = 1;
    model::SeismicResults.CaseStride = 15;
    model::SeismicResults.CentreX[1] = 0;
    model::SeismicResults.CentreY[1] = 0;
    model::DiaphragmBlocks.ThermalTable[1] = {25.0f, 0.002f, -0.001f};
    std::vector<float> dis(15 * 15, 0.0f);
    dis[3 * 4 + 14 * 15 + 1 - 1] = 0.01f;  // case 15, diaphragm 1: X 10 mm
    WriteDisplacements(dis);
    LineModel.CaseDisplacementPeaks[15] = {0.02, 0.02};
    MainState.CombinationCode = 15;
    AddFrameLine(1, 2, 1, 1, 4, 2, 0, 0, 3, 3, LineBeam, 1);
    const float change = model::Model.Setting7_2;
    model::Model.Setting7_2 = 25;
    DisplacedFrameGeometry g = BuildDisplacedFrame(1, 2);
    ASSERT_NEAR(g.Scale, 50, 1e-9);  // 40 px / 0.02 m at 40 px/m
    EXPECT_NEAR(g.Lines[0].Points[0][0], 4 + 50 * 0.003, 1e-5);
    EXPECT_NEAR(g.Lines[0].Points[0][2], 2 - 50 * 0.0005, 1e-5);
    model::Model.Setting7_2 = 0;
    g = BuildDisplacedFrame(1, 2);
    EXPECT_NEAR(g.Lines[0].Points[0][0], 4 + 50 * 0.01, 1e-5);
    EXPECT_NEAR(g.Lines[0].Points[0][2], 2, 1e-5);
    model::Model.Setting7_2 = change;
    model::DiaphragmBlocks.ThermalTable[1] = {};
}

// The -X wall case (17) is the analysis's load case 18: its joints sink and
// its diaphragms move by block 18 of ".DIS", not by block 17 (the first-stage
// Y earthquake); +Y (20) by block 21.
TEST_F(DisplacedFrameTest, TheWallCasesTakeTheWallEffectBlocksOfTheDisplacementFile) {
    model::SeismicResults.DiaphragmCount = 1;
    model::SeismicResults.CaseStride = 15;
    const int S = 15;
    std::vector<float> dis(static_cast<std::size_t>(22 * S), 0.0f);
    auto at = [&](int block, int record) -> float& { return dis[static_cast<std::size_t>((block - 1) * S + record - 1)]; };
    at(17, 3 * 2) = 0.009f;   // the first-stage case: not drawn by the wall cases
    at(17, 12 + 1) = 0.05f;
    at(18, 3 * 2) = 0.004f;   // -X with the walls: joint 2 down 4 mm, X 10 mm
    at(18, 12 + 1) = 0.01f;
    at(21, 3 * 2) = 0.002f;   // +Y with the walls: joint 2 down 2 mm, Y 20 mm
    at(21, 12 + 2) = 0.02f;
    WriteDisplacements(dis);
    AddFrameLine(2, 2, 1, 1, 0, 0, 4, 0, 3, 3, LineBeam, 1);
    struct Row {
        int c;
        double dx, dy, v;
    };
    for (const Row& r : {Row{17, 0.01, 0, 0.004}, Row{20, 0, -0.02, 0.002}}) {
        LineModel.CaseDisplacementPeaks[static_cast<std::size_t>(r.c)] = {0.02, 0.02};
        MainState.CombinationCode = r.c;
        const DisplacedFrameGeometry g = BuildDisplacedFrame(1, 1);
        ASSERT_EQ(g.Lines.size(), 1u);
        const double s = g.Scale;
        EXPECT_NEAR(g.Lines[0].Points[0][0], s * r.dx, 1e-6) << r.c;
        EXPECT_NEAR(g.Lines[0].Points[0][2], s * r.dy, 1e-6) << r.c;
        EXPECT_NEAR(g.Lines[0].Points[0][1], 3 - s * r.v, 1e-6) << r.c;
    }
}

// The whole still picture on the main window: the finite-element lists go,
// the viewport is set up once (extents, camera), the picture ends ready with
// the read-out armed, and a second picture keeps the camera the engineer
// moved; an animation frame lands in the frame's picture and disarms the
// read-out.
TEST_F(DisplacedFrameTest, AStillPictureSetsItsViewportUpOnceAndAFrameIsCaptured) {
    model::ResetProjectModel();
    model::BuildingClass = model::BuildingClassState{};
    ZovMain w;
    model::Model.StoreyCount = 2;
    model::Model.StoreyTable[2].Level = 6;
    model::BuildingClass.StoreyExtents[1] = {0, 0, 10, 5};
    model::BuildingClass.StoreyExtents[2] = {-2, 1, 8, 7};
    AddFrameLine(0, 0, 0, 0, 0, 0, 4, 0, 3, 3, LineBeam, 1);
    MainState.CombinationCode = 1;
    gui::ComboBox* list = FeaCombo1();
    gui::ComboBox* components = FeaCombo2();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(components, nullptr);
    list->SetVisible(true);
    components->SetVisible(true);
    DrawDisplacedFrame3D(1);
    EXPECT_FALSE(list->Visible());
    EXPECT_FALSE(components->Visible());
    EXPECT_EQ(MainState.OglViewMode, 100);
    EXPECT_EQ(MainState.OglViewSubMode, 5);
    EXPECT_EQ(DisplacedFrame.Camera.SetUp, 1);
    EXPECT_EQ(MainState.JointHoverArmed, 1);
    // Extents: X -2..10, Y 0..7, height 0..6; the eye 12 / 2 + 4 away.
    const std::array<float, 9> e = DisplacedFrame.Extents;
    EXPECT_FLOAT_EQ(e[0], 12);
    EXPECT_FLOAT_EQ(e[1], 7);
    EXPECT_FLOAT_EQ(e[2], 6);
    EXPECT_FLOAT_EQ(e[3], -2);
    EXPECT_FLOAT_EQ(DisplacedFrame.Camera.EyeDistance, 10);
    EXPECT_FLOAT_EQ(DisplacedFrame.Camera.CX, 4);
    EXPECT_FLOAT_EQ(DisplacedFrame.Camera.CY, 3);
    EXPECT_FLOAT_EQ(DisplacedFrame.Camera.CZ, 3.5f);
    // A second picture re-uses the viewport and the moved camera.
    const common::Ogl* first = OglSurface.OglEkr.get();
    DisplacedFrame.Camera.TX = 1.5f;
    model::BuildingClass.StoreyExtents[2] = {-20, 1, 8, 7};
    DrawDisplacedFrame3D(1);
    EXPECT_EQ(OglSurface.OglEkr.get(), first);
    EXPECT_FLOAT_EQ(DisplacedFrame.Camera.TX, 1.5f);
    EXPECT_FLOAT_EQ(DisplacedFrame.Extents[3], -2);
    // Another display took the picture: set up again.
    MainState.OglViewSubMode = 3;
    DrawDisplacedFrame3D(1);
    EXPECT_FLOAT_EQ(DisplacedFrame.Extents[3], -20);
    EXPECT_FLOAT_EQ(DisplacedFrame.Camera.TX, 0);
    // An animation frame: copied into the frame's picture, the read-out off.
    MainState.AnimationKind = 1;
    MainState.CurrentSheet = 2;
    DrawDisplacedFrame3D(0.5);
    EXPECT_EQ(MainState.JointHoverArmed, 0);
    EXPECT_EQ(w.EKR[2].Width(), w.SCR.Width());
    EXPECT_EQ(w.EKR[2].Left(), w.SCR.Left());
    // The viewport goes with its window.
    OglSurface.OglEkr.reset();
    MainState.OglViewportCreated = 0;
    model::ResetProjectModel();
    model::BuildingClass = model::BuildingClassState{};
}

TEST_F(DisplacedFrameTest, TheFiveFramesOneSidedBelowCase9AndSwayingFromIt) {
    const double below[5] = {0, 0.25, 0.5, 0.75, 1}, from[5] = {1, 0.5, 0, -0.5, -1};
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(AnimationPhase(1, k), below[k]);
        EXPECT_DOUBLE_EQ(AnimationPhase(8, k), below[k]);
        EXPECT_DOUBLE_EQ(AnimationPhase(9, k), from[k]);
        EXPECT_DOUBLE_EQ(AnimationPhase(25, k), from[k]);
    }
}

TEST_F(DisplacedFrameTest, TheReadOutFindsTheLowestJointWithin9Pixels) {
    auto& t = LineModel.JointDisplacementTable;
    t[1][0] = 100, t[1][1] = 100;
    t[2][0] = 109, t[2][1] = 100;
    t[3][0] = 150, t[3][1] = 100;
    t[3][4] = 0.0025f;  // 2.5 mm down
    t[3][2] = 0.001f;
    ZovMain w;
    w.OglScr.SetScaleMode(gui::vbPixels);  // as the view sets it up
    ShowJointDisplacement(109, 100);  // 9 pixels from joint 1, on joint 2
    EXPECT_EQ(PickedJoint(), 2);
    ShowJointDisplacement(108.99f, 100);  // 8.99 from joint 1: the lower number
    EXPECT_EQ(PickedJoint(), 1);
    ShowJointDisplacement(153, 100);
    EXPECT_EQ(PickedJoint(), 3);
    EXPECT_EQ(JointReadoutText(3), " 3 >>  X=1.0mm Y=0.0mm Z=-2.5mm");
    EXPECT_EQ(w.ScrLabel2.Caption(), JointReadoutText(3));
    EXPECT_TRUE(w.ScrLabel2.Visible());
    EXPECT_EQ(w.ScrLabel2.Left(), 153);
    EXPECT_EQ(w.ScrLabel2.Top(), 120);
    EXPECT_EQ(w.OglScr.MousePointer(), gui::vbCustom);
    // Within the circle of the joint shown the label stays where it was.
    ShowJointDisplacement(152, 101);
    EXPECT_EQ(w.ScrLabel2.Left(), 153);
    // Away from every joint the label goes.
    ShowJointDisplacement(200, 200);
    EXPECT_EQ(PickedJoint(), 0);
    EXPECT_FALSE(w.ScrLabel2.Visible());
    EXPECT_EQ(w.OglScr.MousePointer(), gui::vbDefault);
    // Without joints nothing is found.
    model::SeismicResults.JointCount = 0;
    ShowJointDisplacement(100, 100);
    EXPECT_EQ(PickedJoint(), 0);
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// Joints 2 and 3 sink by 4 mm and 2 mm in case 1 (no diaphragm, so no plan
// motion from ".DIS"); the peak 0.02 m at 40 px/m gives s = 40 / 0.02 / 40 = 50.
class DisplacedCurvesTest : public DisplacedFrameTest {
protected:
    void SetUp() override {
        DisplacedFrameTest::SetUp();
        model::SeismicResults.DiaphragmCount = 1;
        model::SeismicResults.CaseStride = 15;
        std::vector<float> dis(15, 0.0f);
        dis[3 * 2 - 1] = 0.004f;
        dis[3 * 3 - 1] = 0.002f;
        WriteDisplacements(dis);
        LineModel.CaseDisplacementPeaks[1] = {0.01, 0.02};
        MainState.CombinationCode = 1;
        FeaJointMatch = FeaJointMatchState{};
        model::FeaModel = model::FeaModelTables{};
    }
    void TearDown() override {
        model::ResultFiles = model::ResultFileState{};
        FeaJointMatch = FeaJointMatchState{};
        model::FeaModel = model::FeaModelTables{};
    }
};

// A curved beam from (0, 0) to (4, 0) at level 3 with a rise of 50 cm: its
// arc of 16 segments has 17 points from end to end, bulging 0.5 m across
// the chord at its middle point (2, +-0.5); the level runs from
// z1' = 3 - 50 x 0.004 = 2.8 by (z2' - z1') / 16 = (2.9 - 2.8) / 16 a
// segment, 2.85 at the middle.
TEST_F(DisplacedCurvesTest, ACurvedBeamRunsAlongItsArcRisingEvenly) {
    FrameLine& l = AddFrameLine(2, 3, 0, 0, 0, 0, 4, 0, 3, 3, LineBeam, 1);
    l.CurveRise = 50;
    const DisplacedFrameGeometry g = BuildDisplacedFrame(1, 2);
    ASSERT_NEAR(g.Scale, 50, 1e-9);
    ASSERT_EQ(g.Lines.size(), 1u);
    const auto& p = g.Lines[0].Points;
    ASSERT_EQ(p.size(), 17u);
    EXPECT_NEAR(p[0][0], 0, 1e-5);
    EXPECT_NEAR(p[0][2], 0, 1e-5);
    EXPECT_NEAR(p[0][1], 2.8, 1e-5);
    EXPECT_NEAR(p[16][0], 4, 1e-5);
    EXPECT_NEAR(p[16][2], 0, 1e-5);
    EXPECT_NEAR(p[16][1], 2.9, 1e-5);
    EXPECT_NEAR(p[8][0], 2, 1e-4);
    EXPECT_NEAR(std::fabs(p[8][2]), 0.5, 1e-4);
    EXPECT_NEAR(p[8][1], 2.85, 1e-5);
}

// With finite-element results an end takes the displacements of its
// matched finite-element joint: joint 2 is finite-element joint 1 with
// ux = 10 mm, uy = 20 mm, uz = -4 mm, so v = 4 mm. A straight beam from joint
// 2 to an end without joint: that end takes joint 2 too, and both ends move
// to X + 50 x 0.01, Y + 50 x 0.02, Z - 50 x 0.004 (0.5, 1.0 and -0.2). A
// release mark keeps its end without joint where it is. A curved beam's arc
// runs between its ends moved by 50 x (ux, uy).
TEST_F(DisplacedCurvesTest, FiniteElementResultsMoveTheEndsOfTheirMatchedJoints) {
    model::ResultFiles.FeaResultsFlag = 1;
    FeaJointMatch.FeaJointMap.assign(10, 0);
    FeaJointMatch.FeaJointMap[2] = 1;
    model::FeaModel.FeaGdep.resize(3);
    model::FeaModel.FeaGdep[1].SetDisp(1, 1, 0.01f);
    model::FeaModel.FeaGdep[1].SetDisp(1, 2, 0.02f);
    model::FeaModel.FeaGdep[1].SetDisp(1, 3, -0.004f);
    AddFrameLine(2, 0, 0, 0, 0, 0, 4, 0, 3, 3, LineBeam, 1);
    AddFrameLine(2, 0, 0, 0, 0, 0, 0, 1, 3, 3, LineReleaseMark, 2);
    FrameLine& curved = AddFrameLine(2, 3, 0, 0, 0, 0, 4, 0, 3, 3, LineBeam, 3);
    curved.CurveRise = 50;
    const DisplacedFrameGeometry g = BuildDisplacedFrame(1, 2);
    ASSERT_NEAR(g.Scale, 50, 1e-9);
    ASSERT_EQ(g.Lines.size(), 3u);
    const auto& beam = g.Lines[0].Points;
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(beam[static_cast<std::size_t>(k)][0], 4 * k + 0.5, 1e-5) << k;
        EXPECT_NEAR(beam[static_cast<std::size_t>(k)][2], 1.0, 1e-5) << k;
        EXPECT_NEAR(beam[static_cast<std::size_t>(k)][1], 2.8, 1e-5) << k;
    }
    const auto& mark = g.Lines[1].Points;
    EXPECT_NEAR(mark[0][0], 0.5, 1e-5);
    EXPECT_NEAR(mark[1][0], 0, 1e-5);
    EXPECT_NEAR(mark[1][2], 1, 1e-5);
    EXPECT_NEAR(mark[1][1], 3, 1e-5);
    // The arc's first end at (0.5, 1.0); joint 3 has no match and stays at (4, 0).
    const auto& arc = g.Lines[2].Points;
    ASSERT_EQ(arc.size(), 17u);
    EXPECT_NEAR(arc[0][0], 0.5, 1e-5);
    EXPECT_NEAR(arc[0][2], 1.0, 1e-5);
    EXPECT_NEAR(arc[16][0], 4, 1e-5);
    EXPECT_NEAR(arc[16][2], 0, 1e-5);
    // The joint table holds the finite-element values.
    const JointDisplacementRow& j2 = LineModel.JointDisplacementTable[2];
    EXPECT_FLOAT_EQ(j2[2], 0.01f);
    EXPECT_FLOAT_EQ(j2[3], 0.02f);
    EXPECT_FLOAT_EQ(j2[4], 0.004f);
}

}  // namespace
}  // namespace virmon

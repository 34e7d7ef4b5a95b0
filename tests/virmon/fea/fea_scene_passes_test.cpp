// The passes of the finite-element scene beyond the shell elements: the
// strips under beams, links and kind-4 members, the joint labels, the
// values of the picked slab, the column outlines and the piles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_scene_parts.h"
#include "virmon/fea/fea_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/plan/foundation_plan.h"
#include "virmon/report/graphic_report_file.h"
#include "virmon/seismic/seismic_values.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/gl_calls.h"

namespace virmon {
namespace {

using FJ = model::FeaJointRecord;
using FM = model::FeaMemberRecord;

bool Near(double a, double b) { return std::fabs(a - b) < 1e-5; }
bool ColourIs(const std::array<double, 4>& c, double r, double g, double b) { return Near(c[0], r) && Near(c[1], g) && Near(c[2], b); }

class FeaScenePassTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::FeaModel = model::FeaModelTables{};
        model::ResetProjectModel();
        model::Settings = model::ViewerSettings{};
        model::Options = model::OptionsState{};
        FeaDisplay = FeaDisplayState{};
        MainState = MainWindowState{};
        GraphicReport.ReportFlag = 0;
        rec.Calls.clear();
        SetGlCalls(&rec);
    }
    void TearDown() override {
        SetGlCalls(nullptr);
        rt::CloseAll();
        model::ResultFiles.PileRecordCount = 0;
        model::FeaModel = model::FeaModelTables{};
        MainState = MainWindowState{};
    }
    // Joints 1..4: (0,0,3) (4,0,3) (4,0,0) (1,0,6), storey 1, levels 0 and 3.
    void Joints() {
        model::FeaModelTables& t = model::FeaModel;
        t.FeaJointCount = 4;
        t.KoorG.assign(5, {});
        t.FeaGdep.assign(5, {});
        const float p[5][3] = {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {4, 0, 0}, {1, 0, 6}};
        for (int j = 1; j <= 4; ++j) {
            t.KoorG[static_cast<std::size_t>(j)].Set(FJ::X, p[j][0]);
            t.KoorG[static_cast<std::size_t>(j)].Set(FJ::Y, p[j][1]);
            t.KoorG[static_cast<std::size_t>(j)].Set(FJ::Z, p[j][2]);
            t.KoorG[static_cast<std::size_t>(j)].Set(FJ::Storey, 1);
        }
        model::Model.StoreyCount = 1;
        model::Model.StoreyTable[1].Level = 3;
        for (int c = 0; c <= 20; ++c)
            for (int a = 1; a <= 3; ++a) t.FeaMaxDisp[c][a] = 0.00001f;
        FeaDisplay.FeaLoadCase = 1;
    }
    // A ".PILE" file whose record k holds the length of pile k (m).
    void PileLengths(std::initializer_list<float> lengths) {
        rt::Open(model::PileFileNo, piles.File("demo.PILE"), rt::OpenMode::Random, 130);
        std::int32_t k = 0;
        for (const float l : lengths) {
            model::PileRecord r;
            r.Set(model::PileRecord::Length, l);
            rt::Put(model::PileFileNo, ++k, r);
        }
        model::ResultFiles.PileRecordCount = k;
    }
    testing_support::TempFolder piles;
    // Quads drawn in colour (r, g, b), each as its four vertices.
    std::vector<std::vector<std::array<double, 3>>> Quads(double r, double g, double b) {
        std::vector<std::vector<std::array<double, 3>>> out;
        for (const auto& blk : rec.Blocks()) {
            if (blk.Mode != glc::Quads) continue;
            for (std::size_t v = 0; v + 3 < blk.Vertices.size(); v += 4)
                if (ColourIs(blk.Colours[v], r, g, b))
                    out.push_back({blk.Vertices[v], blk.Vertices[v + 1], blk.Vertices[v + 2], blk.Vertices[v + 3]});
        }
        return out;
    }
    int Texts() const {
        int n = 0;
        for (const auto& c : rec.Calls)
            if (c.Name == "LineWidth" && Near(c.Reals[0], 1.8)) ++n;
        return n;
    }
    void Draw() {
        rec.Calls.clear();
        std::int32_t n = 0;
        DrawFeaStressContours(n);
    }
    RecordingGlCalls rec;
};

TEST_F(FeaScenePassTest, BeamsGetAStripUnderTheirLineUnlessPanelsFrameForcesOrVertical) {
    struct Case {
        const char* Name;
        int Component, WallPanel, I, J;
        std::size_t Strips;
    };
    const Case cases[] = {
        {"a beam under a plate result", 1, 0, 1, 2, 1},
        {"a shear-wall panel held as a beam", 1, 1, 1, 2, 0},
        {"frame forces: lines only", 9, 0, 1, 2, 0},
        {"a vertical element", 1, 0, 2, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Joints();
        model::FeaModelTables& t = model::FeaModel;
        t.FeaBeamCount = 1;
        t.FeaBeam.assign(2, {});
        t.FeaBeam[1].Set(model::FeaBeamRecord::I, c.I);
        t.FeaBeam[1].Set(model::FeaBeamRecord::J, c.J);
        t.FeaBeam[1].Set(model::FeaBeamRecord::Beam, 5);
        t.FeaBeam[1].Set(model::FeaBeamRecord::Storey, 1);
        model::Model.BeamTable[5].V15 = static_cast<std::uint8_t>(c.WallPanel);
        FeaDisplay.FeaComponent = c.Component;
        Draw();
        const auto strips = Quads(0.1, 0.4, 0.5);
        ASSERT_EQ(strips.size(), c.Strips);
        if (c.Strips == 0) continue;
        // I', J', J' and I' lowered by 0.2 (library order X, Z, Y).
        EXPECT_TRUE(Near(strips[0][0][1], 3) && Near(strips[0][1][0], 4));
        EXPECT_TRUE(Near(strips[0][2][0], 4) && Near(strips[0][2][1], 2.8));
        EXPECT_TRUE(Near(strips[0][3][0], 0) && Near(strips[0][3][1], 2.8));
    }
}

TEST_F(FeaScenePassTest, LinksFlatterThanOneInTwoGetAStrip) {
    struct Case {
        const char* Name;
        int J, OwnerA, Column, WallMesh, Component;
        std::size_t Strips;
    };
    const Case cases[] = {
        {"a flat link of a member", 2, 1, 0, 0, 1, 1},
        {"a link without owners", 2, 0, 0, 0, 1, 0},
        {"a link of a wall-meshed column", 2, 0, 1, 1, 1, 0},
        {"a link of a column without wall meshes", 2, 0, 1, 0, 1, 1},
        {"a steep link (3 up over 1)", 4, 1, 0, 0, 1, 0},
        {"frame forces", 2, 1, 0, 0, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Joints();
        model::FeaModelTables& t = model::FeaModel;
        t.FeaLinkCount = 1;
        t.FeaLink.assign(2, {});
        t.FeaLink[1].Set(model::FeaLinkRecord::I, 1);
        t.FeaLink[1].Set(model::FeaLinkRecord::J, c.J);
        t.FeaLink[1].Set(model::FeaLinkRecord::OwnerA, c.OwnerA);
        t.FeaLink[1].Set(model::FeaLinkRecord::Column, c.Column);
        t.FeaLink[1].Set(model::FeaLinkRecord::Storey, 1);
        t.ColumnWallMesh.assign(2, 0);
        t.ColumnWallMesh[1] = static_cast<std::uint8_t>(c.WallMesh);
        FeaDisplay.FeaComponent = c.Component;
        Draw();
        EXPECT_EQ(Quads(0.1, 0.4, 0.2).size(), c.Strips);
    }
}

TEST_F(FeaScenePassTest, KindFourMembersStandLiftedWithAStripUnderPlateResults) {
    for (int component : {1, 8}) {
        SCOPED_TRACE(component);
        SetUp();
        Joints();
        model::FeaModelTables& t = model::FeaModel;
        t.FeaMemberCount = 1;
        t.FeaMember.assign(2, {});
        t.FeaMember[1].Set(FM::Kind, 4);
        t.FeaMember[1].Set(FM::I, 1);
        t.FeaMember[1].Set(FM::J, 2);
        t.FeaMember[1].Set(FM::Storey, 1);
        FeaDisplay.FeaComponent = component;
        Draw();
        const double lift = component == 1 ? 0.2 : 0;
        bool line = false;
        for (const auto& b : rec.Blocks())
            if (b.Mode == glc::Lines && b.Vertices.size() == 2 && Near(b.Vertices[0][1], 3 + lift) &&
                Near(b.Vertices[1][0], 4) && Near(b.Vertices[1][1], 3 + lift))
                line = true;
        EXPECT_TRUE(line);
        const auto strips = Quads(0.5, 0.5, 0.2);
        ASSERT_EQ(strips.size(), component == 1 ? 1u : 0u);
        if (component == 1) {
            EXPECT_TRUE(Near(strips[0][2][1], 3.2));
        }
    }
}

// The normal in force at the first vertex (library order) drawn at `at`
// within a block of `mode`; empty when no such vertex is drawn.
std::vector<double> NormalAt(const RecordingGlCalls& rec, std::uint32_t mode, std::array<double, 3> at) {
    std::vector<double> normal;
    std::int64_t open = -1;
    for (const GlCall& c : rec.Calls) {
        if (c.Name == "Normal") normal = c.Reals;
        else if (c.Name == "Begin") open = c.Ints[0];
        else if (c.Name == "End") open = -1;
        else if (c.Name == "Vertex" && open == mode && Near(c.Reals[0], at[0]) && Near(c.Reals[1], at[1]) &&
                 Near(c.Reals[2], at[2]))
            return normal;
    }
    return {};
}

// Lighting normals are worked on the model points (X, Y, Z) as
// (P2 - P1) x (P3 - P1) and sent like the points, as (X, Z, Y).
TEST_F(FeaScenePassTest, LightingNormalsFaceAsTheModelPointsGiveThem) {
    using ME = model::FeaMeshRecord;
    struct Case {
        const char* Name;
        float P[3][3];  // corners 1..3 (model X, Y, Z)
        int Kind, Storey, Slab, Owner;
        double N[3];  // expected normal, library order
    };
    const Case cases[] = {
        // (1,0,0) x (1,1,0) = (0,0,1): up, sent (0,1,0).
        {"a base plate counter-clockwise from above", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 3, 0, 0, 0, {0, 1, 0}},
        // The same face, reversed for an element with an owner: (0,0,-1), sent (0,-1,0).
        {"an element with an owner", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 2, 1, 0, 1, {0, -1, 0}},
        // (1,0,0) x (1,0,1) = (0,-1,0): Z 0 is below 0.1, reversed (0,1,0), sent (0,0,1).
        {"an upright slab element", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, 3, 1, 1, 0, {0, 0, 1}},
        // (1,1,0) x (1,0,0) = (0,0,-1): reversed to (0,0,1), sent (0,1,0).
        {"a slab clockwise from above", {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}}, 3, 1, 1, 0, {0, 1, 0}},
        // (1,0,0) x (1,0,1) = (0,-1,0), kept, sent (0,0,-1).
        {"a wall element", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, 2, 1, 0, 0, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        model::FeaModelTables& t = model::FeaModel;
        t.FeaJointCount = 3;
        t.KoorG.assign(4, {});
        t.FeaGdep.assign(4, {});
        for (int j = 1; j <= 3; ++j) {
            t.KoorG[static_cast<std::size_t>(j)].Set(FJ::X, c.P[j - 1][0]);
            t.KoorG[static_cast<std::size_t>(j)].Set(FJ::Y, c.P[j - 1][1]);
            t.KoorG[static_cast<std::size_t>(j)].Set(FJ::Z, c.P[j - 1][2]);
            t.KoorG[static_cast<std::size_t>(j)].Set(FJ::Storey, c.Storey);
        }
        for (int cs = 0; cs <= 20; ++cs)
            for (int a = 1; a <= 3; ++a) t.FeaMaxDisp[cs][a] = 0.00001f;
        t.FeaMeshCount = 1;
        t.MeshG.assign(2, {});
        ME& e = t.MeshG[1];
        e.Set(ME::I1, 1);
        e.Set(ME::I2, 2);
        e.Set(ME::I3, 3);
        e.Set(ME::I4, 0);
        e.Set(ME::Kind, c.Kind);
        e.Set(ME::Storey, c.Storey);
        e.Set(ME::Slab, c.Slab);
        e.Set(ME::Owner, c.Owner);
        FeaDisplay.FeaLoadCase = 1;
        FeaDisplay.FeaComponent = 0;  // unstressed: every element is filled
        Draw();
        const auto n = NormalAt(rec, glc::Polygon, {c.P[0][0], c.P[0][2], c.P[0][1]});
        ASSERT_EQ(n.size(), 3u);
        EXPECT_TRUE(Near(n[0], c.N[0]) && Near(n[1], c.N[1]) && Near(n[2], c.N[2])) << n[0] << " " << n[1] << " " << n[2];
    }
}

// The strips under beams, links and kind-4 members. Joints 1 (0,0,3) and
// 2 (4,0,3): I', J', J' lowered 0.2 gives (4,0,0) x (4,0,-0.2) = (0,0.8,0),
// unit (0,1,0), reversed (0,-1,0), sent (0,0,-1); raised 0.2 for a kind-4
// member, (4,0,0) x (4,0,0.2) = (0,-0.8,0), reversed (0,1,0), sent (0,0,1).
TEST_F(FeaScenePassTest, StripNormalsAreTheReversedModelNormal) {
    struct Case {
        const char* Name;
        int What;  // 1 beam, 2 link, 3 kind-4 member
        double R, G, B;
        double N[3];
    };
    const Case cases[] = {
        {"a beam strip along +X", 1, 0.1, 0.4, 0.5, {0, 0, -1}},
        {"a link strip along +X", 2, 0.1, 0.4, 0.2, {0, 0, -1}},
        {"a kind-4 strip along +X", 3, 0.5, 0.5, 0.2, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Joints();
        model::FeaModelTables& t = model::FeaModel;
        if (c.What == 1) {
            t.FeaBeamCount = 1;
            t.FeaBeam.assign(2, {});
            t.FeaBeam[1].Set(model::FeaBeamRecord::I, 1);
            t.FeaBeam[1].Set(model::FeaBeamRecord::J, 2);
            t.FeaBeam[1].Set(model::FeaBeamRecord::Beam, 5);
            t.FeaBeam[1].Set(model::FeaBeamRecord::Storey, 1);
        } else if (c.What == 2) {
            t.FeaLinkCount = 1;
            t.FeaLink.assign(2, {});
            t.FeaLink[1].Set(model::FeaLinkRecord::I, 1);
            t.FeaLink[1].Set(model::FeaLinkRecord::J, 2);
            t.FeaLink[1].Set(model::FeaLinkRecord::OwnerA, 1);
            t.FeaLink[1].Set(model::FeaLinkRecord::Storey, 1);
        } else {
            t.FeaMemberCount = 1;
            t.FeaMember.assign(2, {});
            t.FeaMember[1].Set(FM::Kind, 4);
            t.FeaMember[1].Set(FM::I, 1);
            t.FeaMember[1].Set(FM::J, 2);
            t.FeaMember[1].Set(FM::Storey, 1);
        }
        FeaDisplay.FeaComponent = 1;
        Draw();
        ASSERT_EQ(Quads(c.R, c.G, c.B).size(), 1u);
        // I' (0,0,3) is the first corner of the strip, sent (0,3,0).
        const auto n = NormalAt(rec, glc::Quads, {0, 3, 0});
        ASSERT_EQ(n.size(), 3u);
        EXPECT_TRUE(Near(n[0], c.N[0]) && Near(n[1], c.N[1]) && Near(n[2], c.N[2])) << n[0] << " " << n[1] << " " << n[2];
    }
}

// Isolators are drawn as wide blue lines only in a building with isolated
// columns; a one-joint support is a sphere (blue-grey on a joint whose wall
// tag is 2, else red) over a small grey square 0.05 under its joint.
TEST_F(FeaScenePassTest, IsolatorsAndOneJointSupports) {
    for (int isolators : {0, 1}) {
        SCOPED_TRACE(isolators);
        SetUp();
        Joints();
        SeismicValues.IsolatorCount = isolators;
        model::FeaModelTables& t = model::FeaModel;
        t.FeaGdep[1].SetDisp(0, model::FeaJointResultRecord::WallThicknessRow, 2);
        t.FeaMemberCount = 3;
        t.FeaMember.assign(4, {});
        const int members[4][3] = {{0, 0, 0}, {8, 3, 1}, {0, 3, 0}, {0, 1, 0}};  // kind, I, J
        for (int e = 1; e <= 3; ++e) {
            t.FeaMember[static_cast<std::size_t>(e)].Set(FM::Kind, static_cast<std::int16_t>(members[e][0]));
            t.FeaMember[static_cast<std::size_t>(e)].Set(FM::I, members[e][1]);
            t.FeaMember[static_cast<std::size_t>(e)].Set(FM::J, members[e][2]);
            t.FeaMember[static_cast<std::size_t>(e)].Set(FM::Storey, 1);
        }
        FeaDisplay.FeaComponent = 1;
        Draw();
        int isolatorLines = 0, red = 0, blueGrey = 0;
        for (const auto& b : rec.Blocks()) {
            if (b.Mode == glc::Lines && b.Vertices.size() == 2 && ColourIs(b.Colours[0], 0.04, 0.1, 0.5) &&
                Near(b.Vertices[0][0], 4) && Near(b.Vertices[0][1], 0) && Near(b.Vertices[1][0], 0) && Near(b.Vertices[1][1], 3))
                ++isolatorLines;
            if (b.Mode == glc::QuadStrip && !b.Colours.empty()) {
                if (ColourIs(b.Colours[0], 1.0, 0.15, 0.15)) ++red;
                if (ColourIs(b.Colours[0], 0.1, 0.4, 0.6)) ++blueGrey;
            }
        }
        EXPECT_EQ(isolatorLines, isolators);
        EXPECT_EQ(red, 16);  // one sphere of 16 stacks at joint 3
        EXPECT_EQ(blueGrey, 16);
        const auto squares = Quads(0.3, 0.3, 0.3);
        ASSERT_EQ(squares.size(), 2u);
        EXPECT_TRUE(Near(squares[0][0][1], -0.05));  // under joint 3 at level 0
        EXPECT_TRUE(Near(squares[0][0][0], 3.95));
        EXPECT_TRUE(Near(squares[1][0][1], 2.95));  // under joint 1 at level 3
    }
    SeismicValues.IsolatorCount = 0;
}

TEST_F(FeaScenePassTest, JointNumbersAndMomentValuesFollowTheOptions) {
    Joints();
    model::FeaModelTables& t = model::FeaModel;
    t.FeaBeamCount = 0;
    FeaDisplay.FeaComponent = 1;
    FeaDisplay.FeaJointDrawn = {0, 1, 1, 1, 1};
    t.KoorG[1].Set(FJ::JointSlab, 3);
    t.KoorG[2].Set(FJ::JointSlab, 3);
    struct Case {
        const char* Name;
        int Numbers, Values, OnlyStory;
        int Texts;
    };
    const Case cases[] = {
        {"numbers off", 0, 1, 0, 0},
        {"every drawn joint numbered", 1, 0, 0, 4},
        {"and M= at the two slab joints", 1, 1, 0, 6},
        {"only the storey: joint 4 stands more than 2 above it", 1, 0, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        model::Settings.Fea3DYazJoint = c.Numbers;
        model::Settings.Fea3DYazMoment = c.Values;
        model::Settings.Fea3DOnlyStory = c.OnlyStory;
        rec.Calls.clear();
        feascene::DrawFeaJointLabels(1);
        EXPECT_EQ(Texts(), c.Texts);
    }
    // A joint no drawn element uses is not numbered.
    model::Settings.Fea3DYazMoment = 0;
    model::Settings.Fea3DOnlyStory = 0;
    FeaDisplay.FeaJointDrawn[2] = 0;
    rec.Calls.clear();
    feascene::DrawFeaJointLabels(1);
    EXPECT_EQ(Texts(), 3);
}

TEST_F(FeaScenePassTest, ThePickedSlabShowsItsJointValuesInTheMainWindowsView) {
    Joints();
    model::FeaModelTables& t = model::FeaModel;
    FeaDisplay.FeaJointDrawn = {0, 1, 1, 1, 1};
    for (int j : {1, 2, 3}) t.KoorG[static_cast<std::size_t>(j)].Set(FJ::JointSlab, 7);
    t.KoorG[3].Set(FJ::Storey, 2);  // another storey
    model::Model.SlabDivisor = 1000;
    model::Model.FloorTable[7].Number = 1007;
    MainState.CurrentMemberKind = 1;
    MainState.CurrentMemberNumber = 7;
    // The slab's span type (the 16-bit code: 1 and 2 one-way, 0 two-way, 3
    // and up the shells) decides; the byte beside it (its stair or rib kind)
    // does not.
    struct Case {
        const char* Name;
        int ViewState, Component, SpanType, ByteKind, Texts;
    };
    const Case cases[] = {
        {"the main window's view, M11", 100, 1, 0, 0, 2},
        {"M22 of a one-way slab", 100, 2, 2, 0, 2},
        {"the window Fea3D", 0, 1, 0, 0, 0},
        {"a shear component", 100, 3, 0, 0, 0},
        {"a dome (span type 3)", 100, 1, 3, 0, 0},
        {"a cylindrical shell (span type 5)", 100, 2, 5, 0, 0},
        {"a flat stair slab (byte kind 3)", 100, 1, 1, 3, 2},
        {"a flat slab without ribs (byte kind 4)", 100, 1, 0, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FeaDisplay.FeaMainViewState = c.ViewState;
        FeaDisplay.FeaComponent = c.Component;
        model::Model.FloorTable[7].V5 = static_cast<std::int16_t>(c.SpanType);
        model::Model.FloorTable[7].V25 = static_cast<std::uint8_t>(c.ByteKind);
        rec.Calls.clear();
        feascene::DrawFeaJointLabels(1);
        EXPECT_EQ(Texts(), c.Texts);
    }
}

TEST_F(FeaScenePassTest, PileAxialForceFromTheStiffnessOfItsFullSection) {
    Joints();
    model::FeaModelTables& t = model::FeaModel;
    t.PileNearestJoint = {0, 1};
    t.FeaGdep[1].SetDisp(1, 3, -0.001f);
    model::Model.FactorTable2[1][1] = 3e6f;
    model::Model.FactorTable2[1][2] = 0.5f;
    model::PileEntry& p = model::Model.PileTable[1];
    p.PileValue = 80;
    p.V9 = 0;
    // The entry's sixth and seventh values are the pile's capacities (t):
    // they take no part in its length.
    p.V6 = 120;
    p.V7 = 160;
    // The foundation over the pile: its top at 0.5, the pile's head at 0.
    p.TopLevel = 0.5f;
    p.HeadLevel = 0;
    struct Case {
        const char* Name;
        int Hollow, CheckStatus;
        float Length;
        double N;
    };
    // Length L = top level - tip level = 0.5 + the pile's length. By hand, 12
    // long: r = 0.4, A = 0.50265, Lf = (0.5 + 1) x 12 / 2 = 9, K = 10 x 3e6 x
    // A / 9 = 1675516, N = K x 0.001. The entry's 16-bit value is the pile's
    // check status (1 failed), no shell thickness: a failed pile, hollow
    // flag or not, keeps the force of its full section.
    const Case cases[] = {
        {"solid, 12 long", 0, 0, 11.5f, 1675.516},
        {"failed its check", 0, 1, 11.5f, 1675.516},
        {"hollow flag, failed its check", 1, 1, 11.5f, 1675.516},
        {"shorter than 5: counted 5 long", 0, 0, 2.5f, 4021.239},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        p.V3 = static_cast<std::uint8_t>(c.Hollow);
        p.V2 = static_cast<std::int16_t>(c.CheckStatus);
        PileLengths({c.Length});
        EXPECT_NEAR(feascene::PileAxialForce(1, 1), c.N, 0.05);
        rt::CloseAll();
    }
}

TEST_F(FeaScenePassTest, PilesStandAtTheBaseOfAnOnlyStoreyPictureTheirTipsNotBelowMinusFive) {
    Joints();
    model::FeaModel.PileNearestJoint = {0, 3, 3};
    for (int k = 1; k <= 2; ++k) {
        model::PileEntry& p = model::Model.PileTable[k];
        p.PileValue = 60;
        p.V4 = static_cast<float>(k);
        p.V6 = 120;  // capacities, no levels
        p.V7 = 160;
        p.HeadLevel = 0;
        p.TopLevel = 0.5f;
    }
    PileLengths({4, 20});
    FeaDisplay.FeaComponent = 1;
    model::Settings.FeaDisplacement = 0;
    for (int s : {0, 1}) {
        SCOPED_TRACE(s);
        model::Settings.Fea3DOnlyStory = 1;
        model::Model.CurrentStorey = s;
        Draw();
        std::vector<RecordingGlCalls::Block> shafts;
        for (const auto& b : rec.Blocks())
            if (b.Mode == glc::QuadStrip && ColourIs(b.Colours[0], 0.25, 0.25, 0.25)) shafts.push_back(b);
        ASSERT_EQ(shafts.size(), s == 0 ? 2u : 0u);
        if (s != 0) continue;
        // Head 0.01 above the head level with the displacement drawing off, the tip at -4 and at -5.
        EXPECT_NEAR(shafts[0].Vertices[0][1], 0.01, 1e-5);
        EXPECT_NEAR(shafts[0].Vertices[1][1], -4, 1e-5);
        EXPECT_NEAR(shafts[1].Vertices[1][1], -5, 1e-5);
        EXPECT_NEAR(shafts[0].Vertices[0][0] - 1, 0.3, 1e-5);  // radius 0.3 at the first slice
    }
}

// The demo's two piles under a footing, of 65 and 55 cm with capacities of
// their own in the entry and 12 and 15.5 m long in ".PILE": each shaft runs
// down from just above the footing's underside towards its tip, no deeper
// than the picture's -5 m.
TEST_F(FeaScenePassTest, DemoPilesHangBelowTheFootingByTheirLength) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model", "--geotechnical"}));
    model::OpenPileFile(model::Paths.ProjectBasePath);
    ASSERT_EQ(model::ResultFiles.PileRecordCount, 2);
    std::int32_t failed = 9;
    ReadFeaModel(failed);
    ASSERT_EQ(failed, 0);
    ASSERT_GT(model::Model.PileTable[2].PileValue, 0);
    for (int k = 1; k <= 2; ++k) ASSERT_GT(model::Model.PileTable[k].V6, 10) << k;  // capacities, t
    FeaDisplay.FeaComponent = 1;
    FeaDisplay.FeaLoadCase = 1;
    model::Settings.FeaDisplacement = 0;
    model::Settings.Fea3DOnlyStory = 1;
    model::Model.CurrentStorey = 0;
    Draw();
    std::vector<RecordingGlCalls::Block> shafts;
    for (const auto& b : rec.Blocks())
        if (b.Mode == glc::QuadStrip && ColourIs(b.Colours[0], 0.25, 0.25, 0.25)) shafts.push_back(b);
    ASSERT_EQ(shafts.size(), 2u);
    const float lengths[2] = {12.0f, 15.5f};
    for (int k = 0; k < 2; ++k) {
        const model::PileEntry& p = model::Model.PileTable[k + 1];
        SCOPED_TRACE(k + 1);
        EXPECT_NEAR(shafts[static_cast<std::size_t>(k)].Vertices[0][1], p.HeadLevel + 0.01, 1e-4);
        EXPECT_NEAR(shafts[static_cast<std::size_t>(k)].Vertices[1][1], std::max(-5.0f, p.HeadLevel - lengths[k]), 1e-4);
        EXPECT_LT(shafts[static_cast<std::size_t>(k)].Vertices[1][1], shafts[static_cast<std::size_t>(k)].Vertices[0][1]);
    }
}

// The demo's two piles stand inside their 1.10 m footing (0.5 m either side
// of its column): the start-up gives each the footing's underside as its
// head, and the nearest base joint of the model lies under that footing,
// not 1000 m away or at a level of 100.
TEST_F(FeaScenePassTest, DemoPilesTakeTheirFootingsUndersideAsTheirHead) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model", "--geotechnical"}));
    // The start-up's pass, as it reads the project.
    InstallFoundationPlan();
    ASSERT_TRUE(ProjectHasPiles());
    AssignPilesToFoundations();
    const model::SingleFootingEntry& f = model::Model.SingleFootingTable[1];
    ASSERT_EQ(f.V2, 110);
    ASSERT_EQ(f.V3, 110);
    std::int32_t failed = 9;
    ReadFeaModel(failed);
    ASSERT_EQ(failed, 0);
    const model::FeaModelTables& t = model::FeaModel;
    ASSERT_GE(t.PileNearestJoint.size(), 3u);
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        const model::PileEntry& p = model::Model.PileTable[k];
        EXPECT_FLOAT_EQ(p.HeadLevel, f.V7);
        EXPECT_FLOAT_EQ(p.TopLevel, f.V7);
        const std::int32_t j = t.PileNearestJoint[static_cast<std::size_t>(k)];
        ASSERT_GE(j, 1);
        const model::FeaJointRecord& r = t.KoorG[static_cast<std::size_t>(j)];
        EXPECT_LT(r.Get(model::FeaJointRecord::Storey), 1);
        EXPECT_LT(std::hypot(r.Get(model::FeaJointRecord::X) - p.V4, r.Get(model::FeaJointRecord::Y) - p.V5), 1.0);
    }
    EXPECT_NEAR(model::Model.PileTable[2].V4 - model::Model.PileTable[1].V4, 1.0, 1e-5);
}

// The demo's second pile, failing its short-time check: its project-text
// entry reads 1 in its 16-bit value (the member check's status, as the
// member check itself leaves it) and, made hollow, it keeps the axial force
// of a pile that passes.
TEST_F(FeaScenePassTest, DemoPileCheckStatusIsNoShellThickness) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model", "--geotechnical", "--soil-stress-plan"}));
    model::OpenPileFile(model::Paths.ProjectBasePath);
    ASSERT_EQ(model::ResultFiles.PileRecordCount, 2);
    std::int32_t failed = 9;
    ReadFeaModel(failed);
    ASSERT_EQ(failed, 0);
    model::PileEntry& p = model::Model.PileTable[2];
    ASSERT_EQ(p.V2, 1);
    p.V3 = 1;
    // The pile's joint settles 1 mm under case 1.
    model::FeaModelTables& t = model::FeaModel;
    if (t.PileNearestJoint.size() < 3) t.PileNearestJoint.resize(3, 0);
    if (t.PileNearestJoint[2] < 1) t.PileNearestJoint[2] = 1;
    ASSERT_LT(static_cast<std::size_t>(t.PileNearestJoint[2]), t.FeaGdep.size());
    t.FeaGdep[static_cast<std::size_t>(t.PileNearestJoint[2])].SetDisp(1, 3, -0.001f);
    const int c = 1;
    const float failing = feascene::PileAxialForce(2, c);
    ASSERT_GT(failing, 0);
    p.V2 = 0;
    EXPECT_EQ(feascene::PileAxialForce(2, c), failing);
    p.V3 = 0;
    EXPECT_EQ(feascene::PileAxialForce(2, c), failing);
}

TEST_F(FeaScenePassTest, DemoColumnsAreOutlinedAtTheShownStoreyAndFilledWhiteAtTheBase) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model"}));
    std::int32_t failed = 9;
    ReadFeaModel(failed);
    ASSERT_EQ(failed, 0);
    FeaDisplay.FeaComponent = 1;
    FeaDisplay.FeaLoadCase = 1;
    model::Settings.Fea3DOnlyStory = 1;
    int perStorey = 0;
    for (int u = 1; u <= model::Model.ColumnCount; ++u)
        if (model::Model.ColumnTable[u].Number / model::Model.ColumnDivisor == 1) ++perStorey;
    ASSERT_GT(perStorey, 0);
    for (int s : {0, 1}) {
        SCOPED_TRACE(s);
        model::Model.CurrentStorey = s;
        Draw();
        int outlines = 0, whiteTriangles = 0;
        const auto blocks = rec.Blocks();
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const auto& blk = blocks[b];
            if (blk.Mode == glc::Lines && blk.Vertices.size() == 2 && ColourIs(blk.Colours[0], 0.8, 0.4, 0.2)) ++outlines;
            if (blk.Mode == glc::Triangles && !blk.Colours.empty() && ColourIs(blk.Colours[0], 1, 1, 1)) ++whiteTriangles;
        }
        // A rectangular column: four sides (five points, the last closing).
        EXPECT_EQ(outlines, 4 * perStorey);
        EXPECT_EQ(whiteTriangles, s == 0 ? perStorey : 0);
    }
}

// Above the base a column is outlined at its own top level (the column
// table's), not its storey's: one column raised 0.7 m has its outline there.
TEST_F(FeaScenePassTest, DemoColumnOutlineStandsAtTheColumnsOwnTopLevel) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model"}));
    std::int32_t failed = 9;
    ReadFeaModel(failed);
    ASSERT_EQ(failed, 0);
    FeaDisplay.FeaComponent = 1;
    FeaDisplay.FeaLoadCase = 1;
    model::Settings.Fea3DOnlyStory = 1;
    model::Settings.FeaDisplacement = 0;  // undeformed: h = top level + 0.01
    model::Model.CurrentStorey = 1;
    int raised = 0;
    for (int u = 1; u <= model::Model.ColumnCount && raised == 0; ++u)
        if (model::Model.ColumnTable[u].Number / model::Model.ColumnDivisor == 1 &&
            static_cast<std::size_t>(u) < model::FeaModel.ColumnTopJoint.size() && model::FeaModel.ColumnTopJoint[static_cast<std::size_t>(u)] != 0)
            raised = u;
    ASSERT_GT(raised, 0);
    const float level = model::Model.ColumnTable[raised].V22;
    ASSERT_NEAR(level, model::Model.StoreyTable[1].Level, 1e-4);
    model::Model.ColumnTable[raised].V22 = level + 0.7f;
    Draw();
    int atRaised = 0, atStorey = 0;
    for (const auto& blk : rec.Blocks()) {
        if (blk.Mode != glc::Lines || blk.Vertices.size() != 2 || !ColourIs(blk.Colours[0], 0.8, 0.4, 0.2)) continue;
        const double h = blk.Vertices[0][1];  // the library's second axis is the model's vertical
        if (std::fabs(h - (level + 0.7 + 0.01)) < 1e-4) ++atRaised;
        else if (std::fabs(h - (level + 0.01)) < 1e-4) ++atStorey;
    }
    EXPECT_EQ(atRaised, 4);
    EXPECT_GT(atStorey, 0);
}

// The supports of an existing building's model read through the real
// reader: drawn opaque, as the analysis option flag is clear; with that
// flag they are drawn translucent in their own colour.
TEST_F(FeaScenePassTest, SupportsAreTranslucentUnderTheAnalysisOptionFlagNotTheExistingBuildingBit) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model", "--existing"}));
    ASSERT_EQ(model::Model.OptionBit1, 1);
    ASSERT_EQ(model::Model.OptionFlag2A, 0);
    std::int32_t failed = 9;
    ReadFeaModel(failed);
    ASSERT_EQ(failed, 0);
    FeaDisplay.FeaComponent = 1;
    FeaDisplay.FeaLoadCase = 1;
    model::Settings.Fea3DOnlyStory = 0;
    // The supports' pass: blending on in (source alpha, source colour), then their colour.
    const auto translucent = [&] {
        for (std::size_t i = 0; i + 1 < rec.Calls.size(); ++i) {
            const GlCall& b = rec.Calls[i];
            const GlCall& c = rec.Calls[i + 1];
            if (b.Name == "BlendFunc" && b.Ints.size() >= 2 && b.Ints[0] == glc::SrcAlpha && b.Ints[1] == glc::SrcColor &&
                c.Name == "Color" && c.Reals.size() >= 3 && Near(c.Reals[0], 0.3) && Near(c.Reals[1], 0.4) && Near(c.Reals[2], 0.3))
                return true;
        }
        return false;
    };
    Draw();
    EXPECT_FALSE(translucent());
    model::Model.OptionFlag2A = 1;
    Draw();
    EXPECT_TRUE(translucent());
}

}  // namespace
}  // namespace virmon

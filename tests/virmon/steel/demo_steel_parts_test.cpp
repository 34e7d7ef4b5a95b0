// The demo's steel parts in the 3D view, read from the generated project
// and the program folder's profile list: the truss's members and gusset
// plates as lists of their own (the brace of the list's angle too), the
// steel beams' end plates, seats and bolts, and the steel
// columns' base plate with its anchor rods and the head's cap plate,
// shaped plate and bracket; the covers of the gable and the wall with
// their purlins, ridge purlin, base member, tie rods, bolts, bracing and
// plates; the braced panels.

#include "tests/virmon/steel/steel_fixture.h"

#include <algorithm>
#include <map>

#include "common/helpers/vectors.h"
#include "model/libraries/profile_lists.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "tests/virmon/steel/cover_fixture.h"
#include "virmon/steel/braced_panels.h"
#include "virmon/steel/cover_lists.h"
#include "virmon/steel/steel_records.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/view_driver.h"

namespace {

using namespace virmon;
using model::Model;

class DemoSteelParts : public CoverListsTest {
protected:
    void SetUp() override {
        CoverListsTest::SetUp();
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--steel-parts"}));
        common::SteelProfiles = common::SteelProfileState{};
        model::ReadProfileLists();
        for (int s = 0; s <= 99; ++s) ViewMembers.StoreyLevels[s] = Model.StoreyTable[s].Level;
        SteelPartIndex = SteelPartIndexState{};
    }
    void TearDown() override { rt::CloseAll(); }

    // The steel rows of a kind: beams with a first end part, bare steel columns.
    static std::vector<int> SteelBeams() {
        std::vector<int> rows;
        for (int r = 1; r <= Model.BeamCount; ++r)
            if (Model.BeamTable[r].ProfileNumber > 0 && (Model.BeamTable[r].V27 > 0 || Model.BeamTable[r].V28 > 0))
                rows.push_back(r);
        return rows;
    }
    static std::vector<int> ColumnsWithParts() {
        std::vector<int> rows;
        for (int c = 1; c <= Model.ColumnCount; ++c)
            if (Model.ColumnTable[c].V18 > 0 || Model.ColumnTable[c].V19 > 0) rows.push_back(c);
        return rows;
    }
};

TEST_F(DemoSteelParts, TheTrussIsBuiltMemberByMemberAndPlateByPlate) {
    ASSERT_EQ(TrussSystemCount(), 1);
    const TrussSystemRecord truss = TrussSystem(1);
    ASSERT_EQ(truss.MemberCount(), 6 * 3 + 7 + 1);
    ASSERT_EQ(truss.PlateCount(), 5);
    EXPECT_EQ(truss.Member(truss.MemberCount()).MemberProfile().substr(0, 10), "L 100x65x8");
    ScopedGlRecorder rec;
    std::int32_t counter = 1;
    BuildScene(counter);
    std::map<PickKind, int> kinds;
    std::vector<std::int32_t> members;
    for (std::int32_t id = 1; id <= counter; ++id) {
        const ListRecord r = ListRecordOf(id);
        if (r.Kind != PickKind::TrussMember && r.Kind != PickKind::TrussPlate) continue;
        EXPECT_EQ(r.Row, 1);
        ++kinds[r.Kind];
        if (r.Kind == PickKind::TrussMember) members.push_back(id);
    }
    EXPECT_EQ(kinds[PickKind::TrussMember], truss.MemberCount());
    EXPECT_EQ(kinds[PickKind::TrussPlate], 5);
    EXPECT_TRUE(AllFinite(rec.Recorder));
    // Per list its Begin count: every member draws, the angle brace too.
    std::map<std::int64_t, int> begins;
    std::int64_t open = -1;
    for (const GlCall& c : rec.Recorder.Calls) {
        if (c.Name == "NewList") open = c.Ints[0], begins[open] = 0;
        if (c.Name == "Begin" && open >= 0) ++begins[open];
        if (c.Name == "EndList") open = -1;
    }
    for (std::size_t m = 0; m < members.size(); ++m) EXPECT_GT(begins[members[m]], 0) << m + 1;

    // The brace is the angle of the profile list: across the truss plane
    // it reaches its short leg, 65 mm.
    ScopedGlRecorder one;
    std::int32_t id = members.back(), system = 1;
    Scene.HighlightBuild = 0;
    BuildTrussMemberLists(id, system, truss.MemberCount());
    const common::Vec3 side = TrussFrameOf(1).Side;
    double lo = 1e9, hi = -1e9;
    for (const auto& k : one.Recorder.Blocks())
        for (const auto& v : k.Vertices) {
            const double along = v[0] * side.x + v[2] * side.y + v[1] * side.z;  // GL (x, z, y)
            lo = std::min(lo, along), hi = std::max(hi, along);
        }
    EXPECT_NEAR(hi - lo, 0.065, 1e-4);
}

TEST_F(DemoSteelParts, TheSteelBeamsShowTheirEndPlatesSeatsAndBolts) {
    const std::vector<int> beams = SteelBeams();
    ASSERT_EQ(beams.size(), 2u);
    std::vector<int> bolts, plates;
    for (const int row : beams) {
        ScopedGlRecorder rec;
        std::int32_t counter = 40;
        BuildBeamPanelList(counter, row);
        const Blocks b = rec.Recorder.Blocks();
        bolts.push_back(static_cast<int>(BoltHeads(b).size()));
        int count = 0;
        for (std::size_t i = 0; i < b.size(); ++i)
            if (b[i].Mode != glc::Lines && std::abs(GreenRatio(b[i]) - 0.7) < 1e-5 && i > 0 && b[i - 1].Mode == glc::Lines)
                ++count;
        plates.push_back(count);
        EXPECT_TRUE(AllFinite(rec.Recorder));
    }
    // The first beam: four plate bolts and a web bolt at its start, the
    // seat's bolt and two top-flange bolts at its end (the bolt of an
    // unknown kind is not drawn); the second none.
    EXPECT_EQ(bolts, (std::vector<int>{4 + 1 + 1 + 2, 0}));
    // Plates after the beam's own lines: the end plate and the two outline
    // plates of the first, the "2#300x12" of the second.
    EXPECT_EQ(plates, (std::vector<int>{3, 1}));
}

TEST_F(DemoSteelParts, TheSteelColumnsShowTheirBasePlateAnchorRodsAndHeadParts) {
    const std::vector<int> columns = ColumnsWithParts();
    ASSERT_EQ(columns.size(), 2u);
    std::vector<int> bolts, beds;
    for (const int c : columns) {
        ScopedGlRecorder rec;
        std::int32_t counter = 40;
        BuildColumnList(counter, c);
        const Blocks b = rec.Recorder.Blocks();
        bolts.push_back(static_cast<int>(BoltHeads(b).size()));
        beds.push_back(static_cast<int>(std::count_if(b.begin(), b.end(), [](const auto& k) {
            return k.Mode == glc::Quads && k.Colours[0][0] > 0 && k.Colours[0][0] == k.Colours[0][1] &&
                   k.Colours[0][1] == k.Colours[0][2];
        })));
        EXPECT_TRUE(AllFinite(rec.Recorder));
    }
    // The foot: four anchor rods and the grout bed; the head: four cap
    // plate bolts, the bracket's own bolt and the column's bolt.
    EXPECT_EQ(bolts, (std::vector<int>{4, 6}));
    EXPECT_EQ(beds, (std::vector<int>{1, 0}));
}

TEST_F(DemoSteelParts, TheGableAndTheWallShowTheirPurlinsConnectionsBracingAndPlates) {
    ASSERT_EQ(CoverCount(), 3);
    const CoverRecord front = Cover(1), back = Cover(2), wall = Cover(3);
    EXPECT_EQ(front.StoredKind(), 0);
    EXPECT_EQ(front.SagRodLines(), 2);
    EXPECT_EQ(front.BraceCount(), 3);
    EXPECT_EQ(front.PlateCount(), 2);
    EXPECT_EQ(back.StoredKind(), 2);
    EXPECT_EQ(back.LinkedCoverAtStart(), 1.0f);
    EXPECT_FLOAT_EQ(back.LinkValueAtStart(), -0.3f);
    EXPECT_EQ(back.StubEnds(), 1);
    EXPECT_EQ(back.SingleBoltEnds(), 2);
    EXPECT_EQ(wall.StoredKind(), 1);
    EXPECT_EQ(wall.CladdingSide(), 1);
    EXPECT_GT(wall.BaseProfile(), 0);
    Scene.View3DOptions |= OptCoveringDrawing;

    // The front slope: five purlins on cleats (an angle piece at each end)
    // with two bolts at each end, eight tie rods
    // of two lines, two braces of three pieces with 14 bolts each (the
    // third band reaches past the purlins), two plates and four strips.
    Blocks b = Build(1);
    EXPECT_EQ(Purlins(b), 5);
    EXPECT_EQ(Cleats(b), 5 * 2);
    EXPECT_EQ(RodAxes(b).size(), 8u);
    EXPECT_EQ(Braces(b), 6);
    EXPECT_EQ(BoltHeads(b).size(), 5u * 4 + 2 * 14);
    EXPECT_EQ(Strips(b), 4);
    int plates = 0;
    for (const auto& k : b) plates += k.Mode == glc::Quads && Hue(k, 1.0, 0.7, 0.4);
    EXPECT_EQ(plates, 2);

    // The back slope: its count from the 1.5 m spacing, a ridge purlin, one
    // tie-rod line; per purlin a stub with two bolts and a bolt to the
    // front slope's purlin at the start, a cleat with one bolt at the end;
    // strips from the ridge.
    const double L = common::Vec3Distance(back.P1(), back.P3());
    const int n = static_cast<int>(std::ceil(L / 1.5)) + 1;
    EXPECT_EQ(CoverPurlinCount(2), n);
    b = Build(2);
    EXPECT_EQ(Purlins(b), n + 1);
    EXPECT_EQ(Cleats(b), 2 * n);
    EXPECT_EQ(static_cast<int>(RodAxes(b).size()), n);
    EXPECT_EQ(static_cast<int>(BoltHeads(b).size()), n * (2 + 1 + 1));
    EXPECT_EQ(Strips(b), n);

    // The wall: three girts and the base member; the first girt bolted to
    // it (one bolt column at the start, two at the end), the others on
    // cleats (one bolt at the start, two at the end).
    b = Build(3);
    EXPECT_EQ(Purlins(b), 3 + 1);
    EXPECT_EQ(Cleats(b), 2 * 2);
    EXPECT_EQ(BoltHeads(b).size(), (2u + 4) + 2 * (1 + 2));
    EXPECT_EQ(Strips(b), 2);
}

TEST_F(DemoSteelParts, TheBracedPanelsShowTheirDiagonalsBoltsAndPlates) {
    ASSERT_EQ(BracedPanelCount(), 2);
    EXPECT_EQ(BracedPanel(1).BracingKind(), 0);
    EXPECT_EQ(BracedPanel(2).BracingKind(), 1);
    EXPECT_EQ(BracedPanel(1).PlateCount(), 3);
    EXPECT_EQ(BracedPanel(1).Storey(), Model.StoreyCount);
    EXPECT_FLOAT_EQ(BracedPanel(1).Trim(2), 0.06f);
    struct Case {
        int panel, pieces, bolts, plates;
    };
    // X bracing: three pieces, six rows of two and the crossing bolt, two
    // plates (the one of two points is left out); chevron: two pieces, four
    // rows of two, one plate.
    for (const Case c : {Case{1, 3, 13, 2}, Case{2, 2, 8, 1}}) {
        ScopedGlRecorder rec;
        std::int32_t id = 90;
        BuildSteelDetailLists(id, c.panel);
        const Blocks b = rec.Recorder.Blocks();
        EXPECT_TRUE(AllFinite(rec.Recorder));
        EXPECT_EQ(Braces(b), c.pieces) << c.panel;
        EXPECT_EQ(static_cast<int>(BoltHeads(b).size()), c.bolts) << c.panel;
        int plates = 0;
        for (const auto& k : b) plates += k.Mode == glc::Quads && Hue(k, 1.0, 0.7, 0.4);
        EXPECT_EQ(plates, c.plates) << c.panel;
    }
    // In the scene: a list each, after every other list.
    ScopedGlRecorder rec;
    std::int32_t counter = 1;
    BuildScene(counter);
    EXPECT_EQ(ListRecordOf(counter).Kind, PickKind::BracedMember);
    EXPECT_EQ(ListRecordOf(counter).Row, 2);
    EXPECT_EQ(ListRecordOf(counter - 1).Row, 1);
    EXPECT_EQ(ListRecordOf(counter - 2).Kind, PickKind::SteelCover);
    EXPECT_EQ(ListRecordOf(counter - 2).Row, 3);
}

}  // namespace

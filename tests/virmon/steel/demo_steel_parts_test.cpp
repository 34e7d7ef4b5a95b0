// The demo's steel parts in the 3D view, read from the generated project
// and the program folder's profile list: the truss's members and gusset
// plates as lists of their own (the brace of an angle the list does not
// hold empty), the steel beams' end plates, seats and bolts, and the steel
// columns' base plate with its anchor rods and the head's cap plate,
// shaped plate and bracket.

#include "tests/virmon/steel/steel_fixture.h"

#include <algorithm>
#include <map>

#include "common/helpers/stand_ins.h"
#include "model/libraries/profile_lists.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "virmon/steel/steel_records.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/view_driver.h"

namespace {

using namespace virmon;
using model::Model;

class DemoSteelParts : public SteelPartsTest {
protected:
    void SetUp() override {
        SteelPartsTest::SetUp();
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
    common::StandInCalls.clear();
    std::int32_t counter = 1;
    BuildScene(counter);
    // A project without covers and details tells of no missing steel part.
    for (const common::StandInCall& c : common::StandInCalls)
        EXPECT_NE(common::FindStandIn(c.Name)->Subsystem, 42) << c.Name;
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
    // Per list its Begin count: every member draws but the unknown angle.
    std::map<std::int64_t, int> begins;
    std::int64_t open = -1;
    for (const GlCall& c : rec.Recorder.Calls) {
        if (c.Name == "NewList") open = c.Ints[0], begins[open] = 0;
        if (c.Name == "Begin" && open >= 0) ++begins[open];
        if (c.Name == "EndList") open = -1;
    }
    for (std::size_t m = 0; m < members.size(); ++m) {
        const bool angle = m + 1 == members.size();
        EXPECT_EQ(begins[members[m]] == 0, angle) << m + 1;
    }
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

}  // namespace

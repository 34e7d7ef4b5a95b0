// The window piers of the demo's infill walls (--window-piers): the pier of
// wall between a window and a column, weaker than the column's concrete
// shear while the whole wall is stronger, leaves the column free over the
// window's height, a short column in the wall's direction; for an infill on
// the beam at the column's foot and for a wall of the wall table beside it.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "engineering/joints/joint_index.h"
#include "engineering/joints/window_piers.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_shear_check.h"
#include "virmon/checks/member_clear_heights.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/commands/run_command.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;

// The pier rule alone: the strict tests of the pier, the wall, the band and
// the one-fifth test of the window's height against the reference length
// (the depth of the foundation member under a column, for walls of the wall
// table in direction 2).
TEST(WindowPierBand, TheDecisionTable) {
    const auto masonry = Model.MasonryTable;
    Model.MasonryTable[1][3] = 2.0f;
    Model.MasonryTable[5][3] = 1.0f;
    engineering::WindowPierWall wall;
    wall.GapCm = 40, wall.LengthM = 4, wall.Thickness = 20, wall.Material = 0;
    wall.Sill = 0.9f, wall.Height = 1.2f, wall.Level = 6.0f;
    struct Case {
        const char* what;
        double vc;
        int material;
        float reference, top;
        bool changed;
    };
    // The pier takes 2400 kg and the wall 24000 kg (tau 2); material 4 half that.
    for (const Case& c : {Case{"between the pier and the wall", 6820, 0, 0, 8.5f, true},
                          Case{"as strong as the pier", 2400, 0, 0, 8.5f, false},
                          Case{"as strong as the wall", 24000, 0, 0, 8.5f, false},
                          Case{"a band only as long as the window", 6820, 0, 0, 7.2f, false},
                          Case{"a window above a fifth of 5.9 m", 6820, 0, 5.9f, 8.5f, true},
                          Case{"a window not above a fifth of 6 m", 6820, 0, 6.0f, 8.5f, false},
                          Case{"material 4: the pier 1200 kg, the wall 12000 kg", 6820, 4, 0, 8.5f, true},
                          Case{"material 4: stronger than its wall", 12500, 4, 0, 8.5f, false},
                          Case{"a material beyond the table", 6820, 5, 0, 8.5f, false},
                          Case{"no material", 6820, -1, 0, 8.5f, false}}) {
        wall.Material = c.material;
        float top = c.top, bottom = 6.0f;
        bool flag = false;
        EXPECT_EQ(engineering::WindowPierBand(c.vc, wall, c.reference, top, bottom, flag), c.changed) << c.what;
        EXPECT_EQ(flag, c.changed) << c.what;
        EXPECT_FLOAT_EQ(bottom, c.changed ? 6.9f : 6.0f) << c.what;
        EXPECT_FLOAT_EQ(top, c.changed ? 8.1f : c.top) << c.what;
    }
    Model.MasonryTable = masonry;
}

// The demo's three storey-3 columns: c1 stands at the start of the right Y
// beam whose infill has a window 40 cm from its face; c2 at the start of the
// back X bay whose wall (wall table) has a window 40 cm from it; c3 at the
// far end of c1's beam, 2.30 m from that window. 30x30 columns of fck 250,
// fctd = 1.106 sqrt(250) / 1.5 = 11.658, Vc = 0.65 fctd 900 = 6820 kg; brick
// 20 cm, tau 2 kg/cm2: the 40 cm pier takes 40 x 1.5 x 20 x 2 = 2400 kg, the
// 4 m wall 24000 kg, the 2.30 m pier 13800 kg. The band of 2.50 m between
// the storey level 6.00 and the beams' underside 8.50 takes the window,
// 0.90 + 1.20: the short length is 1.20.
class WindowPiersOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.infillWalls = s.windowPiers = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
        c1 = b.ColumnIndex(3, b.NodeIndex(b.spec.baysX, 0));
        c2 = b.ColumnIndex(3, b.NodeIndex(0, b.spec.baysY));
        c3 = b.ColumnIndex(3, b.NodeIndex(b.spec.baysX, 1));
        beam = b.YBeam(2, b.spec.baysX, 0);
    }
    struct Heights {
        double clear[3] = {};
        float shortLength[3] = {};
    };
    static Heights Of(std::int32_t column) {
        JointData = StrongColumnJointState{};
        engineering::ResetJointIndex();
        rt::Get(model::ColumnFileNo, column, model::WorkBuffers.Vertical[0]);
        common::SetElementMaterial(Model.ColumnTable[column].MaterialNumber);
        Heights h;
        EXPECT_TRUE(MemberClearHeights(column, h.clear[1], h.clear[2], h.shortLength[1], h.shortLength[2]));
        return h;
    }
    // The window of the wall's owner (kind 0 a wall, 1 an infill on a beam).
    static model::OpeningEntry& WindowOf(std::int32_t owner, std::uint8_t kind) {
        for (std::int32_t k = 1; k <= decltype(Model.OpeningTable)::Upper; ++k)
            if (Model.OpeningTable[k].V1 == owner && Model.OpeningTable[k].V2 == kind) return Model.OpeningTable[k];
        ADD_FAILURE() << "no window of " << owner;
        return Model.OpeningTable[1];
    }
    static std::int32_t TableWall() {
        for (std::int32_t w = 1; w <= 10000 && Model.WallTable[w].V6 != 0; ++w)
            if (Model.WallTable[w].V5 / 10000 == 1) return w;
        ADD_FAILURE() << "no wall with windows";
        return 1;
    }
    std::int32_t c1 = 0, c2 = 0, c3 = 0, beam = 0;
};

TEST_F(WindowPiersOnDemo, TheDemoReadsBackWithItsWindowsAndTheConcreteShear) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(model::Options.Value[24][3], 11010);
    EXPECT_EQ(Model.MasonryTable[1][3], 2.0f);
    rt::Get(model::ColumnFileNo, c1, model::WorkBuffers.Vertical[0]);
    common::SetElementMaterial(Model.ColumnTable[c1].MaterialNumber);
    const std::int32_t n = Model.ColumnTable[c1].Number % Model.ColumnDivisor;
    EXPECT_NEAR(engineering::MemberConcreteShear(c1, n), 0.65 * 1.106 * std::sqrt(250.0) / 1.5 * 900, 1.0);
    EXPECT_EQ(WindowOf(beam, 1).V3, 55);
    EXPECT_EQ(Model.WallTable[TableWall()].V6, Model.BeamTable[demo::BuildDemoBuilding(Spec()).XBeam(2, 0, 2)].LineAxis);
}

TEST_F(WindowPiersOnDemo, AWeakPierBesideTheColumnMakesAShortColumnOfTheWindowsHeight) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    struct Case {
        const char* what;
        std::int32_t column;
        float short1, short2;
    };
    for (const Case& c : {Case{"the infill's pier at c1: direction 2", c1, 0, 1.2f},
                          Case{"the wall-table wall's pier at c2: direction 1", c2, 1.2f, 0},
                          Case{"a 2.30 m pier at c3 is stronger than the column", c3, 0, 0}}) {
        const Heights h = Of(c.column);
        EXPECT_NEAR(h.shortLength[1], c.short1, 1e-5) << c.what;
        EXPECT_NEAR(h.shortLength[2], c.short2, 1e-5) << c.what;
        // The clear heights stay the beams' underside less the storey level.
        EXPECT_NEAR(h.clear[1], 2.5, 1e-9) << c.what;
        EXPECT_NEAR(h.clear[2], 2.5, 1e-9) << c.what;
    }
}

// The decision table of the infill on c1's beam, each row changing the demo
// and putting it back.
TEST_F(WindowPiersOnDemo, TheInfillsPierIsWeighedAgainstTheColumnAndTheWall) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    model::OpeningEntry& window = WindowOf(beam, 1);
    const model::OpeningEntry kept = window;
    model::BeamEntry& e = Model.BeamTable[beam];
    const model::BeamEntry keptBeam = e;
    const auto keptMasonry = Model.MasonryTable;
    const double option = model::Options.Value[24][3];
    struct Row {
        const char* what;
        std::function<void()> change;
        float short2;
    };
    const std::vector<Row> rows = {
        {"as the demo", [] {}, 1.2f},
        // A pier of 1.40 m takes 8400 kg, more than Vc.
        {"the window 1.40 m from the column", [&] { window.V3 = 155; }, 0},
        // tau 0.2: the whole wall takes 2400 kg, less than Vc.
        {"a wall weaker than the column", [&] { Model.MasonryTable[1][3] = 0.2f; }, 0},
        // tau 6: the 40 cm pier takes 7200 kg.
        {"a pier stronger than the column", [&] { Model.MasonryTable[1][3] = 6.0f; }, 0},
        {"windows not counted", [] { model::Options.Value[24][3] = 1010; }, 0},
        {"a solid infill: its height holds the column", [&] { e.V18 = 250; }, 0},
        {"too thin for the least thickness", [&] { e.V17 = 8; }, 0},
        {"a window as high as the band", [&] { window.V6 = 250; }, 0},
        {"a window 2.0 m high from the foot", [&] { window.V5 = 0, window.V6 = 200; }, 2.0f},
        {"an infill material beyond the table", [&] { e.V26 = 5; }, 0},
        {"infill material 1, without a strength", [&] { e.V26 = 1; }, 0},
        {"infill material 1, of tau 2",
         [&] {
             e.V26 = 1;
             Model.MasonryTable[2][3] = 2.0f;
         },
         1.2f},
    };
    for (const Row& r : rows) {
        r.change();
        EXPECT_NEAR(Of(c1).shortLength[2], r.short2, 1e-5) << r.what;
        window = kept;
        e = keptBeam;
        Model.MasonryTable = keptMasonry;
        model::Options.Value[24][3] = option;
    }
    // The narrowest pier of two windows counts; the last window's sill and
    // height make the band: a second window 1.50 m high from 0.50 at the
    // beam's far end.
    std::int32_t free = 1;
    while (Model.OpeningTable[free].V1 != 0) ++free;
    Model.OpeningTable[free] = {static_cast<std::int16_t>(beam), 1, 250, 100, 50, 150, 1};
    EXPECT_NEAR(Of(c1).shortLength[2], 1.5f, 1e-5);
    // 35 cm from c3's face: a pier of 35 x 1.5 x 20 x 2 = 2100 kg.
    EXPECT_NEAR(Of(c3).shortLength[2], 1.5f, 1e-5);
    // tau 0.5: the whole wall takes 400 x 1.5 x 20 x 0.5 = 6000 kg, less than Vc.
    Model.MasonryTable[1][3] = 0.5f;
    EXPECT_NEAR(Of(c3).shortLength[2], 0, 1e-5);
    EXPECT_NEAR(Of(c1).shortLength[2], 0, 1e-5);
    Model.MasonryTable = keptMasonry;
    Model.OpeningTable[free] = {};
}

TEST_F(WindowPiersOnDemo, TheWallTablesPierIsWeighedAgainstTheColumnAndTheWall) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t wall = TableWall();
    model::WallEntry& w = Model.WallTable[wall];
    const model::WallEntry keptWall = w;
    model::OpeningEntry& window = WindowOf(wall, 0);
    const model::OpeningEntry kept = window;
    const auto keptMasonry = Model.MasonryTable;
    const double option = model::Options.Value[24][3];
    struct Row {
        const char* what;
        std::function<void()> change;
        float short1;
    };
    // The wall runs 5 m from c2's axis; its axis leaves c2's outline 0.15 m
    // from the axis crossing.
    const std::vector<Row> rows = {
        {"as the demo", [] {}, 1.2f},
        // 2.85 m from the face: 17100 kg.
        {"the window 3.00 m along the wall", [&] { window.V3 = 300; }, 0},
        {"windows not counted", [] { model::Options.Value[24][3] = 1010; }, 0},
        {"a wall weaker than the column", [&] { Model.MasonryTable[1][3] = 0.2f; }, 0},
        {"a wall material beyond the table", [&] { w.V11 = 7; }, 0},
        {"too thin for the least thickness", [&] { w.V4 = 8; }, 0},
        // A window 0.40 m above a wall standing 0.30 m over the storey.
        {"the wall's level offset raises the band", [&] { w.V10 = 30, window.V5 = 40; }, 1.2f},
        {"a window as high as the band", [&] { window.V6 = 250; }, 0},
    };
    for (const Row& r : rows) {
        r.change();
        EXPECT_NEAR(Of(c2).shortLength[1], r.short1, 1e-5) << r.what;
        EXPECT_NEAR(Of(c2).shortLength[2], 0, 1e-5) << r.what;
        w = keptWall;
        window = kept;
        Model.MasonryTable = keptMasonry;
        model::Options.Value[24][3] = option;
    }
}

// A wall of the wall table on the ground beside a ground column standing on
// a continuous footing alone: in direction 2 the window's height must be
// above a fifth of that footing's depth. A 0.25 m window passes under a
// 1.00 m deep footing (0.20) and fails under a 1.50 m one (0.30).
TEST_F(WindowPiersOnDemo, OnTheGroundTheFootingsDepthBoundsTheWindowsHeight) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    using FR = model::FoundationRecord;
    const std::int32_t divisor = Model.ColumnDivisor;
    std::int32_t wall = 1;
    while (wall <= 10000 && Model.WallTable[wall].V6 != 0) ++wall;
    std::int32_t window = 1;
    while (Model.OpeningTable[window].V1 != 0) ++window;
    int checked = 0;
    for (std::int32_t k = 1; k <= model::ResultFiles.FoundationRecordCount && checked == 0; ++k) {
        FR f;
        rt::Get(model::FoundationFileNo, k, f);
        if (f.Get(FR::FoundationKind) != model::ContinuousFootingKind) continue;
        const std::int32_t column = f.Get(FR::ColumnA);
        if (column < 1 || column > Model.ColumnCount || Model.ColumnTable[column].Number / divisor != 1) continue;
        engineering::EnsureJointIndex();
        if (engineering::JointIndex.FoundationsOfMember[static_cast<std::size_t>(column)].size() != 1) continue;
        VM& col = model::WorkBuffers.Vertical[0];
        rt::Get(model::ColumnFileNo, column, col);
        if (col.Get(VM::PanelLink) >= 1 || col.Get(VM::WallDirection) != 0 || col.Get(VM::MemberBelow) >= 1) continue;
        const model::NodeEntry& node = Model.NodeTable[Model.ColumnTable[column].Number % divisor];
        const std::int32_t next = node.YAxisId + 1;
        if (common::AxisCrossY(node.XAxisId, next) == 0) continue;
        model::ContinuousFootingEntry& e = Model.ContinuousFootingTable[f.Get(FR::FoundationNumber)];
        const std::int16_t depth = e.V13;
        const float before = Of(column).shortLength[2];
        // The wall along the column's axis of the first family (direction 2),
        // 2.50 m high, a 1 m window 0.40 m from the column, 0.50 up, 0.25 high.
        Model.WallTable[wall] = {};
        Model.WallTable[wall].V1 = 0;
        Model.WallTable[wall].V4 = 20;
        Model.WallTable[wall].V5 = 10250;
        Model.WallTable[wall].V6 = static_cast<std::int16_t>(node.XAxisId);
        Model.WallTable[wall].V7 = static_cast<std::int16_t>(node.YAxisId);
        Model.WallTable[wall].V8 = static_cast<std::int16_t>(next);
        Model.OpeningTable[window] = {static_cast<std::int16_t>(wall), 0, 55, 100, 50, 25, 1};
        e.V13 = 100;
        EXPECT_NEAR(Of(column).shortLength[2], 0.25f, 1e-5) << column;
        e.V13 = 150;
        EXPECT_EQ(Of(column).shortLength[2], before) << column;
        e.V13 = depth;
        Model.WallTable[wall] = {};
        Model.OpeningTable[window] = {};
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// Command 31 on c1: the column shear sheet of the short column, its clear
// height of Y lowered to the window's height.
TEST_F(WindowPiersOnDemo, TheColumnShearSheetShowsTheShortColumn) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    JointData = StrongColumnJointState{};
    ColumnShear = ColumnShearState{};
    gui::DrawRecorder rec;
    window->EKR[1].Surface().AttachRecorder(&rec);
    MainState.CurrentMemberNumber = c1;
    RunCommand(31);
    window->EKR[1].Surface().AttachRecorder(nullptr);
    std::ostringstream texts;
    for (const std::string& x : rec.Texts()) texts << x << "\n";
    EXPECT_NE(texts.str().find("Kisa kolon"), std::string::npos) << texts.str();
    EXPECT_NEAR(ColumnShear.ShortY, 1.2f, 1e-5);
    EXPECT_EQ(ColumnShear.ShortX, 0.0f);
    EXPECT_NEAR(ColumnShear.LnY, 1.2, 1e-5);
    EXPECT_NEAR(ColumnShear.LnX, 2.5, 1e-9);
}

}  // namespace
}  // namespace virmon::test

// The clear heights of the demo's columns over infill walls, beside the
// walls of the wall table and at the ends of shear-wall panels: a solid wall
// that stops below the beam above holds the column over its height, so the
// free length above it is a short column; walls with openings and walls too
// thin for the option's least thickness change nothing here; an opening
// under a panel beam beside its end column frees the column over its height.

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/member_clear_heights.h"
#include "virmon/checks/strong_column_joint.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;

class ClearHeightsOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.infillWalls = true;
        return s;
    }
};

TEST_F(ClearHeightsOnDemo, ASolidInfillBelowTheBeamMakesAShortColumn) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    JointData = StrongColumnJointState{};
    // A column standing on another whose foot joint has an infilled beam.
    int checked = 0;
    for (std::int32_t i = 1; i <= Model.ColumnCount && checked == 0; ++i) {
        VM& col = model::WorkBuffers.Vertical[0];
        rt::Get(model::ColumnFileNo, i, col);
        if (col.Get(VM::MemberBelow) < 1 || col.Get(VM::WallDirection) != 0 || col.Get(VM::PanelLink) >= 1) continue;
        double l[3] = {}, m[3] = {};
        float s[3] = {}, t[3] = {};
        ASSERT_TRUE(MemberClearHeights(i, l[1], l[2], s[1], s[2]));
        if (l[1] < 2 || l[2] < 2) continue;
        // The beams at its foot that carry an infill, made solid and 1.2 m high.
        const std::int32_t bottom = col.Get(VM::BottomJoint);
        int direction = 0;
        for (std::int32_t b = 1; b <= Model.BeamCount; ++b) {
            model::BeamEntry& e = Model.BeamTable[b];
            const auto& p = model::PreparedMembers.Beams[b];
            if (e.V17 % 1000 < 10 || (p.StartNode != bottom && p.EndNode != bottom)) continue;
            e.V18 = 120;
            direction = e.LineAxis >= 2001 ? 1 : 2;
        }
        if (direction == 0) continue;
        rt::Get(model::ColumnFileNo, i, col);
        ASSERT_TRUE(MemberClearHeights(i, m[1], m[2], t[1], t[2]));
        // The clear heights stay; the free length above the wall is the short length.
        EXPECT_NEAR(m[1], l[1], 1e-9) << i;
        EXPECT_NEAR(m[2], l[2], 1e-9) << i;
        EXPECT_NEAR(t[direction], l[direction] - 1.2, 2e-3) << i;
        // With openings the wall is left to the window rule.
        for (std::int32_t b = 1; b <= Model.BeamCount; ++b)
            if (Model.BeamTable[b].V18 == 120) Model.BeamTable[b].V18 = 10120;
        rt::Get(model::ColumnFileNo, i, col);
        ASSERT_TRUE(MemberClearHeights(i, m[1], m[2], t[1], t[2]));
        EXPECT_EQ(t[direction], s[direction]) << i;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// A wall of the wall table beside a column (no wall itself), standing in
// the column's storey with one end at it, holds the column over its height
// in the wall's direction, as an infill on a beam does; a wall too thin for
// the option's least thickness, or whose ends are far from the column,
// changes nothing; a wall with windows but none of them counted holds nothing.
TEST_F(ClearHeightsOnDemo, AWallOfTheWallTableBesideAColumnMakesAShortColumn) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t divisor = Model.ColumnDivisor;
    std::int32_t free = 1;
    while (free <= 10000 && Model.WallTable[free].V6 != 0) ++free;
    ASSERT_LE(free, 10000);
    int checked = 0;
    for (std::int32_t i = 1; i <= Model.ColumnCount && checked == 0; ++i) {
        VM& col = model::WorkBuffers.Vertical[0];
        rt::Get(model::ColumnFileNo, i, col);
        if (col.Get(VM::WallDirection) != 0 || col.Get(VM::PanelLink) >= 1) continue;
        const std::int32_t storey = Model.ColumnTable[i].Number / divisor, n = Model.ColumnTable[i].Number - storey * divisor;
        if (storey < 1) continue;
        const model::NodeEntry& node = Model.NodeTable[n];
        // Another crossing axis of the first family, for the wall's far end.
        std::int32_t far = 0;
        for (std::int32_t k = 1; k <= 10000 && far == 0; ++k)
            if (Model.NodeTable[k].XAxisId >= 1001 && Model.NodeTable[k].XAxisId != node.XAxisId &&
                Model.NodeTable[k].YAxisId == node.YAxisId)
                far = Model.NodeTable[k].XAxisId;
        if (far == 0) continue;
        JointData = StrongColumnJointState{};
        double l[3] = {}, m[3] = {};
        float s[3] = {}, t[3] = {};
        ASSERT_TRUE(MemberClearHeights(i, l[1], l[2], s[1], s[2]));
        if (l[1] < 2 || s[1] != 0) continue;
        model::WallEntry& w = Model.WallTable[free];
        const auto run = [&](std::uint8_t thickness, std::int16_t height, std::int16_t start, std::int16_t end) {
            w = model::WallEntry{};
            w.V1 = static_cast<std::uint8_t>(storey - 1);
            w.V4 = thickness;
            w.V5 = height;
            w.V6 = static_cast<std::int16_t>(node.YAxisId);
            w.V7 = start;
            w.V8 = end;
            JointData = StrongColumnJointState{};
            rt::Get(model::ColumnFileNo, i, col);
            EXPECT_TRUE(MemberClearHeights(i, m[1], m[2], t[1], t[2]));
        };
        // A solid wall along the column's X-running axis, from the column on:
        // the free length above it shortens with the wall's height.
        run(20, 120, static_cast<std::int16_t>(node.XAxisId), static_cast<std::int16_t>(far));
        EXPECT_NEAR(m[1], l[1], 1e-9) << i;
        const float at120 = t[1];
        EXPECT_GT(at120, 0.2f) << i;
        EXPECT_LT(at120, l[1] - 0.1) << i;
        EXPECT_EQ(t[2], s[2]) << i;
        run(20, 150, static_cast<std::int16_t>(node.XAxisId), static_cast<std::int16_t>(far));
        EXPECT_NEAR(t[1], at120 - 0.3, 2e-3) << i;
        // A wall on the same axis whose ends are both far from the column
        // holds nothing.
        run(20, 120, static_cast<std::int16_t>(far), static_cast<std::int16_t>(far + 1));
        EXPECT_EQ(t[1], s[1]) << i;
        // Too thin for the least thickness code 10.
        run(8, 120, static_cast<std::int16_t>(node.XAxisId), static_cast<std::int16_t>(far));
        EXPECT_EQ(t[1], s[1]) << i;
        // With openings: left out while windows do not count (the option's
        // ten-thousands part 0); with them counting, a wall without a
        // window of its own has no pier and no window height.
        run(20, 10120, static_cast<std::int16_t>(node.XAxisId), static_cast<std::int16_t>(far));
        EXPECT_EQ(t[1], s[1]) << i;
        const double option = model::Options.Value[24][3];
        model::Options.Value[24][3] = 10000 + option;
        run(20, 10120, static_cast<std::int16_t>(node.XAxisId), static_cast<std::int16_t>(far));
        EXPECT_EQ(t[1], s[1]) << i;
        model::Options.Value[24][3] = option;
        w = model::WallEntry{};
        JointData = StrongColumnJointState{};
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

class ClearHeightsOfPanelEnds : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelWalls = s.panelEndColumns = true;
        return s;
    }
};

// An end column of a shear-wall panel: an opening under the panel beam next
// to the column leaves the column free over the opening's height in the
// panel's direction (the panel beam alone in that direction at the joint).
TEST_F(ClearHeightsOfPanelEnds, AnOpeningUnderThePanelBeamBesideTheColumnMakesAShortColumn) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    std::int32_t free = 1;
    while (free <= 20000 && Model.OpeningTable[free].V1 != 0) ++free;
    ASSERT_LE(free, 20000);
    int checked = 0;
    for (std::int32_t i = 1; i <= Model.ColumnCount && checked == 0; ++i) {
        VM& col = model::WorkBuffers.Vertical[0];
        rt::Get(model::ColumnFileNo, i, col);
        if (col.Get(VM::PanelLink) < 1) continue;
        const std::int32_t top = col.Get(VM::TopJoint);
        // The panel beams at the top joint, by direction.
        std::int32_t panel[3] = {0, 0, 0}, panels[3] = {0, 0, 0};
        for (std::int32_t b = 1; b <= Model.BeamCount; ++b) {
            const auto& p = model::PreparedMembers.Beams[b];
            if (Model.BeamTable[b].V15 == 0 || p.StartNode == p.EndNode || (p.StartNode != top && p.EndNode != top)) continue;
            const int d = Model.BeamTable[b].LineAxis >= 2001 ? 1 : 2;
            panel[d] = b;
            ++panels[d];
        }
        const int d = panels[1] == 1 ? 1 : panels[2] == 1 ? 2 : 0;
        if (d == 0 || panels[3 - d] != 0) continue;
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, panel[d], r);
        if (r.Get(model::BeamRecord::StartColumn) != i && r.Get(model::BeamRecord::EndColumn) != i) continue;
        JointData = StrongColumnJointState{};
        double l[3] = {}, m[3] = {};
        float s[3] = {}, t[3] = {};
        rt::Get(model::ColumnFileNo, i, col);
        ASSERT_TRUE(MemberClearHeights(i, l[1], l[2], s[1], s[2]));
        if (s[d] != 0 || l[d] < 2.5) continue;
        // A 1.5 m high, 0.6 m wide opening 0.2 m from the column's face.
        const model::BeamEntry& e = Model.BeamTable[panel[d]];
        const double length =
            std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                       common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
        model::OpeningEntry& o = Model.OpeningTable[free];
        o = model::OpeningEntry{};
        o.V1 = static_cast<std::int16_t>(panel[d]);
        o.V2 = 2;
        o.V4 = 60;
        o.V6 = 150;
        o.V3 = r.Get(model::BeamRecord::StartColumn) == i
                   ? static_cast<std::int16_t>(std::lround((e.V35 + 0.2) * 100))
                   : static_cast<std::int16_t>(std::lround((length - e.V36 - 0.2) * 100) - 60);
        JointData = StrongColumnJointState{};
        rt::Get(model::ColumnFileNo, i, col);
        ASSERT_TRUE(MemberClearHeights(i, m[1], m[2], t[1], t[2]));
        EXPECT_NEAR(t[d], 1.5, 1e-6) << i;
        EXPECT_EQ(t[3 - d], s[3 - d]) << i;
        o = model::OpeningEntry{};
        JointData = StrongColumnJointState{};
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace virmon::test

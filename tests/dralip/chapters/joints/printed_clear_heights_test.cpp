// The clear heights the printed chapters take where the viewer's checks
// differ: on the demo's flat-slab top storey the slab beams (column strips
// 25 cm deep) at a column's top joint hold it like frame beams, so its clear
// height ends under the strips, where the viewer keeps the storey height;
// at a panel end column whose panel beam links to a beam of the storey above
// that links back, the storey compared is the linked beam's, so an opening
// under the panel beam frees the column in the viewer only.

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "model/passes/member_preparation.h"

#include "engineering/joints/column_clear_heights.h"
#include "engineering/joints/joint_index.h"
#include "joints_fixture.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

class PrintedClearHeights : public JointsFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 2;
        s.baysX = 3;
        s.baysY = 2;
        s.flatSlabPunching = true;
        return s;
    }
};

TEST_F(PrintedClearHeights, SlabBeamsHoldTheColumnInThePrintedChapters) {
    const model::ProjectModel& m = model::Model;
    ASSERT_GT(m.SlabBeamCount, 0);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const std::int32_t inner = b.ColumnIndex(2, b.NodeIndex(1, 1));
    const double storey = m.StoreyTable[2].Level - m.StoreyTable[1].Level;
    engineering::ResetJointIndex();
    rt::Get(model::ColumnFileNo, inner, model::WorkBuffers.Vertical[0]);
    double printedX = 0, printedY = 0, viewerX = 0, viewerY = 0;
    float sx = 0, sy = 0;
    ASSERT_TRUE(engineering::PrintedColumnClearHeights(inner, 1010, printedX, printedY, sx, sy));
    EXPECT_NEAR(printedX, storey - 0.25, 1e-6);
    EXPECT_NEAR(printedY, storey - 0.25, 1e-6);
    rt::Get(model::ColumnFileNo, inner, model::WorkBuffers.Vertical[0]);
    ASSERT_TRUE(engineering::ColumnClearHeights(inner, 1010, viewerX, viewerY, sx, sy));
    EXPECT_NEAR(viewerX, storey, 1e-6);
    EXPECT_NEAR(viewerY, storey, 1e-6);
}

// The printed chapters run a column's clear height from its own bottom
// level (the column table's V23), the viewer's checks from the storey below.
TEST_F(PrintedClearHeights, ThePrintedChaptersTakeTheColumnsOwnLevels) {
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const std::int32_t corner = b.ColumnIndex(1, b.NodeIndex(0, 0));
    model::ColumnEntry& e = model::Model.ColumnTable[corner];
    ASSERT_NEAR(e.V22 - e.V23, model::Model.StoreyTable[1].Level - model::Model.StoreyTable[0].Level, 1e-6);
    double before = 0, beforeY = 0, viewer = 0, viewerY = 0;
    float sx = 0, sy = 0;
    engineering::ResetJointIndex();
    rt::Get(model::ColumnFileNo, corner, model::WorkBuffers.Vertical[0]);
    ASSERT_TRUE(engineering::PrintedColumnClearHeights(corner, 1010, before, beforeY, sx, sy));
    // A column standing 1.2 m higher, on a raised base.
    e.V23 += 1.2f;
    double after = 0, afterY = 0;
    rt::Get(model::ColumnFileNo, corner, model::WorkBuffers.Vertical[0]);
    ASSERT_TRUE(engineering::PrintedColumnClearHeights(corner, 1010, after, afterY, sx, sy));
    rt::Get(model::ColumnFileNo, corner, model::WorkBuffers.Vertical[0]);
    ASSERT_TRUE(engineering::ColumnClearHeights(corner, 1010, viewer, viewerY, sx, sy));
    e.V23 -= 1.2f;
    // In Y nothing at the foot holds the corner column: its clear height
    // loses the raise; in X a foot beam still does.
    EXPECT_NEAR(afterY, beforeY - 1.2, 1e-5);
    EXPECT_LE(after, before + 1e-9);
    EXPECT_NEAR(viewer, before, 1e-5);
    EXPECT_NEAR(viewerY, beforeY, 1e-5);
}

// A joint with more beams than the list holds (101 beams made to start at a
// column's top joint): the viewer leaves the column out, the printed
// chapters give the clear heights of the 100 beams the list holds.
class PrintedClearHeightsOfACrowdedJoint : public JointsFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 6;
        s.baysX = 4;
        s.baysY = 4;
        return s;
    }
};

TEST_F(PrintedClearHeightsOfACrowdedJoint, AFullListStillGivesHeights) {
    using VM = model::VerticalMemberRecord;
    model::ProjectModel& m = model::Model;
    ASSERT_GT(m.BeamCount, engineering::MaxClearHeightBeams);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const std::int32_t column = b.ColumnIndex(3, b.NodeIndex(2, 2));
    VM& col = model::WorkBuffers.Vertical[0];
    rt::Get(model::ColumnFileNo, column, col);
    const std::int32_t top = col.Get(VM::TopJoint);
    ASSERT_GT(top, 0);
    std::vector<std::int32_t> saved;
    for (std::int32_t i = 1; i <= engineering::MaxClearHeightBeams + 1; ++i) {
        saved.push_back(model::PreparedMembers.Beams[i].StartNode);
        model::PreparedMembers.Beams[i].StartNode = top;
    }
    engineering::ResetJointIndex();
    double lx = 0, ly = 0;
    float sx = 0, sy = 0;
    EXPECT_FALSE(engineering::ColumnClearHeights(column, 1010, lx, ly, sx, sy));
    rt::Get(model::ColumnFileNo, column, col);
    ASSERT_TRUE(engineering::PrintedColumnClearHeights(column, 1010, lx, ly, sx, sy));
    const double storey = m.StoreyTable[3].Level - m.StoreyTable[2].Level;
    EXPECT_GE(lx, 0.6);
    EXPECT_LE(lx, storey);
    EXPECT_GE(ly, 0.6);
    EXPECT_LE(ly, storey);
    for (std::int32_t i = 1; i <= engineering::MaxClearHeightBeams + 1; ++i)
        model::PreparedMembers.Beams[i].StartNode = saved[static_cast<std::size_t>(i - 1)];
    engineering::ResetJointIndex();
}

class PrintedClearHeightsOfPanelEnds : public JointsFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelWalls = s.panelEndColumns = true;
        return s;
    }
};

TEST_F(PrintedClearHeightsOfPanelEnds, APanelBeamLinkedBackComparesTheLinkedBeamsStorey) {
    using VM = model::VerticalMemberRecord;
    using BR = model::BeamRecord;
    model::ProjectModel& m = model::Model;
    std::int32_t free = 1;
    while (free <= 20000 && m.OpeningTable[free].V1 != 0) ++free;
    ASSERT_LE(free, 20000);
    const std::int32_t divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 1000;
    int checked = 0;
    VM& col = model::WorkBuffers.Vertical[0];
    for (std::int32_t i = 1; i <= m.ColumnCount && checked == 0; ++i) {
        rt::Get(model::ColumnFileNo, i, col);
        if (col.Get(VM::PanelLink) < 1) continue;
        const std::int32_t top = col.Get(VM::TopJoint);
        // The one panel beam at the top joint, and a beam of the storey above.
        std::int32_t panel = 0, panels = 0, above = 0;
        for (std::int32_t b = 1; b <= m.BeamCount; ++b) {
            const auto& p = model::PreparedMembers.Beams[b];
            if (m.BeamTable[b].V15 == 0 || p.StartNode == p.EndNode || (p.StartNode != top && p.EndNode != top)) continue;
            panel = b;
            ++panels;
        }
        if (panels != 1) continue;
        for (std::int32_t b = 1; b <= m.BeamCount && above == 0; ++b)
            if (m.BeamTable[b].Number / divisor == m.BeamTable[panel].Number / divisor + 1) above = b;
        if (above == 0) continue;
        BR r;
        rt::Get(model::BeamFileNo, panel, r);
        if (r.Get(BR::StartColumn) != i && r.Get(BR::EndColumn) != i) continue;
        // A 1.5 m high, 0.6 m wide opening 0.2 m from the column's face.
        const model::BeamEntry& e = m.BeamTable[panel];
        const double length = std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                                         common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
        model::OpeningEntry& o = m.OpeningTable[free];
        o = model::OpeningEntry{};
        o.V1 = static_cast<std::int16_t>(panel);
        o.V2 = 2;
        o.V4 = 60;
        o.V6 = 150;
        o.V3 = r.Get(BR::StartColumn) == i ? static_cast<std::int16_t>(std::lround((e.V35 + 0.2) * 100))
                                           : static_cast<std::int16_t>(std::lround((length - e.V36 - 0.2) * 100) - 60);
        engineering::ResetJointIndex();
        const auto shortest = [&](bool printed) {
            double l1 = 0, l2 = 0;
            float s1 = 0, s2 = 0;
            rt::Get(model::ColumnFileNo, i, col);
            const bool ok = printed ? engineering::PrintedColumnClearHeights(i, 1010, l1, l2, s1, s2)
                                    : engineering::ColumnClearHeights(i, 1010, l1, l2, s1, s2);
            EXPECT_TRUE(ok);
            return std::max(s1, s2);
        };
        const float viewerAlone = shortest(false), printedAlone = shortest(true);
        if (std::fabs(viewerAlone - 1.5f) > 1e-5f) {
            o = model::OpeningEntry{};
            continue;
        }
        EXPECT_NEAR(printedAlone, 1.5, 1e-5) << i;
        // The panel beam linked to the beam above, which links back.
        auto& link = model::PreparedMembers.Beams[panel].LinkedBeam;
        const std::int16_t savedLink = link;
        BR back, saved;
        rt::Get(model::BeamFileNo, above, saved);
        back = saved;
        back.Set(BR::LinkedBeam, static_cast<std::int16_t>(panel));
        rt::Put(model::BeamFileNo, above, back);
        link = static_cast<std::int16_t>(above);
        EXPECT_NEAR(shortest(false), 1.5, 1e-5) << i;
        EXPECT_EQ(shortest(true), 0) << i;
        link = savedLink;
        rt::Put(model::BeamFileNo, above, saved);
        o = model::OpeningEntry{};
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace dralip::test

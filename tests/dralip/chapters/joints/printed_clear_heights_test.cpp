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

// The printed chapters and the viewer's checks both run a column's clear
// height between its own levels (the column table's V22 and V23), not the
// storey's: raising the column's bottom level shortens both alike.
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
    // loses the raise; in X a foot beam still does. The viewer's checks run
    // between the same own levels.
    EXPECT_NEAR(afterY, beforeY - 1.2, 1e-5);
    EXPECT_LE(after, before + 1e-9);
    EXPECT_NEAR(viewer, after, 1e-5);
    EXPECT_NEAR(viewerY, beforeY - 1.2, 1e-5);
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

// The beams at the top joint of an inner column of storey 2 (a column
// stands below it, so nothing at its foot counts), worked by hand: every
// beam there 50 cm deep and level with the storey gives both directions the
// storey height less 0.50 m; pinned ends of the X beams leave the X clear
// height at the storey height; an X beam lowered by 1.00 m at the joint
// makes the column short over the step less the higher beam's depth
// (1.00 - 0.50 = 0.50 m), and nothing when that is not above 0.45 m
// (1.00 - 0.55).
class PrintedClearHeightsOfBeams : public JointsFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 2;
        s.baysX = 3;
        s.baysY = 2;
        return s;
    }
};

TEST_F(PrintedClearHeightsOfBeams, TheBeamsAtTheTopJointWorkedByHand) {
    using VM = model::VerticalMemberRecord;
    model::ProjectModel& m = model::Model;
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const std::int32_t column = b.ColumnIndex(2, b.NodeIndex(1, 1));
    VM& col = model::WorkBuffers.Vertical[0];
    rt::Get(model::ColumnFileNo, column, col);
    ASSERT_GT(col.Get(VM::MemberBelow), 0);
    const model::ColumnEntry& c = m.ColumnTable[column];
    const double H = c.V22 - c.V23;
    ASSERT_NEAR(H, 3.0, 1e-6);
    const std::int32_t top = col.Get(VM::TopJoint);
    std::vector<std::int32_t> x, y;
    for (std::int32_t k = 1; k <= m.BeamCount + m.SlabBeamCount; ++k) {
        const auto& p = model::PreparedMembers.Beams[k];
        if (p.StartNode == p.EndNode || (p.StartNode != top && p.EndNode != top)) continue;
        (m.BeamTable[k].LineAxis > 2000 ? x : y).push_back(k);
    }
    ASSERT_EQ(x.size(), 2u);
    ASSERT_EQ(y.size(), 2u);
    std::vector<model::BeamEntry> saved;
    for (std::int32_t k = 1; k <= m.BeamCount; ++k) saved.push_back(m.BeamTable[k]);
    for (const auto& group : {x, y})
        for (std::int32_t k : group) {
            model::BeamEntry& e = m.BeamTable[k];
            e.Depth = 50;
            e.StartLevel = e.EndLevel = 0;
            e.V10 = e.V11 = 0;
        }
    engineering::ResetJointIndex();
    struct Heights {
        double x = 0, y = 0;
        float shortX = -1, shortY = -1;
    };
    const auto heights = [&] {
        Heights h;
        rt::Get(model::ColumnFileNo, column, col);
        EXPECT_TRUE(engineering::PrintedColumnClearHeights(column, 1010, h.x, h.y, h.shortX, h.shortY));
        return h;
    };
    Heights h = heights();
    EXPECT_NEAR(h.x, 2.5, 1e-6);
    EXPECT_NEAR(h.y, 2.5, 1e-6);
    EXPECT_EQ(h.shortX, 0);
    EXPECT_EQ(h.shortY, 0);
    // Pinned X beams do not shorten the column in X.
    for (std::int32_t k : x) m.BeamTable[k].V10 = m.BeamTable[k].V11 = -1;
    h = heights();
    EXPECT_NEAR(h.x, 3.0, 1e-6);
    EXPECT_NEAR(h.y, 2.5, 1e-6);
    for (std::int32_t k : x) m.BeamTable[k].V10 = m.BeamTable[k].V11 = 0;
    // One X beam 1.00 m lower at the joint: the clear height runs to its
    // soffit (3.00 - 1.00 - 0.50), the step makes the column short.
    model::BeamEntry& low = m.BeamTable[x[0]];
    (model::PreparedMembers.Beams[x[0]].StartNode == top ? low.StartLevel : low.EndLevel) = -100;
    h = heights();
    EXPECT_NEAR(h.x, 1.5, 1e-6);
    EXPECT_NEAR(h.shortX, 0.5, 1e-5);
    EXPECT_NEAR(h.y, 2.5, 1e-6);
    EXPECT_EQ(h.shortY, 0);
    m.BeamTable[x[1]].Depth = 55;
    h = heights();
    EXPECT_EQ(h.shortX, 0);
    // Two X beams only 0.05 m apart: no short column.
    m.BeamTable[x[1]].Depth = 50;
    (model::PreparedMembers.Beams[x[0]].StartNode == top ? low.StartLevel : low.EndLevel) = -5;
    h = heights();
    EXPECT_EQ(h.shortX, 0);
    EXPECT_NEAR(h.x, 2.45, 1e-6);
    for (std::int32_t k = 1; k <= m.BeamCount; ++k) m.BeamTable[k] = saved[static_cast<std::size_t>(k - 1)];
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

// The slab outlines of a storey as the punching checks build them from the
// slab records: the clear outline of the slab look-up moves only the edges
// that a slab beam carries without a support of their own; the outline of
// the perimeter tagging moves every unsupported edge, by half the width of
// an edge on a slab beam. A 4 m by 3 m slab between the axes x = 0 and 4, y
// = 0 and 3 (edges 1 and 3 at the largest x and y, so that their moves by
// minus the width and the moves of edges 2 and 4 by plus it all go inward),
// beams 1 and 2 and the slab beam 3 along x = 4.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "common/helpers/axis_state.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/punching/perimeter_tables.h"
#include "virmon/punching/slab_lookup.h"
#include "virmon/punching/slab_tagging.h"

namespace {

using SR = model::SlabResultRecord;
using model::Model;

class StoreySlabOutlinesTest : public testing::Test {
protected:
    testing_support::TempFolder dir;

    void SetUp() override {
        model::ResetProjectModel();
        virmon::ForgetSlabOutlines();
        common::Axes.XAxisTable[1].Coefficient2 = 0;  // 1001: x = 0
        common::Axes.XAxisTable[2].Coefficient2 = 4;  // 1002: x = 4
        common::Axes.YAxisTable[1].Coefficient2 = 0;  // 2001: y = 0
        common::Axes.YAxisTable[2].Coefficient2 = 3;  // 2002: y = 3
        Model.SlabDivisor = 100;
        Model.BeamDivisor = 100;
        Model.FloorCount = 1;
        Model.FloorTable[1].Number = 101;
        model::sheetfields::SideAxis(1, 1) = 1002;
        model::sheetfields::SideAxis(1, 2) = 1001;
        model::sheetfields::SideAxis(1, 3) = 2002;
        model::sheetfields::SideAxis(1, 4) = 2001;
        Model.BeamCount = 2;
        Model.BeamTotal = 3;
        model::BeamEntry& strip = Model.BeamTable[3];
        strip.Number = 103, strip.Width = 40, strip.FaceOffset = 0;
        strip.LineAxis = 1002, strip.StartAxis = 2001, strip.EndAxis = 2002;
        rt::Open(model::SlabResultFileNo, dir.File("P.FLO"), rt::OpenMode::Random, 200);
        // Edge: member, support flag, the support's outer width (m).
        const struct {
            std::int32_t member;
            std::int16_t flag;
            float width;
        } edges[4] = {
            {3, 0, 0.4f},  // 1: on the slab beam, no support of its own
            {1, 0, 0.3f},  // 2: on beam 1, no support of its own
            {3, 1, 0.5f},  // 3: on the slab beam, supported
            {0, 0, 0.2f},  // 4: free
        };
        SR r;
        for (int k = 1; k <= 4; ++k) {
            r.Set(SR::EdgeSupportMember(k), edges[k - 1].member);
            r.Set(SR::EdgeNeighbourSlab(k), edges[k - 1].flag);
            // The outer width moves the edge; the inner allowance (here a
            // tenth of it, as under an eccentric support) plays no part.
            r.Set(SR::EdgeOuterWidth(k), edges[k - 1].width);
            r.Set(SR::EdgeValue(k), edges[k - 1].width / 10);
        }
        rt::Put(model::SlabResultFileNo, 1, r);
    }
    void TearDown() override {
        rt::Close(model::SlabResultFileNo);
        virmon::ForgetSlabOutlines();
    }

    static void ExpectCorners(const virmon::SlabOutline& o, const double (&c)[4][2], const char* what) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(o.X[static_cast<std::size_t>(k + 1)], c[k][0], 1e-5) << what << ", C" << k + 1;
            EXPECT_NEAR(o.Y[static_cast<std::size_t>(k + 1)], c[k][1], 1e-5) << what << ", C" << k + 1;
        }
        EXPECT_EQ(o.X[5], o.X[1]) << what;
        EXPECT_EQ(o.Y[5], o.Y[1]) << what;
    }
};

TEST_F(StoreySlabOutlinesTest, LookUpAndTaggingMoveTheEdgesByTheirOwnRules) {
    const virmon::StoreySlabOutlines s = virmon::BuildStoreySlabOutlines(1);
    ASSERT_EQ(s.Slabs.size(), 1u);
    ASSERT_EQ(s.Tagging.size(), 1u);
    ASSERT_EQ(s.SlabBeams.size(), 1u);
    // Look-up: edge 1 alone moves, to x = 4 - 0.4.
    ExpectCorners(s.Slabs[0], {{3.6, 3}, {0, 3}, {0, 0}, {3.6, 0}}, "look-up");
    EXPECT_NEAR(s.Slabs[0].MinX, -0.2, 1e-5);
    EXPECT_NEAR(s.Slabs[0].MaxX, 3.8, 1e-5);
    // Tagging: edge 1 by half its width (x = 3.8), edge 2 on the real beam
    // by its whole width (x = 0.3), the free edge 4 too (y = 0.2), the
    // supported edge 3 stays.
    ExpectCorners(s.Tagging[0], {{3.8, 3}, {0.3, 3}, {0.3, 0.2}, {3.8, 0.2}}, "tagging");
    // The slab beam: 40 cm centred on x = 4, from y = 0 to 3.
    ExpectCorners(s.SlabBeams[0], {{3.8, 0}, {3.8, 3}, {4.2, 3}, {4.2, 0}}, "slab beam");
}

TEST_F(StoreySlabOutlinesTest, ThePointFindsTheSlabThenTheSlabBeam) {
    EXPECT_EQ(virmon::PointInStoreySlab(1, 2, 1.5), 1);
    // Beyond the slab's clear edge at x = 3.6 but on the slab beam.
    EXPECT_EQ(virmon::PointInStoreySlab(1, 3.9, 1.5), 3);
    EXPECT_EQ(virmon::PointInStoreySlab(1, 5, 1.5), 0);
    // Another storey has neither.
    EXPECT_EQ(virmon::PointInStoreySlab(2, 2, 1.5), 0);
}

// A slab two of whose edge axes do not cross has no outline and takes no
// part, as in the printed punching check (a corner at the plan origin
// would reach across the plan).
TEST_F(StoreySlabOutlinesTest, ASlabWhoseEdgesDoNotCrossTakesNoPart) {
    model::sheetfields::SideAxis(1, 3) = 1002;
    const virmon::StoreySlabOutlines s = virmon::BuildStoreySlabOutlines(1);
    EXPECT_TRUE(s.Slabs.empty());
    EXPECT_TRUE(s.Tagging.empty());
    EXPECT_EQ(virmon::PointInStoreySlab(1, 2, 1.5), 0);
}

TEST_F(StoreySlabOutlinesTest, AnOpeningSlabTakesNoPart) {
    model::sheetfields::SlabKind(1) = 4;
    EXPECT_EQ(virmon::PointInStoreySlab(1, 2, 1.5), 0);
    EXPECT_TRUE(virmon::BuildStoreySlabOutlines(1).Slabs.empty());
}

// The tags of a perimeter that runs from the slab over the slab beam into
// nothing, at a node on axes x = 3.5 and y = 1.5, offset 0 (the outline
// itself is tested). Points (m): P1 (3.2, 1.2), P2 (4.0, 1.2), P3 (4.5, 1.2),
// P4 (4.5, 1.8), P5 (3.2, 1.8). The tagging outline of slab 1 ends at
// x = 3.8, the slab beam runs over x = 3.8..4.2.
//   points: P1 and P5 in the slab (1); P2 beyond x = 3.8 but in the slab
//     beam (3); P3 and P4 in nothing (0).
//   edges (midpoint moved 0.05 m to the left): e1 (3.6, 1.25) slab 1;
//     e2 (4.25, 1.25) beyond the beam: 0; e3 (4.45, 1.5): 0; e4 (3.85, 1.75)
//     the slab beam only: 3; e5 (3.25, 1.5) slab 1.
//   the slab found last is 1 (slab beams do not change it).
// Without a cut: P3 has no point tag and edge e2 none, so its depth is 0;
// P4 as well (edge e3). With P4 a cut point: P4 and e3 (cut flags of P3 and
// P4 add to 1) take the slab found last, 1; only P3 loses its depth.
TEST_F(StoreySlabOutlinesTest, PerimeterTagsFromTheSlabTheSlabBeamAndTheCutPoints) {
    common::Axes.XAxisTable[3].Coefficient2 = 3.5f;  // 1003: x = 3.5
    common::Axes.YAxisTable[3].Coefficient2 = 1.5f;  // 2003: y = 1.5
    Model.NodeCount = 1;
    model::sheetfields::NodeAxis1(1) = 1003;
    model::sheetfields::NodeAxis2(1) = 2003;
    const double pts[5][2] = {{-30, -30}, {50, -30}, {100, -30}, {100, 30}, {-30, 30}};
    const auto tag = [&](std::int32_t storey, std::int32_t cutAt) {
        virmon::PunchingPerimeterState& p = virmon::Perimeter;
        p = virmon::PunchingPerimeterState{};
        p.Count = 6;
        for (int k = 1; k <= 6; ++k) {
            const auto i = static_cast<std::size_t>(k);
            p.X[i] = pts[(k - 1) % 5][0], p.Y[i] = pts[(k - 1) % 5][1], p.Depth[i] = 20;
        }
        if (cutAt > 0) p.CutFlag[static_cast<std::size_t>(cutAt)] = 1;
        virmon::TagPerimeterSlabs(storey, 1, 0);
        return p;
    };
    const struct {
        const char* what;
        std::int32_t storey, cutAt;
        std::array<std::int32_t, 5> point, edge;
        std::array<double, 5> depth;
    } cases[] = {
        {"no cut", 1, 0, {1, 3, 0, 0, 1}, {1, 0, 0, 3, 1}, {20, 20, 0, 0, 20}},
        {"P4 a cut point", 1, 4, {1, 3, 0, 1, 1}, {1, 0, 1, 3, 1}, {20, 20, 0, 20, 20}},
        // No slab on the storey: nothing found, so the cut point stays 0 too.
        {"no slab", 2, 4, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const virmon::PunchingPerimeterState p = tag(c.storey, c.cutAt);
        for (std::size_t k = 1; k <= 5; ++k) {
            EXPECT_EQ(p.SlabTag[k][1], c.point[k - 1]) << "point " << k;
            EXPECT_EQ(p.SlabTag[k][2], c.edge[k - 1]) << "edge " << k;
            EXPECT_EQ(p.Depth[k], c.depth[k - 1]) << "depth " << k;
        }
        // The wrap slots repeat points 1 and 5.
        EXPECT_EQ(p.SlabTag[6][1], p.SlabTag[1][1]);
        EXPECT_EQ(p.SlabTag[0][2], p.SlabTag[5][2]);
        EXPECT_EQ(p.Depth[6], p.Depth[1]);
        EXPECT_EQ(p.Depth[0], p.Depth[5]);
    }
}

}  // namespace

// The slab outlines of a storey as the punching checks build them from the
// slab records: the clear outline of the slab look-up moves only the edges
// that a slab beam carries without a support of their own; the outline of
// the perimeter tagging moves every unsupported edge, by half the width of
// an edge on a slab beam. A 4 m by 3 m slab between the axes x = 0 and 4, y
// = 0 and 3 (edges 1 and 3 at the largest x and y, so that their moves by
// minus the width and the moves of edges 2 and 4 by plus it all go inward),
// beams 1 and 2 and the slab beam 3 along x = 4.

#include <gtest/gtest.h>

#include <cstdint>

#include "common/helpers/axis_state.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/punching/slab_lookup.h"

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
        // Edge: member, support flag, width (m).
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
            r.Set(SR::EdgeValue(k), edges[k - 1].width);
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

TEST_F(StoreySlabOutlinesTest, AnOpeningSlabTakesNoPart) {
    model::sheetfields::SlabKind(1) = 4;
    EXPECT_EQ(virmon::PointInStoreySlab(1, 2, 1.5), 0);
    EXPECT_TRUE(virmon::BuildStoreySlabOutlines(1).Slabs.empty());
}

}  // namespace

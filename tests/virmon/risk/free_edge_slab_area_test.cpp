// The cantilever slab areas of the risky-building report's storey values,
// on the demo's balcony slab read through the real readers.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/performance/linear_demo_fixture.h"
#include "virmon/risk/risky_building_report.h"

namespace {

using model::SlabResultRecord;

class FreeEdgeSlabAreaOnDemo : public ::testing::Test, public perftest::LinearDemo {
protected:
    void TearDown() override { Close(); }
};

TEST_F(FreeEdgeSlabAreaOnDemo, TheBalconyCountsWithItsOutlineInsideTheEdgeBeam) {
    ASSERT_TRUE(Open({"--risky-building", "--cantilever-slab"}, 0));
    const model::ProjectModel& m = model::Model;
    const std::int32_t balcony = m.FloorCount;
    const float spanX = [&] {
        SlabResultRecord r;
        rt::Get(model::SlabResultFileNo, balcony, r);
        return r.Get(SlabResultRecord::SpanX);
    }();
    ASSERT_GT(spanX, 0);
    // 1.5 m beyond the axis, less half the 30 cm edge beam it stands on.
    EXPECT_NEAR(virmon::FreeEdgeSlabArea(1), spanX * (1.5 - 0.15), 1e-3);
    // No other storey has a cantilever.
    for (std::int32_t s = 2; s <= m.StoreyCount; ++s) EXPECT_EQ(virmon::FreeEdgeSlabArea(s), 0) << s;
}

TEST_F(FreeEdgeSlabAreaOnDemo, ASlabWithoutAFreeEdgeAddsNothing) {
    ASSERT_TRUE(Open({"--risky-building", "--cantilever-slab"}, 0));
    const std::int32_t balcony = model::Model.FloorCount;
    SlabResultRecord r;
    rt::Get(model::SlabResultFileNo, balcony, r);
    for (int k : {1, 2, 4}) r.Set(SlabResultRecord::EdgeNeighbourSlab(k), std::int16_t{1});
    rt::Put(model::SlabResultFileNo, balcony, r);
    EXPECT_EQ(virmon::FreeEdgeSlabArea(1), 0);
}

TEST_F(FreeEdgeSlabAreaOnDemo, FramedSlabsInsideTheBuildingAreNoCantilevers) {
    ASSERT_TRUE(Open({"--risky-building"}, 0));
    for (std::int32_t s = 1; s <= model::Model.StoreyCount; ++s) EXPECT_EQ(virmon::FreeEdgeSlabArea(s), 0) << s;
}

// The balcony's own back slab, its Y2 edge made free: the probes from its Y1
// edge reach the balcony's edge and the framed edge beam's line on that
// axis. So they do when that free edge stops 1 m short of the axis, as over
// a shaft: what lies beyond a free edge in the probes' direction blocks it as
// what touches it does. Either way only the balcony counts:
// spanX x (1.5 - 0.15) m2.
TEST_F(FreeEdgeSlabAreaOnDemo, AFreeEdgeWithASlabAcrossOrBeyondItIsNoCantilever) {
    const struct {
        const char* name;
        float edgeOffset;  // m from the axis; < 0: the record's own
    } cases[] = {{"bordering", -1}, {"across a gap of 1 m", 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open({"--risky-building", "--cantilever-slab"}, 0));
        const model::ProjectModel& m = model::Model;
        const std::int32_t balcony = m.FloorCount;
        SlabResultRecord r;
        rt::Get(model::SlabResultFileNo, balcony, r);
        const float spanX = r.Get(SlabResultRecord::SpanX);
        const float balconyArea = virmon::FreeEdgeSlabArea(1);
        std::int32_t back = 0;
        for (std::int32_t i = 1; i < balcony; ++i)
            if (m.FloorTable[i].Number / m.SlabDivisor == 1 && m.FloorTable[i].V12 == m.FloorTable[balcony].V11 &&
                m.FloorTable[i].V9 == m.FloorTable[balcony].V9)
                back = i;
        ASSERT_GT(back, 0);
        rt::Get(model::SlabResultFileNo, back, r);
        r.Set(SlabResultRecord::EdgeSupportMember(4), 0);
        r.Set(SlabResultRecord::EdgeNeighbourSlab(4), std::int16_t{0});
        if (c.edgeOffset >= 0) r.Set(SlabResultRecord::EdgeValue(4), c.edgeOffset);
        rt::Put(model::SlabResultFileNo, back, r);
        EXPECT_FLOAT_EQ(virmon::FreeEdgeSlabArea(1), balconyArea);
        EXPECT_NEAR(virmon::FreeEdgeSlabArea(1), spanX * (1.5 - 0.15), 1e-3);
        Close();
    }
}

}  // namespace

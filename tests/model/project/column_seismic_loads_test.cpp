#include "model/project/column_seismic_loads.h"

#include <gtest/gtest.h>

#include <memory>

namespace model {
namespace {

// The external load table by hand, column divisor 100: storey = member / 100.
TEST(SumColumnSeismicLoads, SeismicColumnLoadsPerStoreyUpToTheFirstEmptyEntry) {
    auto m = std::make_unique<ProjectModel>();
    m->ColumnDivisor = 100;
    const struct {
        int32_t number;
        float kase, x, y;
        int16_t kind;
    } rows[] = {
        {1205, 3, 2.5f, 1.5f, 3},  // storey 12
        {1207, 3, 1.0f, -1.5f, 3}, // storey 12 again: X 3.5, Y 0
        {1210, 3, 9.0f, 9.0f, 2},  // a beam: left out
        {305, 0, 4.0f, 4.0f, 3},   // a dead load: left out
        {0, 3, 7.0f, 7.0f, 3},     // the end of the list
        {405, 3, 6.0f, 6.0f, 3},   // hidden behind the empty entry
    };
    long i = 1;
    for (const auto& r : rows) {
        ExternalLoadEntry& e = m->ExternalLoadTable[i++];
        e.Number = r.number;
        e.V3 = r.kase;
        e.V4 = r.x;
        e.V6 = r.y;
        e.V8 = r.kind;
    }
    const ColumnSeismicLoads loads = SumColumnSeismicLoads(*m);
    EXPECT_TRUE(loads.Present);
    EXPECT_FLOAT_EQ(loads.X[12], 3.5f);
    EXPECT_FLOAT_EQ(loads.Y[12], 0.0f);
    EXPECT_FLOAT_EQ(loads.X[3], 0.0f);
    EXPECT_FLOAT_EQ(loads.X[4], 0.0f);
    // Only kinds and cases that are no seismic column loads: nothing found.
    m->ExternalLoadTable[1].V8 = 2;
    m->ExternalLoadTable[2].V3 = 4;
    EXPECT_FALSE(SumColumnSeismicLoads(*m).Present);
}

}  // namespace
}  // namespace model

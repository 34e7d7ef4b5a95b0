// The top moments at the rigid-zone face, the load cases taken from a
// column record, and the governing pairs read from them.

#include "engineering/design/column_seismic_pair.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

using VM = model::VerticalMemberRecord;

TEST(ColumnSeismicPairTest, FaceMomentReducedByTheZone) {
    struct Case {
        float M, V;
        std::int16_t zone;
        float expected;
    } cases[] = {
        {10, 4, 50, 8},     // 10 - 4 x 0.5
        {-10, 4, 50, -8},   // towards zero for a negative moment
        {10, -4, 50, 8},    // the shear's sign does not matter
        {10, 20, 40, 10},   // the reduction 8 reaches 0.8 |M|: the moment as stored
        {10, 4, 0, 10},     // no zone
        {0, 4, 50, 0},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(RigidZoneFaceMoment(c.M, c.V, c.zone), c.expected) << c.M << " " << c.V;
}

TEST(ColumnSeismicPairTest, CasesFromTheRecord) {
    VM rec;
    rec.Set(VM::RigidZoneX, std::int16_t{50});
    rec.Set(VM::RigidZoneY, std::int16_t{0});
    for (int k = 1; k <= 22; ++k) {
        rec.Set(VM::AxialForce, k, static_cast<float>(100 + k));
        rec.Set(VM::TopMomentX, k, 10.0f);
        rec.Set(VM::ShearX, k, 4.0f);
        rec.Set(VM::TopMomentY, k, 6.0f);
        rec.Set(VM::ShearY, k, 2.0f);
        rec.Set(VM::BottomMomentX, k, -3.0f);
        rec.Set(VM::BottomMomentY, k, -1.0f);
    }
    const ColumnCaseForces f = ColumnCaseForcesFromRecord(rec);
    EXPECT_DOUBLE_EQ(f.N[9], 109);
    EXPECT_FLOAT_EQ(static_cast<float>(f.Tx[9]), 8);   // reduced at the face
    EXPECT_FLOAT_EQ(static_cast<float>(f.StoredTopX[9]), 10);
    EXPECT_FLOAT_EQ(static_cast<float>(f.Ty[9]), 6);   // no zone in y
    EXPECT_FLOAT_EQ(static_cast<float>(f.Bx[1]), -3);
    EXPECT_FLOAT_EQ(static_cast<float>(f.By[22]), -1);
    // The pairs are those of the shared governing-case rule.
    const SeismicCaseSettings s;
    GoverningPair x, y;
    GoverningSeismicPairs(rec, s, x, y);
    const GoverningPair gx = GoverningSeismicCase(1, f, s), gy = GoverningSeismicCase(2, f, s);
    EXPECT_EQ(x.N, gx.N);
    EXPECT_EQ(x.M, gx.M);
    EXPECT_EQ(y.Code, gy.Code);
}

}  // namespace
}  // namespace engineering

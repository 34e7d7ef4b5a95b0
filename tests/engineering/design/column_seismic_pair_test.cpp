// The top moments at the rigid-zone face, the load cases taken from a
// column record, and the governing pairs read from them.

#include "engineering/design/column_seismic_pair.h"

#include <gtest/gtest.h>

#include "model/settings/options_file.h"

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

TEST(ColumnSeismicPairTest, TheMembersOwnLiveLoadReduction) {
    VM rec;
    rec.Set(VM::LiveLoadPermille, std::int16_t{600});
    rec.Set(VM::AxialForce, 2, 10.0f);
    rec.Set(VM::AxialForce, 3, 12.0f);  // a pattern above the reduced main case
    rec.Set(VM::AxialForce, 4, 5.0f);   // one below it
    rec.Set(VM::AxialForce, 5, 30.0f);  // one far above: at least 0.4
    struct Row {
        double sw;
        int k;
        double expected;
    } rows[] = {{0, 2, 1}, {2, 2, 1}, {1, 2, 0.6}, {3, 1, 0.6}, {1, 3, 6.0 / 12}, {1, 4, 1}, {1, 5, 0.4}, {1, 23, 1}};
    for (const Row& r : rows) EXPECT_NEAR(SectionReductionFactor(rec, r.k, r.sw), r.expected, 1e-6) << r.sw << " " << r.k;
    rec.Set(VM::LiveLoadPermille, std::int16_t{0});
    EXPECT_EQ(SectionReductionFactor(rec, 2, 1), 1);

    // The pairs reduce the live-load case of the member under the switch.
    SeismicCaseSettings s;
    s.LiveFactor = 1;
    rec.Set(VM::LiveLoadPermille, std::int16_t{500});
    rec.Set(VM::AxialForce, 1, 20.0f);
    const double saved = model::Options.Value[25][1];
    GoverningPair off, on, y;
    model::Options.Value[25][1] = 0;
    GoverningSeismicPairs(rec, s, off, y);
    model::Options.Value[25][1] = 1;
    GoverningSeismicPairs(rec, s, on, y);
    model::Options.Value[25][1] = saved;
    EXPECT_NEAR(off.N - on.N, 0.5 * 10, 1e-6);
}

}  // namespace
}  // namespace engineering

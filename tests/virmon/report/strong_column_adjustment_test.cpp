// Strong-column adjustments: storey shares, the order of the 70 % rule and
// the cancel.

#include "virmon/report/strong_column_adjustment.h"

#include <gtest/gtest.h>

namespace {

using virmon::StrongColumnColumn;
using virmon::StrongColumnStorey;

StrongColumnColumn Column(int storey, float requiredX, float shearX, double capacityX) {
    StrongColumnColumn c;
    c.Storey = storey;
    c.RequiredX = requiredX;
    c.V1 = shearX;
    c.CapacityX = capacityX;
    return c;
}

TEST(StrongColumnAdjustment, StoreySharesByDirectionBasementAndZeroShear) {
    std::vector<StrongColumnStorey> s(4);
    s[1] = {5, 10, 9, 10, true};   // basement: 1 both ways
    s[2] = {6, 10, 8, 0, false};   // no Y column shear: 0
    s[3] = {7, 10, 10, 10, false};
    const virmon::StoreyRatios r = virmon::StrongColumnStoreyShares(s);
    EXPECT_EQ(r.X[1], 1.0);
    EXPECT_EQ(r.Y[1], 1.0);
    EXPECT_DOUBLE_EQ(r.X[2], 0.6);
    EXPECT_EQ(r.Y[2], 0.0);
    EXPECT_DOUBLE_EQ(r.X[3], 0.7);
    EXPECT_DOUBLE_EQ(r.Y[3], 1.0);
}

TEST(StrongColumnAdjustment, ShareRuleTakesTheMostShearPerMissingMomentFirst) {
    std::vector<StrongColumnStorey> s(2);
    s[1] = {6, 10, 10, 10, false};  // X share 0.6
    // Keys |V / (required - capacity)|: column 0 gives 2, column 1 gives 5.
    std::vector<StrongColumnColumn> cols{Column(1, 12, 4, 10), Column(1, 12, 10, 10)};
    std::vector<std::int32_t> order;
    EXPECT_EQ(virmon::ApplyStrongColumnShareRule(cols, s, &order), 1);
    EXPECT_EQ(order, (std::vector<std::int32_t>{1, 0}));
    // The first brings the share to (6 + 10) / 10: the other stays.
    EXPECT_EQ(cols[1].DesignX, 12);
    EXPECT_EQ(cols[1].RedesignMark, 1);
    EXPECT_EQ(cols[0].DesignX, 0);
    EXPECT_EQ(cols[0].RedesignMark, 0);
    // A second run does not adjust a direction already adjusted.
    cols[0].V1 = 0.5f;
    s[1].Vsx = 6;
    EXPECT_EQ(virmon::ApplyStrongColumnShareRule(cols, s), 1);
    EXPECT_EQ(cols[0].DesignX, 12);
    // Cancel marks exactly the adjusted columns and clears their moments.
    cols.push_back(Column(1, 12, 1, 10));
    virmon::CancelStrongColumnAdjustment(cols);
    EXPECT_EQ(cols[0].RedesignMark, 1);
    EXPECT_EQ(cols[1].RedesignMark, 1);
    EXPECT_EQ(cols[2].RedesignMark, 0);
    EXPECT_EQ(cols[0].DesignX, 0);
}

TEST(StrongColumnAdjustment, TiedKeysTakeTheOrderOfTheExchanges) {
    std::vector<StrongColumnStorey> s(2);
    s[1] = {6, 10, 10, 10, false};  // X share 0.6
    // Columns 0 and 1 miss no moment (key 0, shears 3 and 2); column 2 has
    // key 0.5 / 2 = 0.25. Keys 0, 0, 0.25: the pair (0, 2) swaps first,
    // giving 2, 1, 0; the pair (1, 0) is tied and stays.
    std::vector<StrongColumnColumn> cols{Column(1, 12, 3, 12), Column(1, 12, 2, 12), Column(1, 12, 0.5f, 10)};
    std::vector<std::int32_t> order;
    EXPECT_EQ(virmon::ApplyStrongColumnShareRule(cols, s, &order), 2);
    EXPECT_EQ(order, (std::vector<std::int32_t>{2, 1, 0}));
    // 6 + 0.5 = 6.5 and 6.5 + 2 = 8.5 reach 0.7 before column 0.
    EXPECT_EQ(cols[2].DesignX, 12);
    EXPECT_EQ(cols[1].DesignX, 12);
    EXPECT_EQ(cols[0].DesignX, 0);
}

TEST(StrongColumnAdjustment, RotationTurnsTheShearsIntoGlobalDirections) {
    std::vector<StrongColumnStorey> s(2);
    s[1] = {0, 10, 10, 10, false};
    StrongColumnColumn c = Column(1, 12, 1, 10);
    c.V3 = 8;  // at 90 degrees the X shear is V3
    c.Rotated = true;
    c.AngleDeg = 90;
    std::vector<StrongColumnColumn> cols{c, Column(1, 12, 3, 10)};
    std::vector<std::int32_t> order;
    virmon::ApplyStrongColumnShareRule(cols, s, &order);
    EXPECT_EQ(order[0], 0);  // 8 / 2 before 3 / 2
}

TEST(StrongColumnAdjustment, AllColumnsOfFailingStoreysAndNothingInTheBasement) {
    std::vector<StrongColumnStorey> s(3);
    s[1] = {1, 10, 1, 10, true};
    s[2] = {9, 10, 10, 10, false};  // X below 1.0
    std::vector<StrongColumnColumn> cols{Column(1, 12, 1, 10), Column(2, 12, 1, 10), Column(2, 0, 1, 10)};
    EXPECT_EQ(virmon::ApplyStrongColumnToAllColumns(cols, s), 2);
    EXPECT_EQ(cols[0].DesignX, 0);
    EXPECT_EQ(cols[1].DesignX, 12);
    EXPECT_EQ(cols[1].RedesignMark, 1);
    EXPECT_EQ(cols[2].RedesignMark, 0);  // no requirement: marked 0
    std::vector<StrongColumnStorey> basementOnly(2);
    basementOnly[1] = {0, 10, 0, 10, true};
    std::vector<StrongColumnColumn> one{Column(1, 12, 1, 10)};
    EXPECT_EQ(virmon::ApplyStrongColumnToAllColumns(one, basementOnly), 0);
    EXPECT_EQ(virmon::ApplyStrongColumnShareRule(one, basementOnly), 0);
}

}  // namespace

#include "engineering/seismic/weak_storey.h"

#include <gtest/gtest.h>

#include <vector>

#include "engineering/seismic/basement_overstrength.h"

namespace engineering {
namespace {

// Three storeys of 3 m; the areas of storey s in X and Y.
WeakStoreys Three(double x1, double x2, double x3, double y1, double y2, double y3, float bx = 0, float by = 0) {
    std::vector<WeakStoreyRow> rows(4);
    rows[1].Agx = x1, rows[2].Agx = x2, rows[3].Agx = x3;
    rows[1].Agy = y1, rows[2].Agy = y2, rows[3].Agy = y3;
    return WeakStoreyCoefficients(rows, {0, 3, 6, 9}, bx, by);
}

TEST(WeakStorey, RatioBoundsGiveTheirKinds) {
    struct Case {
        double x1;
        WeakStoreyKind kind;
        double smallest;
    } cases[] = {
        {1.0, WeakStoreyKind::Regular, 1.0},         {0.8, WeakStoreyKind::Regular, 0.8},
        {0.79, WeakStoreyKind::Irregular, 0.79},     {0.6, WeakStoreyKind::Irregular, 0.6},
        {0.59, WeakStoreyKind::BadlyIrregular, 0.59},
    };
    for (const Case& c : cases) {
        const WeakStoreys w = Three(c.x1, 1, 1, 1, 1, 1);
        EXPECT_EQ(w.Rows[1].Kind, c.kind) << c.x1;
        EXPECT_NEAR(w.Rows[1].NciX, c.x1, 1e-12);
        EXPECT_NEAR(w.Smallest, c.smallest, 1e-12) << c.x1;
        EXPECT_EQ(w.Rows[3].Kind, WeakStoreyKind::TopStorey);
        EXPECT_DOUBLE_EQ(w.Rows[3].NciX, 1);
    }
}

TEST(WeakStorey, EffectiveAreaCountsAFifteenthOfTheInfill) {
    std::vector<WeakStoreyRow> rows(3);
    rows[1].Aw = 1, rows[1].Agx = 2, rows[1].Akx = 10, rows[1].Aky = 20;
    rows[2].Aw = 1, rows[2].Agx = 2;
    const WeakStoreys w = WeakStoreyCoefficients(rows, {0, 3, 6}, 0, 0);
    EXPECT_DOUBLE_EQ(w.Rows[1].SumX, 4.5);
    EXPECT_DOUBLE_EQ(w.Rows[1].SumY, 4.0);
    EXPECT_NEAR(w.Rows[1].NciX, 4.5 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(w.Rows[1].NciY, 4.0);  // the storey above has only its columns in Y
}

TEST(WeakStorey, OneStoreyIsTheTopStorey) {
    std::vector<WeakStoreyRow> rows(2);
    rows[1].Aw = 1;
    const WeakStoreys w = WeakStoreyCoefficients(rows, {0, 3}, 0, 0);
    EXPECT_EQ(w.Rows[1].Kind, WeakStoreyKind::TopStorey);
    EXPECT_DOUBLE_EQ(w.Smallest, 1);
}

TEST(WeakStorey, BasementStoreysTakeNoPart) {
    // Storey 1 at 3 m at or below both basement levels: a basement storey
    // however small its ratio.
    WeakStoreys w = Three(0.3, 1, 1, 0.3, 1, 1, 3, 3);
    EXPECT_EQ(w.Rows[1].Kind, WeakStoreyKind::Basement);
    EXPECT_DOUBLE_EQ(w.Smallest, 1);
    // Above the X basement level, not above Y's: takes part only with its Y
    // ratio at least 0.6.
    w = Three(0.7, 1, 1, 0.5, 1, 1, 0, 3);
    EXPECT_EQ(w.Rows[1].Kind, WeakStoreyKind::Basement);
    w = Three(0.7, 1, 1, 0.6, 1, 1, 0, 3);
    EXPECT_EQ(w.Rows[1].Kind, WeakStoreyKind::Irregular);
    EXPECT_NEAR(w.Smallest, 0.6, 1e-12);
}

TEST(WeakStorey, InfillWallAreaLessOpeningsNeverNegative) {
    WeakStoreyRow r;
    // 20 cm thick, 3 m along X, 4 m along Y: 1.0 m2 split 0.6/0.8.
    AddInfillWall(r, 20, 0, 0, 3, 4, 0);
    EXPECT_NEAR(r.Akx, 0.6, 1e-12);
    EXPECT_NEAR(r.Aky, 0.8, 1e-12);
    // A 100 cm opening takes 0.2 m2.
    WeakStoreyRow o;
    AddInfillWall(o, 20, 0, 0, 5, 0, 100);
    EXPECT_NEAR(o.Akx, 0.8, 1e-12);
    // Openings wider than the wall leave nothing.
    WeakStoreyRow z;
    AddInfillWall(z, 20, 0, 0, 1, 0, 500);
    EXPECT_DOUBLE_EQ(z.Akx, 0);
    EXPECT_DOUBLE_EQ(z.Aky, 0);
}

TEST(BasementFactors, SharesOfTheUpperPart) {
    struct Case {
        double vall, vtop, r, d;
        double top, bottom, sum, dbot, rbot;
    } cases[] = {
        // The upper part carries the whole base shear: Dbot = 0.6·D, Rbot = R.
        {100, 100, 8, 3, 1, 0, 1, 1.8, 8},
        // It carries nothing: Dbot = Rbot = 1.5.
        {100, 0, 8, 3, 0, 8 / 1.5, 8 / 1.5, 1.5, 1.5},
        // Half: bottom = 0.5·6/1.5 = 2, sum 2.5, Dbot = (0.6·0.5·2.5 + 3)/2.5.
        {50, 25, 6, 2.5, 0.5, 2, 2.5, (0.75 + 3) / 2.5, 2.4},
    };
    for (const Case& c : cases) {
        const BasementShareFactors f = BasementBehaviourFactors(c.vall, c.vtop, c.r, c.d, 0);
        EXPECT_NEAR(f.Top, c.top, 1e-12);
        EXPECT_NEAR(f.Bottom, c.bottom, 1e-12);
        EXPECT_NEAR(f.Sum, c.sum, 1e-12);
        EXPECT_NEAR(f.Dbot, c.dbot, 1e-12);
        EXPECT_NEAR(f.Rbot, c.rbot, 1e-12);
    }
    // Without a total the given share is taken.
    EXPECT_DOUBLE_EQ(BasementBehaviourFactors(0, 0, 8, 3, 1).Rbot, 8);
    // A share sum of 0 (R = 0, no upper share) gives no factors.
    const BasementShareFactors none = BasementBehaviourFactors(10, 0, 0, 3, 0);
    EXPECT_DOUBLE_EQ(none.Dbot, 0);
    EXPECT_DOUBLE_EQ(none.Rbot, 0);
}

}  // namespace
}  // namespace engineering

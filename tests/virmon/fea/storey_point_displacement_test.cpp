// Plan point displacements of a storey row from its rigid motion.

#include "virmon/fea/storey_point_displacement.h"

#include <gtest/gtest.h>

#include "model/results/seismic_results.h"
#include "virmon/seismic/storey_drift_table.h"
#include "virmon/seismic/storey_seismic_forces.h"

namespace virmon {
namespace {

// Both displacement functions read process-wide state, so the fixture rebuilds that state before
// each test and clears it afterwards, leaving none of its numbers to later tests.
class StoreyPointTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::SeismicResults = model::SeismicResultsState{};
        StoreyForces = StoreyForceWork{};
        // Only one combination is filled: storey 2 with load column 3, and edge row 4. Queries
        // must use 4, 2 and 3 to reach it.
        model::SeismicResults.SeismicDisp[3][2] = 0.012;
        model::SeismicResults.SeismicRot[3][2] = 0.001;
        model::SeismicResults.CentreY[2] = 5;
        model::SeismicResults.CentreX[2] = 8;
        // Entry 1 is the least edge and entry 2 the greatest, so about the centre Y of 5 the arms
        // are 1 - 5 = -4 and 11 - 5 = 6.
        StoreyForces.RowEdgeY[4] = {0, 1, 11, 0, 0};
        StoreyForces.RowEdgeX[4] = {0, 2, 8, 0, 0};
    }
    void TearDown() override {
        model::SeismicResults = model::SeismicResultsState{};
        StoreyForces = StoreyForceWork{};
    }
};

TEST_F(StoreyPointTest, RigidMotionAboutTheReferenceCoordinate) {
    struct Case {
        const char* Name;
        bool B;
        double p, s, k, c, Expected;
    };
    const Case cases[] = {
        {"least Y point, 4 below the reference", false, 4, 2, 1, 3, 0.012 + 0.001 * (1 - 5)},
        {"greatest Y point, 6 above", false, 4, 2, 2, 3, 0.012 + 0.001 * 6},
        {"an X point on the reference: the storey's displacement", true, 4, 2, 2, 3, 0.012},
        {"X table, least point", true, 4, 2, 1, 3, 0.012 + 0.001 * (2 - 8)},
        {"storey row 0", false, 4, 0, 1, 3, 0},
        {"arguments rounded to whole numbers", false, 4.4, 1.6, 1.2, 2.6, 0.012 - 0.004},
        {"a case column outside 1..4", false, 4, 2, 1, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const double v = c.B ? StoreyPointDisplacementB(c.p, c.s, c.k, c.c) : StoreyPointDisplacement(c.p, c.s, c.k, c.c);
        // The tolerance needs double precision throughout, since 0.012 held as a float is already
        // off by about 1e-10.
        EXPECT_NEAR(v, c.Expected, 1e-12);
    }
}

TEST_F(StoreyPointTest, DriftTablesOfTheStoreyForcesTakeTheirPointDisplacementsFromHere) {
    const DriftTableSource source = DriftSourceOfStoreyForces();
    ASSERT_TRUE(source.PointDisplacement);
    // X tables at the rows' Y extremes, Y tables at their X extremes.
    EXPECT_NEAR(source.PointDisplacement(4, 2, 1, 3, true), 0.012 + 0.001 * (1 - 5), 1e-12);
    // The last argument picks the edge table: true gave 0.008 from Y, false gives 0.006 from X.
    EXPECT_NEAR(source.PointDisplacement(4, 2, 1, 3, false), 0.012 + 0.001 * (2 - 8), 1e-12);
    EXPECT_EQ(source.PointDisplacement(4, 0, 1, 3, true), 0);
}

}  // namespace
}  // namespace virmon

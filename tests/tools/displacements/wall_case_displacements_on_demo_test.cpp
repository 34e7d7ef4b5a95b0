// The infill-wall cases of the displaced shape on the demo project with its
// analysed infill walls, started as the program starts: a diaphragm point
// turns about the rigidity centre the analysis with the walls found for its
// row and the case's direction, not about the diaphragm's own centre.

#include <gtest/gtest.h>

#include <cmath>

#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/displacements/joint_displacements.h"

namespace virmon::test {
namespace {

class WallCaseDisplacementsOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.infillWalls = s.infillWallAnalysis = true;
        return s;
    }
};

// The demo is 3 bays of 5 m by 2 bays of 4 m (15 m by 8 m); its ".Wdrc"
// holds, for direction k = 1..4 (-X, +X, -Y, +Y) and every row, the centre
// Xr = 15/2 + 0.1 k, Yr = 8/2 - 0.05 k: case 17 turns about (7.6, 3.95) and
// case 20 about (7.9, 3.8).
TEST_F(WallCaseDisplacementsOnDemo, TheWallCasesTurnAboutTheirRigidityCentre) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    model::SeismicResultsState& s = model::SeismicResults;
    ASSERT_GE(s.DiaphragmCount, 2);
    const int d = s.DiaphragmCount;
    struct Case {
        int c;
        double xw, yw;
    };
    for (const Case& k : {Case{17, 7.6, 3.95}, Case{20, 7.9, 3.8}}) {
        SCOPED_TRACE(k.c);
        const int i = k.c - 16;
        // The demo's floors do not turn in the wall cases: give the top one
        // a turn of 0.002 rad.
        s.InfillRot[i][d] = 0.002;
        const double ux = s.InfillDispX[i][d], uy = s.InfillDispY[i][d], r = 0.002;
        // At the centre only the translations act.
        EXPECT_NEAR(JointDisplacementX(k.xw, k.yw, d, k.c), ux, 1e-6);
        EXPECT_NEAR(JointDisplacementY(k.xw, k.yw, d, k.c), uy, 1e-6);
        // The corner (0, 0): lever arms -Yw and -Xw.
        EXPECT_NEAR(JointDisplacementX(0, 0, d, k.c), ux - k.yw * r, 1e-6);
        EXPECT_NEAR(JointDisplacementY(0, 0, d, k.c), uy - k.xw * r, 1e-6);
    }
}

}  // namespace
}  // namespace virmon::test

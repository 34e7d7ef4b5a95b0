// The earthquake displacement of a storey's drift point, read alike by the
// viewer's and the printed drift checks.

#include <gtest/gtest.h>

#include "engineering/seismic/storey_point_displacement.h"
#include "model/results/seismic_results.h"
#include "platform/rt/errors.h"

namespace engineering::seismic {
namespace {

// The result is the row's displacement plus its rotation times the point's distance from the
// reference. The displacement and rotation tables are global and indexed by load case, then row,
// so the test starts from a fresh state and sets just the entries it needs.
TEST(DriftPointDisplacement, RigidMotionOfTheRowAboutItsReference) {
    model::SeismicResults = model::SeismicResultsState{};
    model::SeismicResults.SeismicDisp[3][2] = 0.012;
    model::SeismicResults.SeismicRot[3][2] = 0.001;
    model::SeismicResults.SeismicDisp[1][1111] = 0.05;
    model::DiaphragmDoubles reference;
    reference[2] = 5;
    // The outer index is the point row, the inner one the point, 0 to 4. Points 1 and 2 lie at 1
    // and 11, so point 2 gives 0.012 + 0.001 × (11 − 5) = 0.018.
    const std::vector<std::array<double, 5>> points = {{0, 0, 0, 0, 0}, {0, 1, 11, 0, 0}};
    struct Case {
        const char* name;
        long pointRow, row, point, loadCase;
        double expected;
    } cases[] = {
        // 0.012 + 0.001 × (1 − 5) = 0.008, worked by hand.
        {"the least point, 4 below the reference", 1, 2, 1, 3, 0.008},
        {"the greatest point, 6 above", 1, 2, 2, 3, 0.018},
        {"the last row of the tables", 0, 1111, 0, 1, 0.05},
        {"the ground row does not move", 1, 0, 1, 3, 0},
        {"the ground row with indices beyond the tables", 9999, 0, 7, 9, 0},
        {"case 0", 1, 2, 1, 0, 0},
    };
    // Inside the tables the raise flag must make no difference. Row 0 answers 0 before the other
    // indices are looked at, so even 9999 raises nothing.
    for (const Case& c : cases)
        for (const bool raise : {true, false})
            EXPECT_NEAR(DriftPointDisplacement(raise, points, reference, c.pointRow, c.row, c.point, c.loadCase), c.expected, 1e-12)
                << c.name;
    // Beyond the tables the printed chapters get the subscript error and no
    // value, the viewer 0.
    const struct {
        const char* name;
        // Each case spoils one index of the valid set 1, 2, 1, 3, so a failure points to one
        // bound.
        long pointRow, row, point, loadCase;
    } beyond[] = {
        {"a row beyond the tables", 1, 1112, 1, 3},
        {"a negative row", 1, -1, 1, 3},
        {"a case beyond 4", 1, 2, 1, 5},
        {"a negative case", 1, 2, 1, -1},
        {"a point beyond 4", 1, 2, 5, 3},
        {"a point row beyond the table", 2, 2, 1, 3},
        {"a negative point row", -1, 2, 1, 3},
    };
    for (const auto& c : beyond) {
        EXPECT_EQ(DriftPointDisplacement(false, points, reference, c.pointRow, c.row, c.point, c.loadCase), 0) << c.name;
        try {
            DriftPointDisplacement(true, points, reference, c.pointRow, c.row, c.point, c.loadCase);
            // Reached only when the call returns instead of throwing.
            ADD_FAILURE() << c.name;
        } catch (const rt::VbError& e) {
            EXPECT_EQ(e.number, 9) << c.name;
        }
    }
    // Clears the global results so that later tests in the same process don't read these values.
    model::SeismicResults = model::SeismicResultsState{};
}

}  // namespace
}  // namespace engineering::seismic

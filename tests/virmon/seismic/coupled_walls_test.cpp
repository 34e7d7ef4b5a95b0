/*
 * Checks the coupled-wall rules on plain numbers, without opening a project: which walls and clear
 * spans are accepted, how a moment ratio is marked, and that the check writes nothing for the
 * listed codes.
 */
#include "virmon/seismic/coupled_walls.h"

#include <gtest/gtest.h>

namespace virmon {
namespace {

TEST(CoupledWalls, WallAlongTheBeam) {
    struct Case {
        double along;
        int crossings;
        double through;
        bool accepted;
    } cases[] = {
        {1.4, 0, 2.0, true},    // a rectangle exactly 1.4 m long
        {1.39, 0, 2.0, false},
        {3.0, 2, 1.5, true},    // a polygon crossed twice 1.5 m apart
        {3.0, 2, 1.49, false},
        {3.0, 3, 2.0, true},
        {3.0, 4, 2.0, false},   // crossed four times
    };
    for (const Case& c : cases)
        EXPECT_EQ(CouplingWallAccepted(c.along, c.crossings, c.through), c.accepted)
            << c.along << " " << c.crossings << " " << c.through;
}

TEST(CoupledWalls, ShortBeamBetweenLongWalls) {
    EXPECT_TRUE(CouplingSpan(3.99, 3, 3));
    EXPECT_FALSE(CouplingSpan(4.00, 3, 3));
    EXPECT_TRUE(CouplingSpan(2.4, 1.5, 1.5));   // exactly 0.8 x 3.0
    EXPECT_FALSE(CouplingSpan(2.41, 1.5, 1.5));
}

// The bounds are not alike: exactly 1/3 already passes, while exactly 2/3 still gets the lower
// mark.
TEST(CoupledWalls, RatioMarks) {
    struct Case {
        double ratio;
        const char* mark;
        bool passes;
    } cases[] = {
        {0.2, " < 1/3  ñ", false},
        {1.0 / 3.0, " > 1/3  ò", true},  // exactly a third, in single precision
        {0.5, " > 1/3  ò", true},
        {2.0 / 3.0, " > 1/3  ò", true},
        {0.7, " > 2/3 !ò", true},
    };
    for (const Case& c : cases) {
        // Starting from the opposite value makes a call that leaves passes unwritten fail below.
        bool passes = !c.passes;
        EXPECT_EQ(CoupledRatioMark(c.ratio, passes), c.mark) << c.ratio;
        EXPECT_EQ(passes, c.passes) << c.ratio;
    }
}

TEST(CoupledWalls, NothingUnderOtherCodes) {
    // Shared by all codes, so a line from any one of them remains for the final check.
    ReportLineList out;
    SeismicReportInputs in;
    for (int code : {0, 1, 2, 3, 4, 5, 7, 9}) {
        in.SeismicCode = code;
        CoupledWallBaseMomentCheck(out, in);
    }
    EXPECT_TRUE(out.lines.empty());
}

}  // namespace
}  // namespace virmon

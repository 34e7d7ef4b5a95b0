// The two joint widths a beam allows at a column-beam joint, worked by
// hand, under the viewer's and the printer's rules.

#include "engineering/joints/joint_beam_widths.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engineering {
namespace {

JointWidthInput Beam(double cosine, double width, double face, double along, double across) {
    JointWidthInput in;
    in.Cosine = cosine;
    in.Width = width;
    in.Face1 = in.Face2 = face;
    in.Along = in.SeenAlong = along;
    in.Across = in.SeenAcross = across;
    return in;
}

// A 40 x 60 cm rectangular column, a 30 cm beam along X: 40 along the beam,
// 60 across it.
TEST(JointBeamWidths, TheTwoRulesOnARectangularColumn) {
    struct Case {
        bool polygon, older;
        double angle, width, face, first, second;
    };
    const Case cases[] = {
        // At 0°, faces 0.30 m: W1 = 200 x 0.30 = 60, neither w' + 40 = 70
        // nor 60 across lowers it; W2 = min(60, 30 + 40/2) = 50.
        {false, false, 0, 30, 0.30, 60, 50},
        // At 30° (k = cos 30° = 0.866, w' = 34.64): W1 = 69.28 is cut to 60
        // across; W2 = min(60, 30 + 20) = 50 (the narrow width not divided).
        {false, false, 30, 30, 0.30, 60, 50},
        // Faces 0.10 m: W1 = 20 stays under the later codes, the 1997 code
        // raises it to the beam's width 30, and so does a polygon column.
        {false, false, 0, 30, 0.10, 20, 50},
        {false, true, 0, 30, 0.10, 30, 50},
        {true, false, 0, 30, 0.10, 30, 50},
        // A beam wider than the column is across (w' = 70 >= 60): W1 =
        // 200 x 0.35 = 70 is cut to 60, W2 = min(70, 60 + 40/2) = 70.
        {false, false, 0, 70, 0.35, 60, 70},
    };
    for (const Case& k : cases) {
        JointWidthInput in = Beam(std::fabs(std::cos(k.angle * 3.14159265358979 / 180)), k.width, k.face, 40, 60);
        in.Polygon = k.polygon;
        in.CodeOf1997 = k.older;
        for (const JointWidthRules& rules : {ViewerJointWidthRules, PrinterJointWidthRules}) {
            const JointWidthPair w = JointBeamWidthsOf(in, rules);
            EXPECT_NEAR(w.First, k.first, 1e-9) << k.angle << " " << k.face << " " << k.older;
            EXPECT_NEAR(w.Second, k.second, 1e-9) << k.angle << " " << k.face << " " << k.older;
        }
    }
    // At 30° the projected width is 30 / 0.866025 = 34.641.
    EXPECT_NEAR(JointBeamWidthsOf(Beam(std::cos(3.14159265358979 / 6), 30, 0.30, 40, 60), PrinterJointWidthRules).Projected,
                34.641016, 1e-6);
}

// A polygon column of 40 along and 45 across a 30 cm beam (faces 0.30 m)
// that the beam sees as 60 along and 50 across. The viewer keeps its own
// sizes where the seen ones pass them: W1 = min(60, 30 + 40) = 60, cut to
// 45 across; W2 = min(max(30, 45), 30 + 40/2) = 45. The printer takes the
// seen sizes: W1 = min(60, 30 + 60) = 60, cut to 50; W2 = min(50, 30 + 30)
// = 50. Seen sizes within the column's are taken by both: 25 along and 30
// across give W1 = min(60, 55) = 55, cut to 30 across (30 < 55) and W2 =
// min(max(30, 30), 30 + 12.5) = 30.
TEST(JointBeamWidths, APolygonColumnBySeenSizes) {
    JointWidthInput in = Beam(1, 30, 0.30, 40, 45);
    in.Polygon = true;
    in.SeenAlong = 60;
    in.SeenAcross = 50;
    const JointWidthPair viewer = JointBeamWidthsOf(in, ViewerJointWidthRules);
    EXPECT_NEAR(viewer.First, 45, 1e-12);
    EXPECT_NEAR(viewer.Second, 45, 1e-12);
    const JointWidthPair printer = JointBeamWidthsOf(in, PrinterJointWidthRules);
    EXPECT_NEAR(printer.First, 50, 1e-12);
    EXPECT_NEAR(printer.Second, 50, 1e-12);
    in.SeenAlong = 25;
    in.SeenAcross = 30;
    for (const JointWidthRules& rules : {ViewerJointWidthRules, PrinterJointWidthRules}) {
        EXPECT_NEAR(JointBeamWidthsOf(in, rules).First, 30, 1e-12);
        EXPECT_NEAR(JointBeamWidthsOf(in, rules).Second, 30, 1e-12);
    }
}

// A direction cosine of 0 divides nothing: the widths of a beam at 0°.
TEST(JointBeamWidths, NoCosineDividesNothing) {
    const JointWidthPair w = JointBeamWidthsOf(Beam(0, 30, 0.30, 40, 60), ViewerJointWidthRules);
    EXPECT_NEAR(w.First, 60, 1e-12);
    EXPECT_NEAR(w.Second, 50, 1e-12);
}

}  // namespace
}  // namespace engineering

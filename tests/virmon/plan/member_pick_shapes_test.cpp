// The member under the mouse for shapes the straight bands do not cover: a
// steel column's profile box, curved beams on either axis family, and a
// slab's curved edge.

#include <string>

#include "common/helpers/steel_profile_state.h"
#include "plan_fixture.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_geometry.h"

namespace virmon {
namespace {

using namespace plantest;

class MemberPickShapes : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetXAxis(3, 10);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
        SetView(20, 2, 2);  // plan (0, 0) at pixel (40, 40)
    }
    int Pick(double x, double y, std::string* text = nullptr) {
        std::int32_t kind = 0, n = 0;
        std::string t;
        ShowMemberUnderCursor(kind, n, static_cast<float>(ToPixelX(x)), static_cast<float>(ToPixelY(y)), t);
        if (text) *text = t;
        return kind;
    }
};

// A steel column at (5, 4), turned 0, of a profile 400 mm deep and 200 mm
// wide: half sides b = 200 / 20 = 10 cm and h = 400 / 20 = 20 cm, (u, v) in
// +-b, +-h, turned by -0 - pi/2, which takes (u, v) to (v, -u): the box is
// +-20 cm in x and +-10 cm in y. (5.15, 4) lies in it, (5, 4.15) does not.
TEST_F(MemberPickShapes, ASteelColumnIsItsProfilesBoxTurnedAQuarter) {
    SetNode(1, 2, 2);
    Model.NodeTable[1].Kind = 0;
    SetColumn(1, 1, 1, 40);
    Model.ColumnTable[1].ProfileNumber = 1;
    common::SteelProfileRecord& pr = common::SteelProfiles.SteelProfileTable[1];
    pr.ProfileDepth = 400;
    pr.ProfileWidth = 200;
    std::string text;
    EXPECT_EQ(Pick(5.15, 4, &text), 3);
    EXPECT_EQ(text, "S101");
    EXPECT_EQ(Pick(5.19, 4), 3);
    EXPECT_EQ(Pick(5, 4.15), 0);
    EXPECT_EQ(Pick(5, 4.09), 3);
}

// The same column at node angle 30 degrees: theta = -30 - 90 = -120 degrees
// (cos -0.5, sin -0.866) turns the corners (-b, -h), (-b, h), (b, h), (b, -h)
// to (-12.32, 18.66), (22.32, -1.34), (12.32, -18.66), (-22.32, 1.34) cm.
// The vertical through x = +20 cm meets the box from y = -5.36 to 0 (edges
// (-12.32, 18.66)-(22.32, -1.34) and (22.32, -1.34)-(12.32, -18.66)); through
// x = -20 from 0 to 5.36. A point is taken when the two crossings' distance
// + 0.1 m reaches its distances to them: up to 5 cm beyond the crossings.
//   (20, -8): 2.64 below -5.36: taken;  (20, 6): 6 above 0: not taken;
//   (-20, 8): 2.64 above 5.36: taken;   (-20, -6): 6 below 0: not taken.
// Turned the other way (+30 - 90 = -60 degrees) the crossings at x = +20
// would be 0 to 5.36 and at -20 from -5.36 to 0, and each answer would flip.
TEST_F(MemberPickShapes, ATurnedSteelColumnsBoxTurnsAgainstTheNodeAngle) {
    SetNode(1, 2, 2);
    Model.NodeTable[1].Kind = 0;
    Model.NodeTable[1].Angle = 30;
    SetColumn(1, 1, 1, 40);
    Model.ColumnTable[1].ProfileNumber = 1;
    common::SteelProfileRecord& pr = common::SteelProfiles.SteelProfileTable[1];
    pr.ProfileDepth = 400;
    pr.ProfileWidth = 200;
    EXPECT_EQ(Pick(5.20, 3.97), 3);  // inside
    EXPECT_EQ(Pick(5.20, 3.92), 3);
    EXPECT_EQ(Pick(5.20, 4.06), 0);
    EXPECT_EQ(Pick(4.80, 4.08), 3);
    EXPECT_EQ(Pick(4.80, 3.94), 0);
}

// A rise of 500 mm: ahead of the chord's direction it bulges to the left for
// a beam on a second-family axis, and to the right for one on a first-family
// axis (its rise is taken negated).
//   on 2001 (y = 0), (0, 0) to (5, 0): apex (2.5, 0.5), nothing at (2.5, -0.5);
//   on 1002 (x = 5), (5, 0) to (5, 4): apex (5.5, 2), nothing at (4.5, 2).
TEST_F(MemberPickShapes, ACurvedBeamIsFoundOnItsApexSideOnly) {
    SetBeam(1, 1, 2001, 1001, 1002, 30, 50);
    Model.BeamTable[1].V16 = 500;
    SetBeam(2, 1, 1002, 2001, 2002, 30, 50);
    Model.BeamTable[2].V16 = 500;
    std::string text;
    EXPECT_EQ(Pick(2.5, 0.5, &text), 2);
    EXPECT_EQ(text, "K101");
    EXPECT_EQ(Pick(2.5, -0.5), 0);
    EXPECT_EQ(Pick(5.5, 2, &text), 2);
    EXPECT_EQ(text, "K102");
    EXPECT_EQ(Pick(4.5, 2), 0);
}

// Slab edge 1 runs (0, 0) to (5, 0), the slab on its left. A rise of +500 mm
// is drawn as an arc of height -0.5 m, which bulges to the right: the slab
// reaches to y = -0.5 at the middle (radius (2.5^2 + 0.5^2) / 1 = 6.5 m, so
// y = 6 - sqrt(6.5^2 - 0.1^2) = -0.4992 at x = 2.6), and (2.6, -0.3) is on
// it (0.3 m past the chord, beyond its 5 cm allowance). A rise of -500 bulges
// inwards and cuts (2.6, 0.3) off the slab; a straight edge holds (2.6, 0.3)
// but not (2.6, -0.3). (x = 2.6 keeps the vertical search line off the arc's
// middle point.)
TEST_F(MemberPickShapes, ASlabsCurvedEdgeBulgesAwayFromItsRise) {
    SetSlab(1, 101, 1001, 1002, 2001, 2002);
    struct Case {
        std::int16_t rise;
        int outside, inside;  // kinds at (2.6, -0.3) and (2.6, 0.3)
    };
    for (const Case& c : {Case{500, 1, 1}, Case{-500, 0, 0}, Case{0, 0, 1}}) {
        SCOPED_TRACE(c.rise);
        planfields::SlabEdgeBulge(1, 1) = c.rise;
        EXPECT_EQ(Pick(2.6, -0.3), c.outside);
        EXPECT_EQ(Pick(2.6, 0.3), c.inside);
    }
}

}  // namespace
}  // namespace virmon

// The line of a curved beam at a joint, on the demo's curved beam (1.50 m
// rise): set on its axis it looks from its chord end along the tangent of
// its arc there (the tangent-chord angle is 2·atan(2·rise/chord)); set off
// its axis by half its width it looks from the end of the offset arc, on the
// radius through the chord end, at the offset arc's middle. Its end point is
// the chord end either way.

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "dralip/chapters/joints/joint_shear_state.h"
#include "joints_fixture.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

class JointCurvedBeam : public JointsFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = JointsFixture::Spec();
        s.beamDetails = true;
        return s;
    }
};

TEST_F(JointCurvedBeam, NearAndFarPointsFollowTheArc) {
    model::ProjectModel& m = model::Model;
    std::int32_t beam = 0;
    for (std::int32_t i = 1; i <= m.BeamCount && beam == 0; ++i)
        if (m.BeamTable[i].V16 != 0) beam = i;
    ASSERT_GT(beam, 0);
    model::BeamEntry& e = m.BeamTable[beam];
    model::BeamRecord rec;
    rt::Get(model::BeamFileNo, beam, rec);
    const std::int32_t first = rec.Get(model::BeamRecord::StartNode), second = rec.Get(model::BeamRecord::EndNode);
    ASSERT_GT(second, 0);
    ASSERT_NE(first, second);
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    const double chord = std::hypot(x2 - x1, y2 - y1), rise = std::fabs(e.V16 / 1000.0);
    ASSERT_GT(chord, 2 * rise);
    joints::JointColumn c;
    c.topJoint = second;
    const std::int16_t savedOffset = e.FaceOffset;

    e.FaceOffset = 0;
    joints::BeamLine on;
    joints::JointBeamGeometry(c, beam, first, second, on);
    ASSERT_EQ(on.nearEnd, 1);
    EXPECT_NEAR(on.Jx, x2, 1e-9);
    EXPECT_NEAR(on.Jy, y2, 1e-9);
    EXPECT_NEAR(on.endX, x2, 1e-9);
    const auto angleBetween = [](double ax, double ay, double bx, double by) {
        return std::acos((ax * bx + ay * by) / std::hypot(ax, ay) / std::hypot(bx, by));
    };
    EXPECT_NEAR(angleBetween(on.Fx - on.Jx, on.Fy - on.Jy, x1 - x2, y1 - y2), 2 * std::atan(2 * rise / chord), 1e-6);
    // The tangent crossing lies on the chord's bisector.
    EXPECT_NEAR(std::hypot(on.Fx - x1, on.Fy - y1), std::hypot(on.Fx - x2, on.Fy - y2), 1e-6);

    e.FaceOffset = -1;
    joints::BeamLine off;
    joints::JointBeamGeometry(c, beam, first, second, off);
    ASSERT_EQ(off.nearEnd, 1);
    EXPECT_NEAR(off.endX, x2, 1e-9);
    EXPECT_NEAR(off.endY, y2, 1e-9);
    // The near point lies half the width off the chord end, the far point on
    // the bisector, at the same distance from the arc's centre as the near one.
    EXPECT_NEAR(std::hypot(off.Jx - x2, off.Jy - y2), e.Width / 200.0, 1e-5);
    EXPECT_NEAR(std::hypot(off.Fx - x1, off.Fy - y1), std::hypot(off.Fx - x2, off.Fy - y2), 1e-5);
    // The arc's centre lies on the bisector, R - rise from the chord's middle
    // away from the tangent crossing; both points lie on one circle round it,
    // half the width off the arc's radius, the near one on the radius
    // through the chord end.
    const double R = (chord * chord / 4 + rise * rise) / (2 * rise);
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const double ux = (on.Fx - mx) / std::hypot(on.Fx - mx, on.Fy - my), uy = (on.Fy - my) / std::hypot(on.Fx - mx, on.Fy - my);
    const double ox = mx - (R - rise) * ux, oy = my - (R - rise) * uy;
    const double rJ = std::hypot(off.Jx - ox, off.Jy - oy), rF = std::hypot(off.Fx - ox, off.Fy - oy);
    EXPECT_NEAR(std::fabs(rJ - R), e.Width / 200.0, 1e-4);
    EXPECT_NEAR(rF, rJ, 1e-4);
    EXPECT_NEAR(((off.Jx - ox) * (y2 - oy) - (off.Jy - oy) * (x2 - ox)) / R, 0, 1e-4);
    e.FaceOffset = savedOffset;
}

}  // namespace
}  // namespace dralip::test

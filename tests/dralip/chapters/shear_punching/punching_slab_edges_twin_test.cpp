// The plan quadrilateral of a slab under the column punching checks of both
// programs, on the demo's flat-slab storey with eccentric supports under its
// front left slab: the edges move off their axes by the supports' outer
// widths of the ".FLO" record, never by the slab's inner allowances.
//
// The slab stands between the axes x = x0 (edge 1, the left line's slab
// beam: outer width 0.70 m, inner allowance 0.30 m, no neighbour slab) and
// x = x1 (edge 2, a neighbour slab), y = y0 (edge 3, the deep first front
// beam: outer 0.25 m, inner 0.05 m, no neighbour) and y = y1 (edge 4, a
// neighbour slab). Edges with a neighbour slab stay on their axes.
//   printer, point look-up: only the edge on the slab beam moves, by half
//     its outer width: x0 - 0.35;
//   printer, perimeter marks (and the viewer's perimeter tagging): every
//     edge without a neighbour: x0 - 0.35 (half, on a slab beam) and
//     y0 - 0.25 (whole, on a beam);
//   viewer, point look-up: only the edge on the slab beam, by its whole
//     outer width: x0 - 0.70.
// A slab beam's strip lies between its faces: 30 cm wide with its positive
// face 250 mm off its axis, from 0.25 - 0.30 = -0.05 m to 0.25 m; with its
// negative face 250 mm off, from -0.25 m to -0.25 + 0.30 = 0.05 m; centred,
// from -0.15 m to 0.15 m.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "beam_shear_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/chapters/shear_punching/punching_slab_lookup.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "virmon/punching/slab_lookup.h"

namespace dralip::test {
namespace {

using namespace shear_punching;
using model::sheetfields::SideAxis;

class PunchingSlabEdgesTwinTest : public BeamShearFixture {
protected:
    static constexpr std::int32_t Storey = 3;
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.flatSlabPunching = true;
        s.punchingSlabEdges = true;
        s.shearWalls = false;
        return s;
    }
    // The top storey's slab whose first corner (edges 1 and 3) is the front
    // left column's point.
    static std::int32_t FrontLeftSlab(double& x0, double& y0) {
        const model::ProjectModel& m = model::Model;
        const std::int32_t node = 1;
        x0 = common::AxisCrossX(model::sheetfields::NodeAxis1(node), model::sheetfields::NodeAxis2(node));
        y0 = common::AxisCrossY(model::sheetfields::NodeAxis1(node), model::sheetfields::NodeAxis2(node));
        for (std::int32_t s = 1; s <= m.FloorCount; ++s) {
            if (m.FloorTable[s].Number / m.SlabDivisor != Storey) continue;
            const double x = common::AxisCrossX(SideAxis(s, 1), SideAxis(s, 3));
            const double y = common::AxisCrossY(SideAxis(s, 1), SideAxis(s, 3));
            if (std::abs(x - x0) < 1e-6 && std::abs(y - y0) < 1e-6) return s;
        }
        return 0;
    }
    struct Corners {
        double x[4], y[4];
    };
    static void Expect(const std::array<double, 4>& xs, const std::array<double, 4>& ys, const Corners& c,
                       const char* what) {
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(xs[k], c.x[k], 1e-5) << what << ", C" << k + 1;
            EXPECT_NEAR(ys[k], c.y[k], 1e-5) << what << ", C" << k + 1;
        }
    }
};

TEST_F(PunchingSlabEdgesTwinTest, EdgesMoveByTheSupportsOuterWidths) {
    double x0 = 0, y0 = 0;
    const std::int32_t slab = FrontLeftSlab(x0, y0);
    ASSERT_GT(slab, 0);
    const double x1 = common::AxisCrossX(SideAxis(slab, 2), SideAxis(slab, 4));
    const double y1 = common::AxisCrossY(SideAxis(slab, 2), SideAxis(slab, 4));
    ASSERT_GT(x1, x0);
    ASSERT_GT(y1, y0);
    const Corners printerLookup{{x0 - 0.35, x1, x1, x0 - 0.35}, {y0, y0, y1, y1}};
    const Corners marks{{x0 - 0.35, x1, x1, x0 - 0.35}, {y0 - 0.25, y0 - 0.25, y1, y1}};
    const Corners viewerLookup{{x0 - 0.70, x1, x1, x0 - 0.70}, {y0, y0, y1, y1}};

    ForgetPunchingMembers();
    const StoreyPunchingMembers& printer = PunchingMembersOf(Storey);
    int found = 0;
    for (const PerimeterMember& p : printer.Lookup)
        if (!p.Strip && p.Index == slab) Expect(p.Quad.X, p.Quad.Y, printerLookup, "printer look-up"), ++found;
    for (const PerimeterMember& p : printer.Marks)
        if (!p.Strip && p.Index == slab) Expect(p.Quad.X, p.Quad.Y, marks, "printer marks"), ++found;
    EXPECT_EQ(found, 2);
    ForgetPunchingMembers();

    const virmon::StoreySlabOutlines viewer = virmon::BuildStoreySlabOutlines(Storey);
    const auto corners = [](const virmon::SlabOutline& o, std::array<double, 4>& xs, std::array<double, 4>& ys) {
        for (std::size_t k = 0; k < 4; ++k) xs[k] = o.X[k + 1], ys[k] = o.Y[k + 1];
    };
    found = 0;
    std::array<double, 4> xs{}, ys{};
    for (const virmon::SlabOutline& o : viewer.Slabs)
        if (o.Entry == slab) corners(o, xs, ys), Expect(xs, ys, viewerLookup, "viewer look-up"), ++found;
    for (const virmon::SlabOutline& o : viewer.Tagging)
        if (o.Entry == slab) corners(o, xs, ys), Expect(xs, ys, marks, "viewer tagging"), ++found;
    EXPECT_EQ(found, 2);
    virmon::ForgetSlabOutlines();
}

TEST_F(PunchingSlabEdgesTwinTest, AStripLiesBetweenItsFaces) {
    model::ProjectModel& m = model::Model;
    std::int32_t strip = 0;
    for (std::int32_t b = m.BeamCount + 1; b <= m.BeamTotal && strip == 0; ++b)
        if (m.BeamTable[b].Number / m.BeamDivisor == Storey) strip = b;
    ASSERT_GT(strip, 0);
    model::BeamEntry& e = m.BeamTable[static_cast<std::size_t>(strip)];
    const model::BeamEntry kept = e;
    // Across the axis: x for an axis of the first family, y for the second.
    const bool acrossX = e.LineAxis <= 2000;
    const double onAxis = acrossX ? common::AxisCrossX(e.LineAxis, e.StartAxis) : common::AxisCrossY(e.LineAxis, e.StartAxis);
    struct Case {
        std::int16_t width, faceOffset;
        double lo, hi;
    };
    for (const Case c : {Case{30, 250, -0.05, 0.25}, Case{30, -250, -0.25, 0.05}, Case{30, 0, -0.15, 0.15}}) {
        e.Width = c.width, e.FaceOffset = c.faceOffset;
        ForgetPunchingMembers();
        int found = 0;
        for (const PerimeterMember& p : PunchingMembersOf(Storey).Lookup) {
            if (!p.Strip || p.Index != strip) continue;
            ++found;
            // C1 and C2 on the lower face, C3 and C4 on the upper one.
            const std::array<double, 4>& across = acrossX ? p.Quad.X : p.Quad.Y;
            EXPECT_NEAR(across[0] - onAxis, c.lo, 1e-5) << c.faceOffset;
            EXPECT_NEAR(across[3] - onAxis, c.hi, 1e-5) << c.faceOffset;
        }
        EXPECT_EQ(found, 1) << c.faceOffset;
        virmon::ForgetSlabOutlines();
        const virmon::StoreySlabOutlines viewer = virmon::BuildStoreySlabOutlines(Storey);
        found = 0;
        for (const virmon::SlabOutline& o : viewer.SlabBeams) {
            if (o.Entry != strip) continue;
            ++found;
            EXPECT_NEAR((acrossX ? o.X[1] : o.Y[1]) - onAxis, c.lo, 1e-5) << c.faceOffset;
            EXPECT_NEAR((acrossX ? o.X[4] : o.Y[4]) - onAxis, c.hi, 1e-5) << c.faceOffset;
        }
        EXPECT_EQ(found, 1) << c.faceOffset;
    }
    e = kept;
    ForgetPunchingMembers();
    virmon::ForgetSlabOutlines();
}

}  // namespace
}  // namespace dralip::test

// The closed solid check on every member list of the demo's 3D scene, drawn
// by the real member builders: it finds the same outward planes, bit for
// bit, as a plain check that compares every corner's floats with every other
// corner's and every corner with every face's plane. The members' faces
// (boxes, prisms, slabs of many corners, faces split into triangles) are
// those the batches look into.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>

#include <GL/gl.h>

#include "tests/tools/startup/startup_fixture.h"
#include "tests/tools/startup/view3d_steps.h"
#include "tools/demo/demo_building.h"
#include "virmon/report/report_window.h"
#include "virmon/view3d/closed_solids.h"
#include "virmon/view3d/list_batches.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_driver.h"

namespace virmon::test {
namespace {

using P3 = std::array<double, 3>;
using Corner = std::array<std::uint32_t, 3>;
double Dot(const P3& a, const P3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The check the plain way: corners by their bits in sorted pairs, every
// corner against every plane.
std::vector<OutwardPlane> PlainPlanes(const std::vector<float>& xyz, const std::vector<std::uint32_t>& starts) {
    // The starts hold one entry more than there are faces, so five entries are four faces, the
    // fewest that can close a solid. An empty result means "no closed convex solid" here and at
    // every later return of {}.
    if (starts.size() < 5) return {};
    const std::size_t faces = starts.size() - 1, corners = starts.back();
    auto at = [&](std::size_t i) { return P3{xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]}; };
    // Comparing bits is stricter than comparing values: 0 and -0 are equal floats but count as two
    // different corners here.
    auto bits = [&](std::size_t i) {
        return Corner{std::bit_cast<std::uint32_t>(xyz[3 * i]), std::bit_cast<std::uint32_t>(xyz[3 * i + 1]),
                      std::bit_cast<std::uint32_t>(xyz[3 * i + 2])};
    };
    P3 lo = at(0), hi = lo, centre{0, 0, 0};
    for (std::size_t i = 0; i < corners; ++i)
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], at(i)[k]);
            hi[k] = std::max(hi[k], at(i)[k]);
            // The mean counts a corner once for each face that lists it. Dividing each term or
            // dividing the finished sum can round differently, and the test compares the last bit.
            centre[k] += at(i)[k] / static_cast<double>(corners);
        }
    const double size = std::sqrt(Dot({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]},
                                      {hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]}));
    // Written as a negation so that a NaN size is turned away too, not only a body whose corners
    // all coincide.
    if (!(size > 0)) return {};
    const double tolerance = 1e-5 * size;
    std::vector<OutwardPlane> planes(faces);
    std::vector<std::pair<Corner, Corner>> edges;
    for (std::size_t f = 0; f < faces; ++f) {
        const std::size_t first = starts[f], last = starts[f + 1];
        if (last < first + 3) return {};
        P3 n{0, 0, 0}, mid{0, 0, 0};
        for (std::size_t i = first; i < last; ++i) {
            const std::size_t j = i + 1 < last ? i + 1 : first;
            const P3 a = at(i), b = at(j);
            // Newell's sum over the edges gives a normal as long as twice the face's area,
            // whichever corner comes first. The unit square (0,0,0), (1,0,0), (1,1,0), (0,1,0)
            // adds 0, 0, 2 and 0 to n[2], giving (0, 0, 2).
            n[0] += (a[1] - b[1]) * (a[2] + b[2]);
            n[1] += (a[2] - b[2]) * (a[0] + b[0]);
            n[2] += (a[0] - b[0]) * (a[1] + b[1]);
            for (int k = 0; k < 3; ++k) mid[k] += a[k] / static_cast<double>(last - first);
            // The smaller corner goes first, so two faces running along an edge in opposite
            // directions store the same pair. A corner repeated in a row makes no edge.
            if (bits(i) != bits(j)) edges.emplace_back(std::min(bits(i), bits(j)), std::max(bits(i), bits(j)));
        }
        const double length = std::sqrt(Dot(n, n));
        // The length is an area, so the limit is scaled by the size twice: for a size of 10 it is
        // 0.001.
        if (!(length > tolerance * size)) return {};
        for (double& c : n) c /= length;
        double d = Dot(n, mid);
        for (std::size_t i = first; i < last; ++i)
            if (std::fabs(Dot(n, at(i)) - d) > tolerance) return {};
        // The sign tells which side of the face the centre lies on. For a unit cube's face x = 0
        // with normal (1, 0, 0), side is 0.5: the normal points inwards and is turned round. A
        // centre within the tolerance of the plane gives no answer, so the list is refused.
        const double side = Dot(n, centre) - d;
        if (std::fabs(side) <= tolerance) return {};
        if (side > 0) {
            for (double& c : n) c = -c;
            d = -d;
        }
        std::copy(n.begin(), n.end(), planes[f].N);
        planes[f].D = d;
    }
    // No corner may lie outside any face's plane, which makes the solid convex.
    for (const OutwardPlane& p : planes)
        for (std::size_t i = 0; i < corners; ++i)
            if (Dot({p.N[0], p.N[1], p.N[2]}, at(i)) - p.D > tolerance) return {};
    std::sort(edges.begin(), edges.end());
    for (std::size_t i = 0; i < edges.size();) {
        std::size_t j = i;
        while (j < edges.size() && edges[j] == edges[i]) ++j;
        // Each edge must belong to exactly two faces: one means a gap, three or more that the
        // surface branches. A cube of six quadrilaterals stores 24 edges, which form 12 pairs.
        if (j - i != 2) return {};
        i = j;
    }
    return planes;
}

// The filled faces of a kept list: separate quadrilaterals and triangles,
// and each polygon whole.
void FacesOf(const std::vector<std::uint8_t>& codes, const std::vector<float>& args, std::vector<float>& xyz,
             std::vector<std::uint32_t>& starts) {
    xyz.clear();
    // The leading 0 stays even when no face is found, so a list without faces leaves a single
    // entry. Two quadrilaterals give 0, 4, 8.
    starts.assign(1, 0);
    std::uint32_t mode = 0;
    std::vector<float> block;
    const float* a = args.data();
    for (const std::uint8_t code : codes) {
        if (code == ListBatches::Begin) {
            mode = ListBatches::Bits(a[0]);
            block.clear();
        } else if (code == ListBatches::Vertex) {
            block.insert(block.end(), a, a + 3);
        } else if (code == ListBatches::End) {
            const std::size_t n = block.size() / 3;
            // Other modes give 0 and add no face. An empty polygon gives 0 as well, and the test
            // for per > 0 keeps the loop below from running for ever.
            const std::size_t per = mode == GL_QUADS ? 4 : mode == GL_TRIANGLES ? 3 : mode == GL_POLYGON ? n : 0;
            for (std::size_t f = 0; per > 0 && f + per <= n; f += per) {
                xyz.insert(xyz.end(), block.begin() + static_cast<std::ptrdiff_t>(3 * f),
                           block.begin() + static_cast<std::ptrdiff_t>(3 * (f + per)));
                starts.push_back(static_cast<std::uint32_t>(xyz.size() / 3));
            }
        }
        // Skipped calls must move the pointer on too, or every later call would read the wrong
        // arguments.
        a += ListBatches::ArgCount(code);
    }
}

class DemoView3DClosedSolidsTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.storeys = 6;
        spec.baysX = 4;
        spec.baysY = 3;
        return spec;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_EQ(Start(), StartOutcome::Started);
        CloseReportWindow();
        if (View3D.ViewState != 0) Command8Press();
        Command8Press();
        // The driver may not exist at first, so it is asked for anew on each round, for at most
        // 100 rounds.
        for (int i = 0; i < 100 && !(Driver() && Driver()->ListCount() > 1); ++i) Pump(20);
        ASSERT_NE(Driver(), nullptr);
        FinishView3DScene();
    }
    void TearDown() override {
        CloseView3D();
        StartupFixture::TearDown();
    }
    static CXXX* Driver() { return View3DWindow() ? View3DWindow()->Driver() : nullptr; }
};

TEST_F(DemoView3DClosedSolidsTest, EveryMemberListGetsThePlanesOfThePlainCheck) {
    const ListBatches& kept = SceneBatches();
    const std::int32_t count = Driver()->ListCount();
    std::vector<float> xyz;
    std::vector<std::uint32_t> starts;
    std::int64_t looked = 0, solids = 0, manyCorners = 0;
    for (std::int32_t id = 1; id <= count; ++id) {
        if (!kept.Kept(id)) continue;
        FacesOf(kept.KeptCodes(id), kept.KeptArgs(id), xyz, starts);
        if (starts.size() < 2) continue;
        ++looked;
        const std::vector<OutwardPlane> planes = ClosedConvexSolidPlanes(xyz, starts);
        const std::vector<OutwardPlane> plain = PlainPlanes(xyz, starts);
        // This must stop the test on a mismatch, since the loop below indexes both results by the
        // same face. For a list that is no solid both are empty, and this is the whole comparison.
        ASSERT_EQ(planes.size(), plain.size()) << "list " << id;
        for (std::size_t f = 0; f < planes.size(); ++f) {
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(std::bit_cast<std::uint64_t>(planes[f].N[k]), std::bit_cast<std::uint64_t>(plain[f].N[k]))
                    << "list " << id << " face " << f;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(planes[f].D), std::bit_cast<std::uint64_t>(plain[f].D))
                << "list " << id << " face " << f;
        }
        if (!planes.empty()) ++solids;
        // The count includes repeats: a box of six quadrilaterals has 24 corners, not 8.
        if (!planes.empty() && starts.back() > 64) ++manyCorners;
    }
    // Without these bounds the test would also pass if no list had faces or every result were
    // empty.
    EXPECT_GT(looked, 100);
    EXPECT_GT(solids, looked / 4);
    EXPECT_LT(solids, looked);   // some lists are no closed solid
    RecordProperty("solids", std::to_string(solids) + " of " + std::to_string(looked) + ", " +
                                 std::to_string(manyCorners) + " of more than 64 corners");
}

}  // namespace
}  // namespace virmon::test

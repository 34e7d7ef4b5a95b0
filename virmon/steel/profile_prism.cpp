/*
 * Builds a steel member as a shaded solid from a flat profile section. The section is turned,
 * mirrored and scaled from centimetres to metres, then placed at both ends of the member, and the
 * two copies are joined by side quads, capped with triangulated end faces and traced with edge
 * lines. The closing point stays in the section throughout, because the side loop needs it to get
 * right round.
 */
#include "virmon/steel/profile_prism.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/vectors.h"

#include "common/helpers/steel_profile_state.h"
#include "virmon/steel/steel_faces.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/gl_calls.h"

using common::Vec2;
using common::Vec3;

namespace virmon {

// A section of four corners has n = 5 with its closing point and so gets n - 1 = 4 side quads.
// Points count from 1 here, and `at` shifts them to the vectors' base of 0.
void DrawProfilePrism(int n, const std::vector<Vec2>& outline, const std::vector<Vec3>& A, const std::vector<Vec3>& B,
                      float r, float g, float b, const std::vector<std::int32_t>* edgeFlags) {
    n = std::min<int>({n, static_cast<int>(A.size()), static_cast<int>(B.size())});
    if (n < 2) return;
    GlCalls& gl = Gl();
    const Rgb colour{r, g, b};
    auto at = [](const std::vector<Vec3>& v, int i) -> const Vec3& { return v[static_cast<std::size_t>(i - 1)]; };
    gl.Begin(glc::Quads);
    for (int i = 1; i < n; ++i) {
        // Light of 0 to 1 gives a factor of 0.6 to 1.0, so no side is darker than the end faces.
        SteelColour(colour, 0.4 * SteelLight(at(A, i), at(A, i + 1), at(B, i + 1)) + 0.6);
        SteelVertex(at(A, i)), SteelVertex(at(A, i + 1)), SteelVertex(at(B, i + 1)), SteelVertex(at(B, i));
    }
    gl.End();
    SteelColour(colour, 0.6);
    // The triangulation wants the ring without its closing point; its indices still fit A and B,
    // which keep the same order.
    const std::vector<Vec2> ring(outline.begin(), outline.begin() + std::min<std::ptrdiff_t>(n - 1, static_cast<std::ptrdiff_t>(outline.size())));
    DrawTriangleFaces(ring, {&A, &B});
    const double l = FaceShade(at(A, 1).x, at(B, 1).x, at(A, 1).y, at(B, 1).y);
    gl.LineWidth(1);
    SteelColour(colour, 0.4 * l + 0.4);
    const auto& last = common::SteelProfiles.OutlineVertexFlags;
    auto edge = [&](int i) {
        if (edgeFlags == nullptr) return last[i] == 1;
        return static_cast<std::size_t>(i) <= edgeFlags->size() && (*edgeFlags)[static_cast<std::size_t>(i - 1)] == 1;
    };
    gl.Begin(glc::Lines);
    for (int i = 1; i <= n && i <= 500; ++i)
        if (edge(i)) SteelVertex(at(A, i)), SteelVertex(at(B, i));
    gl.End();
    for (const std::vector<Vec3>* face : {&A, &B}) {
        gl.Begin(glc::Lines);
        for (int i = 1; i < n; ++i) SteelVertex(at(*face, i)), SteelVertex(at(*face, i + 1));
        gl.End();
    }
}

// The turn comes before x is mirrored. Unturned, (10, 6.5) cm becomes (-0.1, 0.065) m.
std::vector<Vec2> SectionInMetres(const ProfileOutlinePart& part, double turn) {
    std::vector<Vec2> out;
    out.reserve(part.Points.size());
    const double c = std::cos(turn), s = std::sin(turn);
    for (const Vec2& p : part.Points) {
        const double x = turn == 0 ? p.x : p.x * c - p.y * s, y = turn == 0 ? p.y : p.x * s + p.y * c;
        out.push_back(Vec2{static_cast<float>(-x / 100), static_cast<float>(y / 100)});
    }
    return out;
}

// Axes perpendicular to `along` already put the points in the end plane; the projection matters
// for tilted ones.
std::vector<Vec3> PlaceSection(const std::vector<Vec2>& section, const Vec3& origin, const Vec3& a1, const Vec3& a2,
                               const Vec3& along) {
    return common::ProjectPolygonOnPlane(common::Profile2DTo3D(section, origin, a1, a2), along,
                                         common::PlaneFromNormalPoint(along, origin));
}

void DrawSectionMember(const std::vector<Vec2>& section, const Vec3& P, const Vec3& Q, const Vec3& a1, const Vec3& a2,
                       const Vec3& along, float r, float g, float b, const std::vector<std::int32_t>* edgeFlags) {
    // Two coinciding ends give no member (and no direction to place it by).
    if (section.size() < 2 || common::Vec3Distance(P, Q) <= 0) return;
    DrawProfilePrism(static_cast<int>(section.size()), section, PlaceSection(section, P, a1, a2, along),
                     PlaceSection(section, Q, a1, a2, along), r, g, b, edgeFlags);
}

}  // namespace virmon

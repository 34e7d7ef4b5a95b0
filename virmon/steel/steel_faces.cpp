/*
 * Carries steel geometry from plan coordinates to GL and fetches profile outlines for it. Points
 * and light values go through the same swap of y and level, so shading agrees with what is drawn.
 * Faces are triangulated on their flat outline, and the resulting indices pick the placed points,
 * which is why outline and face must keep one order. Outlines are copied out of shared profile
 * state that the next outline build overwrites.
 */
#include "virmon/steel/steel_faces.h"

#include <algorithm>

#include "common/geometry/work_polygon.h"
#include "common/helpers/steel_profiles.h"
#include "common/helpers/vectors.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/outline_triangles.h"

using common::Vec2;
using common::Vec3;

namespace virmon {

namespace {

// Order and count are kept, so a triangle index is valid for the outline and the placed face
// alike.
std::vector<PlanVertex> Plan(const std::vector<Vec2>& outline) {
    std::vector<PlanVertex> v;
    v.reserve(outline.size());
    for (const Vec2& p : outline) v.push_back({p.x, p.y});
    return v;
}

}  // namespace

// The point (1, 2, 3), at level 3, is sent as (1, 3, 2).
void SteelVertex(const Vec3& p) { Gl().Vertex3f(p.x, p.z, p.y); }

double SteelLight(const Vec3& a, const Vec3& b, const Vec3& c) {
    return common::FaceLightFactor(a.x, a.z, a.y, b.x, b.z, b.y, c.x, c.z, c.y);
}

void SteelColour(const Rgb& colour, double factor) { GlColour3(colour * factor); }

// Compares the signs of the cross products of successive edges. The L outline (0,0), (2,0), (2,1),
// (1,1), (1,2), (0,2) gives 2, 1, then -1 at (1,1), and is not convex. A closing point would yield
// zero products around the first corner and hide its turn.
bool IsConvexOutline(const std::vector<Vec2>& outline) {
    const std::size_t n = outline.size();
    if (n < 4) return true;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[(i + 1) % n];
        const Vec2& c = outline[(i + 2) % n];
        const double cross = (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - b.y) -
                             (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - b.x);
        if (cross == 0) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}

// The shorter of the two lists decides how many points count; fewer than three draw nothing.
void DrawFlatFace(const std::vector<Vec2>& outline, const std::vector<Vec3>& face, std::uint32_t convexMode) {
    GlCalls& gl = Gl();
    const std::size_t n = std::min(outline.size(), face.size());
    if (n < 3) return;
    const std::vector<Vec2> ring(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(n));
    if (IsConvexOutline(ring)) {
        gl.Begin(convexMode);
        for (std::size_t i = 0; i < n; ++i) SteelVertex(face[i]);
        gl.End();
        return;
    }
    gl.Begin(glc::Triangles);
    for (const auto& t : TriangulateOutline(Plan(ring)))
        for (const int i : t) SteelVertex(face[static_cast<std::size_t>(i)]);
    gl.End();
}

void DrawTriangleFaces(const std::vector<Vec2>& outline, std::initializer_list<const std::vector<Vec3>*> faces) {
    GlCalls& gl = Gl();
    const auto triangles = TriangulateOutline(Plan(outline));
    for (const std::vector<Vec3>* face : faces)
        for (const auto& t : triangles) {
            // A face with fewer points than the outline loses the triangles that would read past
            // its end.
            if (static_cast<std::size_t>(*std::max_element(t.begin(), t.end())) >= face->size()) continue;
            // GL_POLYGON takes one polygon per block, so each triangle needs its own Begin and
            // End.
            gl.Begin(glc::Polygon);
            for (const int i : t) SteelVertex((*face)[static_cast<std::size_t>(i)]);
            gl.End();
        }
}

std::vector<ProfileOutlinePart> ProfileOutlineParts(const std::string& name) {
    std::string key = name;
    std::int32_t index = 0, found = 0;
    common::FindSteelProfile(key, index, found);
    if (found == 0) return {};
    return ProfileOutlinePartsOf(index);
}

std::vector<ProfileOutlinePart> ProfileOutlinePartsOf(std::int32_t index) {
    // The range is tested first, so that the table is not read outside rows 1 to 5000.
    if (index < 1 || index > 5000 || common::SteelProfiles.SteelProfileTable[index].ProfileKind == 0) return {};
    // Fills the shared state read below, so the copying has to follow before another outline is
    // built.
    common::SteelProfileOutline(index, 0);
    const auto& sp = common::SteelProfiles;
    const auto& wp = common::WorkPolygon;
    std::vector<ProfileOutlinePart> parts;
    // A built-up profile has its parts in their own arrays, up to 100 points each; other kinds use
    // the work polygon, up to 500. Both count from 1, while the copies start at 0.
    if (sp.CurrentProfile.ProfileKind == 6) {
        const int count = std::max<int>(1, std::min<int>(sp.OutlinePartCount, 4));
        for (int p = 1; p <= count; ++p) {
            ProfileOutlinePart part;
            const int n = std::clamp<int>(sp.PartPointCount[p], 0, 100);
            for (int i = 1; i <= n; ++i) {
                part.Points.push_back(Vec2{sp.PartX[p][i], sp.PartY[p][i]});
                part.Flags.push_back(sp.PartFlag[p][i]);
            }
            // Parts with under two points are dropped, so the result can be empty even for a
            // listed profile.
            if (part.Points.size() >= 2) parts.push_back(std::move(part));
        }
    } else {
        ProfileOutlinePart part;
        const int n = std::clamp<int>(wp.WorkPolygonCount, 0, 500);
        for (int i = 1; i <= n; ++i) {
            part.Points.push_back(Vec2{wp.WorkPolygonX[i], wp.WorkPolygonY[i]});
            part.Flags.push_back(sp.OutlineVertexFlags[i]);
        }
        if (part.Points.size() >= 2) parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace virmon

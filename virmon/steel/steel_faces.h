#pragma once
// What the steel part builders share: model points sent as (x, level, y),
// the light value of a face, flat faces that are split into triangles when
// their outline is not convex, and the outline parts of a steel profile
// looked up by name.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/helpers/vec_types.h"
#include "virmon/view3d/member_list_frame.h"

namespace virmon {

// The vertex of a model point (plan x, plan y, level).
void SteelVertex(const common::Vec3& p);
// The light value 0..1 of the plane through three model points.
double SteelLight(const common::Vec3& a, const common::Vec3& b, const common::Vec3& c);
// glColor3f of factor x colour.
void SteelColour(const Rgb& colour, double factor);

// Whether the closed outline (points without the closing one) turns one
// way only; collinear points do not count.
bool IsConvexOutline(const std::vector<common::Vec2>& outline);

// A flat face, face[i] being the placed outline[i] (no closing point): one
// block of `convexMode` when the outline is convex, else its triangles in
// one GL_TRIANGLES block.
void DrawFlatFace(const std::vector<common::Vec2>& outline, const std::vector<common::Vec3>& face,
                  std::uint32_t convexMode);
// The triangles of the outline (no closing point), one GL_POLYGON each, on
// every face in turn.
void DrawTriangleFaces(const std::vector<common::Vec2>& outline,
                       std::initializer_list<const std::vector<common::Vec3>*> faces);

// One outline of a steel profile: points (cm) and their edge flags, the
// last point repeating the first.
struct ProfileOutlinePart {
    std::vector<common::Vec2> Points;
    std::vector<std::int32_t> Flags;
};

// The outline parts of the profile that `name` (trailing blanks ignored)
// finds in the profile list or among the built-up profiles, at angle 0:
// one part, or up to four of a built-up profile. None when the name finds
// no profile, so that nothing is drawn from an earlier outline.
std::vector<ProfileOutlinePart> ProfileOutlineParts(const std::string& name);
// The same for row `index` of the profile list; none for a row outside the
// list or without a profile kind.
std::vector<ProfileOutlinePart> ProfileOutlinePartsOf(std::int32_t index);

}  // namespace virmon

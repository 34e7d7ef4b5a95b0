/*
 * Splits a slab outline into four-cornered faces and writes them to the DXF export. SlabDxfFaces
 * locates the four side runs in the point list, lays one face through their starts and adds strips
 * along the outward arcs; WriteSlabDxfFaces feeds it the side values from the slab table.
 */
#include "virmon/memberservices/slab_dxf_faces.h"

#include "model/project/project_model.h"
#include "virmon/view3d/dxf_export.h"

namespace virmon {

namespace {

// The foot of p on the line through a and b, in plan, at p's height.
SlabOutlinePoint Foot(const SlabOutlinePoint& a, const SlabOutlinePoint& b, const SlabOutlinePoint& p) {
    const double dx = b.X - a.X, dz = b.Depth - a.Depth, l2 = dx * dx + dz * dz;
    // Ends that coincide in plan have no direction; returning a avoids dividing by 0.
    if (l2 == 0) return {a.X, a.Depth, p.Height};
    const double t = ((p.X - a.X) * dx + (p.Depth - a.Depth) * dz) / l2;
    return {a.X + t * dx, a.Depth + t * dz, p.Height};
}

}  // namespace

std::vector<SlabDxfFace> SlabDxfFaces(const std::array<std::int16_t, 4>& sides,
                                      const std::vector<SlabOutlinePoint>& outline) {
    // The start of each run (0-based) and the closing point.
    std::size_t start[5] = {0, 0, 0, 0, 0};
    // Sides 0, 5, 0, 0 give starts 0, 1, 17, 18, 19, so that outline needs at least 20 points.
    for (int k = 0; k < 4; ++k) start[k + 1] = start[k] + (sides[static_cast<std::size_t>(k)] != 0 ? 16 : 1);
    std::vector<SlabDxfFace> faces;
    if (outline.size() <= start[4]) return faces;
    const auto& P = outline;
    faces.push_back({P[start[0]], P[start[1]], P[start[2]], P[start[3]]});
    for (int k = 0; k < 4; ++k) {
        // An inward arc still uses up its 16 points above but gets no strips.
        if (sides[static_cast<std::size_t>(k)] <= 0) continue;
        const SlabOutlinePoint &a = P[start[k]], &b = P[start[k + 1]];
        // The last segment ends on the next run's start, or on the closing point for the fourth
        // side.
        for (std::size_t j = start[k]; j < start[k + 1]; ++j)
            faces.push_back({P[j], P[j + 1], Foot(a, b, P[j + 1]), Foot(a, b, P[j])});
    }
    return faces;
}

void WriteSlabDxfFaces(std::int32_t slab, const std::vector<SlabOutlinePoint>& outline) {
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    for (const SlabDxfFace& f : SlabDxfFaces({e.V17, e.V18, e.V19, e.V20}, outline))
        WriteDxf3dFace(1, f[0].X, f[0].Height, f[0].Depth, f[1].X, f[1].Height, f[1].Depth, f[2].X, f[2].Height,
                       f[2].Depth, f[3].X, f[3].Height, f[3].Depth);
}

}  // namespace virmon

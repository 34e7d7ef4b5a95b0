// Mat foundations of the 3D view: a slab between four axes whose edges step
// down (or up) to the level of the mat beside them.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/mat_corner_levels.h"
#include "virmon/view3d/solid_faces.h"

using namespace model;

namespace virmon {

namespace {

constexpr int LayerMat = 10;
// Level difference beyond which step faces and the bottom line are drawn; corners move by a
// separate test, against the mat's own thickness.
constexpr double StepThreshold = 0.1;

SolidPoint At(const SolidPoint& p, double z) { return SolidPoint{p.x, p.y, z}; }
double Shade(const SolidPoint& a, const SolidPoint& b) { return FaceShade(a.x, b.x, a.y, b.y); }

}  // namespace

// Edge levels: the view-only corner levels of the mats (level k belongs to
// the edge that starts at corner k), the mat's bottom where there are none.
void BuildMatFoundationList(std::int32_t& counter, std::int32_t number) {
    // A positive number rebuilds that one row; with 0 the rows are walked up to the first whose V2
    // is 0.
    const std::int32_t first = number > 0 ? number : 1;
    const std::int32_t last = number > 0 ? number : 1001;
    for (std::int32_t i = first; i <= last; ++i) {
        const SlabFoundationEntry& e = Model.SlabFoundationTable[i];
        if (number == 0 && e.V2 == 0) break;
        SolidPoint o[6], c[6];
        auto cross = [](std::int32_t a, std::int32_t b) { return AxisCrossing(a, b); };
        o[1] = cross(e.V2, e.V4);
        o[2] = cross(e.V2, e.V5);
        o[3] = cross(e.V3, e.V5);
        o[4] = cross(e.V3, e.V4);
        o[5] = o[1];
        const double zb = e.V6, t = e.V1 / 100.0, zt = zb + t;
        // Only ever lowered here, so after a full pass it is no higher than the lowest mat bottom.
        if (zb < FoundationView.ExcavationLevel) FoundationView.ExcavationLevel = zb;
        double L[6];
        for (int k = 1; k <= 4; ++k) {
            L[k] = zb;
            // Rows beyond the resolved table keep the flat level zb and so get no step.
            if (static_cast<std::size_t>(i) < MatCorners.Levels.size())
                L[k] = MatCorners.Levels[static_cast<std::size_t>(i)][static_cast<std::size_t>(k - 1)];
        }
        L[5] = L[1];
        for (int k = 1; k <= 4; ++k) {
            // Edge hIdx ends at corner k and edge k starts there; hIdx is also the number of the
            // previous corner.
            const int hIdx = k == 1 ? 4 : k - 1;
            const bool dh = std::fabs(zb - L[hIdx]) > t, dk = std::fabs(zb - L[k]) > t;
            c[k] = o[k];
            if (!dh && !dk) continue;
            double prev = common::VectorAngle(o[k].x, o[hIdx].x, o[k].y, o[hIdx].y);
            const double next = common::VectorAngle(o[k].x, o[k + 1].x, o[k].y, o[k + 1].y);
            // Both edges step, so the corner moves along the bisector, by t / sin(half) to shift
            // each edge by t. With t = 0.5, next at 90 degrees and prev at 0 (raised to 360), half
            // is 135 and bis 225: corner (0, 0) goes to (-0.5, -0.5). This points out of the mat
            // when the corners run clockwise in x, y.
            if (dh && dk) {
                if (next > prev) prev += 2 * std::numbers::pi;
                const double half = (prev - next) / 2, bis = next + half;
                const double d = std::sin(half) == 0 ? t : std::fabs(t / std::sin(half));
                c[k] = SolidPoint{o[k].x + d * std::cos(bis), o[k].y + d * std::sin(bis), 0};
            } else if (dk) {
                // Only edge k steps: the corner slides by t along the line of the previous edge,
                // away from its other end, so that edge keeps its direction. The last branch does
                // the same along edge k.
                c[k] = SolidPoint{o[k].x - t * std::cos(prev), o[k].y - t * std::sin(prev), 0};
            } else {
                c[k] = SolidPoint{o[k].x - t * std::cos(next), o[k].y - t * std::sin(next), 0};
            }
        }
        c[5] = c[1];

        GlColour col = ItemColour(GlSlabFnd);
        if (Scene.HighlightBuild > 0 && number > 0) col = GlColour{0.5f, 0.5f, 1.0f};
        const std::int32_t id = NextListId(counter, number);
        // The sphere reaches the farthest drawn corner, so that it encloses
        // the mat whatever its shape.
        const double cx = (c[1].x + c[2].x + c[3].x + c[4].x) / 4, cy = (c[1].y + c[2].y + c[3].y + c[4].y) / 4;
        double reach = 0;
        for (int k = 1; k <= 4; ++k) reach = std::max(reach, std::hypot(c[k].x - cx, c[k].y - cy));
        const float radius = static_cast<float>(std::hypot(reach, t / 2));
        // A rebuild of one mat changes only the sphere in its existing record. Plan y goes to
        // CentreZ and the height to CentreY, because the drawn y axis is the vertical one.
        if (number == 0) {
            RecordList(id, PickKind::Mat, i, radius, static_cast<float>(cx), static_cast<float>(cy),
                       static_cast<float>((zb + zt) / 2));
        } else {
            ListRecord& l = ListAt(id);
            l.Radius = radius;
            l.CentreX = static_cast<float>(cx);
            l.CentreZ = static_cast<float>(cy);
            l.CentreY = static_cast<float>((zb + zt) / 2);
        }
        OpenSolidList(id);
        const bool translucent = FoundationsTranslucent();
        // The translucent colour also replaces the highlight set above.
        if (translucent) {
            EnterTranslucentLook(glc::Back);
            col = GlColour{0.55f, 0.55f, 0.5f};
        }
        Gl().Begin(glc::Quads);
        SolidColour(1, col);
        SolidQuad(LayerMat, At(c[1], zt), At(c[2], zt), At(c[3], zt), At(c[4], zt));
        SolidColour(0.4, col);
        SolidQuad(LayerMat, At(c[1], zb), At(c[2], zb), At(c[3], zb), At(c[4], zb));
        for (int k = 1; k <= 4; ++k) {
            const float fzb = static_cast<float>(zb), fzt = static_cast<float>(zt), fl = static_cast<float>(L[k]);
            // The outer side spans both the slab and the edge level. For a slab from -1.5 to -1.0,
            // a level of -2.5 gives -2.5 to -1.0, and a level of -0.2 gives -1.5 to -0.2.
            const double lo = fzb < fl ? zb : L[k];
            const double hi = fzt > fl ? zt : L[k];
            SolidColour(0.5 + 0.3 * Shade(c[k], c[k + 1]), col);
            SolidQuad(LayerMat, At(c[k], hi), At(c[k], lo), At(c[k + 1], lo), At(c[k + 1], hi));
            // An inner face on the axis line and two end faces close the strip between o and c.
            // The inner face has the opposite winding to the outer one and reuses its colour.
            if (std::fabs(zb - L[k]) > StepThreshold) {
                SolidQuad(LayerMat, At(o[k], lo), At(o[k], hi), At(o[k + 1], hi), At(o[k + 1], lo));
                SolidColour(0.5 + 0.3 * Shade(c[k], o[k]), col);
                SolidQuad(LayerMat, At(c[k], lo), At(c[k], hi), At(o[k], hi), At(o[k], lo));
                SolidColour(0.5 + 0.3 * Shade(c[k + 1], o[k + 1]), col);
                SolidQuad(LayerMat, At(c[k + 1], lo), At(c[k + 1], hi), At(o[k + 1], hi), At(o[k + 1], lo));
            }
        }
        Gl().End();
        for (int k = 1; k <= 4; ++k) {
            if (!(std::fabs(zb - L[k]) > StepThreshold)) continue;
            SolidColour(0.5 + 0.3 * Shade(c[k], o[k]), col);
            // The line lies 0.01 under the bottom so that it does not coincide with the faces. In
            // a full build with zb = -1.5, an edge level of -2.5 puts it at -2.51 on the axis
            // corners; a level of -0.5 puts it at -1.51 on the moved corners.
            double y = number == 0 && static_cast<float>(zb) > static_cast<float>(L[k]) ? L[k] : zb;
            y -= 0.01;
            const bool widened = L[k] - zb > StepThreshold;
            const SolidPoint& a = widened ? c[k] : o[k];
            const SolidPoint& b = widened ? c[k + 1] : o[k + 1];
            Gl().Begin(glc::Lines);
            SolidVertex(At(a, y));
            SolidVertex(At(b, y));
            Gl().End();
        }
        if (translucent) LeaveTranslucentLook();
        CloseSolidList();
    }
}

}  // namespace virmon

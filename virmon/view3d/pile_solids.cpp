// Piles of the 3D view: a twenty-sided prism hanging 4 m below the pile
// head.

#include <cmath>

#include "model/project/project_model.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/node_foundations.h"
#include "virmon/view3d/solid_faces.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_colours.h"

using namespace model;

namespace virmon {

namespace {

constexpr int RingPoints = 21;
constexpr double DrawnLength = 4;

}  // namespace

// The pile head is the view-only top level of the pile where the
// foundation pass has set one, else the head level the pile assignment
// worked out.
void BuildPileList(std::int32_t& counter, std::int32_t number) {
    const std::int32_t first = number > 0 ? number : 1;
    const std::int32_t last = number > 0 ? number : 5002;
    for (std::int32_t i = first; i <= last; ++i) {
        const PileEntry& e = Model.PileTable[i];
        if (number == 0 && e.PileValue == 0) break;
        const double D = e.PileValue, X = e.V4, Y = e.V5;
        const auto& tops = NodeFoundations.PileTopLevel;
        const double zt = static_cast<std::size_t>(i) < tops.size() ? tops[static_cast<std::size_t>(i)] : e.HeadLevel;
        const double zb = zt - DrawnLength;
        double rx[RingPoints + 1], ry[RingPoints + 1];
        for (int k = 1; k <= RingPoints; ++k) {
            const double th = (k - 1) * 3.1415 / 10;
            rx[k] = X + D / 2 * std::cos(th) / 100;
            ry[k] = Y + D / 2 * std::sin(th) / 100;
        }
        const std::int32_t id = NextListId(counter, number);
        const float radius = static_cast<float>(std::fabs(zt - zb) / 2 + std::fabs(D) / 200);
        if (number == 0) {
            RecordList(id, PickKind::Pile, i, radius, static_cast<float>(X), static_cast<float>(Y),
                       static_cast<float>((zt + zb) / 2));
        } else {
            ListRecord& l = ListAt(id);
            l.Radius = radius;
            l.CentreX = static_cast<float>(X);
            l.CentreZ = static_cast<float>(Y);
            l.CentreY = static_cast<float>((zt + zb) / 2);
        }
        GlColour c{0.5f, 0.5f, 0.6f};
        // A pile that failed its capacity check; only a full build marks its
        // list, a rebuild leaves the mark to its caller.
        if (View3D.InsufficientMode && e.V2 >= 1) {
            c = GlColour{1.0f, 0.5f, 0.4f};
            if (number == 0) ListAt(id).Insufficient = true;
        }
        if (Scene.HighlightBuild > 0 && number > 0) c = GlColour{1.0f, 1.0f, 0.5f};
        OpenSolidList(id);
        Gl().Begin(glc::Quads);
        for (int k = 1; k < RingPoints; ++k) {
            SolidColour(0.5 + 0.3 * FaceShade(rx[k], rx[k + 1], ry[k], ry[k + 1]), c);
            SolidQuad(0, {rx[k], ry[k], zt}, {rx[k], ry[k], zb}, {rx[k + 1], ry[k + 1], zb}, {rx[k + 1], ry[k + 1], zt});
        }
        Gl().End();
        Gl().Begin(glc::Polygon);
        SetGlColour(c.Red, c.Green, c.Blue);
        for (int k = 1; k < RingPoints; ++k) SolidVertex({rx[k], ry[k], zt});
        Gl().End();
        Gl().Begin(glc::Polygon);
        SolidColour(0.4, c);
        for (int k = 1; k < RingPoints; ++k) SolidVertex({rx[k], ry[k], zb});
        Gl().End();
        CloseSolidList();
    }
}

}  // namespace virmon

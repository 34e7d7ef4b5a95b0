/*
 * Puts the name of the shown load case and a flat arrow beside the model, both anchored at one
 * point worked out from the model box. The case number picks a row of fixed texts, offsets and
 * directions, and a single routine draws whichever row it gets. FeaViewBox must be filled
 * beforehand, because the anchor comes from its limits.
 */
#include "virmon/fea/load_arrow.h"

#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/vectors.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/outline_split.h"

namespace virmon {

namespace {

// One row per direction and wording. Dx is relative to the least X of the box, while Z is an
// absolute height, so the arrow does not rise with the storey shown.
struct ArrowCase {
    const char* Turkish;
    const char* English;
    double Dx;  // text point: least X + Dx
    double Z;
    common::Vec3 Normal, Direction;
    bool TextReversed;
    double U, V, Angle;
};

// Cases 2 to 7 share the live load row; case 8 and other unlisted numbers give null, which the
// caller takes as nothing to draw. The rows are static, so the returned pointer stays valid.
const ArrowCase* CaseOf(int c) {
    static const ArrowCase Dead{"SABIT YUK", "DEAD LOAD", -3, 4, {0, 1, 0}, {0, 0, -1}, false, 0.2, 3, 90};
    static const ArrowCase Live{"HAREKETLI YUK", "LIVE LOAD", -3, 4, {0, 1, 0}, {0, 0, -1}, false, 0.2, 3, 90};
    static const ArrowCase PX{"DEPREM +X", "SEISMIC +X", -8, 0, {0, 1, 0}, {1, 0, 0}, false, 0.2, 0.2, 0};
    static const ArrowCase WX{"RUZGAR +X", "WIND +X", -8, 0, {0, 1, 0}, {1, 0, 0}, false, 0.2, 0.2, 0};
    static const ArrowCase MX{"DEPREM -X", "SEISMIC -X", -4, 0, {0, 1, 0}, {-1, 0, 0}, false, -3, 0.2, 0};
    static const ArrowCase PY{"DEPREM +Y", "SEISMIC +Y", -4, 0, {1, 0, 0}, {0, 1, 0}, true, 0.2, 0.2, 0};
    static const ArrowCase WY{"RUZGAR +Y", "WIND +Y", -4, 0, {1, 0, 0}, {0, 1, 0}, true, 0.2, 0.2, 0};
    static const ArrowCase MY{"DEPREM -Y", "SEISMIC -Y", -4, 0, {1, 0, 0}, {0, -1, 0}, true, -3, 0.2, 0};
    switch (c) {
        case 1: return &Dead;
        case 2: case 3: case 4: case 5: case 6: case 7: return &Live;
        case 9: return &PX;
        case 13: return &WX;
        case 10: return &MX;
        case 11: return &PY;
        case 14: return &WY;
        case 12: return &MY;
        default: return nullptr;
    }
}

}  // namespace

void DrawFeaLoadArrow() {
    const FeaDisplayState& d = FeaDisplay;
    if (d.TopBarPage == 3 || d.FeaComponent == 0) return;
    const ArrowCase* a = CaseOf(d.FeaLoadCase);
    if (a == nullptr) return;
    Gl().LineWidth(1);
    Gl().Color3f(0.2f, 0.5f, 0.8f);
    // Entries 1 and 4 are the least and greatest Y. With X from 0 and Y from 0 to 10, case 9
    // anchors at (-8, 5, 0).
    const double ym = (d.FeaViewBox[1] + d.FeaViewBox[4]) / 2;
    const common::Vec3 T{static_cast<float>(d.FeaViewBox[0] + a->Dx), static_cast<float>(ym), static_cast<float>(a->Z)};
    // Only the text gets the turned normal; the arrow below keeps the row's own.
    const common::Vec3 textNormal = a->TextReversed ? common::Vec3Negate(a->Normal) : a->Normal;
    Draw3DStrokeText(common::LangText(a->Turkish, a->English), T, textNormal, a->U, a->V, a->Angle, 20, "");
    const std::vector<common::Vec2> outline = {{0, -0.4}, {3, -0.4}, {3, -0.7}, {4, 0}, {3, 0.7}, {3, 0.4}, {0, 0.4}, {0, -0.4}};
    const std::vector<common::Vec3> p = common::ProfileToPlane(outline, T, a->Normal, a->Direction);
    const auto vertex = [&](int i) {
        const common::Vec3& q = p[static_cast<std::size_t>(i)];
        // The scene's vertical axis is OpenGL's Y, so Z goes second.
        Gl().Vertex3d(q.x, q.z, q.y);
    };
    Gl().Color3f(0.4f, 0.7f, 1.0f);
    Gl().Begin(glc::Lines);
    // The outline repeats its first point as its eighth, so seven segments close it.
    for (int i = 1; i <= 7; ++i) vertex(i - 1), vertex(i);
    Gl().End();
    Gl().Color3f(0.6f, 0.9f, 1.0f);
    Gl().Begin(glc::Polygon);
    for (int i : {1, 1, 4, 3, 2, 4, 5, 6, 7}) vertex(i);
    Gl().End();
}

}  // namespace virmon

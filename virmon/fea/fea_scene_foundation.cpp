// The foundation passes of the finite-element scene: the plan outlines of
// the columns at the shown storey (filled white at the base) and, at the
// base of an only-storey picture, the piles with their axial forces.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/number_text.h"
#include "common/helpers/vec_types.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_fields.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_scene_parts.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/outline_split.h"
#include "virmon/view3d/outline_triangles.h"

namespace virmon::feascene {

namespace {

using model::FeaModel;
constexpr double Pi = 3.14159265358979;

float Disp(std::int32_t j, int row) {
    if (j < 1 || static_cast<std::size_t>(j) >= FeaModel.FeaGdep.size()) return 0;
    return FeaModel.FeaGdep[static_cast<std::size_t>(j)].Disp(std::clamp(FeaDisplay.FeaLoadCase, 0, 20), row);
}

// The pile fields of the scene: the diameter (cm), the plan point (m) and
// the class from the pile's entry; its head and top levels (m) those the
// start-up found from the foundation over it (the entry's sixth and seventh
// values are the pile's capacities, no levels), its tip its length
// (".PILE") below its head. The entry holds no shell thickness: its 16-bit
// value is the member check's status of the pile, so the pile's axial
// stiffness is that of its full section.
struct PileValues {
    float Diameter, X, Y, Tip, Top, Head;
    int Class;
};
PileValues PileOf(std::int32_t pile) {
    const model::PileEntry& e = model::Model.PileTable[pile];
    float length = 0;
    if (rt::Files.IsOpen(model::PileFileNo) && pile <= model::ResultFiles.PileRecordCount) {
        model::PileRecord r;
        rt::Get(model::PileFileNo, pile, r);
        length = std::max(0.0f, r.Get(model::PileRecord::Length));
    }
    return {e.PileValue, e.V4, e.V5, e.HeadLevel - length, e.TopLevel, e.HeadLevel, e.V9};
}

// A vertical frustum about (x, y) from level z1 (radius r1) to z2 (radius
// r2), `slices` faces around, in library axes.
void Frustum(float x, float y, float z1, float r1, float z2, float r2, int slices) {
    Gl().Begin(glc::QuadStrip);
    for (int i = 0; i <= slices; ++i) {
        const double a = 2 * Pi * i / slices;
        const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
        Gl().Normal3f(c, 0, s);
        Gl().Vertex3f(x + r1 * c, z1, y + r1 * s);
        Gl().Vertex3f(x + r2 * c, z2, y + r2 * s);
    }
    Gl().End();
}

}  // namespace

void DrawFeaColumnOutlines(int s, float k) {
    const model::FeaModelTables& t = FeaModel;
    const model::ProjectModel& m = model::Model;
    const int only = model::Settings.Fea3DOnlyStory;
    const std::int32_t divisor = m.ColumnDivisor;
    Gl().LightModelTwoSide(false);
    Gl().Enable(glc::Blend);
    Gl().Normal3f(0, -1, 0);
    Gl().Color3f(0.8f, 0.4f, 0.2f);
    // Every row of the column table, the polygon columns after the plain ones.
    for (std::int32_t u = 1; u <= m.ColumnTotal && u <= 15001; ++u) {
        const std::int32_t top = static_cast<std::size_t>(u) < t.ColumnTopJoint.size() ? t.ColumnTopJoint[static_cast<std::size_t>(u)] : 0;
        if (top == 0 || divisor <= 0) continue;
        const std::int32_t number = m.ColumnTable[u].Number;
        const int storey = number / divisor;
        const std::int32_t p = number - storey * divisor;
        int shown = storey;
        if (only == 1 && s == 0 && shown == 1) shown = 0;
        if (!(only == 0 || shown == s) || p < 1 || p > 10001) continue;
        float X = common::AxisCrossX(m.NodeTable[p].XAxisId, m.NodeTable[p].YAxisId);
        float Y = common::AxisCrossY(m.NodeTable[p].XAxisId, m.NodeTable[p].YAxisId);
        float h = m.ColumnTable[u].V22;  // the column's own top level
        if (s < 1) {
            const std::int32_t b = static_cast<std::size_t>(p) < t.FeaColumnJoint.size() ? t.FeaColumnJoint[static_cast<std::size_t>(p)] : 0;
            if (b == 0) continue;
            h = k * Disp(b, 3) + model::sheetfields::ColumnBaseLevel(u) + 0.05f;
        } else if (top >= 1) {
            h = k * Disp(top, 3) + h + 0.01f;
            X += k * Disp(top, 1);
            Y += k * Disp(top, 2);
        }
        model::BuildColumnOutline(p, u, 0, 37);
        const common::WorkPolygonState& w = common::WorkPolygon;
        const int count = std::clamp(w.WorkPolygonCount, 0, 500);
        std::vector<FeaPoint> outline(static_cast<std::size_t>(count) + 1);
        for (int i = 1; i <= count; ++i)
            outline[static_cast<std::size_t>(i)] = {X + w.WorkPolygonX[i] / 100, Y + w.WorkPolygonY[i] / 100, h};
        Gl().Disable(glc::Lighting);
        Gl().BlendFunc(glc::SrcAlpha, glc::SrcColor);
        Gl().Color3f(0.8f, 0.4f, 0.2f);
        for (int i = 2; i <= count; ++i) Line(outline[static_cast<std::size_t>(i - 1)], outline[static_cast<std::size_t>(i)]);
        if (s != 0 || count < 4) continue;
        // The base outline filled white (its closing point left out).
        std::vector<PlanVertex> plan;
        for (int i = 1; i <= std::min(count, 100) - 1; ++i)
            plan.push_back({outline[static_cast<std::size_t>(i)].X, outline[static_cast<std::size_t>(i)].Y});
        Gl().Enable(glc::Lighting);
        Gl().BlendFunc(glc::SrcAlpha, glc::OneMinusSrcColor);
        Gl().Color3f(1, 1, 1);
        Gl().Begin(glc::Triangles);
        for (const std::array<int, 3>& tri : TriangulateOutline(plan))
            for (int v : tri) Vertex({static_cast<float>(plan[static_cast<std::size_t>(v)].x), static_cast<float>(plan[static_cast<std::size_t>(v)].y), h});
        Gl().End();
    }
    Gl().BlendFunc(glc::SrcAlpha, glc::SrcColor);
    Gl().Disable(glc::Blend);
}

namespace {

float AxialForceOf(std::int32_t pile, const PileValues& v, int c) {
    const model::FeaModelTables& t = FeaModel;
    const std::int32_t joint = static_cast<std::size_t>(pile) < t.PileNearestJoint.size() ? t.PileNearestJoint[static_cast<std::size_t>(pile)] : 0;
    if (joint < 1 || static_cast<std::size_t>(joint) >= t.FeaGdep.size()) return 0;
    const double r = v.Diameter / 200.0;
    const double shell = 0;
    const double ri = r - shell;
    const double Ai = Pi * ri * ri, As = (shell / 2 + ri) * 2 * Pi * shell;
    const int row = v.Class + 1;
    const double E = row >= 1 && row <= 5 ? model::foundationfields::PileTypeModulus(row) : 0;
    const double a = row >= 1 && row <= 5 ? model::foundationfields::PileTypeTipRatio(row) : 0;
    const double L = std::max(5.0, static_cast<double>(v.Top) - v.Tip);
    const double Lf = (a + 1) * L / 2;
    const double K = (10 * E * Ai) / Lf + (2.2e7 * As) / Lf;
    return static_cast<float>(-K * t.FeaGdep[static_cast<std::size_t>(joint)].Disp(std::clamp(c, 0, 20), 3));
}

}  // namespace

float PileAxialForce(std::int32_t pile, int c) { return AxialForceOf(pile, PileOf(pile), c); }

void DrawFeaPiles(int /*s*/, float k, int c) {
    const model::FeaModelTables& t = FeaModel;
    std::int32_t piles = 0;
    while (piles < 5002 && model::Model.PileTable[piles + 1].PileValue > 0) ++piles;
    if (piles < 1) return;
    Gl().Enable(glc::Lighting);
    for (std::int32_t p = 1; p <= piles; ++p) {
        const std::int32_t joint = static_cast<std::size_t>(p) < t.PileNearestJoint.size() ? t.PileNearestJoint[static_cast<std::size_t>(p)] : 0;
        if (joint < 1) continue;
        const PileValues v = PileOf(p);
        const float r = v.Diameter / 200, w = k * Disp(joint, 3);
        const float hd = model::Settings.FeaDisplacement >= 1 ? v.Head - 0.15f + w : v.Head + 0.01f;
        const float tp = std::max(-5.0f, v.Tip + w);
        Gl().Color3f(0.25f, 0.25f, 0.25f);
        Frustum(v.X, v.Y, hd, r, tp, r, 16);
        Gl().Color3f(0.4f, 0.4f, 0.3f);
        Frustum(v.X, v.Y, tp - 0.2f, 0.02f, tp - 0.6f, 0.02f, 8);
        Frustum(v.X, v.Y, tp - 0.2f, 0.05f, tp, 0, 16);
        Gl().Color3f(0.1f, 0.1f, 0.3f);
        Draw3DStrokeText(common::FormatNum(AxialForceOf(p, v, c), "###0.0##"), common::Vec3{v.X, v.Y, tp - 0.6f},
                         common::Vec3{0, 1, 0}, -0.025, -0.03, 90, 2, "");
    }
}

}  // namespace virmon::feascene

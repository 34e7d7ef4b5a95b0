/*
 * Shows the finite-element picture of the stair group that a slab belongs to: ShowFeaSlab sets the
 * defaults, SetupStairViewport measures the group's joints and opens the viewport, and
 * BuildStairFeaList compiles the picture into display list 1 and shows it. The order matters,
 * since the measuring step may change FeaComponent and leaves in FeaDisplay the deflection minima
 * from which the list takes its scale. Storey and stair group together select the joints and mesh
 * elements.
 */
#include "virmon/fea/stair_view.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <GL/gl.h>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/vectors.h"
#include "common/ogl/ogl.h"
#include "engineering/geometry/stair_step_lines.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "model/results/stair_mesh_file.h"
#include "platform/gui/application.h"
#include "virmon/fea/band_fill.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_legend.h"
#include "virmon/fea/fea_view_lists.h"
#include "virmon/fea/main_viewport.h"
#include "virmon/fea/stair_contours.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/slab_geometry.h"
#include "virmon/view3d/view3d_window.h"

namespace virmon {

namespace {

using SJ = model::StairJointRecord;
using SM = model::StairMeshRecord;

constexpr std::uint32_t CompileAndExecute = 0x1301;
// The slabs of one group the treads are drawn for.
constexpr std::size_t SlabListLimit = 100;

// The clamp makes storey 0 and the one below it read the same level, so dZ in SetupStairViewport
// is 0 for storey 0.
float StoreyLevel(int s) { return model::Model.StoreyTable[std::clamp(s, 0, 99)].Level; }

// Integer division: number 203 with divisor 100 lies on storey 2. A divisor of zero gives storey
// 0.
int SlabStorey(std::int32_t slab) {
    const std::int32_t divisor = model::Model.SlabDivisor;
    return divisor > 0 ? model::Model.FloorTable[slab].Number / divisor : 0;
}

// Without a main window the answer is false, which leads to the flat drawing.
bool Ticked() {
    ZovMain* w = MainWindow();
    return w && w->FeaSlabMovie.Value() == gui::vbChecked;
}

void V(float x, float y, float z) { Gl().Vertex3f(x, z, y); }

}  // namespace

// Gives 0 for a slab without a group, for an index below 1 and for one past the end of the table,
// so a caller need not check the range first.
int SlabStairGroup(std::int32_t slab) {
    const std::vector<std::int16_t>& g = model::StairMesh.SlabStairGroup;
    return slab >= 1 && static_cast<std::size_t>(slab) < g.size() ? g[static_cast<std::size_t>(slab)] : 0;
}

void ShowFeaSlab(std::int32_t slab) {
    if (!model::Model.FloorTable.InRange(slab)) return;
    FeaDisplayState& d = FeaDisplay;
    const int storey = SlabStorey(slab), group = SlabStairGroup(slab);
    // Starting values for SetupStairViewport, which may replace the component. The two lists are
    // therefore shown after it, with positions counted from 0.
    d.FeaComponent = 1;
    d.FeaLoadCase = 1;
    d.FeaViewStorey = storey;
    SetupStairViewport(storey, group);
    // The box keeps its place, right of the two lists.
    PlaceFeaSlabMovie(-1, true, common::LangText("Deformasyonlu cizim", "Draw with deformation"), 150);
    ShowFeaList(FeaCombo1(), true, d.FeaLoadCase - 1);
    ShowFeaList(FeaCombo2(), true, d.FeaComponent - 1);
    BuildStairFeaList(slab);
}

void SetupStairViewport(int storey, int group) {
    FeaDisplayState& d = FeaDisplay;
    const model::StairMeshTables& t = model::StairMesh;
    float lo[3] = {10000, 10000, 10000}, hi[3] = {-10000, -10000, -10000};
    // The minimum is signed: -0.008 wins over 0.003, so the drawing scale follows the largest
    // downward deflection of each case.
    d.StairDeflectionMin[1] = 1000;
    d.StairDeflectionMin[2] = 1000;
    for (std::int32_t k = 1; k <= t.StairJointCount; ++k) {
        const SJ& j = t.KoorMer[static_cast<std::size_t>(k)];
        if (j.Get(SJ::Storey) != storey || j.Get(SJ::StairGroup) != group) continue;
        const float p[3] = {j.Get(SJ::X), j.Get(SJ::Y), j.Get(SJ::Z)};
        for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], p[a]), hi[a] = std::max(hi[a], p[a]);
        for (int c = 1; c <= 2; ++c) d.StairDeflectionMin[c] = std::min(d.StairDeflectionMin[c], j.Deflection(c));
    }
    const model::ProjectModel& m = model::Model;
    for (std::int32_t k = 1; k <= t.StairMeshCount; ++k) {
        const SM& e = t.MeshMer[static_cast<std::size_t>(k)];
        const std::int32_t slab = e.Get(SM::SlabIndex);
        if (e.Get(SM::StairGroup) != group || slab < 1 || slab > m.FloorCount || !m.FloorTable.InRange(slab)) continue;
        // A stair slab (kind byte 1) spanning one way in X (span type 1)
        // shows M11 first, one way in Y (span type 2) M22.
        if (model::sheetfields::SlabKind(slab) != 1) continue;
        // The last stair slab of type 1 or 2 in mesh order decides; other types leave the
        // component as it came in.
        const std::int16_t span = model::sheetfields::SlabType(slab);
        if (span == 1) d.FeaComponent = 1;
        else if (span == 2) d.FeaComponent = 2;
    }
    const float dX = hi[0] - lo[0], dY = hi[1] - lo[1];
    // The height comes from the storey levels and not from the joints' box, which may cover just a
    // part of the storey.
    const float dZ = StoreyLevel(storey) - StoreyLevel(storey - 1);
    // A plan of 3 by 4 with a storey height of 3 gives size 5, the plan diagonal; a storey higher
    // than the diagonal takes over.
    float size = common::Hypot(dX, dY);
    if (dZ > size) size = dZ;
    d.FeaViewBox = {lo[0], lo[1], lo[2], hi[0], hi[1], hi[2], dX, dY, dZ};

    common::Ogl* made = OpenMainFeaViewport(lo, dX, dY, dZ, size);
    if (!made) return;
    common::Ogl& o = *made;
    d.FeaMainViewKind = 1;
    // Light positions are in GL order: X, height, Y. Light 0 stands above the group and light 1
    // below it, while 2 to 5 stand beside its four sides, 10 outside the box.
    const float midX = lo[0] + dX / 2, midY = lo[1] + dY / 2, over = hi[2] + dZ / 2;
    o.SetLightPos(0, midX, hi[2] + 6, midY);
    o.SetLightColor(0, 1, 1, 1);
    o.SetLightPos(1, midX, lo[2] - 10, midY);
    o.SetLightColor(1, 0.5f, 0.5f, 0.5f);
    o.SetLightPos(2, lo[0] - 10, over, midY);
    o.SetLightColor(2, 0.7f, 0.7f, 0.7f);
    o.SetLightPos(3, hi[0] + 10, over, midY);
    o.SetLightColor(3, 0.7f, 0.7f, 0.7f);
    o.SetLightPos(4, midX, over, lo[1] - 10);
    o.SetLightColor(4, 0.7f, 0.7f, 0.7f);
    o.SetLightPos(5, midX, over, hi[1] + 10);
    o.SetLightColor(5, 0.7f, 0.7f, 0.7f);
    FinishMainFeaViewport(o);
}

void BuildStairFeaList(std::int32_t slab) {
    if (!model::Model.FloorTable.InRange(slab)) return;
    FeaDisplayState& d = FeaDisplay;
    model::StairMeshTables& t = model::StairMesh;
    const bool ticked = Ticked();
    const int storey = SlabStorey(slab), group = SlabStairGroup(slab);
    VIEW3D* view = View3DWindow();
    if (view && view->Loaded() && view->Timer1.Enabled()) {
        view->SetEnabled(false);
        view->Timer1.SetEnabled(false);
    }
    common::Ogl* o = OglSurface.OglEkr.get();
    // Display lists belong to the current GL context, so it is chosen before NewList.
    if (o) o->MakeCurrent();
    const int c = d.FeaLoadCase >= 1 && d.FeaLoadCase <= 2 ? d.FeaLoadCase : 1;
    // The lowest deflection is drawn as 0.4: -0.008 gives scale 50. A minimum of zero gives scale
    // 0 and avoids the division.
    float scale = d.StairDeflectionMin[c] != 0 ? 0.4f / std::fabs(d.StairDeflectionMin[c]) : 0;
    if (!ticked) scale = 0;

    Gl().NewList(1, CompileAndExecute);
    Gl().PushMatrix();
    Gl().Enable(glc::Lighting);
    Gl().LightModelTwoSide(true);

    // Free edges as bands 0.2 deep.
    std::vector<std::int32_t> slabs;
    for (std::int32_t k = 1; k <= t.StairMeshCount; ++k) {
        const SM& e = t.MeshMer[static_cast<std::size_t>(k)];
        if (e.Get(SM::StairGroup) != group || e.Get(SM::Storey) != storey) continue;
        const std::int32_t s = e.Get(SM::SlabIndex);
        // Collected once each for the treads further down; slabs past the limit still get their
        // edges and contours and miss just the treads.
        if (std::find(slabs.begin(), slabs.end(), s) == slabs.end() && slabs.size() < SlabListLimit) slabs.push_back(s);
        const int n = e.Get(SM::Corner4) < 1 ? 3 : 4;
        const int bits = e.Get(SM::FreeEdgeBits);
        for (int l = 1; l <= n; ++l) {
            // Bit l stands for the edge from corner l to the next one, the last edge closing to
            // corner 1: in a triangle bit 3 is the edge from corner 3 to 1.
            if ((bits & (1 << l)) == 0) continue;
            const std::int32_t ja = e.Corner(l), jb = e.Corner(l == n ? 1 : l + 1);
            if (ja < 1 || jb < 1 || ja > t.StairJointCount || jb > t.StairJointCount) continue;
            Gl().Color3f(0.1f, 0.4f, 0.5f);
            Gl().Begin(glc::Quads);
            for (const std::int32_t q : {ja, jb}) {
                SJ& j = t.KoorMer[static_cast<std::size_t>(q)];
                const std::int16_t flags = j.Get(SJ::Flags);
                // Flag 8 records that a marked joint lies on a drawn free edge, so the sphere loop
                // below skips it and has to run after this one. It is written into the StairMesh
                // table itself and outlasts the call.
                if (flags & 4) j.Set(SJ::Flags, static_cast<std::int16_t>(flags | 8));
            }
            const SJ &a = t.KoorMer[static_cast<std::size_t>(ja)], &b = t.KoorMer[static_cast<std::size_t>(jb)];
            const float xa = a.Get(SJ::X), ya = a.Get(SJ::Y), xb = b.Get(SJ::X), yb = b.Get(SJ::Y);
            const float za = a.Get(SJ::Z) + scale * a.Deflection(c), zb = b.Get(SJ::Z) + scale * b.Deflection(c);
            float nx = 0, ny = 0, nz = 0;
            // A third point 0.2 below the second end spans the plane of the vertical band. The
            // normal is then reversed and put in the same X, Z, Y order as the vertices.
            common::SetNormal3P(xa, ya, za, xb, yb, zb, xb, yb, zb - 0.2, nx, ny, nz);
            Gl().Normal3f(-nx, -nz, -ny);
            V(xa, ya, za);
            V(xb, yb, zb);
            V(xb, yb, zb - 0.2f);
            V(xa, ya, za - 0.2f);
            Gl().End();
        }
    }

    // Marked joints not on a drawn free edge.
    for (std::int32_t k = 1; k <= t.StairJointCount; ++k) {
        const SJ& j = t.KoorMer[static_cast<std::size_t>(k)];
        if (j.Get(SJ::StairGroup) != group || j.Get(SJ::Storey) != storey) continue;
        const std::int16_t flags = j.Get(SJ::Flags);
        if ((flags & 4) == 0 || (flags & 8) != 0) continue;
        Gl().Color3f(0.1f, 0.4f, 0.6f);
        Gl().PushMatrix();
        Gl().Translatef(j.Get(SJ::X), j.Get(SJ::Z) + scale * j.Deflection(c), j.Get(SJ::Y));
        DrawSphere(0.05f, 16, 16);
        Gl().PopMatrix();
    }

    DrawStairContourBands(scale, storey, group);

    // Treads and risers of the stair slabs in the flat drawing.
    if (!ticked) {
        Gl().Color3f(0.4f, 0.4f, 0.5f);
        const model::ProjectModel& m = model::Model;
        for (const std::int32_t s : slabs) {
            if (!m.FloorTable.InRange(s) || s < 1) continue;
            const std::uint8_t type = model::sheetfields::SlabKind(s);
            if (type != 1 && type != 3) continue;
            // SlabOutline is shared and used again for the next slab, so its steps are read and
            // drawn before the loop moves on.
            SlabGeometry(s, 2);
            SlabOutlineState& g = SlabOutline;
            const int cnt = std::clamp(g.StairStepCount, 0, 150);
            std::vector<engineering::StairStep> steps(static_cast<std::size_t>(cnt) + 1);
            // Row 0 belongs to the table too, hence the cnt + 1 entries; a count of 0 still copies
            // one row.
            for (int r = 0; r <= cnt; ++r) {
                const StairStepLine& a = g.StairStepTable[r];
                engineering::StairStep& t = steps[static_cast<std::size_t>(r)];
                t.LastPoint = a.LastPoint;
                std::copy(a.X1, a.X1 + 7, t.AX), std::copy(a.Y1, a.Y1 + 7, t.AY);
                std::copy(a.X2, a.X2 + 7, t.BX), std::copy(a.Y2, a.Y2 + 7, t.BY);
                t.Level = a.Level;
            }
            const std::vector<engineering::StairLine> lines = engineering::StairStepLines(steps);
            // The table keeps the raised treads and their back ends.
            for (int r = 0; r <= cnt; ++r) {
                StairStepLine& a = g.StairStepTable[r];
                const engineering::StairStep& t = steps[static_cast<std::size_t>(r)];
                std::copy(t.AX, t.AX + 7, a.X1), std::copy(t.AY, t.AY + 7, a.Y1);
                std::copy(t.BX, t.BX + 7, a.X2), std::copy(t.BY, t.BY + 7, a.Y2);
                a.Level = t.Level;
            }
            Gl().Begin(glc::Lines);
            for (const engineering::StairLine& l : lines) {
                V(l.x1, l.y1, l.z1);
                V(l.x2, l.y2, l.z2);
            }
            Gl().End();
        }
    }

    // These calls are recorded in the list as well, so a replay also ends with lighting off and
    // the matrix restored.
    Gl().LightModelTwoSide(false);
    Gl().Disable(glc::Lighting);
    Gl().PopMatrix();
    Gl().EndList();
    SetFeaMainViewState(100);
    d.FeaLegendComponent = d.FeaComponent;
    if (o) {
        // The number must be the one given to NewList above.
        o->m_OGLListSA = 1;
        o->Display(0);
    }
    // Pending events are handled here, and their handlers may change FeaDisplay, so the state is
    // not read again after this call.
    gui::DoEvents();
}

}  // namespace virmon

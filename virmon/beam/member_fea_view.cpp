// The finite-element view of a beam or panel in the member tool window.

#include "virmon/beam/member_fea_view.h"

#include <algorithm>
#include <cmath>

#include <GL/gl.h>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/vectors.h"
#include "common/ogl/ogl.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/gui/application.h"
#include "virmon/beam/beam_results.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/member_tool_window.h"
#include "virmon/view3d/view3d_window.h"

namespace virmon {

namespace {

using common::Vec2;

// Guards the indexing of BeamTable.
bool InBeamTable(std::int32_t n) { return n >= 1 && n <= 30001; }

// The plan point where a beam's axis crosses one of its end axes.
Vec2 AxisNode(std::int32_t axis, std::int32_t cross) {
    return {common::AxisCrossX(axis, cross), common::AxisCrossY(axis, cross)};
}

// The storey's centre of the seismic results: that of its first diaphragm row.
bool StoreyCentre(std::int32_t storey, Vec2& c) {
    // Leaves c untouched when no row belongs to the storey, so the caller's default stays in
    // force.
    const model::SeismicResultsState& r = model::SeismicResults;
    for (int d = 1; d <= std::min(r.DiaphragmCount, 1111); ++d)
        if (r.DiaphragmStorey[d] == storey) {
            c = {static_cast<float>(r.CentreX[d]), static_cast<float>(r.CentreY[d])};
            return true;
        }
    return false;
}

}  // namespace

// The member itself supplies storey, levels and depth, while the first and last beams supply the
// two ends, so the view spans the whole chain. Valid is set only at the end; every earlier return
// hands back a view that must not be drawn.
MemberFeaView MemberFeaViewOf(std::int32_t member, std::int32_t first, std::int32_t last) {
    MemberFeaView v;
    if (!InBeamTable(member) || !InBeamTable(first) || !InBeamTable(last)) return v;
    const model::ProjectModel& m = model::Model;
    const model::BeamEntry& e = m.BeamTable[member];
    const std::int32_t divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    // Integer division: number 1205 with divisor 100 gives storey 12. The range test has to
    // precede the storey lookups below.
    v.Storey = e.Number / divisor;
    if (v.Storey < 0 || v.Storey > 99) return v;
    v.Panel = e.V15 != 0;
    const model::BeamEntry& a = m.BeamTable[first];
    const model::BeamEntry& b = m.BeamTable[last];
    v.P1 = AxisNode(a.LineAxis, a.StartAxis);
    v.P2 = AxisNode(b.LineAxis, b.EndAxis);
    v.M = {(v.P1.x + v.P2.x) / 2, (v.P1.y + v.P2.y) / 2};
    const double level = m.StoreyTable[v.Storey].Level;
    // Beam levels are centimetres relative to the storey: -50 on a storey at 6.0 m gives 5.5 m.
    v.Z1 = e.StartLevel / 100.0 + level;
    v.Z2 = e.EndLevel / 100.0 + level;
    v.Zm = (v.Z1 + v.Z2) / 2;
    // A panel is framed down to a metre below its lower edge.
    v.ZoomBottom = v.Panel ? v.Z1 - e.Depth / 100.0 - 1 : v.Z2;
    const model::StoreyBox& box = model::BuildingClass.StoreyExtents[v.Storey];
    v.Centre = {(box.MinX + box.MaxX) / 2, (box.MinY + box.MaxY) / 2};
    const double size = std::max(box.MaxX - box.MinX, box.MaxY - box.MinY);
    // The storey counts as at least 20 m wide, so the radius never falls below 16; a 12 by 30 m
    // storey gives 24.
    v.Radius = 0.8 * std::max(size, 20.0);
    v.VerticalFactor = v.Panel ? 0.8 : 1.5;
    // The eye stands on the side of the member away from the storey's centre.
    v.Side = common::Vec2Perp(common::Vec2UnitDirection(v.P2, v.P1));  // P1 towards P2
    // The middle of the storey's box is the fallback when the seismic results have no diaphragm
    // there.
    Vec2 c = v.Centre;
    StoreyCentre(v.Storey, c);
    // The larger component of Side decides which coordinate is compared: for a member running
    // mainly along x, Side points mainly along y, so the y values of centre and midpoint count.
    if (std::fabs(v.Side.y) >= std::fabs(v.Side.x)) {
        if (c.y > v.M.y) v.Side = common::Vec2Negate(v.Side);
    } else if (c.x < v.M.x) {
        v.Side = common::Vec2Negate(v.Side);
    }
    v.Valid = true;
    return v;
}

void DrawMemberFeaView(std::int32_t member) {
    const BeamChain chain = BeamChainOf(member);
    const MemberFeaView v = MemberFeaViewOf(member, chain.First, chain.Last);
    if (!v.Valid) return;
    // The 3D view does not render meanwhile.
    VIEW3D* view = View3DWindow();
    // Remembers whether the view was running, so that one already stopped or not loaded is not
    // started at the end.
    const bool pause = view && view->Loaded() && view->Timer1.Enabled();
    if (pause) {
        view->SetEnabled(false);
        view->Timer1.SetEnabled(false);
    }
    tool1& w = MemberToolWindow();
    common::Ogl& o = w.NewViewport(1);
    FeaViewCalls.ViewKind = v.Panel ? 3 : 2;
    o.MakeCurrent();
    o.Perspektive = true;
    o.SetMelvoraCoordinates(true);
    o.UsingOglOrtho2D = true;
    // The scene has its height as the second coordinate, so plan y is passed third here and in the
    // calls below.
    o.SetProjectEye(v.Side.x, static_cast<float>(v.VerticalFactor), v.Side.y, v.Centre.x, static_cast<float>(v.Zm),
                    v.Centre.y, v.Radius);
    o.DonmeMerkAyar(v.M.x, static_cast<float>(v.Zm), v.M.y);
    const Vec2 beside = common::Vec2AddScaled(v.M, v.Side, 20);
    o.SetLightPos(0, v.Centre.x, static_cast<float>(v.Z1 + 20), v.Centre.y);
    o.SetLightColor(0, 1.75f, 1.75f, 1.75f);
    o.SetLightPos(1, beside.x, static_cast<float>(v.Z1), beside.y);
    o.SetLightColor(1, 1, 1, 1);
    o.SetLightPos(2, beside.x, static_cast<float>(v.Z1 - 2), beside.y);
    o.SetLightColor(2, 1.75f, 1.75f, 1.75f);
    glDisable(GL_LIGHTING);
    // Pushes filled faces slightly back in depth, so that lines lying on them are not hidden.
    glPolygonOffset(1, 1);
    glEnable(GL_POLYGON_OFFSET_FILL);
    o.SetTranslate(0, 0, 0);
    o.EmptyList = 1000000;
    std::int16_t height = 13;
    FeaViewCalls.FontBase = o.FontNo("Tahoma", false, 0, height);
    // The member's storey, drawn with every display switch on.
    for (bool& s : FeaViewCalls.DisplaySwitches) s = true;
    if (!v.Panel) FeaViewCalls.BeamSwitch = true;
    // The storey is borrowed from the shared state for this drawing and put back below; the
    // switches, ViewKind and FontBase keep the values set here.
    const std::int32_t saved = FeaViewCalls.Storey;
    FeaViewCalls.Storey = v.Storey;
    std::int32_t lists = 2;
    DrawFeaStressContours(lists);
    o.m_OGLListSA = lists + 1;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, depth = 0;
    // Two opposite corners of the member are projected with the eye set above. Which one lands
    // left or on top depends on the viewing side, hence the min and max; 10 units of margin are
    // added all round.
    o.Model2VB(v.P1.x, static_cast<float>(v.Z1), v.P1.y, x1, y1, depth);
    o.Model2VB(v.P2.x, static_cast<float>(v.ZoomBottom), v.P2.y, x2, y2, depth);
    o.ZoomWin(std::min(x1, x2) - 10, std::min(y1, y2) - 10, std::max(x1, x2) + 10, std::max(y1, y2) + 10);
    // Pending events are handled while Storey still names the member's storey, so it is restored
    // only afterwards.
    gui::DoEvents();
    FeaViewCalls.Storey = saved;
    // Event handling may already have restarted the timer, so it is checked again. A true pause
    // also guarantees that view is not null.
    if (pause && !view->Timer1.Enabled()) {
        view->SetEnabled(true);
        view->Timer1.SetEnabled(true);
    }
    gui::DoEvents();
}

}  // namespace virmon

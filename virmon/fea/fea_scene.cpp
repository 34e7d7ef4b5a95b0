// The finite-element scene: one display list with the frame elements, links,
// shell elements, columns and supports of the model in their deformed shape,
// the load-case arrow and the coloured result of the shown component.

#include <algorithm>
#include <array>
#include <cmath>

#include "common/helpers/vectors.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/clock.h"
#include "virmon/fea/band_fill.h"
#include "virmon/fea/column_deflected_line.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_scene_parts.h"
#include "virmon/fea/load_arrow.h"
#include "virmon/fea/member_diagrams.h"
#include "virmon/fea/plate_contours.h"
#include "virmon/seismic/seismic_values.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/gl_calls.h"

namespace virmon {

using model::FeaModel;
using namespace feascene;

namespace feascene {

// The clamp makes a storey outside the table read its first or last entry, 0 or 99.
float StoreyLevel(int s) { return model::Model.StoreyTable[std::clamp(s, 0, 99)].Level; }

// A joint number outside the table yields a default point instead of an out-of-range read. Joint 0
// is accepted as an index.
FeaPoint Undeformed(std::int32_t j) {
    if (j < 0 || j > FeaModel.FeaJointCount || static_cast<std::size_t>(j) >= FeaModel.KoorG.size()) return {};
    const model::FeaJointRecord& k = FeaModel.KoorG[static_cast<std::size_t>(j)];
    return {k.Get(model::FeaJointRecord::X), k.Get(model::FeaJointRecord::Y), k.Get(model::FeaJointRecord::Z)};
}

// Adds the scaled displacement of the shown load case to the model point. Scale 0 gives the
// undeformed shape, and so does a joint that has coordinates but no result record.
FeaPoint Deformed(std::int32_t j, float scale) {
    FeaPoint p = Undeformed(j);
    if (j < 0 || j > FeaModel.FeaJointCount || static_cast<std::size_t>(j) >= FeaModel.FeaGdep.size()) return p;
    const model::FeaJointResultRecord& r = FeaModel.FeaGdep[static_cast<std::size_t>(j)];
    const int c = std::clamp(FeaDisplay.FeaLoadCase, 0, 20);
    p.X += scale * r.Disp(c, 1);
    p.Y += scale * r.Disp(c, 2);
    p.Z += scale * r.Disp(c, 3);
    return p;
}

// Points go to the library as (X, Z, Y): its second axis is the vertical.
void Vertex(const FeaPoint& p) { Gl().Vertex3f(p.X, p.Z, p.Y); }

// Works only after DrawFeaStressContours has sized FeaJointDrawn for the current model; numbers
// outside it are ignored.
void Mark(std::int32_t j) {
    if (j >= 0 && j < static_cast<std::int32_t>(FeaDisplay.FeaJointDrawn.size()))
        FeaDisplay.FeaJointDrawn[static_cast<std::size_t>(j)] = 1;
}

bool StoreyShown(int storey, int s) { return model::Settings.Fea3DOnlyStory != 1 || storey == s; }

void Line(const FeaPoint& a, const FeaPoint& b) {
    Gl().Begin(glc::Lines);
    Vertex(a);
    Vertex(b);
    Gl().End();
}

// The normal is taken on the model points (X, Y, Z) and sent, like the
// points, as (X, Z, Y).
void ReversedNormal(const FeaPoint& a, const FeaPoint& b, const FeaPoint& c) {
    float nx = 0, ny = 0, nz = 0;
    common::SetNormal3P(a.X, a.Y, a.Z, b.X, b.Y, b.Z, c.X, c.Y, c.Z, nx, ny, nz);
    // Swapping Y and Z mirrors the model, so a normal taken before the swap points opposite to one
    // taken the same way on the sent points. The minus signs account for that.
    Gl().Normal3f(-nx, -nz, -ny);
}

FeaPoint Raised(FeaPoint p, float dz) {
    p.Z += dz;
    return p;
}

// Components 1, 2, 6, 8 and 9 are moments and follow the moment switch; all others follow the
// force switch. A switch of 0 leaves the values unscaled.
float ValueUnitFactor(int component) {
    const model::OptionsState& o = model::Options;
    const bool moment = component == 1 || component == 2 || component == 6 || component == 8 || component == 9;
    const float flag = moment ? o.MomentUnitSwitch() : o.ForceUnitSwitch();
    return flag != 0 ? static_cast<float>(o.KnPerTonne()) : 1.0f;
}

}  // namespace feascene

namespace {

// The project's columns on seismic isolators, as the start-up counts them.
int IsolatorCount() { return SeismicValues.IsolatorCount; }

// The range test must come first: beam 0 or a number above 30001 then answers false without
// touching the table.
bool WallPanelBeam(int beam) { return beam >= 1 && beam <= 30001 && model::Model.BeamTable[beam].V15 != 0; }

bool ColumnWallMeshed(int column) {
    return column >= 1 && static_cast<std::size_t>(column) < FeaModel.ColumnWallMesh.size() &&
           FeaModel.ColumnWallMesh[static_cast<std::size_t>(column)] != 0;
}

// Height is ignored, so a vertical element has length 0; the strip loops use this to leave such
// elements out.
float PlanLength(const FeaPoint& a, const FeaPoint& b) { return static_cast<float>(std::hypot(a.X - b.X, a.Y - b.Y)); }

void Quad(const FeaPoint& a, const FeaPoint& b, const FeaPoint& c, const FeaPoint& d) {
    Vertex(a);
    Vertex(b);
    Vertex(c);
    Vertex(d);
}

}  // namespace

// Returns T / D, where D is the governing displacement of the case and T the size it should have
// in the picture: T = 0.9 and D = 0.003 give 300. D comes from the joints of one storey, the
// stored mode maximum or the stored maxima of the load case. The limits and zero cases at the end
// override that ratio.
float FeaDisplacementScale(int s, int c) {
    const model::FeaModelTables& t = FeaModel;
    const model::ViewerSettings& o = model::Settings;
    // Cases 9 to 14 and 20 aim at a tenth of the top storey's level, but at least 0.9: a level of
    // 30 gives 3, a level of 6 gives 0.6 and is raised to 0.9.
    float T = ((c >= 9 && c <= 14) || c == 20) ? 0.1f * StoreyLevel(model::Model.StoreyCount) : 0.9f;
    if (T < 0.9f) T = 0.9f;
    float D = 0;
    bool vertical = false;
    if (o.Fea3DOnlyStory == 1) {
        // Starting at 0.001 keeps the later divisions away from zero when the storey has no joints
        // or no movement.
        float mx = 0.001f, my = 0.001f, mz = 0.001f;
        // The target is a fifth of the storey height, so a storey 3 high gives 0.6; storey 0 has
        // none below it and takes 0.5.
        T = s >= 1 ? (StoreyLevel(s) - StoreyLevel(s - 1)) / 5 : 0.5f;
        // KoorG and FeaGdep must both reach index FeaJointCount, since the loop indexes them
        // directly.
        for (int j = 1; j <= t.FeaJointCount; ++j) {
            if (t.KoorG[static_cast<std::size_t>(j)].Get(model::FeaJointRecord::Storey) != s) continue;
            const model::FeaJointResultRecord& r = t.FeaGdep[static_cast<std::size_t>(j)];
            mx = std::max(mx, std::fabs(r.Disp(c, 1)));
            my = std::max(my, std::fabs(r.Disp(c, 2)));
            mz = std::max(mz, std::fabs(r.Disp(c, 3)));
        }
        D = mx > my ? mx : my;
        // The direction needing the smaller scale wins. With T = 0.6, D = 0.003 and mz = 0.004,
        // 0.008 exceeds 0.005, so the factor becomes 0.5 / 0.004 = 125 instead of 200, which would
        // have moved the joint 0.8 vertically.
        if (mz / 0.5f > D / T) {
            D = mz;
            T = 0.5f;
            vertical = true;
        }
    } else if (FeaDisplay.FeaMode > 0) {
        D = FeaDisplay.FeaModeDispMax;
    } else {
        const auto& m = t.FeaMaxDisp[c];
        D = m[1] > m[2] ? m[1] : m[2];
        if (D < m[3]) {
            D = m[3];
            vertical = true;
        }
    }
    // A model that does not move gets D = 0.0001; with T = 0.9 that is 9000, which the limit below
    // cuts to 3000.
    if (!vertical && D < 1e-10f) D = 0.0001f;
    // With isolators, small displacements are not blown up: D = 0.05 and T = 0.5 hold the factor
    // at 10.
    if (D < 0.05f && IsolatorCount() >= 1) {
        D = 0.05f;
        T = 0.5f;
    }
    float k = D > 0 ? T / D : 0;
    // Frame quantities are drawn on the undeformed model, because factor 0 makes Deformed return
    // the original points.
    if (FeaDisplay.FeaComponent > 7) k = 0;
    if (k > 3000) k = 3000;
    if (o.FeaDisplacement == 0) k = 0;
    return k;
}

// Builds the whole picture as one display list: frame elements, links, shells, columns and
// supports first, then labels and results. The load case and displacement scale are settled before
// drawing so that all parts share the same deformed shape. FeaJointDrawn is filled along the way
// and must be complete before the joint labels are drawn.
void DrawFeaStressContours(std::int32_t& n) {
    ++FeaViewCalls.ContourCalls;
    model::FeaModelTables& t = FeaModel;
    FeaDisplayState& d = FeaDisplay;
    const model::ViewerSettings& o = model::Settings;
    // Cleared for each picture, with one extra slot so that joint numbers starting at 1 can be
    // used as indices.
    d.FeaJointDrawn.assign(static_cast<std::size_t>(std::max(0, t.FeaJointCount) + 1), 0);
    const int s = std::max(0, model::Model.CurrentStorey);
    // The same clamp as in Deformed, so the scale and the drawn shape refer to the same case.
    const int c = std::clamp(d.FeaLoadCase, 0, 20);
    float k = FeaDisplacementScale(s, c);
    d.FeaDispScale = k;
    // The caller's counter moves on first and then names the new list, so on return n is the
    // number of this picture's list.
    ++n;
    // Compiled and drawn at once into the current viewport.
    constexpr std::uint32_t CompileAndExecute = 0x1301;
    Gl().NewList(static_cast<std::uint32_t>(n), CompileAndExecute);
    Gl().PushMatrix();
    Gl().Disable(glc::Lighting);
    Gl().LightModelTwoSide(false);
    const double start = rt::Timer();
    if (d.FeaMainViewState + d.FeaToolViewState == 0) DrawFeaLoadArrow();
    const bool plates = d.FeaComponent < 8;

    // Frame elements.
    Gl().LineWidth(o.FeaGridDraw == 1 ? 2.0f : 1.0f);
    if (plates) Gl().Color3f(0.7f, 0.8f, 1.0f);
    else Gl().Color3f(0, 0.1f, 0.4f);
    // Elements are numbered from 1, so the table must hold FeaBeamCount + 1 entries; the link,
    // shell and member loops count the same way.
    for (int e = 1; e <= t.FeaBeamCount; ++e) {
        const model::FeaBeamRecord& b = t.FeaBeam[static_cast<std::size_t>(e)];
        if (!StoreyShown(b.Get(model::FeaBeamRecord::Storey), s)) continue;
        Line(Deformed(b.Get(model::FeaBeamRecord::I), k), Deformed(b.Get(model::FeaBeamRecord::J), k));
    }

    // Frame elements: a strip 0.2 deep under each beam line.
    Gl().LineWidth(1);
    Gl().Enable(glc::Lighting);
    Gl().LightModelTwoSide(true);
    // One Begin/End pair encloses the whole loop, and OpenGL accepts only vertex data such as
    // colours, normals and points between them. Line, width or lighting changes must stay outside.
    Gl().Begin(glc::Quads);
    for (int e = 1; e <= t.FeaBeamCount; ++e) {
        const model::FeaBeamRecord& b = t.FeaBeam[static_cast<std::size_t>(e)];
        if (!StoreyShown(b.Get(model::FeaBeamRecord::Storey), s)) continue;
        const std::int32_t I = b.Get(model::FeaBeamRecord::I), J = b.Get(model::FeaBeamRecord::J);
        if (WallPanelBeam(b.Get(model::FeaBeamRecord::Beam)) || !plates || PlanLength(Undeformed(I), Undeformed(J)) <= 0.01f)
            continue;
        const FeaPoint a = Deformed(I, k), z = Deformed(J, k);
        Gl().Color3f(0.1f, 0.4f, 0.5f);
        ReversedNormal(a, z, Raised(z, -0.2f));
        Quad(a, z, Raised(z, -0.2f), Raised(a, -0.2f));
    }
    Gl().End();

    // Links.
    Gl().LightModelTwoSide(false);
    Gl().Disable(glc::Lighting);
    Gl().LineWidth(o.FeaGridDraw == 1 || !plates ? 2.0f : 1.0f);
    if (plates) {
        Gl().Enable(glc::Blend);
        Gl().BlendFunc(glc::SrcAlpha, glc::SrcColor);
        Gl().Color3f(0.1f, 0.3f, 0.2f);
    } else {
        Gl().Color3f(0.1f, 0.7f, 0.3f);
    }
    for (int e = 1; e <= t.FeaLinkCount; ++e) {
        const model::FeaLinkRecord& l = t.FeaLink[static_cast<std::size_t>(e)];
        if (!StoreyShown(l.Get(model::FeaLinkRecord::Storey), s)) continue;
        Line(Deformed(l.Get(model::FeaLinkRecord::I), k), Deformed(l.Get(model::FeaLinkRecord::J), k));
    }
    if (plates) Gl().Disable(glc::Blend);

    // Links that run flatter than one in two: a strip 0.2 deep under them.
    Gl().LineWidth(o.FeaGridDraw == 1 ? 2.0f : 1.0f);
    Gl().Enable(glc::Lighting);
    Gl().LightModelTwoSide(true);
    Gl().Begin(glc::Quads);
    // For frame quantities the loop does not run, but Begin and End still pair up.
    for (int e = 1; plates && e <= t.FeaLinkCount; ++e) {
        const model::FeaLinkRecord& l = t.FeaLink[static_cast<std::size_t>(e)];
        if (!StoreyShown(l.Get(model::FeaLinkRecord::Storey), s)) continue;
        const std::int32_t I = l.Get(model::FeaLinkRecord::I), J = l.Get(model::FeaLinkRecord::J);
        const FeaPoint ui = Undeformed(I), uj = Undeformed(J);
        const float L = PlanLength(ui, uj);
        float q = L != 0 ? std::fabs(ui.Z - uj.Z) / L : 0;
        const int column = l.Get(model::FeaLinkRecord::Column);
        // Setting q to 1 puts a link over the 0.5 limit and so skips it; this applies to links of
        // a meshed column wall and to links with neither owner nor column. Otherwise a rise of 0.3
        // over a plan length of 1 gives 0.3 and is drawn.
        if (column >= 1 && ColumnWallMeshed(column)) q = 1;
        if (l.Get(model::FeaLinkRecord::OwnerA) == 0 && column == 0 && l.Get(model::FeaLinkRecord::OwnerB) == 0) q = 1;
        if (q >= 0.5f) continue;
        const FeaPoint a = Deformed(I, k), z = Deformed(J, k);
        Gl().Color3f(0.1f, 0.4f, 0.2f);
        // Taken from the undeformed line, so the shading of the strip does not change with the
        // displacement scale.
        ReversedNormal(ui, uj, Raised(uj, -0.2f));
        Quad(a, z, Raised(z, -0.2f), Raised(a, -0.2f));
    }
    Gl().End();
    Gl().LightModelTwoSide(false);
    Gl().LineWidth(1);

    // Shell elements.
    const bool edges = !(model::Model.StoreyCount > 10 && d.FeaMode > 0);
    for (int e = 1; e <= t.FeaMeshCount; ++e) {
        model::FeaMeshRecord& m = t.MeshG[static_cast<std::size_t>(e)];
        const int storey = m.Get(model::FeaMeshRecord::Storey);
        if (!StoreyShown(storey, s)) continue;
        const int corners = m.Get(model::FeaMeshRecord::I4) < 1 ? 3 : 4;
        // A record without a fourth joint is a triangle. The last corner is written back into the
        // shared mesh table, so drawing modifies FeaModel.
        m.Set(model::FeaMeshRecord::I0, m.Corner(corners));
        std::array<FeaPoint, 5> P{};
        const std::int32_t owner = m.Get(model::FeaMeshRecord::Owner);
        for (int j = 1; j <= corners; ++j) {
            const std::int32_t joint = m.Corner(j);
            P[static_cast<std::size_t>(j)] = Deformed(joint, k);
            // Joints count as drawn only in plate pictures; in a wall panel's view, shells without
            // an owner do not mark theirs.
            if (plates && !(d.FeaMainViewKind == 3 && owner < 1)) Mark(joint);
        }
        // Repeating the last corner at index 0 closes the outline: edge 1 of a triangle runs from
        // P[3] to P[1].
        P[0] = P[static_cast<std::size_t>(corners)];
        float nx = 0, ny = 0, nz = 0;
        common::SetNormal3P(P[1].X, P[1].Y, P[1].Z, P[2].X, P[2].Y, P[2].Z, P[3].X, P[3].Y, P[3].Z, nx, ny, nz);
        const int kind = m.Get(model::FeaMeshRecord::Kind);
        if (owner >= 1) {
            Gl().Color3f(0.3f, 0.35f, 0.35f);
            Gl().LightModelTwoSide(true);
            nx = -nx, ny = -ny, nz = -nz;
        } else if (kind == 3 && storey < 1 && model::FeaAnalysisOption(model::Model) == 0) {
            Gl().Color3f(0, 0.3f, 1.0f);
            Gl().LightModelTwoSide(false);
        } else if (m.Get(model::FeaMeshRecord::Slab) >= 1) {
            Gl().Color3f(0, 0.3f, 1.0f);
            // Turns a slab's normal upward whichever way its corners run, so that nz = -1 becomes
            // 1.
            if (nz < 0.1f) nx = -nx, ny = -ny, nz = -nz;
            Gl().LightModelTwoSide(false);
        }
        // Model normal, sent in the order of the points (X, Z, Y).
        Gl().Normal3f(nx, nz, ny);
        if ((kind != 3 && d.FeaComponent == 7) || d.FeaComponent == 0) {
            Gl().Begin(glc::Polygon);
            for (int j = 1; j <= corners; ++j) Vertex(P[static_cast<std::size_t>(j)]);
            Gl().End();
        }
        if (((kind == 2 && d.FeaComponent > 7) || d.FeaComponent == 0 || o.FeaGridDraw == 1) && edges) {
            Gl().Color3f(0.4f, 0.5f, 0.5f);
            // Bit j suppresses the edge that ends at corner j: flags of 4 has bit 2 set and hides
            // the edge from P[1] to P[2].
            const int flags = m.Get(model::FeaMeshRecord::Flags);
            for (int j = 1; j <= corners; ++j)
                if ((flags & (1 << j)) == 0) Line(P[static_cast<std::size_t>(j - 1)], P[static_cast<std::size_t>(j)]);
        }
    }
    Gl().LightModelTwoSide(false);
    Gl().LineWidth(3);

    // Column members, as deflected lines.
    for (int e = 1; e <= t.FeaMemberCount; ++e) {
        const model::FeaMemberRecord& m = t.FeaMember[static_cast<std::size_t>(e)];
        if (m.Get(model::FeaMemberRecord::Kind) != 2) continue;
        // Columns with a meshed wall appear as lines only in frame quantity pictures.
        if (ColumnWallMeshed(m.Get(model::FeaMemberRecord::Element)) && plates) continue;
        if (!StoreyShown(m.Get(model::FeaMemberRecord::Storey), s)) continue;
        Mark(m.Get(model::FeaMemberRecord::I));
        Mark(m.Get(model::FeaMemberRecord::J));
        Gl().Color3f(0.4f, 0.1f, 0.05f);
        std::array<FeaPoint, 11> q{};
        // Fills eleven points along the member, joined below by ten segments.
        ColumnDeflectedLine(e, k, q);
        for (int i = 1; i <= 10; ++i) Line(q[static_cast<std::size_t>(i - 1)], q[static_cast<std::size_t>(i)]);
    }

    // Isolators.
    if (IsolatorCount() >= 1) {
        Gl().LineWidth(10);
        Gl().Color3f(0.04f, 0.1f, 0.5f);
        // No storey test here: isolators are drawn whichever storey is selected.
        for (int e = 1; e <= t.FeaMemberCount; ++e) {
            const model::FeaMemberRecord& m = t.FeaMember[static_cast<std::size_t>(e)];
            if (m.Get(model::FeaMemberRecord::Kind) != 8) continue;
            Line(Deformed(m.Get(model::FeaMemberRecord::I), k), Deformed(m.Get(model::FeaMemberRecord::J), k));
        }
    }

    // Supports and one-joint members.
    Gl().LineWidth(2);
    const bool option = model::FeaAnalysisOption(model::Model) >= 1;
    if (option) {
        Gl().Disable(glc::Lighting);
        Gl().Enable(glc::Blend);
        Gl().BlendFunc(glc::SrcAlpha, glc::SrcColor);
        Gl().Color3f(0.3f, 0.4f, 0.3f);
    }
    for (int e = 1; e <= t.FeaMemberCount; ++e) {
        const model::FeaMemberRecord& m = t.FeaMember[static_cast<std::size_t>(e)];
        const std::int32_t I = m.Get(model::FeaMemberRecord::I), J = m.Get(model::FeaMemberRecord::J);
        if (m.Get(model::FeaMemberRecord::Kind) != 0 || I < 1) continue;
        const int storey = m.Get(model::FeaMemberRecord::Storey);
        // The single view of storey 1 also takes in the members of storey 0.
        if (!(o.Fea3DOnlyStory == 0 || storey == s || (s == 1 && storey == 0))) continue;
        Mark(I);
        Mark(J);
        const float tag = m.Value(model::FeaMemberRecord::N, 0);
        if (tag == 0 && J >= 1) {
            if (!option) Gl().Color3f(0.3f, 0.3f, 0.3f);
            Line(Deformed(I, k), Deformed(J, k));
        }
        // Above the current storey's level a one-joint member gets neither sphere nor pad, though
        // its joint is already marked as drawn.
        if (d.FeaMainViewState + d.FeaToolViewState + o.Fea3DOnlyStory >= 1 && Undeformed(I).Z > StoreyLevel(s)) continue;
        if (J == 0) {
            const FeaPoint p = Deformed(I, k);
            if (t.FeaGdep[static_cast<std::size_t>(I)].Disp(0, model::FeaJointResultRecord::WallThicknessRow) == 2)
                Gl().Color3f(0.1f, 0.4f, 0.6f);
            else
                Gl().Color3f(1.0f, 0.15f, 0.15f);
            // The sphere is placed by translation, in the same (X, Z, Y) order as Vertex; the
            // matrix pair keeps the shift from reaching later parts.
            Gl().PushMatrix();
            Gl().Translatef(p.X, p.Z, p.Y);
            DrawSphere(0.05f, 16, 16);
            Gl().PopMatrix();
        }
        if (tag == 0 && J == 0 && (model::Model.CurrentStorey >= 1 || o.Fea3DOnlyStory == 0)) {
            // The pad, 0.1 square and 0.05 below the joint, stays at the undeformed position while
            // the sphere moves with the joint.
            const FeaPoint p = Undeformed(I);
            Gl().Color3f(0.3f, 0.3f, 0.3f);
            Gl().Normal3f(0, 1, 0);
            Gl().Begin(glc::Quads);
            const float y = p.Z - 0.05f;
            Gl().Vertex3f(p.X - 0.05f, y, p.Y - 0.05f);
            Gl().Vertex3f(p.X + 0.05f, y, p.Y - 0.05f);
            Gl().Vertex3f(p.X + 0.05f, y, p.Y + 0.05f);
            Gl().Vertex3f(p.X - 0.05f, y, p.Y + 0.05f);
            Gl().End();
        }
    }
    Gl().LineWidth(1);
    if (option) Gl().Disable(glc::Blend);
    Gl().Enable(glc::Lighting);
    Gl().LightModelTwoSide(true);

    // Members of kind 4, lifted 0.2 above their line with a strip under them.
    Gl().Color3f(plates ? 0.7f : 0, plates ? 0.8f : 0.1f, plates ? 1.0f : 0.4f);
    // For storey 1 with no main view active, storey 0 is shown too; otherwise s2 equals s and adds
    // nothing.
    const int s2 = s == 1 && d.FeaMainViewState == 0 ? 0 : s;
    // In frame quantity pictures the members stay on their own line and get no strip.
    const float lift = plates ? 0.2f : 0;
    for (int e = 1; e <= t.FeaMemberCount; ++e) {
        const model::FeaMemberRecord& m = t.FeaMember[static_cast<std::size_t>(e)];
        const std::int32_t I = m.Get(model::FeaMemberRecord::I), J = m.Get(model::FeaMemberRecord::J);
        if (m.Get(model::FeaMemberRecord::Kind) != 4 || I < 1) continue;
        const int storey = m.Get(model::FeaMemberRecord::Storey);
        if (!(o.Fea3DOnlyStory == 0 || storey == s || storey == s2)) continue;
        const FeaPoint a = Deformed(I, k), z = Deformed(J, k);
        Line(Raised(a, lift), Raised(z, lift));
        if (PlanLength(Undeformed(I), Undeformed(J)) > 0.01f && plates) {
            Gl().Color3f(0.5f, 0.5f, 0.2f);
            ReversedNormal(a, z, Raised(z, 0.2f));
            Gl().Begin(glc::Quads);
            Quad(a, z, Raised(z, 0.2f), Raised(a, 0.2f));
            Gl().End();
        }
    }
    Gl().LineWidth(1);

    // Has to follow the element loops, because the labels depend on the joints marked there.
    DrawFeaJointLabels(s);

    // The result.
    if (d.FeaComponent >= 1 && d.FeaComponent <= 7) DrawFeaPlateContours(k);
    else if (d.FeaComponent >= 8 && d.FeaMode == 0) DrawFeaMemberDiagrams(k);
    Gl().LineWidth(1);

    if (plates) DrawFeaColumnOutlines(s, k);
    // Piles belong to the single-storey view of storey 0 only.
    if (o.Fea3DOnlyStory == 1 && s == 0) DrawFeaPiles(s, k, c);

    Gl().Disable(glc::Lighting);
    // Balances the PushMatrix at the start of the list, so replaying the list leaves the caller's
    // matrix as it was.
    Gl().PopMatrix();
    Gl().EndList();
    // If a result picture with the grid on takes longer than 3 by the timer, the grid option is
    // switched off for the whole viewer. The list just compiled keeps its grid; later pictures are
    // built without it.
    if (rt::Timer() - start > 3 && d.FeaComponent >= 1 && o.FeaGridDraw == 1)
        model::Settings.FeaGridDraw = 0;
}

}  // namespace virmon

/*
 * Cuts a panel with openings into pieces along its length and draws the pieces and their panes.
 * The openings are grouped by panel row, CutPanel turns one panel's list into pieces ordered from
 * its start, and both drawing routines take those pieces with the same geometry. Flag tells a
 * solid piece (0), an opening above a sill (1) and an opening from the panel bottom (2). In the
 * level arrays index 0 is the panel bottom, while 1 and 2 are the wall bands. A full-height gap
 * has no piece and shows only as a distance between neighbours.
 */
#include "virmon/view3d/panel_openings.h"

#include <algorithm>
#include <cmath>

#include "model/project/project_model.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/view_colours.h"

using namespace model;

namespace virmon {

std::unordered_map<std::int32_t, std::vector<PanelOpening>> PanelOpeningsByRow() {
    std::unordered_map<std::int32_t, std::vector<PanelOpening>> byRow;
    // The first entry with V1 of 0 or less ends the table, so entries behind it are not read. Rows
    // without a kept opening are absent from the map.
    for (int k = 1; k <= 20000; ++k) {
        const OpeningEntry& o = Model.OpeningTable[k];
        if (o.V1 <= 0) break;
        if (o.V2 != 2) continue;
        byRow[o.V1].push_back(PanelOpening{static_cast<double>(o.V3), static_cast<double>(o.V4),
                                           static_cast<double>(o.V5), static_cast<double>(o.V6)});
    }
    return byRow;
}

std::vector<PanelPiece> CutPanel(const BeamSolidGeometry& g, double H, double E, std::vector<PanelOpening> openings) {
    // The cut runs once from start to end, so openings must come in order of Start; equal starts
    // keep their given order.
    std::stable_sort(openings.begin(), openings.end(),
                     [](const PanelOpening& a, const PanelOpening& b) { return a.Start < b.Start; });
    std::vector<PanelPiece> pieces;
    if (openings.empty()) return pieces;
    const double Ax = g.StartX, Ay = g.StartY;
    const double L = std::hypot(g.EndX - Ax, g.EndY - Ay);
    // A panel of zero plan length gets zero direction and slopes instead of a division by zero.
    const double ux = L > 0 ? (g.EndX - Ax) / L : 0, uy = L > 0 ? (g.EndY - Ay) / L : 0;
    const double sb = L > 0 ? (g.BottomEnd - g.BottomStart) / L : 0;
    // Without a jacket the pieces stop at the tie band less 0.01 (0.01
    // above the panel's top when it has no tie band).
    const double drop = g.JacketSum == 0 ? g.TieBand - 0.01 : 0;
    const double Ts = g.TopStart - drop, Te = g.TopEnd - drop;
    const double st = L > 0 ? (Te - Ts) / L : 0;
    auto bottom = [&](double d) { return g.BottomStart + sb * d; };
    auto top = [&](double d) { return Ts + st * d; };
    auto height = [&](double d) { return top(d) - bottom(d); };
    double cx = Ax, cy = Ay, p = 0;
    auto piece = [&](double d1, double d2, int flag) {
        PanelPiece q;
        q.StartX = Ax + ux * d1, q.StartY = Ay + uy * d1;
        q.EndX = Ax + ux * d2, q.EndY = Ay + uy * d2;
        q.Flag = flag;
        q.BottomStart[0] = q.BottomStart[1] = bottom(d1);
        q.BottomEnd[0] = q.BottomEnd[1] = bottom(d2);
        q.TopStart[1] = top(d1);
        q.TopEnd[1] = top(d2);
        return q;
    };
    for (const PanelOpening& o : openings) {
        const double s = o.Start / 100;
        double wd = o.Width / 100;
        // H caps the head: with E 0 and H 3, Sill 90 and Height 250 give sill 0.9 and head 3.0,
        // not 3.4.
        const double sill = o.Sill / 100 + E, head = std::min(sill + o.Height / 100, H);
        const double d = std::hypot(cx - Ax, cy - Ay);
        // The list is sorted, so the openings after this one start beyond the panel too.
        if (s > L) break;
        if (s + wd > L) wd = L - s;
        // The lower of the panel heights at the last cut and at this opening decides which case
        // applies.
        const double m = std::min(height(d), height(s));
        if (s > p) pieces.push_back(piece(d, s, 0));
        cx = Ax + ux * s, cy = Ay + uy * s;
        // An opening with wall below it: in a panel 3 high, sill 0.9 and head 2.1 give band 1 from
        // 0 to 0.9 and band 2 from 2.1 to 3.
        if (static_cast<float>(sill) > 0.05f && static_cast<float>(sill + 0.05) < static_cast<float>(m)) {
            PanelPiece q = piece(s, s + wd, 1);
            q.TopStart[1] = q.BottomStart[1] + sill;
            q.TopEnd[1] = q.BottomEnd[1] + sill;
            // Index 2 is filled even if the upper band is not drawn, because DrawPanelPanes takes
            // it as the top edge of the pane.
            q.BottomStart[2] = q.BottomStart[1] + head;
            q.BottomEnd[2] = q.BottomEnd[1] + head;
            q.TopStart[2] = top(s);
            q.TopEnd[2] = top(s + wd);
            // Two heights are summed, so the upper band counts only when it averages more than
            // 0.05.
            if (static_cast<float>(height(d) + height(s) - 2 * head) > 0.1f) q.Bands = 2;
            pieces.push_back(q);
        } else if (static_cast<float>(head + 0.05) >= static_cast<float>(m)) {
            // Wholly above the panel: the last piece runs on; else a full-height gap.
            if (sill >= m && !pieces.empty()) {
                pieces.back().EndX = cx + ux * wd;
                pieces.back().EndY = cy + uy * wd;
            }
        } else {
            // An opening from the bottom leaves only the wall above its head as band 1; index 0
            // stays at the panel bottom and so marks the foot of the opening.
            PanelPiece q = piece(s, s + wd, 2);
            q.BottomStart[1] += head;
            q.BottomEnd[1] += head;
            pieces.push_back(q);
        }
        // The position moves on in every case, including the gap that added no piece, so the next
        // piece starts behind the opening.
        cx += ux * wd, cy += uy * wd;
        p = std::hypot(cx - Ax, cy - Ay);
    }
    if (L > p) {
        PanelPiece q = piece(p, L, 0);
        // The exact end point and levels replace the computed ones, so the last piece meets the
        // panel end without rounding error.
        q.EndX = g.EndX, q.EndY = g.EndY;
        q.BottomEnd[0] = q.BottomEnd[1] = g.BottomEnd;
        q.TopEnd[1] = Te;
        pieces.push_back(q);
    }
    return pieces;
}

namespace {

struct Offsets {
    double o1x, o1y, o2x, o2y;
};

// Plan vectors from the axis start to corners 1 and 2. Added to any point on the axis they give
// the two long faces, so one pair serves the whole panel.
Offsets SideOffsets(const BeamSolidGeometry& g) {
    return {g.CornerX[1] - g.StartX, g.CornerY[1] - g.StartY, g.CornerX[2] - g.StartX, g.CornerY[2] - g.StartY};
}

}  // namespace

void DrawPanelPieces(const BeamSolidGeometry& g, const std::vector<PanelPiece>& pieces, const Rgb& colour) {
    const Offsets o = SideOffsets(g);
    double dp = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PanelPiece& q = pieces[i];
        const double d0 = std::hypot(q.StartX - g.StartX, q.StartY - g.StartY);
        // The level is the middle member of ModelPoint; these four helpers give the piece's
        // corners in plan at level z.
        auto S1 = [&](double z) { return ModelPoint{q.StartX + o.o1x, z, q.StartY + o.o1y}; };
        auto S2 = [&](double z) { return ModelPoint{q.StartX + o.o2x, z, q.StartY + o.o2y}; };
        auto E1 = [&](double z) { return ModelPoint{q.EndX + o.o1x, z, q.EndY + o.o1y}; };
        auto E2 = [&](double z) { return ModelPoint{q.EndX + o.o2x, z, q.EndY + o.o2y}; };
        for (int k = 1; k <= q.Bands; ++k) {
            const double bs = q.BottomStart[k], ts = q.TopStart[k], be = q.BottomEnd[k], te = q.TopEnd[k];
            if (k == 1) {
                // A masonry panel with a tie band: the last piece's top in
                // the tie colour, the others in the panel's.
                if (g.State == 2 && i + 1 == pieces.size())
                    GlColour3(ColourSlot(GlBrickTie) * 0.6);
                else
                    SetGlColour(colour.r, colour.g, colour.b);
                MemberQuad(2, S1(ts), S2(ts), E2(te), E1(te));
            }
            GlColour3(colour * 0.4);
            MemberQuad(2, S1(bs), S2(bs), E2(be), E1(be));
            const ModelPoint a = S1(0), b = E1(0);
            const double S = FaceShade(a.X, b.X, a.Y, b.Y) * 0.3 + 0.5;
            GlColour3((g.JacketSide2 > 0 ? kJacketColour : colour) * S);
            MemberQuad(2, S2(bs), S2(ts), E2(te), E2(be));
            GlColour3((g.JacketSide1 > 0 ? kJacketColour : colour) * S);
            MemberQuad(2, S1(bs), E1(be), E1(te), S1(ts));
            const ModelPoint c = S2(0);
            const double J = FaceShade(a.X, c.X, a.Y, c.Y) * 0.3 + 0.45;
            // Side faces of the opening, drawn once per piece: between the bands when there are
            // two, else from index 0 up to band 1. A solid piece has both levels equal, so its
            // quads have no height.
            if ((q.Bands == 2 && k == 1) || q.Bands == 1) {
                const double ls = q.Bands == 2 ? q.TopStart[1] : q.BottomStart[0];
                const double us = q.Bands == 2 ? q.BottomStart[2] : q.BottomStart[1];
                const double le = q.Bands == 2 ? q.TopEnd[1] : q.BottomEnd[0];
                const double ue = q.Bands == 2 ? q.BottomEnd[2] : q.BottomEnd[1];
                GlColour3(colour * J);
                MemberQuad(2, S1(ls), S1(us), S2(us), S2(ls));
                MemberQuad(2, E1(le), E2(le), E2(ue), E1(ue));
            }
            // A jump of more than 0.1 since the previous piece is a full-height gap: its two sides
            // are closed by the end of that piece and the start of this one.
            if (dp + 0.1 < d0 && i > 0) {
                const PanelPiece& r = pieces[i - 1];
                const int n = r.Bands;
                GlColour3(colour * J);
                const ModelPoint r1{r.EndX + o.o1x, 0, r.EndY + o.o1y}, r2{r.EndX + o.o2x, 0, r.EndY + o.o2y};
                MemberQuad(2, {r1.X, r.BottomEnd[1], r1.Y}, {r1.X, r.TopEnd[n], r1.Y}, {r2.X, r.TopEnd[n], r2.Y},
                           {r2.X, r.BottomEnd[1], r2.Y});
                MemberQuad(2, S1(q.BottomStart[1]), S2(q.BottomStart[1]), S2(q.TopStart[q.Bands]),
                           S1(q.TopStart[q.Bands]));
            }
            // Set inside the band loop, so a second band no longer sees the jump and the gap sides
            // are drawn once.
            dp = std::hypot(q.EndX - g.StartX, q.EndY - g.StartY);
        }
    }
}

void DrawPanelPanes(const BeamSolidGeometry& g, const std::vector<PanelPiece>& pieces) {
    const int opts = Scene.View3DOptions;
    if (pieces.empty() || !(opts & OptPaneDrawing) || (opts & OptTransparentBrick)) return;
    const Offsets o = SideOffsets(g);
    GlCalls& gl = Gl();
    // The two panes of an opening wind in opposite senses: culling the front
    // faces leaves the one seen through the opening.
    gl.Enable(glc::CullFace);
    gl.CullFace(glc::Front);
    gl.BlendFunc(glc::SrcAlpha, 0x0301);  // one minus the source colour
    gl.Enable(glc::Blend);
    gl.Begin(glc::Quads);
    for (const PanelPiece& q : pieces) {
        if (q.Flag == 0) continue;
        // The pane fills the opening between the wall parts: from the top of band 1 to the bottom
        // of band 2 above a sill, else from the panel bottom to the bottom of band 1.
        const double ls = q.Flag == 1 ? q.TopStart[1] : q.BottomStart[0];
        const double us = q.Flag == 1 ? q.BottomStart[2] : q.BottomStart[1];
        const double le = q.Flag == 1 ? q.TopEnd[1] : q.BottomEnd[0];
        const double ue = q.Flag == 1 ? q.BottomEnd[2] : q.BottomEnd[1];
        const ModelPoint s1{q.StartX + o.o1x, 0, q.StartY + o.o1y}, e1{q.EndX + o.o1x, 0, q.EndY + o.o1y};
        const ModelPoint s2{q.StartX + o.o2x, 0, q.StartY + o.o2y}, e2{q.EndX + o.o2x, 0, q.EndY + o.o2y};
        GlColour3(Rgb{0.5, 0.6, 1.0} * (FaceShade(s1.X, e1.X, s1.Y, e1.Y) * 0.3 + 0.5));
        auto at = [](const ModelPoint& p, double z) { return ModelPoint{p.X, z, p.Y}; };
        MemberQuad(0, at(s1, ls), at(e1, le), at(e1, ue), at(s1, us));
        MemberQuad(0, at(s2, ls), at(s2, us), at(e2, ue), at(e2, le));
    }
    gl.End();
    // Blending and culling are switched off again, but the blend function and the front-face cull
    // mode stay set; code that enables either later must choose its own.
    gl.Disable(glc::Blend);
    gl.Disable(glc::CullFace);
}

}  // namespace virmon

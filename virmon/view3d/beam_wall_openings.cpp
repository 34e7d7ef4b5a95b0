/*
 * Cuts the openings of a wall out of it and draws what remains. The opening table is grouped by
 * wall key, and one wall's openings are then turned into pieces ordered along the wall, each with
 * one solid part or with two around a window. DrawWallPieces and DrawWallPanes read the same
 * pieces, the first for the solid faces and the second for the glass between them. Openings come
 * in centimetres, while the frame and the pieces are in metres measured from P1.
 * DrawClosedOpenings and DrawWallPieces emit quads without opening a batch, so the caller must
 * have begun one, whereas DrawWallPanes begins and ends its own.
 */
#include "virmon/view3d/beam_wall_openings.h"

#include <algorithm>
#include <cmath>

#include "model/project/project_model.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/view_colours.h"

using namespace model;

namespace virmon {

// The first entry with V1 = 0 ends the table, so entries after a hole are not seen. Those with
// another V2 than 1 or a V7 above 2 are passed over, and table order is kept within a key.
std::unordered_map<std::int32_t, std::vector<BeamWallOpening>> BeamWallOpeningsByKey() {
    std::unordered_map<std::int32_t, std::vector<BeamWallOpening>> byKey;
    for (int k = 1; k <= 20000; ++k) {
        const OpeningEntry& o = Model.OpeningTable[k];
        if (o.V1 == 0) break;
        if (o.V2 != 1 || o.V7 > 2) continue;
        byKey[o.V1].push_back(BeamWallOpening{static_cast<double>(o.V3), static_cast<double>(o.V4),
                                              static_cast<double>(o.V5), static_cast<double>(o.V6), o.V7 == 2});
    }
    return byKey;
}

// Takes the openings by value because it sorts them; equal starts keep their table order. Index 0
// of a piece's levels is the wall's base line, 1 and 2 are its solid parts.
std::vector<WallPiece> CutBeamWall(const WallFrame& w, std::vector<BeamWallOpening> cut) {
    std::stable_sort(cut.begin(), cut.end(),
                     [](const BeamWallOpening& a, const BeamWallOpening& b) { return a.Start < b.Start; });
    std::vector<WallPiece> pieces;
    const double H = w.H;
    auto base = [&](double d) { return w.Zs + w.kb * d; };
    // A wall with a sloping top follows its own top line; with kt = 0 the top stays H above the
    // base handed in.
    auto topAt = [&](double d, double b) { return w.kt != 0 ? w.Ts + w.kt * d : b + H; };
    double cx = w.P1x, cy = w.P1y, r = 0;
    auto piece = [&](double d1, double d2) {
        WallPiece p;
        p.StartX = w.P1x + w.ux * d1, p.StartY = w.P1y + w.uy * d1;
        p.EndX = w.P1x + w.ux * d2, p.EndY = w.P1y + w.uy * d2;
        p.BaseStart[0] = base(d1);
        p.BaseEnd[0] = base(d2);
        return p;
    };
    for (const BeamWallOpening& o : cut) {
        const double a = o.Start / 100;
        double wd = o.Width / 100;
        const double sill = o.Sill / 100;
        double top = std::min(sill + o.Height / 100, H);
        const double d = std::hypot(w.P1x - cx, w.P1y - cy);
        // The openings are sorted by start, so once one begins past the wall's end the rest do
        // too. One that merely reaches past the end is trimmed.
        if (a > w.L) break;
        if (a + wd > w.L) wd = w.L - a;
        const double b = a + wd;
        // Solid wall is added only where the opening begins beyond the end of the one before, so
        // touching or overlapping openings leave no sliver.
        if (a > r) {
            WallPiece p = piece(d, a);
            p.BaseStart[1] = p.BaseStart[0], p.BaseEnd[1] = p.BaseEnd[0];
            p.TopStart[1] = topAt(d, p.BaseStart[1]);
            p.TopEnd[1] = topAt(a, p.BaseEnd[1]);
            pieces.push_back(p);
        }
        cx = w.P1x + w.ux * a, cy = w.P1y + w.uy * a;
        // A window, with wall below and above. With H = 2.8, a sill of 0.9 and a height of 1.2,
        // part 1 runs from 0 to 0.9 and part 2 from 2.1 to 2.8. If 0.05 or less would remain
        // above, the top is lifted to H, which under a level top leaves part 2 without height.
        if (H > sill + 0.05 && sill > 0.05) {
            if (H <= top + 0.05) top = H;
            WallPiece p = piece(a, b);
            p.Parts = 2;
            p.Glass = 1;
            p.BaseStart[1] = p.BaseStart[0], p.BaseEnd[1] = p.BaseEnd[0];
            p.TopStart[1] = p.BaseStart[1] + sill, p.TopEnd[1] = p.BaseEnd[1] + sill;
            p.BaseStart[2] = p.BaseStart[1] + top, p.BaseEnd[2] = p.BaseEnd[1] + top;
            p.TopStart[2] = topAt(a, p.BaseStart[1]);
            p.TopEnd[2] = topAt(b, p.BaseEnd[1]);
            pieces.push_back(p);
        } else if (H > top + 0.05) {
            WallPiece p = piece(a, b);
            p.Glass = 2;
            p.BaseStart[1] = p.BaseStart[0] + top, p.BaseEnd[1] = p.BaseEnd[0] + top;
            p.TopStart[1] = topAt(a, p.BaseStart[0]);
            p.TopEnd[1] = topAt(b, p.BaseEnd[0]);
            pieces.push_back(p);
        } else if (H <= sill) {
            // An opening that begins at or above the wall's top cuts nothing, so the piece before
            // it is prolonged across its width.
            if (!pieces.empty()) {
                pieces.back().EndX = cx + w.ux * wd;
                pieces.back().EndY = cy + w.uy * wd;
            }
        }
        cx += w.ux * wd, cy += w.uy * wd;
        r = std::hypot(w.P1x - cx, w.P1y - cy);
    }
    if (w.L > r) {
        WallPiece p = piece(r, w.L);
        // The last piece takes the wall's own end point and levels instead of computed ones, so it
        // closes exactly on P2. Without openings r is still 0 and this piece is the whole wall.
        p.EndX = w.P2x, p.EndY = w.P2y;
        p.BaseEnd[0] = w.Ze;
        p.BaseStart[1] = p.BaseStart[0], p.BaseEnd[1] = p.BaseEnd[0];
        p.TopStart[1] = topAt(r, p.BaseStart[1]);
        p.TopEnd[1] = w.kt != 0 ? w.Te : p.BaseEnd[1] + H;
        pieces.push_back(p);
    }
    return pieces;
}

namespace {

ModelPoint At(double x, double y, double level) { return ModelPoint{x, level, y}; }

}  // namespace

void DrawClosedOpenings(const WallFrame& w, const std::vector<BeamWallOpening>& closed, double grey) {
    for (const BeamWallOpening& o : closed) {
        const double a = o.Start / 100, b = a + o.Width / 100, top = o.Sill / 100 + o.Height / 100;
        const double x1 = w.P1x + a * w.ux, y1p = w.P1y + a * w.uy, x2 = w.P1x + b * w.ux, y2p = w.P1y + b * w.uy;
        // The factor 1.01 puts the box slightly outside the wall's faces, so that the two do not
        // coincide. The box stands on the wall's base and reaches the opening's top: sill 90 and
        // height 120 make it 2.1 high.
        const double c1Ax = x1 + 1.01 * w.oAx, c1Ay = y1p + 1.01 * w.oAy, c1Bx = x1 + 1.01 * w.oBx,
                     c1By = y1p + 1.01 * w.oBy;
        const double c2Ax = x2 + 1.01 * w.oAx, c2Ay = y2p + 1.01 * w.oAy, c2Bx = x2 + 1.01 * w.oBx,
                     c2By = y2p + 1.01 * w.oBy;
        const double y1 = w.Zs + w.kb * a, y2 = w.Zs + w.kb * b, y3 = y1 + top;
        const Rgb g{grey, grey, grey};
        GlColour3(g);
        MemberQuad(0, At(c1Ax, c1Ay, y3), At(c1Bx, c1By, y3), At(c2Bx, c2By, y3), At(c2Ax, c2Ay, y3));
        GlColour3(g * (0.5 + 0.3 * FaceShade(c1Ax, c2Ax, c1Ay, c2Ay)));
        MemberQuad(0, At(c1Bx, c1By, y1), At(c2Bx, c2By, y2), At(c2Bx, c2By, y3), At(c1Bx, c1By, y3));
        MemberQuad(0, At(c1Ax, c1Ay, y1), At(c1Ax, c1Ay, y3), At(c2Ax, c2Ay, y3), At(c2Ax, c2Ay, y2));
        GlColour3(g * (0.55 + 0.3 * FaceShade(c1Ax, c1Bx, c1Ay, c1By)));
        MemberQuad(0, At(c1Ax, c1Ay, y1), At(c1Bx, c1By, y1), At(c1Bx, c1By, y3), At(c1Ax, c1Ay, y3));
        MemberQuad(0, At(c2Ax, c2Ay, y2), At(c2Ax, c2Ay, y3), At(c2Bx, c2By, y3), At(c2Bx, c2By, y2));
    }
}

void DrawWallPieces(const WallFrame& w, const std::vector<WallPiece>& pieces, const Rgb& colour, std::int32_t layer) {
    const std::size_t N = pieces.size();
    double e = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const WallPiece& s = pieces[i];
        const double a1x = s.StartX + w.oAx, a1y = s.StartY + w.oAy, b1x = s.StartX + w.oBx, b1y = s.StartY + w.oBy;
        const double a2x = s.EndX + w.oAx, a2y = s.EndY + w.oAy, b2x = s.EndX + w.oBx, b2y = s.EndY + w.oBy;
        const double d1 = std::hypot(s.StartX - w.P1x, s.StartY - w.P1y), d2 = std::hypot(s.EndX - w.P1x, s.EndY - w.P1y);
        const double sh = 0.45 + 0.3 * FaceShade(a1x, b1x, a1y, b1y);
        for (int p = 1; p <= s.Parts; ++p) {
            const double y1 = s.BaseStart[p], y3 = s.TopStart[p], y2 = s.BaseEnd[p], y4 = s.TopEnd[p];
            if (p == 1 || s.TopStart[2] - 0.02 > y1) {
                SetGlColour(colour.r, colour.g, colour.b);
                MemberQuad(layer, At(a1x, a1y, y3), At(b1x, b1y, y3), At(b2x, b2y, y4), At(a2x, a2y, y4));
            }
            if (y3 - 0.02 > y1) {
                GlColour3(colour * 0.4);
                MemberQuad(layer, At(a1x, a1y, y1), At(b1x, b1y, y1), At(b2x, b2y, y2), At(a2x, a2y, y2));
            }
            GlColour3(colour * (0.5 + 0.3 * FaceShade(a1x, a2x, a1y, a2y)));
            MemberQuad(layer, At(b1x, b1y, y1), At(b2x, b2y, y2), At(b2x, b2y, y4), At(b1x, b1y, y3));
            MemberQuad(layer, At(a1x, a1y, y1), At(a1x, a1y, y3), At(a2x, a2y, y4), At(a2x, a2y, y2));
            // The wall's outer end is closed for part 1 of the first piece, and for part 2 only if
            // the piece really starts at P1. The last piece follows the same rule at the far end.
            if (i == 0 && (p == 1 || d1 < 0.02)) {
                GlColour3(colour * sh);
                MemberQuad(layer, At(a1x, a1y, y1), At(b1x, b1y, y1), At(b1x, b1y, y3), At(a1x, a1y, y3));
            }
            if (i == N - 1 && (p == 1 || w.L - d2 < 0.02)) {
                GlColour3(colour * sh);
                MemberQuad(layer, At(a2x, a2y, y2), At(a2x, a2y, y4), At(b2x, b2y, y4), At(b2x, b2y, y2));
            }
            if (p == 1) {
                const bool two = s.Parts == 2;
                GlColour3(colour * sh);
                // The jambs of an opening. With two parts they span sill to lintel, with one from
                // the base to the part's underside, which is zero height for plain wall. Within
                // 0.02 of the wall's end they are left out.
                if (d1 > 0.02) {
                    const double lo = two ? s.TopStart[1] : s.BaseStart[0], hi = two ? s.BaseStart[2] : s.BaseStart[1];
                    MemberQuad(layer, At(a1x, a1y, lo), At(a1x, a1y, hi), At(b1x, b1y, hi), At(b1x, b1y, lo));
                }
                if (w.L - d2 > 0.02) {
                    const double lo = two ? s.TopEnd[1] : s.BaseEnd[0], hi = two ? s.BaseEnd[2] : s.BaseEnd[1];
                    MemberQuad(layer, At(a2x, a2y, lo), At(b2x, b2y, lo), At(b2x, b2y, hi), At(a2x, a2y, hi));
                }
            }
            // A gap of more than 0.1 means an opening over the full height, which has no piece of
            // its own, so the two facing ends are closed here. As e is advanced inside the parts
            // loop, a second part does not draw them again.
            if (i > 0 && e + 0.1 < d1) {
                const WallPiece& q = pieces[i - 1];
                const double gAx = q.EndX + w.oAx, gAy = q.EndY + w.oAy, gBx = q.EndX + w.oBx, gBy = q.EndY + w.oBy;
                const double gb = q.BaseEnd[1], gt = q.TopEnd[q.Parts];
                GlColour3(colour * sh);
                MemberQuad(layer, At(gAx, gAy, gb), At(gAx, gAy, gt), At(gBx, gBy, gt), At(gBx, gBy, gb));
                GlColour3(colour * sh);
                MemberQuad(layer, At(a1x, a1y, s.BaseStart[1]), At(b1x, b1y, s.BaseStart[1]),
                           At(b1x, b1y, s.TopStart[s.Parts]), At(a1x, a1y, s.TopStart[s.Parts]));
            }
            e = d2;
        }
    }
}

void LeaveSeeThroughWall() {
    Gl().Disable(glc::Blend);
    Gl().Disable(glc::CullFace);
}

void DrawWallPanes(const WallFrame& w, const std::vector<WallPiece>& pieces, bool highlight) {
    const int opts = Scene.View3DOptions;
    // See-through brick or panes switched off in the options leave the GL state untouched.
    if (pieces.empty() || !(opts & OptPaneDrawing) || (opts & OptTransparentBrick)) return;
    GlCalls& gl = Gl();
    gl.Enable(glc::CullFace);
    gl.CullFace(glc::Front);
    gl.BlendFunc(glc::SrcAlpha, 0x0301);  // one minus the source colour
    gl.Enable(glc::Blend);
    const Rgb pane = highlight ? Rgb{1.0, 0.65, 1.0} : Rgb{0.5, 0.6, 1.0};
    gl.Begin(glc::Quads);
    for (const WallPiece& s : pieces) {
        if (s.Glass == 0) continue;
        const double a1x = s.StartX + w.oAx, a1y = s.StartY + w.oAy, b1x = s.StartX + w.oBx, b1y = s.StartY + w.oBy;
        const double a2x = s.EndX + w.oAx, a2y = s.EndY + w.oAy, b2x = s.EndX + w.oBx, b2y = s.EndY + w.oBy;
        // Glass 1 fills the space between the two parts, Glass 2 the space from the base to the
        // underside of the one part.
        const double los = s.Glass == 1 ? s.TopStart[1] : s.BaseStart[0], his = s.Glass == 1 ? s.BaseStart[2] : s.BaseStart[1];
        const double loe = s.Glass == 1 ? s.TopEnd[1] : s.BaseEnd[0], hie = s.Glass == 1 ? s.BaseEnd[2] : s.BaseEnd[1];
        GlColour3(pane * (0.5 + 0.3 * FaceShade(a1x, a2x, a1y, a2y)));
        MemberQuad(5, At(a1x, a1y, los), At(a2x, a2y, loe), At(a2x, a2y, hie), At(a1x, a1y, his));
        MemberQuad(5, At(b1x, b1y, los), At(b1x, b1y, his), At(b2x, b2y, hie), At(b2x, b2y, loe));
    }
    gl.End();
    // Blending and culling are left off whatever they were before, so a caller that needs them
    // must enable them again.
    gl.Disable(glc::Blend);
    gl.Disable(glc::CullFace);
}

}  // namespace virmon

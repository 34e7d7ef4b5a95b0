// Brick walls of the 3D view: a box along the wall's axis between its two
// crossings, band walls in stripes, glass walls blended, and the pieces and
// panes of walls with windows and doors.

#include "virmon/view3d/wall_solids.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/exchange_order.h"
#include "model/project/project_model.h"
#include "platform/rt/convert.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/solid_faces.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_colours.h"

using namespace model;

namespace virmon {

namespace {

// Layer numbers handed to SolidQuad with the faces. BuildWallList draws the long faces of an
// unpierced wall with 0 instead and sends them again on f.layer for the DXF export.
constexpr int LayerWall = 4, LayerGlass = 5;
// Bound on the list CutWall returns; its add step ignores pieces beyond it.
constexpr std::size_t MostPieces = 50;

// In metres: start runs along the axis from the wall's first end, sill upwards from the wall's
// base and height from the sill.
struct Opening {
    double start, width, sill, height;
};

SolidPoint Pt(double x, double y, double z) { return SolidPoint{x, y, z}; }

// What the pieces of one wall share. Adding (oAx, oAy) or (oBx, oBy) to an axis point gives the
// corner on one long face or the other, so the pieces carry no thickness.
struct BrickWallFrame {
    double oAx = 0, oAy = 0, oBx = 0, oBy = 0;  // offsets of the two long faces
    GlColour colour;
    int layer = LayerWall;
};

// Takes the points in pairs, while FaceShade wants both x values before both y values.
double Shade2(double x1, double y1, double x2, double y2) { return FaceShade(x1, x2, y1, y2); }

void Colour(double k, const GlColour& c) { SolidColour(k, c); }

// The faces of the pieces, in the quad block of the wall.
void DrawPieces(const std::vector<BrickWallPiece>& pieces, const BrickWallFrame& f, double p1x, double p1y) {
    const GlColour& c = f.colour;
    // Distance from the wall's first end to the end of the previous piece, used to find stretches
    // where nothing stands.
    double reached = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const BrickWallPiece& s = pieces[i];
        const SolidPoint a1{s.StartX + f.oAx, s.StartY + f.oAy, 0}, b1{s.StartX + f.oBx, s.StartY + f.oBy, 0};
        const SolidPoint a2{s.EndX + f.oAx, s.EndY + f.oAy, 0}, b2{s.EndX + f.oBx, s.EndY + f.oBy, 0};
        const double d = std::hypot(s.StartX - p1x, s.StartY - p1y);
        auto at = [](const SolidPoint& p, double z) { return SolidPoint{p.x, p.y, z}; };
        for (int k = 1; k <= s.Parts; ++k) {
            const double zb = s.Base[k], zt = s.Top[k];
            // The part over a window gets a top face if it is more than 2 cm thick; CutWall makes
            // it flat where the window reaches the wall's head.
            if (k == 1 || (k == 2 && s.Top[2] - 0.02 > s.Base[2])) {
                SetGlColour(c.Red, c.Green, c.Blue);
                SolidQuad(f.layer, at(a1, zt), at(b1, zt), at(b2, zt), at(a2, zt));
            }
            if (s.Top[s.Parts] - 0.02 > zb) {
                Colour(0.4, c);
                SolidQuad(f.layer, at(a1, zb), at(b1, zb), at(b2, zb), at(a2, zb));
            }
            Colour(0.5 + 0.3 * Shade2(a1.x, a1.y, a2.x, a2.y), c);
            SolidQuad(f.layer, at(b1, zb), at(b2, zb), at(b2, zt), at(b1, zt));
            SolidQuad(f.layer, at(a1, zb), at(a1, zt), at(a2, zt), at(a2, zb));
            Colour(0.45 + 0.3 * Shade2(a1.x, a1.y, b1.x, b1.y), c);
            // End faces come from the first and the last piece; where inner pieces touch, theirs
            // would be hidden.
            if (i == 0) SolidQuad(f.layer, at(a1, zb), at(b1, zb), at(b1, zt), at(a1, zt));
            if (i + 1 == pieces.size()) SolidQuad(f.layer, at(a2, zb), at(a2, zt), at(b2, zt), at(b2, zb));
            // Reveals at both sides of the opening, once per piece. With the base at 0, a window
            // from 0.9 to 2.1 gives Top[1] = 0.9 and Base[2] = 2.1, a door of 2.1 gives Base[0] =
            // 0 and Base[1] = 2.1. A full-height piece has equal Base[0] and Base[1], so its quads
            // have no height.
            if (s.Parts == 1 || k == 1) {
                const double lo = s.Parts == 1 ? s.Base[0] : s.Top[1];
                const double hi = s.Parts == 1 ? s.Base[1] : s.Base[2];
                SolidQuad(f.layer, at(a1, lo), at(a1, hi), at(b1, hi), at(b1, lo));
                SolidQuad(f.layer, at(a2, lo), at(b2, lo), at(b2, hi), at(a2, hi));
            }
            // An opening as high as the wall yields no piece, so its neighbours stand apart; a gap
            // wider than 10 cm gets both facing ends closed.
            if (i > 0 && reached + 0.1 < d) {
                const BrickWallPiece& p = pieces[i - 1];
                const SolidPoint pa{p.EndX + f.oAx, p.EndY + f.oAy, 0}, pb{p.EndX + f.oBx, p.EndY + f.oBy, 0};
                SolidQuad(f.layer, at(pa, p.Base[1]), at(pa, p.Top[p.Parts]), at(pb, p.Top[p.Parts]), at(pb, p.Base[1]));
                SolidQuad(f.layer, at(a1, s.Base[1]), at(b1, s.Base[1]), at(b1, s.Top[s.Parts]), at(a1, s.Top[s.Parts]));
            }
            // Set inside the part loop: for a second part it already lies at this piece's own end,
            // so the gap is not closed twice.
            reached = std::hypot(s.EndX - p1x, s.EndY - p1y);
        }
    }
}

// Opens its own Begin/End block and must run after the wall's block has ended, as OpenGL allows no
// Enable or BlendFunc in between. Leaves blending and culling disabled.
void DrawPanes(const std::vector<BrickWallPiece>& pieces, const BrickWallFrame& f) {
    Gl().Enable(glc::CullFace);
    // The two faces of a pane wind in opposite directions, so for an eye outside the wall one of
    // them is culled and the glass is blended once.
    Gl().CullFace(glc::Front);
    Gl().BlendFunc(glc::SrcAlpha, glc::OneMinusSrcColor);
    Gl().Enable(glc::Blend);
    Gl().Begin(glc::Quads);
    const GlColour pane{0.5f, 0.6f, 1.0f};
    for (const BrickWallPiece& s : pieces) {
        if (s.Glass == 0) continue;
        const double lo = s.Glass == 1 ? s.Top[1] : s.Base[0];
        const double hi = s.Glass == 1 ? s.Base[2] : s.Base[1];
        const double a1x = s.StartX + f.oAx, a1y = s.StartY + f.oAy, a2x = s.EndX + f.oAx, a2y = s.EndY + f.oAy;
        const double b1x = s.StartX + f.oBx, b1y = s.StartY + f.oBy, b2x = s.EndX + f.oBx, b2y = s.EndY + f.oBy;
        Colour(0.5 + 0.3 * Shade2(a1x, a1y, a2x, a2y), pane);
        SolidQuad(LayerGlass, Pt(a1x, a1y, lo), Pt(a2x, a2y, lo), Pt(a2x, a2y, hi), Pt(a1x, a1y, hi));
        SolidQuad(LayerGlass, Pt(b1x, b1y, lo), Pt(b1x, b1y, hi), Pt(b2x, b2y, hi), Pt(b2x, b2y, lo));
    }
    Gl().End();
    Gl().Disable(glc::Blend);
    Gl().Disable(glc::CullFace);
}

}  // namespace

// Walks the axis with a cursor (cx, cy): each opening first gets a full-height piece for the
// stretch before it, then a piece for what stands below or above it, and the rest of the wall
// follows last. BuildWallList draws one whole box when the result is empty.
std::vector<BrickWallPiece> CutWall(std::int32_t wall, double x1, double y1, double x2, double y2, double zb, double zt,
                               double heightCm) {
    std::vector<Opening> openings;
    std::vector<std::int32_t> starts;  // cm
    // The table ends at the first row whose V1 is not positive; an opening of this wall has its
    // row in V1 and zero in V2.
    for (std::int32_t k = 1; k <= 20000 && openings.size() < 50; ++k) {
        const OpeningEntry& o = Model.OpeningTable[k];
        if (o.V1 <= 0) break;
        if (o.V2 == 0 && o.V1 == wall) {
            openings.push_back({o.V3 / 100.0, o.V4 / 100.0, o.V5 / 100.0, o.V6 / 100.0});
            starts.push_back(o.V3);
        }
    }
    std::vector<BrickWallPiece> pieces;
    if (openings.empty()) return pieces;
    // By start, in the order the exchange rule gives (equal starts need not
    // keep their table order).
    std::vector<std::int32_t> keys(openings.size() + 1, 0);
    // Keys and the returned order count from 1, hence the spare element 0 and the k - 1 below.
    for (std::size_t k = 0; k < openings.size(); ++k) keys[k + 1] = starts[k];
    std::vector<Opening> sorted;
    for (const std::int32_t k : common::ExchangeOrder(keys)) sorted.push_back(openings[static_cast<std::size_t>(k - 1)]);
    openings = std::move(sorted);
    const double L = std::hypot(x2 - x1, y2 - y1);
    // A wall of zero length gets a fixed direction, which avoids dividing by L.
    const double ux = L > 0 ? (x2 - x1) / L : 1, uy = L > 0 ? (y2 - y1) / L : 0;
    const double H = heightCm / 100;
    double cx = x1, cy = y1, r = 0;
    // Adds a piece from the cursor to (ex, ey) without moving the cursor; the loop does that
    // itself.
    auto add = [&](double ex, double ey, int parts, int glass, double b1, double t1, double b2, double t2) {
        if (pieces.size() >= MostPieces) return;
        BrickWallPiece p;
        p.StartX = cx;
        p.StartY = cy;
        p.EndX = ex;
        p.EndY = ey;
        p.Base[0] = zb;
        p.Base[1] = b1;
        p.Top[1] = t1;
        p.Base[2] = b2;
        p.Top[2] = t2;
        p.Parts = parts;
        p.Glass = glass;
        pieces.push_back(p);
    };
    for (const Opening& o : openings) {
        double w = o.width, top = std::min(o.sill + o.height, H);
        const double s = o.start;
        // The openings are sorted, so the later ones start beyond the end too.
        if (s > L) break;
        // In a wall of 5 m, an opening 1 m wide starting at 4.5 m keeps 0.5 m.
        if (s + w > L) w = L - s;
        if (s > r) add(x1 + s * ux, y1 + s * uy, 1, 0, zb, zt, 0, 0);
        cx = x1 + s * ux;
        cy = y1 + s * uy;
        const double ex = cx + w * ux, ey = cy + w * uy;
        if (H > o.sill + 0.05 && o.sill > 0.05) {
            // A strip of 5 cm or less above the window is left out: with H = 2.80 and top = 2.76
            // the window runs to 2.80 and the second part becomes flat.
            if (H <= top + 0.05) top = H;
            add(ex, ey, 2, 1, zb, zb + o.sill, zb + top, zt);
        } else if (H > top + 0.05) {
            // With H = 2.8 and top = 2.1 the solid part runs from 2.1 to 2.8 above the base, and
            // the pane fills the 2.1 below it.
            add(ex, ey, 1, 2, zb + top, zt, 0, 0);
        } else if (H <= o.sill) {
            if (!pieces.empty()) {
                pieces.back().EndX = ex;
                pieces.back().EndY = ey;
            }
        }
        cx = ex;
        cy = ey;
        r = std::hypot(cx - x1, cy - y1);
    }
    if (L > r) add(x2, y2, 1, 0, zb, zt, 0, 0);
    return pieces;
}

// Number 0 builds a list for each shown wall up to the first row with V6 zero; a positive number
// rebuilds the list of that one row.
void BuildWallList(std::int32_t& counter, std::int32_t number) {
    if (!(Scene.View3DOptions & OptBrickDrawing)) return;
    const std::int32_t first = number > 0 ? number : 1;
    const std::int32_t last = number > 0 ? number : 10001;
    for (std::int32_t i = first; i <= last; ++i) {
        const WallEntry& e = Model.WallTable[i];
        if (number == 0 && e.V6 == 0) break;
        if (!StoreyShown(e.V1)) continue;
        const double t = e.V4;
        // Drops the ten-thousands: V5 = 10280 gives a height of 280 cm.
        const double H = e.V5 - 10000 * std::floor(e.V5 / 10000.0);
        const double storeyLevel = e.V1 <= 100 ? ViewMembers.StoreyLevels[e.V1] : 0;
        const double zb = storeyLevel + e.V10 / 100.0, zt = zb + H / 100;
        const double ecc = e.V9;  // mm
        double d1 = t / 200, d2 = t / 200;
        // The two distances from axis to face add up to the thickness in metres: t = 20 cm with
        // ecc = 50 mm gives 0.05 and 0.15, with -50 it gives 0.15 and 0.05.
        if (ecc > 0) {
            d1 = ecc / 1000;
            d2 = (t - ecc / 10) / 100;
        } else if (ecc < 0) {
            d1 = (t + ecc / 10) / 100;
            d2 = -ecc / 1000;
        }
        const SolidPoint q1 = AxisCrossing(e.V6, e.V7), q2 = AxisCrossing(e.V6, e.V8);
        const double p1x = q1.x, p1y = q1.y, p2x = q2.x, p2y = q2.y;
        const double alpha = common::VectorAngle(p1x, p2x, p1y, p2y);
        const bool firstFamily = e.V6 / 1000 == 1;
        const double dA = firstFamily ? d2 : d1, dB = firstFamily ? d1 : d2;
        BrickWallFrame f;
        // About a quarter and three quarters of a turn from the axis direction, which puts the two
        // faces on opposite sides.
        f.oAx = dA * std::cos(alpha + 1.57);
        f.oAy = dA * std::sin(alpha + 1.57);
        f.oBx = dB * std::cos(alpha + 4.712);
        f.oBy = dB * std::sin(alpha + 4.712);

        const std::int32_t id = NextListId(counter, number);
        const float radius = static_cast<float>(std::hypot(p2x - p1x, p2y - p1y) / 2 + (zt - zb));
        const float cx = static_cast<float>((p1x + p2x) / 2), cy = static_cast<float>((p1y + p2y) / 2);
        if (number == 0) {
            RecordList(id, PickKind::Wall, i, radius, cx, cy, static_cast<float>((zb + zt) / 2));
        } else {
            // A rebuilt wall renews just the radius and centre of its record. Plan y goes to
            // CentreZ and mid-height to CentreY.
            ListRecord& l = ListAt(id);
            l.Radius = radius;
            l.CentreX = cx;
            l.CentreZ = cy;
            l.CentreY = static_cast<float>((zb + zt) / 2);
        }
        OpenSolidList(id);
        const bool transparent = (Scene.View3DOptions & OptTransparentBrick) != 0;
        const bool blended = t < 3 || transparent;
        if (blended) {
            Gl().Enable(glc::CullFace);
            Gl().CullFace(glc::Front);
            Gl().BlendFunc(glc::SrcAlpha, glc::OneMinusSrcColor);
            Gl().Enable(glc::Blend);
        }
        f.colour = transparent ? GlColour{0.5f, 0.5f, 0.3f} : t < 3 ? GlColour{0.6f, 0.8f, 1.0f} : ItemColour(GlBrickPanel);
        // Set last so that the highlight overrides the colours above; it applies to a single
        // rebuilt wall, not to a full build.
        if (Scene.HighlightBuild > 0 && number > 0) f.colour = GlColour{1.0f, 0.8f, 0.4f};
        f.layer = t < 3 ? LayerGlass : LayerWall;

        const SolidPoint a1{p1x + f.oAx, p1y + f.oAy, 0}, b1{p1x + f.oBx, p1y + f.oBy, 0};
        const SolidPoint a2{p2x + f.oAx, p2y + f.oAy, 0}, b2{p2x + f.oBx, p2y + f.oBy, 0};
        auto at = [](const SolidPoint& p, double z) { return SolidPoint{p.x, p.y, z}; };
        const GlColour& c = f.colour;
        Gl().Begin(glc::Quads);
        const std::vector<BrickWallPiece> pieces = CutWall(i, p1x, p1y, p2x, p2y, zb, zt, H);
        if (pieces.empty()) {
            // Walls of 2 cm or less are drawn as their two long faces, without top, bottom or
            // ends.
            if (t > 2) {
                SetGlColour(c.Red, c.Green, c.Blue);
                SolidQuad(f.layer, at(a1, zt), at(b1, zt), at(b2, zt), at(a2, zt));
                Colour(0.4, c);
                SolidQuad(f.layer, at(a1, zb), at(b1, zb), at(b2, zb), at(a2, zb));
            }
            const double s = 0.5 + 0.3 * Shade2(a1.x, a1.y, a2.x, a2.y);
            if (e.V2 != 4) {
                Colour(s, c);
                SolidQuad(0, at(b1, zb), at(b2, zb), at(b2, zt), at(b1, zt));
                SolidQuad(0, at(a1, zb), at(a1, zt), at(a2, zt), at(a2, zb));
            } else {
                // Band wall: solid stripes on both faces over a middle plane.
                const int n = 2 * static_cast<int>(rt::RoundEven(H / 2 / 15)) + 1;
                // The odd count puts a stripe at the bottom and at the top: H = 300 gives n = 21
                // and bands of about 14.3 cm, of which the 11 odd ones are solid.
                const double hb = H / n / 100;
                const SolidPoint m1{(a1.x + b1.x) / 2, (a1.y + b1.y) / 2, 0}, m2{(a2.x + b2.x) / 2, (a2.y + b2.y) / 2, 0};
                Colour(0.8 * s, c);
                SolidQuad(0, at(m1, zb), at(m2, zb), at(m2, zt - 0.01), at(m1, zt - 0.01));
                for (int k = 1; k <= n; k += 2) {
                    // The last stripe ends at zt itself, not at a sum that rounding could move off
                    // the wall's top.
                    const double z0 = zb + (k - 1) * hb, z1 = k == n ? zt : zb + k * hb;
                    Colour(s, c);
                    SolidQuad(0, at(b1, z0), at(b2, z0), at(b2, z1), at(b1, z1));
                    SolidQuad(0, at(a1, z0), at(a1, z1), at(a2, z1), at(a2, z0));
                    Colour(1, c);
                    SolidQuad(0, at(a1, z1), at(b1, z1), at(b2, z1), at(a2, z1));
                }
            }
            if (Scene.DxfExportOn == 1) {
                SolidQuadDxfOnly(f.layer, at(b1, zb), at(b2, zb), at(b2, zt), at(b1, zt));
                SolidQuadDxfOnly(f.layer, at(a1, zb), at(a1, zt), at(a2, zt), at(a2, zb));
            }
            if (t > 2) {
                Colour(0.5 + 0.3 * Shade2(a1.x, a1.y, b1.x, b1.y), c);
                SolidQuad(f.layer, at(a1, zb), at(b1, zb), at(b1, zt), at(a1, zt));
                SolidQuad(f.layer, at(a2, zb), at(a2, zt), at(b2, zt), at(b2, zb));
            }
        } else {
            DrawPieces(pieces, f, p1x, p1y);
        }
        Gl().End();
        if (blended) {
            Gl().Disable(glc::Blend);
            Gl().Disable(glc::CullFace);
        }
        if (!pieces.empty() && (Scene.View3DOptions & OptPaneDrawing) && !transparent) DrawPanes(pieces, f);
        CloseSolidList();
    }
}

}  // namespace virmon

/*
 * Draws a wall along an arc as a chain of short segments, with openings snapped to whole segments.
 * The arc routine leaves its points in shared lists, which are copied at once into one ring: side
 * 1 runs forward and side 2 runs back. A common walker then steps along the ring and hands each
 * segment's levels and arc distances to a small drawing function. Closed openings come first, then
 * the top strip, side 1 with the reveals, side 2 and the end caps. SegmentOpeningState makes the
 * same choice for both sides, so their holes line up.
 */
#include "virmon/view3d/curved_beam_walls.h"

#include <cmath>
#include <utility>

#include "common/geometry/arc_points.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/view_colours.h"

namespace virmon {

int SegmentOpeningState(double a0, double a1, const std::vector<BeamWallOpening>& openings,
                        const BeamWallOpening** match) {
    for (const BeamWallOpening& o : openings) {
        const double os = o.Start / 100, oe = (o.Start + o.Width) / 100;
        int state = 0;
        // An opening from 1.0 to 2.5 against segments of 0.5 gives 1 for 1.0-1.5, 2 for 1.5-2.0
        // and 3 for 2.0-2.5. The start test comes first, so an opening lying wholly inside one
        // segment counts as 1. The first opening in the list that touches the segment wins.
        if (a0 <= os && os < a1) state = 1;
        else if (os < a1 && oe > a1) state = 2;
        else if (a0 < oe && oe <= a1) state = 3;
        if (state != 0) {
            if (match) *match = &o;
            return state;
        }
    }
    return 0;
}

bool DrawCurvedBeamWall(const CurvedWallInput& in, std::vector<BeamWallOpening> cut,
                        std::vector<BeamWallOpening> closed) {
    const WallFrame& w = *in.Frame;
    double d1 = in.D1, d2 = in.D2;
    if (in.Bulge > 0) std::swap(d1, d2);
    double bulge = in.Bulge / 1000.0;
    if (in.Family == 1) bulge = -bulge;
    // Openings are cut in whole segments, so a wall with cut-outs gets 46 of them for a closer fit
    // where a plain one manages with 16.
    std::int32_t n = cut.empty() ? 16 : 46;
    const std::int32_t R = common::ArcPoints(w.P1x, w.P1y, w.P2x, w.P2y, bulge, d2, d1, n);
    // Each side needs n + 1 points. With n = 16 that makes 34: point 1 lies across from 34 and
    // point 17 across from 18, so j always pairs with R + 1 - j. Leaving here is still harmless to
    // the caller's open block, as no GL call has been made.
    if (R != 2 * n + 2) return false;
    std::vector<double> sx(static_cast<std::size_t>(R) + 1), sy(static_cast<std::size_t>(R) + 1);
    const bool reversed = (in.Family == 1 && in.Bulge < 0) || (in.Family == 2 && in.Bulge > 0);
    for (int m = 1; m <= R; ++m) {
        // Reading the list backwards exchanges the two sides but keeps the start of the wall,
        // because old point R lies across from old point 1.
        const int from = reversed ? R + 1 - m : m;
        sx[static_cast<std::size_t>(m)] = common::ArcLists.ArcX[from];
        sy[static_cast<std::size_t>(m)] = common::ArcLists.ArcY[from];
    }
    const double chord = std::hypot(w.P1x - w.P2x, w.P1y - w.P2y);
    // Openings are measured along the chord and have to be stretched to the arc. Entry 101 lies
    // beyond the 94 points that 46 segments use and serves as the arc length here: 5.5 over a
    // chord of 5 gives 1.1, so a start of 100 becomes 110. A zero chord leaves them unscaled.
    const double q = chord > 0 ? common::ArcLists.ArcX[101] / chord : 1;
    auto scale = [&](std::vector<BeamWallOpening>& list) {
        for (BeamWallOpening& o : list) {
            o.Start = std::nearbyint(o.Start * q);
            o.Width = std::nearbyint(o.Width * q);
        }
    };
    auto S = [&](int m, double level) {
        return ModelPoint{sx[static_cast<std::size_t>(m)], level, sy[static_cast<std::size_t>(m)]};
    };
    auto shade = [&](int a, int b) {
        return FaceShade(sx[static_cast<std::size_t>(a)], sx[static_cast<std::size_t>(b)], sy[static_cast<std::size_t>(a)],
                         sy[static_cast<std::size_t>(b)]);
    };
    const double bstep = (w.Ze - w.Zs) / n, tstep = (w.Te - w.Ts) / n;
    // One pass along the band: f(j, zb, zb', zt, zt', a0, a1).
    auto pass = [&](auto&& f) {
        double zb = w.Zs, zt = w.Ts, a0 = 0;
        for (int j = 1; j <= n; ++j) {
            // The distance along the wall is the mean of the two side lengths, so inner and outer
            // face share one position for an opening.
            const double a1 = a0 + (std::hypot(sx[static_cast<std::size_t>(j)] - sx[static_cast<std::size_t>(j) + 1],
                                               sy[static_cast<std::size_t>(j)] - sy[static_cast<std::size_t>(j) + 1]) +
                                    std::hypot(sx[static_cast<std::size_t>(R + 1 - j)] - sx[static_cast<std::size_t>(R - j)],
                                               sy[static_cast<std::size_t>(R + 1 - j)] - sy[static_cast<std::size_t>(R - j)])) /
                                       2;
            f(j, zb, zb + bstep, zt, zt + tstep, a0, a1);
            zb += bstep, zt += tstep, a0 = a1;
        }
    };
    GlCalls& gl = Gl();
    const Rgb& c = in.Colour;
    if (!closed.empty()) {
        if (in.Transparent) {
            // GL state may not change between Begin and End, so the caller's block is closed first
            // and a new one opened. The same is done in reverse after the closed pieces, since the
            // rest of the wall expects the see-through state and an open block.
            gl.End();
            LeaveSeeThroughWall();
            gl.Begin(glc::Quads);
        }
        scale(closed);
        const Rgb g{in.Grey, in.Grey, in.Grey};
        pass([&](int j, double zb, double zb2, double, double, double a0, double a1) {
            const BeamWallOpening* o = nullptr;
            const int state = SegmentOpeningState(a0, a1, closed, &o);
            if (state == 0) return;
            const double sill = o->Sill / 100, top = sill + o->Height / 100;
            const int s1 = j, s1b = j + 1, s2 = R + 1 - j, s2b = R - j;
            GlColour3(g);
            MemberQuad(0, S(s1, zb + top), S(s1b, zb2 + top), S(s2b, zb2 + top), S(s2, zb + top));
            GlColour3(g * (0.6 + 0.3 * shade(s1, s1b)));
            MemberQuad(0, S(s1, zb + top), S(s1b, zb2 + top), S(s1b, zb2), S(s1, zb));
            MemberQuad(0, S(s2, zb + top), S(s2, zb), S(s2b, zb2), S(s2b, zb2 + top));
            if (state == 1) {
                GlColour3(g * (0.55 + 0.3 * shade(s1, s2)));
                MemberQuad(0, S(s1, zb + sill), S(s2, zb + sill), S(s2, zb + top), S(s1, zb + top));
            }
            if (state == 3) {
                GlColour3(g * (0.55 + 0.3 * shade(s1b, s2b)));
                MemberQuad(0, S(s1b, zb2 + sill), S(s1b, zb2 + top), S(s2b, zb2 + top), S(s2b, zb2 + sill));
            }
        });
        if (in.Transparent) {
            gl.End();
            gl.Enable(glc::CullFace);
            gl.Enable(glc::Blend);
            gl.Begin(glc::Quads);
        }
    }
    scale(cut);
    const double H = w.H;
    SetGlColour(c.r, c.g, c.b);
    pass([&](int j, double, double, double zt, double zt2, double, double) {
        MemberQuad(in.Layer, S(j, zt), S(j + 1, zt2), S(R - j, zt2), S(R + 1 - j, zt));
    });
    // Side 1 with the cut-outs, then side 2.
    pass([&](int j, double zb, double zb2, double zt, double zt2, double a0, double a1) {
        const int s1 = j, s1b = j + 1, s2 = R + 1 - j, s2b = R - j;
        const Rgb side = c * (0.5 + 0.3 * shade(s1, s1b));
        GlColour3(side);
        const BeamWallOpening* o = nullptr;
        const int state = SegmentOpeningState(a0, a1, cut, &o);
        if (state == 0) {
            MemberQuad(in.Layer, S(s1, zb), S(s1b, zb2), S(s1b, zt2), S(s1, zt));
            return;
        }
        const double sill = o->Sill / 100, top = sill + o->Height / 100;
        // With sill 0.9, top 2.1 and H 2.8 the segment keeps a piece up to 0.9 and one from 2.1
        // upwards. A sill of 0.1 or less gets no lower piece.
        if (sill > 0.1) MemberQuad(in.Layer, S(s1, zb), S(s1b, zb2), S(s1b, zb2 + sill), S(s1, zb + sill));
        if (H > top) MemberQuad(in.Layer, S(s1, zb + top), S(s1b, zb2 + top), S(s1b, zt2), S(s1, zt));
        if (sill > 0.1) {
            SetGlColour(c.r, c.g, c.b);
            MemberQuad(0, S(s1, zb + sill), S(s1b, zb2 + sill), S(s2b, zb2 + sill), S(s2, zb + sill));
        }
        if (H > top) {
            GlColour3(c * 0.4);
            MemberQuad(0, S(s1, zb + top), S(s1b, zb2 + top), S(s2b, zb2 + top), S(s2, zb + top));
        }
        // The reveals across the wall's thickness are drawn in this pass only, at the segment
        // where the opening starts and the one where it ends.
        if (state == 1) {
            GlColour3(c * (0.5 + 0.3 * shade(s1, s2)));
            MemberQuad(in.Layer, S(s1, zb + sill), S(s2, zb + sill), S(s2, zb + top), S(s1, zb + top));
        }
        if (state == 3) {
            GlColour3(c * (0.5 + 0.3 * shade(s1b, s2b)));
            MemberQuad(in.Layer, S(s1b, zb2 + sill), S(s1b, zb2 + top), S(s2b, zb2 + top), S(s2b, zb2 + sill));
        }
    });
    // The corners run in the opposite order to side 1 so that this face points outwards, which
    // matters when back faces are culled.
    pass([&](int j, double zb, double zb2, double zt, double zt2, double a0, double a1) {
        const int s2 = R + 1 - j, s2b = R - j;
        GlColour3(c * (0.5 + 0.3 * shade(s2, s2b)));
        const BeamWallOpening* o = nullptr;
        const int state = SegmentOpeningState(a0, a1, cut, &o);
        if (state == 0) {
            MemberQuad(in.Layer, S(s2, zb), S(s2, zt), S(s2b, zt2), S(s2b, zb2));
            return;
        }
        const double sill = o->Sill / 100, top = sill + o->Height / 100;
        if (sill > 0.1) MemberQuad(in.Layer, S(s2, zb), S(s2, zb + sill), S(s2b, zb2 + sill), S(s2b, zb2));
        if (H > top) MemberQuad(in.Layer, S(s2, zb + top), S(s2, zt), S(s2b, zt2), S(s2b, zb2 + top));
    });
    // The caps join the two sides at the ring's ends: points 1 and R at the start, n + 1 and n + 2
    // at the far end.
    GlColour3(c * (0.45 + 0.3 * shade(1, R)));
    MemberQuad(in.Layer, S(1, w.Zs), S(1, w.Ts), S(R, w.Ts), S(R, w.Zs));
    GlColour3(c * (0.45 + 0.3 * shade(n + 1, n + 2)));
    MemberQuad(in.Layer, S(n + 1, w.Ze), S(n + 2, w.Ze), S(n + 2, w.Te), S(n + 1, w.Te));
    return true;
}

}  // namespace virmon

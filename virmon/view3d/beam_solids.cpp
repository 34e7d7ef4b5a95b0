// BuildBeamPanelList: one display list per beam, wall panel and slab beam.

#include "virmon/view3d/beam_solids.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/geometry/arc_points.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/panel_openings.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/steel_beam_solid.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_colours.h"

using namespace model;

namespace virmon {

// The sign of the eccentricity says which side gets the given distance; the other side takes the
// rest, so the two halves add up to the width. A width of 30 with 100 gives b = 0.1 and a = 0.2,
// with -100 gives a = 0.1 and b = 0.2, and with 0 gives 0.15 each. An eccentricity larger than the
// width makes one half negative, which puts both faces on one side of the axis.
void BeamHalfWidths(double width, double eccentricity, double& a, double& b) {
    if (eccentricity > 0) {
        b = eccentricity / 1000;
        a = (width - eccentricity / 10) / 100;
    } else if (eccentricity < 0) {
        a = std::abs(eccentricity) / 1000;
        b = (width + eccentricity / 10) / 100;
    } else {
        a = b = width / 200;
    }
}

namespace {

float StoreyLevel(int s) { return s >= 0 && s <= 100 ? ViewMembers.StoreyLevels[s] : 0.0f; }

// The storey is the leading part of the member number: 2015 with the divisor 1000 is storey 2. A
// divisor of 0 or less falls back to 1000, which also keeps the division defined.
int StoreyOf(const BeamEntry& e) {
    const std::int32_t divisor = Model.BeamDivisor > 0 ? Model.BeamDivisor : 1000;
    return static_cast<int>(std::floor(static_cast<double>(e.Number) / divisor));
}

bool MasonryClass(int material) {
    return material >= 0 && material <= 10 && static_cast<int>(Model.MaterialTable[material].SteelClass) == 6;
}

// Material 0 is left out here but not in MasonryClass, so with entry 0 in the masonry class
// BeamGeometry gives such a panel a jacket and State 1 while BuildOneBeam does not use the brick
// colour.
bool IsMasonry(int material) { return material >= 1 && MasonryClass(material); }

}  // namespace

// Works in a fixed order: half widths with jackets, axis crossings, direction, panel end
// extensions, corners, then levels. The row is not checked and must lie inside the beam table.
BeamSolidGeometry BeamGeometry(std::int32_t row) {
    const BeamEntry& e = Model.BeamTable[row];
    BeamSolidGeometry g;
    BeamHalfWidths(e.Width, e.FaceOffset, g.HalfA, g.HalfB);
    const int family = e.LineAxis / 1000;
    const bool panel = e.V15 > 0;
    if (panel && MasonryClass(e.MaterialNumber)) {
        int a = 0, c = 0;
        common::ShotcreteLayers(e.V25, a, c);
        g.HalfA += a / 100.0;
        g.HalfB += c / 100.0;
        // Side 1 is made from HalfA in family 1 and from HalfB otherwise, so the thicknesses
        // change places to stay with their side. Layers of 5 and 8 give side 1 the 5 in family 1
        // and the 8 in any other.
        if (family == 1) std::swap(a, c);
        g.JacketSide2 = a;
        g.JacketSide1 = c;
        g.JacketSum = a + c;
        g.TieBand = e.V9 / 100.0;
        g.State = 1;
    }
    const common::AxisPoint start = common::AxisCrossing(e.LineAxis, e.StartAxis);
    const common::AxisPoint end = common::AxisCrossing(e.LineAxis, e.EndAxis);
    g.StartX = start.x;
    g.StartY = start.y;
    g.EndX = end.x;
    g.EndY = end.y;
    g.Angle = common::VectorAngle(g.StartX, g.EndX, g.StartY, g.EndY);
    // Side 1 lies about a quarter turn and side 2 about three quarter turns from the member's
    // direction, hence 1.57 and 4.712 radians. DrawStraightFaces pushes the tie band off these
    // faces with the same two angles, so they must change together.
    const double s1 = family == 1 ? g.HalfA : g.HalfB, s2 = family == 1 ? g.HalfB : g.HalfA;
    const double o1x = s1 * std::cos(g.Angle + 1.57), o1y = s1 * std::sin(g.Angle + 1.57);
    const double o2x = s2 * std::cos(g.Angle + 4.712), o2y = s2 * std::sin(g.Angle + 4.712);
    if (panel) {
        // V37 and V38 are millimetres by which a panel reaches past its axis crossings: 250 moves
        // an end out by 0.25. If both crossings fall in one point the direction is 0 and the ends
        // stay put, which avoids a division by zero.
        double L = std::hypot(g.EndX - g.StartX, g.EndY - g.StartY);
        const double ux = L > 0 ? (g.EndX - g.StartX) / L : 0, uy = L > 0 ? (g.EndY - g.StartY) / L : 0;
        g.StartX -= e.V37 / 1000.0 * ux;
        g.StartY -= e.V37 / 1000.0 * uy;
        g.EndX += e.V38 / 1000.0 * ux;
        g.EndY += e.V38 / 1000.0 * uy;
    }
    g.CornerX[1] = g.StartX + o1x, g.CornerY[1] = g.StartY + o1y;
    g.CornerX[2] = g.StartX + o2x, g.CornerY[2] = g.StartY + o2y;
    g.CornerX[3] = g.EndX + o2x, g.CornerY[3] = g.EndY + o2y;
    g.CornerX[4] = g.EndX + o1x, g.CornerY[4] = g.EndY + o1y;

    const double gap = (Scene.View3DOptions & OptBeamTopFace) ? 0.0 : 0.01;
    const double level = StoreyLevel(StoreyOf(e));
    g.TopStart = e.StartLevel / 100.0 + level - gap;
    g.TopEnd = e.EndLevel / 100.0 + level - gap;
    g.BottomStart = g.TopStart - e.Depth / 100.0;
    g.BottomEnd = g.TopEnd - e.Depth / 100.0;
    if (row > Model.BeamCount) {
        g.BottomStart -= 0.01;
        g.BottomEnd -= 0.01;
    }
    if (panel) {
        g.BottomStart = g.BottomEnd = std::min(g.BottomStart, g.BottomEnd);
        g.PanelHeight = e.Depth / 100.0;
        if (View3D.StoreyLimitedView == 0 || Model.CurrentStorey == -1 || Scene.OnlySelectedStorey == 0) {
            // The foot is level at the lower of the two bottoms, so the smaller height is the
            // panel's own depth. Tops of 3.0 and 3.2 with a depth of 280 give a foot at 0.2,
            // heights of 2.8 and 3.0, PanelHeight 2.8 and PanelExtra 0 apart from rounding.
            const float d1 = static_cast<float>(g.TopStart - g.BottomStart), d2 = static_cast<float>(g.TopEnd - g.BottomEnd);
            g.PanelExtra = std::min(d1, d2) - g.PanelHeight;
            g.PanelHeight = std::min(d1, d2);
        } else if (Model.CurrentStorey >= 1) {
            // In a view limited to a storey the foot is cut off at the level below the storey
            // being built. A top at 6.0 with a depth of 350 has its foot at 2.5; a floor at 3.0
            // raises it, so PanelHeight becomes 3.0 and PanelExtra -0.5. Both go to CutPanel
            // later.
            const double floor = StoreyLevel(Scene.BuildStorey - 1);
            g.BottomStart = std::max(g.BottomStart, floor);
            g.BottomEnd = std::max(g.BottomEnd, floor);
            const double h = (g.TopStart - g.BottomStart + g.TopEnd - g.BottomEnd) / 2;
            g.PanelExtra = h - g.PanelHeight;
            g.PanelHeight = h;
        }
        // The isolator code: kind * 10000 + type * 100. Kinds other than 1
        // to 3 have no gap levels and are drawn in one pass.
        const double v = e.V47;
        if (static_cast<float>(std::abs(v)) > 0) {
            // A code of 20300 gives kind 2 and, from the remaining 300, type 3. Truncation sends
            // codes below 10000 to kind 0 or less, so they keep the single pass.
            const int kind = static_cast<int>(std::trunc(v / 10000));
            if (kind >= 1 && kind <= 3) {
                g.Passes = 2;
                g.IsolatorKind = kind;
                g.IsolatorType = static_cast<int>(std::nearbyint(std::trunc(v - kind * 10000.0) / 100));
                // The gap is 0.3 high for each kind, which the six plates of DrawIsolatorLayer
                // count on. Kinds 2 and 3 measure from the top at the start, so the gap stays
                // level under a sloping top: kind 2 with a top at 6.0 has it from 5.3 to 5.0.
                if (kind == 1) {
                    g.GapTop = g.BottomStart + 0.3;
                    g.GapBottom = g.BottomStart;
                } else {
                    g.GapTop = kind == 2 ? g.TopStart - 0.7 : g.TopStart - level / 2;
                    g.GapBottom = g.GapTop - 0.3;
                }
            }
        }
    }
    return g;
}

// The four levels are copied from the whole member first, so the same g can be passed in again for
// the next pass; nothing else in g is written. Without an isolator the full levels stand.
void IsolatorPassLevels(const BeamSolidGeometry& whole, int pass, BeamSolidGeometry& g) {
    g.TopStart = whole.TopStart, g.TopEnd = whole.TopEnd;
    g.BottomStart = whole.BottomStart, g.BottomEnd = whole.BottomEnd;
    if (whole.IsolatorKind < 1) return;
    // The lower part ends 0.01 above the gap's bottom. For kind 1 that bottom is the foot itself,
    // so the second pass is a slab 0.01 thick.
    if (pass == 1) g.BottomStart = g.BottomEnd = whole.GapTop;
    else g.TopStart = g.TopEnd = whole.GapBottom + 0.01;
}

namespace {

// The member along its arc: top, two side walls and two caps over 16
// segments, no bottom and nothing for the DXF. False when the arc cannot
// be made (the straight solid stands in).
bool CurvedSolid(const BeamEntry& e, const BeamSolidGeometry& g, const Rgb& colour,
                 std::vector<PanelOpening> openings) {
    const int family = e.LineAxis / 1000;
    double a = g.HalfA, b = g.HalfB;
    if (e.V16 >= 1) std::swap(a, b);
    double bulge = e.V16 / 1000.0;
    if (family == 1) bulge = -bulge;
    // An opening is cut in whole segments, so a member with openings gets the finer division.
    std::int32_t n = openings.empty() ? 16 : 46;
    const std::int32_t K = common::ArcPoints(g.StartX, g.StartY, g.EndX, g.EndY, bulge, a, b, n);
    // The outline has n + 1 points for each of its two edges, 34 for 16 segments. The test comes
    // before the first GL call, so nothing is half drawn when the caller falls back to the
    // straight solid.
    if (K != 2 * (n + 1)) return false;
    // The openings are placed along the arc, not the chord.
    std::stable_sort(openings.begin(), openings.end(),
                     [](const PanelOpening& x, const PanelOpening& y) { return x.Start < y.Start; });
    const double chord = std::hypot(g.EndX - g.StartX, g.EndY - g.StartY);
    // Openings are stored in centimetres along the chord. With a ratio of 1.1, one at 200 with
    // width 100 moves to 220 with width 110. A chord of 0 leaves them unscaled.
    const double ratio = chord > 0 ? common::ArcLists.ArcX[101] / chord : 1;
    for (PanelOpening& o : openings) {
        o.Start = std::nearbyint(o.Start * ratio);
        o.Width = std::nearbyint(o.Width * ratio);
    }
    std::vector<double> px(static_cast<std::size_t>(K) + 1), py(static_cast<std::size_t>(K) + 1);
    // Points i and K + 1 - i face each other across the thickness. Reversing the outline swaps the
    // two edges but keeps these pairs, on which the quads below rest.
    const bool reversed = (family == 1 && e.V16 < 0) || (family == 2 && e.V16 >= 1);
    for (int i = 1; i <= K; ++i) {
        const int from = reversed ? K + 1 - i : i;
        px[static_cast<std::size_t>(i)] = common::ArcLists.ArcX[from];
        py[static_cast<std::size_t>(i)] = common::ArcLists.ArcY[from];
    }
    auto P = [&](int i, double level) {
        return ModelPoint{px[static_cast<std::size_t>(i)], level, py[static_cast<std::size_t>(i)]};
    };
    auto shade = [&](int i, int j, double base) {
        return FaceShade(px[static_cast<std::size_t>(i)], px[static_cast<std::size_t>(j)], py[static_cast<std::size_t>(i)],
                         py[static_cast<std::size_t>(j)]) * 0.3 + base;
    };
    const double dz = (g.TopEnd - g.TopStart) / n, db = (g.BottomEnd - g.BottomStart) / n;
    GlCalls& gl = Gl();
    gl.Begin(glc::Quads);
    SetGlColour(colour.r, colour.g, colour.b);
    for (int i = 1; i <= n; ++i) {
        const double z = g.TopStart + dz * (i - 1);
        MemberQuad(0, P(i, z), P(i + 1, z + dz), P(K - i, z + dz), P(K + 1 - i, z));
    }
    const double depth = e.Depth / 100.0;
    for (int side = 0; side < 2; ++side) {
        double along = 0;
        for (int i = 1; i <= n; ++i) {
            // Side 0 follows points 1 to n + 1 and side 1 follows K back to n + 2, both from the
            // start end, so a segment number means the same place on either side.
            const int p = side == 0 ? i : K + 1 - i, q = side == 0 ? i + 1 : K - i;
            const double z = g.TopStart + dz * (i - 1), y = g.BottomStart + db * (i - 1);
            const double before = along;
            // The distance run is the mean of the segment's two edges, so it measures along the
            // middle of the member and comes out alike for both sides. That makes both walls open
            // at the same segments.
            along += (std::hypot(px[static_cast<std::size_t>(i)] - px[static_cast<std::size_t>(i) + 1],
                                 py[static_cast<std::size_t>(i)] - py[static_cast<std::size_t>(i) + 1]) +
                      std::hypot(px[static_cast<std::size_t>(K - i)] - px[static_cast<std::size_t>(K + 1 - i)],
                                 py[static_cast<std::size_t>(K - i)] - py[static_cast<std::size_t>(K + 1 - i)])) /
                     2;
            const PanelOpening* hit = nullptr;
            bool begins = false;
            for (const PanelOpening& o : openings) {
                const double os = o.Start / 100, oe = (o.Start + o.Width) / 100;
                // An opening is widened to the borders of its segments: with segments of 0.2, one
                // from 1.1 to 1.5 is drawn from 1.0 to 1.6. The segment that holds its start sets
                // `begins`, which later adds the jamb. Where two openings share a segment, the
                // first in start order wins.
                begins = before <= os && os < along;
                if (begins || (os < along && oe > along) || (before < oe && oe <= along)) {
                    hit = &o;
                    break;
                }
            }
            const Rgb wall = colour * shade(p, q, 0.5);
            GlColour3(wall);
            if (!hit) {
                MemberQuad(0, P(p, y), P(q, y + db), P(q, z + dz), P(p, z));
                continue;
            }
            const double sill = hit->Sill / 100, top = sill + hit->Height / 100;
            // Across the thickness at this segment: its first point and the
            // points of the other edge.
            const int a1 = i, a2 = i + 1, b2 = K - i, b1 = K + 1 - i;
            if (sill > 0.1) MemberQuad(0, P(p, y), P(q, y + db), P(q, y + db + sill), P(p, y + sill));
            if (depth > top) MemberQuad(0, P(p, y + top), P(q, y + db + top), P(q, z + dz), P(p, z));
            if (sill > 0.1) {
                SetGlColour(colour.r, colour.g, colour.b);
                MemberQuad(0, P(a1, y + sill), P(a2, y + db + sill), P(b2, y + db + sill), P(b1, y + sill));
            }
            if (depth > top) {
                GlColour3(colour * 0.4);
                MemberQuad(0, P(a1, y + top), P(a2, y + db + top), P(b2, y + db + top), P(b1, y + top));
            }
            if (begins) {
                GlColour3(wall);
                MemberQuad(0, P(a1, y + sill), P(b1, y + sill), P(b1, y + top), P(a1, y + top));
            }
            if (hit->Sill >= 1) {
                GlColour3(colour * 0.4);
                MemberQuad(0, P(a1, y), P(a2, y + db), P(b2, y + db), P(b1, y));
            }
        }
    }
    // The start cap joins points 1 and K, the end cap the two points where the outline turns back,
    // 17 and 18 for 16 segments.
    GlColour3(colour * shade(1, K, 0.45));
    MemberQuad(0, P(1, g.TopStart), P(1, g.BottomStart), P(K, g.BottomStart), P(K, g.TopStart));
    GlColour3(colour * shade(n + 1, n + 2, 0.45));
    MemberQuad(0, P(n + 1, g.TopEnd), P(n + 2, g.TopEnd), P(n + 2, g.BottomEnd), P(n + 1, g.BottomEnd));
    gl.End();
    return true;
}

// The straight solid of one pass: top, bottom and sides (or the pieces
// around the openings), end caps, haunches or the tie band strips.
void DrawStraightFaces(const BeamEntry& e, const BeamSolidGeometry& g, const Rgb& colour,
                       const std::vector<PanelPiece>& pieces, const double allowance[2]) {
    const bool panel = e.V15 > 0;
    GlCalls& gl = Gl();
    auto C = [&](int k, double level) { return ModelPoint{g.CornerX[k], level, g.CornerY[k]}; };
    // Corner k moved by `o` along the direction `angle`.
    auto CO = [&](int k, double o, double angle, double level) {
        return ModelPoint{g.CornerX[k] + o * std::cos(angle), level, g.CornerY[k] + o * std::sin(angle)};
    };
    const double Ts = g.TopStart, Te = g.TopEnd, Bs = g.BottomStart, Be = g.BottomEnd;
    const double P = g.TieBand;
    const double length = std::hypot(g.EndX - g.StartX, g.EndY - g.StartY);
    gl.Begin(glc::Quads);
    const int opts = Scene.View3DOptions;
    if (!(opts & OptBeamTopFace) && (opts & OptFloorDrawing) && (opts & OptTransparentFloor))
        GlColour3(ColourSlot(GlSlab));
    else
        SetGlColour(colour.r, colour.g, colour.b);
    if (g.State == 2) {
        const Rgb tie = ColourSlot(GlBrickTie);
        SetGlColour(tie.r, tie.g, tie.b);
    }
    MemberQuad(2, C(1, Ts), C(2, Ts), C(3, Te), C(4, Te));
    const double side = FaceShade(g.CornerX[1], g.CornerX[4], g.CornerY[1], g.CornerY[4]) * 0.3 + 0.5;
    if (pieces.empty()) {
        GlColour3(colour * 0.4);
        MemberQuad(2, C(1, Bs), C(2, Bs), C(3, Be), C(4, Be));
        // A jacketed side runs to the top in the jacket colour; a bare one
        // stops under the tie band. The DXF copies run to the top.
        const double d2 = g.JacketSide2 > 0 ? 0 : P, d1 = g.JacketSide1 > 0 ? 0 : P;
        GlColour3((g.JacketSide2 > 0 ? kJacketColour : colour) * side);
        // Layer 0 keeps this shortened face out of the export, and the MemberDxfFace after it
        // writes the full one. Faces that are alike in both go through one MemberQuad with layer
        // 2.
        MemberQuad(0, C(2, Ts - d2), C(2, Bs), C(3, Be), C(3, Te - d2));
        MemberDxfFace(2, C(2, Ts), C(2, Bs), C(3, Be), C(3, Te));
        GlColour3((g.JacketSide1 > 0 ? kJacketColour : colour) * side);
        MemberQuad(0, C(1, Ts - d1), C(1, Bs), C(4, Be), C(4, Te - d1));
        MemberDxfFace(2, C(1, Ts), C(1, Bs), C(4, Be), C(4, Te));
    } else {
        DrawPanelPieces(g, pieces, colour);
    }

    // End caps, reaching down to the haunches and up to the tie band.
    const double D = e.V9 / 100.0;
    // A cap goes down by D only at an end that has a haunch length, so it also closes the haunch's
    // deep end. V9 = 20 with V10 = 100 and V11 = 0 lowers the start cap by 0.2 and leaves the end
    // cap at the underside.
    const double Es = D > 0 && e.V10 >= 1 ? D : 0, Ee = D > 0 && e.V11 >= 1 ? D : 0;
    GlColour3(colour * (FaceShade(g.CornerX[1], g.CornerX[2], g.CornerY[1], g.CornerY[2]) * 0.3 + 0.5));
    MemberQuad(0, C(1, Ts - P), C(1, Bs - Es), C(2, Bs - Es), C(2, Ts - P));
    MemberDxfFace(2, C(1, Ts), C(1, Bs - Es), C(2, Bs - Es), C(2, Ts));
    MemberQuad(0, C(4, Te - P), C(3, Te - P), C(3, Be - Ee), C(4, Be - Ee));
    MemberDxfFace(2, C(4, Te), C(3, Te), C(3, Be - Ee), C(4, Be - Ee));

    if (e.V9 >= 1 && !panel) {
        if (length >= 0.1) {
            const double H = e.Depth / 100.0;
            auto haunch = [&](int a, int b, int c, int d, double top, double bottom, double otherBottom, double len,
                              double allow) {
                // The share of the member's length at which the haunch runs out: a haunch of 100
                // with an allowance of 0.2 on 6 m gives 1.2 / 6 = 0.2. The min keeps it from
                // passing the far end, and the length test above keeps the divisor off zero.
                const double t = std::min(len / 100.0 + allow, length) / length;
                const ModelPoint q2{g.CornerX[a] + (g.CornerX[b] - g.CornerX[a]) * t, 0,
                                    g.CornerY[a] + (g.CornerY[b] - g.CornerY[a]) * t};
                const ModelPoint q1{g.CornerX[c] + (g.CornerX[d] - g.CornerX[c]) * t, 0,
                                    g.CornerY[c] + (g.CornerY[d] - g.CornerY[c]) * t};
                const double lv = bottom + (otherBottom - bottom) * t;
                auto at = [](ModelPoint p, double level) { return ModelPoint{p.X, level, p.Y}; };
                GlColour3(colour * side);
                MemberQuad(2, C(a, top), C(a, bottom - D), at(q2, lv), at(q2, lv + H));
                MemberQuad(2, C(c, top), C(c, bottom - D), at(q1, lv), at(q1, lv + H));
                GlColour3(colour * 0.45);
                MemberQuad(2, C(c, bottom - D), at(q1, lv), at(q2, lv), C(a, bottom - D));
            };
            // The end haunch mirrors the start one: a and c are the corners at its own end, b and
            // d the ones it runs towards.
            if (e.V10 >= 1) haunch(2, 3, 1, 4, Ts, Bs, Be, e.V10, allowance[0]);
            if (e.V11 >= 1) haunch(3, 2, 4, 1, Te, Be, Bs, e.V11, allowance[1]);
        }
    } else if (g.State == 2) {
        // The tie band strips, 0.01 proud of the wall face (inside a jacket).
        const Rgb tie = ColourSlot(GlBrickTie);
        GlColour3(tie * side);
        const double a2 = g.Angle + 4.712, a1 = g.Angle + 1.57;
        // The corners lie on the jacket's outer face and the jacket is in centimetres, so 8 gives
        // 0.01 - 0.08 = -0.07, which moves the strip inward to 0.01 outside the wall.
        const double o2 = 0.01 - g.JacketSide2 / 100.0, o1 = 0.01 - g.JacketSide1 / 100.0;
        // Behind a jacket the screen strip shrinks to zero height, while the export still gets the
        // band over its full height P.
        const double d2 = g.JacketSide2 > 0 ? 0 : P, d1 = g.JacketSide1 > 0 ? 0 : P;
        MemberQuad(0, CO(2, o2, a2, Ts), CO(2, o2, a2, Ts - d2), CO(3, o2, a2, Te - d2), CO(3, o2, a2, Te));
        MemberDxfFace(2, CO(2, o2, a2, Ts), CO(2, o2, a2, Ts - P), CO(3, o2, a2, Te - P), CO(3, o2, a2, Te));
        MemberQuad(0, CO(1, o1, a1, Ts), CO(1, o1, a1, Ts - d1), CO(4, o1, a1, Te - d1), CO(4, o1, a1, Te));
        MemberDxfFace(2, CO(1, o1, a1, Ts), CO(1, o1, a1, Ts - P), CO(4, o1, a1, Te - P), CO(4, o1, a1, Te));
        GlColour3(tie * (FaceShade(g.CornerX[1], g.CornerX[2], g.CornerY[1], g.CornerY[2]) * 0.3 + 0.5));
        MemberQuad(2, C(1, Ts - P), C(1, Ts), C(2, Ts), C(2, Ts - P));
        MemberQuad(2, C(4, Te - P), C(3, Te - P), C(3, Te), C(4, Te));
    }
    gl.End();
}

// The isolator layer under (or in) a panel: a ring 0.03 inside the outline
// through the gap, and six plates over the outline from the gap top down.
void DrawIsolatorLayer(const BeamSolidGeometry& g) {
    static double d = 0;  // kept from corner to corner for a degenerate one
    const double u = g.GapTop, w = g.GapBottom;
    double qx[6] = {}, qy[6] = {};
    for (int k = 1; k <= 4; ++k) {
        const int prev = k == 1 ? 4 : k - 1, next = k == 4 ? 1 : k + 1;
        const double a1 = common::VectorAngle(g.CornerX[k], g.CornerX[prev], g.CornerY[k], g.CornerY[prev]);
        double a2 = common::VectorAngle(g.CornerX[k], g.CornerX[next], g.CornerY[k], g.CornerY[next]);
        // a2 must lie ahead of a1 to make the sweep positive. With the corner order of
        // BeamGeometry the sweep goes round the outside, so the bisector points outward and
        // subtracting along it moves the point inward.
        if (a2 < a1) a2 += 2 * 3.141592653589793;
        const double bis = a1 + (a2 - a1) / 2, sn = std::sin((a2 - a1) / 2);
        // Dividing by the sine puts both edges, not the corner, 0.03 further in: a right-angled
        // corner moves by about 0.042 along the bisector.
        if (sn != 0) d = std::abs(0.03 / sn);
        qx[k] = g.CornerX[k] - d * std::cos(bis);
        qy[k] = g.CornerY[k] - d * std::sin(bis);
    }
    qx[5] = qx[1], qy[5] = qy[1];
    const Rgb iso = ColourSlot(GlIsolator);
    GlCalls& gl = Gl();
    gl.Begin(glc::Quads);
    for (int k = 1; k <= 4; ++k) {
        GlColour3(iso * (FaceShade(qx[k], qx[k + 1], qy[k], qy[k + 1]) * 0.3 + 0.6));
        MemberQuad(0, {qx[k], u, qy[k]}, {qx[k], w, qy[k]}, {qx[k + 1], w, qy[k + 1]}, {qx[k + 1], u, qy[k + 1]});
    }
    gl.End();
    gl.Begin(glc::Quads);
    GlColour3({iso.r + 0.3, iso.g + 0.3, iso.b + 0.3});
    // Steps of 0.06 from the gap's top put the last of the six plates 0.30 down, on GapBottom.
    for (int j = 0; j <= 5; ++j) {
        const double h = u - 0.06 * j;
        MemberQuad(0, {g.CornerX[1], h, g.CornerY[1]}, {g.CornerX[2], h, g.CornerY[2]}, {g.CornerX[3], h, g.CornerY[3]},
                   {g.CornerX[4], h, g.CornerY[4]});
    }
    gl.End();
}

// What one build reads once for all its rows.
struct BeamBuildInputs {
    MemberNumbers Insufficient;
    std::unordered_map<std::int32_t, std::vector<PanelOpening>> Openings;
    int IsolationStorey = 0;
};

// The rows and the listed rows the rows' check states were last taken from.
struct SeededStates {
    // Entry i of Numbers belongs to row i + 1, while Listed holds row numbers in rising order,
    // which lets SeedBeamStates walk it with one cursor.
    std::vector<std::int32_t> Numbers, Listed;
    bool operator==(const SeededStates&) const = default;
};
// Lives on between builds; while it equals the current table and list, states changed by the
// checks are left alone.
SeededStates Seeded;

// Each row's check state starts from the insufficient list (by its member
// number, so every span of a chain alike) when no state is kept yet or the
// list or the table differs from the one last taken; the checks of the
// result sheets then keep it per row, and every build reads the row's state.
void SeedBeamStates(const MemberNumberSet& list) {
    SeededStates now;
    for (std::int32_t r = 1; r <= 30001 && Model.BeamTable[r].Number != 0; ++r) {
        now.Numbers.push_back(Model.BeamTable[r].Number);
        if (list.count(Model.BeamTable[r].Number) > 0) now.Listed.push_back(r);
    }
    if (!BeamSheet.StateFlags.empty() && now == Seeded) return;
    std::size_t next = 0;
    for (std::int32_t r = 1; r <= static_cast<std::int32_t>(now.Numbers.size()); ++r) {
        const bool listed = next < now.Listed.size() && now.Listed[next] == r;
        if (listed) ++next;
        std::int16_t& state = BeamStateFlagsOf(r);
        // A listed row whose state is already non-zero keeps that value, so it is not flattened to
        // 1.
        if (listed && state == 0) state = 1;
        if (!listed) state = 0;
    }
    if (BeamSheet.StateFlags.empty()) BeamStateFlagsOf(0) = 0;  // kept from now on
    Seeded = std::move(now);
}

// A check's finding kept as the row's state.
void KeepRowState(std::int32_t row, bool failed) {
    // The reference is to the kept entry itself, so assigning to it is the store. A failure leaves
    // an existing non-zero value alone.
    std::int16_t& state = BeamStateFlagsOf(row);
    if (!failed) state = 0;
    else if (state == 0) state = 1;
}

bool RowInsufficient(std::int32_t row) { return BeamStateFlagsOf(row) != 0; }

BeamBuildInputs ReadBuildInputs() {
    BeamBuildInputs in;
    in.Insufficient = InsufficientMemberNumbers({2, 4, 5});
    SeedBeamStates(*in.Insufficient);
    in.Openings = PanelOpeningsByRow();
    in.IsolationStorey = IsolationStorey();
    return in;
}

// `state`: the row's check state as its caller has just set it (a one-row
// rebuild after a check), else the state the row keeps.
void BuildOneBeam(std::int32_t& counter, std::int32_t number, std::int32_t row, const BeamBuildInputs& in,
                  const bool* state = nullptr) {
    const auto& openings = in.Openings;
    const BeamEntry& e = Model.BeamTable[row];
    const int storey = StoreyOf(e);
    if (storey < 1 || !StoreyInView(storey)) return;
    const bool panel = e.V15 > 0;
    // A panel whose stiffness is reduced is not drawn over isolators.
    if (panel && (e.V30 & 1) && in.IsolationStorey >= 1) return;
    BeamSolidGeometry g = BeamGeometry(row);

    // Colour, each rule over the one before.
    Rgb colour = ColourSlot(GlBeam);
    if (row > Model.BeamCount) {
        const Rgb slab = ColourSlot(GlSlab);
        colour = {(colour.r + slab.r) / 2, (colour.g + slab.g) / 2, (colour.b + slab.b) / 2};
    }
    if (panel) {
        colour = ColourSlot(GlPanel);
        if (IsMasonry(e.MaterialNumber)) {
            colour = ColourSlot(GlBrickPanel);
            // State 2 switches on the tie band in DrawStraightFaces. BeamGeometry gives at most
            // State 1, so this has to be settled before drawing.
            g.State = e.V9 > 0 ? 2 : 1;
        } else if (e.V30 & 1) {
            colour = {0.5, 0.6, 0.6};
        }
    }
    if (e.PerformanceCode > 100) colour = {0.4, 0.6, 0.7};
    const bool failed = state ? *state : RowInsufficient(row);
    // Only the colour and the list's mark depend on the insufficient mode; the steel solid is
    // handed `failed` and learns of the state in either mode.
    const bool failing = View3D.InsufficientMode && failed;
    if (failing) colour = {0.9, 0.6, 0.9};
    // Comes last to win over the state colours, and applies to one-row builds alone, since a full
    // build passes number 0.
    if (number > 0 && Scene.HighlightBuild > 0) colour = {0.5, 1.0, 0.5};

    const std::int32_t L = TakeMemberList(counter, number, MemberListIds.Beam, row);
    if (number == 0 && static_cast<std::size_t>(row) < MemberListIds.BeamWall.size())
        MemberListIds.BeamWall[static_cast<std::size_t>(row)] = 0;
    const double length = std::hypot(g.EndX - g.StartX, g.EndY - g.StartY);
    // The size adds half the length, the depth at the start and the rise of the top: a level beam
    // 6 long and 0.5 deep gives 3.5. The centre is the mean of both ends in plan and of the four
    // levels in height.
    RecordList(L, PickKind::Beam, row,
               static_cast<float>(length / 2 + std::abs(g.TopStart - g.BottomStart) + std::abs(g.TopStart - g.TopEnd)),
               static_cast<float>((g.StartX + g.EndX) / 2), static_cast<float>((g.StartY + g.EndY) / 2),
               static_cast<float>((g.TopStart + g.TopEnd + g.BottomStart + g.BottomEnd) / 4));
    if (failing) ListAt(L).Insufficient = true;

    std::vector<PanelPiece> pieces;
    if (panel) {
        const auto own = openings.find(row);
        if (own != openings.end()) pieces = CutPanel(g, g.PanelHeight, g.PanelExtra, own->second);
    }
    OpenMemberList(L);
    std::vector<PanelOpening> own;
    if (panel)
        if (const auto it = openings.find(row); it != openings.end()) own = it->second;
    // How far the supports reach into the span (result record; 0 is taken
    // as 0.2 m), read only for a beam with haunches.
    double allowance[2] = {0.2, 0.2};
    if (e.V9 >= 1 && !panel && row <= Model.BeamCount && rt::Files.IsOpen(BeamFileNo)) {
        BeamRecord rec;
        rt::Get(BeamFileNo, row, rec);
        const float a = rec.Get(BeamRecord::StartSupportInner), b = rec.Get(BeamRecord::EndSupportInner);
        if (a != 0) allowance[0] = a;
        if (b != 0) allowance[1] = b;
    }
    // The first pass by the member's kind, further passes (around an
    // isolator gap) as straight solids, the panes after each pass.
    BeamSolidGeometry pass = g;
    IsolatorPassLevels(g, 1, pass);
    // The empty branch means the arc has been drawn. If it cannot be made, the V16 test of the
    // next branch rules out the steel solid too, so the member falls through to the straight one.
    if (e.V16 != 0 && CurvedSolid(e, pass, colour, own)) {
    } else if (e.ProfileNumber > 0 && e.V16 == 0) {
        DrawSteelMemberSolid(row, L, number > 0, failed, pass);
    } else {
        DrawStraightFaces(e, pass, colour, pieces, allowance);
    }
    if (e.V16 == 0) DrawPanelPanes(g, pieces);
    for (int p = 2; p <= g.Passes && g.IsolatorKind >= 1; ++p) {
        IsolatorPassLevels(g, p, pass);
        DrawStraightFaces(e, pass, colour, pieces, allowance);
        if (e.V16 == 0) DrawPanelPanes(g, pieces);
    }
    if (g.IsolatorKind >= 1) DrawIsolatorLayer(g);
    CloseMemberList();
}

}  // namespace

// A number above 0 rebuilds that row's list alone; otherwise the table is built up to its first
// row without a number. The inputs are read before the rows, because the seeding must be finished
// when a row's state is asked for.
void BuildBeamPanelList(std::int32_t& counter, std::int32_t number) {
    const BeamBuildInputs in = ReadBuildInputs();
    if (number > 0) {
        if (number <= 30001) BuildOneBeam(counter, number, number, in);
        return;
    }
    if (MemberListIds.BeamWall.size() < 30002) MemberListIds.BeamWall.assign(30002, 0);
    else std::fill(MemberListIds.BeamWall.begin(), MemberListIds.BeamWall.end(), 0);
    for (std::int32_t r = 1; r <= 30001; ++r) {
        if (Model.BeamTable[r].Number == 0) break;
        BuildOneBeam(counter, 0, r, in);
    }
}

// Outside the insufficient mode this returns before the finding reaches the row's state.
void RefreshBeamInView(std::int32_t member, bool flagged) {
    if (View3D.View3DOpened == 0 || !View3D.InsufficientMode) return;
    RebuildBeamInView(member, flagged);
}

void RefreshBeamInShownView(std::int32_t member, bool flagged) {
    if (View3D.View3DOpened == 0 || !View3D.Visible) return;
    RebuildBeamInView(member, flagged);
}

// A member without a kept list is left alone. The context is selected before the rebuild, as GL
// calls go to the current one.
void RebuildBeamInView(std::int32_t member, bool flagged) {
    std::int32_t list = KeptListId(MemberListIds.Beam, member);
    if (list < 1) return;
    SelectView3DContext();
    // The colour and the list's mark both from the check state handed in,
    // which the row keeps for its later builds.
    if (member >= 1 && member <= 30001) {
        // The inputs come first: their seeding can reset the rows' states and would wipe out a
        // finding kept before it.
        const BeamBuildInputs in = ReadBuildInputs();
        KeepRowState(member, flagged);
        BuildOneBeam(list, member, member, in, &flagged);
    }
    // BuildOneBeam sets the mark only as true and only in the insufficient mode, so both outcomes
    // are written here.
    ListAt(list).Insufficient = flagged;
    RequestView3DRedraw();
}

}  // namespace virmon

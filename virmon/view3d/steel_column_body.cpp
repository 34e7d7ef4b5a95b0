/*
 * Sweeps the outline of a steel column's profile from head to foot and sends it out as GL quads,
 * polygons, lines and stroke text. DrawSteelColumnBody first fixes the column axis and the section
 * axes, then cuts and draws the outline parts between a top and a foot plane, and at the end calls
 * the end details. SteelLabelPoints picks the two outline points that carry the label. Outlines
 * arrive through the shared WorkPolygon and SteelProfiles, so the calls that prepare them come
 * before the reads; SteelMemberFrame and SteelConnectionProfile are left behind for the end
 * details.
 */
#include "virmon/view3d/steel_column_body.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/steel_profiles.h"
#include "common/helpers/vectors.h"
#include "model/geometry/column_outline.h"
#include "model/project/project_model.h"
#include "virmon/steel/column_end_parts.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/outline_split.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_colours.h"

using namespace model;
using common::Vec2;
using common::Vec3;

namespace virmon {

SteelMemberFrameState SteelMemberFrame;

namespace {

// Model axes have z up, the GL scene has y up, so the last two coordinates change places here and
// nowhere earlier.
void Vertex(const Vec3& p) { Gl().Vertex3f(p.x, p.z, p.y); }

}  // namespace

// Needs pts[n + 1], as every edge i runs to point i + 1. For the ring (10,15), (-10,15),
// (-10,-15), (10,-15), (10,15) with n = 4, edge 2 has d = 30 and edge 4 has d = -30, giving iMax =
// 2 and iMin = 4. With a single such face both results name it.
void SteelLabelPoints(const std::vector<Vec2>& pts, int n, int& iMax, int& iMin) {
    iMax = iMin = 0;
    double dMax = -1000, dMin = 1000;
    for (int i = 1; i <= n; ++i) {
        const Vec2 &a = pts[static_cast<std::size_t>(i)], &b = pts[static_cast<std::size_t>(i + 1)];
        if (std::abs(static_cast<float>(a.x - b.x)) >= 0.0001f) continue;
        const double d = a.y - b.y;
        // The strict comparison keeps the first of several equally long faces.
        if (d > dMax) dMax = d, iMax = i;
        if (d < dMin) dMin = d, iMin = i;
    }
    if (iMax != 0 && iMin != 0) return;
    iMax = iMin = 1;
    for (int i = 1; i <= n; ++i) {
        if (pts[static_cast<std::size_t>(i)].x > pts[static_cast<std::size_t>(iMax)].x) iMax = i;
        if (pts[static_cast<std::size_t>(i)].x < pts[static_cast<std::size_t>(iMin)].x) iMin = i;
    }
}

void DrawSteelColumnBody(const SteelColumnInput& in) {
    const ColumnEntry& col = Model.ColumnTable[in.Column];
    const NodeEntry& node = Model.NodeTable[in.Node];
    // The steel's plan offset (cm): the centre of a rectangular section, else
    // the section eccentricity.
    BuildColumnOutline(in.Node, in.Column, 0.5, 37);
    double ex = node.OffsetX / 10.0, ey = node.OffsetY / 10.0;
    const auto& wp = common::WorkPolygon;
    // The last polygon point repeats the first, so it is left out of the mean; a ring of 5 points
    // is averaged over 4.
    if (node.Kind == 1 && wp.WorkPolygonCount > 1) {
        ex = ey = 0;
        for (int i = 1; i < wp.WorkPolygonCount; ++i) ex += wp.WorkPolygonX[i], ey += wp.WorkPolygonY[i];
        ex /= wp.WorkPolygonCount - 1;
        ey /= wp.WorkPolygonCount - 1;
    }
    const double dz = in.Top - in.Bottom;
    // With both ends in one point there is no axis to normalise; nothing is drawn and
    // SteelMemberFrame keeps its former contents.
    if (in.ShiftX * in.ShiftX + in.ShiftY * in.ShiftY + dz * dz == 0) return;
    Vec3 P0 = common::Vec3Make(in.X, in.Y, in.Top);
    Vec3 P1 = common::Vec3Make(in.X, in.Y, in.Bottom);
    // Only the foot takes the shift, which is what makes the column lean.
    if (std::hypot(in.ShiftX, in.ShiftY) > 0) P1 = common::Vec3Add(P1, common::Vec3Make(in.ShiftX, in.ShiftY, 0));
    Vec3 A = common::Vec3Sub(P1, P0);
    common::Vec3Normalize(A);
    const double theta = 3.141592653589793 / 2 + node.Angle / 57.29577951;
    Vec3 U = common::Vec3RotateAboutAxis(common::Vec3Make(1, 0, 0), A, theta);
    // On a leaning column the turned x axis need not stand square to A. The two cross products
    // rebuild V and then U at right angles to it; on an upright column U comes out unchanged.
    const Vec3 V = common::Vec3UnitCross(A, U);
    U = common::Vec3Negate(common::Vec3UnitCross(A, V));
    // A points downwards, so a positive V24 lowers the top and a positive V25 raises the foot. Pb
    // keeps the foot without V25 for the view limited to a storey.
    P0 = common::Vec3AddScaled(P0, A, col.V24);
    Vec3 Pb = P1;
    P1 = common::Vec3AddScaled(P1, A, -col.V25);
    const Vec3 shift = common::Vec3Make(ex / 100, ey / 100, 0);
    P0 = common::Vec3Add(P0, shift);
    P1 = common::Vec3Add(P1, shift);
    Pb = common::Vec3Add(Pb, shift);
    SteelMemberFrame = {P0, P1, A, U, V, in.Marked};

    auto& sp = common::SteelProfiles;
    common::SteelProfileOutline(col.ProfileNumber, 0);
    const bool group = sp.CurrentProfile.ProfileKind == 6;
    const int parts = group ? std::max<int>(1, std::min<int>(sp.OutlinePartCount, 4)) : 1;
    // The top plane; a normal that is not of unit length stands for a level
    // cut (the model keeps its own value).
    Vec3 N = common::Vec3Make(col.V26, col.V27, col.V28);
    // A zero normal has length 0, passes this test and becomes a level cut.
    if (1 - static_cast<float>(common::Vec3Length(N)) >= 0.001f) N = common::Vec3Make(0, 0, -1);
    const common::Plane top = common::PlaneFromNormalPoint(N, P0);
    const common::Plane foot =
        common::PlaneFromNormalPoint(common::Vec3Make(0, 0, 1), View3D.StoreyLimitedView == 1 ? Pb : P1);
    const Rgb S = in.Picked ? Rgb{0.5, 1.0, 0.5} : Rgb{1.0, 1.0, 0.8};
    const double h = in.Highlight;
    GlCalls& gl = Gl();
    // The range test guards the table index; a profile number outside it leaves the label ending
    // in the dash.
    const std::string label = common::ElementLetter("S") + std::to_string(col.Number) + "-" +
                              (col.ProfileNumber >= 0 && col.ProfileNumber <= 5000
                                   ? sp.SteelProfileTable[col.ProfileNumber].ProfileName
                                   : std::string());
    for (int q = 1; q <= parts; ++q) {
        // Entry 0 is a filler, so that points count from 1 like the profile tables.
        std::vector<Vec2> pts(1);
        std::vector<int> corner(1, 0);
        if (group) {
            const int count = std::min<int>(sp.PartPointCount[q], 100);
            for (int i = 1; i <= count; ++i) {
                pts.push_back(Vec2{sp.PartX[q][i], sp.PartY[q][i]});
                corner.push_back(sp.PartFlag[q][i]);
            }
        } else {
            for (int i = 1; i <= wp.WorkPolygonCount; ++i) {
                pts.push_back(Vec2{wp.WorkPolygonX[i], wp.WorkPolygonY[i]});
                corner.push_back(sp.OutlineVertexFlags[i]);
            }
        }
        // The closing point is counted in `count` but not in `n`: a closed rectangle has count 5
        // and n 4 side faces.
        const int count = static_cast<int>(pts.size()) - 1, n = count - 1;
        if (n < 1) continue;
        std::vector<Vec2> metres(pts.size());
        for (std::size_t i = 1; i < pts.size(); ++i) metres[i] = Vec2{pts[i].x / 100, pts[i].y / 100};
        // The ring drops the filler but keeps the closing point, so T[n] equals T[0] and the loops
        // below need no wrap-around.
        const std::vector<Vec2> ring(metres.begin() + 1, metres.end());
        const std::vector<Vec3> T = common::ProjectPolygonOnPlane(common::Profile2DTo3D(ring, P0, U, V), A, top);
        const std::vector<Vec3> B =
            common::ProjectPolygonOnPlane(common::Profile2DTo3D(ring, View3D.StoreyLimitedView == 1 ? Pb : P1, U, V), A, foot);
        // T[i - 1] is ring point i.
        gl.Begin(glc::Quads);
        for (int i = 1; i <= n; ++i) {
            const Vec3 &t1 = T[static_cast<std::size_t>(i - 1)], &t2 = T[static_cast<std::size_t>(i)],
                       &b1 = B[static_cast<std::size_t>(i - 1)], &b2 = B[static_cast<std::size_t>(i)];
            // The light factor takes its points in GL order (x, z, y), as the vertices do. It is
            // found once per side face, so a face has one even tone.
            const double l = common::FaceLightFactor(t1.x, t1.z, t1.y, t2.x, t2.z, t2.y, b1.x, b1.z, b1.y);
            GlColour3(S * (h * (0.6 * l + 0.6)));
            Vertex(t1), Vertex(t2), Vertex(b2), Vertex(b1);
        }
        gl.End();
        if (count >= 4) {
            const ConvexPieces pieces = SplitConvexPieces(n, pts);
            const int opts = Scene.View3DOptions;
            if ((opts & OptFloorDrawing) && (opts & OptTransparentFloor) && !(opts & OptColumnTopFace))
                GlColour3(S * h);
            else
                SetGlColour(S.r * h, S.g * h, S.b * h);
            for (int face = 0; face < 2; ++face) {
                if (face == 1) GlColour3(S * (0.4 * h));
                const std::vector<Vec3>& R = face == 0 ? T : B;
                // Piece points are 1-based outline numbers, while T and B start at 0.
                for (int k = 1; k <= pieces.PieceCount; ++k) {
                    gl.Begin(glc::Polygon);
                    for (const std::int32_t i : PiecePoints(pieces, k))
                        if (i >= 1 && i <= n) Vertex(R[static_cast<std::size_t>(i - 1)]);
                    gl.End();
                }
            }
        }
        gl.LineWidth(1);
        gl.Begin(glc::Lines);
        GlColour3(S * 0.65);
        for (int i = 1; i <= n; ++i) Vertex(T[static_cast<std::size_t>(i - 1)]), Vertex(T[static_cast<std::size_t>(i)]);
        gl.End();
        gl.Begin(glc::Lines);
        GlColour3(S * 0.6);
        // Only points flagged 1 get a line down the shaft; the top ring above is drawn through all
        // points.
        for (int i = 1; i <= n; ++i)
            if (corner[static_cast<std::size_t>(i)] == 1) Vertex(T[static_cast<std::size_t>(i - 1)]), Vertex(B[static_cast<std::size_t>(i - 1)]);
        gl.End();
        int iMax = 0, iMin = 0;
        SteelLabelPoints(pts, n, iMax, iMin);
        // Both labels stand at half height, moved along U by the x of their outline point; pts is
        // still in cm, hence the division by 100.
        const Vec3 M = common::Vec3Scale(common::Vec3Add(P0, P1), 0.5);
        GlColour3({0.4, 0.4, 0.4});
        Draw3DStrokeText(label, common::Vec3AddScaled(M, U, pts[static_cast<std::size_t>(iMax)].x / 100), U, 0.04, 0.2,
                         90, 3, "0");
        Draw3DStrokeText(label, common::Vec3AddScaled(M, U, pts[static_cast<std::size_t>(iMin)].x / 100),
                         common::Vec3Negate(U), 0.04, 0.2, 90, 3, "0");
    }
    gl.LineWidth(1);
    // The steel parts of the foot, and of the head unless the steel stands in
    // a concrete position with detailing code above 5.
    SteelConnectionProfile = sp.CurrentProfile;
    std::int32_t list = in.ListArgument;
    if (col.V18 > 0) DrawColumnEndSteelParts(in.Column, 1, list);
    // The hundreds of V14 decide: 523 gives 5 and the head parts are drawn, 600 gives 6 and they
    // are not, unless the node's Kind is 0 or less.
    if (col.V19 > 0 && (node.Kind <= 0 || static_cast<int>(std::floor(col.V14 / 100.0)) <= 5))
        DrawColumnEndSteelParts(in.Column, 2, list);
}

}  // namespace virmon

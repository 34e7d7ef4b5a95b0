/*
 * Turns the model's column and beam tables into closed boxes, one GL list per drawn member.
 * BuildBoxes derives eight corners per row from the axis crossings, the storey levels and the
 * section sizes, and Box draws, exports and records them. Columns come first, so their list
 * numbers precede the beams'. Corners stay in model coordinates: the scene offset goes only into
 * the GL vertices, not into the DXF faces or the recorded centre.
 */
#pragma once
// A scene of boxes for the tests of the 3D view's lists: one box display
// list per column and per beam of the model, drawn through the GL call
// facade, recorded in the list table and written as DXF faces while an
// export runs.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "virmon/view3d/dxf_export.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view_colours.h"

namespace box_scene {

struct P3 {
    double x, e, y;  // plan x, elevation, plan y
};

// A box from its eight corners: bottom 0..3 and top 4..7, each face one quad.
inline void Box(std::int32_t& counter, virmon::PickKind kind, std::int32_t row, const std::array<P3, 8>& c,
                const virmon::GlColour& colour, std::int32_t layer) {
    using namespace virmon;
    const auto& off = Scene.SceneOffset;
    // The counter holds the last number used, so a caller starting at 1 gets its first box in list
    // 2.
    ++counter;
    GlCalls& gl = Gl();
    gl.NewList(static_cast<std::uint32_t>(counter), glc::Compile);
    // Bottom and top must stay first, since the shading picks them by index. Both run the same way
    // round, so their windings do not both face outwards.
    static const int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    double cx = 0, ce = 0, cy = 0;
    for (const P3& p : c) cx += p.x / 8, ce += p.e / 8, cy += p.y / 8;
    double radius = 0;
    // The bounding radius reaches the farthest corner: a box 0.4 by 0.4 by 3 gives sqrt(0.04 +
    // 0.04 + 2.25), about 1.53.
    for (const P3& p : c) radius = std::max(radius, std::sqrt((p.x - cx) * (p.x - cx) + (p.e - ce) * (p.e - ce) + (p.y - cy) * (p.y - cy)));
    for (int f = 0; f < 6; ++f) {
        const P3& a = c[faces[f][0]];
        const P3& b = c[faces[f][1]];
        // Sides are shaded by the plan direction of their first edge; a FaceShade of 0.5 gives
        // 0.65.
        const double shade = f == 0 ? 0.4 : f == 1 ? 1.0 : FaceShade(a.x, b.x, a.y, b.y) * 0.3 + 0.5;
        gl.Begin(glc::Quads);
        SetGlColour(colour.Red * shade, colour.Green * shade, colour.Blue * shade);
        for (int k = 0; k < 4; ++k) {
            const P3& p = c[faces[f][k]];
            gl.Vertex3f(static_cast<float>(p.x + off[0]), static_cast<float>(p.e + off[1]), static_cast<float>(p.y + off[2]));
        }
        gl.End();
        if (Scene.DxfExportOn == 1) {
            const P3 *q[4];
            for (int k = 0; k < 4; ++k) q[k] = &c[faces[f][k]];
            WriteDxf3dFace(layer, static_cast<float>(q[0]->x), static_cast<float>(q[0]->e), static_cast<float>(q[0]->y),
                           static_cast<float>(q[1]->x), static_cast<float>(q[1]->e), static_cast<float>(q[1]->y),
                           static_cast<float>(q[2]->x), static_cast<float>(q[2]->e), static_cast<float>(q[2]->y),
                           static_cast<float>(q[3]->x), static_cast<float>(q[3]->e), static_cast<float>(q[3]->y));
        }
    }
    gl.EndList();
    // The elevation of the centre goes last, after both plan coordinates.
    RecordList(counter, kind, row, static_cast<float>(radius), static_cast<float>(cx), static_cast<float>(cy),
               static_cast<float>(ce));
}

// The boxes of every column and beam of the model; `counter` ends at the last list.
inline void BuildBoxes(std::int32_t& counter) {
    using namespace virmon;
    const auto& m = model::Model;
    // A storey outside 0 to 99 counts as level 0 instead of reading past the table.
    auto level = [&](int s) { return s >= 0 && s <= 99 ? static_cast<double>(m.StoreyTable[s].Level) : 0.0; };
    for (int r = 1; r <= 15000; ++r) {
        const model::ColumnEntry& col = m.ColumnTable[r];
        // The first zero number ends the table, so rows behind a gap are not drawn.
        if (col.Number == 0) break;
        // The number packs storey and node: with a divisor of 1000, 2007 is storey 2, node 7.
        // Without a positive divisor the whole number is the node.
        const int s = m.ColumnDivisor > 0 ? col.Number / m.ColumnDivisor : 0, k = col.Number - s * m.ColumnDivisor;
        // Skipped rows use up no list number, because only Box advances the counter.
        if (k < 1 || k > 10001) continue;
        const model::NodeEntry& n = m.NodeTable[k];
        const double x = common::AxisCrossX(n.XAxisId, n.YAxisId), y = common::AxisCrossY(n.XAxisId, n.YAxisId);
        // Half sizes in metres from centimetres: 40 gives 0.2, and anything under 30, zero
        // included, gives 0.15.
        const double a = std::max<int>(col.SizeX, 30) / 200.0, b = std::max<int>(col.SizeY, 30) / 200.0;
        const double lo = level(s - 1), hi = level(s);
        Box(counter, PickKind::Column, r,
            {P3{x - a, lo, y - b}, P3{x + a, lo, y - b}, P3{x + a, lo, y + b}, P3{x - a, lo, y + b},
             P3{x - a, hi, y - b}, P3{x + a, hi, y - b}, P3{x + a, hi, y + b}, P3{x - a, hi, y + b}},
            Scene.GlColourTable[GlColumn], 3);
    }
    for (int r = 1; r <= 30000; ++r) {
        const model::BeamEntry& be = m.BeamTable[r];
        if (be.Number == 0) break;
        const int s = m.BeamDivisor > 0 ? be.Number / m.BeamDivisor : 0;
        const double x1 = common::AxisCrossX(be.LineAxis, be.StartAxis), y1 = common::AxisCrossY(be.LineAxis, be.StartAxis);
        const double x2 = common::AxisCrossX(be.LineAxis, be.EndAxis), y2 = common::AxisCrossY(be.LineAxis, be.EndAxis);
        const double len = std::hypot(x2 - x1, y2 - y1);
        // Coinciding ends have no direction, and the normal below would divide by zero.
        if (len <= 0) continue;
        const double w = std::max<int>(be.Width, 25) / 200.0;
        // The plan normal scaled to half the width: a beam from (0, 0) to (6, 0) of width 30 is
        // offset by 0.15 in y only.
        const double nx = -(y2 - y1) / len * w, ny = (x2 - x1) / len * w;
        // The beam hangs below its storey level: at level 3 with depth 50 it spans 2.5 to 3.
        const double hi = level(s), lo = hi - std::max<int>(be.Depth, 50) / 100.0;
        Box(counter, PickKind::Beam, r,
            {P3{x1 - nx, lo, y1 - ny}, P3{x2 - nx, lo, y2 - ny}, P3{x2 + nx, lo, y2 + ny}, P3{x1 + nx, lo, y1 + ny},
             P3{x1 - nx, hi, y1 - ny}, P3{x2 - nx, hi, y2 - ny}, P3{x2 + nx, hi, y2 + ny}, P3{x1 + nx, hi, y1 + ny}},
            Scene.GlColourTable[GlBeam], 2);
    }
}

}  // namespace box_scene

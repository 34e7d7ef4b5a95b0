#include "virmon/steel/column_end_parts.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "common/helpers/size_texts.h"
#include "common/helpers/vectors.h"
#include "model/project/project_model.h"
#include "virmon/steel/steel_faces.h"
#include "virmon/steel/steel_part_index.h"
#include "virmon/steel/steel_records.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/steel_bolt.h"
#include "virmon/view3d/steel_column_body.h"

using common::Vec2;
using common::Vec3;

namespace virmon {

namespace {

// A column's own bolts and a beam's end bolts share their owner codes (the
// column's row, the beam's row). A bolt of end 1 or 2 of a beam row whose
// end has steel parts is the beam's, drawn at that beam end: it is not
// drawn again at the column of the same row.
bool DrawnAtBeamEnd(const BoltRecord& bolt, std::int32_t row) {
    if (bolt.BoltEnd() != 1 && bolt.BoltEnd() != 2) return false;
    if (row < 1 || row > 30001) return false;
    const model::BeamEntry& beam = model::Model.BeamTable[row];
    return (bolt.BoltEnd() == 1 ? beam.V27 : beam.V28) >= 1;
}

constexpr double kDegree = 57.2957795130823;
constexpr std::size_t kPartsPerEnd = 100;
const Rgb kSteel{0.9, 0.6, 0.4};

Vec2 Plan(const Vec3& v) { return Vec2{v.x, v.y}; }
Vec3 Along(const Vec3& p, const Vec3& d, double t) { return common::Vec3AddScaled(p, d, t); }

struct ColumnEnd {
    std::int32_t Column = 0, End = 0;
    ColumnFrameState f;
    Vec3 P, N, D0;
    double theta = 0;  // plan angle, radians
    double b = 0.6;
    double Depth = 0;  // profile depth, mm
};

// A stored part axis read into the model frame (D, E, C): its second and
// third components exchanged, then taken along D, E and C. The stored
// second component runs along the column (as along a beam), and an end
// plate's normal, turned into the end frame, comes back as the end normal.
Vec3 Mapped(const Vec3& v, const Vec3& D, const Vec3& E, const Vec3& C) {
    const Vec3 w{v.x, v.z, v.y};
    Vec3 m = common::Vec3Add(common::Vec3Add(common::Vec3Scale(D, w.x), common::Vec3Scale(E, w.y)), common::Vec3Scale(C, w.z));
    common::Vec3Normalize(m);
    return m;
}

// The plate axes n, u, w of a part: in the column frame (plate mode 0) or
// in the end frame of an end-plane plate.
void PlateAxes(const ColumnEnd& c, const EndPartRecord& part, bool endPlane, Vec3& n, Vec3& u, Vec3& w) {
    Vec3 a1 = part.Axis1(), a2 = part.Axis2(), a3 = part.Axis3();
    Vec3 C = c.f.C, D = c.f.D, E = c.f.E;
    if (endPlane) {
        const float s = c.End == 1 ? 1.0f : -1.0f;
        C = Vec3{0, 0, s};
        D = common::Vec3RotateAboutAxis(Vec3{0, s, 0}, C, -c.theta);
        E = common::Vec3RotateAboutAxis(Vec3{s, 0, 0}, C, -c.theta);
        const Vec3 e = common::Vec3RotateAboutAxis(c.N, C, c.theta);
        a1 = Vec3{e.y, e.z, e.x};
        a3 = common::Vec3UnitCross(part.Axis2(), a1);
        a2 = common::Vec3UnitCross(a3, a1);
    }
    n = Mapped(a1, D, E, C);
    if (c.End == 2) n = common::Vec3Negate(n);
    u = Mapped(a2, D, E, C);
    w = Mapped(a3, D, E, C);
}

// Faces A and B, their sides (quad A(i-1) B(i-1) B(i) A(i), shaded from
// A(i) B(i) B(i-1)) and, when asked, the edges.
void DrawSolid(const ColumnEnd& c, const std::vector<Vec2>& outline, const std::vector<Vec3>& A,
               const std::vector<Vec3>& B, std::uint32_t faceMode, int edges, const Rgb& colour) {
    GlCalls& gl = Gl();
    const std::size_t k = A.size();
    if (k < 3) return;
    SteelColour(colour, c.b + (1 - c.b) * SteelLight(A[0], A[1], A[2]));
    DrawFlatFace(outline, A, faceMode);
    DrawFlatFace(outline, B, faceMode);
    gl.Begin(glc::Quads);
    for (std::size_t i = 1; i <= k; ++i) {
        const std::size_t p = (i + k - 2) % k, q = i - 1;
        SteelColour(colour, c.b + (1 - c.b) * SteelLight(A[q], B[q], B[p]));
        SteelVertex(A[p]), SteelVertex(B[p]), SteelVertex(B[q]), SteelVertex(A[q]);
    }
    gl.End();
    if (edges == 0) return;
    SteelColour(colour, c.b);
    gl.Begin(glc::Lines);
    for (std::size_t i = 1; i <= k; ++i) {
        const std::size_t p = (i + k - 2) % k, q = i - 1;
        SteelVertex(B[p]), SteelVertex(B[q]);
        if (edges == 1) {
            SteelVertex(A[q]), SteelVertex(B[q]);
            SteelVertex(A[p]), SteelVertex(A[q]);
        } else {
            SteelVertex(A[p]), SteelVertex(A[q]);
            SteelVertex(B[p]), SteelVertex(A[p]);
        }
    }
    gl.End();
}

void RectangularPlate(const ColumnEnd& c, std::int32_t number, const EndPartRecord& part) {
    double count = 0, s1 = 0, s2 = 0, s3 = 0;
    common::ParseCountDiameter(part.PartName(), count, s1, s2, s3);
    const double W = s1 / 1000, L = part.LengthMm() / 1000.0, t = part.ThicknessMm() / 1000.0;
    const std::int32_t mode = part.PlateMode();
    Vec3 n, u, w;
    PlateAxes(c, part, mode == 1 || mode == 2, n, u, w);
    const Vec3 O = Along(Along(Along(c.P, n, part.OffsetAlong1()), u, part.OffsetAlong2()), w, part.OffsetAlong3());
    if (mode == 2) {
        n = Vec3{0, 0, 1};
        w = common::Vec3UnitCross(n, c.D0);
        u = common::Vec3Negate(common::Vec3UnitCross(n, w));
    }
    auto rectangle = [&](double grow) {
        const float x = static_cast<float>(W / 2 + grow), y = static_cast<float>(L / 2 + grow);
        return std::vector<Vec2>{{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    };
    const std::vector<Vec2> rect = rectangle(0);
    std::vector<Vec3> A = common::ProfileToPlane(rect, O, n, u), B;
    const bool endPlane = mode == 1 || mode == 2;
    for (Vec3& p : A) {
        B.push_back(Along(p, n, endPlane ? -t : -t / 2));
        if (!endPlane) p = Along(p, n, t / 2);
    }
    DrawSolid(c, rect, A, B, glc::Quads, 1, kSteel);

    const Vec3 S = endPlane ? c.P : Along(O, n, t / 2);
    for (const std::int32_t k : BoltsOwnedBy(100000 + number)) {
        const BoltRecord bolt = Bolt(k);
        const Vec3 Q = Along(Along(Along(S, n, 0.001), u, bolt.OffsetAlong2Mm() / 1000.0), w, bolt.OffsetAlong3Mm() / 1000.0);
        SteelBoltSolid(c.Column, k, bolt.AnchorFlag(), Q, Along(Q, n, -(bolt.LengthMm() / 1000.0 + 0.003)));
    }
    if (mode != 2) return;
    // The grout bed: 0.03 wider on every side and 0.03 below the plate.
    std::vector<Vec3> G = common::ProfileToPlane(rectangle(0.03), O, n, u);
    for (Vec3& p : G) p = Along(p, n, -(t + 0.03));
    GlCalls& gl = Gl();
    gl.Begin(glc::Quads);
    for (std::size_t i = 1; i <= 4; ++i) {
        const std::size_t p = (i + 2) % 4, q = i - 1;
        const double g = 0.4 + 0.4 * SteelLight(G[q], B[q], B[p]);
        gl.Color3f(static_cast<float>(0.9 * g), static_cast<float>(0.9 * g), static_cast<float>(0.9 * g));
        SteelVertex(G[p]), SteelVertex(B[p]), SteelVertex(B[q]), SteelVertex(G[q]);
    }
    gl.End();
}

void ShapedPlate(const ColumnEnd& c, const EndPartRecord& part) {
    const PlateShapeRecord shape = PlateShape(part.ShapeIndex());
    const std::int32_t k = shape.CornerCount();
    if (k < 4 || k > 20) return;
    std::vector<Vec2> outline;
    for (std::int32_t i = 1; i <= k; ++i)
        outline.push_back(Vec2{static_cast<float>(shape.CornerX(i) / 1000), static_cast<float>(-shape.CornerY(i) / 1000)});
    Vec3 n, u, w;
    PlateAxes(c, part, false, n, u, w);
    const Vec3 O = Along(Along(Along(c.P, n, part.OffsetAlong1()), u, part.OffsetAlong2()), w, part.OffsetAlong3());
    const double t = shape.ThicknessMm() / 1000.0;
    const std::vector<Vec3> A = common::ProfileToPlane(outline, Along(O, n, -t / 2), n, u);
    const std::vector<Vec3> B = common::ProfileToPlane(outline, Along(O, n, t / 2), n, u);
    DrawSolid(c, outline, A, B, k == 4 ? glc::Quads : glc::Polygon, 2, kSteel);
}

void ProfilePiece(const ColumnEnd& c, std::int32_t number, const EndPartRecord& part) {
    const std::vector<ProfileOutlinePart> parts = ProfileOutlineParts(part.PartName());
    if (parts.empty()) return;
    // The placement frame of the column end, built as at a beam end with the
    // column's plan axis D as the placement direction and its axis C as the
    // reference: d = D, l = unit(D x C), q = unit(l x d) = C. Both d and l
    // lie in plan at an upright column, so the column's own bolts move in
    // plan along d.
    const Vec3 d = c.f.D, l = common::Vec3UnitCross(d, c.f.C), q = common::Vec3UnitCross(l, d);
    const Vec3 O = Along(Along(Along(c.P, d, part.OffsetAlong1()), q, part.OffsetAlong3()), l, part.OffsetAlong2());
    const Vec3 axis1 = part.Axis1(), axis2 = part.Axis2();
    const Vec3 O2 = Along(O, axis1, -part.LengthMm() / 1000.0);
    GlCalls& gl = Gl();
    for (const ProfileOutlinePart& p : parts) {
        std::vector<Vec2> pts;
        for (const Vec2& v : p.Points) pts.push_back(Vec2{v.x / 100, v.y / 100});
        const std::vector<Vec3> A = common::ProfileToPlane(pts, O, axis1, axis2);
        const std::vector<Vec3> B = common::ProfileToPlane(pts, O2, axis1, axis2);
        const std::size_t n = pts.size();
        gl.Begin(glc::Quads);
        for (std::size_t i = 1; i < n; ++i) {
            SteelColour(kSteel, c.b + (1 - c.b) * SteelLight(A[i], B[i], B[i - 1]));
            SteelVertex(A[i - 1]), SteelVertex(B[i - 1]), SteelVertex(B[i]), SteelVertex(A[i]);
        }
        gl.End();
        if (n >= 4) {
            const std::vector<Vec2> ring(pts.begin(), pts.end() - 1);
            SteelColour(kSteel, c.b + (1 - c.b) * SteelLight(A[0], A[1], A[2]));
            DrawFlatFace(ring, A, glc::Polygon);
            DrawFlatFace(ring, B, glc::Polygon);
        }
    }
    // The bolts of the piece and those of the column itself, in number order.
    const std::vector<std::int32_t>& own = BoltsOwnedBy(100000 + number);
    const std::vector<std::int32_t>& column = BoltsOwnedBy(c.Column);
    std::vector<std::int32_t> all;
    std::merge(own.begin(), own.end(), column.begin(), column.end(), std::back_inserter(all));
    for (const std::int32_t k : all) {
        const BoltRecord bolt = Bolt(k);
        const double z0 = bolt.NoDepthShift() == 0 ? -c.Depth / 2000 : 0;
        const double len = bolt.LengthMm() / 1000.0 + 0.003;
        if (bolt.OwnerCode() == 100000 + number) {
            const Vec3 Q = common::OffsetXYZ(Along(c.P, c.N, -bolt.AxialOffsetMm() / 1000.0 - 0.001), Plan(l),
                                             bolt.OffsetAlong2Mm() / 1000.0, bolt.OffsetAlong3Mm() / 1000.0 + z0);
            SteelBoltSolid(c.Column, k, 0, Q, Along(Q, c.N, len));
        } else if (bolt.BoltKind() == 0 && !DrawnAtBeamEnd(bolt, c.Column)) {
            const Vec3 Q = common::OffsetXYZ(Along(c.P, l, bolt.AxialOffsetMm() / 1000.0 + 0.001), Plan(d),
                                             -bolt.OffsetAlong2Mm() / 1000.0, bolt.OffsetAlong3Mm() / 1000.0 + z0);
            SteelBoltSolid(c.Column, k, 0, Q, Along(Q, l, -len));
        }
    }
}

}  // namespace

double ColumnPlanAngle(std::int32_t column) {
    const std::int32_t node = model::MemberInStorey(model::Model.ColumnTable[column].Number, model::Model.ColumnDivisor);
    return node >= 1 && node <= 10001 ? model::Model.NodeTable[node].Angle : 0;
}

ColumnFrameState ColumnFrameOf(std::int32_t column) {
    const model::ColumnEntry& col = model::Model.ColumnTable[column];
    const SteelMemberFrameState& s = SteelMemberFrame;
    ColumnFrameState f;
    f.F = s.Bottom;
    f.H = s.Top;
    f.C = common::Vec3Sub(f.H, f.F);
    common::Vec3Normalize(f.C);
    f.D = common::Vec3RotateAboutAxis(Vec3{1, 0, 0}, f.C, (ColumnPlanAngle(column) + 90) / kDegree);
    f.E = common::Vec3Cross(f.C, f.D);
    f.FootNormal = Vec3{col.V26, col.V27, col.V28};
    if (static_cast<float>(common::Vec3Length(f.FootNormal)) <= 0.999f) f.FootNormal = Vec3{0, 0, -1};
    // A head normal never written (or not of unit length) is taken as level,
    // as the foot's is: an end-plane part at the head then lies in the
    // head's level plane instead of collapsing onto a line.
    f.HeadNormal = Vec3{col.V29, col.V30, col.V31};
    if (static_cast<float>(common::Vec3Length(f.HeadNormal)) <= 0.999f) f.HeadNormal = Vec3{0, 0, 1};
    f.Marked = s.Marked;
    return f;
}

void DrawColumnEndSteelParts(std::int32_t column, std::int32_t end, std::int32_t& counter) {
    (void)counter;
    if (column < 1 || column > 15001 || (end != 1 && end != 2)) return;
    const model::ColumnEntry& col = model::Model.ColumnTable[column];
    const std::int32_t first = end == 1 ? col.V18 : col.V19;
    if (first == 0) return;
    const std::vector<std::int32_t> parts = EndPartsAt(30000 + column, end, first, kPartsPerEnd);
    if (parts.empty()) return;
    ColumnEnd c;
    c.Column = column;
    c.End = end;
    c.f = ColumnFrameOf(column);
    c.P = end == 1 ? c.f.F : c.f.H;
    c.N = end == 1 ? c.f.FootNormal : c.f.HeadNormal;
    c.D0 = end == 1 ? c.f.D : common::Vec3Negate(c.f.D);
    c.theta = ColumnPlanAngle(column) / kDegree;
    c.b = c.f.Marked ? 0.8 : 0.6;
    c.Depth = SteelConnectionProfile.ProfileDepth;
    Gl().LineWidth(1);
    for (const std::int32_t k : parts) {
        const EndPartRecord part = EndPart(k);
        if (part.PartName().find('#') != std::string::npos) {
            RectangularPlate(c, k, part);
        } else if (part.ShapeIndex() >= 1 && part.ShapeIndex() <= PlateShapeCount()) {
            ShapedPlate(c, part);
        } else {
            ProfilePiece(c, k, part);
        }
    }
}

}  // namespace virmon

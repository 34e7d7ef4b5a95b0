/*
 * Turns the stored records of one beam end into shaded solids in world coordinates. The entry
 * function builds a single end frame from the state that the steel beam solid left behind, so that
 * solid has to come first, for the same beam. The stored axes of a part are turned through this
 * frame, and the part is then drawn as a rectangular plate, an outline plate or a profile piece.
 * Values named in millimetres are scaled to metres on the way, while the part offsets enter
 * unscaled. The bolts owned by the beam itself come last and use the same frame.
 */
#include "virmon/steel/beam_end_parts.h"

#include <string>
#include <vector>

#include "common/helpers/size_texts.h"
#include "common/helpers/vectors.h"
#include "model/project/project_model.h"
#include "virmon/steel/steel_faces.h"
#include "virmon/steel/steel_part_index.h"
#include "virmon/steel/steel_records.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/steel_beam_solid.h"
#include "virmon/view3d/steel_bolt.h"

using common::Vec2;
using common::Vec3;

namespace virmon {

namespace {

// Upper limit handed to the part search for one end, so that a chain of part records cannot run on
// without bound.
constexpr std::size_t kPartsPerEnd = 100;
const Rgb kPlate{1.0, 0.7, 0.4};
const Rgb kPiece{0.8, 1.0, 0.9};

Vec2 Plan(const Vec3& v) { return Vec2{v.x, v.y}; }

// The end of the beam in work: its point, the outward axial direction, the
// cut plane's normal, the end frame (l, a, u) and the cut-plane axis h.
struct BeamEnd {
    std::int32_t Beam = 0, End = 0;
    // Z stays the world vertical even for a sloping beam, where u tilts with the beam. Code that
    // needs a true height uses Z, code that follows the beam uses u.
    Vec3 E, a, c, l, u, h, Z{0, 0, 1};
    double H = 0;  // profile depth, m
    bool Marked = false;

    // A stored axis counts x along l, y along a and z along u, so the same record fits a beam of
    // any direction: stored (0, 1, 0) comes out as a itself. E is not added, so this turns
    // directions and must not be used for points.
    Vec3 FromStored(const Vec3& v) const {
        return common::Vec3Add(common::Vec3Add(common::Vec3Scale(l, v.x), common::Vec3Scale(a, v.y)), common::Vec3Scale(u, v.z));
    }
    void Bolt(std::int32_t k, const Vec3& S, const Vec3& T) const { SteelBoltSolid(Beam, k, 0, S, T); }
};

// Drawn bolt length in metres, with 3 mm added to the stored length. A 40 mm bolt gives 0.043, of
// which 1 mm is used up by the gap that the callers leave between the bolt's start and the face.
double Clamped(const BoltRecord& b) { return b.LengthMm() / 1000.0 + 0.003; }

// Faces, sides and edges of a plate between first face A and second face
// B (same corner order), faces in one block each of `faceMode`.
void DrawPlateSolid(const std::vector<Vec2>& outline, const std::vector<Vec3>& A, const std::vector<Vec3>& B,
                    double base, std::uint32_t faceMode, bool rectangle) {
    GlCalls& gl = Gl();
    const std::size_t k = A.size();
    // One shade serves both faces, taken from the first three corners of A. `base` is what remains
    // at light 0: with base 0.4 and light 0.5 the shade is 0.4 + 0.6 * 0.5 = 0.7.
    const double s = base + (1 - base) * SteelLight(A[0], A[1], A[2]);
    SteelColour(kPlate, s);
    DrawFlatFace(outline, A, faceMode);
    DrawFlatFace(outline, B, faceMode);
    gl.Begin(glc::Quads);
    for (std::size_t g = 1; g <= k; ++g) {
        // Adding k before the modulo keeps the unsigned value from going below zero at g = 1. With
        // k = 4 that pass gives p = 3 and q = 0, the closing side from the last corner to the
        // first.
        const std::size_t p = (g + k - 2) % k, q = g - 1;  // points g - 1 and g
        double shade = base + (1 - base) * SteelLight(A[q], B[q], B[p]);
        // Side 2 of a rectangle joins corners 0 and 1, the edge at the plate's origin, and gets
        // full brightness. Side 4 is the opposite edge and gets a fixed shade just above the base.
        // Both rely on the corner order set in RectangularPlate.
        if (rectangle && g == 2) shade = 1.0;
        if (rectangle && g == 4) shade = base + 0.2;
        SteelColour(kPlate, shade);
        SteelVertex(A[p]), SteelVertex(A[q]), SteelVertex(B[q]), SteelVertex(B[p]);
    }
    gl.End();
    SteelColour(kPlate, base);
    gl.Begin(glc::Lines);
    for (std::size_t w = 1; w <= k; ++w) {
        const std::size_t p = (w + k - 2) % k, q = w - 1;
        // Both branches draw the same set of edges, two face edges and one cross edge per pass.
        // They differ in the order and in whether the cross edge stands at corner q or p, and over
        // the full loop each corner is met once either way.
        if (rectangle) {
            SteelVertex(B[p]), SteelVertex(B[q]);
            SteelVertex(A[q]), SteelVertex(B[q]);
            SteelVertex(A[p]), SteelVertex(A[q]);
        } else {
            SteelVertex(B[p]), SteelVertex(B[q]);
            SteelVertex(A[p]), SteelVertex(A[q]);
            SteelVertex(B[p]), SteelVertex(A[p]);
        }
    }
    gl.End();
}

// D1 is the thickness direction and D2 the one the length runs along. The axes are taken by value
// because plate mode 1 may replace two of them.
void RectangularPlate(const BeamEnd& end, std::int32_t number, const EndPartRecord& part, Vec3 D1, Vec3 D2, Vec3 D3) {
    // A mode 1 plate whose second axis has a vertical component is laid along the cut plane
    // instead. The bolts below read the replaced D2 as well, so this has to stay ahead of them.
    if (part.PlateMode() == 1 && D2.z != 0) D2 = end.h, D3 = end.Z;
    const double t = part.ThicknessMm() / 1000.0;
    if (t == 0) return;
    double count = 0, s1 = 0, s2 = 0, s3 = 0;
    // The width is not a field of the record: it is the first size parsed from the part name, in
    // mm. A size of 200 gives W = 0.2 and corners 0.1 either side of the centre line.
    common::ParseCountDiameter(part.PartName(), count, s1, s2, s3);
    const double W = s1 / 1000, L = part.LengthMm() / 1000.0;
    Vec3 O = end.E;
    if (part.ShiftHalfDepth() == 1) O = common::Vec3AddScaled(O, end.u, -end.H / 2);
    // The three offsets keep their roles in both branches, but a non-zero mode measures them in
    // the cut plane's axes c, Z, h and mode 0 in the beam's own a, u, l. On a skewed or sloping
    // end the two differ.
    if (part.PlateMode() != 0) {
        O = common::Vec3AddScaled(common::Vec3AddScaled(common::Vec3AddScaled(O, end.c, part.OffsetAlong1()), end.Z,
                                                        part.OffsetAlong3()), end.h, part.OffsetAlong2());
    } else {
        O = common::Vec3AddScaled(common::Vec3AddScaled(common::Vec3AddScaled(O, end.a, part.OffsetAlong1()), end.u,
                                                        part.OffsetAlong3()), end.l, part.OffsetAlong2());
    }
    const float w = static_cast<float>(W / 2), h = static_cast<float>(L);
    // The origin lies at the middle of one short edge, not at the plate's centre: the outline is
    // centred across the width and runs from 0 to the full length.
    const std::vector<Vec2> rect{{-w, 0}, {w, 0}, {w, h}, {-w, h}};
    const std::vector<Vec3> A = common::ProfileToPlane(rect, O, D1, D2);
    std::vector<Vec3> B;
    // The thickness grows against D1, so A is the face on the D1 side. The bolts below start
    // behind B and run back along D1.
    for (const Vec3& p : A) B.push_back(common::Vec3AddScaled(p, D1, -t));
    DrawPlateSolid(rect, A, B, end.Marked ? 0.6 : 0.4, glc::Quads, true);

    // Bolts of a part are filed under 100000 plus the part number. Beam rows end at 30001, so
    // these keys cannot meet the plain beam numbers that BeamEndBolts looks up.
    for (const std::int32_t k : BoltsOwnedBy(100000 + number)) {
        const BoltRecord bolt = Bolt(k);
        // Bolt heights count from mid-depth of the profile unless the record turns this off. With
        // H = 0.3 and a stored 60 mm the height is 0.06 - 0.15 = -0.09.
        const double shift = bolt.NoDepthShift() == 1 ? 0 : -end.H / 2;
        Vec3 S;
        if (part.PlateMode() == 1) {
            // In mode 1 the bolts are measured from the beam end E, so the plate's own offsets do
            // not move them. In other modes they start from O and follow the plate.
            S = common::OffsetXYZ(common::Vec3AddScaled(end.E, D1, -t - 0.001), Plan(D2), bolt.OffsetAlong2Mm() / 1000.0,
                                  bolt.OffsetAlong3Mm() / 1000.0 + shift);
        } else {
            S = common::Vec3AddScaled(common::Vec3AddScaled(common::Vec3AddScaled(O, D1, -t - 0.001), D2,
                                                            bolt.OffsetAlong2Mm() / 1000.0),
                                      D3, bolt.OffsetAlong3Mm() / 1000.0 + shift);
        }
        end.Bolt(k, S, common::Vec3AddScaled(S, D1, Clamped(bolt)));
    }
}

void OutlinePlate(const BeamEnd& end, const EndPartRecord& part, const Vec3& D1, const Vec3& D2) {
    const PlateShapeRecord shape = PlateShape(part.ShapeIndex());
    const std::int32_t k = shape.CornerCount();
    // Leaves before anything is read from the corner list, and guarantees the three corners that
    // the face shading needs.
    if (k < 3 || k > 10) return;
    std::vector<Vec2> outline;
    for (std::int32_t i = 1; i <= k; ++i)
        outline.push_back(Vec2{static_cast<float>(shape.CornerX(i) / 1000), static_cast<float>(-shape.CornerY(i) / 1000)});
    const Vec3 O = common::Vec3AddScaled(common::Vec3AddScaled(common::Vec3AddScaled(end.E, end.a, part.OffsetAlong1()),
                                                               end.u, part.OffsetAlong3()),
                                         end.l, part.OffsetAlong2());
    const double T = shape.ThicknessMm() / 1000.0;
    // Unlike a rectangular plate, this one is centred on O: a 12 mm plate reaches 6 mm to either
    // side along D1.
    const std::vector<Vec3> A = common::ProfileToPlane(outline, common::Vec3AddScaled(O, D1, -T / 2), D1, D2);
    const std::vector<Vec3> B = common::ProfileToPlane(outline, common::Vec3AddScaled(O, D1, T / 2), D1, D2);
    const std::uint32_t mode = k == 3 ? glc::Triangles : k == 4 ? glc::Quads : glc::Polygon;
    DrawPlateSolid(outline, A, B, end.Marked ? 0.6 : 0.4, mode, false);
}

void ProfilePiece(const BeamEnd& end, std::int32_t number, const EndPartRecord& part, const Vec3& D1, const Vec3& D2,
                  const Vec3& D3) {
    // The name is looked up as a rolled profile and may yield several outline parts. The piece
    // then runs from O against D1 by its length.
    const std::vector<ProfileOutlinePart> parts = ProfileOutlineParts(part.PartName());
    if (parts.empty()) return;
    const Vec3 O = common::Vec3AddScaled(common::Vec3AddScaled(common::Vec3AddScaled(end.E, end.a, part.OffsetAlong1()),
                                                               end.u, part.OffsetAlong3()),
                                         end.l, part.OffsetAlong2());
    const double length = part.LengthMm() / 1000.0;
    const Vec3 O2 = common::Vec3AddScaled(O, D1, -length);
    const double base = end.Marked ? 0.8 : 0.6;
    const double edge = 0.4 + 0.3 * FaceShade(O.x, O2.x, O.y, O2.y);
    GlCalls& gl = Gl();
    for (const ProfileOutlinePart& p : parts) {
        std::vector<Vec2> pts;
        // Outline points are divided by 100, not by 1000 like the lengths: a coordinate of 15
        // becomes 0.15 m.
        for (const Vec2& q : p.Points) pts.push_back(Vec2{q.x / 100, q.y / 100});
        const std::vector<Vec3> A = common::ProfileToPlane(pts, O, D1, D2);
        const std::vector<Vec3> B = common::ProfileToPlane(pts, O2, D1, D2);
        const std::size_t n = pts.size();
        gl.Begin(glc::Quads);
        // The outline is closed by repeating its first point, so n points make n - 1 sides and the
        // loop must stop one short.
        for (std::size_t j = 0; j + 1 < n; ++j) {
            SteelColour(kPiece, base + (1 - base) * SteelLight(A[j + 1], B[j + 1], B[j]));
            SteelVertex(A[j]), SteelVertex(A[j + 1]), SteelVertex(B[j + 1]), SteelVertex(B[j]);
        }
        gl.End();
        // The repeated closing point is dropped for the end faces. Four stored points are
        // therefore the least that leave a real polygon of three corners.
        if (n >= 4) {
            const std::vector<Vec2> ring(pts.begin(), pts.end() - 1);
            SteelColour(kPiece, base + (1 - base) * SteelLight(A[0], A[1], A[2]));
            DrawFlatFace(ring, A, glc::Polygon);
            DrawFlatFace(ring, B, glc::Polygon);
        }
        SteelColour(kPiece, edge);
        gl.Begin(glc::Lines);
        for (std::size_t j = 0; j < n; ++j)
            if (p.Flags[j] == 1) SteelVertex(A[j]), SteelVertex(B[j]);
        for (std::size_t j = 0; j + 1 < n; ++j) {
            SteelVertex(A[j]), SteelVertex(A[j + 1]);
            SteelVertex(B[j]), SteelVertex(B[j + 1]);
        }
        gl.End();
    }
    for (const std::int32_t k : BoltsOwnedBy(100000 + number)) {
        const BoltRecord bolt = Bolt(k);
        Vec3 S;
        // Kind 2 bolts belong to the piece: they start from O and cross it along D2. Since the
        // piece lies on the negative side of D1, a stored third offset of -50 mm sits 0.05 m
        // inside it. The other kinds start from the beam end and pass through the cut plane along
        // c.
        if (bolt.BoltKind() == 2) {
            S = common::Vec3AddScaled(common::Vec3AddScaled(common::Vec3AddScaled(O, D2, -bolt.AxialOffsetMm() / 1000.0 - 0.001),
                                                            D1, bolt.OffsetAlong3Mm() / 1000.0),
                                      D3, bolt.OffsetAlong2Mm() / 1000.0);
            end.Bolt(k, S, common::Vec3AddScaled(S, D2, Clamped(bolt)));
        } else {
            const double shift = bolt.NoDepthShift() == 1 ? 0 : -end.H / 2;
            S = common::OffsetXYZ(common::Vec3AddScaled(end.E, end.c, -bolt.AxialOffsetMm() / 1000.0 - 0.001), Plan(end.h),
                                  bolt.OffsetAlong2Mm() / 1000.0, bolt.OffsetAlong3Mm() / 1000.0 + shift);
            end.Bolt(k, S, common::Vec3AddScaled(S, end.c, Clamped(bolt)));
        }
    }
}

void BeamEndBolts(const BeamEnd& end) {
    for (const std::int32_t k : BoltsOwnedBy(end.Beam)) {
        const BoltRecord bolt = Bolt(k);
        // The beam row owns the bolts of both its ends, so those of the other end are skipped
        // here.
        if (bolt.BoltEnd() != end.End) continue;
        const double axial = bolt.AxialOffsetMm() / 1000.0, o2 = bolt.OffsetAlong2Mm() / 1000.0,
                     o3 = bolt.OffsetAlong3Mm() / 1000.0, len = Clamped(bolt);
        const double shift = bolt.NoDepthShift() == 1 ? 0 : -end.H / 2;
        switch (bolt.BoltKind()) {
            case 0: {
                // Kind 0 crosses the beam sideways: it starts 1 mm outside the stored offset along
                // l and runs back against l.
                const Vec3 S = common::OffsetXYZ(common::Vec3AddScaled(end.E, end.l, axial + 0.001), Plan(end.a), -o2, o3 + shift);
                end.Bolt(k, S, common::Vec3AddScaled(S, end.l, -len));
                break;
            }
            case 1:
            case 2: {
                // Kinds 1 and 2 run downwards along u, kind 2 starting one profile depth lower.
                // With H = 0.3 and an offset of 10 mm the starts are 0.011 and -0.289 from E.
                const double up = bolt.BoltKind() == 1 ? axial + 0.001 : axial - end.H + 0.001;
                const Vec3 S = common::Vec3AddScaled(
                    common::Vec3AddScaled(common::Vec3AddScaled(end.E, end.u, up), end.a, -o3), end.l, o2);
                end.Bolt(k, S, common::Vec3AddScaled(S, end.u, -len));
                break;
            }
            default: break;
        }
    }
}

}  // namespace

void DrawBeamEndSteelParts(std::int32_t beam, std::int32_t end) {
    if (beam < 1 || beam > 30001 || (end != 1 && end != 2)) return;
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    const std::int32_t first = end == 1 ? e.V27 : e.V28;
    if (first == 0) return;
    const SteelBeamFrameState& f = SteelBeamFrame;
    BeamEnd w;
    w.Beam = beam;
    w.End = end;
    w.E = end == 1 ? f.Start : f.End;
    w.a = end == 1 ? f.StartOutward : f.EndOutward;
    w.c = end == 1 ? f.StartNormal : f.EndNormal;
    // l has to be found first, since u is built from it. This makes l level and u the upward
    // direction square to the beam; both are normalised, while h keeps the length of c's plan
    // part.
    w.l = common::Vec3UnitCross(w.a, w.Z);
    w.u = common::Vec3UnitCross(w.l, w.a);
    w.h = common::Vec3Cross(w.c, w.Z);
    w.H = SteelConnectionProfile.ProfileDepth / 1000.0;
    w.Marked = f.Marked;
    Gl().LineWidth(1);
    for (const std::int32_t k : EndPartsAt(beam, end, first, kPartsPerEnd)) {
        const EndPartRecord part = EndPart(k);
        const Vec3 D1 = w.FromStored(part.Axis1()), D2 = w.FromStored(part.Axis2()), D3 = w.FromStored(part.Axis3());
        // The order of the tests decides: a '#' in the name wins even when a shape index is set,
        // and an index outside the stored shapes falls through to the profile lookup.
        if (part.PartName().find('#') != std::string::npos) {
            RectangularPlate(w, k, part, D1, D2, D3);
        } else if (part.ShapeIndex() >= 1 && part.ShapeIndex() <= PlateShapeCount()) {
            OutlinePlate(w, part, D1, D2);
        } else {
            ProfilePiece(w, k, part, D1, D2, D3);
        }
    }
    BeamEndBolts(w);
}

}  // namespace virmon

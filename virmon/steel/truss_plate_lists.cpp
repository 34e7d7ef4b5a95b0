/*
 * Builds each gusset plate as two parallel outline faces joined by side quads, with its bolts in
 * the same display list. The outline is laid out in metres in the plate's own axes, set in space
 * by the truss frame, then pushed half the thickness to either side. Ids are taken from the
 * caller's counter and kept in the truss id table, where a rebuild of one plate finds them again.
 */
#include "virmon/steel/truss_plate_lists.h"

#include <vector>

#include "common/helpers/vectors.h"
#include "virmon/steel/steel_faces.h"
#include "virmon/steel/steel_records.h"
#include "virmon/steel/truss_lists.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/steel_bolt.h"

using common::Vec2;
using common::Vec3;

namespace virmon {

namespace {

constexpr double kDegree = 57.2957795130823;
// The plates' bolts: the shank length they are drawn with (mm).
constexpr double kPlateBoltShankMm = 60;

void BuildOnePlate(std::int32_t id, std::int32_t system, std::int32_t k, bool highlighted) {
    const TrussPlateRecord p = TrussSystem(system).Plate(k);
    const TrussFrame f = TrussFrameOf(system);
    int n = p.CornerCount();
    // A corner count outside 1..10 is read as four corners.
    if (n <= 0 || n > 10) n = 4;
    const Vec3 O = common::Vec3AddScaled(common::Vec3AddScaled(f.Origin, f.Span, p.OffsetAlongSpan()), f.Up,
                                         p.OffsetAlongUp());
    Vec3 N = f.Side, U = f.Span, V = f.Up;
    if (p.Turned() == 1) {
        const double turn = p.TurnAngle() / kDegree;
        // A turned plate stands across the truss plane: with a turn of 0 its normal is the span,
        // its first axis is up and its second is Side. The turn swings it about Side, which
        // therefore stays in the plate.
        N = common::Vec3RotateAboutAxis(f.Span, f.Side, turn);
        U = common::Vec3RotateAboutAxis(f.Up, f.Side, turn);
        common::Vec3Normalize(N);
        common::Vec3Normalize(U);
        V = f.Side;
    }
    std::vector<Vec2> outline;
    for (int i = 1; i <= n; ++i)
        outline.push_back(Vec2{static_cast<float>(p.CornerX(i) / 1000), static_cast<float>(p.CornerY(i) / 1000)});
    const std::vector<Vec3> corners = common::Profile2DTo3D(outline, O, U, V);
    const double t = p.ThicknessMm();
    // A is the face on the -N side and B the one on the +N side. The thickness is in mm, so t /
    // 2000 is half of it in metres: 10 mm gives 0.005 each way.
    const std::vector<Vec3> A =
        common::ProjectPolygonOnPlane(corners, N, common::PlaneFromNormalPoint(N, common::Vec3AddScaled(O, N, -t / 2000)));
    const std::vector<Vec3> B =
        common::ProjectPolygonOnPlane(corners, N, common::PlaneFromNormalPoint(N, common::Vec3AddScaled(O, N, t / 2000)));

    RecordList(id, PickKind::TrussPlate, system, 0.6f, O.x, O.y, O.z, k);
    const Rgb colour = highlighted ? Rgb{1.0, 0.8, 0.5} : Rgb{1.0, 0.7, 0.4};
    const double b = highlighted ? 0.6 : 0.4;
    OpenMemberList(id);
    GlCalls& gl = Gl();
    // Fewer than three corners have no face normal, so the light term is dropped. With a light of
    // 0.5 a plain plate gets 0.4 + 0.6 * 0.5 = 0.7, a highlighted one 0.8.
    const double s = b + (1 - b) * (n >= 3 ? SteelLight(A[0], A[1], A[2]) : 0.0);
    SteelColour(colour, s);
    DrawFlatFace(outline, A, glc::Polygon);
    DrawFlatFace(outline, B, glc::Polygon);
    SteelColour(colour, 0.8 * s);
    gl.Begin(glc::Lines);
    // The corners do not repeat the first point, so the modulo closes the outline here and in the
    // side quads.
    for (int i = 0; i < n; ++i) SteelVertex(A[static_cast<std::size_t>(i)]), SteelVertex(A[static_cast<std::size_t>((i + 1) % n)]);
    gl.End();
    gl.Begin(glc::Quads);
    for (int i = 0; i < n; ++i) {
        const auto I = static_cast<std::size_t>(i), J = static_cast<std::size_t>((i + 1) % n);
        SteelColour(colour, b + (1 - b) * SteelLight(A[I], A[J], B[J]));
        SteelVertex(A[I]), SteelVertex(A[J]), SteelVertex(B[J]), SteelVertex(B[I]);
    }
    gl.End();
    if (p.BoltCount() >= 1) {
        // Bolts start on face A and run along N, or with a side of -1 start on face B and run back
        // along -N.
        const bool fromB = p.BoltSide() == -1;
        const Vec3 base = common::Vec3AddScaled(O, N, fromB ? t / 2000 : -t / 2000);
        const Vec3 d = fromB ? common::Vec3Negate(N) : N;
        // Twice the plate thickness plus 3 mm: a 10 mm plate gives 0.023 from one bolt point to
        // the other.
        const double clamped = 2 * t / 1000 + 0.003;
        for (std::int32_t j = 1; j <= p.BoltCount(); ++j) {
            // Bolt positions are in mm along the plate's own axes, so they turn with the plate.
            const Vec3 S = common::Vec3AddScaled(common::Vec3AddScaled(base, U, p.BoltX(j) / 1000), V, p.BoltY(j) / 1000);
            // Drawn before the list is closed, which makes the bolts part of the plate's list when
            // it is compiled again.
            SteelBoltOfSize(k, 0, p.BoltDiameterMm(), kPlateBoltShankMm, 0, S, common::Vec3AddScaled(S, d, clamped));
        }
    }
    CloseMemberList();
}

}  // namespace

void BuildTrussPlateLists(std::int32_t& counter, std::int32_t system, std::int32_t plate) {
    if (system < 1 || system > TrussSystemCount()) return;
    const std::int32_t count = TrussSystem(system).PlateCount();
    if (plate > 0) {
        if (plate > count) return;
        const std::int32_t kept = KeptTrussListId(TrussListIds.Plate, system, plate);
        // The stored id wins over the one passed in, and the caller gets it back through counter.
        if (kept > 0) counter = kept;
        BuildOnePlate(counter, system, plate, Scene.HighlightBuild >= 1);
        return;
    }
    for (std::int32_t k = 1; k <= count; ++k) {
        ++counter;
        KeepTrussListId(TrussListIds.Plate, system, k, counter);
        // A full build draws plates plain; the highlight request is consulted just for a single
        // plate.
        BuildOnePlate(counter, system, k, false);
    }
}

}  // namespace virmon

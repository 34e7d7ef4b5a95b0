// The X bracing of a cover, in a plane just under its purlins, and the
// plates lying in that plane.

#include <numbers>

#include "common/helpers/vectors.h"
#include "virmon/steel/cover_work.h"
#include "virmon/steel/profile_prism.h"
#include "virmon/steel/steel_faces.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/steel_bolt.h"

using common::Vec2;
using common::Vec3;

namespace virmon {

namespace {

constexpr float kBrace[3] = {0.8f, 1.0f, 0.6f};
const Rgb kPlate{1.0, 0.7, 0.4};

Vec3 At(const Vec3& p, const Vec3& d, double t) { return common::Vec3AddScaled(p, d, t); }

// The plane the braces lie in, ob away from corner p1 along nb. Plates fill the thickness from ob
// to ob + t, so the braces sit at one plate face and the bolts start at the other.
struct BracePlane {
    Vec3 nb;
    double ob = 0, t = 0;  // offset along nb and plate thickness, m
};

// A row of `count` bolts from `from`, the first 2.5 diameters along `step`,
// the others 3 diameters apart.
void BoltRow(const CoverWork& w, const BracePlane& p, double dd, std::int32_t count, const Vec3& from, const Vec3& step) {
    for (std::int32_t k = 0; k < count; ++k) {
        // With dd = 0.016 the bolts lie 0.04, 0.088 and 0.136 m from `from`. Each runs from the
        // plate face at p.t back 20 mm along nb.
        const Vec3 X = At(from, step, (2.5 + 3.0 * k) * dd);
        SteelBoltOfSize(w.Index, 0, dd * 1000, 40, 0, At(X, p.nb, p.t), At(X, p.nb, p.t - 0.02));
    }
}

void Brace(const CoverWork& w, const BracePlane& p, const CoverBraceRecord& brace, std::int32_t from, std::int32_t to) {
    const double dd = brace.BoltDiameterMm() / 1000.0;
    const std::int32_t bolts = brace.BoltsPerEnd();
    const std::vector<ProfileOutlinePart> parts = ProfileOutlinePartsOf(brace.Profile());
    const double hs = SteelProfileRow(brace.Profile()).ProfileDepth / 1000.0;
    // The signed half purlin width moves both ends off the purlin positions, to the side given by
    // the purlin facing.
    const double at = w.hb;
    const double pf = w.pos[static_cast<std::size_t>(from)], pt = w.pos[static_cast<std::size_t>(to)];

    // Diagonal 1, from the start side at purlin `from` to the end side at `to`,
    // in two pieces either side of the crossing.
    Vec3 Ds = At(At(w.p1, w.v, at + pf), p.nb, p.ob), De = At(At(w.p2, w.v, at + pt), p.nb, p.ob);
    // d points from the end side back to the start side, so inward is -d at Ds and +d at De. The
    // trims, gaps and bolt rows below rely on that sign.
    Vec3 d = common::Vec3Sub(Ds, De);
    common::Vec3Normalize(d);
    const Vec3 s = common::Vec3UnitCross(d, p.nb);
    // Taken before the trims, so M stays where the two untrimmed diagonals cross even when the
    // trims differ.
    const Vec3 M = common::Vec3Scale(common::Vec3Add(Ds, De), 0.5);
    Ds = At(Ds, d, -brace.StartTrim1());
    De = At(De, d, brace.EndTrim1());
    // Mx closes the start-side piece and My opens the end-side one; gaps of 0.1 each leave 0.2 m
    // open around M.
    const Vec3 Mx = At(M, d, brace.GapBefore()), My = At(M, d, -brace.GapAfter());
    if (!parts.empty()) {
        const std::vector<Vec2> section = SectionInMetres(parts.front());
        // Only the section moves half its depth sideways in the plane; the bolts stay on the line
        // itself.
        auto shifted = [&](const Vec3& q) { return At(q, s, hs / 2); };
        DrawSectionMember(section, shifted(Ds), shifted(Mx), s, p.nb, d, kBrace[0], kBrace[1], kBrace[2]);
        DrawSectionMember(section, shifted(My), shifted(De), s, p.nb, d, kBrace[0], kBrace[1], kBrace[2]);
    }
    const Vec3 back = common::Vec3Negate(d);
    // Each row steps into its own piece: from Ds and My towards the end side, from De and Mx
    // towards the start side. The rows are drawn even when the profile has no outline.
    BoltRow(w, p, dd, bolts, Ds, back);
    BoltRow(w, p, dd, bolts, De, d);
    BoltRow(w, p, dd, bolts, Mx, d);
    BoltRow(w, p, dd, bolts, My, back);

    // Diagonal 2, from the end side at `from` to the start side at `to`, whole.
    Vec3 Ds2 = At(At(w.p2, w.v, at + pf), p.nb, p.ob), De2 = At(At(w.p1, w.v, at + pt), p.nb, p.ob);
    Vec3 d2 = common::Vec3Sub(Ds2, De2);
    common::Vec3Normalize(d2);
    const Vec3 s2 = common::Vec3UnitCross(d2, p.nb);
    Ds2 = At(Ds2, d2, -brace.StartTrim2());
    De2 = At(De2, d2, brace.EndTrim2());
    const Vec3 M2 = common::Vec3Scale(common::Vec3Add(Ds2, De2), 0.5);
    if (!parts.empty()) {
        // A quarter turn from the section of diagonal 1, paired with a sideways shift of opposite
        // sign.
        const std::vector<Vec2> section = SectionInMetres(parts.front(), -std::numbers::pi / 2);
        DrawSectionMember(section, At(Ds2, s2, -hs / 2), At(De2, s2, -hs / 2), s2, p.nb, d2, kBrace[0], kBrace[1],
                          kBrace[2]);
    }
    BoltRow(w, p, dd, bolts, Ds2, common::Vec3Negate(d2));
    BoltRow(w, p, dd, bolts, De2, d2);
    // With dd = 0.016 and both offsets 0.1 the two bolts lie 0.036 m either side of M2, since 4 *
    // 0.016 - 0.1 = -0.036.
    for (const Vec3& X : {At(M2, d2, 4 * dd - brace.CrossingOffset1()), At(M2, d2, brace.CrossingOffset2() - 4 * dd)})
        SteelBoltOfSize(w.Index, 0, dd * 1000, 40, 0, At(X, p.nb, p.t), At(X, p.nb, p.t - 0.02));
}

void Plate(const CoverWork& w, const BracePlane& p, const PlatePointsRecord& plate) {
    const std::int32_t m = plate.PointCount();
    // Fewer than three points would leave no A[3] for the face shading to read.
    if (m < 3 || m > 10) return;
    const Vec3 B0 = w.WorkingKind == 0 ? w.p1 : At(w.p1, p.nb, p.ob);
    // On a slope the plate goes down from p1 by its thickness, which ends at ob = -t; on a wall it
    // starts at ob and goes outwards.
    const Vec3 B1 = At(B0, p.nb, w.WorkingKind == 0 ? -p.t : p.t);
    // Point 0 repeats the last point.
    std::vector<Vec2> ring{Vec2{plate.X(m), plate.Y(m)}};
    for (std::int32_t i = 1; i <= m; ++i) ring.push_back(Vec2{plate.X(i), plate.Y(i)});
    const std::vector<Vec3> A = PlaceSection(ring, B0, w.u, w.v, w.n), B = PlaceSection(ring, B1, w.u, w.v, w.n);
    // The repeated point lets the side loop close without wrapping its index; the faces leave it
    // out so that they have no double corner.
    const std::vector<Vec2> outline(ring.begin() + 1, ring.end());
    const std::vector<Vec3> frontFace(A.begin() + 1, A.end()), backFace(B.begin() + 1, B.end());
    GlCalls& gl = Gl();
    SteelColour(kPlate, 0.6 + 0.4 * SteelLight(A[1], A[2], A[3]));
    DrawFlatFace(outline, frontFace, glc::Polygon);
    DrawFlatFace(outline, backFace, glc::Polygon);
    gl.Begin(glc::Quads);
    for (std::int32_t l = 0; l < m; ++l) {
        const auto L = static_cast<std::size_t>(l);
        SteelColour(kPlate, 0.6 + 0.4 * SteelLight(A[L], A[L + 1], B[L + 1]));
        SteelVertex(A[L]), SteelVertex(A[L + 1]), SteelVertex(B[L + 1]), SteelVertex(B[L]);
    }
    gl.End();
    SteelColour(kPlate, 0.6);
    gl.Begin(glc::Lines);
    for (std::size_t l = 1; l <= static_cast<std::size_t>(m); ++l) {
        SteelVertex(A[l - 1]), SteelVertex(A[l]);
        SteelVertex(B[l - 1]), SteelVertex(B[l]);
        SteelVertex(A[l]), SteelVertex(B[l]);
    }
    gl.End();
}

}  // namespace

// Needs the purlin positions and axes of `w` filled in first. Fixes the plane once, then draws the
// bands and the plates in it.
void DrawCoverBracing(const CoverWork& w, const CoverRecord& rec) {
    BracePlane p;
    p.t = rec.PlateThicknessMm() / 1000.0;
    p.nb = w.n;
    p.ob = -p.t;
    if (w.WorkingKind == 1) {
        // An offset of -0.1 with t = 0.01 turns nb round and gives ob = 0.09, so the plates fill
        // 0.09 to 0.1 m on the negative side of the wall.
        if (rec.NormalOffset() < 0) {
            p.nb = common::Vec3Negate(w.n);
            p.ob = -rec.NormalOffset() - p.t;
        } else {
            p.ob = rec.NormalOffset() - p.t;
        }
    }
    // Bands follow on from each other: upper purlins 3 and 5 give the bands 1 to 3 and 3 to 5.
    std::int32_t from = 1;
    for (std::int32_t k = 1; k <= rec.BraceCount(); ++k) {
        const CoverBraceRecord brace = rec.Brace(k);
        const auto to = static_cast<std::int32_t>(brace.UpperPurlin());
        // A band reaching past the cover's purlins has no positions to span.
        if (from >= 1 && from <= w.PurlinCount && to >= 1 && to <= w.PurlinCount) Brace(w, p, brace, from, to);
        // Moves on even when the band was skipped, so a `to` out of range also drops the next
        // band, which would start there.
        from = to;
    }
    for (std::int32_t j = 1; j <= rec.PlateCount(); ++j) Plate(w, p, rec.Plate(j));
}

}  // namespace virmon

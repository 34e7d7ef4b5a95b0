/*
 * Turns each truss member into one display list: its axis comes from the truss frame, and its
 * profile outline is swept between two end sections that may be cut at an angle. A full build
 * advances a shared counter and stores every id it hands out in TrussListIds; a later rebuild of
 * one member looks its id up there and compiles into the same list. The plate builder uses the
 * same frame, table helpers and counter, so the id sequence runs on from members to plates within
 * each truss.
 */
#include "virmon/steel/truss_lists.h"

#include <cmath>

#include "common/helpers/vectors.h"
#include "virmon/steel/steel_faces.h"
#include "virmon/steel/steel_records.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/steel/truss_plate_lists.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/scene_state.h"

using common::Vec2;
using common::Vec3;

namespace virmon {

TrussListIdState TrussListIds;

namespace {

constexpr double kDegree = 57.2957795130823;

// One flat index for both numbers: truss 1, member 5 is slot 106, and truss 2 starts at 202. Slots
// stay distinct as long as k does not exceed 100.
std::size_t Slot(std::int32_t system, std::int32_t k) { return static_cast<std::size_t>(101 * system + k); }

void BuildOneMember(std::int32_t id, std::int32_t system, std::int32_t m, bool highlighted) {
    const TrussSystemRecord truss = TrussSystem(system);
    const TrussMemberRecord rec = truss.Member(m);
    const TrussFrame f = TrussFrameOf(system);
    // Member ends are given in the truss plane, x along the span and z along up, both measured
    // from the frame's origin.
    const Vec3 S = common::Vec3Add(common::Vec3AddScaled(f.Origin, f.Span, rec.StartX()), common::Vec3Scale(f.Up, rec.StartZ()));
    const Vec3 E = common::Vec3Add(common::Vec3AddScaled(f.Origin, f.Span, rec.EndX()), common::Vec3Scale(f.Up, rec.EndZ()));
    const float length = common::Vec3Distance(S, E);
    RecordList(id, PickKind::TrussMember, system, length / 2, (S.x + E.x) / 2, (S.y + E.y) / 2, (S.z + E.z) / 2, m);

    const Rgb k = highlighted ? Rgb{1.0, 1.0, 0.9} : Rgb{0.8, 1.0, 0.9};
    // The list is opened and closed even when there are no parts, so the recorded id still names a
    // list.
    OpenMemberList(id);
    // Two coinciding points give no direction to place the section on.
    const std::vector<ProfileOutlinePart> parts = length > 0 ? ProfileOutlineParts(rec.MemberProfile())
                                                             : std::vector<ProfileOutlinePart>{};
    Vec3 d = common::Vec3Sub(E, S);
    common::Vec3Normalize(d);
    // Lies in the truss plane, square to the member. For a member running along the span (1, 0,
    // 0), Side is (0, -1, 0) and l comes out as (0, 0, -1), so a positive eccentricity shifts it
    // downwards.
    const Vec3 l = common::Vec3UnitCross(d, f.Side);
    const double beta = rec.RollAngle() / kDegree;
    Vec3 a1 = common::Vec3RotateAboutAxis(f.Side, d, beta), a2 = common::Vec3RotateAboutAxis(l, d, beta);
    common::Vec3Normalize(a1);
    common::Vec3Normalize(a2);
    const double e = rec.EccentricityMm() / 1000;
    // Cut angles are held in tenths of a degree, unlike the roll angle above: 450 means 45
    // degrees, or 0.785 radians.
    const double alpha1 = rec.StartCutAngle() / 10.0 / kDegree, alpha2 = rec.EndCutAngle() / 10.0 / kDegree;
    // With a set-back of 20 mm, an eccentricity of 10 mm and cuts of 30 degrees, the start lies
    // 0.020 - 0.005 + 0.001 = 0.016 inside S, and the end 0.020 + 0.005 + 0.001 = 0.026 inside E.
    const Vec3 S1 = common::Vec3AddScaled(
        common::Vec3AddScaled(S, d, rec.StartSetbackMm() / 1000.0 - e * std::sin(alpha1) + 0.001), l, e);
    const Vec3 E1 = common::Vec3AddScaled(
        common::Vec3AddScaled(E, d, -(rec.EndSetbackMm() / 1000.0 + e * std::sin(alpha2) + 0.001)), l, e);
    // Only the second section axis is tilted, about the first, which skews each end face to its
    // own cut while a1 stays common to both ends.
    Vec3 a2s = common::Vec3RotateAboutAxis(a2, a1, alpha1), a2e = common::Vec3RotateAboutAxis(a2, a1, alpha2);
    common::Vec3Normalize(a2s);
    common::Vec3Normalize(a2e);
    const double tone = FaceShade(S.x, E.x, S.y, E.y);
    GlCalls& gl = Gl();
    for (const ProfileOutlinePart& part : parts) {
        const int n = static_cast<int>(part.Points.size());
        // Outline coordinates are divided by 100 to reach metres, and x is mirrored to suit the
        // axes a1 and a2.
        std::vector<Vec2> section(part.Points.size());
        for (std::size_t i = 0; i < section.size(); ++i)
            section[i] = Vec2{-part.Points[i].x / 100, part.Points[i].y / 100};
        const std::vector<Vec3> A = common::Profile2DTo3D(section, S1, a1, a2s);
        const std::vector<Vec3> B = common::Profile2DTo3D(section, E1, a1, a2e);
        gl.Begin(glc::Quads);
        for (int j = 0; j + 1 < n; ++j) {
            const auto J = static_cast<std::size_t>(j);
            SteelColour(k, 0.6 + 0.4 * SteelLight(A[J], A[J + 1], B[J + 1]));
            SteelVertex(A[J]), SteelVertex(A[J + 1]), SteelVertex(B[J + 1]), SteelVertex(B[J]);
        }
        gl.End();
        SteelColour(k, 0.6);
        // The last outline point is left out of the triangulated face, although the side loop
        // above still runs up to it.
        DrawTriangleFaces(std::vector<Vec2>(section.begin(), section.end() - 1), {&A, &B});
        gl.LineWidth(1);
        SteelColour(k, 0.4 + 0.3 * tone);
        gl.Begin(glc::Lines);
        // Lengthwise edges are drawn just at points flagged 1; the end outlines below take every
        // segment.
        for (int i = 0; i < n; ++i)
            if (part.Flags[static_cast<std::size_t>(i)] == 1)
                SteelVertex(A[static_cast<std::size_t>(i)]), SteelVertex(B[static_cast<std::size_t>(i)]);
        for (int j = 0; j + 1 < n; ++j) {
            const auto J = static_cast<std::size_t>(j);
            SteelVertex(A[J]), SteelVertex(A[J + 1]);
            SteelVertex(B[J]), SteelVertex(B[J + 1]);
        }
        gl.End();
    }
    CloseMemberList();
}

}  // namespace

TrussFrame TrussFrameOf(std::int32_t system) {
    const TrussSystemRecord t = TrussSystem(system);
    TrussFrame f;
    f.Span = common::Vec3Sub(t.EndPoint(), t.StartPoint());
    common::Vec3Normalize(f.Span);
    f.Up = Vec3{0, 0, 1};
    f.Side = common::Vec3UnitCross(f.Span, f.Up);
    // The set-back moves the origin along the span and the height offset then changes z alone: 250
    // mm and 100 mm give 0.25 along and 0.1 up.
    f.Origin = common::Vec3AddScaled(t.StartPoint(), f.Span, t.TrussStartSetbackMm() / 1000.0);
    f.Origin.z = static_cast<float>(f.Origin.z + t.HeightOffsetMm() / 1000.0);
    return f;
}

std::int32_t KeptTrussListId(const std::vector<std::int32_t>& table, std::int32_t system, std::int32_t k) {
    const std::size_t i = Slot(system, k);
    // A slot beyond the table reads as 0, the same as one that was never filled, so callers need
    // no separate size check.
    return i < table.size() ? table[i] : 0;
}

void KeepTrussListId(std::vector<std::int32_t>& table, std::int32_t system, std::int32_t k, std::int32_t id) {
    const std::size_t i = Slot(system, k);
    // Grows on demand and fills the gap with 0, which keeps skipped numbers reading as having no
    // list.
    if (i >= table.size()) table.resize(i + 1, 0);
    table[i] = id;
}

void BuildTrussSystemLists(std::int32_t& counter) {
    for (std::int32_t s = 1; s <= TrussSystemCount(); ++s) {
        if (!StoreyInView(TrussSystem(s).SystemStorey())) continue;
        // The counter goes by reference through both calls, so plate ids follow directly on the
        // member ids of the same truss.
        BuildTrussMemberLists(counter, s, 0);
        BuildTrussPlateLists(counter, s, 0);
    }
}

void BuildTrussMemberLists(std::int32_t& listId, std::int32_t system, std::int32_t member) {
    if (system < 1 || system > TrussSystemCount()) return;
    const std::int32_t count = TrussSystem(system).MemberCount();
    if (member > 0) {
        if (member > count) return;
        const std::int32_t kept = KeptTrussListId(TrussListIds.Member, system, member);
        // Reusing the stored id replaces that list's content in place, and the caller learns the
        // id through listId.
        if (kept > 0) listId = kept;
        // A highlighted rebuild (the pick) raises the truss's highlight flag,
        // which the storey plan shares, only while the member's list is
        // compiled again, and puts its earlier value back.
        std::int16_t& flag = PlanMembers.Trusses[system].Highlight;
        const std::int16_t earlier = flag;
        if (Scene.HighlightBuild >= 1) flag = 1;
        // A flag that was already raised highlights the member too, even without a highlight
        // request.
        BuildOneMember(listId, system, member, flag >= 1);
        flag = earlier;
        return;
    }
    for (std::int32_t m = 1; m <= count; ++m) {
        // Advanced before use, so listId ends on the last id taken, not on the next free one.
        ++listId;
        KeepTrussListId(TrussListIds.Member, system, m, listId);
        BuildOneMember(listId, system, m, PlanMembers.Trusses[system].Highlight >= 1);
    }
}

}  // namespace virmon

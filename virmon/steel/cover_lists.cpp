/*
 * Compiles one display list per cover in view, with its purlins or girts, their connections, tie
 * rods, bracing and cladding sheets. A full build walks the covers, filters them by storey and
 * notes the list id each one takes; a later call for a single cover compiles it again under that
 * noted id. For each list the record is first turned into a working set of axes, offsets and
 * purlin positions, which the drawing steps then share. The storey selection acts twice: on whole
 * covers in a full build, and on single wall members by their height.
 */
#include "virmon/steel/cover_lists.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/helpers/number_text.h"
#include "common/helpers/steel_profiles.h"
#include "common/helpers/vectors.h"
#include "model/project/project_model.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/steel/cover_work.h"
#include "virmon/steel/profile_prism.h"
#include "virmon/steel/steel_faces.h"
#include "virmon/steel/tie_rod.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"

using common::Vec2;
using common::Vec3;

namespace virmon {

// Indexed by cover number, slot 0 unused. A full build refills it, and a single rebuild reads it
// to find the list to replace.
CoverListIdState CoverListIds;

namespace {

constexpr std::int32_t kPositions = 80;

Vec3 At(const Vec3& p, const Vec3& d, double t) { return common::Vec3AddScaled(p, d, t); }

// The level of storey s's top as the view took it.
double StoreyLevel(std::int32_t s) { return s >= 0 && s <= 100 ? ViewMembers.StoreyLevels[s] : 0.0; }

// Whether cover c is drawn under the storey selection of the view.
bool CoverInView(const CoverRecord& rec) {
    if (View3D.StoreyLimitedView != 1) return true;
    const std::int32_t D = Scene.BuildStorey;
    // Without the single-storey choice, covers of the selected storey and of those below it are
    // shown.
    if (Scene.OnlySelectedStorey == 0) return rec.Storey() <= D;
    if (rec.StoredKind() == 0) return rec.Storey() == D;
    // A wall cover is drawn when it lies within the storey and keeps half a
    // metre clear of both of its levels.
    return rec.P3().z + 0.5 <= StoreyLevel(D) && rec.P1().z - 0.5 >= StoreyLevel(D - 1);
}

// The unit normal of linked cover m's stored corners, as the view keeps it.
Vec3 StoredCoverNormal(std::int32_t m) {
    // The frames are prepared only when the stored vector does not yet reach m; the caller has
    // checked m against the cover count.
    if (ViewMembers.CoveringFrames.size() <= static_cast<std::size_t>(m)) PrepareCoveringFrames();
    return ViewMembers.CoveringFrames[static_cast<std::size_t>(m)].N;
}

// Works out the cover's geometry without drawing. The id is merely stored, so a caller that wants
// just the purlin count can pass 0.
CoverWork Prepare(std::int32_t c, std::int32_t id) {
    const CoverRecord rec = Cover(c);
    CoverWork w;
    w.Index = c;
    w.ListId = id;
    w.StoredKind = rec.StoredKind();
    w.p1 = rec.P1(), w.p2 = rec.P2(), w.p3 = rec.P3(), w.p4 = rec.P4();
    // Both ends take the lower level, which makes u horizontal and the purlins level.
    if (w.StoredKind == 2) w.p1.z = w.p2.z = std::min(w.p1.z, w.p2.z);
    w.u = common::Vec3Sub(w.p2, w.p1);
    common::Vec3Normalize(w.u);
    w.v = common::Vec3Sub(w.p3, w.p1);
    common::Vec3Normalize(w.v);
    w.n = common::Vec3UnitCross(w.v, w.u);
    // The working kind comes from the geometry, not from the stored kind: 1 when p1 and p3
    // coincide exactly in plan, so that v is vertical, and 0 for any slope.
    w.WorkingKind = std::fabs(w.p1.y - w.p3.y) + std::fabs(w.p1.x - w.p3.x) == 0 ? 1 : 0;
    if (w.WorkingKind == 0) {
        // A slope's normal has to point up, because the purlins are set on its positive side.
        if (w.n.z < 0) w.n = common::Vec3Negate(w.n);
        w.s = 1;
    } else {
        const float o = rec.NormalOffset();
        // With no offset the sign is 0, which leaves the girts centred on the wall plane.
        w.s = o > 0 ? 1 : (o < 0 ? -1 : 0);
    }
    w.nc = rec.CladdingSide() == 1 && w.WorkingKind == 1 ? common::Vec3Negate(w.n) : w.n;

    double a = rec.StartTrim(), b = rec.EndTrim();
    if (w.WorkingKind == 0) {
        // On a slope that links to another cover, the link's value replaces the trim at that end.
        if (rec.LinkedCoverAtStart() > 0) a = rec.LinkValueAtStart();
        if (rec.LinkedCoverAtEnd() > 0) b = rec.LinkValueAtEnd();
    }
    w.Purlin = SteelProfileRow(rec.PurlinProfile());
    w.Base = SteelProfileRow(rec.BaseProfile());
    w.h1 = w.Purlin.ProfileDepth, w.b1 = w.Purlin.ProfileWidth, w.h2 = w.Base.ProfileDepth;
    // Half the purlin depth, from mm to m, plus the offset. With h1 = 200, offsets of 0.05 and
    // -0.05 on a wall give 0.15 and -0.15.
    const double off = w.s * w.h1 / 2000 + rec.NormalOffset();
    // q1 and q2 are the trimmed ends of the purlin axis; c1 and c2 lie on the same axis untrimmed,
    // so the tie rods are spaced over the full width.
    w.q1 = At(At(w.p1, w.u, a), w.n, off);
    w.q2 = At(At(w.p2, w.u, -b), w.n, off);
    w.e1 = At(w.p1, w.n, rec.NormalOffset());
    w.e2 = At(w.p2, w.n, rec.NormalOffset());
    w.c1 = At(w.p1, w.n, off);
    w.c2 = At(w.p2, w.n, off);
    w.hb = rec.PurlinFacing() == 0 ? w.b1 / 2000 : -w.b1 / 2000;
    // The purlin count: from the slope length and the spacing when the
    // record gives none; at least 2, at most the positions a cover holds.
    // A record without positions has them laid out evenly over the slope
    // length from the start margin.
    std::int32_t count = rec.PurlinCount();
    // With h2 = 200, b1 = 60 and a margin of 0.5 the first girt starts at 0.36. This matters only
    // when the positions are laid out here.
    double startMargin = rec.StartMargin();
    if (w.WorkingKind == 1 && rec.PurlinFacing() == 1 && rec.BaseProfile() >= 1)
        startMargin = startMargin - w.h2 / 1000 + w.b1 / 1000;
    const double L = std::fabs(common::Vec3Distance(w.p1, w.p3) - startMargin - rec.EndMargin());
    if (count == 0) {
        const double spacing = rec.PurlinSpacing() == 0 ? 1.8 : rec.PurlinSpacing();
        // One more purlin than spaces: L = 10 at 1.8 gives 6 spaces and 7 purlins, set 1.67 m
        // apart.
        count = common::RoundUp(L / spacing) + 1;
    }
    // The lower limit of 2 also keeps the division by PurlinCount - 1 below from being by zero.
    w.PurlinCount = std::clamp<std::int32_t>(count, 2, kPositions);
    // Positions count from 1, like the purlins; slot 0 stays 0.
    w.pos.assign(static_cast<std::size_t>(w.PurlinCount) + 1, 0.0);
    for (std::int32_t i = 1; i <= w.PurlinCount; ++i)
        w.pos[static_cast<std::size_t>(i)] =
            rec.PurlinCount() == 0 ? startMargin + (i - 1) * L / (w.PurlinCount - 1) : rec.PurlinPosition(i);
    w.SingleBoltEnds = rec.SingleBoltEnds();
    return w;
}

struct Band {
    // The default limits stand for no clipping.
    double zmin = -1000, zmax = 1000;
    bool Holds(double z) const { return zmin <= z && z <= zmax; }
};

Band ClippingBand() {
    Band b;
    if (View3D.StoreyLimitedView != 1) return b;
    const std::int32_t D = Scene.BuildStorey;
    if (Scene.OnlySelectedStorey == 1) {
        // With storey levels 3 and 6 the band is 2.83 to 6.23, so members lying at either level
        // are kept.
        b.zmax = StoreyLevel(D) + 0.23;
        b.zmin = StoreyLevel(D - 1) - 0.17;
    }
    // The top storey has no upper limit, so girts above its level still show.
    if (D == model::Model.StoreyCount) b.zmax = 1000;
    return b;
}

// Records and opens the list, draws all parts of the cover into it and closes it. `picked` changes
// only the colours chosen here.
void BuildOneCover(std::int32_t id, std::int32_t c, bool picked) {
    const CoverRecord rec = Cover(c);
    CoverWork w = Prepare(c, id);
    // The widths of the tie-rod lines.
    double a2 = 0, b2 = 0;
    if (w.StoredKind == 2) {
        if (rec.StubEnds() & 1) a2 = rec.StubOffsetAtStart();
        if (rec.StubEnds() & 2) b2 = rec.StubOffsetAtEnd();
    }
    const std::int32_t lines = rec.SagRodLines();
    // A 6 m cover with two lines and no stubs gives seg = 2. The lines then stand 1.97 m from each
    // end; a single line has no gap, so both sides meet at 3 m.
    const double seg = (common::Vec3Distance(w.p1, w.p2) - a2 - b2) / (lines + 1);
    const double gap = lines == 1 ? 0 : 0.03;

    // The recorded centre and size use the corners as stored, not the levelled ones in `w`.
    const Vec3 P1 = rec.P1(), P2 = rec.P2(), P3 = rec.P3(), P4 = rec.P4();
    RecordList(id, PickKind::SteelCover, c, common::Vec3Distance(P1, P4) / 2, (P1.x + P2.x + P3.x + P4.x) / 4,
               (P1.y + P2.y + P3.y + P4.y) / 4, (P1.z + P2.z + P3.z + P4.z) / 4);
    OpenMemberList(id);
    const Band band = ClippingBand();
    const float member[3] = {picked ? 0.7f : 0.5f, picked ? 1.5f : 0.9f, picked ? 0.7f : 1.0f};

    // The base member of a wall cover, under its first girt.
    PrepareCleatSections(w, rec);
    if (rec.PurlinProfile() >= 1 && w.StoredKind == 1 && rec.BaseProfile() >= 1 && w.PurlinCount >= 1) {
        const std::vector<ProfileOutlinePart> base = ProfileOutlinePartsOf(rec.BaseProfile());
        const double s2 = rec.PurlinFacing() == 0 ? 1 : -1;
        // The base lies half its own depth from the first girt position: at 0.5 with h2 = 200 it
        // is at 0.4 for facing 0 and at 0.6 otherwise.
        const double o = w.pos[1] - s2 * w.h2 / 2000;
        const Vec3 A = At(At(w.q1, w.v, o), w.nc, -w.h1 / 2000), B = At(At(w.q2, w.v, o), w.nc, -w.h1 / 2000);
        if (!base.empty() && band.Holds(A.z))
            DrawSectionMember(SectionInMetres(base.front(), std::numbers::pi / 2), A, B, w.v, w.nc, w.u, member[0],
                              member[1], member[2]);
    }

    // The purlins, their connections and the tie rods between them. The
    // purlin's outline is the last one built, whose edge flags the cleats'
    // prisms take too.
    const std::vector<ProfileOutlinePart> purlinParts = ProfileOutlinePartsOf(rec.PurlinProfile());
    std::vector<Vec2> section;
    if (!purlinParts.empty()) section = SectionInMetres(purlinParts.front(), rec.PurlinFacing() == 0 ? std::numbers::pi : 0);
    const double web = w.Purlin.WebThickness;
    // A fifth of the purlin depth, in metres: 0.04 for h1 = 200. Rods run from -t at one purlin to
    // +t at the next, so they slant through the depth.
    double t = w.h1 / 5000;
    if (w.WorkingKind == 1 && rec.NormalOffset() < 0) t = -t;
    const double k = w.WorkingKind == 0 ? -1 : 1;
    Vec3 R1[3], R2[3];
    std::int32_t first = 0, last = 0;
    bool ridge = false;
    Vec3 Xa, Xb;
    for (std::int32_t i = 1; i <= w.PurlinCount; ++i) {
        const double p = w.pos[static_cast<std::size_t>(i)];
        const Vec3 Pa = At(w.c1, w.v, p), Pb = At(w.c2, w.v, p);
        // Rod points are worked out even for a girt that is not drawn, because the next rod starts
        // from them.
        if (lines > 0) {
            if (i == 1) {
                // Rods from the first purlin start 0.15 m inside its ends, not on the rod lines,
                // and so run diagonally to the second purlin.
                R1[0] = At(At(Pa, w.u, a2 + 0.15), w.n, t * k);
                R2[0] = At(At(Pb, w.u, -(0.15 + b2)), w.n, t * k);
            } else {
                R1[1] = At(Pa, w.u, seg - gap + a2);
                R2[1] = At(Pb, w.u, -(seg - gap + b2));
                R1[2] = At(R1[1], w.n, t);
                R2[2] = At(R2[1], w.n, t);
                R1[1] = At(R1[1], w.n, -t);
                R2[1] = At(R2[1], w.n, -t);
            }
        }
        // Only walls are clipped by height; a slope in view is drawn whole.
        const bool drawn = !(w.WorkingKind == 1 && !band.Holds(Pa.z));
        if (drawn) {
            if (first == 0) first = i;
            last = i;
            DrawSectionMember(section, At(w.q1, w.v, p), At(w.q2, w.v, p), w.v, w.n, w.u, member[0], member[1], member[2]);
            const auto m = static_cast<std::int32_t>(rec.LinkedCoverAtStart());
            if (i == 1 && rec.LinkedCoverAtStart() > 0 && w.StoredKind == 2 && m >= 1 && m <= CoverCount()) {
                const common::Plane plane = common::PlaneFromNormalPoint(StoredCoverNormal(m), Cover(m).P1());
                // Both ends must meet the linked cover's plane before the extra purlin is drawn
                // there. `ridge` then makes the cladding start from Xa and Xb.
                if (common::LinePlaneIntersect(plane, w.q1, w.v, Xa) && common::LinePlaneIntersect(plane, w.q2, w.v, Xb)) {
                    ridge = true;
                    DrawSectionMember(section, Xa, Xb, w.v, w.n, w.u, member[0], member[1], member[2]);
                }
            }
            DrawPurlinConnections(w, rec, i);
            // The rod starts at the previous purlin, so on a wall that end must be in the band
            // too.
            if (lines > 0 && i >= 2 && (w.WorkingKind == 0 || band.Holds(R1[0].z))) {
                DrawTieRod(R1[0], R1[2], w.v, web);
                // With a single line both rods end at the same point from the second purlin on, so
                // after i = 2 the R1 rod is enough.
                if (lines == 2 || i == 2) DrawTieRod(R2[0], R2[2], w.v, web);
            }
        }
        // The -t point of this purlin becomes the start of the next rod.
        if (i >= 2) R1[0] = R1[1], R2[0] = R2[1];
    }

    // The bracing and plates; in a storey view a wall cover of a building
    // of several storeys only where it reaches into the storey.
    bool bracing = true;
    if (View3D.StoreyLimitedView == 1 && w.WorkingKind == 1 && model::Model.StoreyCount > 1) {
        const std::int32_t D = Scene.BuildStorey;
        // With levels 3 and 6 the wall must start no higher than 6.5 and reach at least 2.5. The
        // bracing is then drawn whole, not clipped.
        bracing = StoreyLevel(D) + 0.5 >= w.p1.z && StoreyLevel(D - 1) - 0.5 <= w.p3.z;
    }
    if (bracing) DrawCoverBracing(w, rec);

    // The cladding sheets, strip by strip from purlin to purlin.
    if (first >= 1 && first < last && (Scene.View3DOptions & OptCoveringDrawing) != 0) {
        GlCalls& gl = Gl();
        const bool transparent = (Scene.View3DOptions & OptTransparentCover) != 0;
        const Rgb sheet = transparent ? (picked ? Rgb{0.55, 0.65, 0.75} : Rgb{0.45, 0.55, 0.55})
                                      : (picked ? Rgb{1.0, 0.9, 0.8} : Rgb{0.85, 1.0, 1.0});
        if (transparent) {
            gl.BlendFunc(glc::SrcAlpha, glc::SrcColor);
            gl.Enable(glc::Blend);
        }
        const Vec3 f1 = At(w.q1, w.nc, w.h1 / 2000 + 0.05), f2 = At(w.q2, w.nc, w.h1 / 2000 + 0.05);
        Vec3 S1 = At(f1, w.v, w.pos[static_cast<std::size_t>(first)] - 0.1);
        Vec3 S2 = At(f2, w.v, w.pos[static_cast<std::size_t>(first)] - 0.1);
        std::int32_t from = first + 1;
        if (ridge) {
            S1 = At(At(Xa, w.v, -0.1), w.nc, w.h1 / 1000 + 0.01);
            S2 = At(At(Xb, w.v, -0.1), w.nc, w.h1 / 1000 + 0.01);
            // The strip from the ridge to the first purlin comes in addition, hence one step
            // earlier.
            from = first;
        }
        for (std::int32_t l = from; l <= last; ++l) {
            const double p = w.pos[static_cast<std::size_t>(l)];
            // Strips overlap by 0.2 m: purlins at 0, 2 and 4 give -0.1 to 2.1 and 1.9 to 4.1. The
            // start of each is lowered by 0.01, which keeps it off the end of the one before.
            const Vec3 E1 = At(f1, w.v, p + 0.1), E2 = At(f2, w.v, p + 0.1);
            S1 = At(S1, w.nc, -0.01);
            S2 = At(S2, w.nc, -0.01);
            const double shade = 0.6 + 0.4 * SteelLight(S1, S2, E1);
            SteelColour(sheet, shade);
            gl.Begin(glc::Quads);
            SteelVertex(S1), SteelVertex(S2), SteelVertex(E2), SteelVertex(E1);
            gl.End();
            SteelColour(sheet, 0.9 * shade);
            gl.Begin(glc::Lines);
            // Later strips start beneath the one before, so only the first draws its starting
            // edge.
            if (l == from) SteelVertex(S1), SteelVertex(S2);
            SteelVertex(S2), SteelVertex(E2);
            SteelVertex(E1), SteelVertex(S1);
            SteelVertex(E1), SteelVertex(E2);
            gl.End();
            S1 = At(f1, w.v, p - 0.1);
            S2 = At(f2, w.v, p - 0.1);
        }
        // Blending is switched off inside the list, so that it does not carry over to what is
        // drawn next.
        if (transparent) gl.Disable(glc::Blend);
    }
    CloseMemberList();
}

}  // namespace

common::SteelProfileRecord SteelProfileRow(std::int32_t index) {
    // An index outside the table, such as 0 for no profile, gives a default record instead of a
    // read out of bounds.
    if (index < 1 || index > 5000) return {};
    return common::SteelProfiles.SteelProfileTable[index];
}

std::int32_t CoverPurlinCount(std::int32_t c) { return Prepare(c, 0).PurlinCount; }

// An index above 0 compiles that cover alone, without the storey filter, and leaves `listId`
// unchanged; otherwise all covers in view are built and `listId` ends at the last id used.
void BuildCoverLists(std::int32_t& listId, std::int32_t index) {
    if (index > 0) {
        if (index > CoverCount()) return;
        std::int32_t id = listId;
        if (static_cast<std::size_t>(index) < CoverListIds.Cover.size() && CoverListIds.Cover[static_cast<std::size_t>(index)] > 0)
            id = CoverListIds.Cover[static_cast<std::size_t>(index)];
        // A highlighted rebuild (the pick) raises the cover's highlight flag,
        // which the storey plan shares, only while its list is compiled
        // again, and puts its earlier value back.
        std::int16_t& flag = PlanMembers.Covers[index].Highlight;
        const std::int16_t earlier = flag;
        if (Scene.HighlightBuild >= 1) flag = 1;
        BuildOneCover(id, index, flag != 0);
        flag = earlier;
        return;
    }
    const std::int32_t count = CoverCount();
    // Clearing first leaves 0 for covers the filter drops. From listId 40, with covers 1 and 3 in
    // view, they take 41 and 42.
    CoverListIds.Cover.assign(static_cast<std::size_t>(count) + 1, 0);
    for (std::int32_t c = 1; c <= count; ++c) {
        if (!CoverInView(Cover(c))) continue;
        ++listId;
        CoverListIds.Cover[static_cast<std::size_t>(c)] = listId;
        BuildOneCover(listId, c, PlanMembers.Covers[c].Highlight != 0);
    }
}

}  // namespace virmon

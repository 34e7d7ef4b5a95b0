/*
 * Builds one display list per braced panel, holding its diagonals, their bolts and its connection
 * plates. The full build numbers the lists and remembers them per panel, and a later call for a
 * single panel draws into the remembered list again. For each panel a local frame is derived from
 * the four corners, then the level of the diagonals, and only then are the X or chevron members
 * and the plates drawn from that shared frame.
 */
#include "virmon/steel/braced_panels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/helpers/steel_profile_state.h"
#include "common/helpers/vectors.h"
#include "virmon/steel/cover_work.h"
#include "virmon/steel/profile_prism.h"
#include "virmon/steel/steel_faces.h"
#include "virmon/steel/steel_records.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/steel_bolt.h"

using common::Vec2;
using common::Vec3;

namespace virmon {

// List number by panel number, 0 for a panel without a list. The full build fills it and the
// rebuild of a single panel reads it.
BracedPanelListIdState BracedPanelListIds;

namespace {

const Rgb kPlate{1.0, 0.7, 0.4};

Vec3 At(const Vec3& p, const Vec3& d, double t) { return common::Vec3AddScaled(p, d, t); }
// Unit direction from b to a, in that order. Several trims below depend on this sign.
Vec3 Unit(const Vec3& a, const Vec3& b) {
    Vec3 d = common::Vec3Sub(a, b);
    common::Vec3Normalize(d);
    return d;
}

// Working frame of one panel: U runs from corner 1 to corner 2, V from corner 1 to corner 3, and
// corner 4 lies opposite corner 1. N is the panel normal, and m is the side of it on which levels
// are counted.
struct Panel {
    std::int32_t Id = 0, Number = 0;  // its list and its braced member number
    Vec3 c1, c2, c3, c4, U, V, N, m;
    bool Vertical = false;
    double t = 0, v = 0;  // plate thickness and the level of the diagonals along m, m
    float colour[3] = {0.8f, 1.0f, 0.6f};
    double bd = 0, boltLength = 40;
    std::int32_t bolts = 0;

    // A piece of outline part `part` turned by `turn`, with that part's own edges.
    void Member(const ProfileOutlinePart& part, double turn, const Vec3& A, const Vec3& B, const Vec3& w, const Vec3& d) const {
        DrawSectionMember(SectionInMetres(part, turn), A, B, w, m, d, colour[0], colour[1], colour[2], &part.Flags);
    }
    // The diameter is held in metres for spacing and goes back to mm here, while boltLength is in
    // mm throughout.
    void Bolt(const Vec3& head, const Vec3& aim) const { SteelBoltOfSize(Number, 0, bd * 1000, boltLength, 0, head, aim); }
    // A row of bolts from `from`, the first 2.5 diameters along `step`,
    // then every 3 diameters; each through the plate from its far face.
    void Row(const Vec3& from, const Vec3& step, double headOff, double aimOff) const {
        for (std::int32_t k = 0; k < bolts; ++k) {
            // With a 20 mm bolt and three in the row, the distances are 0.05, 0.11 and 0.17 m.
            const Vec3 p = At(from, step, (2.5 + 3.0 * k) * bd);
            Bolt(At(p, m, headOff), At(p, m, aimOff));
        }
    }
};

// The one outline X bracing draws: the profile's work polygon, which for a
// built-up profile holds its parts one after another, each point with its
// own part's edge flag.
ProfileOutlinePart WorkOutline(const std::vector<ProfileOutlinePart>& parts) {
    ProfileOutlinePart whole;
    for (const ProfileOutlinePart& part : parts) {
        whole.Points.insert(whole.Points.end(), part.Points.begin(), part.Points.end());
        whole.Flags.insert(whole.Flags.end(), part.Flags.begin(), part.Flags.end());
    }
    return whole;
}

// The first diagonal is cut at the crossing into two pieces and the second runs through whole.
// Trims 1 to 4 belong to the first, 5 and 6 to the second.
void XBracing(const Panel& p, const SteelBracingRecord& rec, const std::vector<ProfileOutlinePart>& parts,
              double h) {
    const ProfileOutlinePart outline = WorkOutline(parts);
    const double ob = rec.OffsetBottom(), ot = rec.OffsetTop(), ol = rec.OffsetLeft(), orr = rec.OffsetRight();
    const Vec3 A = At(At(At(p.c1, p.V, ob), p.U, ol), p.m, p.v);
    const Vec3 B = At(At(At(p.c4, p.V, -ot), p.U, -orr), p.m, p.v);
    // d points from B back to A. Moving inwards from A is therefore a negative step and from B a
    // positive one.
    const Vec3 d = Unit(A, B), w = common::Vec3UnitCross(d, p.m);
    const Vec3 C = common::Vec3Scale(common::Vec3Add(A, B), 0.5);
    const Vec3 A1 = At(A, d, -rec.Trim(1)), B1 = At(B, d, rec.Trim(4));
    // The gap around the middle C is trim 2 plus trim 3. On a 5 m diagonal with trims 1 and 2 of
    // 0.1 and 0.05, the first piece runs from 0.1 to 2.45 m.
    const Vec3 E = At(C, d, rec.Trim(2)), F = At(C, d, -rec.Trim(3));
    if (!parts.empty()) {
        // The member is moved sideways by half its depth while the bolt rows stay on the untouched
        // axis.
        auto shifted = [&](const Vec3& q) { return At(q, w, h / 2); };
        p.Member(outline, 0, shifted(A1), shifted(E), w, d);
        p.Member(outline, 0, shifted(F), shifted(B1), w, d);
    }
    const Vec3 back = common::Vec3Negate(d);
    // Each row starts at a cut end and steps into its own piece, so the direction alternates. The
    // heads sit on the plate's far face, at t above the diagonal level, and aim 20 mm back through
    // it.
    p.Row(A1, back, p.t, p.t - 0.02);
    p.Row(B1, d, p.t, p.t - 0.02);
    p.Row(E, d, p.t, p.t - 0.02);
    p.Row(F, back, p.t, p.t - 0.02);

    Vec3 A2 = At(At(At(p.c2, p.V, ob), p.U, -orr), p.m, p.v);
    Vec3 B2 = At(At(At(p.c3, p.V, -ot), p.U, ol), p.m, p.v);
    const Vec3 d2 = Unit(A2, B2), w2 = common::Vec3UnitCross(d2, p.m);
    // The direction was taken from the untrimmed ends. Trimming moves the points along that same
    // line, so d2 and w2 stay valid.
    A2 = At(A2, d2, -rec.Trim(5));
    B2 = At(B2, d2, rec.Trim(6));
    if (!parts.empty())
        p.Member(outline, -std::numbers::pi / 2, At(A2, w2, -h / 2), At(B2, w2, -h / 2), w2, d2);
    p.Row(A2, common::Vec3Negate(d2), p.t, p.t - 0.02);
    p.Row(B2, d2, p.t, p.t - 0.02);
    // One more bolt at the crossing, placed at the middle of the first diagonal.
    p.Bolt(At(C, p.m, p.t), At(C, p.m, -0.01));
}

// Two legs rise from the middle of the bottom edge to the top corners. The panel is not const
// because the bolt length is changed for these rows.
void ChevronBracing(Panel& p, const SteelBracingRecord& rec, const std::vector<ProfileOutlinePart>& parts, double h) {
    const double ob = rec.OffsetBottom(), ot = rec.OffsetTop(), ol = rec.OffsetLeft(), orr = rec.OffsetRight();
    const Vec3 Q1 = At(At(At(p.c1, p.V, ob), p.U, ol), p.m, p.v);
    const Vec3 Q2 = At(At(At(p.c2, p.V, ob), p.U, -orr), p.m, p.v);
    const Vec3 Q3 = At(At(At(p.c3, p.V, -ot), p.U, ol), p.m, p.v);
    const Vec3 Q4 = At(At(At(p.c4, p.V, -ot), p.U, -orr), p.m, p.v);
    const Vec3 M = common::Vec3Scale(common::Vec3Add(Q1, Q2), 0.5);
    // The chevron's own trims: 0.08 at the middle, 0.1 at the top corners.
    const common::SteelProfileRecord profile = SteelProfileRow(rec.ProfileIndex());
    double e = profile.WebThickness / 1000.0;
    const bool builtUp = profile.ProfileKind == 6;
    const common::ProfileGroupRecord* group =
        builtUp && profile.GroupNumber >= 0 && profile.GroupNumber <= 1000
            ? &common::SteelProfiles.ProfileGroupTable[profile.GroupNumber] : nullptr;
    p.boltLength = 50;
    // The leg to corner 4 comes first, and the sign mirrors the second leg's sideways shift. The
    // order matters: for a built-up profile the first leg may replace e, and the second leg uses
    // the value left there.
    for (const auto& [top, sign] : {std::pair{Q4, 1.0}, std::pair{Q3, -1.0}}) {
        const Vec3 d = Unit(M, top), w = common::Vec3UnitCross(d, p.m);
        const Vec3 A = At(M, d, -0.08), B = At(top, d, 0.1);
        const Vec3 As = At(A, w, sign * h / 2), Bs = At(B, w, sign * h / 2);
        for (std::size_t k = 0; k < parts.size(); ++k) {
            double turn = sign > 0 ? 0 : -std::numbers::pi / 2;
            if (builtUp) {
                turn = sign > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
                if (sign > 0 && group != nullptr) {
                    // PartIndex counts from 1, the outline parts from 0. When several rows are
                    // valid the last one sets e.
                    const std::int16_t row = group->PartIndex[static_cast<long>(k + 1)];
                    if (row >= 1 && row <= 5000) e = SteelProfileRow(row).WebThickness / 1000.0;
                }
            }
            p.Member(parts[k], turn, As, Bs, w, d);
        }
        // Heads and aims lie evenly about the diagonal level: a 10 mm plate and a 6 mm web give
        // 0.005 + 0.006 = 0.011 m to each side.
        p.Row(A, common::Vec3Negate(d), p.t / 2 + e, -(p.t / 2 + e));
        p.Row(B, d, p.t / 2 + e, -(p.t / 2 + e));
    }
}

void Plates(const Panel& p, const SteelBracingRecord& rec) {
    GlCalls& gl = Gl();
    for (std::int32_t j = 1; j <= rec.PlateCount(); ++j) {
        const PlatePointsRecord plate = rec.Plate(j);
        const std::int32_t k = plate.PointCount();
        if (k < 3 || k > 10) continue;
        // The last corner is put in front, so that sides i to i + 1 cover the whole outline
        // without a modulo. Four corners give 4, 1, 2, 3, 4. The coordinates are used as stored,
        // with no scaling from mm.
        std::vector<Vec2> ring{Vec2{plate.X(k), plate.Y(k)}};
        for (std::int32_t i = 1; i <= k; ++i) ring.push_back(Vec2{plate.X(i), plate.Y(i)});
        const Vec3 base = p.Vertical ? At(p.c1, p.m, p.v) : p.c1;
        // In both cases the plate fills the space from v to v + t along m. A panel that is not
        // vertical has v = -t, so its plate runs from the corner plane down to -t.
        const Vec3 back = At(base, p.m, p.Vertical ? p.t : -p.t);
        const std::vector<Vec3> f1 = PlaceSection(ring, base, p.U, p.V, p.N);
        const std::vector<Vec3> f2 = PlaceSection(ring, back, p.U, p.V, p.N);
        const std::vector<Vec2> outline(ring.begin() + 1, ring.end());
        // Index 0 holds the copied last corner, so the light and the faces start from index 1.
        SteelColour(kPlate, 0.6 + 0.4 * SteelLight(f1[1], f1[2], f1[3]));
        DrawFlatFace(outline, std::vector<Vec3>(f1.begin() + 1, f1.end()), glc::Polygon);
        DrawFlatFace(outline, std::vector<Vec3>(f2.begin() + 1, f2.end()), glc::Polygon);
        gl.Begin(glc::Quads);
        for (std::size_t i = 0; i < static_cast<std::size_t>(k); ++i) {
            SteelColour(kPlate, 0.6 + 0.4 * SteelLight(f1[i], f1[i + 1], f2[i + 1]));
            SteelVertex(f1[i]), SteelVertex(f1[i + 1]), SteelVertex(f2[i + 1]), SteelVertex(f2[i]);
        }
        gl.End();
        SteelColour(kPlate, 0.6);
        for (const std::vector<Vec3>* face : {&f1, &f2}) {
            gl.Begin(glc::Lines);
            for (std::size_t i = 1; i <= static_cast<std::size_t>(k); ++i) SteelVertex((*face)[i - 1]), SteelVertex((*face)[i]);
            gl.End();
        }
        gl.Begin(glc::Lines);
        for (std::size_t i = 1; i <= static_cast<std::size_t>(k); ++i) SteelVertex(f1[i]), SteelVertex(f2[i]);
        gl.End();
    }
}

void BuildOnePanel(std::int32_t id, std::int32_t number, bool highlighted) {
    const SteelBracingRecord rec = BracedPanel(number);
    Panel p;
    p.Id = id;
    p.Number = number;
    p.c1 = rec.Corner(1), p.c2 = rec.Corner(2), p.c3 = rec.Corner(3), p.c4 = rec.Corner(4);
    p.U = Unit(p.c2, p.c1);
    p.V = Unit(p.c3, p.c1);
    p.N = common::Vec3UnitCross(p.V, p.U);
    // Vertical means that corners 1 and 3 share exactly the same plan position; the smallest
    // difference makes the panel count as sloping.
    p.Vertical = std::fabs(p.c1.x - p.c3.x) + std::fabs(p.c1.y - p.c3.y) == 0;
    // For roof and floor panels the normal is turned upwards, so that negative levels lie below
    // the panel whatever the corner order.
    if (!p.Vertical && p.N.z < 0) p.N = common::Vec3Negate(p.N);

    RecordList(id, PickKind::BracedMember, number, common::Vec3Distance(p.c1, p.c4),
               (p.c1.x + p.c2.x + p.c3.x + p.c4.x) / 4, (p.c1.y + p.c2.y + p.c3.y + p.c4.y) / 4,
               (p.c1.z + p.c2.z + p.c3.z + p.c4.z) / 4);
    OpenMemberList(id);
    if (highlighted) p.colour[0] = 0.9f, p.colour[1] = 1.1f, p.colour[2] = 0.9f;
    p.t = rec.PlateThickness() / 1000.0;
    p.m = p.N;
    p.v = -p.t;
    if (p.Vertical) {
        // The sign of the eccentricity picks the side, its size the distance. With -0.05 and a 10
        // mm plate, m is turned round and v = 0.05 - 0.01 = 0.04, so the plate ends at 0.05 on
        // that side.
        if (rec.Eccentricity() >= 0) {
            p.v = rec.Eccentricity() - p.t;
        } else {
            p.m = common::Vec3Negate(p.N);
            p.v = -rec.Eccentricity() - p.t;
        }
    }
    p.bd = rec.BoltDiameter() / 1000.0;
    p.bolts = rec.BoltsPerGroup();
    const std::vector<ProfileOutlinePart> parts = ProfileOutlinePartsOf(rec.ProfileIndex());
    const double h = SteelProfileRow(rec.ProfileIndex()).ProfileDepth / 1000.0;
    // Kind 1 is the chevron; any other value is drawn as X bracing.
    if (rec.BracingKind() == 1) {
        ChevronBracing(p, rec, parts, h);
    } else {
        XBracing(p, rec, parts, h);
    }
    Plates(p, rec);
    CloseMemberList();
}

}  // namespace

// A positive `panel` rebuilds that one alone, and zero or less builds them all. The full build
// leaves listNumber at the last number it used.
void BuildSteelDetailLists(std::int32_t& listNumber, std::int32_t panel) {
    if (panel > 0) {
        // The count is tested first, so that no record beyond the last panel is read for its
        // storey.
        if (panel > BracedPanelCount() || !StoreyInView(BracedPanel(panel).Storey())) return;
        // Without a remembered list the caller's number is used as it stands and is not advanced.
        std::int32_t id = listNumber;
        if (static_cast<std::size_t>(panel) < BracedPanelListIds.Panel.size() &&
            BracedPanelListIds.Panel[static_cast<std::size_t>(panel)] > 0)
            id = BracedPanelListIds.Panel[static_cast<std::size_t>(panel)];
        BuildOnePanel(id, panel, Scene.HighlightBuild >= 1);
        return;
    }
    const std::int32_t count = BracedPanelCount();
    // Sized one larger because panels count from 1. Clearing it also drops the numbers of panels
    // that are no longer in view.
    BracedPanelListIds.Panel.assign(static_cast<std::size_t>(count) + 1, 0);
    for (std::int32_t k = 1; k <= count; ++k) {
        if (!StoreyInView(BracedPanel(k).Storey())) continue;
        // A hidden panel uses up no number. Starting from 40 with three panels and the second
        // hidden, the entries are 41, 0 and 42.
        ++listNumber;
        BracedPanelListIds.Panel[static_cast<std::size_t>(k)] = listNumber;
        BuildOnePanel(listNumber, k, false);
    }
}

}  // namespace virmon

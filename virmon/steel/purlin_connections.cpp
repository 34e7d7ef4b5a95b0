// The connections at the two ends of a purlin, where it meets the members
// at the side edges of its cover.

#include <numbers>

#include "common/helpers/vectors.h"
#include "virmon/steel/cover_work.h"
#include "virmon/steel/profile_prism.h"
#include "virmon/steel/steel_faces.h"
#include "virmon/view3d/steel_bolt.h"

using common::Vec2;
using common::Vec3;

namespace virmon {

namespace {

constexpr float kCleat[3] = {1.0f, 0.4f, 0.7f};

Vec3 At(const Vec3& p, const Vec3& d, double t) { return common::Vec3AddScaled(p, d, t); }

// What both ends of one purlin share while its connections are drawn. DrawPurlinConnections fills
// in the axis and the signed distances first, since the helpers read them as they stand at the
// call.
struct Connection {
    CoverWork& w;
    const CoverRecord& rec;
    std::vector<Vec2> A, B;  // the cleat outline as it comes and turned
    Vec3 wAxis;              // along the slope, towards the purlin's facing side
    // In metres: `ht` is the purlin depth, negative for cladding side 1; `hd` is half the depth,
    // negative on a wall with a negative normal offset; `g` is the distance of a cleat bolt from
    // the purlin end along u.
    double ht = 0, hd = 0, g = 0;

    // Inside this struct the name hides the record accessor Bolt(k).
    void Bolt(double d, double length, const Vec3& X, const Vec3& Y) const {
        SteelBoltOfSize(w.Index, 0, d, length, 0, X, Y);
    }
    // A bolt across the cleat, 8 mm either side of X along the slope.
    void CleatBolt(const Vec3& X) const { Bolt(12, 30, At(X, w.v, -0.008), At(X, w.v, 0.008)); }

    void Stub(const Vec3& T1, const Vec3& T2, const Vec3& a1) const {
        DrawSectionMember(A, T1, T2, a1, w.v, w.n, kCleat[0], kCleat[1], kCleat[2]);
    }
    // A piece 0.16 m long, centred on the purlin end T0, so that it reaches 0.08 m to either side
    // along u.
    void Cleat(const Vec3& T0) const {
        DrawSectionMember(B, At(T0, w.u, -0.08), At(T0, w.u, 0.08), wAxis, w.n, w.u, kCleat[0], kCleat[1], kCleat[2]);
    }

    // A bolt through the purlin of linked cover `linked`, from W0.
    void LinkBolt(float linked, const Vec3& W0) const {
        // The record holds the cover number as a float; it is cut to a whole number, and one
        // outside the table draws no bolt.
        const auto m = static_cast<std::int32_t>(linked);
        if (m < 1 || m > CoverCount()) return;
        const common::SteelProfileRecord Q = SteelProfileRow(Cover(m).PurlinProfile());
        const common::SteelProfileRecord& P = w.Purlin;
        // With a purlin 60 mm wide and a 3 mm web, the bolt sits 30 + 3 = 33 mm up the slope.
        const Vec3 W1 = At(At(W0, w.v, (P.ProfileWidth / 2.0 + P.WebThickness) / 1000), w.n, P.FlangeThickness / 1000.0);
        Bolt(12, 30, W1, At(W1, w.n, -Q.WebThickness / 1000.0 - 0.01));
    }
    // Half the depth of the linked cover's purlin in metres: the divisor 2000 halves and converts
    // at once, so 200 mm gives 0.1. An unknown cover gives 0.
    double LinkedDepth(float linked) const {
        const auto m = static_cast<std::int32_t>(linked);
        return m >= 1 && m <= CoverCount() ? SteelProfileRow(Cover(m).PurlinProfile()).ProfileDepth / 2000.0 : 0;
    }

    // Each column has two bolts, at 0.5 - 0.15 = 0.35 and 0.65 of the base member's depth: 70 and
    // 130 mm for a depth of 200. The columns stand 60 mm either side of the end, and a single-bolt
    // end keeps just the one named by `first`.
    void GirtBolts(std::int32_t i) const {
        const double hb2 = w.h2 / 1000, d1 = 0.5 * hb2, d2 = 0.15 * hb2;
        const Vec3 m = rec.NormalOffset() > 0 ? w.n : common::Vec3Negate(w.n);
        auto columns = [&](const Vec3& T0, double first, bool single) {
            for (const double c : {first, -first}) {
                Vec3 W = At(At(T0, w.u, c), wAxis, d1 - d2);
                Bolt(12, 40, At(W, m, 0.008), At(W, m, -0.02));
                W = At(W, wAxis, 2 * d2);
                Bolt(12, 40, At(W, m, 0.008), At(W, m, -0.02));
                if (single) break;
            }
        };
        columns(At(w.e1, w.v, w.pos[static_cast<std::size_t>(i)]), 0.06, (w.SingleBoltEnds & 1) != 0);
        columns(At(w.e2, w.v, w.pos[static_cast<std::size_t>(i)]), -0.06, (w.SingleBoltEnds & 2) != 0);
    }
};

}  // namespace

void PrepareCleatSections(CoverWork& w, const CoverRecord& rec) {
    // The angle the cleats and stubs are cut from; none when the list lacks it.
    const std::vector<ProfileOutlinePart> parts = ProfileOutlineParts("L 100x65x8");
    if (parts.empty()) return;
    // Sections turned by pi have both coordinates reversed; on a wall with a negative offset the
    // two angles cancel and B equals A.
    const bool negativeWall = w.WorkingKind == 1 && rec.NormalOffset() < 0;
    w.CleatA = SectionInMetres(parts.front());
    w.CleatB = SectionInMetres(parts.front(), (negativeWall ? -std::numbers::pi : 0) + std::numbers::pi);
}

// Each end gets either a stub with two bolts or a cleat connection, then perhaps a bolt to a
// linked cover's purlin. `i` counts from 1 to PurlinCount, as `pos` does.
void DrawPurlinConnections(CoverWork& w, const CoverRecord& rec, std::int32_t i) {
    Connection c{w, rec, {}, {}, w.v, 0, 0, 0};
    const bool negativeWall = w.WorkingKind == 1 && rec.NormalOffset() < 0;
    c.wAxis = rec.PurlinFacing() == 0 ? common::Vec3Negate(w.v) : w.v;
    const double h1 = w.h1 / 1000;
    c.ht = rec.CladdingSide() == 1 ? -h1 : h1;
    c.hd = h1 / 2;
    const std::int32_t gauge = rec.CleatBoltGaugeMm() == 0 ? 40 : rec.CleatBoltGaugeMm();
    c.g = gauge / 1000.0;

    // The first girt of a wall with a base member is bolted straight to it and gets no cleats.
    // This returns before the axis is reversed below, so GirtBolts works with the axis as the
    // purlin facing gives it.
    if (w.WorkingKind == 1 && i == 1 && rec.BaseProfile() >= 1 && w.StoredKind != 2) {
        c.GirtBolts(i);
        return;
    }
    if (negativeWall) {
        c.wAxis = common::Vec3Negate(c.wAxis);
        c.hd = -c.hd;
    }
    c.A = w.CleatA;
    c.B = w.CleatB;
    const double at = w.pos[static_cast<std::size_t>(i)];
    const std::int32_t stubs = rec.StubEnds();

    // The start end.
    Vec3 T0 = At(w.e1, w.v, at);
    if (stubs & 1) {
        const Vec3 T1s = At(T0, w.u, rec.StubOffsetAtStart());
        const Vec3 T2 = At(T1s, w.n, rec.LinkValueAtStart());
        c.Stub(At(T1s, w.n, c.ht), T2, common::Vec3Negate(w.u));
        const Vec3 W = At(T1s, w.u, c.g);
        // The factors 0.6 and 1.4 of half the depth are 0.3 and 0.7 of the whole: 60 and 140 mm
        // for a 200 mm purlin.
        c.CleatBolt(At(W, w.n, 0.6 * c.hd));
        c.CleatBolt(At(W, w.n, 1.4 * c.hd));
    } else {
        c.Cleat(T0);
        c.CleatBolt(At(At(T0, w.u, c.g), w.n, c.hd));
        if ((w.SingleBoltEnds & 1) == 0) c.CleatBolt(At(At(T0, w.u, -c.g), w.n, c.hd));
    }
    // For a link value of -0.3 and a linked purlin 200 mm deep, the bolt starts at 0.1 - 0.3 =
    // -0.2 m along u from the end.
    if (rec.LinkedCoverAtStart() > 0 && w.WorkingKind == 0 && rec.LinkValueAtStart() < 0)
        c.LinkBolt(rec.LinkedCoverAtStart(), At(T0, w.u, c.LinkedDepth(rec.LinkedCoverAtStart()) + rec.LinkValueAtStart()));

    // The end end, mirrored along u.
    T0 = At(w.e2, w.v, at);
    if (stubs & 2) {
        const Vec3 T1s = At(T0, w.u, -rec.StubOffsetAtEnd());
        const Vec3 T2 = At(T1s, w.n, rec.LinkValueAtEnd());
        c.Stub(At(T1s, w.n, c.ht), T2, w.u);
        const Vec3 W = At(T1s, w.u, -c.g);
        c.CleatBolt(At(W, w.n, 0.6 * c.hd));
        c.CleatBolt(At(W, w.n, 1.4 * c.hd));
    } else {
        bool oneBolt = false;
        // Clearing the working bit brings the cleat back, while `oneBolt` still holds it to one
        // bolt. The test reads the record, not the working bits, because the first purlin to pass
        // here clears those for the later ones too.
        if (w.StoredKind == 2 && (rec.SingleBoltEnds() & 2) != 0) {
            w.SingleBoltEnds &= ~2;
            oneBolt = true;
        }
        if ((w.SingleBoltEnds & 2) == 0) c.Cleat(T0);
        c.CleatBolt(At(At(T0, w.u, -c.g), w.n, c.hd));
        if ((w.SingleBoltEnds & 2) == 0 && !oneBolt) c.CleatBolt(At(At(T0, w.u, c.g), w.n, c.hd));
    }
    if (rec.LinkedCoverAtEnd() > 0 && w.WorkingKind == 0 && rec.LinkValueAtEnd() < 0)
        c.LinkBolt(rec.LinkedCoverAtEnd(), At(T0, w.u, -(rec.LinkValueAtEnd() + c.LinkedDepth(rec.LinkedCoverAtEnd()))));
}

}  // namespace virmon

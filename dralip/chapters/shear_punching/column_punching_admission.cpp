/*
 * Decides whether a column gets a punching check and with which thickness, effective depth and
 * side members. The index first lists the beams by column; its result for one column is the member
 * list of the admission. That function collects the framing members, filters them by level,
 * settles the thickness, applies the column head and marks the faces with slab. An early return
 * leaves Admitted unset although other fields are already filled.
 */
#include "dralip/chapters/shear_punching/column_punching_admission.h"

#include <algorithm>

namespace dralip::shear_punching {

FramingMemberIndex::FramingMemberIndex(std::vector<BeamAtColumn> beams) : beams_(std::move(beams)) {
    for (std::size_t i = 0; i < beams_.size(); ++i) {
        const BeamAtColumn& b = beams_[i];
        if (b.StartColumn == b.EndColumn) continue;
        // Column number 0 means no column. A beam from 5 to 8 is listed under both.
        if (b.StartColumn != 0) byColumn_[b.StartColumn].push_back(i);
        if (b.EndColumn != 0) byColumn_[b.EndColumn].push_back(i);
    }
}

std::vector<const BeamAtColumn*> FramingMemberIndex::AtColumn(std::int32_t columnNumber) const {
    std::vector<const BeamAtColumn*> out;
    const auto it = byColumn_.find(columnNumber);
    if (it == byColumn_.end()) return out;
    // The pointers refer into beams_, so they are valid only while this index lives.
    for (const std::size_t i : it->second) out.push_back(&beams_[i]);
    return out;
}

std::int32_t FramingSide(bool atStart, std::int32_t memberAxis) {
    // Axis 2001 gives side 2 at the beam's start and 4 at its end; axis 1001 gives 3 and 1.
    const bool second = memberAxis > 1999;
    if (atStart) return second ? 2 : 3;
    return second ? 4 : 1;
}

PunchingAdmission AdmitColumnPunching(const AdmissionColumn& col, std::span<const BeamAtColumn* const> members,
                                      const AdmissionOptions& opt) {
    PunchingAdmission a;
    // The beam pass, with the level range of the strips.
    double high = 0, low = 0;
    // The range starts as 0 to 0 and so always contains level 0; strips at -0.5 and 0.3 give -0.5
    // to 0.3.
    const auto widen = [&](double v) {
        if (v > high) high = v;
        else if (v < low) low = v;
    };
    const auto byBeam = [&](std::int32_t beam) -> const BeamAtColumn* {
        for (const BeamAtColumn* b : members)
            if (b->Beam == beam) return b;
        return nullptr;
    };
    for (const BeamAtColumn* bp : members) {
        const BeamAtColumn& b = *bp;
        if (b.StartColumn == b.EndColumn) continue;
        const double hs = b.SlabBeside;
        const bool close = b.StirrupSpacing < 0.5 * b.Height || b.StirrupSpacing < 0.75 * hs;
        for (const bool atStart : {true, false}) {
            if ((atStart ? b.StartColumn : b.EndColumn) != col.ColumnNumber) continue;
            if (b.Real && (b.Height >= 2 * hs || close)) a.StirrupedConnection = true;
            if (!b.Real) widen(atStart ? b.StartLevel : b.EndLevel);
            const std::int32_t side = FramingSide(atStart, b.MemberAxis);
            a.Members.push_back({b.Beam, side, b.Real, atStart});
            if (!b.Real) a.HStrip = b.Height;
            else a.HBeamSlab = hs;
            a.MaxBeamHeight = std::max(a.MaxBeamHeight, b.Height);
            // A later member on the same side replaces the earlier one.
            a.SideMember[std::size_t(side)] = b.Beam;
            if (b.Real) a.RealBeamSideMember[std::size_t(side)] = b.Beam;
        }
    }
    a.h = a.HStrip;
    if (a.h == 0 && opt.BeamSupported == 1 && a.HBeamSlab > 0) a.h = a.HBeamSlab;
    // The level filter; the kept real beams name the real-beam sides again.
    std::vector<FramingMember> kept;
    a.RealBeamSideMember = {};
    for (const FramingMember& m : a.Members) {
        // The lookup cannot fail, as each entry was made from this same list. Only real beams can
        // drop out, since the strips set the range.
        const BeamAtColumn* b = byBeam(m.Beam);
        const double level = m.AtStart ? b->StartLevel : b->EndLevel;
        if (level < low || level > high) continue;
        kept.push_back(m);
        if (m.Real) a.RealBeamSideMember[std::size_t(m.Side)] = m.Beam;
    }
    a.Members = std::move(kept);
    // The slab search around a column without a thickness yet: a column
    // found on a slab skips the admission rule, even when that slab's
    // thickness is 0 (its beams then give the thickness below).
    const bool found = a.h == 0 && col.SlabSearchFound;
    if (found) a.h = col.SlabSearchThickness;
    if (!found) {
        const bool connection = col.WallJoinCount > 1 || a.StirrupedConnection;
        if (a.h == 0 || a.Members.empty() || (connection && opt.BeamSupported == 0)) return a;
    }
    // The column head.
    const double th = col.HeadKind != 0 ? col.HeadThickness : 0;
    double wh = col.HeadWidth;
    if (wh == 0 && col.HeadKind > 2) wh = col.HeadLength;
    double lh = col.HeadLength;
    // The head projects equally on all faces: width 40, depth 60 and head width 100 give a length
    // of 120, 30 beyond each face.
    if (col.HeadKind == 1 || col.HeadKind == 2) lh = wh - col.Width + col.Depth;
    if (a.h == 0 && a.HBeamSlab == 0) return a;
    if (a.h != 0 && th > 0) {
        const double b = col.Width, h = a.h;
        // With h 30, width 40 and head width 100, 2 * 30 + 40 reaches 100: h stays and the limit
        // becomes 120. Where the head reaches further, its thickness is added to h.
        const bool wide = col.Kind == 1 ? (2 * h + b >= wh || 2 * h + col.Depth >= lh) : col.Kind == 2 ? 2 * h + b >= wh : false;
        if (wide) a.HeadWidthLimit = wh - b + 2 * h;
        else a.h += th;
    }
    // With a 15 slab, a beam height of 40 is taken as it is, while 50 gives 45.
    if (a.h == 0)
        a.h = a.HBeamSlab < a.MaxBeamHeight && a.MaxBeamHeight < 3 * a.HBeamSlab ? a.MaxBeamHeight : 3 * a.HBeamSlab;
    // Slab beside the crossing members stands for the faces without one.
    std::array<std::int32_t, 5>& sm = a.SideMember;
    int A = 0, B = 0, C = 0, D = 0;
    const auto slabs = [&](std::int32_t beam, int& first, int& second) {
        if (beam <= 0) return;
        const BeamAtColumn* b = byBeam(beam);
        if (b == nullptr) return;
        if (b->SlabSide1 > 0) first = 1;
        if (b->SlabSide2 > 0) second = 1;
    };
    // Both lookups come before the fills below, because a filled-in 1 marks slab and would
    // otherwise be looked up as beam 1.
    if (sm[4] == 0 || sm[2] == 0) slabs(sm[1], A, B), slabs(sm[3], A, B);
    if (sm[1] == 0 || sm[3] == 0) slabs(sm[4], C, D), slabs(sm[2], C, D);
    if (sm[4] == 0) sm[4] = A;
    if (sm[2] == 0) sm[2] = B;
    if (sm[1] == 0) sm[1] = C;
    if (sm[3] == 0) sm[3] = D;
    // Exactly 40 still takes Cover1.
    a.d = a.h - (a.h > 40 ? opt.Cover2 : opt.Cover1);
    a.Admitted = true;
    return a;
}

std::string PunchingTitleLine(const std::string& letter, const std::string& label, const std::string& text) {
    // The label always fills seven characters: shorter ones are padded, longer ones cut.
    return letter + (label + std::string(8, ' ')).substr(0, 7) + text;
}

}  // namespace dralip::shear_punching

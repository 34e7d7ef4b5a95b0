#pragma once
// The members at a column's top joint as the punching check finds them: each
// beam's side and end at the column, the slab and slab-beam depths they give,
// whether a beam of close stirrups or of twice the slab's depth calls for the
// check's note, and the members within the slab beams' levels.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"

namespace virmon {

struct PunchingMemberAt {
    std::int32_t Beam = 0, Side = 0;
    bool AtStart = false, Real = false;
    double Level = 0;
    const model::BeamRecord* Record = nullptr;
};

struct PunchingMembersFound {
    // Of the beams at the joint (Any: there was one), those within the slab
    // beams' levels, in their order.
    bool Any = false;
    std::vector<PunchingMemberAt> List;
    double Hs = 0, H = 0;  // the slab's and the slab beams' depth (H the slab's with flat-slab punching)
    bool Note = false;     // a real beam of close stirrups or twice the slab's depth
    std::array<std::int32_t, 5> SideMember{};  // sides 1..4: the last member there, 0 none
    std::array<bool, 5> SideBeamMark{};        // a real beam of the list lies there
};

// The members of joint `topJoint` from `atJoint` (BeamsAtJoint's): the beams'
// records by `beamOf` (each called once, all before the first `barOf`; they
// stay in place through the check), their bar records by `barOf` (valid till
// the next call). `flatSlab`: real beams carry flat-slab punching too.
template <class BeamOf, class BarOf>
void FindPunchingMembers(std::span<const std::int32_t> atJoint, std::int32_t topJoint, bool flatSlab,
                         const BeamOf& beamOf, const BarOf& barOf, PunchingMembersFound& out) {
    using BR = model::BeamRecord;
    using KR = model::BeamRebarRecord;
    using model::sheetfields::EndJoint;
    using model::sheetfields::StartJoint;
    const model::ProjectModel& m = model::Model;
    const auto slabThickness = [&m](std::int32_t slab) {
        return slab >= 1 && slab <= m.FloorCount ? m.FloorTable[slab].V2 : 0;
    };
    std::vector<PunchingMemberAt>& list = out.List;
    list.reserve(atJoint.size());
    for (const std::int32_t b : atJoint) {
        PunchingMemberAt& mb = list.emplace_back();
        mb.Beam = b;
        mb.Real = b <= m.BeamCount;
        mb.Record = &beamOf(b);
    }
    out.Any = !list.empty();
    double hs = 0, h = 0, lo = 0, hi = 0;
    bool anySlabBeam = false;
    for (PunchingMemberAt& mb : list) {
        const std::int32_t b = mb.Beam;
        const KR& kr = barOf(b);
        double hsm = slabThickness(mb.Record->Get(BR::LeftSlab));
        if (mb.Record->Get(BR::RightSlab) >= 1) hsm = slabThickness(mb.Record->Get(BR::RightSlab));
        const double s = kr.Get(KR::StirrupSpacing2) >= 1 ? kr.Get(KR::StirrupSpacing2) : kr.Get(KR::StirrupSpacing);
        const double depth = m.BeamTable[b].Depth;
        const bool close = s < 0.5 * depth || s < 0.75 * hsm;
        for (const bool start : {true, false}) {
            const std::int32_t joint = start ? StartJoint(b) : EndJoint(b);
            if (joint != topJoint) continue;
            if (mb.Real) {
                if (close || depth >= 2 * hsm) out.Note = true;
            } else {
                const double v = start ? m.BeamTable[b].StartLevel : m.BeamTable[b].EndLevel;
                if (!anySlabBeam) lo = hi = v;
                lo = std::min(lo, v), hi = std::max(hi, v);
                anySlabBeam = true;
            }
            mb.AtStart = start;
        }
        mb.Level = mb.AtStart ? m.BeamTable[b].StartLevel : m.BeamTable[b].EndLevel;
        if (mb.Real) hs = hsm;
        else h = depth;
        const bool firstFamily = m.BeamTable[b].LineAxis < 2000;
        mb.Side = firstFamily ? (mb.AtStart ? 3 : 1) : (mb.AtStart ? 2 : 4);
        out.SideMember[static_cast<std::size_t>(mb.Side)] = b;
    }
    if (h == 0 && flatSlab && hs > 0) h = hs;
    out.Hs = hs, out.H = h;
    // The members within the slab beams' levels, in their order, kept in place.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        PunchingMemberAt& mb = list[i];
        if (!(mb.Level >= lo && mb.Level <= hi)) continue;
        if (mb.Real) out.SideBeamMark[static_cast<std::size_t>(mb.Side)] = true;
        if (kept != i) list[kept] = mb;
        ++kept;
    }
    list.resize(kept);
}

}  // namespace virmon

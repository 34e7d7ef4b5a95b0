#include "dralip/chapters/joints/joint_beam_index.h"

#include <algorithm>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::joints {

JointBeamIndexState JointBeamIndex;

namespace {
const JointBeamFields NoBeam{};
}  // namespace

void ResetJointBeamIndex() { JointBeamIndex = JointBeamIndexState{}; }

void EnsureJointBeamIndex() {
    JointBeamIndexState& s = JointBeamIndex;
    if (s.Ready) return;
    using BR = model::BeamRecord;
    const model::ProjectModel& m = model::Model;
    // The rows up to the first empty one.
    std::int32_t n = 0;
    while (n < 30000 && decltype(m.BeamTable)::InRange(n + 1) && m.BeamTable[n + 1].Number != 0) ++n;
    s.Beams.assign(static_cast<std::size_t>(n) + 1, JointBeamFields{});
    std::int32_t top = 0;
    if (rt::Files.IsOpen(model::BeamFileNo)) {
        BR r;
        for (std::int32_t L = 1; L <= n; ++L) {
            rt::Get(model::BeamFileNo, L, r);
            JointBeamFields& f = s.Beams[static_cast<std::size_t>(L)];
            f.EndNode1 = r.Get(BR::StartNode);
            f.EndNode2 = r.Get(BR::EndNode);
            f.SupportCase = r.Get(BR::EndCondition);
            f.KindCode2 = r.Get(BR::ColumnOnBeam);
            f.PanelMark = r.Get(BR::PanelRecord);
            f.PreviousSegment = r.Get(BR::PreviousSpan);
            f.NextSegment = r.Get(BR::NextSpan);
            top = std::max({top, f.EndNode1, f.EndNode2});
        }
    }
    s.JointStart.assign(static_cast<std::size_t>(top) + 2, 0);
    const auto each = [&](auto&& add) {
        for (std::int32_t L = 1; L <= n; ++L) {
            const JointBeamFields& f = s.Beams[static_cast<std::size_t>(L)];
            if (f.EndNode1 == f.EndNode2) continue;
            if (f.EndNode1 > 0) add(f.EndNode1, L);
            if (f.EndNode2 > 0) add(f.EndNode2, L);
        }
    };
    each([&](std::int32_t j, std::int32_t) { ++s.JointStart[static_cast<std::size_t>(j) + 1]; });
    for (std::size_t j = 1; j < s.JointStart.size(); ++j) s.JointStart[j] += s.JointStart[j - 1];
    s.BeamsOfJoint.assign(static_cast<std::size_t>(s.JointStart.back()), 0);
    std::vector<std::int32_t> fill(s.JointStart.begin(), s.JointStart.end() - 1);
    each([&](std::int32_t j, std::int32_t L) { s.BeamsOfJoint[static_cast<std::size_t>(fill[static_cast<std::size_t>(j)]++)] = L; });
    s.Ready = true;
}

BeamRowRange BeamsAtJoint(std::int32_t joint) {
    EnsureJointBeamIndex();
    const JointBeamIndexState& s = JointBeamIndex;
    if (joint <= 0 || static_cast<std::size_t>(joint) + 1 >= s.JointStart.size() || s.BeamsOfJoint.empty()) return {};
    const std::int32_t* base = s.BeamsOfJoint.data();
    return {base + s.JointStart[static_cast<std::size_t>(joint)], base + s.JointStart[static_cast<std::size_t>(joint) + 1]};
}

const JointBeamFields& JointBeam(std::int32_t beam) {
    const JointBeamIndexState& s = JointBeamIndex;
    if (beam < 1 || static_cast<std::size_t>(beam) >= s.Beams.size()) return NoBeam;
    return s.Beams[static_cast<std::size_t>(beam)];
}

}  // namespace dralip::joints

/*
 * Reads the beam records once into a table indexed by beam row and serves their fields next to the
 * beam ranges of the shared joint index. BeamsAtJoint builds both on demand, while JointBeam only
 * reads the table, so a build has to come before it. A reset clears both, and references handed
 * out by JointBeam must not be kept across it.
 */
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

void ResetJointBeamIndex() {
    JointBeamIndex = JointBeamIndexState{};
    engineering::ResetJointIndex();
}

void EnsureJointBeamIndex() {
    JointBeamIndexState& s = JointBeamIndex;
    if (s.Ready) return;
    using BR = model::BeamRecord;
    const model::ProjectModel& m = model::Model;
    // The rows of the joint index: every row in use.
    const std::int32_t n = std::max<std::int32_t>(0, std::min<std::int32_t>(m.BeamTotal, 30001));
    s.Beams.assign(static_cast<std::size_t>(n) + 1, JointBeamFields{});
    // With the file closed the rows stay zero, yet the index still counts as ready.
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
            f.StartColumn = r.Get(BR::StartColumn);
            f.EndColumn = r.Get(BR::EndColumn);
        }
    }
    engineering::EnsureJointIndex();
    s.Ready = true;
}

engineering::JointBeamRange BeamsAtJoint(std::int32_t joint) {
    EnsureJointBeamIndex();
    return engineering::BeamsAtJoint(joint);
}

const JointBeamFields& JointBeam(std::int32_t beam) {
    const JointBeamIndexState& s = JointBeamIndex;
    // Before the build the table is empty, so any row gets the zero record.
    if (beam < 1 || static_cast<std::size_t>(beam) >= s.Beams.size()) return NoBeam;
    return s.Beams[static_cast<std::size_t>(beam)];
}

}  // namespace dralip::joints

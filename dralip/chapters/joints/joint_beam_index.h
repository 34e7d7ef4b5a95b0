#pragma once
// The beams of every joint: what the joint checks take of each ".BEA"
// record, from one pass over the beam records, and for each joint the beam
// rows whose first or second end lies on it, in beam-table order, from the
// shared joint index (engineering/joints/joint_index.h) that the clear
// heights use too. Beams whose two ends share one joint belong to no joint.
// Built when a check first asks for it; ResetJointBeamIndex makes the next
// ask build both again (a print run starts with it). Tests reset it the
// same way.

#include <cstdint>
#include <vector>

#include "engineering/joints/joint_index.h"

namespace dralip::joints {

struct JointBeamFields {
    std::int32_t EndNode1 = 0, EndNode2 = 0;
    std::int32_t SupportCase = 0;
    std::int32_t KindCode2 = 0;
    std::int32_t PanelMark = 0;
    std::int32_t PreviousSegment = 0, NextSegment = 0;
    std::int32_t StartColumn = 0, EndColumn = 0;
};

struct JointBeamIndexState {
    bool Ready = false;
    std::vector<JointBeamFields> Beams;            // by beam row; 0 unused
};

extern JointBeamIndexState JointBeamIndex;

void ResetJointBeamIndex();
void EnsureJointBeamIndex();

// The beam rows at joint J in table order (empty for an unknown joint).
engineering::JointBeamRange BeamsAtJoint(std::int32_t joint);

// The fields of beam row L (zeros for a row outside the index).
const JointBeamFields& JointBeam(std::int32_t beam);

}  // namespace dralip::joints

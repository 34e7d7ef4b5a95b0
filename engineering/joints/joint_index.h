#pragma once
// The beams of every joint of the project, and the lists the members' clear
// heights go through, built once per project from the prepared beam joints
// and the model tables (one pass over the foundation file). Both programs
// use the same index: the viewer's checks and the printed chapters.
// Tests and a newly loaded project reset it with ResetJointIndex.

#include <cstdint>
#include <vector>

namespace engineering {

struct JointIndexState {
    bool Ready = false;
    // The beams of joint j are BeamsOfJoint[JointStart[j] .. JointStart[j + 1]
    // - 1], in table order; a beam whose two ends share one joint belongs to
    // none.
    std::vector<std::int32_t> JointStart;
    std::vector<std::int32_t> BeamsOfJoint;
    // The walls of the wall table by the storey they stand in (1..100; an
    // entry's storey value is the storey below) and, by beam, the openings
    // under wall-panel beams (window kind 2), each list in table order;
    // by beam the windows of the infill standing on it (kind 1) and by wall
    // of the wall table its own windows (kind 0).
    std::vector<std::vector<std::int32_t>> WallsOfStorey;
    std::vector<std::vector<std::int32_t>> PanelBeamOpenings;
    std::vector<std::vector<std::int32_t>> InfillBeamOpenings;
    std::vector<std::vector<std::int32_t>> WallOpenings;
    // By vertical member, the foundation records of the continuous footings
    // and tie beams that name it as one of their two columns, in file order;
    // and the floor slabs of storey 0, in table order.
    std::vector<std::vector<std::int32_t>> FoundationsOfMember;
    std::vector<std::int32_t> GroundSlabs;
};

extern JointIndexState JointIndex;

// Builds the index afresh from the loaded project.
void BuildJointIndex();
// Builds it when it does not stand for the project loaded.
void EnsureJointIndex();
// The next ask builds it again.
void ResetJointIndex();

// The beam rows at joint j in table order (empty for an unknown joint).
struct JointBeamRange {
    const std::int32_t* First = nullptr;
    const std::int32_t* Last = nullptr;
    const std::int32_t* begin() const { return First; }
    const std::int32_t* end() const { return Last; }
};
JointBeamRange BeamsAtJoint(std::int32_t joint);

}  // namespace engineering

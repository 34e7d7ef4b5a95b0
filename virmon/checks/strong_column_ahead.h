#pragma once
// The strong-column run over the columns with the beams of each top joint
// (which beams the check takes, their directions and the steel of their
// faces) worked out ahead on other threads from the held beam records and
// a copy of the beams' ".KMX" records made before the walk. The walk writes
// the strong-column flags of those records as it goes: a joint's check
// takes the beams made ahead only when the column's joint and every ".KMX"
// record they were summed from are, but for those flags, what the threads
// read, and their directions on the column's axes when its angle is the
// one the threads took; the capacities and the rest are worked out at its
// turn.

#include <cstdint>
#include <memory>
#include <vector>

#include "engineering/joints/strong_column_joint_core.h"
#include "model/results/records.h"

namespace virmon {

// The beams of one joint worked out ahead.
struct StrongJointBeamsAhead {
    std::vector<engineering::StrongJointBeamFaces> Faces;
    std::int32_t LastBeam = 0;  // the last ".BEA" record the gathering read, 0 none
    // That record as the threads read it (the walk writes no beam record):
    // null when none.
    const model::BeamRecord* LastRecord = nullptr;
    // The member's section angle (degrees) as its check takes it, and each
    // beam's direction and shares on the member's axes at that angle.
    double AngleDegrees = 0;
    std::vector<engineering::StrongJointShares> Shares;
};

// While it lives, the beams of the top joints of columns 1..members are
// worked out side by side (unless CheckRuns.StrongJointsSideBySide is off,
// the joint index is not kept, the beam files are not held or no thread
// starts). Made on the run's thread before its walk; a run made meanwhile
// takes this one's.
class StrongJointsAhead {
public:
    explicit StrongJointsAhead(std::int32_t members);
    // With the columns' top joints as the walk's start reads them (entry i
    // column i's, entry 0 unused) in hand: not read again.
    StrongJointsAhead(std::int32_t members, std::vector<std::int32_t> topJoints);
    ~StrongJointsAhead();
    StrongJointsAhead(const StrongJointsAhead&) = delete;
    StrongJointsAhead& operator=(const StrongJointsAhead&) = delete;

    // Waits (at most `seconds`) until the threads have been at every joint;
    // true when they have.
    bool WaitForTheThreads(double seconds);
    // The run that made this one begins its walk now, no ".KMX" record
    // written since the threads' copy was read: a beam whose kept copy is
    // not read yet will read the bars of the threads' copy, so its bars are
    // not compared at their take, only after a write (WriteJointBeamRebar).
    void WalkBegins();

    struct Run;

private:
    std::unique_ptr<Run> run_;
};

// The beams made ahead for the check of `member` at joint J with the
// options given, or nullptr when the check gathers them itself: no run
// ahead, another thread, a joint or option other than the threads', a
// joint they could not do (a curved beam), or a ".KMX" record changed
// since they read it.
const StrongJointBeamsAhead* StrongJointBeamsAheadFor(std::int32_t member, std::int32_t J, bool panelFilter,
                                                      bool cantileversOut, bool neighbourTopBars);

// Beam i's ".KMX" record is about to be written with `now`
// (WriteJointBeamRebar): the beams made ahead are compared with it again
// unless `now` holds the bars the threads read.
void StrongJointBarsWritten(std::int32_t i, const model::BeamRebarRecord& now);

}  // namespace virmon

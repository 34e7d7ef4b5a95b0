#pragma once
// Combined shear and torsion of a beam line: the 14 combination rows at the
// line's two ends, the stirrup and torsion-bar redesign written back into
// ".KMX", and in report mode the combination table with its summary lines
// in the pending report list (the beam sheets show it).
// Tests reset the state with `BeamShearTorsion = BeamShearTorsionState{}`.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engineering/capacity/beam_flanges.h"
#include "platform/rt/kept_threads.h"

namespace virmon {

struct BeamShearTorsionState {
    // cm²/cm: the governing required stirrup area per spacing of the beam
    // line last checked; the beam reinforcement editors compare with it.
    double RequiredStirrupRatio = 0;
};

extern BeamShearTorsionState BeamShearTorsion;

// The state the check leaves on this thread: BeamShearTorsion, or the copy
// of a thread that checks lines ahead of the beam run's walk (set there for
// the time of its work).
inline thread_local BeamShearTorsionState* BeamShearTorsionOfThread = nullptr;
inline BeamShearTorsionState& BeamShearTorsionInWork() {
    return BeamShearTorsionOfThread ? *BeamShearTorsionOfThread : BeamShearTorsion;
}

// The line of beam element `beam`: mode 0 checks, redesigns and rebuilds
// the report list; any other mode checks and redesigns only. Sets the
// shared design strengths of the member in work and leaves the line's
// first and last element in BeamLine.
void ReportBeamShearTorsion(std::int32_t beam, std::int32_t mode);

// BeamShearTorsion.RequiredStirrupRatio.
double RequiredStirrupRatio();

// The beam line through element `beam`: its first and last element and the
// inner support lengths at its two outer ends (m). Also left in
// BeamLine.ChainFirst and BeamLine.ChainLast.
struct BeamLineEnds {
    std::int32_t First = 0, Last = 0;
    double OuterLeft = 0, OuterRight = 0;
};
BeamLineEnds FindBeamLineEnds(std::int32_t beam);

// While it lives, the lines of a walk of every line's check in mode 1 (the
// beam run's: beam 1 first, each call skipping over the line it checked)
// have their ends worked out on the calling thread when it is made, and their
// clear spans and slab flanges on one thread beside the walk, from the beam
// records as they stand when it is made; each line's check takes them at its
// turn instead of working them out again (the span and flanges when the
// thread has reached the line, else it works them out itself). It is made
// just before that walk, with ".BEA" held, and lives no longer: the checks
// write ".KMX" only, so the records the ends and spans are worked out from
// stand as they were; the flanges are taken only when the side slabs and end
// condition of the beam's record at its turn are those they were worked out
// for. With ".KMX" held too, the checks themselves (those of any mode but 0)
// are made side by side ahead of the walk on a copy of the ".KMX" records
// as they stand when it is made, reading the beam records in place (they
// stand as they were, as for the ends); a check's turn takes what its check
// wrote (the last write of each record put) and left when the ".KMX" records
// it read and the material values it started from are those at the turn,
// else it checks the line itself. With `sideBySide` false, or ".BEA" not
// held, nothing is worked out ahead.
class ShearTorsionLinesAhead {
public:
    explicit ShearTorsionLinesAhead(bool sideBySide);
    ~ShearTorsionLinesAhead();
    ShearTorsionLinesAhead(const ShearTorsionLinesAhead&) = delete;
    ShearTorsionLinesAhead& operator=(const ShearTorsionLinesAhead&) = delete;

    // What was worked out for the line whose check starts at `beam`: its
    // ends; its span and flanges once SpanWorked.
    struct Line {
        bool Worked = false;
        std::int32_t Order = 0;  // of the line in the walk
        BeamLineEnds Ends;
        double Ln = 0;  // m, as the check measures it
        // The flanges and what they were worked out from.
        std::int16_t Slab1 = 0, Slab2 = 0, EndCondition = 0;
        engineering::BeamFlanges Flanges;
    };
    // Null where nothing was worked out for `beam`.
    const Line* Of(std::int32_t beam) const;
    bool SpanWorked(const Line& line) const;
    std::int32_t LinesWorked() const { return worked_; }
    // Checks made ahead so far, done or failed, and those taken at their
    // turn so far.
    std::int32_t ChecksFinished() const;
    std::int32_t ChecksTaken() const;

    // The turn of the check of `beam`'s line (mode not 0): true when it took
    // the check made ahead.
    bool TakeCheck(std::int32_t beam);

private:
    std::vector<Line> lines_;
    std::vector<std::int32_t> order_;
    std::unique_ptr<std::atomic<bool>[]> done_;
    std::atomic<bool> stop_{false};
    std::function<void()> work_;
    std::unique_ptr<rt::KeptThreadRound> helper_;  // the thread at work_, if one could be had
    std::int32_t worked_ = 0;
    ShearTorsionLinesAhead* outer_ = nullptr;
    struct Checks;
    std::unique_ptr<Checks> checks_;  // last: its threads leave first
};

}  // namespace virmon

#pragma once
// The flexural pass's beams designed ahead of its walk on the kept threads,
// each in state of its own: a copy of the material and section state as the
// pass began, its own line state, and the records as the pass began (the
// beam records read in place from their held copy, which the pass does not
// write; the reinforcement records from a copy made at the pass's start,
// the beam's own writes kept with its design). At each beam's turn the walk
// takes the design when every reinforcement record it read is byte for byte
// the one the file then holds and the beam's material classes come out as
// the walk's (a record no design taken and no beam the walk designed wrote
// is the copy's without a comparison): it writes the
// design's records in their order, each once with its last bytes, and
// leaves the state the design left. Otherwise (a record an earlier beam of its line
// wrote, a design that failed or is still in work) the walk designs the
// beam itself. While the design at its turn is in work, the walk makes one
// of the last designs no thread took up as a thread would (the threads take
// the beams from the first, the walk from the last). Nothing ahead when the
// record files are not held.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "virmon/design/beam_line.h"

namespace virmon {

class FlexuralBeamsAhead {
public:
    // `design(j, walk)` designs beam j as the pass does (`walk` keeps its line
    // walk); called on the kept threads and the walk's for beams 1..last,
    // each beam once, on a thread's own state. Made on the walk's
    // thread once the pass's section state is set.
    FlexuralBeamsAhead(std::int32_t last, std::function<void(std::int32_t, BeamLineWalk*)> design);
    ~FlexuralBeamsAhead();
    FlexuralBeamsAhead(const FlexuralBeamsAhead&) = delete;
    FlexuralBeamsAhead& operator=(const FlexuralBeamsAhead&) = delete;

    // At beam j's turn: true when the design made ahead was taken (its
    // records written, its state left, its line walk in `walk`); false when
    // the walk is to design j itself.
    bool Take(std::int32_t j, BeamLineWalk* walk);
    // At beam j's turn when Take said no: `design(j, walk)` on the walk's
    // thread, reading and writing the files as it would alone, the records
    // it writes noted (the designs taken after it compare those with the
    // file's).
    void DesignAtTurn(std::int32_t j, BeamLineWalk* walk);

    // Tests: the reinforcement records a design read are not compared (a
    // design is taken whatever the file holds at its turn).
    static inline bool CompareReads = true;
    // Tests: the walk starts when the threads have designed every beam (so
    // that every design whose records compare equal is taken).
    static inline bool WaitForThreads = false;
    // Tests: the threads design nothing, so that the designs made ahead are
    // those the walk makes itself while it waits (every one after the first
    // beam's), whatever the kept storage holds from an earlier pass.
    static inline bool ThreadsIdle = false;
    // Tests: beams the walk designs itself at their turn, as it does a beam
    // whose design failed (the records it writes then are those of its own
    // design, not known to the designs taken after it).
    static inline std::vector<std::int32_t> WalkItself;
    // Beams whose design was taken, and beams walked, of the last object's
    // walk.
    static inline std::int32_t LastTaken = 0, LastWalked = 0;

private:
    struct State;
    std::function<void(std::int32_t, BeamLineWalk*)> design_;
    std::unique_ptr<State> state_;
};

}  // namespace virmon

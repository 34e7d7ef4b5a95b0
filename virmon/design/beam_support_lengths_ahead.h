#pragma once
// The bar arrangement pass's bar lengths over each beam's supports and its
// run, worked out on the kept threads by batches of beams from the beam
// records in place in the held beam file, while the caller goes on (the
// design run begins them before its montage pass, which writes no beam
// record either). Nothing ahead when the records are not kept or the beam
// file is not held.

#include <cstdint>
#include <memory>
#include <span>

#include "virmon/beam/beam_run_lengths.h"

namespace virmon {

// One beam's lengths worked out from the beam records in place.
struct SupportLengths {
    bool whole = false;  // every record they read was in place
    double left = 0, right = 0;
    std::int32_t previous = 0, next = 0;  // the spans whose records the lengths read
    BeamRunLengthValues run;
    std::int32_t chainFirst = 0, chainLast = 0;
};

// Beam j's lengths from the beam records in place in `heldBeams` (empty
// lengths, not whole, for a beam whose lengths raise an error: its turn
// raises it where the walk would).
SupportLengths SupportLengthsInPlace(std::int32_t j, std::span<const std::uint8_t> heldBeams);

class SupportLengthsAhead {
public:
    // Begins on the beams of the table with the held beam records as they
    // are now; no beam record may be written while the object lives.
    SupportLengthsAhead();
    ~SupportLengthsAhead();
    SupportLengthsAhead(const SupportLengthsAhead&) = delete;
    SupportLengthsAhead& operator=(const SupportLengthsAhead&) = delete;

    // Beam j's lengths when they were worked out whole from the same held
    // copy as `heldBeams` (its bytes in place there); null when the beam is
    // the caller's. Asked for the beams in their order, each once.
    const SupportLengths* Of(std::int32_t j, std::span<const std::uint8_t> heldBeams);

    // Tests: the object is made when the threads have worked out every
    // batch (so that every beam whose lengths are whole is taken).
    static inline bool WaitForThreads = false;
    // Tests: the beams whose lengths were taken, of the last object.
    static inline std::int32_t LastTaken = 0;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The bar arrangement pass (ArrangeBeamBars) with the lengths of `lengths`
// where they were worked out ahead.
void ArrangeBeamBars(SupportLengthsAhead& lengths);

}  // namespace virmon

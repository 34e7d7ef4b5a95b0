/*
 * Works out beam lengths on threads ahead of the caller that takes them. The constructor counts
 * the beams, sizes one result slot per beam and starts the batches; each batch fills only its own
 * slots, so the results need no lock. Of then asks once per batch whether a thread made it and
 * hands out a pointer into those slots, or null when the caller must do the beam itself. The held
 * beam bytes are read in place throughout, so they must stay put and unchanged.
 */
#include "virmon/design/beam_support_lengths_ahead.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/held_reads.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/side_by_side_ahead.h"

namespace virmon {

namespace {

constexpr std::int32_t BeamTableSize = 30001;
// Beams a hand-off: a thread's batch is worth its start.
constexpr std::size_t Batch = 256;

}  // namespace

SupportLengths SupportLengthsInPlace(std::int32_t j, std::span<const std::uint8_t> heldBeams) {
    SupportLengths a;
    try {
        // The run is worked out only when the support lengths succeeded, and both must succeed for
        // whole to be true.
        a.whole = SupportBarLengthsInPlace(j, heldBeams, a.left, a.right, a.previous, a.next) &&
                  BeamRunLengthsInPlace(j, heldBeams, a.run, a.chainFirst, a.chainLast);
    } catch (...) {
        // Drops whatever was filled in before the throw, leaving whole false.
        a = SupportLengths{};
    }
    return a;
}

struct SupportLengthsAhead::State {
    std::span<const std::uint8_t> beams;
    std::int32_t count = 0;
    std::vector<SupportLengths> lengths;  // by beam
    // The batch the caller last asked for, and whether a thread made it.
    std::size_t asked = ~std::size_t{0};
    bool taken = false;
    std::int32_t given = 0;
    // Batches ended: counted only when the caller waits for them
    // (WaitForThreads).
    bool counted = false;
    std::atomic<std::size_t> finished{0};
    // Last: the threads leave before the rest goes.
    std::unique_ptr<SideBySideAhead> ahead;
};

SupportLengthsAhead::SupportLengthsAhead() {
    LastTaken = 0;
    if (!BeamDesign.KeepRecords) return;
    const std::span<const std::uint8_t> beams = rt::HeldRecordBytes(model::BeamFileNo, model::BeamRecord::Size);
    if (beams.empty()) return;
    auto s = std::make_unique<State>();
    s->beams = beams;
    while (s->count < BeamTableSize && model::Model.BeamTable[s->count + 1].Number != 0) ++s->count;
    if (s->count == 0) return;
    // Beams count from 1, so slot 0 stays empty. Sizing comes before the threads start, because a
    // later resize would move slots being written.
    s->lengths.resize(static_cast<std::size_t>(s->count) + 1);
    s->counted = WaitForThreads;
    // The State keeps its address when the unique_ptr moves into state_, so the threads' pointer
    // stays good.
    State* st = s.get();
    // Rounds up: 600 beams give 3 batches, 1 to 256, 257 to 512 and 513 to 600.
    const std::size_t batches = (static_cast<std::size_t>(st->count) + Batch - 1) / Batch;
    s->ahead = std::make_unique<SideBySideAhead>(batches, [st](std::size_t batch) {
        const auto end = std::min(static_cast<std::size_t>(st->count), (batch + 1) * Batch);
        for (std::size_t j = batch * Batch + 1; j <= end; ++j)
            st->lengths[j] = SupportLengthsInPlace(static_cast<std::int32_t>(j), st->beams);
        if (st->counted) ++st->finished;
    });
    state_ = std::move(s);
    if (WaitForThreads) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The wait gives up after 20 seconds, and construction then ends with batches possibly
        // unfinished.
        while (st->finished.load() < batches && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

SupportLengthsAhead::~SupportLengthsAhead() {
    if (state_) LastTaken = state_->given;
}

const SupportLengths* SupportLengthsAhead::Of(std::int32_t j, std::span<const std::uint8_t> heldBeams) {
    State* s = state_.get();
    // Compares address and size, not contents: an equal copy elsewhere gets null.
    if (!s || j < 1 || j > s->count || heldBeams.data() != s->beams.data() || heldBeams.size() != s->beams.size())
        return nullptr;
    // Beam 256 falls in batch 0, beam 257 in batch 1.
    const std::size_t batch = static_cast<std::size_t>(j - 1) / Batch;
    if (batch != s->asked) {
        s->asked = batch;
        s->taken = s->ahead->Taken(batch);
    }
    const SupportLengths& a = s->lengths[static_cast<std::size_t>(j)];
    if (!s->taken || !a.whole) return nullptr;
    ++s->given;
    return &a;
}

}  // namespace virmon

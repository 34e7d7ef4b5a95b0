#pragma once
// The members at each column's top joint found side by side ahead of the
// punching pass's walk: from the column, beam and bar records in place in
// the files' held copies (the walk writes none of them: it writes the
// columns' ".SMX" records alone) and the run's beams at each joint. A
// column's check takes its members found ahead where the threads found them
// for the top joint its record gives now, with the same flat-slab option,
// from the held copies it reads itself.

#include <cstdint>
#include <memory>
#include <span>

#include "virmon/punching/column_members.h"

namespace virmon {

// While it lives, the members at the top joints of columns 1..columns are
// found side by side (unless CheckRuns.PunchingSideBySide is off, no run
// index lives, the column, beam and bar files are not held, or no thread
// starts). Made by the pass on its thread, within its run index, before its
// walk; the walk's checks ask PunchingMembersTakenAhead.
class PunchingMembersAhead {
public:
    explicit PunchingMembersAhead(std::int32_t columns);
    ~PunchingMembersAhead();
    PunchingMembersAhead(const PunchingMembersAhead&) = delete;
    PunchingMembersAhead& operator=(const PunchingMembersAhead&) = delete;

    // Waits (at most `seconds`) until the threads have been at every column;
    // true when they have.
    bool WaitForTheThreads(double seconds);

    struct Run;

private:
    std::unique_ptr<Run> run_;
};

// The members of column `column`'s top joint `topJoint` found ahead (asked
// once a column; they stay in place while the pass ahead lives): nullptr
// when its check finds them itself (no pass ahead, another thread, a column
// the threads did not do, another top joint, flat-slab option or held copy
// than theirs).
const PunchingMembersFound* PunchingMembersTakenAhead(std::int32_t column, std::int32_t topJoint, bool flatSlab,
                                                      std::span<const std::uint8_t> heldBeams,
                                                      std::span<const std::uint8_t> heldBars);

}  // namespace virmon

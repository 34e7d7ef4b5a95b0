#pragma once
// The report window's redistribution counts tallied on a kept thread while
// the window is built: the tally needs only the beam table and the beam bar
// records, which building the window leaves alone; the stirrup limit the
// window loads is applied when the counts are taken.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/rt/held_reads.h"
#include "virmon/report/moment_redistribution.h"

namespace rt {
class KeptThreadRound;
}

namespace virmon {

class RedistributionCountBeside {
public:
    // Made on the file table's thread; the beam table and the beam bar file
    // stay as they are until Take.
    RedistributionCountBeside();
    // Waits for the tally.
    ~RedistributionCountBeside();
    RedistributionCountBeside(const RedistributionCountBeside&) = delete;
    RedistributionCountBeside& operator=(const RedistributionCountBeside&) = delete;

    // The counts as CountRedistributionBeams gives them under `limit`; on
    // the file table's thread, once.
    RedistributionCounts Take(const StirrupLimit& limit);

private:
    rt::HeldReads held_;
    std::span<const std::uint8_t> records_;
    std::int32_t beside_ = 0;  // beams 1..beside_ are tallied beside, the rest at Take
    std::int32_t last_ = 0;
    RedistributionTally tally_;
    std::function<void()> work_;
    std::unique_ptr<rt::KeptThreadRound> round_;
};

}  // namespace virmon

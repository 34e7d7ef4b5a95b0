#pragma once
// The slab flanges and the span axis crossings of the lines the beam run's
// deflection check loads, worked out on the kept threads while the montage
// and support bar passes run on the walk's thread (the threads have nothing
// to do then, and the check's threads have the lines' statics and
// deflections to compute). A line's flanges are worked out from the
// flexural pass's walk of the line's first beam and the beam record of its
// last span (no pass between writes a beam record), its crossings from the
// beam table; both read only the project's tables, which the passes between
// do not write. The check takes a line's flanges when its loading left them
// due with the same arguments, and its crossings when every span's are there;
// what it does not take it works out itself. Nothing ahead when the beam
// records are not held.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "virmon/beam/beam_deflection_model.h"
#include "virmon/beam/beam_section_properties.h"
#include "virmon/design/beam_line.h"

namespace rt {
class KeptThreadRound;
}

namespace virmon {

class LineGeometryAhead {
public:
    // `walks` are the line walks the flexural pass kept, which live as long
    // as the object (none: nothing ahead).
    explicit LineGeometryAhead(const std::vector<BeamLineWalk>& walks);
    // Stops the threads as Stop does.
    ~LineGeometryAhead();
    LineGeometryAhead(const LineGeometryAhead&) = delete;
    LineGeometryAhead& operator=(const LineGeometryAhead&) = delete;

    // The threads take no more lines and are waited for; what they worked
    // out stays for Fill.
    void Stop();
    // The flanges and crossings the loading left due in `in` that were
    // worked out ahead with the same arguments, filled in (due no more).
    // Only once stopped; on any thread.
    void Fill(BeamLineInputs& in) const;

    // Tests: the threads work out every line before the walk goes on, and
    // Fill counts the lines whose flanges it fills in (LastFilled, since the
    // last object was made).
    static inline bool WaitForThreads = false;
    static inline std::atomic<std::int32_t> LastFilled{0};

private:
    struct Flanges {
        bool Done = false;
        BeamLineInputs::FlangeArguments Arguments;
        BeamFlanges Values;
    };
    static constexpr std::size_t NoLine = ~std::size_t{0};
    struct Crossings {
        std::size_t Line = NoLine;  // the line that works them out
        bool Done = false;
        LinePoint S, E;
    };
    void Work();
    void WorkOut(std::size_t line);

    std::vector<std::int32_t> heads_;      // the lines' first beams, in the check's order
    std::vector<Flanges> flanges_;         // by a line's first beam
    std::vector<Crossings> crossings_;     // by beam
    const std::vector<BeamLineWalk>* walks_ = nullptr;
    const std::uint8_t* beams_ = nullptr;  // the held beam records, in place
    std::size_t beamBytes_ = 0;
    bool withFlanges_ = false;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stop_{false};
    bool stopped_ = true;
    std::function<void()> work_;
    std::unique_ptr<rt::KeptThreadRound> round_;
};

}  // namespace virmon

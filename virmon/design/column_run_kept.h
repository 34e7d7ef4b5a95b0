#pragma once
// Answers the column run works out again and again for the same inputs: a
// column's tie requirement and its shear demand are asked for several times
// by its design, and the design runs twice a column (ahead of the walk up
// to its cases, then in the walk).
//
// While a KeptColumnAnswers lives, each of these answers worked out on its
// thread is kept with its inputs, byte for byte, a few per column; the
// same inputs asked again take the kept answer. Inputs are what the
// routine reads that a run may change (the members' records, the current
// materials); the project's tables, options and the run's own options stay
// as they are through a run. Other threads (the cases designed side by
// side) and callers outside a run work every answer out.
//
// With `pairs`, a column's least-axial seismic pairs are kept too with the
// member record they were worked out from: the walk takes those its design
// ahead worked out (the column run keeps them while its cases are designed
// side by side).
//
// A shear demand, least-axial pairs and a tie requirement asked for the
// first time may be taken from those worked out ahead for the batch
// (column_run_kept_ahead.h), by the same comparison of their inputs' bytes.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/rt/prefetch.h"

namespace virmon {

class KeptColumnAnswers {
public:
    explicit KeptColumnAnswers(bool pairs = false);
    ~KeptColumnAnswers();
    KeptColumnAnswers(const KeptColumnAnswers&) = delete;
    KeptColumnAnswers& operator=(const KeptColumnAnswers&) = delete;

    // Whether answers are kept on this thread, and the number of the run
    // that keeps them.
    static bool Keeping() { return keeping_; }
    static bool KeepingPairs() { return keepingPairs_; }
    static std::uint32_t Run() { return run_; }

private:
    static inline std::uint32_t run_ = 0;
    static inline thread_local bool keeping_ = false;
    static inline thread_local bool keepingPairs_ = false;
};

// Asks for the lines of column `member`'s records and kept answers (its tie
// requirements, shear demands and least-axial pairs) ahead of its design,
// on the run's thread: a batch's columns keep more than the caches hold, so
// each column finds its own far away. Changes nothing.
void PrefetchKeptAnswers(std::int32_t member);
void PrefetchKeptTieRequirements(std::int32_t member);
void PrefetchKeptShearDemands(std::int32_t member);
void PrefetchKeptPairs(std::int32_t member);

// The inputs of one answer as bytes (N at most), with their hash.
template <std::size_t N>
struct KeptInputs {
    static constexpr std::size_t Words = (N + 7) / 8;
    std::uint64_t words[Words] = {};
    std::size_t filled = 0;
    std::uint64_t hash = 0;

    void Put(const void* from, std::size_t n) {
        if (n > N - filled) throw std::length_error("kept inputs");
        std::memcpy(reinterpret_cast<std::uint8_t*>(words) + filled, from, n);
        filled += n;
    }
    // After the last Put. The hash only tells most unequal inputs apart
    // before their bytes are compared: a fold of a few instructions a word,
    // with no chain of multiplications (inputs are kept and asked for
    // hundreds of thousands of times a run).
    void Seal() {
        std::uint64_t x = 0, sum = 0;
#pragma GCC unroll 32
        for (const std::uint64_t w : words) {
            x ^= w;
            sum += w;
        }
        hash = x ^ std::rotl(sum, 32);
    }
    bool operator==(const KeptInputs& o) const {
        return hash == o.hash && std::memcmp(words, o.words, sizeof words) == 0;
    }
};

// Answers of type A to inputs of N bytes, the last `PerColumn` of each column.
// A column's kept answers are looked for at once after another column's
// (the walk comes back to a column a batch after its design ahead kept
// them), so their hashes stand together in the column's first cache line
// and each answer beside its inputs: a look touches the hashes' line and
// the inputs and answer that hash alike.
template <std::size_t N, typename A, std::uint32_t PerColumn>
class KeptAnswersOf {
public:
    // The answer kept for `in` of column `column`, or null.
    const A* Find(std::int32_t column, const KeptInputs<N>& in) {
        Slots& s = SlotsOf(column);
        const std::uint32_t h = static_cast<std::uint32_t>(in.hash);
        for (std::uint32_t k = 0; k < s.filled; ++k)
            if (s.hash[k] == h && std::memcmp(s.kept[k].words, in.words, sizeof in.words) == 0)
                return &s.kept[k].answer;
        return nullptr;
    }
    // Asks for the lines of column `column`'s kept answers (to be written),
    // ahead of its design; changes nothing.
    void Prefetch(std::int32_t column) const {
        const std::size_t c = static_cast<std::size_t>(std::max(column, 0));
        if (c >= slots_.size()) return;
        rt::PrefetchLines(&slots_[c], sizeof(Slots), true);
    }
    void Keep(std::int32_t column, const KeptInputs<N>& in, const A& answer) {
        Slots& s = SlotsOf(column);
        s.hash[s.next] = static_cast<std::uint32_t>(in.hash);
        std::memcpy(s.kept[s.next].words, in.words, sizeof in.words);
        s.kept[s.next].answer = answer;
        s.next = (s.next + 1) % PerColumn;
        s.filled = std::min(s.filled + 1, PerColumn);
    }

private:
    struct Kept {
        std::uint64_t words[KeptInputs<N>::Words];
        A answer;
    };
    struct alignas(64) Slots {
        std::uint32_t run = 0, filled = 0, next = 0;
        // The low half of each kept inputs' hash: only told apart by it
        // before their bytes are compared.
        std::uint32_t hash[PerColumn] = {};
        Kept kept[PerColumn];
    };
    static_assert(sizeof(std::uint32_t) * (3 + PerColumn) <= 64, "the hashes in the first cache line");
    Slots& SlotsOf(std::int32_t column) {
        const std::size_t c = static_cast<std::size_t>(std::max(column, 0));
        if (slots_.size() <= c) slots_.resize(c + 1);
        Slots& s = slots_[c];
        if (s.run != KeptColumnAnswers::Run()) {
            s.run = KeptColumnAnswers::Run();
            s.filled = s.next = 0;
        }
        return s;
    }
    std::vector<Slots> slots_;
};

}  // namespace virmon

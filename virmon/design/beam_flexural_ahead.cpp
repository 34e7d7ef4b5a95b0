#include "virmon/design/beam_flexural_ahead.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstring>
#include <mutex>
#include <span>
#include <stdexcept>
#include <thread>
#include <utility>

#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "engineering/design/section_design_state.h"
#include "model/project/member_flags.h"
#include "model/project/project_model.h"
#include "model/results/beam_record_source.h"
#include "platform/rt/held_reads.h"
#include "platform/rt/prefetch.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/material_key.h"
#include "virmon/design/side_by_side_ahead.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

// The section state's working values a beam's design writes (the member
// work factor before it reads it, the strengths it reads only after writing
// them): marked unwritten before the design, so that only those it wrote
// are left in the walk's state.
constexpr std::uint64_t UnwrittenDouble = 0x7ff8'dead'beef'0001ull;
constexpr std::uint32_t UnwrittenFloat = 0x7fc0'beefu;

struct SectionLeft {
    double memberWork = 0;
    float values[4] = {};
    bool written[5] = {};
};

float* Working(engineering::SectionDesignState& s, int i) {
    float* fields[4] = {&s.WorkConcreteStrength, &s.WorkSteelStrength, &s.DesignConcreteStrength,
                        &s.DesignSteelStrength};
    return fields[i];
}

void MarkUnwritten(engineering::SectionDesignState& s) {
    s.MemberWorkFactor = std::bit_cast<double>(UnwrittenDouble);
    for (int i = 0; i < 4; ++i) *Working(s, i) = std::bit_cast<float>(UnwrittenFloat);
}

SectionLeft LeftOf(engineering::SectionDesignState& s) {
    SectionLeft l;
    l.memberWork = s.MemberWorkFactor;
    l.written[0] = std::bit_cast<std::uint64_t>(s.MemberWorkFactor) != UnwrittenDouble;
    for (int i = 0; i < 4; ++i) {
        l.values[i] = *Working(s, i);
        l.written[i + 1] = std::bit_cast<std::uint32_t>(l.values[i]) != UnwrittenFloat;
    }
    return l;
}

void Leave(engineering::SectionDesignState& s, const SectionLeft& l) {
    if (l.written[0]) s.MemberWorkFactor = l.memberWork;
    for (int i = 0; i < 4; ++i)
        if (l.written[i + 1]) *Working(s, i) = l.values[i];
}

// One beam's design made ahead; a cache line of its own start, so that the
// walk reading one design shares no line with a thread writing the next.
struct alignas(64) Design {
    // The pass whose whole design it holds (its generation; an earlier
    // pass's, or 0, while it is not done), stored last by its maker.
    std::uint64_t made = 0;
    // The pass whose maker (a thread, or the walk) took it up: the first to
    // set it makes the design.
    std::uint64_t claimed = 0;
    MaterialKey before, after;
    SectionLeft section;
    BeamWorkLeft work;
    BeamLineWalk walk;
    std::vector<std::int32_t> reads;  // reinforcement records read from the pass's copy
    std::vector<std::pair<std::int32_t, K>> puts;  // the design's writes, in order
};

// A record the copy does not hold whole: the design is left to the walk.
struct OutsideRecords : std::runtime_error {
    OutsideRecords() : std::runtime_error("record outside the held copy") {}
};

class AheadRecords final : public model::BeamRecordSource {
public:
    AheadRecords(std::span<const std::uint8_t> beams, std::span<const std::uint8_t> bars, Design& d)
        : beams_(beams), bars_(bars), d_(d) {}
    void GetBeam(std::int32_t i, B& r) override { Copy(beams_, i, r.bytes()); }
    void GetBars(std::int32_t i, K& r) override {
        for (auto it = d_.puts.rbegin(); it != d_.puts.rend(); ++it)
            if (it->first == i) {
                r = it->second;
                return;
            }
        Copy(bars_, i, r.bytes());
        if (std::find(d_.reads.begin(), d_.reads.end(), i) == d_.reads.end()) d_.reads.push_back(i);
    }
    // A record put again is kept once, in the place of its last put: the
    // walk's puts leave the file, its position and the held copy as every
    // put would, in fewer writes.
    void PutBars(std::int32_t i, const K& r) override {
        auto& puts = d_.puts;
        const auto it = std::find_if(puts.begin(), puts.end(), [i](const auto& p) { return p.first == i; });
        if (it == puts.end()) {
            puts.emplace_back(i, r);
            return;
        }
        std::rotate(it, it + 1, puts.end());
        puts.back().second = r;
    }

private:
    static void Copy(std::span<const std::uint8_t> from, std::int32_t i, std::span<std::uint8_t> to) {
        if (i < 1 || static_cast<std::size_t>(i) * to.size() > from.size()) throw OutsideRecords();
        std::memcpy(to.data(), from.data() + static_cast<std::size_t>(i - 1) * to.size(), to.size());
    }
    std::span<const std::uint8_t> beams_, bars_;
    Design& d_;
};

// The files as a design at its turn reads and writes them, its puts noted.
class NotedRecords final : public model::BeamRecordSource {
public:
    explicit NotedRecords(std::function<void(std::int32_t)> noted) : noted_(std::move(noted)) {}
    void GetBeam(std::int32_t i, B& r) override { rt::Get(model::BeamFileNo, i, r); }
    void GetBars(std::int32_t i, K& r) override { rt::Get(model::BeamRebarFileNo, i, r); }
    void PutBars(std::int32_t i, const K& r) override {
        rt::Put(model::BeamRebarFileNo, i, r);
        noted_(i);
    }

private:
    std::function<void(std::int32_t)> noted_;
};

std::atomic<std::uint64_t> Generations{0};

// The storage of the last pass, kept for the next: the designs' read and
// write lists and the records' copy keep their room, so that a pass after
// the first allocates nothing a beam.
struct KeptStorage {
    std::mutex lock;
    std::vector<Design> designs;
    std::vector<std::uint8_t> bars;
};

KeptStorage& Kept() {
    static KeptStorage kept;
    return kept;
}

// A kept thread's copies of the state, made from the pass's at its first
// design of the pass.
struct ThreadCopies {
    std::uint64_t generation = 0;
    common::MaterialState materials;
    engineering::SectionDesignState section;
    BeamLineState line;
};

// The thread's state pointers for the time of one design.
class InWork {
public:
    InWork(ThreadCopies& c, model::BeamRecordSource& records, BeamWorkLeft& work) {
        common::MaterialsOfThread = &c.materials;
        engineering::SectionDesignOfThread = &c.section;
        BeamLineOfThread = &c.line;
        model::BeamRecordsOfThread = &records;
        BeamWorkOfThread = &work;
    }
    ~InWork() {
        common::MaterialsOfThread = nullptr;
        engineering::SectionDesignOfThread = nullptr;
        BeamLineOfThread = nullptr;
        model::BeamRecordsOfThread = nullptr;
        BeamWorkOfThread = nullptr;
    }
    InWork(const InWork&) = delete;
    InWork& operator=(const InWork&) = delete;
};

}  // namespace

struct FlexuralBeamsAhead::State {
    std::function<void(std::int32_t, BeamLineWalk*)> design;
    std::int32_t last = 0;
    std::uint64_t generation = 0;
    std::span<const std::uint8_t> beams;  // the held beam records, in place
    std::vector<std::uint8_t> bars;       // the reinforcement records as the pass began
    common::MaterialState materials;
    engineering::SectionDesignState section;
    std::vector<Design> designs;
    // Designs ended, done or not: counted by the threads only when the walk
    // waits for them (WaitForThreads), so that they share no counter else.
    bool counted = false;
    bool idle = false;  // ThreadsIdle at the start
    std::atomic<std::int32_t> finished{0};
    // What the walk alone writes, a cache line of its own: a write of it
    // takes no line from the threads, which read the fields above at every
    // design.
    struct alignas(64) WalkCounts {
        std::int32_t taken = 0;
        // The last design the walk may make ahead itself (it makes them
        // from the last down while the threads take them from the first);
        // 0 when the threads are there.
        std::int32_t helpNext = 0;
        // A beam was designed at its turn without its writes noted (or
        // wrote a record beyond the copy): every record a design read is
        // compared from then on.
        bool walked = false;
        // The beam Take said no to, until DesignAtTurn designs it.
        std::int32_t due = 0;
        // By record: put by a design taken or a beam designed at its turn
        // (the records none put are those of the copy).
        std::vector<std::uint8_t> put;
    } walkCounts;

    // Record k was put since the copy.
    void NotePut(std::int32_t k) {
        if (k >= 0 && static_cast<std::size_t>(k) < walkCounts.put.size()) walkCounts.put[static_cast<std::size_t>(k)] = 1;
        else walkCounts.walked = true;
    }

    // Record k as the file holds it may differ from the copy.
    bool MayDiffer(std::int32_t k) const {
        return walkCounts.walked || static_cast<std::size_t>(k) >= walkCounts.put.size() ||
               walkCounts.put[static_cast<std::size_t>(k)] != 0;
    }
    // Last: the threads leave before the rest goes.
    std::unique_ptr<SideBySideAhead> ahead;

    // Design j of this pass is done, not to be written again in the pass.
    bool Made(Design& d) const {
        return std::atomic_ref<std::uint64_t>(d.made).load(std::memory_order_acquire) == generation;
    }

    void Work(std::int32_t j) {
        struct Ended {
            std::atomic<std::int32_t>* n;
            ~Ended() {
                if (n) ++*n;
            }
        } ended{counted ? &finished : nullptr};
        if (idle || !Claim(j)) return;
        Make(j);
    }

    // True for the first to take up design j in this pass.
    bool Claim(std::int32_t j) {
        Design& d = designs[static_cast<std::size_t>(j)];
        return std::atomic_ref<std::uint64_t>(d.claimed).exchange(generation, std::memory_order_acq_rel) != generation;
    }

    // While the design at its turn j is in work, the walk makes one of the
    // last designs no thread took up, on its own copies of the state as a
    // thread would: true when it took one up. A design that throws is left
    // to the walk at its turn, which meets the fault again.
    bool Help(std::int32_t j) {
        if (walkCounts.helpNext <= j) return false;
        const std::int32_t m = walkCounts.helpNext--;
        if (!Claim(m)) {
            walkCounts.helpNext = 0;  // the threads, going up, are there
            return false;
        }
        try {
            Make(m);
        } catch (...) {
        }
        return true;
    }

    void Make(std::int32_t j) {
        Design& d = designs[static_cast<std::size_t>(j)];
        // The storage may hold an earlier pass's design (made in another
        // generation): only its room stays.
        d.work = BeamWorkLeft{};
        d.walk = BeamLineWalk{};
        d.reads.clear();
        d.puts.clear();
        // A coupling beam's diagonals walk its run lengths: left to the walk.
        if (model::CouplingBeam(model::Model, j)) return;
        thread_local ThreadCopies copies;
        if (copies.generation != generation) {
            copies.materials = materials;
            copies.section = section;
            copies.generation = generation;
        }
        MarkUnwritten(copies.section);
        AheadRecords records(beams, bars, d);
        const InWork inWork(copies, records, d.work);
        common::SetElementMaterial(model::Model.BeamTable[j].MaterialNumber);
        d.before = KeyOf(copies.materials);
        design(j, &d.walk);
        d.after = KeyOf(copies.materials);
        d.section = LeftOf(copies.section);
        std::atomic_ref<std::uint64_t>(d.made).store(generation, std::memory_order_release);
    }

    // The designs the walk takes next fetched into the walk's cache while it
    // takes this one (they were made on other cores): the one after next,
    // and the next one's lists and the records it compares and writes (its
    // lists are known once its design, fetched at the turn before, is done).
    void Prefetch(std::int32_t j, std::span<const std::uint8_t> held) {
        const auto lines = [](const void* p, std::size_t bytes) {
            rt::PrefetchLines(p, bytes);
            if (bytes > 0) rt::PrefetchLines(static_cast<const char*>(p) + bytes - 1, 1);
        };
        if (j + 1 <= last) lines(&designs[static_cast<std::size_t>(j) + 1], sizeof(Design));
        if (j < 1 || j > last || !Made(designs[static_cast<std::size_t>(j)])) return;
        const Design& d = designs[static_cast<std::size_t>(j)];
        lines(d.reads.data(), d.reads.size() * sizeof(std::int32_t));
        lines(d.puts.data(), d.puts.size() * sizeof(d.puts[0]));
        const auto records = [&](std::span<const std::uint8_t> file, std::int32_t k) {
            const std::size_t at = static_cast<std::size_t>(k - 1) * K::Size;
            if (k >= 1 && at + K::Size <= file.size()) lines(file.data() + at, K::Size);
        };
        for (const std::int32_t k : d.reads)
            if (MayDiffer(k)) {
                records(bars, k);
                records(held, k);
            }
        for (const auto& put : d.puts) records(held, put.first);
    }
};

FlexuralBeamsAhead::FlexuralBeamsAhead(std::int32_t last, std::function<void(std::int32_t, BeamLineWalk*)> design)
    : design_(design) {
    LastTaken = 0;
    LastWalked = last;
    if (last < 1) return;
    const std::span<const std::uint8_t> beams = rt::HeldRecordBytes(model::BeamFileNo, B::Size);
    const std::span<const std::uint8_t> bars = rt::HeldRecordBytes(model::BeamRebarFileNo, K::Size);
    if (beams.empty() || bars.empty()) return;
    auto s = std::make_unique<State>();
    s->design = std::move(design);
    s->last = last;
    s->generation = ++Generations;
    s->counted = WaitForThreads;
    s->idle = ThreadsIdle;
    s->walkCounts.helpNext = last;
    s->beams = beams;
    {
        KeptStorage& kept = Kept();
        const std::lock_guard<std::mutex> hold(kept.lock);
        s->designs.swap(kept.designs);
        s->bars.swap(kept.bars);
    }
    s->bars.assign(bars.begin(), bars.end());
    s->walkCounts.put.assign(bars.size() / K::Size + 1, 0);
    s->materials = common::Materials;
    s->section = engineering::SectionDesign;
    // Each design is cleared by the thread that makes it (Work).
    if (s->designs.size() < static_cast<std::size_t>(last) + 1) s->designs.resize(static_cast<std::size_t>(last) + 1);
    State* st = s.get();
    s->ahead = std::make_unique<SideBySideAhead>(static_cast<std::size_t>(last), [st](std::size_t i) {
        st->Work(static_cast<std::int32_t>(i) + 1);
    });
    state_ = std::move(s);
    if (WaitForThreads) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (st->finished.load() < last && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

FlexuralBeamsAhead::~FlexuralBeamsAhead() {
    if (!state_) return;
    LastTaken = state_->walkCounts.taken;
    // The threads leave first; then the storage is kept for the next pass.
    state_->ahead.reset();
    KeptStorage& kept = Kept();
    const std::lock_guard<std::mutex> hold(kept.lock);
    kept.designs.swap(state_->designs);
    kept.bars.swap(state_->bars);
}

bool FlexuralBeamsAhead::Take(std::int32_t j, BeamLineWalk* walk) {
    State* s = state_.get();
    if (!s) return false;
    // A beam designed at its turn other than by DesignAtTurn.
    if (s->walkCounts.due != 0) s->walkCounts.walked = true;
    // The walk designs j itself.
    const auto walked = [s, j] {
        s->walkCounts.due = j;
        return false;
    };
    if (j < 1 || j > s->last) return walked();
    if (!WalkItself.empty() && std::find(WalkItself.begin(), WalkItself.end(), j) != WalkItself.end())
        return walked();
    Design& d = s->designs[static_cast<std::size_t>(j)];
    // A design not done yet: the walk makes later ones meanwhile; then one no
    // thread began is the walk's (claimed, so that no thread makes it), the
    // thread at one is waited for a moment.
    while (!s->Made(d) && s->Help(j)) {
    }
    if (!s->Made(d) && (!s->ahead->Taken(static_cast<std::size_t>(j) - 1) || !s->Made(d))) return walked();
    // The records read that may have been written since the copy, compared
    // with the file's.
    const bool compare =
        CompareReads && std::any_of(d.reads.begin(), d.reads.end(), [s](std::int32_t k) { return s->MayDiffer(k); });
    const std::span<const std::uint8_t> held =
        compare ? rt::HeldRecordBytes(model::BeamRebarFileNo, K::Size) : std::span<const std::uint8_t>{};
    if (compare && held.size() < s->bars.size()) return walked();
    s->Prefetch(j + 1, held);
    if (compare)
        for (const std::int32_t k : d.reads) {
            if (!s->MayDiffer(k)) continue;
            const std::size_t at = static_cast<std::size_t>(k - 1) * K::Size;
            if (std::memcmp(held.data() + at, s->bars.data() + at, K::Size) != 0) return walked();
        }
    common::SetElementMaterial(model::Model.BeamTable[j].MaterialNumber);
    if (!Same(KeyOf(common::Materials), d.before)) return walked();
    // Taken: what the design does, in its order.
    common::StatusText("K", j);
    BeamDesign.CurrentBeam = j;
    for (const auto& [k, rec] : d.puts) {
        rt::Put(model::BeamRebarFileNo, k, rec);
        s->NotePut(k);
    }
    Leave(common::Materials, d.after);
    Leave(engineering::SectionDesign, d.section);
    if (d.work.Stirrups) {
        BeamDesign.EndFixity = d.work.EndFixity;
        BeamDesign.TopBarDiameter = d.work.TopBarDiameter;
        BeamDesign.BottomBarDiameter = d.work.BottomBarDiameter;
    }
    if (d.work.Crack) BeamDesign.CrackTensionArea = d.work.CrackTensionArea;
    if (d.walk.Walked) {
        BeamLine = d.walk.Line;
        BeamDesign.ChainFirst[j] = static_cast<std::int16_t>(d.walk.Line.ChainFirst);
        BeamDesign.ChainLast[j] = static_cast<std::int16_t>(d.walk.Line.ChainLast);
        BeamDesign.DesignSpan[j] = static_cast<float>(d.walk.Values.L);
        if (walk) *walk = d.walk;
    }
    ++s->walkCounts.taken;
    return true;
}

void FlexuralBeamsAhead::DesignAtTurn(std::int32_t j, BeamLineWalk* walk) {
    State* s = state_.get();
    if (!s || s->walkCounts.due != j || model::BeamRecordsOfThread != nullptr) {
        if (s) s->walkCounts.walked = true;
        design_(j, walk);
        return;
    }
    s->walkCounts.due = 0;
    NotedRecords records([s](std::int32_t k) { s->NotePut(k); });
    struct Source {
        explicit Source(model::BeamRecordSource* r) { model::BeamRecordsOfThread = r; }
        ~Source() { model::BeamRecordsOfThread = nullptr; }
        Source(const Source&) = delete;
        Source& operator=(const Source&) = delete;
    } const source(&records);
    design_(j, walk);
}

}  // namespace virmon

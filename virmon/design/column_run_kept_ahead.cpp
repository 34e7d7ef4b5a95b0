#include "virmon/design/column_run_kept_ahead.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <span>
#include <functional>

#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/kept_threads.h"
#include "virmon/design/column_run.h"

namespace virmon {

AnswersAheadCounts AnswersTakenAhead;

namespace {

using C = model::VerticalMemberRecord;

static_assert(sizeof(C) == C::Size);

// One column's answers, worked out from its record.
struct Slot {
    std::int32_t member = 0;
    bool read = false;  // the record was read
    std::size_t record = 0;  // in the batch's records
    ShearDemandInputs demandIn;
    engineering::ShearDemand demand;
    LeastAxialPairs pairs;
};

// The run's values the answers read, copied at the batch's start.
struct RunValues {
    std::vector<engineering::UserCombination> combinations;
    double deadFactor = 0, liveFactor = 0;
    engineering::SeismicCaseSettings seismic;
    double reductionSwitch = 0;
};

// One of the program's kept threads for each batch. The run's thread fills
// the slots and the run values only while no thread is at the batch; the
// thread works the slots out in the batch's order, each published by
// `ready` (slots below it are never written again in the batch). When no
// thread can be had, no slot is ready and the run works every answer out.
class AnswerThread {
public:
    AnswerThread() = default;
    ~AnswerThread() { Stop(); }
    AnswerThread(const AnswerThread&) = delete;
    AnswerThread& operator=(const AnswerThread&) = delete;

    // Waits until the thread leaves the batch; no slot is ready after.
    void Stop() {
        stop_.store(true);
        round_.reset();
        ready_.store(0);
    }
    // The thread's storage, to be filled between Stop and Begin.
    std::vector<Slot>& Slots() { return slots_; }
    std::vector<C>& Records() { return records_; }
    const C& Record(const Slot& s) const { return records_[s.record]; }
    RunValues& Values() { return values_; }
    void Begin(std::size_t count) {
        count_ = count;
        stop_.store(false);
        try {
            round_ = std::make_unique<rt::KeptThreadRound>(1, work_);
        } catch (...) {
            round_.reset();
        }
    }
    // Slot k when the thread has worked it out.
    const Slot* Ready(std::size_t k) const {
        return k < ready_.load(std::memory_order_acquire) ? &slots_[k] : nullptr;
    }

private:
    void Work() {
        const RunValues& v = values_;
        for (std::size_t k = 0; k < count_ && !stop_.load(std::memory_order_relaxed); ++k) {
            Slot& s = slots_[k];
            if (s.read) {
                const C& record = records_[s.record];
                s.demandIn = ShearDemandInputsOf(record);
                s.demand = WorkOutShearDemand(record, v.combinations, v.deadFactor, v.liveFactor);
                s.pairs = WorkOutLeastAxialPairs(record, v.seismic, v.reductionSwitch);
            }
            ready_.store(k + 1, std::memory_order_release);
        }
    }

    std::size_t count_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<std::size_t> ready_{0};
    std::vector<Slot> slots_;
    std::vector<C> records_;  // from the batch's first column to its last
    RunValues values_;
    const std::function<void()> work_{[this] { Work(); }};
    // Last: the thread leaves the batch before the rest goes.
    std::unique_ptr<rt::KeptThreadRound> round_;
};

std::unique_ptr<AnswerThread> answers;
std::vector<std::int32_t> slotOf;  // column table entry -> slot + 1 (0 none)
std::uint32_t answersRun = 0;      // the run whose batch the slots hold

const Slot* SlotOf(std::int32_t member) {
    if (!answers || answersRun != KeptColumnAnswers::Run() || member < 1 ||
        static_cast<std::size_t>(member) >= slotOf.size() || slotOf[static_cast<std::size_t>(member)] == 0)
        return nullptr;
    const Slot* s = answers->Ready(static_cast<std::size_t>(slotOf[static_cast<std::size_t>(member)] - 1));
    return s && s->read && s->member == member ? s : nullptr;
}

}  // namespace

void StartAnswersAhead(const std::vector<std::int32_t>& columns) {
    if (!answers) answers = std::make_unique<AnswerThread>();
    answers->Stop();
    answersRun = KeptColumnAnswers::Run();
    slotOf.clear();
    if (columns.empty() || !rt::Files.IsOpen(model::ColumnFileNo)) return;
    const long long onFile = rt::LOF(model::ColumnFileNo) / static_cast<long long>(C::Size);
    const std::int32_t first = std::max(*std::min_element(columns.begin(), columns.end()), 1);
    const std::int32_t last =
        static_cast<std::int32_t>(std::min<long long>(*std::max_element(columns.begin(), columns.end()), onFile));
    if (last < first) return;
    // The batch's records in one read: its columns stand in a row in the
    // table, a few left out.
    std::vector<C>& records = answers->Records();
    records.resize(static_cast<std::size_t>(last - first) + 1);
    try {
        rt::Files.GetRecords(model::ColumnFileNo, first,
                             std::span<std::uint8_t>(records.front().data(), records.size() * C::Size));
    } catch (...) {
        // The run's own reads meet the failure in order.
        return;
    }
    std::vector<Slot>& slots = answers->Slots();
    if (slots.size() < columns.size()) slots.resize(columns.size());
    slotOf.assign(static_cast<std::size_t>(last) + 1, 0);
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const std::int32_t i = columns[k];
        Slot& s = slots[k];
        s.member = i;
        s.read = i >= first && i <= last && slotOf[static_cast<std::size_t>(i)] == 0;
        if (!s.read) continue;
        slotOf[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(k) + 1;
        s.record = static_cast<std::size_t>(i - first);
    }
    RunValues& v = answers->Values();
    v.combinations = ColumnRun.Envelope.Combinations;
    v.deadFactor = ColumnRun.DesignDeadLoadFactor;
    v.liveFactor = ColumnRun.DesignLiveLoadFactor;
    v.seismic = ColumnRun.Seismic;
    v.reductionSwitch = model::Options.Value[25][1];
    answers->Begin(columns.size());
}

void EndAnswersAhead() {
    if (answers) answers->Stop();
    slotOf.clear();
}

const engineering::ShearDemand* ShearDemandAhead(std::int32_t member, const ShearDemandInputs& in) {
    const Slot* s = SlotOf(member);
    if (!s || !(s->demandIn == in)) return nullptr;
    ++AnswersTakenAhead.demands;
    return &s->demand;
}

const LeastAxialPairs* PairsAhead(std::int32_t member, const C& col) {
    const Slot* s = SlotOf(member);
    if (!s || !SamePairInputs(answers->Record(*s), col)) return nullptr;
    ++AnswersTakenAhead.pairs;
    return &s->pairs;
}

}  // namespace virmon

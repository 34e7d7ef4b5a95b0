#include "virmon/design/column_run_kept_ahead.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <span>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/kept_threads.h"
#include "platform/rt/prefetch.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"

namespace virmon {

AnswersAheadCounts AnswersTakenAhead;

namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

static_assert(sizeof(C) == C::Size);
static_assert(sizeof(R) == R::Size);

// The tie requirements worked out ahead for a column at most.
constexpr std::size_t TiesAhead = 16;

// One column's answers, worked out from its records.
struct Slot {
    std::int32_t member = 0;
    bool read = false;  // the record was read
    bool rebarRead = false;  // and its reinforcement record
    std::size_t record = 0;  // in the batch's records
    ShearDemandInputs demandIn;
    engineering::ShearDemand demand;
    LeastAxialPairs pairs;
    // From a line of their own: a thread writes the tie requirements after
    // the slot's first mark, while the run's thread reads (and has asked
    // for) the lines of the values above.
    alignas(64) std::size_t ties = 0;
    TieRequirementInputs tieIn[TiesAhead];
    KeptTieRequirement tie[TiesAhead];
};

// The run's values the answers read, copied at the batch's start.
struct RunValues {
    std::vector<engineering::UserCombination> combinations;
    double deadFactor = 0, liveFactor = 0;
    engineering::SeismicCaseSettings seismic;
    double reductionSwitch = 0;
    // The tie requirements: none where one reads the current materials.
    bool ties = false;
    std::int16_t minTieDiameter = 0;
    // The shear step's settings with each material set in effect.
    bool hasSettings[11] = {};
    ColumnShearSettings settings[11];
};

// The requirement of these inputs into the slot, once; `rebar` as the
// requirement leaves it.
void TieAhead(Slot& s, double ratio, const C& member, R& rebar, int selector) {
    const TieRequirementInputs in = TieRequirementInputsOf(s.member, ratio, member, rebar, selector);
    for (std::size_t k = 0; k < s.ties; ++k) {
        if (s.tieIn[k] == in) {
            rebar.Set(R::TieSpacingConfined, s.tie[k].confined);
            rebar.Set(R::TieSpacing, s.tie[k].middle);
            return;
        }
    }
    if (s.ties == TiesAhead) return;
    s.tieIn[s.ties] = in;
    s.tie[s.ties] = WorkOutKeptTieRequirement(s.member, ratio, member, rebar, selector);
    ++s.ties;
}

void WorkOutTiesAhead(Slot& s, const C& record, const R& rebar, const RunValues& v) {
    s.ties = 0;
    using Columns = decltype(model::Model.ColumnTable);
    if (!Columns::InRange(s.member)) return;
    const std::uint8_t m = model::Model.ColumnTable[s.member].MaterialNumber;
    if (m > 10 || !v.hasSettings[m]) return;
    ExpectedTieRequirements(s.member, record, rebar, v.settings[m], v.minTieDiameter, s.demand,
                            [&s](double ratio, const C& member, R& rebar, int selector) {
                                TieAhead(s, ratio, member, rebar, selector);
                            });
}

// Two of the program's kept threads for each batch. The run's thread fills
// the slots and the run values only while no thread is at the batch; the
// threads take the slots in the batch's order, one at a time, and publish
// what they worked out of each by its `done` mark: its shear demand and
// pairs, then its tie requirements (what a mark publishes is never written
// again in the batch). Two, so that one put off by a busy machine leaves
// the other going. When no thread can be had, no slot is marked and the run
// works every answer out.
class AnswerThread {
public:
    AnswerThread() = default;
    ~AnswerThread() { Stop(); }
    AnswerThread(const AnswerThread&) = delete;
    AnswerThread& operator=(const AnswerThread&) = delete;

    // Waits until the threads leave the batch; no slot is ready after.
    void Stop() {
        stop_.store(true);
        round_.reset();
        count_ = 0;
    }
    // The threads' storage, to be filled between Stop and Begin.
    std::vector<Slot>& Slots() { return slots_; }
    std::vector<C>& Records() { return records_; }
    std::vector<R>& Rebars() { return rebars_; }
    const C& Record(const Slot& s) const { return records_[s.record]; }
    RunValues& Values() { return values_; }
    void Begin(std::size_t count) {
        if (count > room_) {
            done_.reset(new Mark[count]);
            room_ = count;
        }
        for (std::size_t k = 0; k < count; ++k) done_[k].value.store(0, std::memory_order_relaxed);
        count_ = count;
        next_.store(0);
        stop_.store(false);
        try {
            round_ = std::make_unique<rt::KeptThreadRound>(Threads, work_);
        } catch (...) {
            round_.reset();
        }
    }
    // Slot k when a thread has worked out its shear demand and pairs
    // (`ties`: and its tie requirements).
    // The lines of slot k a design reads first: its mark, the slot's values
    // and first requirements, and its record (`record`, that of a slot read;
    // taken from the caller, as a read of the slot's own line, which a
    // thread writes, would wait for it).
    void Prefetch(std::size_t k, std::size_t record) const {
        if (k >= count_) return;
        rt::PrefetchLines(&done_[k].value, 1);
        const Slot& s = slots_[k];
        const auto bytesTo = [](const void* from, const void* to) {
            return static_cast<std::size_t>(static_cast<const char*>(to) - static_cast<const char*>(from));
        };
        rt::PrefetchLines(&s, bytesTo(&s, &s.tieIn[FirstTies]));
        rt::PrefetchLines(&s.tie[0], bytesTo(&s.tie[0], &s.tie[FirstTies]));
        if (record < records_.size()) rt::PrefetchLines(&records_[record], sizeof(C));
    }
    const Slot* Ready(std::size_t k, bool ties) const {
        return k < count_ && done_[k].value.load(std::memory_order_acquire) >= (ties ? TiesDone : FirstDone)
                   ? &slots_[k]
                   : nullptr;
    }

private:
    static constexpr std::size_t Threads = 2;
    static constexpr int FirstDone = 1, TiesDone = 2;
    // The requirements of a slot a design finds most often.
    static constexpr std::size_t FirstTies = 8;

    void Work() {
        const RunValues& v = values_;
        while (!stop_.load(std::memory_order_relaxed)) {
            const std::size_t k = next_.fetch_add(1, std::memory_order_relaxed);
            if (k >= count_) return;
            Slot& s = slots_[k];
            if (s.read) {
                const C& record = records_[s.record];
                s.demandIn = ShearDemandInputsOf(record);
                s.demand = WorkOutShearDemand(record, v.combinations, v.deadFactor, v.liveFactor);
                s.pairs = WorkOutLeastAxialPairs(record, v.seismic, v.reductionSwitch);
                s.ties = 0;
                done_[k].value.store(FirstDone, std::memory_order_release);
                if (v.ties && s.rebarRead) WorkOutTiesAhead(s, record, rebars_[s.record], v);
            }
            done_[k].value.store(TiesDone, std::memory_order_release);
        }
    }

    std::size_t count_ = 0;  // written only while no thread is at the batch
    std::atomic<bool> stop_{false};
    // The slot a thread takes next, on a line of its own: the threads move
    // it at every slot, and the run's thread reads the values beside it
    // (the count, the marks' and the slots' places) at every ask.
    alignas(64) std::atomic<std::size_t> next_{0};
    // A slot's mark in a line of its own: the threads mark the slots after
    // the one the run's thread reads, and a line shared with theirs would be
    // taken from its core again at each of their marks.
    struct alignas(64) Mark {
        std::atomic<int> value{0};
    };
    alignas(64) std::unique_ptr<Mark[]> done_;
    std::size_t room_ = 0;
    std::vector<Slot> slots_;
    std::vector<C> records_;  // from the batch's first column to its last (beyond: a larger batch's)
    std::vector<R> rebars_;   // their reinforcement records, where all were read
    RunValues values_;
    const std::function<void()> work_{[this] { Work(); }};
    // Last: the threads leave the batch before the rest goes.
    std::unique_ptr<rt::KeptThreadRound> round_;
};

std::unique_ptr<AnswerThread> answers;
std::vector<std::int32_t> slotOf;  // column table entry -> slot + 1 (0 none)
std::int32_t firstRecord = 0;      // the column table entry of the batch's first record
std::uint32_t answersRun = 0;      // the run whose batch the slots hold
// The columns whose answers StartAnswersEarly started, until their batch's
// StartAnswersAhead leaves them going (empty: none).
std::vector<std::int32_t> earlyColumns;

const Slot* SlotOf(std::int32_t member, bool ties = false) {
    if (!answers || answersRun != KeptColumnAnswers::Run() || member < 1 ||
        static_cast<std::size_t>(member) >= slotOf.size() || slotOf[static_cast<std::size_t>(member)] == 0)
        return nullptr;
    const Slot* s = answers->Ready(static_cast<std::size_t>(slotOf[static_cast<std::size_t>(member)] - 1), ties);
    return s && s->read && s->member == member ? s : nullptr;
}

}  // namespace

void ExpectedTieRequirements(std::int32_t member, const C& record, const R& rebar, const ColumnShearSettings& settings,
                             std::int16_t minTieDiameter, const engineering::ShearDemand& demand,
                             const std::function<void(double, const C&, R&, int)>& ask) {
    using Columns = decltype(model::Model.ColumnTable);
    if (!Columns::InRange(member)) return;
    const model::ColumnEntry& e = model::Model.ColumnTable[member];
    if (ColumnSectionKindOf(member) != 1 || e.SizeX <= 0 || e.SizeY <= 0 || WallDirectionCode(record) != 0) return;
    // The clean tie state the design starts from.
    C col = record;
    R rec = rebar;
    col.Set(C::TieAreaDemand, 0.0f);
    rec.Set(R::ExtraLegsX, std::int16_t{0});
    rec.Set(R::ExtraLegsY, std::int16_t{0});
    rec.Set(R::TieDiameter, minTieDiameter);
    const engineering::ColumnShearResult r =
        engineering::ColumnShearDesign(ColumnShearInputOf(member, 1, col, rec, settings), demand);
    // Each ask, and the one after it of the same record, which finds the
    // spacings the first filled in (the record left so).
    const auto twice = [&](double ratio, const C& m, R& onRecord, int selector) {
        ask(ratio, m, onRecord, selector);
        ask(ratio, m, onRecord, selector);
    };
    // The tie layout's, with each demand the step may give the member.
    const auto layout = [&](const R& onRecord) {
        for (const double ratio : {r.ConfinementRatio, r.MinRatio, 0.0}) {
            C m = col;
            m.Set(C::TieAreaDemand, ratio);
            R copy = onRecord;
            twice(m.Get(C::TieAreaDemand), m, copy, 0);
        }
    };
    // The shear step's check on the record in the file, then the layout on
    // the record in work.
    R inFile = rec;
    if (inFile.Get(R::ShearSteelArea) == 0) inFile.Set(R::ShearSteelArea, r.DesignCheckValue);
    twice(0, col, inFile, 1);
    R inWork = rec;
    inWork.Set(R::ShearSteelArea, r.DesignCheckValue);
    layout(inWork);
    // The bar design's step and tie layout again, on the record the check
    // left in the file (a square section's governing side set in it): the
    // check is asked again there only of a square section, the layout with
    // the step's shear area.
    if (e.SizeX == e.SizeY) {
        inFile.Set(R::LayoutSide, static_cast<std::uint8_t>(SquareDirection(inFile)));
        twice(0, col, inFile, 1);
    }
    inFile.Set(R::ShearSteelArea, r.DesignCheckValue);
    layout(inFile);
}

void StartAnswersAhead(const std::vector<std::int32_t>& columns) {
    if (!earlyColumns.empty()) {
        // Columns among those started early, in their order.
        const bool started =
            answers && answersRun == KeptColumnAnswers::Run() && !slotOf.empty() && !columns.empty() &&
            std::search(earlyColumns.begin(), earlyColumns.end(), columns.begin(), columns.end()) != earlyColumns.end();
        if (started) return;
        earlyColumns.clear();
    }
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
    // table, a few left out. The storage only grows: grown again after a
    // smaller batch, it cleared the records it then read over.
    const std::size_t count = static_cast<std::size_t>(last - first) + 1;
    std::vector<C>& records = answers->Records();
    if (records.size() < count) records.resize(count);
    try {
        rt::Files.GetRecords(model::ColumnFileNo, first,
                             std::span<std::uint8_t>(records.front().data(), count * C::Size));
    } catch (...) {
        // The run's own reads meet the failure in order.
        return;
    }
    // Their reinforcement records, for the tie requirements.
    std::vector<R>& rebars = answers->Rebars();
    bool rebarsRead = false;
    if (rt::Files.IsOpen(model::VerticalRebarFileNo) &&
        last <= rt::LOF(model::VerticalRebarFileNo) / static_cast<long long>(R::Size)) {
        if (rebars.size() < count) rebars.resize(count);
        try {
            rt::Files.GetRecords(model::VerticalRebarFileNo, first,
                                 std::span<std::uint8_t>(rebars.front().data(), count * R::Size));
            rebarsRead = true;
        } catch (...) {
            // Met again by the run's own reads.
        }
    }
    std::vector<Slot>& slots = answers->Slots();
    if (slots.size() < columns.size()) slots.resize(columns.size());
    slotOf.assign(static_cast<std::size_t>(last) + 1, 0);
    firstRecord = first;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const std::int32_t i = columns[k];
        Slot& s = slots[k];
        s.member = i;
        s.read = i >= first && i <= last && slotOf[static_cast<std::size_t>(i)] == 0;
        if (!s.read) continue;
        slotOf[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(k) + 1;
        s.record = static_cast<std::size_t>(i - first);
        s.rebarRead = rebarsRead;
    }
    RunValues& v = answers->Values();
    v.combinations = ColumnRun.Envelope.Combinations;
    v.deadFactor = ColumnRun.NonRcDeadFactor;
    v.liveFactor = ColumnRun.NonRcLiveFactor;
    v.seismic = ColumnRun.Seismic;
    v.reductionSwitch = model::Options.Value[25][1];
    // With the confinement zone over the lap splice a requirement reads the
    // current materials: none is worked out ahead.
    v.ties = rebarsRead && model::Options.Value[20][6] != 1.0;
    v.minTieDiameter = static_cast<std::int16_t>(std::nearbyint(ColumnRun.Ties.MinTieDiameter));
    std::fill(std::begin(v.hasSettings), std::end(v.hasSettings), false);
    if (v.ties) {
        // The shear step's settings of each material set the batch's columns
        // take, each made in effect as the run makes it, the materials put
        // back after.
        const common::MaterialState materials = common::Materials;
        for (const Slot& s : std::span(slots.data(), columns.size())) {
            if (!s.read) continue;
            const std::uint8_t m = model::Model.ColumnTable[s.member].MaterialNumber;
            if (m > 10 || v.hasSettings[m]) continue;
            common::SetElementMaterial(m);
            v.settings[m] = ColumnShearSettingsInWork();
            v.hasSettings[m] = true;
            common::Materials = materials;
        }
    }
    answers->Begin(columns.size());
}

void StartAnswersEarly(const std::vector<std::int32_t>& columns) {
    earlyColumns.clear();
    StartAnswersAhead(columns);
    // Only answers that were started are left going.
    if (!slotOf.empty()) earlyColumns = columns;
}

void EndAnswersAhead() {
    if (answers) answers->Stop();
    slotOf.clear();
    earlyColumns.clear();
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

void PrefetchAnswersAhead(std::int32_t member) {
    if (!answers || answersRun != KeptColumnAnswers::Run() || member < 1 ||
        static_cast<std::size_t>(member) >= slotOf.size() || slotOf[static_cast<std::size_t>(member)] == 0)
        return;
    // A slot in slotOf was read, from its member's record.
    answers->Prefetch(static_cast<std::size_t>(slotOf[static_cast<std::size_t>(member)] - 1),
                      static_cast<std::size_t>(member - firstRecord));
}

const KeptTieRequirement* TieRequirementAhead(std::int32_t member, const TieRequirementInputs& in) {
    const Slot* s = SlotOf(member, true);
    if (!s) return nullptr;
    for (std::size_t k = 0; k < s->ties; ++k) {
        if (s->tieIn[k] == in) {
            ++AnswersTakenAhead.requirements;
            return &s->tie[k];
        }
    }
    return nullptr;
}

}  // namespace virmon

#include "virmon/checks/joint_shear_ahead.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <span>
#include <stdexcept>
#include <thread>
#include <utility>

#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/free_beside.h"
#include "platform/rt/held_reads.h"
#include "platform/rt/prefetch.h"
#include "virmon/building/member_check.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/joint_shear_work.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/column_results/column_sheet.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;

// One column's geometry and the place it was worked out for.
struct JointAhead {
    bool Done = false;
    double Angle = 0;  // the section angle before the beams turned it
    JointShearWork Work;
    std::vector<std::int32_t> Found;
    // The beams' bar areas and the groups' sums in Work summed from the
    // copies of the beams' records made before the walk.
    bool BarsSummed = false;
    // The governing groups in Work worked out from those sums (the bars'
    // yield left out), with the code's choice of the ratio given.
    bool Governed = false;
    // Work given to the column's check, which takes its lists over.
    bool Given = false;
};

template <class R>
bool SameRecord(const R& a, const R& b) {
    return std::memcmp(a.data(), b.data(), R::Size) == 0;
}

// Record i of a held copy is, byte for byte, `copy` (false when the copy
// does not reach to its end). The beams' records the threads read are those
// of the held copy itself where the file was held when the pass began: the
// same bytes, not compared with themselves.
template <class R>
bool SameHeld(std::span<const std::uint8_t> held, std::int32_t i, const R& copy) {
    const R* kept = rt::HeldRecordAt<R>(held, i);
    return kept && (kept == &copy || std::memcmp(kept->data(), copy.data(), R::Size) == 0);
}

// JointBarSums's read of the beam across's record (whole in the file's held
// copy), which it keeps only for itself: what it leaves outside is the
// file's position, and the end-of-file mark cleared, which a mark already
// clear makes a seek. The bars read next note their file as the last used.
void ReadAcrossRecord(std::int32_t beam, BR& record) {
    if (rt::Files.Eof(model::BeamFileNo)) rt::Get(model::BeamFileNo, beam, record);
    else rt::Seek(model::BeamFileNo, static_cast<long long>(beam) + 1);
}

// Asks for the lines of a joint worked out ahead that its check reads first,
// in two steps a column apart: the joint's own lines (the place it was
// worked out for, its flags, its lists' places), then the lists' elements
// (the beams found, the beams and the groups), whose places are in by then.
void PrefetchJointPlaces(const JointAhead& a) {
    for (const void* p : {static_cast<const void*>(&a), static_cast<const void*>(&a.Work.Beams),
                          static_cast<const void*>(&a.Work.Groups), static_cast<const void*>(&a.Found),
                          static_cast<const void*>(&a.BarsSummed)})
        rt::PrefetchLines(p, 1);
}
void PrefetchJointLists(const JointAhead& a) {
    rt::PrefetchLines(a.Found.data(), a.Found.size() * sizeof(std::int32_t));
    rt::PrefetchLines(a.Work.Beams.data(), a.Work.Beams.size() * sizeof(JointShearBeam));
    rt::PrefetchLines(a.Work.Groups.data(), a.Work.Groups.size() * sizeof(JointShearGroup));
}

// The geometry of column `column`'s joint from the column and beam
// records given: false when its check works it out at its turn.
bool GeometryOf(const RecordRows<VM>& columns, const RecordRows<BR>& beams, std::int32_t column, JointAhead& a) {
    if (!model::Model.ColumnTable.InRange(column) || model::Model.ColumnTable[column].Number == 0) return false;
    const VM& col = columns[static_cast<std::size_t>(column)];
    if (col.Get(VM::WallDirection) > 0) return false;
    JointShearWork& w = a.Work;
    w.Column = column;
    w.Position = ColumnPositionOf(column);
    JointColumnPlace(w, col);
    a.Angle = w.Angle;
    return JointGeometryOf(w, beams.Rows(), a.Found);
}

// Whether the joint shear pass over `members` columns works out its joints
// ahead, and what its threads read made first.
bool JointsAheadFor(std::int32_t members) {
    // An existing building's joints take their existing bars first: every
    // joint at its turn.
    if (!CheckRuns.JointsSideBySide || members < 2 || !rt::Files.IsOpen(model::ColumnFileNo) ||
        !rt::Files.IsOpen(model::BeamFileNo) || model::ExistingJointAssessment(model::Model) == 1)
        return false;
    // What the walk's first check would load and build, made before the
    // threads read it.
    if (!JointShear.Options.Loaded) LoadJointShearOptions();
    if (!JointData.IndexKept) EnsureJointBeamLists();
    return true;
}

}  // namespace

struct JointGeometryEarly::Run {
    // A joint's state: not yet begun, at a thread, worked out, not worked
    // out (the pass works it out itself), left to the pass.
    static constexpr std::uint8_t Open = 0, AtWork = 1, Ready = 2, Refused = 3, Left = 4;

    std::int32_t Members = 0;
    RecordRows<VM> Columns;
    RecordRows<BR> Beams;
    std::vector<JointAhead> Joints;  // entry i: column i + 1's
    std::unique_ptr<std::atomic<std::uint8_t>[]> State;
    std::atomic<std::size_t> Worked{0};
    // Declared last: ended (its threads joined) before the joints go.
    std::unique_ptr<SideBySideAhead> Threads;

    explicit Run(std::int32_t members)
        : Members(members),
          Columns(model::ColumnFileNo, members),
          Beams(model::BeamFileNo, model::Model.BeamTotal),
          Joints(static_cast<std::size_t>(members)),
          State(new std::atomic<std::uint8_t>[static_cast<std::size_t>(members)]) {
        for (std::size_t i = 0; i < Joints.size(); ++i) State[i].store(Open, std::memory_order_relaxed);
    }
    ~Run() {
        Threads.reset();
        if (!Joints.empty()) rt::FreeBeside(std::move(Joints));
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    void Work(std::size_t i) {
        std::uint8_t s = Open;
        if (State[i].compare_exchange_strong(s, AtWork)) {
            bool done = false;
            try {
                done = GeometryOf(Columns, Beams, static_cast<std::int32_t>(i) + 1, Joints[i]);
            } catch (...) {
                done = false;
            }
            State[i].store(done ? Ready : Refused, std::memory_order_release);
        }
        ++Worked;
    }

    // Column `column`'s geometry into `a` (moved, taken once), on a thread
    // of the pass: false when the pass works it out itself. Waits for a
    // thread at it.
    bool Take(std::int32_t column, JointAhead& a) {
        if (column < 1 || column > Members) return false;
        const std::size_t i = static_cast<std::size_t>(column) - 1;
        std::uint8_t s = Open;
        if (State[i].compare_exchange_strong(s, Left)) return false;
        while (s == AtWork) {
            std::this_thread::yield();
            s = State[i].load(std::memory_order_acquire);
        }
        if (s != Ready) return false;
        JointAhead& e = Joints[i];
        a.Angle = e.Angle;
        a.Work = std::move(e.Work);
        a.Found = std::move(e.Found);
        State[i].store(Left, std::memory_order_relaxed);
        return true;
    }
};

namespace {

JointGeometryEarly::Run* EarlyActive = nullptr;

}  // namespace

JointGeometryEarly::JointGeometryEarly(std::int32_t members) {
    if (EarlyActive || !JointsAheadFor(members)) return;
    try {
        run_ = std::make_unique<Run>(members);
        Run& r = *run_;
        r.Threads = std::make_unique<SideBySideAhead>(r.Joints.size(), [&r](std::size_t i) { r.Work(i); });
    } catch (...) {
        // No threads, no records in place: the pass works its joints out itself.
        run_.reset();
        return;
    }
    EarlyActive = run_.get();
}

JointGeometryEarly::~JointGeometryEarly() {
    if (EarlyActive == run_.get()) EarlyActive = nullptr;
}

bool JointGeometryEarly::WaitForTheThreads(double seconds) {
    if (!run_) return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (run_->Worked.load() < run_->Joints.size()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

struct JointGeometryAhead::Run {
    RecordRows<VM> Columns;
    RecordRows<BR> Beams;
    // The beams' ".KMX" records before the walk (entry 0 unused): the walk
    // writes its marks into them as it goes.
    std::vector<KR> Bars;
    // Entry i 1: beam i's ".KMX" record was found, in the held copy, to be
    // Bars[i] byte for byte, and has not been written otherwise since
    // (JointBarsWritten): it is not compared again. The walk's alone.
    std::vector<std::uint8_t> BarsSame;
    std::int32_t BarOption = 0;
    double YieldOption = 0;
    // The seismic code's choice of the groups' ratio, read before the threads.
    bool EuroRatio = false;
    // The geometry worked out before the pass, where it was (null: none).
    JointGeometryEarly::Run* Early = nullptr;
    JointsAheadOfWalk<JointAhead> Joints;

    explicit Run(std::int32_t members)
        : Columns(model::ColumnFileNo, members),
          Beams(model::BeamFileNo, model::Model.BeamTotal),
          Bars(std::move(KeptRecordStorage<KR>())),
          BarOption(JointShear.Options.NeighbourBarOption),
          YieldOption(JointShear.Options.BeamYieldOption),
          EuroRatio(JointEuroRatio()),
          Joints(members) {
        if (rt::Files.IsOpen(model::BeamRebarFileNo)) RecordsOnFile(model::BeamRebarFileNo, model::Model.BeamTotal, Bars);
        else Bars.clear();
        BarsSame.assign(Bars.size(), 0);
        if (EarlyActive && EarlyActive->Members == members) Early = EarlyActive;
    }
    // The threads ended, the copies' storage is kept for the next pass.
    ~Run() {
        Joints.End();
        KeptRecordStorage<KR>() = std::move(Bars);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The joints whose geometry was taken from the one worked out before the pass.
    mutable std::atomic<std::int32_t> EarlyTaken{0};

    const KR& BarsOf(std::int32_t beam) const {
        if (beam < 1 || static_cast<std::size_t>(beam) >= Bars.size()) throw std::out_of_range("beam");
        return Bars[static_cast<std::size_t>(beam)];
    }
    const BR& BeamOf(std::int32_t beam) const {
        if (beam < 1 || static_cast<std::size_t>(beam) >= Bars.size()) throw std::out_of_range("beam");
        return Beams[static_cast<std::size_t>(beam)];
    }

    // The bar areas and group sums of a joint's beams, on a thread: false
    // when the check sums them at its turn (a beam taking existing bars, a
    // record not copied).
    bool SumBars(JointShearWork& w) const {
        if (Bars.empty() || JointBarsTakeExistingBars(w)) return false;
        JointBarSumsOf(
            w, BarOption, YieldOption, [this](std::int32_t beam) -> const KR& { return BarsOf(beam); },
            [this](std::int32_t beam, BR& record) -> const KR& {
                record = BeamOf(beam);
                return BarsOf(beam);
            });
        return true;
    }

    // The geometry of column `column`, on a thread: false when its check
    // works it out at its turn.
    bool Work(std::int32_t column, JointAhead& a) const {
        const bool early = Early && Early->Take(column, a);
        if (early) ++EarlyTaken;
        else if (!GeometryOf(Columns, Beams, column, a)) return false;
        JointShearWork& w = a.Work;
        try {
            a.BarsSummed = SumBars(w);
        } catch (...) {
            a.BarsSummed = false;
        }
        // A check weighing the bars' yield changes the group sums first.
        if (a.BarsSummed && YieldOption < 2) {
            JointGoverningGroupsOf(w, EuroRatio);
            a.Governed = true;
        }
        return true;
    }
};

namespace {

JointGeometryAhead::Run* Active = nullptr;

}  // namespace

JointGeometryAhead::JointGeometryAhead(std::int32_t members) {
    CheckRuns.JointsTakenAhead = 0;
    CheckRuns.JointBarsTakenAhead = 0;
    CheckRuns.JointsTakenEarly = 0;
    if (Active || !JointsAheadFor(members)) return;
    try {
        run_ = std::make_unique<Run>(members);
        Run& r = *run_;
        r.Joints.Start([&r](std::int32_t column, JointAhead& a) { return r.Work(column, a); });
    } catch (...) {
        // No threads, no records in place: every joint at its turn.
        run_.reset();
        return;
    }
    Active = run_.get();
}

JointGeometryAhead::~JointGeometryAhead() {
    if (Active == run_.get()) Active = nullptr;
    if (run_) {
        // The threads ended first: no joint is taken from them after.
        run_->Joints.End();
        CheckRuns.JointsTakenEarly = run_->EarlyTaken.load();
    }
}

bool JointGeometryAhead::WaitForTheThreads(double seconds) { return run_ && run_->Joints.WaitForTheThreads(seconds); }

void JointGeometryAhead::WalkBegins() {
    if (!run_ || Active != run_.get()) return;
    Run& r = *run_;
    // The copies were read from the file as it stands: in its held copy each
    // record it holds is its copy's bytes.
    const std::span<const std::uint8_t> held = rt::HeldRecordBytes(model::BeamRebarFileNo, KR::Size);
    for (std::size_t k = 1; k < r.BarsSame.size(); ++k)
        if (rt::HeldRecordAt<KR>(held, static_cast<std::int32_t>(k))) r.BarsSame[k] = 1;
}

JointShearWork* JointGeometryAheadFor(const JointShearWork& w) {
    JointGeometryAhead::Run* r = Active;
    if (!r) return nullptr;
    // The next columns' joints, made on other cores, are on their way in
    // while this one is checked.
    if (const JointAhead* next = r->Joints.Finished(w.Column + 1)) PrefetchJointLists(*next);
    if (const JointAhead* after = r->Joints.Finished(w.Column + 2)) PrefetchJointPlaces(*after);
    // A check that takes the column's kept beam list reads no joint index.
    if (JointShear.JointBeamList[1] == w.Column || w.Existing || w.Kind == 3) return nullptr;
    JointAhead* a = r->Joints.Taken(w.Column);
    if (!a || a->Given) return nullptr;
    JointShearWork& g = a->Work;
    if (g.Kind != w.Kind || a->Angle != w.Angle || g.Joint != w.Joint || g.Position != w.Position ||
        g.Height != w.Height || g.B != w.B || g.H != w.H)
        return nullptr;
    a->Given = true;
    ++CheckRuns.JointsTakenAhead;
    return &g;
}

void JointBarsWritten(std::int32_t beam) {
    JointGeometryAhead::Run* r = Active;
    if (r && beam >= 1 && static_cast<std::size_t>(beam) < r->BarsSame.size())
        r->BarsSame[static_cast<std::size_t>(beam)] = 0;
}

bool JointBarSumsTakenAhead(const JointShearWork& w) {
    JointGeometryAhead::Run* r = Active;
    if (!r) return false;
    const JointAhead& a = r->Joints[w.Column];
    if (!a.BarsSummed || r->BarOption != JointShear.Options.NeighbourBarOption ||
        r->YieldOption != JointShear.Options.BeamYieldOption)
        return false;
    // The threads summed the bars of these beams (w's list is theirs, taken
    // over) only where none of them takes existing bars, and outside an
    // existing building's assessment none does: the beams' rows were
    // checked then, against the same table.
    if (model::ExistingJointAssessment(model::Model) == 1 && JointBarsTakeExistingBars(w)) return false;
    KR& own = model::WorkBuffers.BeamRebar[0];
    KR& across = model::WorkBuffers.BeamRebar[1];
    BR record;
    const std::span<const std::uint8_t> heldBars = rt::HeldRecordBytes(model::BeamRebarFileNo, KR::Size);
    const std::span<const std::uint8_t> heldBeams = rt::HeldRecordBytes(model::BeamFileNo, BR::Size);
    if (!heldBars.empty() && !heldBeams.empty()) {
        // Each record compared in the files' held copies; then the reads of
        // JointBarSums that leave the buffers and the files' positions: the
        // last beam's bars, and the last beam across's record and bars
        // (before the last beam's bars unless it is the last beam's).
        // A beam's bars found the same once are not compared again (a beam
        // across is one of the joint's beams, a beam at two joints is at
        // both) until they are written with other bytes.
        const auto sameBars = [&](std::int32_t beam) {
            const KR& copy = r->BarsOf(beam);
            const std::size_t k = static_cast<std::size_t>(beam);
            if (r->BarsSame[k]) return true;
            if (!SameHeld(heldBars, beam, copy)) return false;
            r->BarsSame[k] = 1;
            return true;
        };
        std::size_t lastAcross = 0;
        for (std::size_t i = 1; i < w.Beams.size(); ++i) {
            const JointShearBeam& b = w.Beams[i];
            if (!sameBars(b.Beam)) return false;
            if (b.Across < 1) continue;
            if (!SameHeld(heldBeams, b.Across, r->BeamOf(b.Across)) || !sameBars(b.Across)) return false;
            lastAcross = i;
        }
        const std::size_t last = w.Beams.size() - 1;
        if (last >= 1) {
            if (lastAcross != last) {
                if (lastAcross >= 1) {
                    ReadAcrossRecord(w.Beams[lastAcross].Across, record);
                    rt::Get(model::BeamRebarFileNo, w.Beams[lastAcross].Across, across);
                }
                rt::Get(model::BeamRebarFileNo, w.Beams[last].Beam, own);
            } else {
                rt::Get(model::BeamRebarFileNo, w.Beams[last].Beam, own);
                ReadAcrossRecord(w.Beams[last].Across, record);
                rt::Get(model::BeamRebarFileNo, w.Beams[last].Across, across);
            }
        }
        ++CheckRuns.JointBarsTakenAhead;
        return true;
    }
    // The records as JointBarSums reads them, into the same buffers, each
    // the one the threads summed from.
    for (std::size_t i = 1; i < w.Beams.size(); ++i) {
        const JointShearBeam& b = w.Beams[i];
        rt::Get(model::BeamRebarFileNo, b.Beam, own);
        if (!SameRecord(own, r->BarsOf(b.Beam))) return false;
        if (b.Across < 1) continue;
        rt::Get(model::BeamFileNo, b.Across, record);
        rt::Get(model::BeamRebarFileNo, b.Across, across);
        if (!SameRecord(record, r->BeamOf(b.Across)) || !SameRecord(across, r->BarsOf(b.Across))) return false;
    }
    ++CheckRuns.JointBarsTakenAhead;
    return true;
}

bool JointGoverningGroupsTakenAhead(JointShearWork& w) {
    JointGeometryAhead::Run* r = Active;
    if (!r) return false;
    const JointAhead& a = r->Joints[w.Column];
    if (!a.Governed || r->EuroRatio != JointEuroRatio()) return false;
    // The groups' ratios came over with the groups.
    const JointShearWork& g = a.Work;
    w.GX = g.GX;
    w.GY = g.GY;
    w.WX = g.WX;
    w.WY = g.WY;
    w.Confined = g.Confined;
    w.Interior = g.Interior;
    return true;
}

}  // namespace virmon

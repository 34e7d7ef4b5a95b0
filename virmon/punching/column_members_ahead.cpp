/*
 * Finds the members at the columns' joints on threads, and hands a result over only where the
 * check would have read the same inputs. The constructor takes the three files' held bytes, builds
 * the joint lists, starts the threads and then publishes the run in one file-wide pointer, through
 * which the lookup reaches it. Where a condition for starting fails the pointer stays as it was,
 * and a lookup that yields nullptr leaves the search to the check. The destructor withdraws the
 * pointer before it ends the threads.
 */
#include "virmon/punching/column_members_ahead.h"

#include <stdexcept>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/held_reads.h"
#include "virmon/checks/joint_shear_ahead.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/punching/column_check.h"
#include "virmon/punching/slab_lookup.h"

namespace virmon {

namespace {

using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;
using VM = model::VerticalMemberRecord;

// One column's members and the top joint they were found for.
struct ColumnMembersAhead {
    bool Done = false;
    std::int32_t TopJoint = 0;
    PunchingMembersFound Found;
};

// Throws instead of returning null because FindPunchingMembers takes plain references and tests
// none of them.
template <class R>
const R& HeldRecord(std::span<const std::uint8_t> held, std::int32_t i) {
    const R* r = rt::HeldRecordAt<R>(held, i);
    if (!r) throw std::out_of_range("record not held");
    return *r;
}

}  // namespace

struct PunchingMembersAhead::Run {
    std::span<const std::uint8_t> Columns, Beams, Bars;
    bool FlatSlab = false;
    JointsAheadOfWalk<ColumnMembersAhead> Members;

    Run(std::int32_t columns, std::span<const std::uint8_t> c, std::span<const std::uint8_t> b,
        std::span<const std::uint8_t> k, bool flatSlab)
        : Columns(c), Beams(b), Bars(k), FlatSlab(flatSlab), Members(columns) {}

    // Column `column`'s members, on a thread: false when its check finds them.
    bool Work(std::int32_t column, ColumnMembersAhead& a) const {
        // Kept beside the members so that the lookup can refuse them when the column's record
        // names another joint by then.
        a.TopJoint = HeldRecord<VM>(Columns, column).Get(VM::TopJoint);
        FindPunchingMembers(
            BeamsAtJoint(a.TopJoint), a.TopJoint, FlatSlab,
            [this](std::int32_t b) -> const BR& { return HeldRecord<BR>(Beams, b); },
            [this](std::int32_t b) -> const KR& { return HeldRecord<KR>(Bars, b); }, a.Found);
        return true;
    }
};

namespace {

// One run at a time: an object made while another's run is active starts nothing and leaves that
// pointer alone.
PunchingMembersAhead::Run* Active = nullptr;

}  // namespace

PunchingMembersAhead::PunchingMembersAhead(std::int32_t columns) {
    // Reset before the early returns, so a pass without threads counts 0 taken.
    CheckRuns.PunchingMembersTakenAhead = 0;
    if (Active || !CheckRuns.PunchingSideBySide || columns < 2) return;
    const std::span<const std::uint8_t> c = rt::HeldRecordBytes(model::ColumnFileNo, VM::Size);
    const std::span<const std::uint8_t> b = rt::HeldRecordBytes(model::BeamFileNo, BR::Size);
    const std::span<const std::uint8_t> k = rt::HeldRecordBytes(model::BeamRebarFileNo, KR::Size);
    // The run's beams at each joint are built here, before the threads read them.
    if (c.empty() || b.empty() || k.empty() || !BuildRunJointLists()) return;
    try {
        run_ = std::make_unique<Run>(columns, c, b, k, PunchingOptions.FlatSlabFlag == 1);
        Run& r = *run_;
        // The lambda holds the Run on the heap, not this object, so its reference lasts as long as
        // run_ does.
        r.Members.Start([&r](std::int32_t column, ColumnMembersAhead& a) { return r.Work(column, a); });
    } catch (...) {
        // No threads: every column's members at its turn.
        run_.reset();
        return;
    }
    // Set last, so no lookup can see a run whose threads failed to start.
    Active = run_.get();
}

PunchingMembersAhead::~PunchingMembersAhead() {
    // The comparison keeps an object that started nothing from withdrawing another's run.
    if (Active == run_.get()) Active = nullptr;
    if (run_) run_->Members.End();
}

bool PunchingMembersAhead::WaitForTheThreads(double seconds) { return run_ && run_->Members.WaitForTheThreads(seconds); }

const PunchingMembersFound* PunchingMembersTakenAhead(std::int32_t column, std::int32_t topJoint, bool flatSlab,
                                                      std::span<const std::uint8_t> heldBeams,
                                                      std::span<const std::uint8_t> heldBars) {
    PunchingMembersAhead::Run* r = Active;
    if (!r || r->FlatSlab != flatSlab) return nullptr;
    // The members' records are those in place in the copies the check reads.
    if (heldBeams.data() != r->Beams.data() || heldBeams.size() != r->Beams.size() ||
        heldBars.data() != r->Bars.data() || heldBars.size() != r->Bars.size())
        return nullptr;
    const ColumnMembersAhead* a = r->Members.Taken(column);
    if (!a || a->TopJoint != topJoint) return nullptr;
    ++CheckRuns.PunchingMembersTakenAhead;
    return &a->Found;
}

}  // namespace virmon

#pragma once
// The joint shear pass over the columns with each joint's geometry (its
// outline, its beams and their groups) worked out ahead on other threads:
// the geometry reads only the project's tables, the column records and the
// beam records, which the pass does not write, so a column's check takes
// the geometry made ahead when the column's place is the one the threads
// read, and leaves what its own steps would have left.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/rt/free_beside.h"
#include "virmon/design/side_by_side_ahead.h"

namespace virmon {

// The joints of a pass over the columns worked out ahead of its walk on
// other threads (the joint shear pass, the strong-column run): entry i is
// the joint of column i + 1, worked out by `work` (false: its check works
// it out at its turn); the walk asks for each on the thread that made this.
// `Joint` has a flag Done, set from `work`'s answer.
template <class Joint>
class JointsAheadOfWalk {
public:
    explicit JointsAheadOfWalk(std::int32_t members)
        : joints_(static_cast<std::size_t>(members > 0 ? members : 0)),
          finished_(new std::atomic<bool>[joints_.size()]) {
        for (std::size_t i = 0; i < joints_.size(); ++i) finished_[i].store(false, std::memory_order_relaxed);
    }

    // Hands every joint to the threads; throws when they cannot start.
    void Start(std::function<bool(std::int32_t, Joint&)> work) {
        work_ = std::move(work);
        threads_ = std::make_unique<SideBySideAhead>(joints_.size(), [this](std::size_t i) {
            Joint& a = joints_[i];
            try {
                a.Done = work_(static_cast<std::int32_t>(i) + 1, a);
            } catch (...) {
                a.Done = false;
            }
            finished_[i].store(true, std::memory_order_release);
            ++worked_;
        });
    }
    // The threads end with every joint not yet taken claimed or worked out;
    // the joints are freed beside the walk. Nothing is taken after it.
    void End() {
        threads_.reset();
        if (!joints_.empty()) rt::FreeBeside(std::move(joints_));
        joints_.clear();
    }
    ~JointsAheadOfWalk() { End(); }
    JointsAheadOfWalk(const JointsAheadOfWalk&) = delete;
    JointsAheadOfWalk& operator=(const JointsAheadOfWalk&) = delete;

    // Waits (at most `seconds`) until the threads have been at every joint.
    bool WaitForTheThreads(double seconds) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (worked_.load() < joints_.size()) {
            if (std::chrono::steady_clock::now() >= until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Column's joint as a thread worked it out, asked on the walk's thread
    // (each once); nullptr when its check works it out: another thread, a
    // column outside the pass, a joint the threads did not do or not yet.
    // The walk may take what it holds over.
    Joint* Taken(std::int32_t column) {
        if (owner_ != std::this_thread::get_id() || !threads_) return nullptr;
        if (column < 1 || static_cast<std::size_t>(column) > joints_.size()) return nullptr;
        const std::size_t i = static_cast<std::size_t>(column) - 1;
        if (!threads_->Taken(i) || !joints_[i].Done) return nullptr;
        return &joints_[i];
    }
    // Column's joint once a thread has been at it and left it (worked out
    // or not), asked on the walk's thread before its turn; nullptr
    // otherwise. For a look at its storage ahead of Taken (its lines asked
    // for), which alone says whether it is to be taken.
    const Joint* Finished(std::int32_t column) const {
        if (owner_ != std::this_thread::get_id() || !threads_) return nullptr;
        if (column < 1 || static_cast<std::size_t>(column) > joints_.size()) return nullptr;
        const std::size_t i = static_cast<std::size_t>(column) - 1;
        return finished_[i].load(std::memory_order_acquire) ? &joints_[i] : nullptr;
    }
    // After a non-null Taken.
    const Joint& operator[](std::int32_t column) const { return joints_[static_cast<std::size_t>(column) - 1]; }
    std::size_t size() const { return joints_.size(); }

private:
    std::thread::id owner_ = std::this_thread::get_id();
    std::vector<Joint> joints_;
    std::function<bool(std::int32_t, Joint&)> work_;
    // Entry i true: a thread has been at joint i and left it.
    std::unique_ptr<std::atomic<bool>[]> finished_;
    std::atomic<std::size_t> worked_{0};  // joints the threads have been at
    // Declared last: ended (its threads joined) before the joints go.
    std::unique_ptr<SideBySideAhead> threads_;
};

struct JointShearWork;

// While it lives, the geometry of the joints of columns 1..members is worked
// out side by side (unless CheckRuns.JointsSideBySide is off, the column and
// beam files are not open, or no thread starts). Made by the pass on its
// thread before its walk; the walk's checks ask JointGeometryAheadFor.
class JointGeometryAhead {
public:
    explicit JointGeometryAhead(std::int32_t members);
    ~JointGeometryAhead();
    JointGeometryAhead(const JointGeometryAhead&) = delete;
    JointGeometryAhead& operator=(const JointGeometryAhead&) = delete;

    // Waits (at most `seconds`) until the threads have been at every joint;
    // true when they have. A pass made meanwhile takes this one's geometry.
    bool WaitForTheThreads(double seconds);
    // The pass that made this one begins its walk now, nothing written since
    // the beams' bars were copied: the bars the file holds are their copies.
    void WalkBegins();

    struct Run;

private:
    std::unique_ptr<Run> run_;
};

// The geometry of the joints of columns 1..members worked out side by side
// before the joint shear pass, while the pass before it runs on the main
// thread: the beam shear pass, which writes the beams' bars alone, and no
// column or beam record nor any table the geometry reads. The joint shear
// pass made while it lives (with the same members) takes each joint's
// geometry from it where the threads have worked it out, and sums the bars
// of the joint ahead of its walk from the records as they are then. Unless
// CheckRuns.JointsSideBySide is off, or the pass would not work out its
// joints ahead. Made and ended on the pass's thread.
class JointGeometryEarly {
public:
    explicit JointGeometryEarly(std::int32_t members);
    ~JointGeometryEarly();
    JointGeometryEarly(const JointGeometryEarly&) = delete;
    JointGeometryEarly& operator=(const JointGeometryEarly&) = delete;

    // Waits (at most `seconds`) until the threads have been at every joint;
    // true when they have.
    bool WaitForTheThreads(double seconds);

    struct Run;

private:
    std::unique_ptr<Run> run_;
};

// The geometry worked out ahead for w's column (its place filled as the
// check fills it), or nullptr when the check works it out itself: no pass
// ahead, a column the threads could not do, a place other than the one they
// read, a check that would take the column's kept beam list, or a column
// whose geometry a check of this pass was given already. The check given it
// takes its lists over (moves them out).
JointShearWork* JointGeometryAheadFor(const JointShearWork& w);
// After a non-null JointGeometryAheadFor, its beams and groups taken: true
// when the bar areas and group sums in them are those JointBarSums works
// out now. The beams' records are read as JointBarSums reads them (into the
// same buffers, in its order) and must equal, byte for byte, the copies the
// threads summed from (made before the walk, which writes marks into the
// ".KMX" records), the options those the threads took.
bool JointBarSumsTakenAhead(const JointShearWork& w);
// After a true JointBarSumsTakenAhead, w's bars' yield left out: true when
// the governing groups, the confining widths and the joint's confinement are
// those JointGoverningGroups works out now, taken into w.
bool JointGoverningGroupsTakenAhead(JointShearWork& w);
// Beam i's ".KMX" record has been written with bytes other than those it
// held (the walk's marks): its bars are compared again at their next take.
// The walk of the joint shear pass writes the beams' bars through its marks
// alone, each of which tells of it here.
void JointBarsWritten(std::int32_t beam);

}  // namespace virmon

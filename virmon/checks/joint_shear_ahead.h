#pragma once
// The joint shear pass over the columns with each joint's geometry (its
// outline, its beams and their groups) worked out ahead on other threads:
// the geometry reads only the project's tables, the column records and the
// beam records, which the pass does not write, so a column's check takes
// the geometry made ahead when the column's place is the one the threads
// read, and leaves what its own steps would have left.

#include <cstdint>
#include <memory>
#include <vector>

namespace virmon {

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

    struct Run;

private:
    std::unique_ptr<Run> run_;
};

// The geometry worked out ahead for w's column (its place filled as the
// check fills it), or nullptr when the check works it out itself: no pass
// ahead, a column the threads could not do, a place other than the one they
// read, or a check that would take the column's kept beam list.
const JointShearWork* JointGeometryAheadFor(const JointShearWork& w);
// The beams the threads found at the column's joint (after a non-null
// JointGeometryAheadFor).
const std::vector<std::int32_t>& JointGeometryFoundFor(std::int32_t column);

}  // namespace virmon

/*
 * Finds wall records whose lower joint is not the top joint of another record. The column file is
 * read into memory once and its top joints are sorted, so that a candidate needs a binary search
 * instead of a pass over the whole table.
 */
#include "model/results/walls_on_beams.h"

#include <algorithm>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace model {

std::vector<long> ShearWallsOnBeams() {
    std::vector<long> walls;
    if (!rt::Files.IsOpen(ColumnFileNo)) return walls;
    const long count = static_cast<long>(rt::LOF(ColumnFileNo) / VerticalMemberRecordLength);
    // Slot 0 stays unused so that indexes match the record numbers, which start at 1.
    std::vector<VerticalMemberRecord> records(static_cast<std::size_t>(count) + 1);
    for (long x = 1; x <= count; ++x) rt::Get(ColumnFileNo, x, records[static_cast<std::size_t>(x)]);
    std::vector<int> topJoints;
    topJoints.reserve(static_cast<std::size_t>(count));
    for (long j = 1; j <= count; ++j) topJoints.push_back(records[static_cast<std::size_t>(j)].Get(VerticalMemberRecord::TopJoint));
    std::sort(topJoints.begin(), topJoints.end());
    for (long x = 1; x <= count; ++x) {
        const VerticalMemberRecord& r = records[static_cast<std::size_t>(x)];
        if (!(r.Get(VerticalMemberRecord::WallDirection) > 0 && r.Get(VerticalMemberRecord::BottomStorey) > 0 &&
              r.Get(VerticalMemberRecord::MemberBelow) == 0 && r.Get(VerticalMemberRecord::WallOnBeamFlag) > 0))
            continue;
        const int bottom = r.Get(VerticalMemberRecord::BottomJoint);
        const auto [lo, hi] = std::equal_range(topJoints.begin(), topJoints.end(), bottom);
        // A record whose own two joints are equal finds itself in the range and is taken off. With
        // top joints 4, 7, 7, 9 another record's bottom joint 7 gives 2 and is rejected, while 5
        // gives 0 and is kept.
        const long others = (hi - lo) - (r.Get(VerticalMemberRecord::TopJoint) == bottom ? 1 : 0);
        if (others == 0) walls.push_back(x);
    }
    return walls;
}

}  // namespace model

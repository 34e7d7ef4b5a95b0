/*
 * Finds the largest opening depth of a member by scanning the shared model::Model.OpeningTable.
 * One function answers for a single member; the other collects the members 1..count in one pass,
 * which spares a caller that needs many of them a scan per member. Both apply the same key offset,
 * filters and end mark, so a change to one has to be made in the other.
 */
#include "dralip/office_export/largest_member_opening.h"

#include <algorithm>

#include "model/project/project_model.h"

namespace dralip::office_export {

float LargestMemberOpening(std::int32_t member, std::int32_t flag) {
    // Member 5 is looked up as 5 with flag 0 and as 27005 with another flag.
    const std::int32_t key = flag == 0 ? member : member + 27000;
    const auto& table = model::Model.OpeningTable;
    std::int16_t largest = 0;
    bool found = false;
    for (long k = decltype(model::Model.OpeningTable)::Lower; k <= decltype(model::Model.OpeningTable)::Upper; ++k) {
        const model::OpeningEntry& e = table[k];
        // A zero key ends the list; entries behind it are not read.
        if (e.V1 == 0) break;
        if (e.V1 != key || e.V2 != 1 || e.V7 != 2) continue;
        // The first match replaces the starting 0 instead of competing with it.
        largest = found ? std::max(largest, e.V6) : e.V6;
        found = true;
    }
    return found ? static_cast<float>(largest) / 100.0f : 0.0f;
}

std::vector<float> LargestMemberOpenings(std::int32_t count, std::int32_t flag) {
    // A negative count is taken as 0, so the result always has entry 0.
    std::vector<float> largest(static_cast<std::size_t>(std::max(0, count)) + 1, 0.0f);
    std::vector<char> found(largest.size(), 0);
    const std::int32_t offset = flag == 0 ? 0 : 27000;
    const auto& table = model::Model.OpeningTable;
    for (long k = decltype(model::Model.OpeningTable)::Lower; k <= decltype(model::Model.OpeningTable)::Upper; ++k) {
        const model::OpeningEntry& e = table[k];
        if (e.V1 == 0) break;
        // Taking the offset off turns the key back into an index. With the offset 27000, plain
        // member keys up to 27000 fall below 1 and drop out in the range test, which also guards
        // the vector access.
        const std::int32_t member = e.V1 - offset;
        if (member < 1 || member > count || e.V2 != 1 || e.V7 != 2) continue;
        const auto m = static_cast<std::size_t>(member);
        const float depth = static_cast<float>(e.V6) / 100.0f;
        largest[m] = found[m] != 0 ? std::max(largest[m], depth) : depth;
        found[m] = 1;
    }
    return largest;
}

}  // namespace dralip::office_export

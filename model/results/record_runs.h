#pragma once
// A walk over the records of a Random file read in runs of consecutive
// records: one read a run (from the held copy when the file is held) in
// place of one a record, for a pass that takes every record in order.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/rt/filetable.h"

namespace model {

// Calls `each(r, record)` for records 1..count of the Random file open on
// `fileNumber`, in their order; records past the end of the file are zeros,
// as a read of each gives them.
template <typename R, typename F>
void ForEachRecord(int fileNumber, std::int32_t count, F&& each) {
    constexpr std::int32_t Run = 128;
    if (count < 1) return;
    if (sizeof(R) != R::Size || rt::Files.RecordLength(fileNumber) != static_cast<int>(R::Size)) {
        R record;
        for (std::int32_t r = 1; r <= count; ++r) {
            rt::Get(fileNumber, r, record);
            each(r, static_cast<const R&>(record));
        }
        return;
    }
    std::vector<R> run(static_cast<std::size_t>(std::min(count, Run)));
    for (std::int32_t first = 1; first <= count; first += Run) {
        const std::int32_t n = std::min(Run, count - first + 1);
        rt::Files.GetRecords(fileNumber, first,
                             std::span<std::uint8_t>(run[0].data(), static_cast<std::size_t>(n) * R::Size));
        for (std::int32_t j = 0; j < n; ++j) each(first + j, static_cast<const R&>(run[static_cast<std::size_t>(j)]));
    }
}

}  // namespace model

#pragma once
// Records 1..count of an open result file, each as its bytes: for tests
// that compare what two runs leave on file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace testing_support {

template <class R>
std::vector<std::vector<std::uint8_t>> RecordsOnFile(int file, std::int32_t count) {
    std::vector<std::vector<std::uint8_t>> out;
    R r;
    for (std::int32_t i = 1; i <= count; ++i) {
        rt::Get(file, i, r);
        out.emplace_back(r.bytes().begin(), r.bytes().end());
    }
    return out;
}

// The same as records.
template <class R>
std::vector<R> TypedRecordsOnFile(int file, std::int32_t count) {
    std::vector<R> out(static_cast<std::size_t>(std::max(count, 0)));
    for (std::int32_t i = 1; i <= count; ++i) rt::Get(file, i, out[static_cast<std::size_t>(i) - 1]);
    return out;
}

// How many records of two lists differ in their bytes (one more when their
// lengths differ).
template <class R>
std::size_t DifferentRecords(const std::vector<R>& a, const std::vector<R>& b) {
    std::size_t n = a.size() != b.size() ? 1 : 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        n += std::memcmp(a[i].data(), b[i].data(), R::Size) != 0;
    return n;
}

// The number of the first foundation record of `kind` on ".THE", read into
// `r`; 0 when there is none.
inline std::int32_t FirstFoundationRecordOfKind(std::int32_t kind, model::FoundationRecord& r) {
    for (std::int32_t i = 1; i <= model::ResultFiles.FoundationRecordCount; ++i) {
        rt::Get(model::FoundationFileNo, i, r);
        if (r.Get(model::FoundationRecord::FoundationKind) == kind) return i;
    }
    return 0;
}

}  // namespace testing_support

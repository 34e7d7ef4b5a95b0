#pragma once
// Records 1..count of an open result file, each as its bytes: for tests
// that compare what two runs leave on file.

#include <cstdint>
#include <vector>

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

}  // namespace testing_support

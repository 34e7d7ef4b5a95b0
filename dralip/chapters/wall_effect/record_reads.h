#pragma once
// Reading one record of a result file that may be missing or short.

#include <cstdint>

#include "platform/rt/filetable.h"

namespace dralip::wall_effect {

// Record n of file `file` into r; false (r untouched) when the file is not
// open or has no record n.
template <class R>
bool ReadRecord(int file, std::int32_t n, R& r) {
    if (n < 1 || !rt::Files.IsOpen(file) || n > rt::LOF(file) / static_cast<long long>(R::Size)) return false;
    rt::Get(file, n, r);
    return true;
}

}  // namespace dralip::wall_effect

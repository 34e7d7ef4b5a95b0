#pragma once
// Record reads and writes of the member rebar copy, and the test of two
// slabs that can share their bars.

#include <cstdint>

#include "platform/rt/filetable.h"

namespace virmon {

// Reads record n whole; a record not wholly in the open file reads as
// zeros and gives false.
template <typename R>
bool ReadWholeRecord(int file, std::int32_t n, R& r) {
    r = R{};
    if (n < 1 || !rt::Files.IsOpen(file) ||
        static_cast<long long>(n) * static_cast<long long>(R::Size) > rt::Files.LOF(file))
        return false;
    rt::Get(file, n, r);
    return true;
}

// Writes record n whole; false when the file is not open or n is no record.
template <typename R>
bool WriteWholeRecord(int file, std::int32_t n, const R& r) {
    if (n < 1 || !rt::Files.IsOpen(file)) return false;
    rt::Put(file, n, r);
    return true;
}

// Slabs a and b (slab table rows) agree in being ribbed, in their span
// mode and in their slab kind.
bool SlabsCompatible(std::int32_t a, std::int32_t b);

}  // namespace virmon

/*
 * Loads the whole mode file into memory and copies its periods and participations into two lists
 * indexed from 1. The mode count is clamped before the lists are sized, and each read is checked
 * against the byte count, so a short file gives zeros for what it lacks.
 */
#include "model/results/vertical_mode_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "model/results/result_bytes.h"

namespace model {

VerticalModes ReadVerticalModeFile(const std::string& path) {
    VerticalModes modes;
    std::string bytes;
    if (!ReadResultBytes(path, bytes)) return modes;
    modes.Present = true;
    std::int32_t count = 0;
    if (bytes.size() >= 4) std::memcpy(&count, bytes.data(), 4);
    const long n = std::clamp<long>(count, 0, MaxVerticalModes);
    modes.Period.assign(static_cast<std::size_t>(n) + 1, 0.0);
    modes.Participation.assign(static_cast<std::size_t>(n) + 1, 0.0);
    const auto real = [&](std::size_t offset) {
        double v = 0;
        if (offset + 8 <= bytes.size()) std::memcpy(&v, bytes.data() + offset, 8);
        return v;
    };
    for (long i = 1; i <= n; ++i) {
        // Mode 3 starts at byte 4 + 2 x 16 = 36, with its participation at 44.
        const std::size_t at = 4 + static_cast<std::size_t>(i - 1) * 16;
        modes.Period[static_cast<std::size_t>(i)] = real(at);
        modes.Participation[static_cast<std::size_t>(i)] = real(at + 8);
    }
    return modes;
}

}  // namespace model

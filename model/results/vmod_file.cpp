/*
 * Reads mode periods and participations from a binary file in sequence, without seeking. The count
 * comes first and is cut to what the file size allows before the lists are sized, so the loop asks
 * only for pairs that fit in that size.
 */
#include "model/results/vmod_file.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace model {

namespace {

// Reads from the current file position and moves it on, so the order of the calls must follow the
// file layout.
template <typename T>
T ReadValue(int file) {
    std::array<std::uint8_t, sizeof(T)> bytes{};
    rt::Files.Get(file, std::span<std::uint8_t>(bytes));
    T value{};
    std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

}  // namespace

bool ReadVerticalModes(const std::string& path, VerticalModes& modes) {
    // Cleared first, so a missing file leaves no earlier modes with the caller.
    modes = VerticalModes{};
    if (!rt::FileExists(path)) return false;
    const long long size = rt::FileLen(path);
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Binary);
    std::int32_t n = size >= 4 ? ReadValue<std::int32_t>(f) : 0;
    // A file of 100 bytes holds (100 - 4) / 16 = 6 modes; a partial last pair is dropped.
    const long long held = size >= 4 ? (size - 4) / 16 : 0;
    if (n < 0) n = 0;
    if (n > held) n = static_cast<std::int32_t>(held);
    modes.Period.assign(static_cast<std::size_t>(n) + 1, 0.0);
    modes.Participation.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (std::int32_t i = 1; i <= n; ++i) {
        modes.Period[static_cast<std::size_t>(i)] = ReadValue<double>(f);
        modes.Participation[static_cast<std::size_t>(i)] = ReadValue<double>(f);
    }
    rt::Close(f);
    return true;
}

}  // namespace model

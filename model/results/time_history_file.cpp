/*
 * Reads displacement histories from a file of 8-byte records in two ways. ReadTimeHistoryFile
 * loads the file into memory and picks three values per step; ReadTimeHistoryCase reads one load
 * case's block straight into a vector through a file number. Both take an offset and a step count
 * from the head of the file and bound their reads by its size, so a short file gives zeros or
 * fewer steps.
 */
#include "model/results/time_history_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "model/results/result_bytes.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace model {

TimeHistoryDisplacements ReadTimeHistoryFile(const std::string& path, long storeyRows) {
    TimeHistoryDisplacements t;
    std::string bytes;
    if (!ReadResultBytes(path, bytes)) return t;
    t.Present = true;
    const auto count = [&](std::size_t record) {
        std::int32_t v = 0;
        const std::size_t at = (record - 1) * 8;
        if (at + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 4);
        return static_cast<long long>(v);
    };
    const long long before = std::max<long long>(0, count(1));
    t.Steps = static_cast<long>(std::clamp<long long>(count(21), 0, MaxTimeHistorySteps));
    const long long n = std::max(0L, storeyRows);
    t.X.assign(static_cast<std::size_t>(t.Steps) + 1, 0.0);
    t.Y = t.X;
    t.Torsion = t.X;
    // With n = 0 the three reads below would hit the same record, the one before the data, so the
    // arrays are left at zero.
    if (n == 0) return t;
    const auto value = [&](long long record) {
        double v = 0;
        const long long at = (record - 1) * 8;
        if (at >= 0 && static_cast<unsigned long long>(at) + 8 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 8);
        return v;
    };
    for (long i = 1; i <= t.Steps; ++i) {
        // With before = 40 and n = 2, step 1 has first = 40 and takes records 42, 44 and 46; step
        // 2 starts from 46.
        const long long first = before + (i - 1) * 3 * n;  // the record before the step's first value
        t.X[static_cast<std::size_t>(i)] = value(first + n);
        t.Y[static_cast<std::size_t>(i)] = value(first + 2 * n);
        t.Torsion[static_cast<std::size_t>(i)] = value(first + 3 * n);
    }
    return t;
}

TimeHistoryCaseValues ReadTimeHistoryCase(int fileNumber, const std::string& path, int loadCase, long dofs) {
    TimeHistoryCaseValues t;
    if (!rt::FileExists(path)) return t;
    t.Present = true;
    if (loadCase < 1 || loadCase > TimeHistoryLoadCaseCount || dofs < 1) return t;
    // Read as bytes: the two header values, then the case's data in one piece.
    rt::Open(fileNumber, path, rt::OpenMode::Binary);
    try {
        const long long records = rt::LOF(fileNumber) / 8;
        std::int32_t b = 0, count = 0;
        // File positions count bytes from 1: load case 3 has its offset at byte 17 and its step
        // count at byte 177.
        rt::Get(fileNumber, 8LL * (loadCase - 1) + 1, b);
        rt::Get(fileNumber, 8LL * (TimeHistoryLoadCaseCount + loadCase - 1) + 1, count);
        if (b >= 0 && b < records && count > 0) {
            // The division drops a partial last step: 1000 records, b = 40 and dofs = 100 leave
            // room for 9 steps, however large the stored count is.
            t.Steps = static_cast<long>(std::min<long long>(count, (records - b) / dofs));
            t.Values.resize(static_cast<std::size_t>(t.Steps) * static_cast<std::size_t>(dofs));
            if (!t.Values.empty())
                rt::Files.Get(fileNumber, 8LL * b + 1,
                              std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(t.Values.data()), t.Values.size() * 8));
        }
    } catch (...) {
        rt::Close(fileNumber);
        throw;
    }
    rt::Close(fileNumber);
    return t;
}

}  // namespace model

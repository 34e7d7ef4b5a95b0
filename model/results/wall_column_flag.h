#pragma once
// Whether a column of the column table is a shear wall modelled as a
// column: its ".COL" record's wall direction word (bit 1 wall in X, bit 2
// wall in Y) is positive. The printed column areas, tie legs, panel
// outlines and wall-diaphragm check all ask it so.

#include <cstdint>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace model {

inline std::int16_t WallColumnFlagOf(const VerticalMemberRecord& r) { return r.Get(VerticalMemberRecord::WallDirection); }

// 0 for a column whose record is not there.
inline std::int16_t WallColumnFlag(std::int32_t column) {
    if (column < 1 || !rt::Files.IsOpen(ColumnFileNo) || column > rt::LOF(ColumnFileNo) / static_cast<long long>(VerticalMemberRecord::Size))
        return 0;
    VerticalMemberRecord r;
    rt::Get(ColumnFileNo, column, r);
    return WallColumnFlagOf(r);
}

}  // namespace model

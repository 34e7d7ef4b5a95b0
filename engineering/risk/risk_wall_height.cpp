/*
 * Reads one fixed-size record by its position, counted from 1, and returns the height stored in
 * it.
 */
#include "engineering/risk/risk_wall_height.h"

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace engineering::risk {

double RiskWallHeight(std::int32_t position) {
    using H = model::WallCriticalHeightRecord;
    const auto file = model::WallCriticalHeightFileNo;
    // The record must end within the file; multiplying as long long keeps a large position from
    // overflowing.
    if (!rt::Files.IsOpen(file) || position < 1 || position * static_cast<long long>(H::Size) > rt::LOF(file)) return 0;
    H h;
    rt::Get(file, position, h);
    return h.Get(H::ZeroMomentHeight);
}

}  // namespace engineering::risk

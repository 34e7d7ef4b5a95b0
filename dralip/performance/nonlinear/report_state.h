#pragma once
// The state the sections of the printed nonlinear performance report pass
// to later sections of the same report: the storey tables the member tables
// fill, the counters of retrofitted and wrapped members, the worst vertical
// member and the largest shares the storey tables find. The report clears
// it when it starts (`NonlinearReport = NonlinearReportState{}`).

#include <cstdint>

#include "platform/rt/table.h"

namespace dralip::nonlinear {

inline constexpr long MaxStoreyRows = 1111;

struct NonlinearReportState {
    // [zone 1..4][storey row][push 1..4] beams counted in that zone.
    rt::Table<rt::Table<rt::Table<std::int16_t, 0, 4>, 0, MaxStoreyRows>, 0, 4> StoreyBeamZoneCount;
    // [storey row][axis 1 X, 2 Y] beams of the row.
    rt::Table<rt::Table<std::int16_t, 0, 2>, 0, MaxStoreyRows> StoreyBeamCount;
    // [storey row][push 1..4][slot 0..6]: slot 0 the storey shear, 1..4 by
    // governing zone, 5 and 6 below and beyond the both-ends limit.
    rt::Table<rt::Table<rt::Table<float, 0, 6>, 0, 4>, 0, MaxStoreyRows> StoreyColumnShear;

    std::int32_t RetrofitCount = 0, RetrofitMemberCount = 0;
    std::int32_t ZurWrappedMemberCount = 0, ZurWrappedColumnCount = 0;
    std::int32_t WorstVerticalZone = 1, WorstVerticalMember = 0;

    rt::Table<double, 0, 4> BeamZoneMaxShare;
    rt::Table<float, 0, 4> ColumnZoneMaxShare;
    rt::Table<float, 0, 4> TopStoreyColumnZoneMaxShare;
    rt::Table<float, 0, 2> JointColumnMaxShare;
    rt::Table<std::int32_t, 0, 4> MaxSharePush;

    std::int32_t PerformanceLevel = 0;
    // Set by the beam plastic rotation upper-limit chapter when a rotation
    // passes its limit; cleared just before that chapter runs.
    std::int32_t RotationLimitFlag = 0;
};
extern NonlinearReportState NonlinearReport;

}  // namespace dralip::nonlinear

#pragma once
// The column section's extents from a single footing's joint, as the ".THE"
// record of the footing holds them in its four end-point fields: hundredths
// of a cm (a 40 cm column centred on its joint: 2000 on each side).

#include "model/results/records.h"

namespace model {

inline constexpr double SingleFootingOffsetUnitsPerCm = 100;

struct FootingColumnExtents {
    double Left = 0, Right = 0, Top = 0, Bottom = 0;  // cm
};

inline FootingColumnExtents SingleFootingColumnExtents(const FoundationRecord& r) {
    return {r.Get(FoundationRecord::X1) / SingleFootingOffsetUnitsPerCm, r.Get(FoundationRecord::X2) / SingleFootingOffsetUnitsPerCm,
            r.Get(FoundationRecord::Y1) / SingleFootingOffsetUnitsPerCm, r.Get(FoundationRecord::Y2) / SingleFootingOffsetUnitsPerCm};
}

}  // namespace model

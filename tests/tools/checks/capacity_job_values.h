#pragma once

// Every value of a column's capacity job that the tables and the joints
// read, in one list, so that two jobs compare field for field.

#include <vector>

#include "virmon/checks/column_capacities.h"

namespace virmon::test {

inline std::vector<double> JobValues(const JointCapacityJob& j) {
    const CapacitySection& s = j.Section;
    std::vector<double> v{double(s.X.size()), double(s.Y.size()), double(s.BarX.size()), double(s.BarY.size()),
                          double(s.BarDiameter.size()), s.MaxX, s.MinX, s.MaxY, s.MinY, s.CentroidX, s.CentroidY,
                          s.Area, s.InertiaX, s.InertiaY, double(j.Asks.size()), j.RatioX, j.RatioY, j.ExtentX,
                          j.ExtentY};
    for (const auto* p : {&s.X, &s.Y, &s.BarX, &s.BarY, &s.BarDiameter}) v.insert(v.end(), p->begin(), p->end());
    for (const JointCapacityJob::Ask& a : j.Asks)
        v.insert(v.end(), {double(a.Direction), a.Axial, a.Material.fcd, a.Material.fyd, double(a.Material.Ultimate),
                           double(a.Material.Reinforced), a.Material.BarFactor});
    for (int k = 0; k < 4; ++k) v.insert(v.end(), {double(j.Slot[k]), j.Values[k]});
    return v;
}

}  // namespace virmon::test

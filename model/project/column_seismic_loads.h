#pragma once
// The external seismic loads that the project defines on columns, summed per
// storey: the records of the external load table with load kind 3 (seismic)
// on member kind 3 (a column), storey = Int(member number / column divisor).

#include <vector>

#include "model/project/project_model.h"

namespace model {

struct ColumnSeismicLoads {
    // Per storey 0..100, in the analysis force unit.
    std::vector<float> X = std::vector<float>(101), Y = std::vector<float>(101);
    bool Present = false;  // some record counted
};

// The table ends at its upper bound or at the first record numbered 0. A
// storey outside 0..100 is left out.
ColumnSeismicLoads SumColumnSeismicLoads(const ProjectModel& m);

}  // namespace model

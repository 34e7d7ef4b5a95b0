#pragma once
// The columns that stand on seismic isolators and the storey that holds most
// of them (the isolation storey), as the model's completion counts them and
// the seismic report, the 3D view and the printed seismic chapters read them.

#include <cstdint>

#include "model/project/project_model.h"

namespace model {

struct IsolatedColumns {
    std::int32_t Count = 0;   // columns whose isolator code and isolator count are both above 0
    std::int32_t Storey = 0;  // the storey 1..StoreyCount (at most 99) with most of them; 0 when none there
};

// Every column of the column table, the polygon columns appended after the
// plain ones too (1..ColumnTotal). A column counts towards its storey when
// that storey is 0..99; of the storeys 1..StoreyCount (at most 99) the one
// with the largest count is the isolation storey, the lowest on a tie.
IsolatedColumns IsolatedColumnsOf(const ProjectModel& m);

}  // namespace model

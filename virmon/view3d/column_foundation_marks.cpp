/*
 * Runs the node foundation search, then copies its code for each node into the shared marks.
 */
#include "virmon/view3d/column_foundation_marks.h"

#include <algorithm>

#include "model/project/project_model.h"
#include "virmon/view3d/node_foundations.h"

namespace virmon {

ColumnFoundationMarkState ColumnFoundationMarks;

void MarkColumnFoundations() {
    FindNodeFoundations();
    // The clamp keeps `l` inside the table; marks past the count stay unchanged.
    const std::int32_t axes = std::clamp<std::int32_t>(model::Model.NodeCount, 0, 10001);
    for (std::int32_t l = 1; l <= axes; ++l)
        ColumnFoundationMarks.ColumnAxisFoundation[l] = NodeFoundations.NodeFoundationCode[l];
}

}  // namespace virmon

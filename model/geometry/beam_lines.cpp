/*
 * Resolves beam and column entries of the project model into lines, segment ranges and plan nodes
 * for callers that walk the tables.
 */
#include "model/geometry/beam_lines.h"

#include "model/geometry/beam_faces.h"
#include "model/project/project_model.h"

namespace model {

common::LineValue BeamCentreLine(std::int32_t b) {
    const BeamEntry& e = Model.BeamTable[b];
    double first = 0, second = 0;
    FaceOffsets(e.Width, e.FaceOffset, first, second);
    // Face distances of 0.2 and 0.1 move the axis by -0.05; a centred beam keeps its axis.
    return common::ParallelLine(common::AxisLine(e.LineAxis), (second - first) / 2);
}

std::int32_t LastBeamSegment(std::int32_t b, std::int32_t total) {
    // The walk stops at the first different number, so a beam's segments must lie next to each
    // other in the table.
    std::int32_t last = b;
    while (last + 1 <= total && Model.BeamTable[last + 1].Number == Model.BeamTable[b].Number) ++last;
    return last;
}

std::int32_t ColumnNode(std::int32_t c) {
    if (c < 1 || c > Model.ColumnTotal) return 0;
    const std::int32_t node = MemberInStorey(Model.ColumnTable[c].Number, Model.ColumnDivisor);
    return node >= 1 && node <= Model.NodeCount ? node : 0;
}

}  // namespace model

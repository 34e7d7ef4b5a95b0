#pragma once
// A beam's records read by number from the open result files, and the
// length of a beam between its two axis crossings, for the beam sheets.

#include <cmath>
#include <cstdint>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace virmon {

inline model::BeamRecord BeamRecordOf(std::int32_t beam) {
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, beam, r);
    return r;
}

inline model::BeamRebarRecord BeamRebarOf(std::int32_t beam) {
    model::BeamRebarRecord r;
    rt::Get(model::BeamRebarFileNo, beam, r);
    return r;
}

// m, from the crossing of its axis with its start axis to that with its end axis.
inline double BeamAxisLength(std::int32_t beam) {
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    return std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                      common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
}

}  // namespace virmon

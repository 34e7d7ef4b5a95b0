#pragma once
// What the capacity shear walk leaves, to compare walks by: every bar record,
// the work buffers, the line chain, the corrosion share, the shared capacity
// state and the beams it took from the threads.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/design_services.h"
#include "virmon/seismic/beam_capacity.h"

namespace virmon::test {

struct BeamShearWalk {
    std::vector<model::BeamRebarRecord> bars;  // 1..beams
    model::BeamRecord beam0;
    model::BeamRebarRecord bars0, bars1;
    std::int32_t first = 0, last = 0, corrosion = -1;
    BeamCapacityState shared;
    std::int32_t takenAhead = 0;
};

// What the walk left over beams 1..`beams`.
inline BeamShearWalk WhatTheBeamShearWalkLeft(std::int32_t beams) {
    BeamShearWalk w;
    w.bars.resize(static_cast<std::size_t>(beams) + 1);
    for (std::int32_t b = 1; b <= beams; ++b) rt::Get(model::BeamRebarFileNo, b, w.bars[static_cast<std::size_t>(b)]);
    w.beam0 = model::WorkBuffers.Beam[0];
    w.bars0 = model::WorkBuffers.BeamRebar[0];
    w.bars1 = model::WorkBuffers.BeamRebar[1];
    w.first = BeamLine.ChainFirst;
    w.last = BeamLine.ChainLast;
    w.corrosion = model::ExistingRebar.CorrosionPercent;
    w.shared = BeamCapacityShared;
    w.takenAhead = DesignRuns.BeamShearTakenAhead;
    return w;
}

}  // namespace virmon::test

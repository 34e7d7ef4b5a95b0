#pragma once
// What the capacity shear walk leaves, to compare walks by: the position,
// end flag and last use of the beam and bar files, every bar record, the work
// buffers, the line chain, the corrosion share, the shared capacity
// state and the beams it took from the threads; and the bar records it is
// walked from, their stirrups taken out.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/design_services.h"
#include "virmon/seismic/beam_capacity.h"

namespace virmon::test {

struct BeamShearWalk {
    long long beamsAt = 0, barsAt = 0;
    bool beamsPastEnd = false, barsPastEnd = false;
    std::string lastUsed;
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
    // Before the reads below move them.
    w.beamsAt = rt::Seek(model::BeamFileNo);
    w.barsAt = rt::Seek(model::BeamRebarFileNo);
    w.beamsPastEnd = rt::Eof(model::BeamFileNo);
    w.barsPastEnd = rt::Eof(model::BeamRebarFileNo);
    w.lastUsed = rt::LastFileUsed();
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

// Bar records 1..`beams` as the file holds them, with a single set of the
// least stirrups (and one top hanger bar, `topBarsToo`): every check then
// has stirrups to work out.
inline std::vector<model::BeamRebarRecord> BarsWithoutStirrups(std::int32_t beams, bool topBarsToo) {
    using K = model::BeamRebarRecord;
    std::vector<K> bars(static_cast<std::size_t>(beams) + 1);
    for (std::int32_t b = 1; b <= beams; ++b) {
        K& r = bars[static_cast<std::size_t>(b)];
        rt::Get(model::BeamRebarFileNo, b, r);
        r.Set(K::StirrupSets, std::int16_t{1});
        r.Set(K::StirrupDiameter, std::int16_t{6});
        r.Set(K::StirrupSpacing, std::int16_t{45});
        r.Set(K::StirrupSpacing2, std::int16_t{0});
        if (topBarsToo) r.Set(K::TopHangerCount, std::int16_t{1});
    }
    return bars;
}

inline void ExpectSameBeamShearWalk(const BeamShearWalk& a, const BeamShearWalk& b) {
    EXPECT_EQ(a.beamsAt, b.beamsAt);
    EXPECT_EQ(a.barsAt, b.barsAt);
    EXPECT_EQ(a.beamsPastEnd, b.beamsPastEnd);
    EXPECT_EQ(a.barsPastEnd, b.barsPastEnd);
    EXPECT_EQ(a.lastUsed, b.lastUsed);
    ASSERT_EQ(a.bars.size(), b.bars.size());
    for (std::size_t k = 1; k < a.bars.size(); ++k) EXPECT_TRUE(a.bars[k] == b.bars[k]) << "bars of beam " << k;
    EXPECT_TRUE(a.beam0 == b.beam0);
    EXPECT_TRUE(a.bars0 == b.bars0);
    EXPECT_TRUE(a.bars1 == b.bars1);
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.last, b.last);
    EXPECT_EQ(a.corrosion, b.corrosion);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(a.shared.BeamEndBarAreas[k], b.shared.BeamEndBarAreas[k]) << k;
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(a.shared.BeamEndBarDiameters[k], b.shared.BeamEndBarDiameters[k]) << k;
}

}  // namespace virmon::test

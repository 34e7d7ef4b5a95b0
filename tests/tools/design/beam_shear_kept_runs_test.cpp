// The capacity shear walk over every beam works each beam's run out once,
// from the beam records in place in the held copy: it leaves the bar
// records, the work buffers and the last run of the beam-by-beam checks,
// which read every record from the file, on the demo with its designed
// stirrups and all but one top bar taken out, so that the checks choose
// stirrups and corner top bars and copy them along their runs.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "tools/design/beam_shear_walk.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/design_passes.h"
#include "virmon/seismic/beam_capacity.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

class BeamShearKeptRunsTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.beamDetails = true;
        spec.highDuctility = true;
        return spec;
    }
};

using Walked = virmon::test::BeamShearWalk;

TEST_F(BeamShearKeptRunsTest, TheWalkLeavesWhatTheBeamByBeamChecksLeave) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    rt::HoldReads(model::BeamFileNo);
    rt::HoldReads(model::BeamRebarFileNo);
    ASSERT_FALSE(rt::HeldRecordBytes(model::BeamFileNo, B::Size).empty());
    const std::int32_t n = model::Model.BeamTotal;
    const std::vector<K> before = BarsWithoutStirrups(n, true);
    auto walk = [&](bool whole) {
        for (std::int32_t b = 1; b <= n; ++b) rt::Put(model::BeamRebarFileNo, b, before[b]);
        model::WorkBuffers.Beam[0] = B{};
        model::WorkBuffers.BeamRebar[0] = model::WorkBuffers.BeamRebar[1] = K{};
        if (whole) {
            CheckBeamShear(0);
        } else {
            for (std::int32_t b = 1; b <= 30001 && model::Model.BeamTable[b].Number != 0; ++b) CheckBeamShear(b);
        }
        return virmon::test::WhatTheBeamShearWalkLeft(n);
    };
    const Walked each = walk(false);
    const Walked whole = walk(true);
    int written = 0, topBars = 0;
    for (std::int32_t b = 1; b <= n; ++b) {
        written += !(each.bars[b] == before[b]);
        topBars += each.bars[b].Get(K::TopHangerCount) != 1;
    }
    EXPECT_GT(written, 0) << "the checks wrote no bar record";
    EXPECT_GT(topBars, 0) << "no check took corner top bars";
    ExpectSameBeamShearWalk(each, whole);
    rt::ReleaseReads(model::BeamRebarFileNo);
    rt::ReleaseReads(model::BeamFileNo);
}

}  // namespace
}  // namespace virmon::test

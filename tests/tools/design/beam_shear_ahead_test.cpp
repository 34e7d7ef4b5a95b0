// The capacity shear walk with the beams' support steel worked out side by
// side ahead of it leaves what the walk that works each beam's out at its
// turn leaves: the bar records, the work buffers, the last run and its bar
// shares. The demo's stirrups are taken down (and all but one top bar taken
// out), so that the checks choose stirrups (and corner top bars) and copy
// them along their runs: the neighbours' top bars change under the walk, and
// a beam whose steel read a changed record must work it out again.

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engineering/capacity/span_support_steel.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "tools/design/beam_shear_walk.h"
#include "tools/startup/high_ductility_variants.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_run_lengths.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/design_services.h"
#include "virmon/seismic/beam_capacity.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using Variant = testing_support::DemoVariant;

class BeamShearAheadTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }
};

using Walked = virmon::test::BeamShearWalk;

// The walk from the bar records `before` (1..the table's beams), side by side
// or not, the threads' work done before it or beside it. It ends at the
// first beam of the table without a number: ended after beam `end` (0: at
// the table's end), the buffers it leaves are those of that beam's turn.
Walked Walk(const std::vector<K>& before, bool sideBySide, bool aheadFirst, std::int32_t end = 0) {
    const std::int32_t n = model::Model.BeamTotal;
    std::vector<std::int32_t> numbers;
    for (std::int32_t b = end + 1; end > 0 && b <= n; ++b) {
        numbers.push_back(model::Model.BeamTable[b].Number);
        model::Model.BeamTable[b].Number = 0;
    }
    for (std::int32_t b = 1; b <= n; ++b) rt::Put(model::BeamRebarFileNo, b, before[static_cast<std::size_t>(b)]);
    // What the walk must leave there itself.
    model::WorkBuffers.Beam[0] = B{};
    model::WorkBuffers.BeamRebar[0] = model::WorkBuffers.BeamRebar[1] = K{};
    model::ExistingRebar.CorrosionPercent = -1;
    BeamLine.ChainFirst = BeamLine.ChainLast = -1;
    BeamCapacityShared = BeamCapacityState{};
    DesignRuns.BeamShearSideBySide = sideBySide;
    DesignRuns.BeamShearAheadFirst = aheadFirst;
    CheckBeamShear(0);
    DesignRuns.BeamShearSideBySide = true;
    DesignRuns.BeamShearAheadFirst = false;
    for (std::size_t k = 0; k < numbers.size(); ++k)
        model::Model.BeamTable[end + 1 + static_cast<std::int32_t>(k)].Number = numbers[k];
    return virmon::test::WhatTheBeamShearWalkLeft(n);
}

TEST_P(BeamShearAheadTest, LeavesWhatTheWalkWorkingEachBeamOutAtItsTurnLeaves) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    rt::HoldReads(model::BeamFileNo);
    rt::HoldReads(model::BeamRebarFileNo);
    ASSERT_FALSE(rt::HeldRecordBytes(model::BeamFileNo, B::Size).empty());
    const std::int32_t n = model::Model.BeamTotal;
    ASSERT_GT(n, 2);
    // The top bars taken out too (the checks take corner top bars, and
    // work their beams out again), or the stirrups alone.
    for (const bool topBarsToo : {true, false}) {
        SCOPED_TRACE(topBarsToo);
        const std::vector<K> before = BarsWithoutStirrups(n, topBarsToo);
        auto walk = [&](bool sideBySide, std::int32_t end = 0) { return Walk(before, sideBySide, true, end); };
        const Walked serial = walk(false);
        EXPECT_EQ(serial.takenAhead, 0);
        const Walked ahead = walk(true);
        std::int32_t checked = 0, written = 0, topBars = 0;
        for (std::int32_t b = 1; b <= model::Model.BeamCount; ++b) {
            checked += model::Model.BeamTable[b].V15 == 0;
            written += !(serial.bars[b] == before[b]);
            topBars += serial.bars[b].Get(K::TopHangerCount) != 1;
        }
        EXPECT_GT(written, 0) << "the checks wrote no bar record";
        EXPECT_GT(ahead.takenAhead, 0);
        if (topBarsToo) {
            EXPECT_GT(topBars, 0) << "no check took corner top bars";
            // Some beams (whose neighbours' top bars the walk changed first)
            // worked their steel out again.
            EXPECT_LT(ahead.takenAhead, checked);
        }
        ExpectSameBeamShearWalk(serial, ahead);
        // Ended after each beam in turn.
        for (std::int32_t end = 1; end < model::Model.BeamCount; ++end) {
            SCOPED_TRACE(end);
            ExpectSameBeamShearWalk(walk(false, end), walk(true, end));
        }
        // And the serial walk again, after the one made ahead.
        ExpectSameBeamShearWalk(walk(false), ahead);
    }
    rt::ReleaseReads(model::BeamRebarFileNo);
    rt::ReleaseReads(model::BeamFileNo);
}

// Every beam's support steel worked out in place from the held copies gives
// and leaves what BeamCapacity reading the files gives and leaves, slab
// strips and beams whose bars the walk changed among them.
TEST_P(BeamShearAheadTest, SteelInPlaceGivesAndLeavesWhatTheFileReadsDo) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    rt::HoldReads(model::BeamFileNo);
    rt::HoldReads(model::BeamRebarFileNo);
    CheckBeamShear(0);
    const std::span<const std::uint8_t> beams = rt::HeldRecordBytes(model::BeamFileNo, B::Size);
    const std::span<const std::uint8_t> bars = rt::HeldRecordBytes(model::BeamRebarFileNo, K::Size);
    ASSERT_FALSE(beams.empty());
    ASSERT_FALSE(bars.empty());
    struct Given {
        double v[5] = {};
        std::int16_t w[5] = {};
    };
    std::int32_t worked = 0, neighbours = 0;
    for (std::int32_t b = 1; b <= model::Model.BeamTotal; ++b) {
        SCOPED_TRACE(b);
        // Buffers holding what neither way leaves.
        model::WorkBuffers.Beam[0] = B{};
        model::WorkBuffers.BeamRebar[0] = model::WorkBuffers.BeamRebar[1] = K{};
        model::ExistingRebar.CorrosionPercent = -1;
        Given file;
        BeamCapacity(b, 0, file.v[0], file.v[1], file.v[2], file.v[3], file.v[4], file.w[0], file.w[1], file.w[2],
                     file.w[3], file.w[4]);
        const B beam0 = model::WorkBuffers.Beam[0];
        const K bars0 = model::WorkBuffers.BeamRebar[0], bars1 = model::WorkBuffers.BeamRebar[1];
        const BeamCapacityState shared = BeamCapacityShared;
        const std::int32_t first = BeamLine.ChainFirst, last = BeamLine.ChainLast;
        const BeamRunLengthValues run = BeamRunLengths(b);
        BeamRunLengthValues runInPlace;
        std::int32_t firstInPlace = 0, lastInPlace = 0;
        ASSERT_TRUE(BeamRunLengthsInPlace(b, beams, runInPlace, firstInPlace, lastInPlace));
        EXPECT_EQ(run.Total, runInPlace.Total);
        EXPECT_EQ(run.Clear, runInPlace.Clear);
        EXPECT_EQ(run.StartHalf, runInPlace.StartHalf);
        EXPECT_EQ(run.EndHalf, runInPlace.EndHalf);
        EXPECT_EQ(first, firstInPlace);
        EXPECT_EQ(last, lastInPlace);
        BeamCapacityAhead ahead;
        ASSERT_TRUE(BeamCapacityInPlace(b, run, first, last, beams, bars, ahead));
        ++worked;
        neighbours += ahead.Reads.BarsLeft1 != 0;
        model::WorkBuffers.Beam[0] = B{};
        model::WorkBuffers.BeamRebar[0] = model::WorkBuffers.BeamRebar[1] = K{};
        model::ExistingRebar.CorrosionPercent = -1;
        BeamLine.ChainFirst = BeamLine.ChainLast = -1;
        BeamCapacityShared = BeamCapacityState{};
        Given held;
        TakeBeamCapacity(ahead, held.v[0], held.v[1], held.v[2], held.v[3], held.v[4], held.w[0], held.w[1],
                         held.w[2], held.w[3], held.w[4]);
        const BeamCapacityBuffers left = BuffersLeftBy(ahead);
        ASSERT_NE(left.Beam, 0);
        ASSERT_NE(left.Bars0, 0);
        model::WorkBuffers.Beam[0] = *rt::HeldRecordAt<B>(beams, left.Beam);
        model::WorkBuffers.BeamRebar[0] = *rt::HeldRecordAt<K>(bars, left.Bars0);
        if (left.Bars1 != 0) model::WorkBuffers.BeamRebar[1] = *rt::HeldRecordAt<K>(bars, left.Bars1);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(file.v[k], held.v[k]) << k;
            EXPECT_EQ(file.w[k], held.w[k]) << k;
        }
        EXPECT_TRUE(model::WorkBuffers.Beam[0] == beam0);
        EXPECT_TRUE(model::WorkBuffers.BeamRebar[0] == bars0);
        EXPECT_TRUE(model::WorkBuffers.BeamRebar[1] == bars1);
        EXPECT_EQ(model::ExistingRebar.CorrosionPercent, 0);
        EXPECT_EQ(BeamLine.ChainFirst, first);
        EXPECT_EQ(BeamLine.ChainLast, last);
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(BeamCapacityShared.BeamEndBarAreas[k], shared.BeamEndBarAreas[k]) << k;
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(BeamCapacityShared.BeamEndBarDiameters[k], shared.BeamEndBarDiameters[k]) << k;
    }
    EXPECT_GT(worked, 2);
    EXPECT_GT(neighbours, 0) << "no beam read a neighbour's bars";
    rt::ReleaseReads(model::BeamRebarFileNo);
    rt::ReleaseReads(model::BeamFileNo);
}

// The walk takes a beam's steel worked out ahead when only the stirrups
// and warnings of the bar records it read have changed since: no beam's
// steel changes with them, and every other field of the record counts.
TEST_P(BeamShearAheadTest, TheStirrupsAndWarningsChangeNoBeamsSupportSteel) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t n = model::Model.BeamTotal;
    struct Steel {
        double v[5] = {};
        std::int16_t w[5] = {};
        BeamCapacityState shared;
        K bars0, bars1;
    };
    auto steel = [&] {
        std::vector<Steel> all(static_cast<std::size_t>(n) + 1);
        for (std::int32_t b = 1; b <= n; ++b) {
            Steel& s = all[b];
            // A beam without neighbours leaves the second buffer as it was.
            model::WorkBuffers.BeamRebar[0] = model::WorkBuffers.BeamRebar[1] = K{};
            BeamCapacity(b, 0, s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.w[0], s.w[1], s.w[2], s.w[3], s.w[4]);
            s.shared = BeamCapacityShared;
            s.bars0 = model::WorkBuffers.BeamRebar[0];
            s.bars1 = model::WorkBuffers.BeamRebar[1];
        }
        return all;
    };
    const std::vector<Steel> designed = steel();
    std::int32_t topBars = 0;
    for (std::int32_t b = 1; b <= n; ++b) {
        K r;
        rt::Get(model::BeamRebarFileNo, b, r);
        topBars += r.Get(K::TopHangerCount) > 0;
        K other = r;
        other.Set(K::StirrupSets, static_cast<std::int16_t>(r.Get(K::StirrupSets) + 2));
        other.Set(K::StirrupDiameter, static_cast<std::int16_t>(r.Get(K::StirrupDiameter) + 4));
        other.Set(K::StirrupSpacing, static_cast<std::int16_t>(r.Get(K::StirrupSpacing) + 7));
        other.Set(K::StirrupSpacing2, static_cast<std::int16_t>(r.Get(K::StirrupSpacing2) + 3));
        other.Set(K::DesignWarnings, static_cast<std::int16_t>(r.Get(K::DesignWarnings) ^ 0x5));
        EXPECT_TRUE(engineering::SameSupportSteelBars(other, r));
        EXPECT_FALSE(other == r);
        rt::Put(model::BeamRebarFileNo, b, other);
    }
    EXPECT_GT(topBars, 0);
    const std::vector<Steel> changed = steel();
    for (std::int32_t b = 1; b <= n; ++b) {
        SCOPED_TRACE(b);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(designed[b].v[k], changed[b].v[k]) << k;
            EXPECT_EQ(designed[b].w[k], changed[b].w[k]) << k;
        }
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(designed[b].shared.BeamEndBarAreas[k], changed[b].shared.BeamEndBarAreas[k]);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(designed[b].shared.BeamEndBarDiameters[k], changed[b].shared.BeamEndBarDiameters[k]);
        EXPECT_TRUE(engineering::SameSupportSteelBars(designed[b].bars0, changed[b].bars0));
        EXPECT_TRUE(engineering::SameSupportSteelBars(designed[b].bars1, changed[b].bars1));
    }
    // A change in any other field counts: the top bars, the byte after the
    // stirrups, a continuation, the byte after the warnings, the last byte.
    K r;
    rt::Get(model::BeamRebarFileNo, 1, r);
    K top = r, afterStirrups = r, through = r, afterWarnings = r, end = r;
    top.Set(K::TopHangerCount, static_cast<std::int16_t>(r.Get(K::TopHangerCount) + 1));
    afterStirrups.data()[K::StirrupSpacing2.offset + 2] ^= 1;
    through.Set(K::TopContinuation, static_cast<std::int8_t>(r.Get(K::TopContinuation) ^ 1));
    afterWarnings.data()[K::DesignWarnings.offset + 2] ^= 1;
    end.data()[K::Size - 1] ^= 1;
    const K* cases[] = {&top, &afterStirrups, &through, &afterWarnings, &end};
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(engineering::SameSupportSteelBars(*cases[k], r)) << k;
}

INSTANTIATE_TEST_SUITE_P(Variants, BeamShearAheadTest,
                         ::testing::Values(testing_support::HighDuctilityDemo(), testing_support::BeamDetailsDemo(),
                                           testing_support::ColumnVarietyDemo()),
                         testing_support::DemoVariantName);

// A building whose bar records fill many of the chunks the threads copy
// them in beside the walk (which writes the records meanwhile): a chunk
// left out or copied short has the threads work beams out from bars the
// file never held; and a walk after one of a shorter file copies it whole.
class BeamShearAheadTallTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec tall = testing_support::HighDuctilityDemo().spec;
        tall.storeys = 12;
        tall.baysX = 4;
        tall.baysY = 4;
        return tall;
    }
};

TEST_F(BeamShearAheadTallTest, LeavesWhatTheSerialWalkLeavesWhileTheThreadsStillCopyTheBars) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    rt::HoldReads(model::BeamFileNo);
    rt::HoldReads(model::BeamRebarFileNo);
    const std::int32_t n = model::Model.BeamTotal;
    // More than 16 KB of bar records ahead of the last beam's.
    ASSERT_GT(static_cast<std::size_t>(n) * K::Size, 8 * 16384u);
    const std::vector<K> before = BarsWithoutStirrups(n, true);
    const Walked serial = Walk(before, false, false);
    std::int32_t writtenLate = 0;
    for (std::int32_t b = 1; b <= n; ++b)
        writtenLate += !(serial.bars[static_cast<std::size_t>(b)] == before[static_cast<std::size_t>(b)]) &&
                       static_cast<std::size_t>(b) * K::Size > 4 * 16384u;
    ASSERT_GT(writtenLate, 0) << "the walk wrote no bar record past its first chunks";
    // The threads' work beside the walk: how far they are when it writes
    // varies from walk to walk.
    std::int32_t taken = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        const Walked ahead = Walk(before, true, false);
        taken += ahead.takenAhead;
        ExpectSameBeamShearWalk(serial, ahead);
    }
    EXPECT_GT(taken, 0);
    // The file made longer (the walks kept their copies' storage from the
    // shorter one), the walks again.
    const K blank;
    for (std::int32_t k = n + 1; k <= n + 120; ++k) rt::Put(model::BeamRebarFileNo, k, blank);
    const Walked longer = Walk(before, false, false);
    ExpectSameBeamShearWalk(longer, Walk(before, true, true));
    ExpectSameBeamShearWalk(longer, Walk(before, true, false));
    rt::ReleaseReads(model::BeamRebarFileNo);
    rt::ReleaseReads(model::BeamFileNo);
}

}  // namespace
}  // namespace virmon::test

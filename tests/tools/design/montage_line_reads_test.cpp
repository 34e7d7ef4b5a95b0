// The montage pass takes a ".KMX" record its first walk over a line read
// before in the same line instead of reading it again (that walk writes no
// record). A record written by the walk over an earlier line is read afresh:
// on the demo, a beam whose start link is turned to the end of a two-beam
// line walks that line a second time, right after the first walk wrote its
// records; the pass then writes what the pass reading every record writes.

#include <cstring>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/member_record_holds.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/column_run_services.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

std::vector<K> AllRebars() {
    std::vector<K> out(static_cast<std::size_t>(rt::LOF(model::BeamRebarFileNo) / static_cast<long long>(K::Size)));
    for (std::size_t i = 0; i < out.size(); ++i) rt::Get(model::BeamRebarFileNo, static_cast<long long>(i + 1), out[i]);
    return out;
}

class MontageLineReads : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.baysX = 4;
        s.baysY = 3;
        return s;
    }
    void TearDown() override {
        BeamDesign = BeamDesignState{};
        StartupFixture::TearDown();
    }
    gui::DialogResponder responder;

    static std::vector<K> Run(bool keep, const std::vector<K>& from) {
        for (std::size_t i = 0; i < from.size(); ++i)
            rt::Put(model::BeamRebarFileNo, static_cast<long long>(i + 1), from[i]);
        BeamDesign.KeepRecords = keep;
        {
            rt::HeldReads held = model::HoldMemberRecordFiles(rt::HeldWrites::Yes);
            BeamDesignPass();
            held.Commit();
        }
        BeamDesign.KeepRecords = true;
        return AllRebars();
    }
};

TEST_F(MontageLineReads, ALineWalkedAgainReadsTheRecordsTheFirstWalkWrote) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t count = model::Model.BeamCount;
    auto beam = [](std::int32_t j) {
        B b;
        rt::Get(model::BeamFileNo, j, b);
        return b;
    };
    // Three beams of their own names x, z = x + 1, y = x + 2: x and y made
    // a line (no other beam runs on into them), z's start link turned to y
    // and its end link cut. The line from x runs x, y; the line from z, the
    // next one, walks back to x and runs x, y again.
    const auto& T = model::Model.BeamTable;
    std::int32_t x = 0;
    for (std::int32_t j = 2; j + 2 <= count && x == 0; ++j)
        if (T[j].Number != T[j - 1].Number && T[j + 1].Number != T[j].Number && T[j + 2].Number != T[j + 1].Number)
            x = j;
    ASSERT_GT(x, 0);
    const std::int32_t z = x + 1, y = x + 2;
    for (std::int32_t j = 1; j <= count; ++j) {
        B b = beam(j);
        const std::int32_t n = b.Get(B::NextSpan), p = b.Get(B::PreviousSpan);
        if (n == x || n == y || n == z) b.Set(B::NextSpan, 0);
        if (p == x || p == y || p == z) b.Set(B::PreviousSpan, 0);
        if (j == x) {
            b.Set(B::PreviousSpan, 0);
            b.Set(B::NextSpan, y);
        } else if (j == y) {
            b.Set(B::PreviousSpan, x);
            b.Set(B::NextSpan, 0);
        } else if (j == z) {
            b.Set(B::PreviousSpan, y);
            b.Set(B::NextSpan, 0);
        }
        rt::Put(model::BeamFileNo, j, b);
    }
    // Demands above what the line's montage bars carry, so that the walks
    // change them.
    std::vector<K> start = AllRebars();
    for (const std::int32_t j : {x, y}) {
        K& k = start[static_cast<std::size_t>(j - 1)];
        k.Set(K::TopHangerCount, std::int16_t{2});
        k.Set(K::TopHangerDiameter, std::int16_t{12});
        k.Set(K::TopContinuousArea, 0.5f);
        for (auto f : {K::AsTopLeft, K::AsTopRight}) k.Set(f, 14.0f);
    }
    BeamDesign.Options.MontageShare = 0.5;
    const std::vector<K> read = Run(false, start);
    const std::vector<K> kept = Run(true, start);
    ASSERT_EQ(kept.size(), read.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(std::memcmp(kept[i].data(), read[i].data(), K::Size), 0) << "beam " << i + 1;
    // The first walk over the line changed its records.
    EXPECT_NE(std::memcmp(read[static_cast<std::size_t>(x - 1)].data(), start[static_cast<std::size_t>(x - 1)].data(),
                          K::Size),
              0);
}

}  // namespace
}  // namespace virmon::test

// The visit of a similar beam in the storey common reinforcement pass, on a
// four-storey demo project whose upper storeys repeat the first: the span,
// stirrups, supports and montage of a beam above a reference beam, a
// borrowed support pair that is never overwritten but handed on, the
// factor 1.0 of the later sweeps, and a deeper beam that is not similar.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "demo_results.h"
#include "virmon/rebar_options/beam_links.h"
#include "virmon/rebar_options/rebar_backup.h"
#include "virmon/rebar_options/storey_common_pass.h"
#include "virmon/rebar_options/storey_common_work.h"

namespace virmon {
namespace {

using model::Model;
using K = model::BeamRebarRecord;

struct Pair {
    int n, d;
};

class StoreyCommonBeamsTest : public testing::Test {
protected:
    void SetUp() override {
        testing_support::OpenDemoResults(dir, {"--storeys", "4"});
        if (HasFatalFailure()) return;
        RebarBackups = RebarBackupState{};
        const BeamLinks links = ReadBeamLinks();
        auto usable = [&](std::int32_t b) { return b >= 1 && b <= Model.BeamCount && Model.BeamTable[b].V15 == 0; };
        // A beam of storey 1 between two beams that continue it the same way.
        for (std::int32_t b = 1; b <= Model.BeamCount && i == 0; ++b) {
            const std::int32_t p = links.Previous(b), x = links.Next(b);
            if (model::MemberStorey(Model.BeamTable[b].Number, Model.BeamDivisor) == 1 && usable(b) && usable(p) &&
                usable(x) && links.EndJoint(p) == links.StartJoint(b) && links.StartJoint(x) == links.EndJoint(b))
                i = b;
        }
        ASSERT_GT(i, 0);
        for (int s = 2; s <= 4; ++s) {
            const std::int32_t b = Above(i, s);
            ASSERT_GT(b, 0) << s;
            ASSERT_EQ(Model.BeamTable[b].Width, Model.BeamTable[i].Width);
            ASSERT_EQ(Model.BeamTable[b].Depth, Model.BeamTable[i].Depth);
            ASSERT_EQ(links.EndJoint(links.Previous(b)), links.StartJoint(b));
            ASSERT_EQ(links.StartJoint(links.Next(b)), links.EndJoint(b));
        }
        // Every beam of the building bare, with large required support
        // areas so that no clean-up clears a support pair.
        for (std::int32_t b = 1; b <= Model.BeamCount; ++b) {
            K r = Beam(b);
            for (std::size_t o = 108; o <= 150; o += 2) r.Set(model::I16{o}, std::int16_t{0});
            for (model::R32 f : {K::AsTopLeft, K::AsBottomLeft, K::AsTopRight, K::AsBottomRight}) r.Set(f, 1000.0f);
            r.Set(K::CommonSourceMember, std::int16_t{0});
            r.Set(K::CommonChangeMarks, std::int16_t{0});
            Put(b, r);
        }
    }
    void TearDown() override { rt::Files.CloseAll(); }

    static std::int32_t Above(std::int32_t b, int storey) {
        const std::int32_t local = model::MemberInStorey(Model.BeamTable[b].Number, Model.BeamDivisor);
        for (std::int32_t k = 1; k <= Model.BeamCount; ++k)
            if (Model.BeamTable[k].Number == storey * Model.BeamDivisor + local) return k;
        return 0;
    }
    static K Beam(std::int32_t b) {
        K r;
        rt::Get(model::BeamRebarFileNo, b, r);
        return r;
    }
    static void Put(std::int32_t b, const K& r) { rt::Put(model::BeamRebarFileNo, b, r); }
    static void Set(std::int32_t b, model::I16 count, Pair p) {
        K r = Beam(b);
        r.Set(count, static_cast<std::int16_t>(p.n));
        r.Set(model::I16{count.offset + 2}, static_cast<std::int16_t>(p.d));
        Put(b, r);
    }
    static Pair Get(std::int32_t b, model::I16 count) {
        const K r = Beam(b);
        return {r.Get(count), r.Get(model::I16{count.offset + 2})};
    }
    static StoreyCommonInputs Inputs(std::vector<int> groups, int rule) {
        StoreyCommonInputs in;
        in.Groups = std::move(groups);
        in.CopyRule = rule;
        in.Backup = false;
        in.Slabs = in.ColumnsAndPanels = false;
        return in;
    }
    testing_support::TempFolder dir;
    std::int32_t i = 0;
};

#define EXPECT_PAIR(b, field, n_, d_)                  \
    do {                                               \
        const Pair got = Get(b, field);                \
        EXPECT_EQ(got.n, n_) << #field;                \
        EXPECT_EQ(got.d, d_) << #field;                \
    } while (0)

// Reference i (storey 1), similar j (storey 2), copy rule 0. Areas n·d²/127.3:
//   span: i 3Ø16 = 6.03, j 3Ø14 = 4.62 -> j takes 3Ø16 (bit 1);
//   stirrups (sets + 1)·d²·100/(127.3·s): i 1 set Ø8/10 = 10.05,
//     j 1 set Ø8/15 = 6.70 -> j takes 1, 8, 10, 10 (bit 2);
//   start top: i has none, its previous beam's end top 2Ø20 = 6.28 (as wide,
//     so not merged) is borrowed; j's own 2Ø14 = 3.08 < 6.28 -> j takes the
//     borrowed 2Ø20 (bit 4), i keeps none;
//   end top: i 2Ø16 = 4.02; j has none and borrows its next beam's start top
//     2Ø12 = 2.26 < 4.02, but a borrowed pair is never overwritten: j keeps
//     none (no bit 8);
//   end bottom: i 2Ø12 = 2.26, j 2Ø14 = 3.08: 0.999·3.08 >= 2.26, rule 0 -> j keeps;
//   montage: i 2Ø12 = 2.26, j 2Ø10 = 1.57 -> j takes 2Ø12 (bit 64).
// j's marks 1 + 2 + 4 + 64 = 71, its source i; i is not written.
TEST_F(StoreyCommonBeamsTest, ASimilarBeamTakesTheLargerBarsAndKeepsABorrowedPair) {
    const BeamLinks links = ReadBeamLinks();
    const std::int32_t j = Above(i, 2);
    Set(i, K::BottomStraightCount, {3, 16});
    Set(j, K::BottomStraightCount, {3, 14});
    for (auto [b, s] : {std::pair{i, 10}, std::pair{j, 15}}) {
        K r = Beam(b);
        r.Set(K::StirrupSets, std::int16_t{1});
        r.Set(K::StirrupDiameter, std::int16_t{8});
        r.Set(K::StirrupSpacing, static_cast<std::int16_t>(s));
        r.Set(K::StirrupSpacing2, static_cast<std::int16_t>(s));
        Put(b, r);
    }
    Set(links.Previous(i), K::EndExtraTopCount, {2, 20});
    Set(j, K::StartExtraTopCount, {2, 14});
    Set(i, K::EndExtraTopCount, {2, 16});
    Set(links.Next(j), K::StartExtraTopCount, {2, 12});
    Set(i, K::EndExtraBottomCount, {2, 12});
    Set(j, K::EndExtraBottomCount, {2, 14});
    Set(i, K::TopHangerCount, {2, 12});
    Set(j, K::TopHangerCount, {2, 10});
    const K before = Beam(i);
    ArrangeStoreyCommonRebar(Inputs({0, 1, 1, 2, 2}, 0));
    EXPECT_PAIR(j, K::BottomStraightCount, 3, 16);
    const K r = Beam(j);
    EXPECT_EQ(r.Get(K::StirrupSets), 1);
    EXPECT_EQ(r.Get(K::StirrupDiameter), 8);
    EXPECT_EQ(r.Get(K::StirrupSpacing), 10);
    EXPECT_EQ(r.Get(K::StirrupSpacing2), 10);
    EXPECT_PAIR(j, K::StartExtraTopCount, 2, 20);
    EXPECT_PAIR(j, K::EndExtraTopCount, 0, 0);
    EXPECT_PAIR(j, K::EndExtraBottomCount, 2, 14);
    EXPECT_PAIR(j, K::TopHangerCount, 2, 12);
    EXPECT_EQ(r.Get(K::CommonSourceMember), i);
    EXPECT_EQ(r.Get(K::CommonChangeMarks), 71);
    // The reference keeps its record: the borrowed start top pair is not written.
    EXPECT_PAIR(i, K::StartExtraTopCount, 0, 0);
    EXPECT_EQ(Beam(i).Get(K::CommonChangeMarks), before.Get(K::CommonChangeMarks));
}

// Copy rule 1, span bars only, similar beams j1 (storey 2) and j2 (storey 3):
// i 3Ø16 = 6.032, j1 3Ø14 = 4.618, j2 4Ø16 = 8.043.
// Sweep 1 (0.999): j1 takes 3Ø16; 0.999·8.043 >= 6.032, so i takes 4Ø16 at
// place 2 -> a further sweep. Sweep 2 (1.0): j1 6.032 < 8.043 takes 4Ø16;
// j2's 8.043 is not below i's 8.043, so i takes j2's bars again at place 2.
// Sweeps 3 to 5 (1.0): equal areas everywhere, i takes each beam's bars:
// i's marks 1, j1's and j2's marks of their last visits 0. Under 0.999 in
// sweep 2, j2 would have taken i's bars (marks 1) and the sweeps stopped
// there with j1 and j2 marked 1.
TEST_F(StoreyCommonBeamsTest, LaterSweepsCompareWithTheFactorOne) {
    const std::int32_t j1 = Above(i, 2), j2 = Above(i, 3);
    Set(i, K::BottomStraightCount, {3, 16});
    Set(j1, K::BottomStraightCount, {3, 14});
    Set(j2, K::BottomStraightCount, {4, 16});
    const StoreyCommonCounts counts = ArrangeStoreyCommonRebar(Inputs({0, 1, 1, 1, 2}, 1));
    for (std::int32_t b : {i, j1, j2}) EXPECT_PAIR(b, K::BottomStraightCount, 4, 16);
    EXPECT_EQ(Beam(j1).Get(K::CommonSourceMember), i);
    EXPECT_EQ(Beam(j1).Get(K::CommonChangeMarks), 0);
    EXPECT_EQ(Beam(j2).Get(K::CommonSourceMember), i);
    EXPECT_EQ(Beam(j2).Get(K::CommonChangeMarks), 0);
    EXPECT_EQ(Beam(i).Get(K::CommonChangeMarks), 1);
    EXPECT_GE(counts.Sweeps, 2);
}

// A beam above the reference but 5 cm deeper is not similar: not visited.
TEST_F(StoreyCommonBeamsTest, ADeeperBeamIsNotSimilar) {
    const std::int32_t j = Above(i, 2);
    Set(i, K::BottomStraightCount, {3, 16});
    Set(j, K::BottomStraightCount, {3, 14});
    Model.BeamTable[j].Depth = static_cast<std::int16_t>(Model.BeamTable[j].Depth + 5);
    ArrangeStoreyCommonRebar(Inputs({0, 1, 1, 2, 2}, 0));
    EXPECT_PAIR(j, K::BottomStraightCount, 3, 14);
    EXPECT_EQ(Beam(j).Get(K::CommonSourceMember), 0);
    Model.BeamTable[j].Depth = static_cast<std::int16_t>(Model.BeamTable[j].Depth - 5);
    ArrangeStoreyCommonRebar(Inputs({0, 1, 1, 2, 2}, 0));
    EXPECT_PAIR(j, K::BottomStraightCount, 3, 16);
    EXPECT_EQ(Beam(j).Get(K::CommonSourceMember), i);
}

}  // namespace
}  // namespace virmon

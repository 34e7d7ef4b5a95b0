// The storey common reinforcement pass on a four-storey demo project whose
// upper storeys repeat the first: a beam of a similar storey is similar to a
// reference beam only when both its points lie within 0.1 m of the
// reference's; a beam whose end lies elsewhere is left alone.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "demo_results.h"
#include "common/helpers/axis_geometry.h"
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

class StoreyCommonBeamPointsTest : public testing::Test {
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


// Reference i (storey 1) 3Ø16, the beam j above it (storey 2) 3Ø14, copy
// rule 0: j similar takes 3Ø16 (6.03 against 4.62) with source i. With j's
// end axis moved to the end axis of the beam after it, j's start point is
// still i's but its end point lies one bay (more than 0.1 m) further: j is
// not similar, keeps 3Ø14 and source 0. Every other beam of storey 2 takes
// its bars only from the beam below it.
TEST_F(StoreyCommonBeamPointsTest, ABeamWhoseEndLiesElsewhereIsNotSimilar) {
    const std::int32_t j = Above(i, 2);
    const BeamLinks links = ReadBeamLinks();
    const std::int32_t after = links.Next(j);
    ASSERT_GT(after, 0);
    model::BeamEntry& ej = Model.BeamTable[j];
    const std::int32_t keptEnd = ej.EndAxis;
    const float x2 = common::AxisCrossX(ej.LineAxis, ej.EndAxis), y2 = common::AxisCrossY(ej.LineAxis, ej.EndAxis);
    ej.EndAxis = Model.BeamTable[after].EndAxis;
    ASSERT_GT(common::Hypot(common::AxisCrossX(ej.LineAxis, ej.EndAxis) - x2, common::AxisCrossY(ej.LineAxis, ej.EndAxis) - y2),
              0.1f);
    Set(i, K::BottomStraightCount, {3, 16});
    Set(j, K::BottomStraightCount, {3, 14});
    ArrangeStoreyCommonRebar(Inputs({0, 1, 1, 2, 2}, 0));
    EXPECT_PAIR(j, K::BottomStraightCount, 3, 14);
    EXPECT_EQ(Beam(j).Get(K::CommonSourceMember), 0);
    EXPECT_EQ(Beam(j).Get(K::CommonChangeMarks), 0);

    ej.EndAxis = keptEnd;
    Set(j, K::BottomStraightCount, {3, 14});
    ArrangeStoreyCommonRebar(Inputs({0, 1, 1, 2, 2}, 0));
    EXPECT_PAIR(j, K::BottomStraightCount, 3, 16);
    EXPECT_EQ(Beam(j).Get(K::CommonSourceMember), i);
    for (std::int32_t k = 1; k <= Model.BeamCount; ++k) {
        if (model::MemberStorey(Model.BeamTable[k].Number, Model.BeamDivisor) != 2) continue;
        const std::int32_t s = Beam(k).Get(K::CommonSourceMember);
        if (s != 0) {
            EXPECT_EQ(Above(s, 2), k) << k << " took its bars from " << s;
        }
    }
}

// A beam along the second axis family: moving its start to the start axis
// of the beam before it leaves its start's X (the plan index's key) and its
// end point as they were, yet its start lies one bay away: not similar.
TEST_F(StoreyCommonBeamPointsTest, ABeamWhoseStartLiesElsewhereIsNotSimilar) {
    const BeamLinks links = ReadBeamLinks();
    std::int32_t r = 0;
    for (std::int32_t b = 1; b <= Model.BeamCount && r == 0; ++b) {
        const model::BeamEntry& e = Model.BeamTable[b];
        if (model::MemberStorey(e.Number, Model.BeamDivisor) != 1 || e.V15 != 0 || links.Panel(b) != 0) continue;
        const std::int32_t a = Above(b, 2);
        if (a == 0 || links.Previous(a) <= 0) continue;
        const float x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const model::BeamEntry& p = Model.BeamTable[links.Previous(a)];
        const float px = common::AxisCrossX(e.LineAxis, p.StartAxis), py = common::AxisCrossY(e.LineAxis, p.StartAxis);
        if (std::fabs(px - x1) < 0.01f && common::Hypot(px - x1, py - y1) > 0.1f) r = b;
    }
    ASSERT_GT(r, 0);
    const std::int32_t j = Above(r, 2);
    model::BeamEntry& ej = Model.BeamTable[j];
    const std::int32_t keptStart = ej.StartAxis;
    ej.StartAxis = Model.BeamTable[links.Previous(j)].StartAxis;
    Set(r, K::BottomStraightCount, {3, 16});
    Set(j, K::BottomStraightCount, {3, 14});
    ArrangeStoreyCommonRebar(Inputs({0, 1, 1, 2, 2}, 0));
    EXPECT_PAIR(j, K::BottomStraightCount, 3, 14);
    EXPECT_EQ(Beam(j).Get(K::CommonSourceMember), 0);
    ej.StartAxis = keptStart;
    ArrangeStoreyCommonRebar(Inputs({0, 1, 1, 2, 2}, 0));
    EXPECT_PAIR(j, K::BottomStraightCount, 3, 16);
    EXPECT_EQ(Beam(j).Get(K::CommonSourceMember), r);
}

}  // namespace
}  // namespace virmon

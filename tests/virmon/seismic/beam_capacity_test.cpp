#include "virmon/seismic/beam_capacity.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/results/existing_rebar_file.h"
#include "platform/rt/errors.h"
#include "virmon/beam/beam_check_fixture.h"

namespace {

using beam_test::BeamCheckFixture;
using model::BeamRebarRecord;
using model::BeamRecord;
namespace Bars = model::BeamBars;

// One bar's area (cm²) worked out by hand: d² / 127.3.
constexpr double a12 = 144 / 127.3, a14 = 196 / 127.3, a16 = 256 / 127.3, a20 = 400 / 127.3;

struct Result {
    double bottomStart = 0, topStart = 0, bottomEnd = 0, topEnd = 0, clear = 0;
    std::int16_t width = 0, h1 = 0, h2 = 0, col1 = 0, col2 = 0;
};

Result Capacity(std::int32_t beam, std::int32_t source) {
    Result r;
    virmon::BeamCapacity(beam, source, r.bottomStart, r.topStart, r.bottomEnd, r.topEnd, r.clear, r.width, r.h1, r.h2,
                         r.col1, r.col2);
    return r;
}

// Beam 100 (0-6 m) | column 5 | beam 101 in two spans (6-12, 12-18 m) |
// column 6 | beam 102 (18-24 m). The run of beam 101 has a haunch of 15 cm
// at its end; its supports are 0.2 and 0.25 m wide inside the run.
class BeamCapacityTest : public BeamCheckFixture {
protected:
    void SetUp() override {
        BeamCheckFixture::SetUp();
        common::Axes.XAxisTable[5].Coefficient2 = 24;
        model::ExistingRebar.CorrosionPercent = 0;
        virmon::BeamCapacityShared = virmon::BeamCapacityState{};
        AddBeam(1, 100, 30, 60, 1, 2);
        AddBeam(2, 101, 30, 60, 2, 3);
        AddBeam(3, 101, 25, 55, 3, 4);
        AddBeam(4, 102, 30, 55, 4, 5);
        model::Model.BeamTable[3].V9 = 15;    // haunch depth
        model::Model.BeamTable[3].V11 = 100;  // haunch at the end
        for (int j = 1; j <= 4; ++j) {
            BeamRecord r = Beam(j);
            r.Set(BeamRecord::StartNode, static_cast<std::int16_t>(10 + j));
            r.Set(BeamRecord::EndNode, static_cast<std::int16_t>(11 + j));
            Put(j, r);
        }
        Join(1, 12, 5);
        Join(2, 13);
        Join(3, 14, 6);
        BeamRecord b2 = Beam(2);
        b2.Set(BeamRecord::StartSupportInner, 0.2f);
        Put(2, b2);
        BeamRecord b3 = Beam(3);
        b3.Set(BeamRecord::EndSupportInner, 0.25f);
        Put(3, b3);

        BeamRebarRecord n1, r2, r3, n4;
        SetGroup(n1, Bars::Bent, 1, 14);
        SetGroup(n1, Bars::SecondBent, 1, 12);
        SetGroup(n1, Bars::RightTop, 2, 16);
        SetGroup(n1, Bars::RightBottom, 2, 12);
        SetGroup(n1, Bars::Montage, 2, 12);
        SetGroup(n1, Bars::Straight, 2, 14);
        SetGroup(n1, Bars::LeftTop, 4, 20);  // at its far end: never counted
        n1.Set(BeamRebarRecord::TopContinuation, std::int8_t{2});
        n1.Set(BeamRebarRecord::BottomContinuation, std::int8_t{1});  // not through its end
        SetGroup(r2, Bars::Montage, 2, 14);
        SetGroup(r2, Bars::Straight, 3, 16);
        SetGroup(r2, Bars::Bent, 1, 16);
        SetGroup(r2, Bars::LeftTop, 2, 20);
        SetGroup(r2, Bars::LeftBottom, 1, 12);
        SetGroup(r2, Bars::RightTop, 9, 25);  // inside the run: never counted
        SetGroup(r3, Bars::RightTop, 3, 16);
        SetGroup(r3, Bars::RightBottom, 2, 14);
        SetGroup(r3, Bars::Montage, 5, 25);  // the run's hanger bars come from its first span
        SetGroup(n4, Bars::Bent, 2, 20);
        SetGroup(n4, Bars::LeftTop, 3, 20);
        SetGroup(n4, Bars::Montage, 2, 12);
        SetGroup(n4, Bars::LeftBottom, 2, 16);
        SetGroup(n4, Bars::Straight, 3, 12);
        n4.Set(BeamRebarRecord::TopContinuation, std::int8_t{1});
        n4.Set(BeamRebarRecord::BottomContinuation, std::int8_t{1});
        Put(1, n1);
        Put(2, r2);
        Put(3, r3);
        Put(4, n4);
    }
    // Own bars of the run: hangers 2Ø14, straight 3Ø16, bent 1Ø16, start
    // extras 2Ø20 top and 1Ø12 bottom, end extras 3Ø16 top and 2Ø14 bottom.
    static constexpr double A1 = 2 * a14, A2 = 3 * a16, AB = a16, A5 = 2 * a20, A6 = a12, A7 = 3 * a16, A8 = 2 * a14;
    // Beam 100 over the start: bent 1Ø14 + 1Ø12, end extras 2Ø16, hangers
    // 2Ø12 (continuing through its end); bottom: end extras 2Ø12 only.
    static constexpr double StartTopGain = a14 + a12 + 2 * a16 + 2 * a12, StartBottomGain = 2 * a12;
    // Beam 102 over the end: bent 2Ø20, start extras 3Ø20, hangers 2Ø12;
    // bottom (when the faces line up): start extras 2Ø16 and straight 3Ø12.
    static constexpr double EndTopGain = 2 * a20 + 3 * a20 + 2 * a12, EndBottomGain = 2 * a16 + 3 * a12;
};

TEST_F(BeamCapacityTest, SumsTheRunsBarsAndTheNeighboursBarsOverBothSupports) {
    const Result r = Capacity(3, 0);
    EXPECT_EQ(virmon::BeamLine.ChainFirst, 2);
    EXPECT_EQ(virmon::BeamLine.ChainLast, 3);
    EXPECT_NEAR(r.clear, 12 - 0.2 - 0.25, 1e-5);
    EXPECT_EQ(r.width, 25);  // the beam asked about, not the run's first span
    EXPECT_EQ(r.h1, 60);
    EXPECT_EQ(r.h2, 70);  // 55 + the 15 cm haunch at the run's end
    EXPECT_EQ(r.col1, 5);
    EXPECT_EQ(r.col2, 6);
    // 2.011 + 3.079 + 6.284 + 8.955 = 20.330 cm².
    EXPECT_NEAR(r.topStart, AB + A1 + A5 + StartTopGain, 1e-4);
    EXPECT_NEAR(r.topStart, 20.3300, 1e-3);
    EXPECT_NEAR(r.bottomStart, A2 + A6 + StartBottomGain, 1e-4);  // 9.427
    // The haunch puts the run's bottom face 15 cm below beam 102's: its top
    // bars cross the support, its bottom bars do not.
    EXPECT_NEAR(r.topEnd, AB + A1 + A7 + EndTopGain, 1e-4);  // 29.097
    EXPECT_NEAR(r.topEnd, 29.0966, 1e-3);
    EXPECT_NEAR(r.bottomEnd, A2 + A8, 1e-4);  // 9.112
    const auto& s = virmon::BeamCapacityShared;
    const double areas[] = {r.topStart, r.bottomStart, AB + A2, r.topEnd, r.bottomEnd, A1};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(s.BeamEndBarAreas[k + 1], areas[k], 1e-4) << k + 1;
    const float diameters[] = {20, 16, 16, 16};  // 14|20, 16|12 at the start; 14|16, 16|14 at the end
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.BeamEndBarDiameters[k + 1], diameters[k]) << k + 1;
    // Any span of the run gives the same supports.
    const Result q = Capacity(2, 0);
    EXPECT_NEAR(q.topEnd, r.topEnd, 1e-9);
    EXPECT_NEAR(q.bottomStart, r.bottomStart, 1e-9);
    EXPECT_EQ(q.width, 30);
}

TEST_F(BeamCapacityTest, EndNeighbourCases) {
    struct Case {
        const char* what;
        float level;            // top of beam 102 (cm)
        std::int16_t haunch;    // haunch at the run's end
        std::int16_t panel;     // beam 102 stands for a wall panel
        double topEnd, bottomEnd;
    } cases[] = {
        {"faces line up: every bar crosses", 0, 0, 0, AB + A1 + A7 + EndTopGain, A2 + A8 + EndBottomGain},
        // 9.99 cm lower: its bars still reach, but beyond 5 cm the extra bars
        // are not shared (share 0); the bent-up and hanger bars count fully.
        {"top 9.99 cm lower", -9.99f, 0, 0, AB + A1 + A7 + 2 * a20 + 2 * a12, A2 + A8},
        {"top 10 cm lower adds no top bars", -10, 0, 0, AB + A1 + A7, A2 + A8},
        {"wall panel adds nothing", 0, 0, 1, AB + A1 + A7, A2 + A8},
    };
    for (const Case& c : cases) {
        model::Model.BeamTable[3].V11 = c.haunch;
        model::Model.BeamTable[4].StartLevel = model::Model.BeamTable[4].EndLevel = c.level;
        BeamRecord b4 = Beam(4);
        b4.Set(BeamRecord::PanelRecord, c.panel);
        Put(4, b4);
        const Result r = Capacity(3, 0);
        EXPECT_NEAR(r.topEnd, c.topEnd, 1e-4) << c.what;
        EXPECT_NEAR(r.bottomEnd, c.bottomEnd, 1e-4) << c.what;
        EXPECT_NEAR(r.topStart, AB + A1 + A5 + StartTopGain, 1e-4) << c.what;
    }
}

TEST_F(BeamCapacityTest, CorrosionIsClearedWithTheDesignedBars) {
    model::ExistingRebar.CorrosionPercent = 7;
    Capacity(3, 0);
    EXPECT_EQ(model::ExistingRebar.CorrosionPercent, 0);
    model::ExistingRebar.CorrosionPercent = 7;
    Capacity(3, 1);  // no existing bars on file: the designed ones stay
    EXPECT_EQ(model::ExistingRebar.CorrosionPercent, 0);
}

TEST_F(BeamCapacityTest, SlabSectionMemberReadsDiameterAndSpacing) {
    AddBeam(5, 105, 100, 20, 1, 2);
    model::Model.BeamCount = 4;
    BeamRebarRecord r;
    SetGroup(r, Bars::Straight, 20, 10);  // Ø10 at 20 cm
    SetGroup(r, Bars::Montage, 2, 12);
    Put(5, r);
    Result q = Capacity(5, 0);
    EXPECT_NEAR(q.bottomStart, 100 * 100 / 127.3 / 20, 1e-4);  // 3.93 cm² over the 1 m width
    EXPECT_EQ(q.topStart, 0);                                   // no hanger bars in a slab section
    q = Capacity(5, 1);  // the existing bars are counts: 20 bars
    EXPECT_NEAR(q.bottomStart, 20 * 100 / 127.3, 1e-4);
    EXPECT_NEAR(q.topStart, 2 * a12, 1e-4);
}

TEST_F(BeamCapacityTest, BeamNumbersOutsideTheTable) {
    const Result r = Capacity(0, 0);
    EXPECT_EQ(r.clear, 0);
    EXPECT_EQ(r.col1, 0);
    // Error 9, as every table bound raises it, so that the callers' traps catch it.
    for (const std::int32_t beam : {30002, -1}) {
        try {
            Capacity(beam, 0);
            ADD_FAILURE() << beam << " gave no error";
        } catch (const rt::VbError& e) {
            EXPECT_EQ(e.number, 9) << beam;
        }
    }
}

}  // namespace

// The beam recheck after a restore counts the bars of the beam beyond each
// end of the run: its extra at the shared end in place of the run's own when
// larger, its bent-up bars, and its montage (top) or straight bars (bottom)
// only where its continuation byte names the shared end. A run stops after
// 100 spans each way, so on a line of 102 spans the run of the last span
// ends at span 2 with span 1 beyond it, and that of the first span ends at
// span 101 with span 102 beyond it.

#include <gtest/gtest.h>

#include <cstdint>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/design/beam_design.h"
#include "virmon/rebar_options/rebar_backup.h"
#include "virmon/rebar_options/sufficiency_passes.h"

namespace virmon {
namespace {

using model::Model;
using B = model::BeamRecord;
using K = model::BeamRebarRecord;

constexpr float Fck = 250, Factor = 1.5f;
constexpr std::int32_t Spans = 102;

// Bars of every span: montage 2Ø12 (288/127.3), straight 3Ø16 (768/127.3),
// bent-up 2Ø14 (392/127.3), no second bent-up bars, support extras 2Ø12.
class BeamRecheckNeighboursTest : public testing::Test {
protected:
    void SetUp() override {
        RebarBackups = RebarBackupState{};
        auto& m = common::Materials;
        m.DesignMethod = 1;
        m.DesignCodeIndex = 0;
        for (int c = 0; c <= 20; ++c) m.ConcreteClassStrength[c] = Fck;
        m.ConcreteMaterialFactor = m.CurrentConcreteFactor = Factor;
        Model.BeamCount = Model.BeamTotal = Spans;
        for (std::int32_t k = 1; k <= Spans + 1; ++k) {
            Model.BeamTable[k] = model::BeamEntry{};
            Model.BeamTable[k].Number = k <= Spans ? 100 + k : 0;
            Model.BeamTable[k].Width = 30;
            Model.BeamTable[k].Depth = k <= Spans ? 50 : 0;
        }
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, K::Size);
        for (std::int32_t k = 1; k <= Spans; ++k) {
            B b;
            b.Set(B::PreviousSpan, static_cast<std::int16_t>(k - 1));
            b.Set(B::NextSpan, static_cast<std::int16_t>(k < Spans ? k + 1 : 0));
            b.Set(B::StartNode, static_cast<std::int16_t>(k));
            b.Set(B::EndNode, static_cast<std::int16_t>(k + 1));
            rt::Put(model::BeamFileNo, k, b);
            K r;
            const auto set = [&r](model::BeamBarGroup g, int n, int d) {
                r.Set(g.Count, static_cast<std::int16_t>(n));
                r.Set(g.Diameter, static_cast<std::int16_t>(d));
            };
            set(model::BeamBars::Montage, 2, 12);
            set(model::BeamBars::Straight, 3, 16);
            set(model::BeamBars::Bent, 2, 14);
            set(model::BeamBars::LeftTop, 2, 12);
            set(model::BeamBars::LeftBottom, 2, 12);
            set(model::BeamBars::RightTop, 2, 12);
            set(model::BeamBars::RightBottom, 2, 12);
            r.Set(K::MaxMomentBottomLeft, 10.0f);
            r.Set(K::MaxMomentBottomRight, 10.0f);
            rt::Put(model::BeamRebarFileNo, k, r);
        }
    }
    void TearDown() override {
        rt::Files.CloseAll();
        for (std::int32_t k = 1; k <= Spans + 1; ++k) Model.BeamTable[k] = model::BeamEntry{};
        Model.BeamCount = Model.BeamTotal = 0;
    }
    K Read(std::int32_t k) {
        K r;
        rt::Get(model::BeamRebarFileNo, k, r);
        return r;
    }
    void Write(std::int32_t k, const K& r) { rt::Put(model::BeamRebarFileNo, k, r); }
    // The mark of `mark` on span `beam` after the pass with the requirement
    // just below and just above `provided` (0.999 × required against it).
    void ExpectProvided(std::int32_t beam, model::R32 mark, std::int32_t runEnd, model::R32 required,
                        double provided, const char* what) {
        for (const double step : {-0.01, 0.01}) {
            K r = Read(runEnd);
            r.Set(required, static_cast<float>((provided + step) / 0.999));
            Write(runEnd, r);
            RecheckBeamBars();
            EXPECT_FLOAT_EQ(Read(beam).Get(mark), step < 0 ? Fck / Factor : Fck) << what << " " << step;
        }
        K r = Read(runEnd);
        r.Set(required, 0.0f);
        Write(runEnd, r);
    }
    testing_support::TempFolder dir;
};

// Span 102's run starts at span 2; span 1 meets span 2's start joint with
// its end (bit 2). Span 1 has an end top extra 3Ø16 and an end bottom extra
// 2Ø20, both larger than span 2's start extras 2Ø12.
//   top:    own bent-up 392 + montage 288 + span 1's end top extra 768 +
//           span 1's bent-up 392 [+ its montage 288 when byte 179 has bit 2]
//           = 2128 or 1840 → 16.7164 or 14.4540, + 0.05;
//   bottom: own straight 768 + span 1's end bottom extra 800 [+ its straight
//           768 when byte 178 has bit 2] = 2336 or 1568 → 18.3504 or 12.3174,
//           + 0.05.
// Without the neighbour the top would be (392 + 288 + 288)/127.3 = 7.60.
TEST_F(BeamRecheckNeighboursTest, TheBeamBeforeTheRunAddsItsBarsAtTheSharedEnd) {
    K n = Read(1);
    n.Set(model::BeamBars::RightTop.Count, std::int16_t{3});
    n.Set(model::BeamBars::RightTop.Diameter, std::int16_t{16});
    n.Set(model::BeamBars::RightBottom.Count, std::int16_t{2});
    n.Set(model::BeamBars::RightBottom.Diameter, std::int16_t{20});
    struct Case {
        std::int8_t continuation;
        double top, bottom;
    };
    for (const Case c : {Case{2, 2128 / 127.3 + 0.05, 2336 / 127.3 + 0.05}, Case{1, 1840 / 127.3 + 0.05, 1568 / 127.3 + 0.05}}) {
        n.Set(K::TopContinuation, c.continuation);
        n.Set(K::BottomContinuation, c.continuation);
        Write(1, n);
        ExpectProvided(Spans, K::ConcreteStressTopLeft, 2, K::AsTopLeft, c.top, "left top");
        ExpectProvided(Spans, K::ConcreteStressBottomLeft, 2, K::AsBottomLeft, c.bottom, "left bottom");
    }
}

// Span 1's run ends at span 101; span 102 meets span 101's end joint with
// its start (bit 1). Span 102 has a start top extra 3Ø16 and a start bottom
// extra 2Ø20: the same sums as above, now with bit 1 naming the shared end.
TEST_F(BeamRecheckNeighboursTest, TheBeamAfterTheRunAddsItsBarsAtTheSharedEnd) {
    K m = Read(Spans);
    m.Set(model::BeamBars::LeftTop.Count, std::int16_t{3});
    m.Set(model::BeamBars::LeftTop.Diameter, std::int16_t{16});
    m.Set(model::BeamBars::LeftBottom.Count, std::int16_t{2});
    m.Set(model::BeamBars::LeftBottom.Diameter, std::int16_t{20});
    struct Case {
        std::int8_t continuation;
        double top, bottom;
    };
    for (const Case c : {Case{1, 2128 / 127.3 + 0.05, 2336 / 127.3 + 0.05}, Case{2, 1840 / 127.3 + 0.05, 1568 / 127.3 + 0.05}}) {
        m.Set(K::TopContinuation, c.continuation);
        m.Set(K::BottomContinuation, c.continuation);
        Write(Spans, m);
        ExpectProvided(1, K::ConcreteStressTopRight, Spans - 1, K::AsTopRight, c.top, "right top");
        ExpectProvided(1, K::ConcreteStressBottomRight, Spans - 1, K::AsBottomRight, c.bottom, "right bottom");
    }
}

}  // namespace
}  // namespace virmon

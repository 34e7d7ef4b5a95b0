// The arrangement pass at the bottom face two demo beams of one line share
// (a, then its next span b), one of them turned round so that both meet the
// joint with the same end: the bottom extras the turned neighbour brings to
// the face are those of its end at the joint, and whether it may take the
// arranged beam's extras there hangs on the haunch of that end. Both the
// test of the neighbour's extras against the bars the beam asks for and the
// haunch test read that end, whatever the neighbour's far end holds.
//
// Only one beam is arranged: the pass runs as in a repeat cycle where only
// its deflection increment is set, so the neighbour's record shows what the
// beam gave it.
//
// Areas are n·d²/127.3: 1Ø12 = 1.13118, 2Ø12 = 2.26237, 1Ø24 = 4.52474,
// 5Ø25 = 24.54831 cm².

#include <gtest/gtest.h>

#include <cstdint>

#include "engineering/capacity/span_support_steel.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using G = model::BeamBarGroup;
namespace Bars = model::BeamBars;

void Set(K& r, G g, int n, int d) {
    r.Set(g.Count, static_cast<std::int16_t>(n));
    r.Set(g.Diameter, static_cast<std::int16_t>(d));
}
int Count(const K& r, G g) { return r.Get(g.Count); }
int Diameter(const K& r, G g) { return r.Get(g.Diameter); }

// 2Ø12 on top, 2Ø12 below, no bent bars, extras, marks, locks or
// requirement.
void Plain(K& r) {
    Set(r, Bars::Montage, 2, 12);
    Set(r, Bars::Straight, 2, 12);
    for (G g : {Bars::Bent, Bars::SecondBent, Bars::LeftTop, Bars::LeftBottom, Bars::RightTop, Bars::RightBottom})
        Set(r, g, 0, 0);
    for (auto f : {K::AsTopLeft, K::AsBottomLeft, K::AsTopRight, K::AsBottomRight, K::AsCompTopLeft,
                   K::AsCompBottomLeft, K::AsCompTopRight, K::AsCompBottomRight})
        r.Set(f, 0.0f);
    r.Set(K::TopContinuation, std::uint8_t{0});
    r.Set(K::BottomContinuation, std::uint8_t{0});
    r.Set(K::BarLockFlags, std::uint8_t{0});
}

class ReversedNeighbourBottomFace : public StartupFixture {
protected:
    gui::DialogResponder responder;
    std::int32_t a = 0, b = 0;
    // The beam arranged, the turned neighbour, and the neighbour's bottom
    // extras at the joint and at its far end.
    std::int32_t j = 0, k = 0;
    G facing{}, far{}, own{};

    // The first pair of regular beams of one line (b = a's next span, a's
    // end b's start), then one turned round, its joints swapped: a (b is
    // arranged, at its start) or b (a is arranged, at its end).
    void Design(bool turnA) {
        ASSERT_EQ(Start("0"), StartOutcome::Started);
        responder.AnswerInputBox("0");
        DesignRuns.RedesignMask = 2;
        DesignBuilding(0);
        ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        B ra, rb;
        for (std::int32_t i = 1; i < model::Model.BeamCount && a == 0; ++i) {
            rt::Get(model::BeamFileNo, i, ra);
            const std::int32_t n = ra.Get(B::NextSpan);
            if (n <= i || n > model::Model.BeamCount) continue;
            rt::Get(model::BeamFileNo, n, rb);
            if (ra.Get(B::EndNode) <= 0 || ra.Get(B::EndNode) != rb.Get(B::StartNode)) continue;
            if (ra.Get(B::StartNode) <= 0 || ra.Get(B::StartNode) == rb.Get(B::EndNode)) continue;
            if (rb.Get(B::EndNode) <= 0) continue;
            if (model::Model.BeamTable[i].V15 != 0 || model::Model.BeamTable[n].V15 != 0) continue;
            if (ra.Get(B::PanelRecord) != 0 || rb.Get(B::PanelRecord) != 0) continue;
            a = i;
            b = n;
        }
        ASSERT_GT(a, 0);
        rt::Get(model::BeamFileNo, b, rb);
        ASSERT_EQ(rb.Get(B::PreviousSpan), a);
        j = turnA ? b : a;
        k = turnA ? a : b;
        facing = turnA ? Bars::LeftBottom : Bars::RightBottom;
        far = turnA ? Bars::RightBottom : Bars::LeftBottom;
        own = turnA ? Bars::LeftBottom : Bars::RightBottom;
        B rk;
        rt::Get(model::BeamFileNo, k, rk);
        const std::int16_t s = rk.Get(B::StartNode), e = rk.Get(B::EndNode);
        rk.Set(B::StartNode, e);
        rk.Set(B::EndNode, s);
        rt::Put(model::BeamFileNo, k, rk);
        rt::Get(model::BeamFileNo, a, ra);
        rt::Get(model::BeamFileNo, b, rb);
        if (turnA) ASSERT_NE(rb.Get(B::StartNode), ra.Get(B::EndNode));
        else ASSERT_NE(ra.Get(B::EndNode), rb.Get(B::StartNode));
    }

    // Both beams alike and level; the neighbour's haunches at its end at
    // the joint and at its far end (4 cm deep, so the bottom faces stay
    // within 5 cm of each other); the beam's end at the joint plain.
    void Shape(int facingHaunch, int farHaunch) {
        model::BeamEntry& ej = model::Model.BeamTable[j];
        model::BeamEntry& ek = model::Model.BeamTable[k];
        const bool turnA = k == a;
        const float level = turnA ? ej.StartLevel : ej.EndLevel;
        ek.Width = ej.Width;
        ek.Depth = ej.Depth;
        ek.StartLevel = level;
        ek.EndLevel = level;
        (turnA ? ej.V10 : ej.V11) = 0;
        ek.V9 = 4;
        // The turned neighbour meets the joint with its start when it is a
        // (a's swapped start), with its end when it is b.
        (turnA ? ek.V10 : ek.V11) = static_cast<std::int16_t>(facingHaunch);
        (turnA ? ek.V11 : ek.V10) = static_cast<std::int16_t>(farHaunch);
        B rj, rk;
        rt::Get(model::BeamFileNo, j, rj);
        rt::Get(model::BeamFileNo, k, rk);
        const engineering::BeamFaceSteps steps = engineering::BeamFaceStepsOf(j, k, rj, rk);
        ASSERT_LT(steps.top, 5);
        ASSERT_LT(steps.bottom, 5);
    }

    void ArrangeOnlyJ(const K& rj, const K& rk) {
        for (std::int32_t i = 1; model::Model.BeamTable[i].Number != 0; ++i) {
            K r;
            rt::Get(model::BeamRebarFileNo, i, r);
            if (i == j) r = rj;
            if (i == k) r = rk;
            r.Set(K::DeflectionIncrement, static_cast<std::uint8_t>(i == j ? 10 : 0));
            rt::Put(model::BeamRebarFileNo, i, r);
        }
        BeamDesign.RepeatCycle = 1;
        ArrangeBeamBars();
        BeamDesign.RepeatCycle = 0;
    }

    // The beam j needs 6.724 at the face; the neighbour k brings 1Ø12 there
    // (Xbot = 1.13118) and its far end holds the case's bars. Less j's 2Ø12
    // and Xbot, 6.724 − 2.26237 − 1.13118 = 3.33045 is left; the face asks
    // for that plus Xbot, 4.46163: 1Ø24, A = 4.52474. j falls short by
    // 6.724 − 2.26237 = 4.46163; k, by its requirement 10 (the record's
    // field facing j's side) less its 2Ø12, 7.73763, more. k's extras at the
    // face (1.13118) are below A, so where k was arranged first the
    // shortfalls stand all the same, and j gives its bars to k (4.52474 >
    // 1.13118) unless k's end at the joint is haunched. k's far end (5Ø25 =
    // 24.548 above A, or a haunch) has no say.
    //   1. far 5Ø25, no haunch: k takes 1Ø24 at the joint, j none.
    //   2. far 5Ø25, k haunched at the joint: nothing moves, k keeps 1Ø12.
    //   3. far none, k haunched at the joint: the same.
    //   4. far none, k haunched at its far end only: k takes 1Ø24.
    void Check(bool turnA) {
        Design(turnA);
        struct Case {
            const char* name;
            int farN, farD;  // k's far-end bottom extras
            int facingHaunch, farHaunch;
            int kN, kD;  // k's bottom extras at the joint after
        };
        for (const Case c : {Case{"1", 5, 25, 0, 0, 1, 24}, Case{"2", 5, 25, 1, 0, 1, 12},
                             Case{"3", 0, 0, 1, 0, 1, 12}, Case{"4", 0, 0, 0, 1, 1, 24}}) {
            Shape(c.facingHaunch, c.farHaunch);
            K rj, rk;
            rt::Get(model::BeamRebarFileNo, j, rj);
            rt::Get(model::BeamRebarFileNo, k, rk);
            Plain(rj);
            Plain(rk);
            rk.Set(turnA ? K::AsBottomRight : K::AsBottomLeft, 10.0f);
            Set(rk, facing, 1, 12);
            Set(rk, far, c.farN, c.farD);
            rj.Set(turnA ? K::AsBottomLeft : K::AsBottomRight, 6.724f);
            ArrangeOnlyJ(rj, rk);
            rt::Get(model::BeamRebarFileNo, j, rj);
            rt::Get(model::BeamRebarFileNo, k, rk);
            EXPECT_EQ(Count(rj, own), 0) << c.name;
            EXPECT_EQ(Diameter(rj, own), 0) << c.name;
            EXPECT_EQ(Count(rk, facing), c.kN) << c.name;
            EXPECT_EQ(Diameter(rk, facing), c.kD) << c.name;
            EXPECT_EQ(Count(rk, far), c.farN) << c.name;
            EXPECT_EQ(Diameter(rk, far), c.farD) << c.name;
        }
    }
};

// b arranged after a, at its start, a turned round (its start at the
// joint).
TEST_F(ReversedNeighbourBottomFace, AtTheStartTheNeighboursEndAtTheJointDecidesWhoCarriesTheBars) { Check(true); }

// a arranged, at its end, b turned round (its end at the joint).
TEST_F(ReversedNeighbourBottomFace, AtTheEndTheNeighboursEndAtTheJointDecidesWhoCarriesTheBars) { Check(false); }

}  // namespace
}  // namespace virmon::test

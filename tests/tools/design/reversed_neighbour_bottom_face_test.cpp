// The arrangement pass at the start bottom face of a demo beam (b) whose
// previous span (a) runs the other way: a's start, not its end, lies at the
// joint, so the bottom extras a brings to the face are its start extras,
// and whether a may take b's extras there hangs on the haunch of its start.
// Both the test of a's extras against the bars b asks for and the haunch
// test read that end of a, whatever a's far end holds.
//
// Only beam b is arranged: the pass runs as in a repeat cycle where only
// b's deflection increment is set, so a's record shows what b gave it.
//
// Areas are n·d²/127.3: 1Ø12 = 1.13118, 2Ø12 = 2.26237, 1Ø24 = 4.52474,
// 5Ø25 = 24.54831 cm².

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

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

    // The first pair of regular beams of one line (b = a's next span, a's
    // end b's start), then a turned round: its joints swapped, so a's start
    // is the joint b starts at. Both beams level and alike, so the faces are
    // flush.
    void Design() {
        ASSERT_EQ(Start("0"), StartOutcome::Started);
        responder.AnswerInputBox("0");
        DesignRuns.RedesignMask = 2;
        DesignBuilding(0);
        ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        B ra, rb;
        for (std::int32_t j = 1; j < model::Model.BeamCount && a == 0; ++j) {
            rt::Get(model::BeamFileNo, j, ra);
            const std::int32_t k = ra.Get(B::NextSpan);
            if (k <= j || k > model::Model.BeamCount) continue;
            rt::Get(model::BeamFileNo, k, rb);
            if (ra.Get(B::EndNode) <= 0 || ra.Get(B::EndNode) != rb.Get(B::StartNode)) continue;
            if (ra.Get(B::StartNode) <= 0 || ra.Get(B::StartNode) == rb.Get(B::EndNode)) continue;
            if (model::Model.BeamTable[j].V15 != 0 || model::Model.BeamTable[k].V15 != 0) continue;
            if (ra.Get(B::PanelRecord) != 0 || rb.Get(B::PanelRecord) != 0) continue;
            a = j;
            b = k;
        }
        ASSERT_GT(a, 0);
        rt::Get(model::BeamFileNo, a, ra);
        rt::Get(model::BeamFileNo, b, rb);
        ASSERT_EQ(rb.Get(B::PreviousSpan), a);
        const std::int16_t s = ra.Get(B::StartNode), e = ra.Get(B::EndNode);
        ra.Set(B::StartNode, e);
        ra.Set(B::EndNode, s);
        rt::Put(model::BeamFileNo, a, ra);
        ASSERT_NE(rb.Get(B::StartNode), ra.Get(B::EndNode));
    }

    // Beam a's haunches at its start and its end (4 cm deep, so the bottom
    // faces stay within 5 cm of each other).
    void Shape(int startHaunch, int endHaunch) {
        model::BeamEntry& ea = model::Model.BeamTable[a];
        model::BeamEntry& eb = model::Model.BeamTable[b];
        ea.Width = eb.Width;
        ea.Depth = eb.Depth;
        ea.StartLevel = eb.StartLevel;
        ea.EndLevel = eb.StartLevel;
        eb.V10 = 0;
        ea.V9 = 4;
        ea.V10 = static_cast<std::int16_t>(startHaunch);
        ea.V11 = static_cast<std::int16_t>(endHaunch);
        B ra, rb;
        rt::Get(model::BeamFileNo, a, ra);
        rt::Get(model::BeamFileNo, b, rb);
        const engineering::BeamFaceSteps steps = engineering::BeamFaceStepsOf(b, a, rb, ra);
        ASSERT_LT(steps.top, 5);
        ASSERT_LT(steps.bottom, 5);
    }

    void ArrangeOnlyB(const K& r1, const K& r2) {
        for (std::int32_t j = 1; model::Model.BeamTable[j].Number != 0; ++j) {
            K r;
            rt::Get(model::BeamRebarFileNo, j, r);
            if (j == a) r = r1;
            if (j == b) r = r2;
            r.Set(K::DeflectionIncrement, static_cast<std::uint8_t>(j == b ? 10 : 0));
            rt::Put(model::BeamRebarFileNo, j, r);
        }
        BeamDesign.RepeatCycle = 1;
        ArrangeBeamBars();
        BeamDesign.RepeatCycle = 0;
    }
};

// Beam b's start bottom face. b needs 6.724 there; a brings its start
// extras 1Ø12 (Xbot = 1.13118) and its far end holds `far`. Less b's
// 2Ø12 and Xbot, 6.724 − 2.26237 − 1.13118 = 3.33045 is left; the face
// asks for that plus Xbot, 4.46163: 1Ø24, A = 4.52474. b falls short by
// 6.724 − 2.26237 = 4.46163; a by its end requirement 10 less its 2Ø12,
// 7.73763, more. a was arranged before b, but a's extras at the
// face (1.13118) are below A, so the shortfalls stand and b gives its bars
// to a (4.52474 > 1.13118) unless a's end at the joint, its start, is
// haunched. a's far end (5Ø25 = 24.548 above A, or a haunch) has no say.
//   1. far 5Ø25, no haunch: a's start takes 1Ø24, b none.
//   2. far 5Ø25, a haunched at its start: nothing moves, a keeps 1Ø12.
//   3. far none, a haunched at its start: the same.
//   4. far none, a haunched at its far end only: a's start takes 1Ø24.
TEST_F(ReversedNeighbourBottomFace, TheNeighboursEndAtTheJointDecidesWhoCarriesTheBars) {
    Design();
    struct Case {
        const char* name;
        int farN, farD;  // a's far-end bottom extras
        int startHaunch, endHaunch;
        int aN, aD;  // a's start bottom extras after
    };
    for (const Case c : {Case{"1", 5, 25, 0, 0, 1, 24}, Case{"2", 5, 25, 1, 0, 1, 12}, Case{"3", 0, 0, 1, 0, 1, 12},
                         Case{"4", 0, 0, 0, 1, 1, 24}}) {
        Shape(c.startHaunch, c.endHaunch);
        K r1, r2;
        rt::Get(model::BeamRebarFileNo, a, r1);
        rt::Get(model::BeamRebarFileNo, b, r2);
        Plain(r1);
        Plain(r2);
        r1.Set(K::AsBottomRight, 10.0f);
        Set(r1, Bars::LeftBottom, 1, 12);
        Set(r1, Bars::RightBottom, c.farN, c.farD);
        r2.Set(K::AsBottomLeft, 6.724f);
        ArrangeOnlyB(r1, r2);
        rt::Get(model::BeamRebarFileNo, a, r1);
        rt::Get(model::BeamRebarFileNo, b, r2);
        EXPECT_EQ(Count(r2, Bars::LeftBottom), 0) << c.name;
        EXPECT_EQ(Diameter(r2, Bars::LeftBottom), 0) << c.name;
        EXPECT_EQ(Count(r1, Bars::LeftBottom), c.aN) << c.name;
        EXPECT_EQ(Diameter(r1, Bars::LeftBottom), c.aD) << c.name;
        EXPECT_EQ(Count(r1, Bars::RightBottom), c.farN) << c.name;
        EXPECT_EQ(Diameter(r1, Bars::RightBottom), c.farD) << c.name;
    }
}

}  // namespace
}  // namespace virmon::test

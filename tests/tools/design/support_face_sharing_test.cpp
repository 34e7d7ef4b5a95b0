// The arrangement pass at the support a demo beam (a) shares with the
// next span of its line (b) (flush tops and bottoms): whichever of the two
// beams falls shorter carries the extra top bars there, the neighbour's
// extras already there are dropped only when the neighbour was arranged
// first, and an engineer's stored bottom-sharing rule lets the neighbour's
// continuous bottom bars count at the face.
//
// Only the beam in work is arranged: the pass runs as in a repeat cycle
// where only that beam's deflection increment is set, so its neighbour's
// record shows what the beam gave it and nothing else.
//
// Areas are n·d²/127.3: 1Ø12 = 1.13118, 2Ø12 = 2.26237, 3Ø12 = 3.39356,
// 4Ø12 = 1Ø24 = 4.52474, 3Ø10 = 2.35664, 3Ø14 = 4.61901 cm².

#include <gtest/gtest.h>

#include <cstdint>

#include "engineering/capacity/span_support_steel.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/beam/beam_run_lengths.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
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

class SupportFaceSharing : public StartupFixture {
protected:
    gui::DialogResponder responder;

    // Beams a and b = a's next span: the first pair of regular beams of one
    // line, neither on a wall panel, where a's end is b's start.
    std::int32_t a = 0, b = 0;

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
            if (model::Model.BeamTable[j].V15 != 0 || model::Model.BeamTable[k].V15 != 0) continue;
            if (ra.Get(B::PanelRecord) != 0 || rb.Get(B::PanelRecord) != 0) continue;
            a = j;
            b = k;
        }
        ASSERT_GT(a, 0);
        rt::Get(model::BeamFileNo, a, ra);
        rt::Get(model::BeamFileNo, b, rb);
        ASSERT_EQ(rb.Get(B::PreviousSpan), a);
        model::BeamEntry& e1 = model::Model.BeamTable[a];
        model::BeamEntry& e2 = model::Model.BeamTable[b];
        e2.Width = e1.Width;
        e2.Depth = e1.Depth;
        e2.StartLevel = e1.EndLevel;
        e1.V11 = 0;
        e2.V10 = 0;
        const engineering::BeamFaceSteps steps = engineering::BeamFaceStepsOf(a, b, ra, rb);
        ASSERT_LT(steps.top, 5);
        ASSERT_LT(steps.bottom, 5);
    }

    // Plain records for both beams: 2Ø12 continuous on top, `bottom` 12 mm
    // bars below, no bent bars, no extras, no marks, no locks, no
    // requirement anywhere.
    static void Plain(K& r, int bottom) {
        Set(r, Bars::Montage, 2, 12);
        Set(r, Bars::Straight, bottom, 12);
        for (G g : {Bars::Bent, Bars::SecondBent, Bars::LeftTop, Bars::LeftBottom, Bars::RightTop, Bars::RightBottom})
            Set(r, g, 0, 0);
        for (auto f : {K::AsTopLeft, K::AsBottomLeft, K::AsTopRight, K::AsBottomRight, K::AsCompTopLeft,
                       K::AsCompBottomLeft, K::AsCompTopRight, K::AsCompBottomRight})
            r.Set(f, 0.0f);
        r.Set(K::TopContinuation, std::uint8_t{0});
        r.Set(K::BottomContinuation, std::uint8_t{0});
        r.Set(K::BarLockFlags, std::uint8_t{0});
    }

    // Arranges beam `only` alone, with the records given for beams a and b.
    void ArrangeOnly(std::int32_t only, K r1, K r2) {
        for (std::int32_t j = 1; model::Model.BeamTable[j].Number != 0; ++j) {
            K r;
            rt::Get(model::BeamRebarFileNo, j, r);
            if (j == a) r = r1;
            if (j == b) r = r2;
            r.Set(K::DeflectionIncrement, static_cast<std::uint8_t>(j == only ? 10 : 0));
            rt::Put(model::BeamRebarFileNo, j, r);
        }
        BeamDesign.RepeatCycle = 1;
        ArrangeBeamBars();
        BeamDesign.RepeatCycle = 0;
    }
    void Read(K& r1, K& r2) {
        rt::Get(model::BeamRebarFileNo, a, r1);
        rt::Get(model::BeamRebarFileNo, b, r2);
    }
};

// Beam a's end top face. Required 4.462 less its 2Ø12 continuous bars and
// the neighbour's facing extras X leaves Rtop = 2.19963 − X; the face asks
// for Rtop + X = 2.19963: 2Ø12 (excess 0.06274·2 = 0.125, against 3Ø10's
// 0.157·3 = 0.471), A = 2.26237. Beam a falls short by 4.462 − 2.26237 =
// 2.19963; beam b by its requirement at its start less its 2Ø12.
//   a. X = 1Ø12, beam b short by 10 − 2.262 = 7.74 (more): beam b takes
//      2Ø12 (2.262 > 1.131), beam a none.
//   b. X = 1Ø12, beam b short by 0: beam a takes 2Ø12, beam b (arranged
//      later) keeps its 1Ø12.
//   c. X = 3Ø12 = 3.394 above A: no bars anywhere, beam b keeps 3Ø12.
//   d. X = 2Ø12 = A, beam b shorter: A does not exceed beam b's extras, so
//      nothing changes.
//   e. X = 0: beam a takes 2Ø12 whatever the shortfalls.
TEST_F(SupportFaceSharing, TheBeamThatFallsShorterCarriesTheExtraTopBars) {
    Design();
    ASSERT_EQ(RedesignSettings.MontageSharingOption, 0);
    struct Case {
        const char* name;
        int xn;             // beam b's facing extras, 12 mm
        float neighbourAs;  // beam b's requirement at its start
        int ownN;           // beam a's end top extras after, 12 mm
        int neighbourN;     // beam b's start top extras after, 12 mm
    };
    for (const Case c : {Case{"a", 1, 10.0f, 0, 2}, Case{"b", 1, 2.26237f, 2, 1}, Case{"c", 3, 10.0f, 0, 3},
                         Case{"d", 2, 10.0f, 0, 2}, Case{"e", 0, 10.0f, 2, 0}}) {
        K r1, r2;
        Read(r1, r2);
        Plain(r1, 4);
        Plain(r2, 4);
        r1.Set(K::AsTopRight, 4.462f);
        r2.Set(K::AsTopLeft, c.neighbourAs);
        Set(r2, Bars::LeftTop, c.xn, c.xn > 0 ? 12 : 0);
        ArrangeOnly(a, r1, r2);
        Read(r1, r2);
        EXPECT_EQ(Count(r1, Bars::RightTop), c.ownN) << c.name;
        EXPECT_EQ(Diameter(r1, Bars::RightTop), c.ownN > 0 ? 12 : 0) << c.name;
        EXPECT_EQ(Count(r2, Bars::LeftTop), c.neighbourN) << c.name;
        EXPECT_EQ(Diameter(r2, Bars::LeftTop), c.neighbourN > 0 ? 12 : 0) << c.name;
        EXPECT_EQ(r1.Get(K::TopContinuation) & 2, 0) << c.name;
    }
}

// Beam b's start top face, beam a arranged before it and holding 1Ø12 at
// the face: beam b asks for 4.462 − 2.262 = 2.19963 (2Ø12) and falls
// shorter (2.19963 against beam a's 2.26237 − 2.26237 = 0), so it takes
// 2Ø12 and beam a's facing extras are dropped.
TEST_F(SupportFaceSharing, TheLaterBeamDropsTheExtrasOfOneArrangedBefore) {
    Design();
    K r1, r2;
    Read(r1, r2);
    Plain(r1, 4);
    Plain(r2, 4);
    r1.Set(K::AsTopRight, 2.26237f);
    Set(r1, Bars::RightTop, 1, 12);
    r2.Set(K::AsTopLeft, 4.462f);
    ArrangeOnly(b, r1, r2);
    Read(r1, r2);
    EXPECT_EQ(Count(r2, Bars::LeftTop), 2);
    EXPECT_EQ(Diameter(r2, Bars::LeftTop), 12);
    EXPECT_EQ(Count(r1, Bars::RightTop), 0);
    EXPECT_EQ(Diameter(r1, Bars::RightTop), 0);
}

// Beam a's end bottom face: required 6.724 less its 2Ø12 bottom bars leaves
// 4.46163 (the top face asks for nothing, and ks·2.262 − 2.262 is not
// above 0). As the options leave the sharing rule (0): 1Ø24 = 4.52474
// (excess 0.0631·1, against 4Ø12's 0.0631·4 and 3Ø14's 0.157·3), beam b
// unmarked. With
// an engineer's stored 1 beam b's 2Ø12 bottom bars count: 4.46163 −
// 2.26237 = 2.19926, 2Ø12, and beam b's start (value 1) is marked as
// running on into beam a.
// Deep beam a (its depth raised past 25 times its run's clear length in m,
// so ℓ/4 < h/100): its web bars take 0.3 times the larger of the steel
// through its two supports. Its own bars, the same at both ends, are 2Ø12
// on top and 4Ø12 below, 2.26237 + 4.52474 = 6.78711 (no requirement
// anywhere, so no extras are placed); the neighbour b beyond its end adds
// its bent bars 2Ø20 = 6.28437 and the extras facing a, 6Ø20 = 18.85310 on
// top and 4Ø20 = 12.56874 below (its extras at its far end, 5Ø25, are not
// counted). End total 44.49332, Ar = 13.34800; the start has no neighbour
// bars (a previous span's are set to none): 6.78711.
class DeepBeamWebArea : public SupportFaceSharing {
protected:
    double Arrange(bool firstHasColumn, double& expectedN, double& expectedD, double& n, double& d) {
        Design();
        const BeamRunLengthValues run = BeamRunLengths(a);
        const std::int32_t first = BeamLine.ChainFirst;
        EXPECT_GT(run.Clear, 0);
        const auto h = static_cast<std::int16_t>(25 * run.Clear + 40);
        model::Model.BeamTable[a].Depth = h;
        model::Model.BeamTable[b].Depth = h;
        B ra;
        rt::Get(model::BeamFileNo, a, ra);
        const std::int32_t p = ra.Get(B::PreviousSpan);
        if (p >= 1 && p <= model::Model.BeamCount) {
            K rp;
            rt::Get(model::BeamRebarFileNo, p, rp);
            for (G g : {Bars::Bent, Bars::SecondBent, Bars::RightTop, Bars::RightBottom}) Set(rp, g, 0, 0);
            rt::Put(model::BeamRebarFileNo, p, rp);
        }
        if (!firstHasColumn) {
            B rf;
            rt::Get(model::BeamFileNo, first, rf);
            rf.Set(B::StartColumn, 0);
            rt::Put(model::BeamFileNo, first, rf);
        }
        K r1, r2;
        Read(r1, r2);
        Plain(r1, 4);
        Plain(r2, 2);
        r1.Set(K::AsSpan, 0.0f);
        Set(r1, Bars::Web, 0, 0);
        Set(r2, Bars::Bent, 2, 20);
        Set(r2, Bars::LeftTop, 6, 20);
        Set(r2, Bars::LeftBottom, 4, 20);
        Set(r2, Bars::RightTop, 5, 25);
        Set(r2, Bars::RightBottom, 5, 25);
        const double Ar = 0.3 * (6.78711 + 6.28437 + 18.85310 + 12.56874);
        const double c = engineering::SectionDesign.BeamCover;
        const double w = model::Model.BeamTable[a].Width;
        ChooseBeamWebBars(w, h, c, 0, Ar, expectedN, expectedD);
        // The area tells the readings apart: the start total alone, or the
        // end without the neighbour's facing extras (or with those of its far
        // end) gives other web bars.
        for (const double wrong : {0.3 * 6.78711, 0.3 * (6.78711 + 6.28437), 0.3 * (6.78711 + 6.28437 + 2 * 24.54831)}) {
            double wn = 0, wd = 0;
            ChooseBeamWebBars(w, h, c, 0, wrong, wn, wd);
            EXPECT_TRUE(wn != expectedN || wd != expectedD) << wrong;
        }
        ArrangeOnly(a, r1, r2);
        Read(r1, r2);
        n = r1.Get(Bars::Web.Count);
        d = r1.Get(Bars::Web.Diameter);
        return Ar;
    }
};

TEST_F(DeepBeamWebArea, TheWebTakesThreeTenthsOfTheLargerSupportTotal) {
    double en = 0, ed = 0, n = -1, d = -1;
    Arrange(true, en, ed, n, d);
    ASSERT_GT(en, 0);
    EXPECT_EQ(n, en);
    EXPECT_EQ(d, ed);
}

// The line's first beam without a start column: no web area, the web bars
// stay as the beam had them (none).
TEST_F(DeepBeamWebArea, ALineWithoutAnEndColumnTakesNoWebArea) {
    double en = 0, ed = 0, n = -1, d = -1;
    Arrange(false, en, ed, n, d);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(d, 0);
}

class SupportFaceBottomSharing : public SupportFaceSharing {
protected:
    void Check(int option) {
        if (option) {
            rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "BeamBottomSharingOption", "1");
            model::LoadNamedSettingsFromStore();
        }
        Design();
        ASSERT_EQ(RedesignSettings.BottomSharingOption, option);
        K r1, r2;
        Read(r1, r2);
        Plain(r1, 2);
        Plain(r2, 2);
        r1.Set(K::AsBottomRight, 6.724f);
        ArrangeOnly(a, r1, r2);
        Read(r1, r2);
        EXPECT_EQ(Count(r1, Bars::RightBottom), option ? 2 : 1);
        EXPECT_EQ(Diameter(r1, Bars::RightBottom), option ? 12 : 24);
        EXPECT_EQ(r2.Get(K::BottomContinuation) & 1, option);
        EXPECT_EQ(Count(r1, Bars::RightTop), 0);
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        SupportFaceSharing::TearDown();
    }
};

TEST_F(SupportFaceBottomSharing, AsTheOptionsLeaveItTheFaceTakesItsWholeRequirement) { Check(0); }
TEST_F(SupportFaceBottomSharing, AStoredRuleCountsTheNeighboursBottomBars) { Check(1); }

}  // namespace
}  // namespace virmon::test

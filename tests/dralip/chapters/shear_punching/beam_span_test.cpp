// The span of a beam piece, the steel at the span's supports and the moment
// capacity of a rectangle, on the demo building with a continuous haunched
// line (pieces 24 to 26 of one member on axis 2003, columns only at the two
// ends) and a beam resting on a beam.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../../print_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/capacity/capacity_settings.h"
#include "dralip/chapters/capacity/member_strengths.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "engineering/capacity/span_support_steel.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using shear_punching::BeamSpanChain;
using shear_punching::BeamSpanExtent;

double Bars(double n, double d) { return n * d * d / 127.3; }

class BeamSpanTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = true;
        return s;
    }
    static B Beam(int j) {
        B r;
        rt::Get(model::BeamFileNo, j, r);
        return r;
    }
    static void PutBeam(int j, const B& r) { rt::Put(model::BeamFileNo, j, r); }
    static void EditBeam(int j, const std::function<void(B&)>& edit) {
        B r = Beam(j);
        edit(r);
        PutBeam(j, r);
    }
    static BeamSpanExtent Span(int beam, int join = 1) {
        BeamSpanExtent s;
        BeamSpanChain(beam, s, join);
        return s;
    }
};

TEST_F(BeamSpanTest, SinglePieceBetweenTwoColumns) {
    const BeamSpanExtent s = Span(5);
    EXPECT_EQ(s.First, 5);
    EXPECT_EQ(s.Last, 5);
    EXPECT_NEAR(s.Length, 5.0, 1e-6);
    EXPECT_NEAR(s.Clear, 5.0 - 0.15 - 0.15, 1e-6);
    EXPECT_NEAR(s.StartSupportSize, 0.15, 1e-6);
    EXPECT_NEAR(s.EndSupportSize, 0.15, 1e-6);
    EXPECT_EQ(s.StartHaunchMark, 0);
    EXPECT_EQ(s.EndHaunchMark, 0);
    EXPECT_EQ(s.StartAxis, 1002);
    EXPECT_EQ(s.EndAxis, 1003);
}

// Every piece of the line finds the same span: the three 5 m pieces, the
// columns' faces at the two ends and the haunches of its first and last piece.
TEST_F(BeamSpanTest, PiecesWithoutColumnsBetweenThemAreOneSpan) {
    for (int beam : {24, 25, 26}) {
        const BeamSpanExtent s = Span(beam);
        EXPECT_EQ(s.First, 24) << beam;
        EXPECT_EQ(s.Last, 26) << beam;
        EXPECT_NEAR(s.Length, 15.0, 1e-5) << beam;
        EXPECT_NEAR(s.Clear, 14.7, 1e-5) << beam;
        EXPECT_EQ(s.StartHaunchMark, 1) << beam;
        EXPECT_EQ(s.EndHaunchMark, 1) << beam;
        EXPECT_EQ(s.StartAxis, 1001) << beam;
        EXPECT_EQ(s.EndAxis, 1004) << beam;
        EXPECT_NEAR(s.StartSupportSize, 0.15, 1e-6);
        EXPECT_NEAR(s.EndSupportSize, 0.15, 1e-6);
    }
    // The walk leaves the last piece in the second buffer.
    EXPECT_EQ(model::WorkBuffers.Beam[1].Get(B::EndColumn), Beam(26).Get(B::EndColumn));
    EXPECT_EQ(model::WorkBuffers.Beam[1].Get(B::PreviousSpan), 25);
}

// A beam resting on a beam at its start: no support member there, so no
// support size, and the face offset stays in the clear span.
TEST_F(BeamSpanTest, BeamOnAGirderHasNoSupportSizeAtThatEnd) {
    const BeamSpanExtent s = Span(46);
    EXPECT_EQ(s.First, 46);
    EXPECT_EQ(s.Last, 46);
    EXPECT_EQ(s.StartSupportSize, 0);
    EXPECT_NEAR(s.EndSupportSize, 0.15, 1e-6);
    EXPECT_NEAR(s.Clear, 3.7, 1e-5);
}

struct ChainCase {
    const char* what;
    std::function<void()> edit;
    int beam, join, first, last;
};

TEST_F(BeamSpanTest, WhereTheWalkStops) {
    auto& table = model::Model.BeamTable;
    const std::vector<ChainCase> cases = {
        {"a start girder keeps out a piece of another member", [&] { table[24].Number = 208; }, 25, 1, 25, 26},
        {"without a girder the next lower record joins by number",
         [&] {
             table[24].Number = 208;
             EditBeam(25, [](B& r) { r.Set(B::StartCrossBeam1, std::int16_t{0}); });
         },
         25, 1, 24, 26},
        {"... but not when joining by number is off",
         [&] {
             table[24].Number = 208;
             EditBeam(25, [](B& r) { r.Set(B::StartCrossBeam1, std::int16_t{0}); });
         },
         25, 0, 25, 26},
        {"an end girder drops a piece of another member", [&] { table[26].Number = 208; }, 25, 1, 24, 25},
        {"a start-side neighbour ending beyond the piece's own end",
         [&] { table[25].EndAxis = 1004; }, 26, 1, 26, 26},
        {"an end-side neighbour starting before the piece's own start",
         [&] { table[25].StartAxis = 1001; }, 24, 1, 24, 24},
        {"the end-side walk takes no neighbour 10 records on",
         [&] { EditBeam(24, [](B& r) { r.Set(B::NextSpan, std::int16_t{34}); }); }, 24, 1, 24, 24},
        {"a curved piece ends the walk both ways", [&] { table[25].V16 = 300; }, 25, 1, 25, 25},
        {"a wall-panel line is no neighbour", [&] { table[24].V15 = 1; }, 25, 1, 25, 26},
        {"a joint the neighbour does not share", [&] { EditBeam(24, [](B& r) { r.Set(B::EndNode, std::int16_t{99}); }); },
         25, 1, 25, 26},
        {"a column at the joint", [&] { EditBeam(25, [](B& r) { r.Set(B::StartColumn, std::int16_t{22}); }); }, 25, 1,
         25, 26},
    };
    const auto saved = table;
    for (const ChainCase& c : cases) {
        std::vector<B> records;
        for (int j = 1; j <= model::Model.BeamTotal; ++j) records.push_back(Beam(j));
        c.edit();
        const BeamSpanExtent s = Span(c.beam, c.join);
        EXPECT_EQ(s.First, c.first) << c.what;
        EXPECT_EQ(s.Last, c.last) << c.what;
        table = saved;
        for (int j = 1; j <= model::Model.BeamTotal; ++j) PutBeam(j, records[j - 1]);
    }
}

// Face offsets that leave less than 0.1 m of the length: the clear span is
// their sum.
TEST_F(BeamSpanTest, OffsetsLongerThanTheSpanAreKept) {
    EditBeam(5, [](B& r) {
        r.Set(B::StartSupportInner, 2.5f);
        r.Set(B::EndSupportInner, 2.45f);
    });
    EXPECT_NEAR(Span(5).Clear, 4.95, 1e-6);
    EditBeam(5, [](B& r) { r.Set(B::EndSupportInner, 2.3f); });
    EXPECT_NEAR(Span(5).Clear, 5 - 4.8, 1e-6);
}

// The bars of beam 5 and of its neighbours 4 (at its start) and 6 (at its end).
class SpanSteelTest : public BeamSpanTest {
protected:
    demo::BuildingSpec Spec() const override { return {}; }
    static void PutBars(int j, const std::function<void(K&)>& fill) {
        K r;
        fill(r);
        rt::Put(model::BeamRebarFileNo, j, r);
    }
    static void Group(K& r, model::BeamBarGroup g, int n, int d) {
        r.Set(g.Count, static_cast<std::int16_t>(n));
        r.Set(g.Diameter, static_cast<std::int16_t>(d));
    }
    void SetUp() override {
        BeamSpanTest::SetUp();
        if (HasFatalFailure()) return;
        namespace G = model::BeamBars;
        PutBars(5, [](K& r) {
            Group(r, G::Montage, 2, 12);
            Group(r, G::Straight, 3, 14);
            Group(r, G::Bent, 1, 16);
            Group(r, G::LeftTop, 2, 16);
            Group(r, G::LeftBottom, 1, 10);
            Group(r, G::RightTop, 1, 20);
            Group(r, G::RightBottom, 2, 12);
        });
        // The start neighbour meets beam 5 with its end: its end extras,
        // its bent bars, and its top and bottom bars carried on (value 2).
        PutBars(4, [](K& r) {
            Group(r, G::Montage, 2, 12);
            Group(r, G::Straight, 2, 14);
            Group(r, G::Bent, 1, 14);
            Group(r, G::RightTop, 2, 16);
            Group(r, G::RightBottom, 1, 12);
            Group(r, G::LeftTop, 4, 20);  // at its own start: not over beam 5's support
            r.Set(K::TopContinuation, std::int8_t{2});
            r.Set(K::BottomContinuation, std::int8_t{2});
        });
        // The end neighbour meets it with its start: its start extras only.
        PutBars(6, [](K& r) {
            Group(r, G::Montage, 2, 12);
            Group(r, G::Straight, 2, 14);
            Group(r, G::LeftTop, 3, 14);
            Group(r, G::LeftBottom, 2, 10);
            Group(r, G::RightTop, 5, 20);
        });
    }
    struct Areas {
        double bottomStart = 0, topStart = 0, bottomEnd = 0, topEnd = 0, clear = 0, width = 0, h1 = 0, h2 = 0;
        std::int32_t s1 = 0, s2 = 0;
    };
    static Areas Of(int beam, int existing) {
        Areas a;
        shear_punching::BeamSpanRebarAreas(beam, existing, a.bottomStart, a.topStart, a.bottomEnd, a.topEnd, a.clear,
                                           a.width, a.h1, a.h2, a.s1, a.s2);
        return a;
    }
};

TEST_F(SpanSteelTest, EndsTakeTheirOwnBarsAndTheNeighboursBarsOverTheSupports) {
    const Areas a = Of(5, 0);
    const double ownTop = Bars(2, 12) + Bars(1, 16);
    EXPECT_NEAR(a.topStart, ownTop + Bars(2, 16) + Bars(1, 14) + Bars(2, 16) + Bars(2, 12), 1e-9);
    EXPECT_NEAR(a.bottomStart, Bars(3, 14) + Bars(1, 10) + Bars(1, 12) + Bars(2, 14), 1e-9);
    EXPECT_NEAR(a.topEnd, ownTop + Bars(1, 20) + Bars(3, 14), 1e-9);
    EXPECT_NEAR(a.bottomEnd, Bars(3, 14) + Bars(2, 12) + Bars(2, 10), 1e-9);
    EXPECT_NEAR(a.clear, 4.7, 1e-6);
    const model::BeamEntry& e = model::Model.BeamTable[5];
    EXPECT_EQ(a.width, e.Width);
    EXPECT_EQ(a.h1, e.Depth);
    EXPECT_EQ(a.h2, e.Depth);
    EXPECT_EQ(a.s1, Beam(5).Get(B::StartColumn));
    EXPECT_EQ(a.s2, Beam(5).Get(B::EndColumn));
    const auto& s = shear_punching::BeamSpan;
    EXPECT_EQ(s.SpanFirstBeam, 5);
    EXPECT_EQ(s.SpanLastBeam, 5);
    const double areas[] = {a.topStart, a.bottomStart, Bars(3, 14) + Bars(1, 16), a.topEnd, a.bottomEnd, Bars(2, 12)};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(s.SpanBarAreas[k + 1], areas[k], 1e-4) << k + 1;
    const float diameters[] = {16, 14, 20, 14};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.SpanMaxBarDia[k + 1], diameters[k]) << k + 1;
}

// A neighbour whose bottom lies 10 cm or more off the beam's carries no
// bottom bars over; its top bars still count.
TEST_F(SpanSteelTest, ANeighbourWithItsBottomElsewhereGivesNoBottomBars) {
    model::Model.BeamTable[4].Depth = static_cast<std::int16_t>(model::Model.BeamTable[5].Depth + 12);
    const Areas a = Of(5, 0);
    EXPECT_NEAR(a.bottomStart, Bars(3, 14) + Bars(1, 10), 1e-9);
    EXPECT_NEAR(a.topStart, Bars(2, 12) + Bars(1, 16) + Bars(2, 16) + Bars(1, 14) + Bars(2, 16) + Bars(2, 12), 1e-9);
}

// A slab-section member (above the beam count): its designed counts are
// spacings over the beam's width and its top bars and second bent bars do
// not count; its existing bars are counts.
TEST_F(SpanSteelTest, SlabSectionMembersTakeSpacingsUnlessExisting) {
    namespace G = model::BeamBars;
    PutBars(5, [](K& r) {
        Group(r, G::Montage, 20, 12);
        Group(r, G::Straight, 15, 10);
        Group(r, G::SecondBent, 20, 12);
        Group(r, G::LeftTop, 25, 12);
    });
    PutBars(4, [](K&) {});
    PutBars(6, [](K&) {});
    model::Model.BeamCount = 4;
    const double b = model::Model.BeamTable[5].Width;
    const Areas spaced = Of(5, 0);
    EXPECT_NEAR(spaced.topStart, b * 144 / 127.3 / 25, 1e-9);
    EXPECT_NEAR(spaced.bottomStart, b * 100 / 127.3 / 15, 1e-9);
    EXPECT_NEAR(spaced.topEnd, 0, 1e-12);
    model::ResultFiles.ExistingRebarMode = 0;
    const Areas counted = Of(5, 1);
    EXPECT_NEAR(counted.topStart, Bars(20, 12) + Bars(20, 12) + Bars(25, 12), 1e-9);
    EXPECT_NEAR(counted.bottomStart, Bars(15, 10), 1e-9);
}

// A neighbour 2.5 times as wide whose bars beam 5 does not need (it asks
// for no steel): only the
// width ratio of them counts, unless the project's option leaves the rule out.
TEST_F(SpanSteelTest, AWideNeighbourGivesTheWidthRatioOfItsBars) {
    EXPECT_EQ(capacity::CapacitySettings.NeighbourBarOption, model::NamedSettingWhole("NeighbourBarOption"));
    // The project's options leave the rule off (0); switched on here.
    capacity::CapacitySettings.NeighbourBarOption = 1;
    auto& table = model::Model.BeamTable;
    table[4].Width = static_cast<std::int16_t>(table[5].Width * 5 / 2);
    double top = 0, bottom = 0;
    engineering::NeighbourBarShares(5, 4, 1, capacity::CapacitySettings.NeighbourBarOption, top, bottom);
    EXPECT_NEAR(top, 0.4, 1e-9);
    EXPECT_NEAR(bottom, 0.4, 1e-9);
    capacity::CapacitySettings.NeighbourBarOption = 0;
    engineering::NeighbourBarShares(5, 4, 1, capacity::CapacitySettings.NeighbourBarOption, top, bottom);
    EXPECT_EQ(top, 1);
}

// The shares of neighbour 4 at beam 5's start, the option stored by the
// engineer in the settings store (nothing stored: the default 0). Beam 5
// has 2ø12 at 108 and 1ø16 at 116; neighbour 4 (its end at beam 5's start)
// 1ø14 at 116 and 2ø14 at 112, carried on (byte 178 value 2), and here 4ø20
// on top and 4ø12 below at its end. With beam 4 twice as wide, w = 0.5:
//   At = (2·144 + 256 + 196) / 127.3 = 740 / 127.3 = 5.81304 cm²,
//   Ab = (3·196 + RoundEven(2·0.5)·196) / 127.3 = 784 / 127.3 = 6.15868 cm²;
// one ø20 is 400 / 127.3 = 3.14218 cm², one ø12 144 / 127.3 = 1.13119 cm².
//  - Rt = At + 8: J = RoundUp(8 / 3.14218 = 2.55) = 3 of 4, top 0.75; Rb =
//    Ab + 1: J = RoundUp(0.88) = 1, 1/4 below w, bottom 0.5;
//  - Rt = At + 10: J = RoundUp(3.18) = 4, not below the 4 bars: both stay 1;
//  - Rt = At - 1: J = 0, 0/4 below w: top 0.5;
//  - the first case with beam 4's top 6 cm higher (and 6 cm deeper, its
//    bottom level with beam 5's): top 0, bottom 0.5;
//  - beam 4 as wide as beam 5, its bottom 10 cm lower: top 1, bottom 0;
//  - option 0: top 1 and the depth test only, the levels taken as equal:
//    the tops 6 cm apart still give 1; a 6 cm deeper neighbour bottom 0.
class PrintedNeighbourShareTest : public SpanSteelTest {
protected:
    void SetUp() override {
        SpanSteelTest::SetUp();
        beam_ = model::Model.BeamTable[5];
        neighbour_ = model::Model.BeamTable[4];
    }
    void TearDown() override {
        model::Model.BeamTable[5] = beam_;
        model::Model.BeamTable[4] = neighbour_;
        Store(nullptr);
        SpanSteelTest::TearDown();
    }
    // The engineer's stored option (nullptr: none stored) as the start-up loads it.
    static void Store(const char* stored) {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "NeighbourBarOption", stored);
        model::LoadNamedSettingsFromStore();
        capacity::LoadCapacitySettings();
    }
    // Beam 4 `widthTimes` as wide as beam 5, its top `higher` cm above beam
    // 5's and `deeper` cm deeper, with 4ø20 on top and 4ø12 below at its
    // end; beam 5 asking for rt and rb at its start.
    void Neighbour(double rt, double rb, int widthTimes, int higher, int deeper) const {
        namespace G = model::BeamBars;
        auto& table = model::Model.BeamTable;
        table[5] = beam_;
        table[4] = neighbour_;
        table[5].StartLevel = 0;
        table[4].EndLevel = static_cast<float>(higher);
        table[4].Width = static_cast<std::int16_t>(beam_.Width * widthTimes);
        table[4].Depth = static_cast<std::int16_t>(beam_.Depth + deeper);
        K own;
        rt::Get(model::BeamRebarFileNo, 5, own);
        own.Set(K::AsTopLeft, static_cast<float>(rt));
        own.Set(K::AsBottomLeft, static_cast<float>(rb));
        rt::Put(model::BeamRebarFileNo, 5, own);
        K other;
        rt::Get(model::BeamRebarFileNo, 4, other);
        Group(other, G::RightTop, 4, 20);
        Group(other, G::RightBottom, 4, 12);
        rt::Put(model::BeamRebarFileNo, 4, other);
    }
    static constexpr double At = 740 / 127.3, Ab = 784 / 127.3;
    model::BeamEntry beam_, neighbour_;
};

TEST_F(PrintedNeighbourShareTest, TheNeighbourBarOptionFromTheStoreGatesTheLevelAndWidthRules) {
    struct Case {
        const char* what;
        const char* stored;  // nullptr: nothing stored
        double rt, rb;       // beam 5's required steel at its start
        int widthTimes;      // beam 4's width in beam 5's widths
        int higher, deeper;  // beam 4's top above beam 5's, its depth over beam 5's (cm)
        double top, bottom;
    };
    const Case cases[] = {
        {"3 of 4 top bars", "1", At + 8, Ab + 1, 2, 0, 0, 0.75, 0.5},
        {"needs all 4", "1", At + 10, Ab + 1, 2, 0, 0, 1, 1},
        {"own bars cover", "1", At - 1, Ab + 1, 2, 0, 0, 0.5, 0.5},
        {"top 6 cm higher", "1", At + 8, Ab + 1, 2, 6, 6, 0, 0.5},
        {"not wide, bottom 10 cm lower", "1", At + 8, Ab + 1, 1, 0, 10, 1, 0},
        {"option 0, tops apart", nullptr, At + 8, Ab + 1, 2, 6, 0, 1, 1},
        {"option 0, 6 cm deeper", nullptr, At + 8, Ab + 1, 2, 0, 6, 1, 0},
    };
    for (const Case& c : cases) {
        Store(c.stored);
        ASSERT_EQ(capacity::CapacitySettings.NeighbourBarOption, c.stored ? 1 : 0) << c.what;
        Neighbour(c.rt, c.rb, c.widthTimes, c.higher, c.deeper);
        double top = -1, bottom = -1;
        engineering::NeighbourBarShares(5, 4, 1, capacity::CapacitySettings.NeighbourBarOption, top, bottom);
        EXPECT_NEAR(top, c.top, 1e-6) << c.what;
        EXPECT_NEAR(bottom, c.bottom, 1e-6) << c.what;
    }
}

// The chapter's span steel takes the shares as whole bars of the
// neighbour's support groups: with the option stored and the first case
// above, 0.75 of 4ø20 is 3 bars on top and 0.5 of 4ø12 2 bars below, one ø20
// (3.14218 cm²) less on top, and below two ø12 (2.26238 cm²) and, of the
// 2ø14 carried on, RoundEven(2 · 0.5) = 1 bar: one ø14 (1.53967 cm²) less
// than the whole groups the default counts.
TEST_F(PrintedNeighbourShareTest, TheSpanSteelTakesTheSharedBarsOfAWideNeighbour) {
    Neighbour(At + 8, Ab + 1, 2, 0, 0);
    const Areas whole = Of(5, 0);
    Store("1");
    const Areas shared = Of(5, 0);
    EXPECT_NEAR(whole.topStart - shared.topStart, Bars(1, 20), 1e-6);
    EXPECT_NEAR(whole.bottomStart - shared.bottomStart, Bars(2, 12) + Bars(1, 14), 1e-6);
}

TEST_F(SpanSteelTest, ZeroBeamGivesNothing) {
    const Areas a = Of(0, 0);
    EXPECT_EQ(a.topStart + a.bottomStart + a.topEnd + a.bottomEnd + a.clear + a.width, 0);
}

// Existing bars: the demo's ".MED" holds the beams' bars and their loss.
class ExistingSpanSteelTest : public BeamSpanTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        return s;
    }
};

TEST_F(ExistingSpanSteelTest, ExistingBarsReplaceTheDesignedOnes) {
    ASSERT_EQ(model::ResultFiles.ExistingRebarMode, 1);
    double b1, t1, b2, t2, c, w, h1, h2;
    std::int32_t s1, s2;
    shear_punching::BeamSpanRebarAreas(5, 0, b1, t1, b2, t2, c, w, h1, h2, s1, s2);
    EXPECT_EQ(model::ExistingRebar.CorrosionPercent, 0);
    const double designed = t1;
    shear_punching::BeamSpanRebarAreas(5, 1, b1, t1, b2, t2, c, w, h1, h2, s1, s2);
    EXPECT_NE(t1, designed);
    K own;
    rt::Get(model::BeamRebarFileNo, 5, own);
    model::WorkBuffers.BeamRebar[0] = own;
    int kind = 0;
    model::UseExistingRebar(kind, 5, 0);
    const K& found = model::WorkBuffers.BeamRebar[0];
    namespace G = model::BeamBars;
    const double bottom = Bars(found.Get(G::Straight.Count), found.Get(G::Straight.Diameter));
    EXPECT_GE(b1, bottom);
    EXPECT_GT(bottom, 0);
}

struct CapacityCase {
    double width, height, steel;
    std::int32_t characteristic;
    double expected;  // t·m
};

// The project's classes (ultimate design) with their material factors.
TEST_F(BeamSpanTest, RectangleCapacityByHand) {
    common::MaterialState& m = common::Materials;
    ASSERT_EQ(m.DesignMethod, 1);
    common::SetElementMaterial(0);
    const double fck = common::ConcreteStrength(m.CurrentConcreteClass);
    const double fyk = common::SteelStrength(m.CurrentSteelClass);
    ASSERT_GT(fck, 0);
    const double fcd = static_cast<float>(fck / common::MaterialFactor(1)), fyd = static_cast<float>(fyk / m.CurrentSteelFactor);
    auto hand = [](double b, double h, double as, double fc, double fy) {
        const double d = h - 3;
        double rho = as / b / d;
        if (rho > 0.04) rho = 0.04;
        return rho * b * d * d * fy * (1 - 0.59 * rho * fy / fc) / 100000;
    };
    const std::vector<CapacityCase> cases = {
        {30, 50, 10, 0, hand(30, 50, 10, fcd, fyd)},
        {30, 50, 10, 1, hand(30, 50, 10, fck, fyk)},
        // ρ above 0.04: the capacity of ρ = 0.04 whatever the steel.
        {30, 50, 80, 0, hand(30, 50, 0.04 * 30 * 47, fcd, fyd)},
        {30, 50, 120, 0, hand(30, 50, 0.04 * 30 * 47, fcd, fyd)},
        {0, 50, 10, 0, 0},
        {30, 50, 0, 0, 0},
        {30, 3, 10, 0, 0},
    };
    for (const CapacityCase& c : cases) {
        double capacity = -1;
        shear_punching::RectMomentCapacity(c.width, c.height, c.steel, capacity, c.characteristic);
        EXPECT_NEAR(capacity, c.expected, 1e-6) << c.width << " " << c.height << " " << c.steel << " " << c.characteristic;
    }
    EXPECT_FLOAT_EQ(capacity::MemberStrengths.MemberFck, static_cast<float>(fck));
    EXPECT_FLOAT_EQ(capacity::MemberStrengths.MemberFyk, static_cast<float>(fyk));
    // 30 × 50 with 10 cm² of S420 in C25: ρ = 10 / (30·47), 15.59 t·m.
    if (fck == 250 && fyk == 4200) {
        double capacity = 0;
        shear_punching::RectMomentCapacity(30, 50, 10, capacity, 0);
        EXPECT_NEAR(capacity, 15.59, 0.01);
    }
}

// Working stress: x = 15·As/b·(√(1 + b·d/(7.5·As)) − 1), M = As·fs·(d − x/3).
TEST_F(BeamSpanTest, RectangleCapacityUnderWorkingStress) {
    common::MaterialState& m = common::Materials;
    m.DesignMethod = 0;
    capacity::MemberStrengths.MemberFyd = 123;
    const double fs = common::SteelStrength(m.CurrentSteelClass);
    double capacity = 0;
    shear_punching::RectMomentCapacity(30, 50, 10, capacity, 0);
    const double x = 15.0 * 10 / 30 * (std::sqrt(1 + 30.0 * 47 / 75) - 1);
    EXPECT_NEAR(capacity, 10 * fs * (47 - x / 3) / 100000, 1e-9);
    EXPECT_EQ(capacity::MemberStrengths.MemberFyd, 123);
}

}  // namespace
}  // namespace dralip::test

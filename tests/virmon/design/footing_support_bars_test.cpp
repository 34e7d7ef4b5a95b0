// The additional support bars of a two-span continuous footing, from the
// areas and bars the span design left in ".TMX".

#include <gtest/gtest.h>

#include "virmon/design/foundation_fixture.h"

namespace virmon::test {
namespace {

// Bars 8 .. 25 mm (the counted bars from 12 mm), spans 0-5 and 5-10 m on
// columns at joints 1, 2 and 3 with 15 cm faces.
class FootingSupportBarsTest : public FoundationDesignTest {
protected:
    void SetUp() override {
        FoundationDesignTest::SetUp();
        auto& bars = model::BarLibraries;
        const float d[] = {8, 10, 12, 14, 16, 20, 25};
        for (int i = 1; i <= 7; ++i) bars.BarTable[4][i] = d[i - 1];
        bars.BarGroupCount[4] = 7;
        bars.BarGroupFrom12[4] = 3;
    }
    static FR Span(double x1, double x2, int I, int J) {
        FR r = Record(1, 1, 0);
        r.Set(FR::StartJoint, static_cast<std::int16_t>(I));
        r.Set(FR::EndJoint, static_cast<std::int16_t>(J));
        r.Set(FR::ColumnA, std::int16_t{1});
        r.Set(FR::ColumnB, std::int16_t{1});
        for (auto f : {FR::StartOffset1, FR::StartOffset2, FR::EndOffset1, FR::EndOffset2}) r.Set(f, 0.15f);
        r.Set(FR::X1, static_cast<float>(x1));
        r.Set(FR::X2, static_cast<float>(x2));
        return r;
    }
    // As at 52 .. 64 and As' at 72 .. 84 (start bottom, start top, end
    // bottom, end top); montage 2 x 12; the straight and bent bars given.
    static TD Areas(const float (&As)[4], const float (&comp)[4], std::int16_t straightN, std::int16_t straightD,
                    std::int16_t bentN, std::int16_t bentD) {
        TD t;
        for (int k = 1; k <= 4; ++k) {
            t.Set(TD::TensionArea(k), As[k - 1]);
            t.Set(TD::CompressionArea(k), comp[k - 1]);
        }
        t.Set(TD::MontageCount, std::int16_t{2});
        t.Set(TD::MontageDiameter, std::int16_t{12});
        t.Set(TD::StraightCount, straightN);
        t.Set(TD::StraightDiameter, straightD);
        t.Set(TD::BentCount, bentN);
        t.Set(TD::BentDiameter, bentD);
        return t;
    }
public:
    struct Pair {
        int n, d;
    };

protected:
    static Pair At(const TD& r, model::I16 count, model::I16 diameter) { return {r.Get(count), r.Get(diameter)}; }
};

void ExpectBars(const FootingSupportBarsTest::Pair& got, int n, int d, const char* what) {
    EXPECT_EQ(got.n, n) << what;
    EXPECT_EQ(got.d, d) << what;
}

TEST_F(FootingSupportBarsTest, TwoSpansGetTheirSupportBars) {
    // Span 1: As 3 / 8 / 4 / 12, As' 1 / 5 / 2 / 4.5, straight 3 x 16, no bent.
    // Span 2: As 6 / 16 / 2 / 5, As' 1 / 0.5 / 0 / 0, straight and bent 2 x 14.
    // Areas by 0.00785 n d^2: montage 2.2608, 3 x 16 6.0288, 2 x 14 3.0772.
    // Bars by least (n a - A) n with n < 0.4 d, a = d^2/127.3.
    Write({Span(0, 5, 1, 2), Span(5, 10, 2, 3)},
          {Areas({3, 8, 4, 12}, {1, 5, 2, 4.5f}, 3, 16, 0, 0), Areas({6, 16, 2, 5}, {1, 0.5f, 0, 0}, 2, 14, 2, 14)});

    // Span 1 (no span before it: its start bars are its own).
    //  start bottom: max(3, 5) = 5 less SB = 2.2608: 2.7392 -> 3 x 12 waste
    //    1.963, 2 x 14 0.680, 1 x 20 0.403: 1 x 20;
    //  start top: max(8, 1) = 8; 0 - 0 > 8 - 6.0288 fails, ST = 6.0288:
    //    1.9712 -> 2 x 12 0.582, 1 x 16 0.040: 1 x 16;
    //  end bottom: max(4, 4.5, span 2's max(6, 0.5)) = 6 less EB = 2.2608 +
    //    3.0772: 0.662 -> 1 x 12;
    //  end top: span 2's 16 - 3.0772 > 12 - 6.0288, so 16 less ET = 3.0772:
    //    12.9228 -> 5 x 20 waste 13.94, 3 x 25 5.42 (12, 14, 16 mm need too
    //    many bars): 3 x 25.
    EXPECT_EQ(DesignFootingSupportBars(1, 1, 2), 0);
    TD r1 = Read(1);
    ExpectBars(At(r1, TD::LeftBottomExtraCount, TD::LeftBottomExtraDiameter), 1, 20, "1 start bottom");
    ExpectBars(At(r1, TD::LeftTopExtraCount, TD::LeftTopExtraDiameter), 1, 16, "1 start top");
    ExpectBars(At(r1, TD::RightBottomExtraCount, TD::RightBottomExtraDiameter), 1, 12, "1 end bottom");
    ExpectBars(At(r1, TD::RightTopExtraCount, TD::RightTopExtraDiameter), 3, 25, "1 end top");

    // Span 2: span 1 holds end bars at the shared support (PB 1 x 12 =
    // 1.1304, PT 3 x 25 = 14.71875), so the support's bars stay there:
    //  bottom: max(6, 0.5, 4.5) - (2.2608 + 3.0772 + 1.1304) + 1.1304 = 0.662
    //    -> 1 x 12, no larger than the held 1 x 12;
    //  top: 12 - 6.0288 > 16 - 3.0772 fails, ST = 14.71875 + 3.0772;
    //    16 - 17.79595 + 14.71875 = 12.9228 -> 3 x 25, no larger;
    //  its own start fields stay 0. The footing's last support is its own:
    //  bottom max(2, 0) - 5.338 < 0 -> none; top 5 - 3.0772 = 1.9228 ->
    //  2 x 12 waste 0.679, 1 x 16 0.088: 1 x 16.
    EXPECT_EQ(DesignFootingSupportBars(2, 1, 2), 0);
    const TD r2 = Read(2);
    ExpectBars(At(r2, TD::LeftBottomExtraCount, TD::LeftBottomExtraDiameter), 0, 0, "2 start bottom");
    ExpectBars(At(r2, TD::LeftTopExtraCount, TD::LeftTopExtraDiameter), 0, 0, "2 start top");
    ExpectBars(At(r2, TD::RightBottomExtraCount, TD::RightBottomExtraDiameter), 0, 0, "2 end bottom");
    ExpectBars(At(r2, TD::RightTopExtraCount, TD::RightTopExtraDiameter), 1, 16, "2 end top");
    r1 = Read(1);
    ExpectBars(At(r1, TD::RightBottomExtraCount, TD::RightBottomExtraDiameter), 1, 12, "1 end bottom kept");
    ExpectBars(At(r1, TD::RightTopExtraCount, TD::RightTopExtraDiameter), 3, 25, "1 end top kept");
    // The analysis values stay.
    EXPECT_EQ(r2.Get(TD::TensionArea(2)), 16.0f);
}

TEST_F(FootingSupportBarsTest, HeldBarsAtTheSupportAreEnlargedOnly) {
    // The case above with span 1 holding 1 x 10 (0.785) at the shared
    // bottom: SB = 5.338 + 0.785, 6 - 6.123 + 0.785 = 0.662 -> 1 x 12, larger
    // than 1 x 10, so span 1's end-bottom bars become 1 x 12. At the top it
    // holds 4 x 25 (19.625): ST = 19.625 + 3.0772, 16 - 22.7022 + 19.625 =
    // 12.9228 -> 3 x 25, smaller: 4 x 25 stays.
    TD first = Areas({3, 8, 4, 12}, {1, 5, 2, 4.5f}, 3, 16, 0, 0);
    first.Set(TD::RightBottomExtraCount, std::int16_t{1});
    first.Set(TD::RightBottomExtraDiameter, std::int16_t{10});
    first.Set(TD::RightTopExtraCount, std::int16_t{4});
    first.Set(TD::RightTopExtraDiameter, std::int16_t{25});
    Write({Span(0, 5, 1, 2), Span(5, 10, 2, 3)}, {first, Areas({6, 16, 2, 5}, {1, 0.5f, 0, 0}, 2, 14, 2, 14)});
    DesignFootingSupportBars(2, 1, 2);
    const TD r1 = Read(1), r2 = Read(2);
    ExpectBars(At(r1, TD::RightBottomExtraCount, TD::RightBottomExtraDiameter), 1, 12, "enlarged");
    ExpectBars(At(r1, TD::RightTopExtraCount, TD::RightTopExtraDiameter), 4, 25, "kept");
    ExpectBars(At(r2, TD::LeftBottomExtraCount, TD::LeftBottomExtraDiameter), 0, 0, "own start bottom");
    ExpectBars(At(r2, TD::LeftTopExtraCount, TD::LeftTopExtraDiameter), 0, 0, "own start top");
}

TEST_F(FootingSupportBarsTest, ThePreviousSpansCompressionAreasAndStraightBarsGovernTheSupport) {
    // Span 1 as above but with As' 1 / 5 / 24 / 7 and holding 1 x 10
    // (0.785) at the end bottom and 1 x 12 (1.1304) at the end top; span 2
    // unchanged (As 6 / 16 / 2 / 5, As' 1 / 0.5 / 0 / 0, 2 x 14 straight
    // and bent, A0 = 2.2608 + 3.0772 = 5.338).
    //  bottom: SB = 5.338 + 0.785 = 6.123; RPB = max(As 4, As' 7) = 7 > 6:
    //    7 - 6.123 + 0.785 = 1.662 -> 2 x 12 waste 1.201, 2 x 14 2.835,
    //    1 x 16 0.349, 1 x 20 1.480: 1 x 16, larger than the held 1 x 10;
    //  top: RPT = max(As 12, As' 24) = 24; 24 - SP 6.0288 = 17.971 > 16 -
    //    SO 3.0772 = 12.923, so RT1 = 24 and ST = 1.1304 + 6.0288 = 7.1592:
    //    24 - 7.1592 + 1.1304 = 17.9712 -> 12, 14, 16 mm need too many bars
    //    (16, 12, 9 bars), 6 x 20 waste 5.291, 4 x 25 6.670: 6 x 20;
    //  the last support: top 5 - 3.0772 = 1.9228 -> 1 x 16, bottom none.
    TD first = Areas({3, 8, 4, 12}, {1, 5, 24, 7}, 3, 16, 0, 0);
    first.Set(TD::RightBottomExtraCount, std::int16_t{1});
    first.Set(TD::RightBottomExtraDiameter, std::int16_t{10});
    first.Set(TD::RightTopExtraCount, std::int16_t{1});
    first.Set(TD::RightTopExtraDiameter, std::int16_t{12});
    Write({Span(0, 5, 1, 2), Span(5, 10, 2, 3)}, {first, Areas({6, 16, 2, 5}, {1, 0.5f, 0, 0}, 2, 14, 2, 14)});
    DesignFootingSupportBars(2, 1, 2);
    const TD r1 = Read(1), r2 = Read(2);
    ExpectBars(At(r1, TD::RightBottomExtraCount, TD::RightBottomExtraDiameter), 1, 16, "1 end bottom");
    ExpectBars(At(r1, TD::RightTopExtraCount, TD::RightTopExtraDiameter), 6, 20, "1 end top");
    ExpectBars(At(r2, TD::LeftBottomExtraCount, TD::LeftBottomExtraDiameter), 0, 0, "2 start bottom");
    ExpectBars(At(r2, TD::LeftTopExtraCount, TD::LeftTopExtraDiameter), 0, 0, "2 start top");
    ExpectBars(At(r2, TD::RightBottomExtraCount, TD::RightBottomExtraDiameter), 0, 0, "2 end bottom");
    ExpectBars(At(r2, TD::RightTopExtraCount, TD::RightTopExtraDiameter), 1, 16, "2 end top");
}

TEST_F(FootingSupportBarsTest, TheNextSpansCompressionAreasAndStraightBarsGovernTheSupport) {
    // The mirror at span 1's end: span 2 with As' 20 / 9 / 0 / 0 and no
    // start bars held (NB = NT = 0); EB = 2.2608 + 3.0772 = 5.338, ET = 0,
    // SN = 2 x 14 = 3.0772, SO = 3 x 16 = 6.0288.
    //  end bottom: RNB = max(As 6, As' 9) = 9 > max(4, 4.5): 9 - 5.338 =
    //    3.662 -> 4 x 12 waste 3.451, 3 x 14 2.871, 2 x 16 0.720, 2 x 20
    //    5.244, 1 x 25 1.248: 2 x 16 in span 1's own fields;
    //  end top: RNT = max(As 16, As' 20) = 20; 20 - 3.0772 = 16.923 > 12 -
    //    6.0288 = 5.971, so RT2 = 20 and ET = 3.0772: 16.9228 -> 12, 14,
    //    16 mm need too many bars, 6 x 20 waste 11.58, 4 x 25 10.86: 4 x 25;
    //  the start as in the two-span case: 1 x 20 and 1 x 16.
    Write({Span(0, 5, 1, 2), Span(5, 10, 2, 3)},
          {Areas({3, 8, 4, 12}, {1, 5, 2, 4.5f}, 3, 16, 0, 0), Areas({6, 16, 2, 5}, {20, 9, 0, 0}, 2, 14, 2, 14)});
    DesignFootingSupportBars(1, 1, 2);
    const TD r1 = Read(1);
    ExpectBars(At(r1, TD::LeftBottomExtraCount, TD::LeftBottomExtraDiameter), 1, 20, "start bottom");
    ExpectBars(At(r1, TD::LeftTopExtraCount, TD::LeftTopExtraDiameter), 1, 16, "start top");
    ExpectBars(At(r1, TD::RightBottomExtraCount, TD::RightBottomExtraDiameter), 2, 16, "end bottom");
    ExpectBars(At(r1, TD::RightTopExtraCount, TD::RightTopExtraDiameter), 4, 25, "end top");
}

TEST_F(FootingSupportBarsTest, SpansOfTypesThreeAndFourTakeTheNeighboursStraightBars) {
    struct Case {
        const char* what;
        int type1, type2;
        std::int16_t n1, d1, n2, d2;
        int record;
        Pair expected;
    };
    // Type 3 looks ahead: span 1's 1 x 16 (2.0096) is less than span 2's
    // 2 x 14 (3.0772), so it takes 2 x 14. Type 4 looks back: span 2's
    // 1 x 12 (1.1304) is less than span 1's 3 x 16 (6.0288): 3 x 16. Type 0
    // keeps its own, and so does a type 3 with the larger bars (3 x 16
    // against 2 x 14).
    const Case cases[] = {
        {"type 3 takes the next span's", 3, 0, 1, 16, 2, 14, 1, {2, 14}},
        {"type 0 keeps its own", 0, 0, 1, 16, 2, 14, 1, {1, 16}},
        {"type 3 with the larger bars", 3, 0, 3, 16, 2, 14, 1, {3, 16}},
        {"type 4 takes the previous span's", 0, 4, 3, 16, 1, 12, 2, {3, 16}},
        {"type 0 after it keeps its own", 0, 0, 3, 16, 1, 12, 2, {1, 12}},
    };
    for (const Case& c : cases) {
        FR a = Span(0, 5, 1, 2), b = Span(5, 10, 2, 3);
        a.Set(FR::SpanType, static_cast<std::int16_t>(c.type1));
        b.Set(FR::SpanType, static_cast<std::int16_t>(c.type2));
        Write({a, b}, {Areas({3, 8, 4, 12}, {1, 5, 2, 4.5f}, c.n1, c.d1, 0, 0),
                       Areas({6, 16, 2, 5}, {1, 0.5f, 0, 0}, c.n2, c.d2, 2, 14)});
        DesignFootingSupportBars(c.record, 1, 2);
        const TD r = Read(c.record);
        ExpectBars(At(r, TD::StraightCount, TD::StraightDiameter), c.expected.n, c.expected.d, c.what);
    }
}

}  // namespace
}  // namespace virmon::test

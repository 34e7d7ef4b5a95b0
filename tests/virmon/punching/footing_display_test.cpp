/*
 * Compares the text of the footing punching report, line by line, with strings worked out by hand.
 * Check runs the real section and verdict functions and stores their results in a state, and the
 * report function turns that state into lines and may rewrite the status passed to it. Two tests
 * change the state after the verdict, so that the wanted report branch is reached without other
 * loads. Language and unit texts are global, so the fixture resets them around each test.
 */
#include "virmon/punching/footing_display.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "model/settings/options_file.h"

namespace {

using virmon::FootingPunchingState;

// The centred 40 x 40 column on a 200 x 200 x 60 footing, d = 50, with
// G = 50 t (Mx 5 t·m), Q = 20 t and E9 = 30 t at fctd = 10.
FootingPunchingState Check(double fctd, std::int32_t tieBeams = 0) {
    FootingPunchingState st;
    auto& s = st.Section;
    s.Bx = s.By = 200;
    s.h = 60;
    s.d = 50;
    s.Kind = 1;
    // The outline comes before the verdict, which takes its perimeter and lever arms from the
    // section filled in here.
    virmon::FootingSectionFromOutline({0, 80, 120, 120, 80, 80}, {0, 80, 80, 120, 120, 80}, s);
    virmon::FootingPunchingInputs in;
    in.DeadFactor = 1.4;
    in.LiveFactor = 1.6;
    // The strength alone separates passing from failing. At 10 row 1 resists 180 · 0.95625 =
    // 172.13 against 102; at 5 it resists 90 · 0.95625 = 86.06 and fails.
    in.Fctd = fctd;
    in.N[1] = 50;
    in.N[2] = 20;
    in.Mx[1] = 5;
    in.N[9] = 30;
    st.Result = virmon::FootingPunchingVerdict(s, in);
    st.Fctd = fctd;
    st.TieBeams = tieBeams;
    return st;
}

class FootingDisplayTest : public testing::Test {
protected:
    void SetUp() override {
        common::Language = common::LanguageState{};
        model::Options = model::OptionsState{};
        // The unit texts carry their own leading space, which is why the expected lines read
        // "102.0 t" and "2.8 tm".
        model::Options.ForceUnitText = " t";
        model::Options.MomentUnitText = " tm";
        model::Options.StressUnitText = " kg/cm²";
    }
    void TearDown() override {
        common::Language = common::LanguageState{};
        model::Options = model::OptionsState{};
    }
};

TEST_F(FootingDisplayTest, ReportOfAPassingCheck) {
    FootingPunchingState st = Check(10);
    std::int32_t status = st.Result.Status;
    const std::vector<std::string> lines = virmon::FootingPunchingReportLines(st, status);
    EXPECT_EQ(status, 0);
    // Vpr = 360·10·50/1000 = 180; row 1 γ = 1/(1 + 1.5·(2.8/102)/0.9) = 0.95625.
    const std::vector<std::string> want = {
        "D=60 cm  d=50 cm  Up=360.0 cm  fctd=10.0 kg/cm²",
        "Ac =1.8m²  Ex =100.0cm  Ey =100.0cm",
        "Ix =0.2739m4   Iy =0.2739m4",
        "  Xt=45 cm    Yt=45 cm",
        "Vdx=102.0  Vdy=102.0 t",
        "   Mx =2.8  My =0.0 tm",
        "Yx=0.956, Yy=0.956,  âx=0,  ây=0",
        "Vp = Y · fctd · Up · d > Vd",
        "Vxd=102 t< Vp= 172.13 t ZIM. YETERLI.",
        "Vyd=102 t< Vp= 172.13 t ZIM. YETERLI.",
        "ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿",
        "¡  Kombinasyon  ¡  Mdx  ¡   Vdx  ¡   Vpx   ¡  Mdy  ¡   Vdy  ¡   Vpy   ¡",
        "ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´",
        "¡1.4G(1)+1.6Q(2)¡   2.80¡  102.00¡ 172.13 ò¡   0.00¡  102.00¡ 172.13 ò¡",
        "¡1.4G(1)+1.6Q(3)¡   2.80¡   70.00¡ 168.75 ò¡   0.00¡   70.00¡ 168.75 ò¡",
    };
    // 28 lines are 10 of summary, 3 of table head, 14 load rows and the bottom border. The
    // assertion stops the test before the indexing below could run past the end.
    ASSERT_EQ(lines.size(), 28u);
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lines[i], want[i]) << i;
    // Row n of the verdict stands at index 12 + n, so this is row 7: N = 20 + 50 + 30 = 100, ex =
    // 2/100, γ = 1/(1 + 1.5·0.02/0.9) = 0.9677 and 180·γ = 174.19.
    EXPECT_EQ(lines[19], "¡G(1)+Q(2)+E(9) ¡   2.00¡  100.00¡ 174.19 ò¡   0.00¡  100.00¡ 174.19 ò¡");
    EXPECT_EQ(lines[20], "¡G(1)+Q(2)-E(9) ¡   2.00¡   40.00¡ 166.15 ò¡   0.00¡   40.00¡ 166.15 ò¡");
    EXPECT_EQ(lines[27], "ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ");
}

TEST_F(FootingDisplayTest, FailingCheckNamesTheTieBeamOnlyWhenThereIsOne) {
    for (std::int32_t ties : {0, 2}) {
        FootingPunchingState st = Check(5, ties);
        std::int32_t status = st.Result.Status;
        ASSERT_EQ(status, 1);
        const std::vector<std::string> lines = virmon::FootingPunchingReportLines(st, status);
        EXPECT_EQ(lines[8], "Vxd=102 t> Vp=  86.06 t" + common::LangText(" ZIM. YETERSIZ !!", " PUNCH NOT OK.   "));
        const std::string tie = common::LangText("ZIMBALAMA DONATISI, BAG KIRISI ILE SAGLANMAKTADIR.",
                                                 "PUNCHING REBAR PROVIDE BY TIE BEAM                ");
        // With tie beams the note goes in at index 10, between the verdict lines and the table.
        // Without them index 10 is the top border, and the rows stay one line higher.
        EXPECT_EQ(lines[10] == tie, ties > 0);
        EXPECT_EQ(lines.size(), ties > 0 ? 29u : 28u);
        // The failing rows carry the mark.
        EXPECT_NE(lines[ties > 0 ? 14 : 13].find("86.06 ñ"), std::string::npos);
    }
}

TEST_F(FootingDisplayTest, SectionOutsideTheFootingNeedsNoCheck) {
    FootingPunchingState st = Check(10);
    // Fewer than four points means no usable perimeter. The report then sets the status to 5
    // itself, although the caller passed 0.
    st.Section.Count = 3;
    std::int32_t status = 0;
    const std::vector<std::string> lines = virmon::FootingPunchingReportLines(st, status);
    EXPECT_EQ(status, 5);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], common::LangText("ZIMBALAMA ÇEVRESİ TEMEL DIŞINA ÇIKTIĞI İÇİN", "THE PUNCHING ACCOUNT IS NOT REQUIRED,"));
}

TEST_F(FootingDisplayTest, AciShowsOneForceAndItsFormula) {
    FootingPunchingState st = Check(10);
    // Set after the verdict, so the forces and γ are still those of the other code; what changes
    // is the layout. The two strength factors differ so that a mix-up of X and Y would show.
    st.Aci = true;
    st.Result.PhiX = 0.75;
    st.Result.PhiY = 0.6;
    std::int32_t status = 0;
    const std::vector<std::string> lines = virmon::FootingPunchingReportLines(st, status);
    EXPECT_EQ(lines[4], "Vd =102.0 t");
    EXPECT_EQ(lines[6], "Yx=0.956, Yy=0.956,  âx=.75,  ây=.6");
    EXPECT_EQ(lines[7], "Vxd =  Vd + Y ·(Mx · Xt / Ix) · Up · d < Vp =  â · fctd · Up · d");
}

}  // namespace

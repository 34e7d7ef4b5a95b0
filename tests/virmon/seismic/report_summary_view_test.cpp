// The report summary as the report window draws it: lines, marks, chart,
// web ratio, buttons and notes.

#include "virmon/seismic/report_summary_view.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/helpers/language_state.h"
#include "platform/rt/filesys.h"
#include "support/temp_folder.h"
#include "virmon/seismic/report_summary.h"

namespace virmon {
namespace {

// The texts follow the global language flag, so the expected English strings need it set to 1. The
// ductility test turns it to 0 halfway, and TearDown puts the default state back.
class SummaryView : public ::testing::Test {
protected:
    void SetUp() override { common::Language.EnglishFlag = 1; }
    void TearDown() override { common::Language = common::LanguageState{}; }
};

TEST_F(SummaryView, MarksBecomeIconsAndColours) {
    WallWebView web;
    // The closing mark decides, not the words: this line ends in Ok, so it gets icon 1 and colour
    // 1 although it reads "not satisfied". The mark is cut off the text and the blank before it
    // stays.
    const SummaryLineLook ok = LookOfSummaryLine("TDY 2.3.2.1 B2  condition is not satisfied. Ok", 0, web);
    EXPECT_EQ(ok.Text, "TDY 2.3.2.1 B2  condition is not satisfied. ");
    EXPECT_EQ(ok.Icon, 1);
    EXPECT_EQ(ok.Colour, 1);
    const SummaryLineLook bad = LookOfSummaryLine("ShearWall in, Movtr/Mo > 1/3  >>  R => 4/5 R should be taken.   !  !", 0, web);
    EXPECT_EQ(bad.Text, "ShearWall in, Movtr/Mo > 1/3  >>  R => 4/5 R should be taken.   ");
    EXPECT_EQ(bad.Icon, 2);
    EXPECT_EQ(bad.Colour, 4);
    // A note in the report font's form keeps its mark and gets no icon.
    const SummaryLineLook note = LookOfSummaryLine("F(modal analysis) > F(seismic code) ñ", 0, web);
    EXPECT_EQ(note.Icon, 0);
    EXPECT_EQ(note.Text, "F(modal analysis) > F(seismic code) ñ");
    EXPECT_FALSE(note.ChartLine);
    EXPECT_TRUE(LookOfSummaryLine("Shear wall base shear ratio Csx=1.00  Csy=0.99", 0, web).ChartLine);
}

TEST_F(SummaryView, TheWebRatioLineAfterTheReducedRatioWasTaken) {
    WallWebView web;
    const std::string line = " ShearWall web percentage 0.0015 may be.";
    // LookOfSummaryLine also writes to web, so the calls build on one another: with the default
    // view the line passes unchanged and State becomes 1, the lower ratio being on offer.
    EXPECT_EQ(LookOfSummaryLine(line, 0, web).Text, line);
    EXPECT_EQ(web.State, 1);
    web.WallWebRatio = 0.0015;
    web.Condition = 1;
    web.DesignFlags = 2 | 4;
    EXPECT_EQ(LookOfSummaryLine(line, 0, web).Text, "ShearWall web percentage 0.0015 taken in case of tunnel formwork        ");
    EXPECT_EQ(web.State, 2);
    // Only the second argument differs from the call before, and the text now names 0.002 although
    // WallWebRatio was set to 0.0015.
    EXPECT_EQ(LookOfSummaryLine(line, 1, web).Text, "ShearWall web percentage 0.002 taken in case of tunnel formwork        ");
}

TEST_F(SummaryView, ChartMarksOfTheSmallerRatio) {
    const ChartRatios r = ChartRatiosOf("Shear wall base moment ratio Cmx=0.45  Cmy=0.80");
    EXPECT_DOUBLE_EQ(r.X, 0.45);
    EXPECT_DOUBLE_EQ(r.Y, 0.80);
    // The smaller of the two directions governs, min(0.45, 0.80) = 0.45, which puts the first mark
    // at X = 35 + 112.5 = 147.5.
    const auto m = ChartMarksOf(std::min(r.X, r.Y));
    EXPECT_DOUBLE_EQ(m[0].X, 35 + 250 * 0.45);
    EXPECT_DOUBLE_EQ(m[0].Y, 28);
    EXPECT_EQ(m[0].Colour, 1);
    EXPECT_NEAR(m[1].Y, 72 - 74 * 0.05, 1e-9);
    EXPECT_EQ(m[1].Colour, 4);
    struct Case {
        double v, highY, nominalY;
    };
    // The heights don't follow one straight line: the first mark stands at 7 for ratio 0, at 28
    // for both 0.3 and 0.45, and at 4.8 + 28 = 32.8 for 0.8.
    for (const Case c : {Case{0, 7, 98}, Case{0.8, 96 * 0.05 + 28, 52}, Case{0.3, 28, 98}}) {
        const auto k = ChartMarksOf(c.v);
        EXPECT_NEAR(k[0].Y, c.highY, 1e-9) << c.v;
        EXPECT_NEAR(k[1].Y, c.nominalY, 1e-9) << c.v;
    }
    EXPECT_DOUBLE_EQ(ChartMarksOf(0)[0].X, 35);
    // The Turkish line must be read too while the flag says English, so the values can't be looked
    // up by the English wording.
    const ChartRatios cs = ChartRatiosOf("Perde taban kesme orani Csx=1.00  Csy=0.99");
    EXPECT_DOUBLE_EQ(cs.Y, 0.99);
}

TEST_F(SummaryView, WebRatioAfterTheSummary) {
    WallWebView none;
    none.WallWebRatio = 0.0015;  // without the relief condition the full ratio comes back
    // The return value says whether the lower ratio is to be offered now. Condition 0 sends 0.0015
    // back to 0.0025 and State to 0; condition 1 makes the offer until flag 4 is set, which gives
    // State 2 and no further offer.
    EXPECT_FALSE(SettleWallWebRatio(none, 0));
    EXPECT_DOUBLE_EQ(none.WallWebRatio, 0.0025);
    EXPECT_EQ(none.State, 0);
    WallWebView offered;
    offered.Condition = 1;
    EXPECT_TRUE(SettleWallWebRatio(offered, 0));  // the pop-up menu offers it
    EXPECT_EQ(offered.State, 1);
    WallWebView taken = offered;
    taken.DesignFlags = 4;
    EXPECT_FALSE(SettleWallWebRatio(taken, 0));
    EXPECT_EQ(taken.State, 2);
}

// A new building with high ductility as the common starting point. It is returned by value, so a
// test alters its own copy and differs from it just by the fields it sets.
SummaryViewInputs Design() {
    SummaryViewInputs in;
    in.SeismicCode = 5;
    in.EffectiveAcceleration = 0.4f;
    in.HighDuctility = 1;
    return in;
}

TEST_F(SummaryView, ButtonsOfANewBuilding) {
    SummaryButtons b = SummaryButtonsOf(Design());
    EXPECT_EQ(b.Command[0].Enabled, true);
    EXPECT_EQ(b.Command[1].Visible, false);
    EXPECT_EQ(b.Command[6].Caption, "ALL MEMBERS HIGH DUCTILTY CHECK ");
    EXPECT_EQ(b.Command[6].Visible, true);
    EXPECT_EQ(b.Command[4].Visible, false);  // no assessment of a new building
    EXPECT_TRUE(b.ChartVisible);
    SummaryViewInputs snip = Design();
    snip.SeismicCode = 4;
    snip.HighDuctility = 0;
    b = SummaryButtonsOf(snip);
    EXPECT_EQ(b.Command[6].Visible, false);
    EXPECT_EQ(b.Command[0].Enabled, false);
    SummaryViewInputs masonry = Design();
    // Masonry with the risky building check hides button 0, disables button 3 and gives button 4 a
    // height of 80 and the regulation's caption.
    masonry.MasonryKind = 2;
    masonry.RiskyBuildingCheck = 1;
    masonry.AssessmentMode = 3;
    b = SummaryButtonsOf(masonry);
    EXPECT_EQ(b.Command[0].Visible, false);
    EXPECT_EQ(b.Command[4].Height, 80);
    EXPECT_EQ(b.Command[3].Enabled, false);
    EXPECT_EQ(b.Command[4].Caption,
              "ACCORDING TO RISKY BUILDING DETECTION REGULATION CONTROL OF MASONRY STRUCTURES");
}

// Two levels (SDS 0.8, I 1.5) with "RunVirmon" 3 and only the DD1 result: no
// wrong-acceleration note, the DD1 result is deleted, and button 8 asks for
// a new run.
TEST_F(SummaryView, PerformanceResultsOfAnotherLevelSetAreDeleted) {
    testing_support::TempFolder dir;
    SummaryViewInputs in = Design();
    in.PerformanceMode = 1;
    in.ExternalPerformance = 1;
    in.SdsDD2 = 0.8f;
    in.ImportanceInUse = 1.5f;
    in.RunVirmon = 3;
    in.BasePath = dir.File("P");
    in.OutputFolder = dir.File("P_OSData");
    std::filesystem::create_directories(in.OutputFolder);
    std::ofstream(in.BasePath + "_DD1.PERF") << "x";
    // SummaryButtonsOf touches the disk as well: it deletes results that don't fit the current
    // levels and lists their paths in StalePerformanceFiles. A second call on the same folder can
    // therefore give a different answer.
    const SummaryButtons b = SummaryButtonsOf(in);
    EXPECT_TRUE(b.WrongAccelerations.empty());
    EXPECT_EQ(b.StalePerformanceFiles, std::vector<std::string>{in.BasePath + "_DD1.PERF"});
    EXPECT_FALSE(rt::FileExists(in.BasePath + "_DD1.PERF"));
    EXPECT_EQ(b.Command[8].Caption, "(DD1, DD3)\rRUN ZOV-PERFORM ANALYSIS");
    EXPECT_EQ(b.Command[5].Enabled, false);
    EXPECT_EQ(b.Command[5].Caption, "ZOV-PERFORM DETAIL REPORT");
    // Both results of a new run: ready, nothing deleted.
    std::ofstream(in.BasePath + "_DD1.PERF") << "x";
    std::ofstream(in.BasePath + "_DD3.PERF") << "x";
    // The first call removed the DD1 file, so both files were written anew before this one. With
    // DD1 and DD3 present, button 8 turns from a run request into the report.
    const SummaryButtons ready = SummaryButtonsOf(in);
    EXPECT_TRUE(rt::FileExists(in.BasePath + "_DD1.PERF"));
    EXPECT_EQ(ready.Command[8].Caption, "ZOV-PERFORM STRAIN CHORDS PERFORMANCE REPORT");
    EXPECT_TRUE(ready.StalePerformanceFiles.empty());
}

TEST_F(SummaryView, FireCodeNotesOfATallTbdyBuilding) {
    SummaryViewInputs in = Design();
    in.SeismicCode = 6;
    in.TopLevel = 31;
    in.ColumnCover = 4;
    in.SlabCover = 2;
    in.HeightClass = 2;
    const SummaryButtons b = SummaryButtonsOf(in);
    ASSERT_EQ(b.FireCodeNotes.size(), 2u);
    EXPECT_TRUE(b.ColumnCoverNote);
    EXPECT_EQ(b.FireCodeNotes[1], "Acoording to Fire Code, slab account cover must be 3 cm.");
    EXPECT_EQ(b.Command[10].Visible, true);
    EXPECT_EQ(b.Command[10].Caption, "CONFIRM FIRE CODE CONCRETE COVER");
    // A top level of 30.5 brings no notes while 31 does with the same covers, so the limit lies at
    // or above 30.5 and below 31.
    in.TopLevel = 30.5f;
    EXPECT_TRUE(SummaryButtonsOf(in).FireCodeNotes.empty());
    in.HeightClass = 1;
    EXPECT_TRUE(SummaryButtonsOf(in).Command[9].TopOfCommand4);
}

TEST_F(SummaryView, DuctilityNotes) {
    SummaryViewInputs in = Design();
    EXPECT_EQ(DuctilityNotes(in), (std::vector<std::string>{"AT HIGHLY DUCTILE STRUCTURES;",
                                                             "STRONG COLUMN, BEAM-COLUMN CONNECTION SHEAR AND SHEAR",
                                                             "MUST CHECK RESISTANCE"}));
    // The list keeps its places: with the check done the first text is emptied, not removed, so
    // the result stays at index 2.
    in.StrongColumnDone = 1;
    EXPECT_EQ(DuctilityNotes(in)[0], "");
    EXPECT_EQ(DuctilityNotes(in)[2], "RESISTANCE CHECK OK.");
    common::Language.EnglishFlag = 0;
    in = Design();
    // Starting again from Design() has cleared StrongColumnDone; with limited ductility the third
    // line says that no check is needed.
    in.HighDuctility = 0;
    in.SeismicCode = 6;
    EXPECT_EQ(DuctilityNotes(in)[0], "SINIRLI SUNEK YAPILARDA;");
    EXPECT_EQ(DuctilityNotes(in)[2], "GUVENLIK KONTROLU GEREKMEMEKTEDIR.");
}

TEST_F(SummaryView, AnItemProposingFourFifthsROffersTheArrangement) {
    testing_support::TempFolder dir;
    const std::string base = dir.File("P");
    std::ofstream(base + ".DRP") << "R=8, seismic load eccentricity %5 taken.\r\n"
                                 << "ShearWall in, Movtr/Mo > 1/3  >>  R => 4/5 R should be taken.   !  !\r\n";
    // Split at its comma, the second line leaves the proposal and the closing mark together in one
    // item, and that makes the offer.
    EXPECT_TRUE(SummaryOffersArrangement(base));
    // The mark must stand in the same comma-separated item.
    std::ofstream(base + ".DRP") << "R => 4/5 R, then  !\r\n";
    // Opening the stream again emptied the file, so nothing of the earlier summary is left. Here
    // the comma parts the proposal "R => 4/5 R" from the mark in " then  !".
    EXPECT_FALSE(SummaryOffersArrangement(base));
    // A summary file that doesn't exist counts as no offer.
    EXPECT_FALSE(SummaryOffersArrangement(dir.File("none")));
}

}  // namespace
}  // namespace virmon

// The seismic parameters section: corner periods worked by hand, the site
// spectrum file, and the lines of both blocks.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "dralip/chapters/general/seismic_parameters.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

// Checks the seismic section from two sides: direct calls compare corner periods and spectrum
// tables with known numbers, and printed runs search the finished text for expected lines. Inputs
// travel through globals (Model, Options, Paths, Language, Engine), which SetUp prepares before a
// test changes its few fields. Spectrum files are written below a temporary folder whose program
// and data subfolders are entered in Paths. PrintSection opens OutputFileNumber, prints, closes it
// and only then reads the file back; TearDown closes whatever a test left open.
class SeismicParametersTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        // Only this cell of Options is set. Others, such as Value[7][1], carry over between tests
        // in one process, so a test whose lines depend on them must set them itself. With 6 here
        // the section prints the spectral block.
        model::Options.Value[22][3] = 6;
        model::Paths.ProgramFolder = dir.SubFolder("program");
        model::Paths.DataFolder = dir.SubFolder("data");
        common::Language = common::LanguageState{};
        Engine = PrintEngineState{};
        Engine.OutputMode = OutputTextFile;
    }
    void TearDown() override { rt::CloseAll(); }

    // The section printed to a text file; its lines.
    std::string PrintSection() {
        const std::string path = dir.File("S.PRN");
        // Some tests print several times, so the number is freed before it is opened again. Output
        // mode starts the file afresh, which the checks for a missing line rely on.
        rt::Close(OutputFileNumber);
        rt::Open(OutputFileNumber, path, rt::OpenMode::Output);
        PrintSeismicParameters();
        // Closed before reading, so that text still held in a buffer reaches the file.
        rt::Close(OutputFileNumber);
        return testing_support::ReadFile(path);
    }

    testing_support::TempFolder dir;
};

TEST_F(SeismicParametersTest, CornerPeriodsFromTheDesignAccelerations) {
    struct Case {
        float sds, sd1;
        double ta, tb, sdsAfter;
    };
    const Case cases[] = {
        {1.2f, 0.6f, 0.1, 0.5, 1.2},
        {0.0f, 0.4f, 0.08, 0.4, 1.0},  // SDS of 0 becomes 1.0 in the model
        {0.8f, 0.2f, 0.05, 0.25, 0.8},
    };
    for (const Case& c : cases) {
        model::Model.SpectralAccelerationS = c.sds;
        model::Model.SpectralAcceleration1 = c.sd1;
        // -1 is not a possible period, so a call that left its outputs unset would fail.
        double ta = -1, tb = -1;
        SpectralCornerPeriods(ta, tb);
        EXPECT_NEAR(ta, c.ta, 1e-6) << c.sds;
        EXPECT_NEAR(tb, c.tb, 1e-6) << c.sds;
        // The replacement for a zero SDS is stored in the model, not just used in the division;
        // the nonzero values stay as given.
        EXPECT_FLOAT_EQ(model::Model.SpectralAccelerationS, static_cast<float>(c.sdsAfter));
    }
}

TEST_F(SeismicParametersTest, ASiteSpectrumUnderSoilZfGivesItsPlateau) {
    model::Model.SpectralAccelerationS = 1.0f;
    model::Model.SpectralAcceleration1 = 0.5f;
    // Units digit 6 is soil ZF, which brings in the site file. SDS and SD1 alone would give 0.1
    // and 0.5, so the 0.15 and 0.6 expected below can come only from that file.
    model::Model.Setting11_6Units = 6;
    // The first line of such a file ends in the point count; each later line holds an ordinate and
    // then its period, so "1.0,0.15" is the point at 0.15 s.
    model::Model.SpectrumFileName = "SITE.SPC";
    // Rises to 1.0 at 0.15 s, stays at 1.0 up to 0.6 s, then falls.
    dir.Write("data/SITE.SPC", "0,7\r\n0.4,0\r\n0.7,0.05\r\n1.0,0.15\r\n1.0,0.3\r\n1.0,0.6\r\n0.8,0.8\r\n0.5,1.2\r\n");
    double ta = 0, tb = 0;
    SpectralCornerPeriods(ta, tb);
    EXPECT_NEAR(ta, 0.15, 1e-6);
    EXPECT_NEAR(tb, 0.6, 1e-6);
    // The program folder's file is taken first.
    dir.Write("program/SITE.SPC", "0,3\r\n0.5,0.1\r\n0.9,0.2\r\n0.3,0.5\r\n");
    SpectralCornerPeriods(ta, tb);
    // TA is the period of the highest point, 0.9 at 0.2 s; the accelerations alone would give 0.1.
    EXPECT_NEAR(ta, 0.2, 1e-6);
    EXPECT_NEAR(tb, 0.5, 1e-6);  // no plateau point: TB from SD1 / SDS
}

TEST_F(SeismicParametersTest, ASpectrumFileOfMoreThanTheTableIsCutAtItsEnd) {
    std::string text = "0,250\r\n";
    // Points 1 to 150 lie on the plateau and the rest at half its height, with periods 0.01 s
    // apart.
    for (int i = 1; i <= 250; ++i) text += (i <= 150 ? "1.0," : "0.5,") + std::to_string(i * 0.01) + "\r\n";
    const std::string path = dir.Write("data/LONG.SPC", text);
    SiteSpectrum spectrum;
    ASSERT_TRUE(ReadSiteSpectrum(path, spectrum));
    // The file announces 250 points, but reading stops at the table's size. Point 150 must still
    // fit, or TB below would come out shorter than 1.50.
    EXPECT_EQ(spectrum.Count, SiteSpectrumPointLimit);
    double ta = 0, tb = 0;
    SiteSpectrumCorners(spectrum, ta, tb);
    EXPECT_NEAR(ta, 0.01, 1e-6);
    EXPECT_NEAR(tb, 1.50, 1e-6);
}

TEST_F(SeismicParametersTest, AShortOrDamagedSpectrumFileStopsWithoutHarm) {
    // One table serves all the reads, so each read must start its count anew: C.SPC has to bring
    // it from 2 back to 0.
    SiteSpectrum spectrum;
    // Ends before its points; a pair of zeros ends the points.
    ASSERT_TRUE(ReadSiteSpectrum(dir.Write("data/A.SPC", "0,9\r\n0.5,0.1\r\n"), spectrum));
    EXPECT_EQ(spectrum.Count, 1);
    ASSERT_TRUE(ReadSiteSpectrum(dir.Write("data/B.SPC", "0,9\r\n0.5,0.1\r\n0,0\r\n0.9,0.3\r\n"), spectrum));
    // The closing pair of zeros is itself counted, which makes 2, and the point after it is not
    // read.
    EXPECT_EQ(spectrum.Count, 2);
    ASSERT_TRUE(ReadSiteSpectrum(dir.Write("data/C.SPC", "garbage\r\n\x01\x02,,\r\n"), spectrum));
    // Unreadable text still counts as a successful read, of no points; false is the answer for a
    // missing file, as the next check shows.
    EXPECT_EQ(spectrum.Count, 0);
    EXPECT_FALSE(ReadSiteSpectrum(dir.File("data/none.SPC"), spectrum));
    // A point count past every range reads the points there are.
    ASSERT_TRUE(ReadSiteSpectrum(dir.Write("data/D.SPC", "1," + std::string(80, '4') + "\r\n0.5,0.1\r\n0.7,0.2\r\n"), spectrum));
    EXPECT_EQ(spectrum.Count, 2);
    // A project name that leads out of the folders is cut to its file name.
    model::Model.Setting11_6Units = 6;
    model::Model.SpectralAccelerationS = 1.0f;
    model::Model.SpectralAcceleration1 = 0.5f;
    model::Model.SpectrumFileName = "../../outside/B.SPC";
    // Replaces the B.SPC written above. If the shortened name were not found here, the
    // accelerations would give 0.1 and 0.5 instead of 0.12 and 0.7.
    dir.Write("data/B.SPC", "0,4\r\n1.0,0.12\r\n1.0,0.7\r\n0.2,1.0\r\n0,0\r\n");
    double ta = 0, tb = 0;
    SpectralCornerPeriods(ta, tb);
    EXPECT_NEAR(ta, 0.12, 1e-6);
    EXPECT_NEAR(tb, 0.7, 1e-6);
}

TEST_F(SeismicParametersTest, TheOlderCodesTaText) {
    struct Case {
        int code;
        float ta, tb;
        const char* text;
    };
    const Case cases[] = {
        {5, 0, 0.6f, "0.15/"}, {5, 0, 0.9f, "0.2/"}, {5, 0, 0.3f, "0.1/"}, {5, 0, 0.4f, "0.15/"},
        {5, 0.12f, 0.6f, "0.12/"}, {1, 0.1f, 0.6f, "0.1/"}, {1, 0, 0.6f, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(OlderCodeTaText(c.code, c.ta, c.tb), c.text) << c.code << " " << c.tb;
}

TEST_F(SeismicParametersTest, TheSpectralBlockLines) {
    common::Language.EnglishFlag = 1;
    // The tens digit picks the ground movement level, 3 for DD3, and the units digit the soil
    // class, 4 for ZD.
    model::Model.Setting11_6Tens = 3;
    model::Model.Setting11_6Units = 4;
    model::Model.BehaviourFactorX = 8;
    model::Model.BehaviourFactorY = 6;
    model::Model.SpectralAccelerationS = 1.0f;
    model::Model.SpectralAcceleration1 = 0.5f;
    const std::string prn = PrintSection();
    EXPECT_NE(prn.find("SEISMIC GROUND MOVEMENT LEVEL................: DD3   50% of the probability of overtaking in 50 years\r\n"),
              std::string::npos) << prn;
    EXPECT_NE(prn.find("SOIL CLASS...................................: ZD\r\n"), std::string::npos);
    // The x factor is printed with two decimals and the y factor with one, so the two parts differ
    // in form.
    EXPECT_NE(prn.find("STRUCTURAL BEHAVIOUR FACTOR              R   : 8.00(x)/6.0(y)\r\n"), std::string::npos);
    EXPECT_NE(prn.find("(Ta/Tb) : 0.100 / 0.500\r\n"), std::string::npos) << prn;
    EXPECT_EQ(prn.find("DAMPING"), std::string::npos);
}

// The SNIP lines and the older codes' labels follow the spectrum code of the
// options' line 7, whichever seismic code (line 22) chose the block; they
// follow either block.
TEST_F(SeismicParametersTest, TheSnipLinesOnlyUnderSnipAndWithAValue) {
    struct Case {
        int spectrum, seismic;
        double kw, ko;
        bool damping, soil;
    };
    // The second case has Kw = 0, which drops the damping line while the soil line stays. The last
    // three carry both values under another spectrum code, and neither line may appear.
    const Case cases[] = {{4, 5, 1.5, 0.8, true, true}, {4, 1, 0, 0.8, false, true}, {4, 6, 1.5, 0.8, true, true},
                          {5, 4, 1.5, 0.8, false, false}, {1, 4, 1.5, 0.8, false, false}, {6, 6, 1.5, 0.8, false, false}};
    common::Language.EnglishFlag = 1;
    for (const Case& c : cases) {
        model::Options.Value[7][1] = c.spectrum;
        model::Options.Value[22][3] = c.seismic;
        model::Model.Setting8_1 = c.kw;
        model::Model.Setting8_2 = c.ko;
        const std::string prn = PrintSection();
        // Comparing "found" with the expected flag lets one loop check both presence and absence.
        EXPECT_EQ(prn.find("SEISMIC BUILDING DAMPING FACTOR.(Kw)..: 1.5\r\n") != std::string::npos, c.damping) << c.spectrum << prn;
        EXPECT_EQ(prn.find("SEISMIC SOIL BEHAVIOUR FACTOR...(Ko)..: 0.8\r\n") != std::string::npos, c.soil) << c.spectrum;
    }
    const struct {
        int spectrum;
        const char *zone, *type;
    } labels[] = {{0, "(Co).: ", "(K)..: "}, {2, "(Ao).: ", "(q)..: "}, {3, "Ca/Cv: ", "(R)..: "}, {4, "(Ar).: ", "(K2).: "}, {5, "(Ao).: ", "(R)..: "}};
    // The seismic code stays at 4 while the spectrum code changes, so a different label can come
    // only from Value[7][1].
    model::Options.Value[22][3] = 4;
    for (const auto& l : labels) {
        model::Options.Value[7][1] = l.spectrum;
        const std::string prn = PrintSection();
        EXPECT_NE(prn.find(std::string("SEISMIC ZONE COEFFICIENT ...............") + l.zone), std::string::npos) << l.spectrum << prn;
        EXPECT_NE(prn.find(std::string("BUILDING TYPE FACTOR.............") + l.type), std::string::npos) << l.spectrum;
    }
}

}  // namespace
}  // namespace dralip::test

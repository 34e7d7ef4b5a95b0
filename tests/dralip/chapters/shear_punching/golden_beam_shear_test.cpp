// The beam shear check of the member chapters tab on the demo project, to
// the text file and the graphic page file, checked against golden files
// reviewed by hand.

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "beam_shear_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/shear_punching/beam_shear_check.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/print_paths.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

class GoldenBeamShearTest : public BeamShearFixture {
protected:
    void SetUp() override {
        BeamShearFixture::SetUp();
        if (HasFatalFailure()) return;
        for (int i = 0; i <= 26; ++i) Choices.Check2[i] = i == 16 ? 1 : 0;
    }
    std::string Print(const std::string& name) { return PrintMemberTab(dir, name); }
};

TEST_F(GoldenBeamShearTest, TurkishTextFile) { ExpectGolden(Print("BEAM.PRN"), "beam_shear_tr.PRN"); }

TEST_F(GoldenBeamShearTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("BEAM.PRN"), "beam_shear_en.PRN");
}

// A kN project with the bound of Ve on: the same verdicts, values scaled for
// printing only, and the bound's note and marks.
TEST_F(GoldenBeamShearTest, KilonewtonTextFileWithTheBound) {
    common::Language.EnglishFlag = 1;
    model::Options.Value[3][1] = 1;
    model::Options.ForceUnitFactor = 10;
    model::Options.MomentUnitText = "(kNm)";
    common::NumberText.MomentUnitFactor = 10;
    shear_punching::ShearPunchingSettings.ShearCapOption = 1;
    ExpectGolden(Print("BEAM.PRN"), "beam_shear_kn_en.PRN");
}

// The verdict column of a printed table, row by row.
std::vector<std::string> Verdicts(const std::string& text) {
    std::vector<std::string> out;
    std::size_t p = 0;
    while ((p = text.find("\r\n", p)) != std::string::npos) {
        p += 2;
        const std::size_t end = text.find("\r\n", p);
        const std::string line = text.substr(p, end == std::string::npos ? std::string::npos : end - p);
        if (line.size() > 8 && line[0] == '\xA1' && (line[1] == 'K' || line[1] == 'B'))
            out.push_back(line.substr(line.size() - 7));
    }
    return out;
}

// A kN project gets the verdicts of the same project in t: the shears are
// compared in one unit and scaled for printing only.
TEST_F(GoldenBeamShearTest, KilonewtonProjectKeepsTheVerdicts) {
    const std::vector<std::string> tonnes = Verdicts(testing_support::ReadFile(Print("T.PRN")));
    model::Options.Value[3][1] = 1;
    model::Options.ForceUnitFactor = 10;
    model::Options.MomentUnitText = "(kNm)";
    common::NumberText.MomentUnitFactor = 10;
    const std::vector<std::string> kilonewtons = Verdicts(testing_support::ReadFile(Print("KN.PRN")));
    ASSERT_GT(tonnes.size(), 10u);
    EXPECT_EQ(tonnes, kilonewtons);
    EXPECT_NE(std::find(tonnes.begin(), tonnes.end(), "\xA1  \xF1  \xA1"), tonnes.end());
}

// A TBDY2018 project (overstrength D = 3): the clause in the title, the
// formula note's code, D in the bound and the strength limit of the new codes.
class GoldenBeamShearNewCodeTest : public GoldenBeamShearTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = BeamShearFixture::Spec();
        s.seismicCode = 6;
        return s;
    }
};

TEST_F(GoldenBeamShearNewCodeTest, TextFileWithTheBound) {
    ASSERT_EQ(SeismicCodeIndex(), 6);
    ASSERT_EQ(shear_punching::ShearPunchingSettings.OverstrengthD, 3);
    shear_punching::ShearPunchingSettings.ShearCapOption = 1;
    ExpectGolden(Print("TBDY.PRN"), "beam_shear_tbdy_tr.PRN");
}

// ACI 318: the concrete term and limit of the code and its picture.
TEST_F(GoldenBeamShearTest, AciTextFile) {
    common::Language.EnglishFlag = 1;
    common::Materials.DesignCodeIndex = 3;
    ExpectGolden(Print("ACI.PRN"), "beam_shear_aci_en.PRN");
}

TEST_F(GoldenBeamShearTest, GraphicPageFile) { ExpectGolden(Print("BEAM.GPR"), "beam_shear_tr.GPR"); }

TEST_F(GoldenBeamShearTest, AciGraphicPageFileLoadsItsPicture) {
    common::Language.EnglishFlag = 1;
    common::Materials.DesignCodeIndex = 3;
    ExpectGolden(Print("ACI.GPR"), "beam_shear_aci_en.GPR");
}

// The member chapters tab and the combined chapters tab reach the chapter
// itself, no stand-in, and keep its start page in its index entry.
TEST_F(GoldenBeamShearTest, TheDispatchersReachTheChapter) {
    const std::string text = testing_support::ReadFile(Print("DISPATCH.PRN"));
    EXPECT_NE(text.find("KİRİŞLERİN KESME GÜVENLİK KONTROLU"), std::string::npos);
    for (int i = 0; i <= 21; ++i) Choices.Check3[i] = i == 9 ? 1 : 0;
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(dir.File("out/COMBINED.GPR"), 2, message)) << message;
    EXPECT_GT(ChapterIndexList[26].StartPage, 0);
}

// The printed page (a PDF of the member chapters tab): the chapter's
// picture above its table, nothing beside the picture but the note's place.
// The chapter's page is the first with its table head ("Mplu"): the
// shear-wall check of the demo's panels, printed before it, has "KESME G" in
// its title too.
TEST_F(GoldenBeamShearTest, PrintedPageHoldsThePictureAndTheTable) {
    const std::string pdf = dir.File("beams.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 1, message)) << message;
    int page = 0;
    for (int p = 1; p <= 20 && page == 0; ++p)
        if (CommandOutput("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' - 2>/dev/null")
                .find("Mplu") != std::string::npos)
            page = p;
    ASSERT_GT(page, 0);
    const std::string png = dir.File("beams");
    CommandOutput("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) + " -r 254 -gray -png -singlefile '" + pdf +
                  "' '" + png + "'");
    const QImage image(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(image.isNull());
    if (const char* keep = std::getenv("ZOV_KEEP_PAGE")) image.save(QString::fromUtf8(keep));
    // Ink somewhere in a band of the page (mm), 10 pixels a millimetre.
    const auto ink = [&](double x1, double x2, double y1, double y2) {
        for (int x = static_cast<int>(x1 * 10); x < static_cast<int>(x2 * 10); x += 2)
            for (int y = static_cast<int>(y1 * 10); y < static_cast<int>(y2 * 10); y += 2)
                if (x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128) return true;
        return false;
    };
    EXPECT_TRUE(ink(24, 50, 22, 45)) << "the picture";
    EXPECT_FALSE(ink(120, 190, 22, 40)) << "beside the picture";
    EXPECT_TRUE(ink(20, 190, 62, 64)) << "the table's top rule";
}

// Without high ductility the dispatchers leave the chapter out.
TEST_F(GoldenBeamShearTest, MediumDuctilityLeavesTheChapterOut) {
    StartFlags.HighDuctilityChecks = 0;
    const std::string text = testing_support::ReadFile(Print("MEDIUM.PRN"));
    EXPECT_EQ(text.find("KİRİŞLERİN KESME GÜVENLİK KONTROLU"), std::string::npos);
}

// The start-up registers the chapter under the name the dispatchers call.
TEST_F(SlabBeamFixture, StartUpRegistersTheBeamShearChapter) { EXPECT_TRUE(ChapterRegistered("PrintBeamShearCheck")); }

}  // namespace
}  // namespace dralip::test

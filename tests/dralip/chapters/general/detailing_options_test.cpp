// The detailing options chapter: value texts of the edge cases, the minimum
// tension ratio worked by hand, and golden files of the options box of the
// general tab on the demo project.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../print_fixture.h"
#include "general_tab_print.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "dralip/chapters/general/detailing_options.h"
#include "dralip/chapters/general/general_building_data.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/printer_status.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

using testing_support::ReadFile;

class DetailingOptionsTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        RegisterGeneralChapters();
        ResetDetailingValues();
        Engine.ProjectTitle = "GOLDEN TEST PROJECT";
        // The column group's labels go to the page in work.
        Engine.OutputMode = OutputGraphicFile;
    }

    // The line of the group at the buffer index, as built.
    std::string LineOf(int kind, int index) {
        PrintDetailingOptions(kind);
        return Engine.ReportTextLines[index];
    }

    std::string ValueOf(int kind, int index) {
        const std::string line = LineOf(kind, index);
        const std::size_t at = line.rfind("= ");
        return at == std::string::npos ? line : line.substr(at + 2);
    }
};

// 250 kg/cm2 concrete, 4200 kg/cm2 steel, factors 1.5 and 1.15:
// fctd = 1.106 x 15.811 / 1.5 = 11.658, fyd = 3652.2, 0.8 fctd / fyd = 0.002554.
TEST(MinimumTensionRatioTest, HandWorked) {
    EXPECT_NEAR(MinimumTensionRatio(250, 4200, 1.5, 1.15), 0.002554, 1e-6);
    EXPECT_EQ(MinimumTensionRatio(250, 0, 1.5, 1.15), 0);
}

TEST_F(DetailingOptionsTest, ValueTextsOfTheEdgeCases) {
    // A kind outside 1 to 5 gives the general group.
    EXPECT_EQ(PrintDetailingOptions(0), 85);
    EXPECT_EQ(PrintDetailingOptions(6), 85);
    EXPECT_EQ(PrintDetailingOptions(3), 99);
    EXPECT_EQ(PrintDetailingOptions(4), 86);
    EXPECT_EQ(PrintDetailingOptions(5), 76);

    SetDetailingValue("BeamCover", 2.5);
    EXPECT_EQ(ValueOf(2, 71), "1 / 2.5");
    SetDetailingValue("BeamCover", 1.5);
    EXPECT_EQ(ValueOf(2, 71), "0 / 1.5");

    model::Options.Value[20][2] = 0;  // TS500-1984
    EXPECT_EQ(ValueOf(2, 74), ".0025");
    EXPECT_EQ(ValueOf(2, 75), ".0015");

    struct Rib {
        double code;
        const char* text;
    };
    for (const Rib& r : {Rib{20.2, "20, d/2"}, Rib{20, "20, d/2"}, Rib{25.5, "25, d/5"}}) {
        SetDetailingValue("RibStirrupSpacing", r.code);
        EXPECT_EQ(ValueOf(5, 75), r.text) << r.code;
    }
    // The code is option 30.7.
    model::Options.Value[30][7] = 15.3;
    EXPECT_EQ(ValueOf(5, 75), "15, d/3");
    EXPECT_EQ(ValueOf(5, 76), "50Ø, Ln/4");  // no code: 4050

    for (double hook : {0.0, 2.0, 7.0}) {
        SetDetailingValue("HookAngle", hook);
        EXPECT_EQ(ValueOf(3, 84), "135") << hook;
    }
    SetDetailingValue("HookAngle", 1);
    EXPECT_EQ(ValueOf(3, 84), "90");

    common::Language.EnglishFlag = 1;
    SetDetailingValue("DefaultFootingHeight", 0);
    EXPECT_EQ(ValueOf(4, 86), "Flat footing slab");
    SetDetailingValue("DefaultFootingHeight", 40);
    EXPECT_EQ(ValueOf(4, 86), "40");
    EXPECT_EQ(ValueOf(2, 95), "No   ");
    SetDetailingValue("BottomAddition", 1);
    EXPECT_EQ(ValueOf(2, 95), "Yes ");
}

// The column group prints its picture labels itself; for a ratio of 4 the
// English labels read "D >= 4 × B (rc wall)" and "D < 4 × B".
TEST_F(DetailingOptionsTest, ColumnLabelsCarryTheWallColumnRatio) {
    common::Language.EnglishFlag = 1;
    SetDetailingValue("WallColumnRatio", 4);
    const std::string path = dir.File("labels.PRN");
    Engine.OutputMode = OutputTextFile;
    BeginNewOutputFile(path);
    PrintDetailingOptions(3);
    rt::CloseAll();
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("D >= 4 \xD7 B (rc wall)"), std::string::npos) << text;
    EXPECT_NE(text.find("D < 4 \xD7 B"), std::string::npos);
    EXPECT_NE(text.find("(Column)"), std::string::npos);
}

// The least bar of footing slabs the chapter prints is the one the
// viewer's foundation design spreads over a width: one stored value.
TEST_F(DetailingOptionsTest, TheFootingSlabBarIsTheDesignsValue) {
    EXPECT_EQ(DetailingValue("FoundationMinSlabBarDiameter"), model::NamedSettingValue("FoundationMinSlabBarDiameter"));
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "FoundationMinSlabBarDiameter", "16");
    model::LoadNamedSettingsFromStore();
    ResetDetailingValues();
    const double printed = DetailingValue("FoundationMinSlabBarDiameter");
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    ResetDetailingValues();
    EXPECT_EQ(printed, 16);
}

TEST_F(DetailingOptionsTest, GoldenFilesOfTheOptionsBox) {
    const char* files[] = {"detailing_options_tr.PRN", "detailing_options_en.PRN", "detailing_options_tr.GPR"};
    for (const char* file : files) {
        StartGoldenJob(file);
        const std::string path = dir.File(std::string("out/") + file);
        PrintGeneralTab(path, 2);
        ExpectGeneralGolden(path, file);
    }
    EXPECT_GT(ChapterIndexList[DetailingOptionsChapter].StartPage, 0);
}


// The demo variant with the TS500-2000 edition (option 20.2 = 1) through the
// start-up: the beam and foundation groups print 0.8 fctd / fyd of their own
// concrete and steel, fctd = 1.106 sqrt(fck) / 1.5 and fyd = fyk / 1.15.
class DetailingOptionsTs500Test : public DetailingOptionsTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.printValues = true;
        return spec;
    }
};

// The demo's structure is of 250 concrete and 4200 steel: fctd = 1.106 x
// 15.811 / 1.5 = 11.658, fyd = 3652.2, ratio 0.002554, printed "0.0026". Its
// foundations are given the next concrete class, 300: fctd = 1.106 x 17.321
// / 1.5 = 12.771, ratio 0.8 x 12.771 / 3652.2 = 0.0027975, printed "0.0028".
// A line as the chapter leaves it in the buffer: printable, then converted.
std::string ConvertedText(const std::string& text) {
    int offset = 0;
    return ConvertTurkishChars(PrintableText(text), offset);
}

TEST_F(DetailingOptionsTs500Test, TheBeamAndFoundationGroupsPrintTheComputedRatio) {
    common::MaterialState& m = common::Materials;
    ASSERT_EQ(common::ConcreteStrength(m.BeamColumnConcreteClass), 250);
    ASSERT_EQ(common::SteelStrength(m.BeamColumnSteelClass), 4200);
    ASSERT_EQ(common::SteelStrength(m.FoundationSteelClass), 4200);
    m.FoundationConcreteClass = m.BeamColumnConcreteClass + 1;
    ASSERT_EQ(common::ConcreteStrength(m.FoundationConcreteClass), 300);
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(LineOf(2, 74), "Arrangement Min. tension zone for TS500-2000........= 0.0026");
    EXPECT_EQ(LineOf(2, 75), "     As min= 0.8 x fctd / fyd                ");
    EXPECT_EQ(LineOf(4, 72), "Min. tension zone for TS500-2000(As min=0,8.fctd/fyd)= 0.0028");
    common::Language.EnglishFlag = 0;
    EXPECT_EQ(LineOf(2, 74), ConvertedText("Min. çekme bölgesi  TS500-2000 'e göre .............= 0.0026"));
    EXPECT_EQ(LineOf(2, 75), ConvertedText("     As min= 0.8 x fctd / fyd    alınacaktır."));
}

// The four least bar diameters of continuous footings are options 15.3 to
// 15.6 of the project's options file, in the order stirrup, straight and
// bent, montage, web; the print-values demo writes 16, 14 and 10 for the
// last three (the shipped file holds 12 in each) and keeps the stirrup's 8.
TEST_F(DetailingOptionsTs500Test, TheContinuousFootingDiametersAreOptions15Point3To15Point6) {
    common::Language.EnglishFlag = 1;
    struct Case {
        int line;
        const char* label;
        const char* value;
    };
    for (const Case& c : {Case{81, "Min stirrup dia. for continuous footing", "8"},
                          Case{82, "Min. reinforcement dia for continuous footing", "16"},
                          Case{83, "Min secondary reinf dia for continuous footing", "14"},
                          Case{84, "Min web reinf dia for continuous footing", "10"}}) {
        EXPECT_EQ(LineOf(4, c.line).rfind(c.label, 0), 0u) << c.line;
        EXPECT_EQ(ValueOf(4, c.line), c.value) << c.line;
    }
}

}  // namespace
}  // namespace dralip::test

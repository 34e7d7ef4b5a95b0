/*
 * Checks the risk forms written as RTF files: WriteRiskForms for the concrete form and
 * WriteMasonryRiskForms for the masonry one. Both take their values from global state (FormInputs,
 * RiskFormFields, the chapter choices, the masonry and quantity results and the project model),
 * fill a numbered template and leave outcome and path in LastFormWrite. A test therefore fills the
 * state first, sets ProjectBasePath and its own changes next, and then writes and reads the file
 * back. The hand-filled building is compared with golden files and edge cases; the demo fixtures
 * load theirs with LoadRiskFormInputs.
 */
#include "dralip/office_export/risk_forms.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <cstdlib>
#include <filesystem>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/masonry/masonry_state.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/office_export/form_values.h"
#include "dralip/office_export/risk_form_document.h"
#include "dralip/office_export/risk_form_inputs.h"
#include "dralip/office_export/risk_form_state.h"
#include "dralip/print_fixture.h"
#include "dralip/quantity/quantity_state.h"
#include "model/project/project_model.h"
#include "tools/demo/demo_masonry_walls.h"
#include "model/project/working_folder.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"

namespace office_export {
namespace {

const std::string Golden = std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/dralip/risk_forms/";

// A three-storey building with one basement, its form fields filled as the
// risk chapters leave them.
void FillBuilding(int seismicCode, int structure) {
    // A reference to the global, which the next line replaces as a whole. ProjectBasePath is lost
    // with it, so callers set the path and their special values after this call, not before.
    RiskFormInputs& in = FormInputs;
    in = RiskFormInputs{};
    // In these tests 5 selects the 2013 form and 6 the 2019 form.
    in.SeismicCodeIndex = seismicCode;
    // The tests use 0 for concrete, 2 for masonry and 3 for a mixed building.
    in.StructureTypeFlags = structure;
    in.StoreyCount = 3;
    in.StoreyLevels[1] = 3.0f;
    in.StoreyLevels[2] = 6.0f;
    in.StoreyLevels[3] = 9.2f;
    in.BasementTopLevel = 3.0f;
    // Index 0 holds the total of the storeys: 120.25 + 120.25 + 120.0 = 360.5.
    in.StoreyFloorArea[0] = 360.5f;
    in.StoreyFloorArea[1] = 120.25f;
    in.StoreyFloorArea[2] = 120.25f;
    in.StoreyFloorArea[3] = 120.0f;
    in.SiteLatitude = 39.92f;
    in.SiteLongitude = 32.85f;
    in.GroundMotionLevel = 2;
    in.SoilClassIndex = 3;
    in.SpectralSDS = 1.125f;
    in.SpectralSD1 = 0.4375f;
    in.WallCrackStressRatio = 0.25f;
    in.MasonryWallStrength = 8.0;
    in.SoilAllowableStress = 20.0;
    in.StoreyColumnCount[2] = 12;
    in.StoreyWallCount[2] = 2;
    dralip::Choices = dralip::ChapterChoices{};
    // Read with the comma as a decimal point and rounded, this is storey 2, which is why the
    // column and wall counts above and the assessment values below sit at index 2.
    dralip::Choices.StudyStoreyText = "2,4";
    // Masonry: walls of storey 2 on both axis families, materials 0, 3, 5.
    // The piers the masonry report leaves: storey, line axis, thickness, length.
    const struct { int storey, axis; float thickness, length; } piers[] = {
        {2, 1003, 25, 400}, {2, 2000, 25, 300}, {2, 2001, 20, 500}, {1, 2002, 25, 400}};
    // The resets come before the loop because BeamTotal and MasonryPierCount count on from what
    // they hold; without them a second call in one test would append four more walls.
    model::ResetProjectModel();
    dralip::masonry::Masonry = dralip::masonry::MasonryReportState{};
    dralip::quantity::Quantity = dralip::quantity::QuantityChapterState{};
    model::Model.BeamDivisor = 1000;
    for (const auto& p : piers) {
        const int b = ++model::Model.BeamTotal;
        // With a BeamDivisor of 1000 the thousands carry the storey: the first wall gets 2001, and
        // the fourth, on storey 1, gets 1004.
        model::Model.BeamTable[b].Number = p.storey * 1000 + b;
        model::Model.BeamTable[b].LineAxis = static_cast<std::int16_t>(p.axis);
        // Piers count from 1 like the beams, and BeamNo ties a pier to its beam row, where its
        // storey and axis are found.
        auto& pier = dralip::masonry::Masonry.MasonryPiers[++dralip::masonry::Masonry.MasonryPierCount];
        pier.BeamNo = b;
        pier.WallThickness = p.thickness;
        pier.PierLength = p.length;
    }
    in.ProjectMaterialCount = 3;
    in.MasonryWallKind[1] = 0;
    in.MasonryWallKind[2] = 3;
    in.MasonryWallKind[3] = 5;
    dralip::quantity::Quantity.StoreyFormworkArea[1][2] = 1.5;  // replaces area X only
    // Row 2 is the study storey and row 0 the governing one. The failure mode comes from columns
    // 15 and 16 of the first against columns 1 and 2 of the second.
    auto& a = in.MasonryAssessment;
    a[2][1] = 2, a[2][2] = 1, a[2][3] = 0.8f, a[2][4] = 0.35f;
    a[2][11] = 3, a[2][12] = 4, a[2][13] = 1.25f, a[2][14] = 1.5f, a[2][15] = 10.5f, a[2][16] = 12.25f;
    a[2][21] = 7.5f, a[2][22] = 6.25f, a[2][25] = 3, a[2][26] = 2, a[2][27] = 12.5f, a[2][28] = 8.25f;
    a[0][1] = 11.0f, a[0][2] = 11.0f, a[0][3] = 95.5f, a[0][4] = 88.25f, a[0][9] = 0.45f, a[0][10] = 0.38f;
    in.MasonryStoreyShear[2][5] = 14.25;
    in.MasonryStoreyShear[2][6] = 9.5;

    RiskFormFields = {};
    // Pairs of field number and text; the number is a string so that both fit one array. Fields
    // not listed stay empty, and "\r" in field 15 is a line break that the 2019 form rewrites.
    const char* fields[][2] = {
        {"0", "360.5"}, {"1", "120.25"}, {"2", "12.5 x 9.6"}, {"3", "I. bölge"}, {"4", "Yok"},
        {"5", "X=0.35,  Y=0.42"}, {"6", "Kapsamlı"}, {"7", "16.0, 20.0"}, {"8", "BÇIII"}, {"9", "Yok"},
        {"10", "Var      S201"}, {"11", "Sargısız"}, {"12", "ZC"}, {"13", "2.45 Mpa"}, {"14", "36.5% "},
        {"15", "2.35  \rS105"}, {"16", "0.0125"}, {"17", "Tx=0.45   Ty=0.52"}, {"18", "0.0125"}, {"19", "2"},
        {"20", "Çerçeve+Perde"}, {"21", "Plak"}, {"22", "2. kat"}, {"23", "Var"}, {"24", "Riskli yapı"},
        {"25", "3"}, {"30", "1 kat riskli çıkmıştır"}, {"31", "42.5% "}, {"32", "38.25% "}, {"33", "35.0% "},
        {"40", "95.5"}, {"41", "88.3"}, {"42", "40.6"}, {"43", "33.8"}, {"44", "1250.5"}, {"55", "1"},
    };
    for (const auto& f : fields) RiskFormFields[std::atoi(f[0])] = f[1];
}

// Gives the tests a temporary folder and known globals. SetUp does not fill a building: a test
// calls FillBuilding itself, often several times.
class RiskFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language = common::LanguageState{};
        model::Paths.ProgramFolder = std::string(ZOV_SOURCE_DIR) + "/data";
        dralip::Engine = dralip::PrintEngineState{};
        // Set after the engine reset, which would otherwise overwrite it. Format 1 writes the RTF
        // form.
        dralip::Engine.RiskFormFormat = 1;
        dralip::FillPrinterFontConversionTable();  // the plain letters of the 2019 result texts
    }
    // Choices, Engine and ProgramFolder are not restored here: SetUp renews the last two for the
    // next test and FillBuilding renews the choices.
    void TearDown() override {
        RiskFormFields = {};
        FormInputs = RiskFormInputs{};
        dralip::masonry::Masonry = dralip::masonry::MasonryReportState{};
        dralip::quantity::Quantity = dralip::quantity::QuantityChapterState{};
        model::ResetProjectModel();
    }
    // A path prefix rather than a file: the writers append endings such as "_RBTF.RTF" to it.
    std::string Base() { return dir.File("DEMO"); }
    testing_support::TempFolder dir;
};

// One form to compare: rule index, structure flags, which writer to call, the ending of the
// written file and the name of its golden file.
struct FormCase {
    int code, structure;
    bool masonry;
    const char* file;
    const char* golden;
};

TEST_F(RiskFormTest, FormsOfBothRulesMatchTheirGoldenFiles) {
    const FormCase cases[] = {
        {5, 0, false, "_RBTF.RTF", "concrete_2013.rtf"},
        {6, 0, false, "_RBTF.RTF", "concrete_2019.rtf"},
        {5, 2, true, "_RBTF.RTF", "masonry_2013.rtf"},
        {6, 2, true, "_RBTF.RTF", "masonry_2019.rtf"},
    };
    // The four cases write to the same path, so a file has to be read and compared before the next
    // round replaces it.
    for (const FormCase& c : cases) {
        FillBuilding(c.code, c.structure);
        FormInputs.ProjectBasePath = Base();
        c.masonry ? WriteMasonryRiskForms() : WriteRiskForms();
        ASSERT_EQ(LastFormWrite.outcome, FormOutcome::Written) << c.golden;
        EXPECT_EQ(LastFormWrite.path, Base() + c.file);
        const std::string text = testing_support::ReadFile(Base() + c.file);
        // A "$$" left over would be a template token that was never replaced.
        EXPECT_EQ(text.find("$$"), std::string::npos) << c.golden;
        testing_support::ExpectGoldenFile(Golden + c.golden, text);
    }
}

TEST_F(RiskFormTest, ValuesOfTheFormRules) {
    FillBuilding(5, 0);
    FormInputs.ProjectBasePath = Base();
    WriteRiskForms();
    std::string text = testing_support::ReadFile(Base() + "_RBTF.RTF");
    // In the file this is the RTF control word \line, so the 2013 form breaks the line before the
    // version; the 2019 form below has both on one line.
    EXPECT_NE(text.find("MELVORA\\line V14.1"), std::string::npos);  // program version of the 2013 form
    EXPECT_EQ(text.find("N39.92"), std::string::npos);                // no coordinates in the 2013 form
    EXPECT_NE(text.find("3.07"), std::string::npos);                  // 9.2 / 3 storeys

    FillBuilding(6, 0);
    FormInputs.ProjectBasePath = Base();
    WriteRiskForms();
    text = testing_support::ReadFile(Base() + "_RBTF.RTF");
    EXPECT_NE(text.find("2,4"), std::string::npos);           // the study storey as typed
    EXPECT_NE(text.find("2.35   (S105)"), std::string::npos);  // field 15's line break becomes " ("
    // Writing changes the global field itself: "2.35", two blanks and "\r" turn into "2.35", three
    // blanks and "(". The closing bracket appears in the document but not in the field.
    EXPECT_EQ(RiskFormFields[15], "2.35   (S105");
    EXPECT_NE(text.find("MELVORA V14.1"), std::string::npos);
    EXPECT_NE(text.find("E32.85"), std::string::npos);
    // GroundMotionLevel 2 is shown as DD2.
    EXPECT_NE(text.find("DD2"), std::string::npos);
    // A second form finds no line break left and shows the same text.
    WriteRiskForms();
    EXPECT_EQ(testing_support::ReadFile(Base() + "_RBTF.RTF"), text);
}

TEST_F(RiskFormTest, MixedBuildingWritesBothForms) {
    FillBuilding(6, 3);
    FormInputs.ProjectBasePath = Base();
    WriteRiskForms();
    // In a mixed building the concrete form moves to "_RBTF1", so that the masonry form can take
    // "_RBTF" without overwriting it.
    EXPECT_EQ(LastFormWrite.path, Base() + "_RBTF1.RTF");
    WriteMasonryRiskForms();
    EXPECT_EQ(LastFormWrite.path, Base() + "_RBTF.RTF");
    EXPECT_NE(testing_support::ReadFile(Base() + "_RBTF1.RTF").find("BETONARME"), std::string::npos);
    // \'d0 is the RTF escape for byte D0, the letter Ğ in the Turkish Windows code page; the word
    // reads YIĞMA.
    EXPECT_NE(testing_support::ReadFile(Base() + "_RBTF.RTF").find("YI\\'d0MA"), std::string::npos);
}

TEST_F(RiskFormTest, DocFormatFallsBackToTheRtfForm) {
    struct Case {
        int format;
        bool written;
    } cases[] = {{0, true}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        FillBuilding(5, 0);
        // The format number becomes part of the path, so a file written by one case cannot be
        // taken for the result of the next.
        FormInputs.ProjectBasePath = Base() + std::to_string(c.format);
        dralip::Engine.RiskFormFormat = c.format;
        WriteRiskForms();
        EXPECT_EQ(std::filesystem::exists(FormInputs.ProjectBasePath + "_RBTF.RTF"), c.written) << c.format;
        EXPECT_FALSE(std::filesystem::exists(FormInputs.ProjectBasePath + "_RBTF.DOC"));
    }
}

TEST_F(RiskFormTest, FailedFillKeepsTheOldForm) {
    FillBuilding(6, 2);
    FormInputs.ProjectBasePath = Base();
    // Stands where the form would go, so a write that fails halfway would show as changed text.
    testing_support::WriteFile(Base() + "_RBTF.RTF", "OLD FORM");
    dralip::Choices.StudyStoreyText = "100";  // beyond the rows of the masonry assessment
    WriteMasonryRiskForms();
    EXPECT_EQ(LastFormWrite.outcome, FormOutcome::NotWritten);
    EXPECT_EQ(testing_support::ReadFile(Base() + "_RBTF.RTF"), "OLD FORM");
    FormInputs.StoreyCount = 0;  // the average storey height cannot be formed
    FormInputs.SeismicCodeIndex = 5;
    WriteRiskForms();
    EXPECT_EQ(testing_support::ReadFile(Base() + "_RBTF.RTF"), "OLD FORM");
    // Without its template nothing is written either.
    model::Paths.ProgramFolder = dir.File("nowhere");
    // Refilling undoes the study storey "100" and the storey count 0, which leaves the missing
    // template folder as the sole reason for the failure.
    FillBuilding(5, 0);
    FormInputs.ProjectBasePath = Base();
    WriteRiskForms();
    EXPECT_EQ(LastFormWrite.outcome, FormOutcome::NoTemplate);
    EXPECT_EQ(testing_support::ReadFile(Base() + "_RBTF.RTF"), "OLD FORM");
}

TEST_F(RiskFormTest, TextsAreEscapedForTheDocument) {
    FillBuilding(5, 0);
    FormInputs.ProjectBasePath = Base();
    // Braces and the backslash have a meaning in RTF and must come out escaped. The token inside
    // the value must stay text, although $$5# is also a number the template uses.
    RiskFormFields[30] = "a {b} c\\d $$5#";
    WriteRiskForms();
    const std::string text = testing_support::ReadFile(Base() + "_RBTF.RTF");
    EXPECT_NE(text.find("a \\{b\\} c\\\\d $$5#"), std::string::npos);  // a later token is left as it is
    // Walks the document as an RTF reader would: the character after a backslash is skipped, so \{
    // and \} do not count. The depth may not fall below 0 and must end at 0, or a group would be
    // left unbalanced.
    int depth = 0;
    bool escaped = false;
    for (char ch : text) {
        if (escaped) {
            escaped = false;
            continue;
        }
        if (ch == '\\') escaped = true;
        if (ch == '{') ++depth;
        if (ch == '}') --depth;
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
}

TEST(RiskFormPlaceholders, EveryTokenIsReplacedAndNoneTouchesALongerOne) {
    FormSlots filled;
    filled[1] = "one";
    filled[10] = "ten";
    // Slots 2 and 11 are empty, so their tokens vanish and the blanks before them remain, which
    // gives the two at the end. The closing # keeps $$1# from matching the start of $$10#.
    EXPECT_EQ(FillPlaceholders("$$1# $$10# $$1# $$2# $$11#", filled, 11), "one ten one  ");
    for (int id : {103, 104, 107, 108}) {
        model::Paths.ProgramFolder = std::string(ZOV_SOURCE_DIR) + "/data";
        const std::string text = testing_support::ReadFile(FormTemplatePath(id));
        // The highest token number of each template. Up to it each number must occur exactly once,
        // and from there to 70 none may occur, so a template that gains a token needs a new limit
        // here.
        const int last = id == 103 ? 32 : id == 104 ? 29 : 60;
        for (int n = 1; n <= 70; ++n) {
            const std::string token = "$$" + std::to_string(n) + "#";
            const size_t at = text.find(token);
            EXPECT_EQ(at != std::string::npos, n <= last) << id << " " << token;
            if (at != std::string::npos) {
                EXPECT_EQ(text.find(token, at + 1), std::string::npos) << id << token;
            }
        }
        // The unsigned type matters: as a signed char a byte above 127 would be negative and pass
        // the comparison.
        for (unsigned char ch : text) ASSERT_LT(ch, 128) << id;  // 7-bit text
    }
}

// The forms of the demo project, its building values read by the start-up.
class DemoRiskForms : public dralip::test::PrintFixture {};

TEST_F(DemoRiskForms, FormOfTheDemoBuilding) {
    LoadRiskFormInputs();
    const RiskFormInputs& in = FormInputs;
    ASSERT_GT(in.StoreyCount, 0);
    int columns = 0, walls = 0;
    for (int s = 0; s <= 99; ++s) columns += in.StoreyColumnCount[s], walls += in.StoreyWallCount[s];
    EXPECT_GT(columns, 0);
    EXPECT_EQ(in.ProjectBasePath, base);
    dralip::Engine.RiskFormFormat = 0;  // DOC: the RTF form of the same rules is written
    // With the fields cleared, their tokens must still be replaced, by nothing; the search for
    // "$$" below checks that.
    RiskFormFields = {};
    WriteRiskForms();
    EXPECT_EQ(LastFormWrite.outcome, FormOutcome::Written);
    const std::string text = testing_support::ReadFile(base + "_RBTF.RTF");
    EXPECT_EQ(text.find("$$"), std::string::npos);
    EXPECT_NE(text.find(common::FormatNum(in.StoreyLevels[in.StoreyCount], "####0.0#")), std::string::npos);
    RiskFormFields = {};
}

}  // namespace
}  // namespace office_export

namespace office_export {
namespace {

// The 2019 form's column and wall counts of the demo with polygon columns
// (appended after the ordinary column rows): every column row counts, as a
// wall when its ".COL" record names a wall direction, and so does every
// panel of the beam table.
class DemoPolygonRiskForms : public dralip::test::PrintFixture {
protected:
    // The fixture asks for the building through this override, so the change to the demo has to be
    // made here and not in the test body.
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.polygonColumns = true;
        return spec;
    }
};

TEST_F(DemoPolygonRiskForms, EveryColumnRowCountsOnItsStorey) {
    const model::ProjectModel& m = model::Model;
    // Makes sure that the demo really has polygon columns: they are the rows beyond ColumnCount,
    // and without them the test would prove nothing about them.
    ASSERT_GT(m.ColumnTotal, m.ColumnCount);
    LoadRiskFormInputs();
    int counted = 0;
    for (int s = 0; s <= 99; ++s) counted += FormInputs.StoreyColumnCount[s] + FormInputs.StoreyWallCount[s];
    int panels = 0;
    for (int b = 1; b <= m.BeamTotal; ++b) panels += m.BeamTable[b].V15 != 0 ? 1 : 0;
    // A row adds one to either the column or the wall count, so the sum over both does not depend
    // on how rows are divided between them. Beams with a V15 other than 0 are the panels.
    EXPECT_EQ(counted, m.ColumnTotal + panels);
    FormInputs = RiskFormInputs{};
}

// A mixed building of the demo (masonry walls on the beams beside the
// concrete frame) writes its concrete form under "_RBTF1" and its masonry
// form under "_RBTF".
class DemoMixedRiskForms : public dralip::test::PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        demo::ParseMasonryWalls("mixed,risky", spec);
        return spec;
    }
};

TEST_F(DemoMixedRiskForms, BothFormsOfAMixedBuilding) {
    LoadRiskFormInputs();
    // Bit 0 must be set, as in the value 3 of the hand-filled mixed building; the assertion prints
    // the flags when it fails.
    ASSERT_EQ(FormInputs.StructureTypeFlags & 1, 1) << FormInputs.StructureTypeFlags;
    EXPECT_GT(FormInputs.MasonryWallStrength, 0);
    EXPECT_FLOAT_EQ(FormInputs.WallCrackStressRatio, 0.25f);
    dralip::Engine.RiskFormFormat = 1;
    RiskFormFields = {};
    WriteRiskForms();
    EXPECT_EQ(LastFormWrite.path, base + "_RBTF1.RTF");
    WriteMasonryRiskForms();
    EXPECT_EQ(LastFormWrite.path, base + "_RBTF.RTF");
    const std::string masonry = testing_support::ReadFile(base + "_RBTF.RTF");
    // fem and the crack stress of the project's masonry material.
    EXPECT_NE(masonry.find("fem=" + common::FormatNum(FormInputs.MasonryWallStrength, "##0.0")), std::string::npos);
    // The crack stress is a quarter of the wall strength: a strength of 8.0 would show as fem=8.0
    // and 2.00.
    EXPECT_NE(masonry.find(common::FormatNum(FormInputs.MasonryWallStrength * 0.25f, "##0.00")), std::string::npos);
    RiskFormFields = {};
}

}  // namespace
}  // namespace office_export

namespace office_export {
namespace {

// The written forms read by an RTF reader (unrtf, where it is installed):
// every row of the form's table is there and the values stand in their
// cells; the page is drawn beside the build for a look.
TEST_F(RiskFormTest, RtfReaderReadsTheFormTables) {
    // An empty answer means that the command was not found; GTEST_SKIP then leaves the test at
    // once.
    if (dralip::test::CommandOutput("command -v unrtf").empty()) GTEST_SKIP() << "no RTF reader installed";
    // rows is the number of table rows in the whole form, so it changes with the template. The
    // tags in value tie the text to its cell: "<td>fem=8.0</td>" matches only a cell with nothing
    // else in it.
    const struct {
        int code, structure;
        bool masonry;
        int rows;
        const char* value;
        const char* picture;
    } cases[] = {{5, 0, false, 26, "S105</td>", "concrete_2013"},
                 {6, 0, false, 35, "(S105)</td>", "concrete_2019"},
                 {5, 2, true, 30, "<td>fem=8.0</td>", "masonry_2013"},
                 {6, 2, true, 37, "<td>Dolu briketli duvar</td>", "masonry_2019"}};
    for (const auto& c : cases) {
        FillBuilding(c.code, c.structure);
        FormInputs.ProjectBasePath = Base();
        c.masonry ? WriteMasonryRiskForms() : WriteRiskForms();
        // Error output is dropped so that the string holds nothing but the HTML.
        const std::string html = dralip::test::CommandOutput("unrtf --html '" + Base() + "_RBTF.RTF' 2>/dev/null");
        int rows = 0;
        for (size_t at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1)) ++rows;
        EXPECT_EQ(rows, c.rows) << c.picture;
        EXPECT_NE(html.find(c.value), std::string::npos) << c.picture;
        QTextDocument page;
        page.setHtml(QString::fromStdString(html));
        page.setTextWidth(900);
        // The page height is known only after the text width is set, since the width decides where
        // lines wrap.
        QImage image(900, static_cast<int>(page.size().height()) + 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        page.drawContents(&painter);
        painter.end();
        image.save(QString::fromStdString(std::string(ZOV_BINARY_DIR) + "/" + c.picture + ".png"));
    }
}

}  // namespace
}  // namespace office_export

namespace office_export {
namespace {

// The masonry assessment holds the storeys 0..50: a 2019 masonry form of a
// study storey beyond them is not written and an older form stays.
TEST_F(RiskFormTest, TheMasonryFormOfAStudyStoreyBeyondTheAssessedStoreysIsNotWritten) {
    // The limit applies to the rounded storey: "50,5" is a half and goes to the even 50, which is
    // still held, while "51" and "-1" fall outside 0..50.
    const struct {
        const char* study;
        bool written;
    } cases[] = {{"50", true}, {"50,4", true}, {"50,5", true}, {"51", false}, {"60", false}, {"-1", false}};
    for (const auto& c : cases) {
        FillBuilding(6, 2);
        FormInputs.ProjectBasePath = Base();
        // Written anew for each case, because a successful case before it has replaced the old
        // text.
        testing_support::WriteFile(Base() + "_RBTF.RTF", "OLD FORM");
        dralip::Choices.StudyStoreyText = c.study;
        WriteMasonryRiskForms();
        EXPECT_EQ(LastFormWrite.outcome, c.written ? FormOutcome::Written : FormOutcome::NotWritten) << c.study;
        EXPECT_EQ(testing_support::ReadFile(Base() + "_RBTF.RTF") == "OLD FORM", !c.written) << c.study;
    }
}

// The failure mode compares the study storey's shear beyond the axial-stress
// limit with the governing storey's beyond the collapse-behaviour limit; the
// wall kind is the first material's code above 0 (the texts follow the
// language, the failure mode is Turkish in both).
TEST_F(RiskFormTest, FailureModeAndWallKindOfTheMasonryForm) {
    // The axis values are summed before comparing: 10.5 + 12.25 = 22.75 exceeds 11 + 11 = 22 and
    // gives the axial mode, as does the equal 10 + 12. With 10 + 11.5 = 21.5 the mode is shear,
    // although 11.5 alone is above 11.
    const struct {
        float axialX, axialY, collapseX, collapseY;
        float kind1, kind2, kind3;
        int english;
        const char* mode;
        const char* kind;
    } cases[] = {
        {10.5f, 12.25f, 11.0f, 11.0f, 0, 3, 5, 0, "Eksenel Gerilme Sınırının Aşılması", "Dolu briketli duvar"},
        {10.0f, 12.0f, 11.0f, 11.0f, 0, 3, 5, 1, "Eksenel Gerilme Sınırının Aşılması", "Full briquette"},  // equal
        {0, 0, 0, 0, 1, 3, 5, 0, "Eksenel Gerilme Sınırının Aşılması", "Düşey delikli tuğla"},
        {10.0f, 11.5f, 11.0f, 11.0f, 0, 0, 4, 1, "Kesme Gerilme Sınırının Aşılması", "Gas concrete wall"},
        {0, 0, 0, 0.5f, 0, 0, 0, 0, "Kesme Gerilme Sınırının Aşılması", ""},   // no code above 0
        {0, 0, 0, 0.5f, 0, 6.4f, 2, 0, "Kesme Gerilme Sınırının Aşılması", ""},  // code 6 is none
        {0, 0, 0, 0.5f, 0, 1.6f, 4, 1, "Kesme Gerilme Sınırının Aşılması", "Full Brick"},  // nearest code
    };
    for (const auto& c : cases) {
        FillBuilding(6, 2);
        FormInputs.ProjectBasePath = Base();
        common::Language.EnglishFlag = static_cast<std::uint8_t>(c.english);
        auto& a = FormInputs.MasonryAssessment;
        a[2][15] = c.axialX, a[2][16] = c.axialY, a[0][1] = c.collapseX, a[0][2] = c.collapseY;
        // Codes are rounded: 1.6 counts as 2. The first one above 0 decides even when it has no
        // name, so 6.4 gives an empty text and the 2 after it is not used.
        FormInputs.MasonryWallKind[1] = c.kind1;
        FormInputs.MasonryWallKind[2] = c.kind2;
        FormInputs.MasonryWallKind[3] = c.kind3;
        WriteMasonryRiskForms();
        ASSERT_EQ(LastFormWrite.outcome, FormOutcome::Written);
        const std::string text = testing_support::ReadFile(Base() + "_RBTF.RTF");
        // The expected text goes through RtfValue because the document holds Turkish letters as
        // escapes, not as UTF-8.
        EXPECT_NE(text.find(RtfValue(c.mode)), std::string::npos) << c.mode << " " << c.axialY;
        for (const char* other : {"Eksenel Gerilme Sınırının Aşılması", "Kesme Gerilme Sınırının Aşılması"}) {
            if (std::string(other) != c.mode) {
                EXPECT_EQ(text.find(RtfValue(other)), std::string::npos) << other;
            }
        }
        const std::string kinds[] = {"Düşey delikli tuğla", "Dolu harman tuğlası", "Dolu briketli duvar",
                                     "Gaz beton duvar", "Taş duvar", "Vertical perforated brick", "Full Brick",
                                     "Full briquette", "Gas concrete wall", "Stone wall"};
        // Searches for all the names in both languages, so a second name or one in the wrong
        // language fails too. With an empty expected kind none may appear.
        for (const std::string& k : kinds)
            EXPECT_EQ(text.find(RtfValue(k)) != std::string::npos, k == c.kind) << k << " / " << c.kind;
    }
    // The plain TEST cases have no SetUp that would bring the language back.
    common::Language = common::LanguageState{};
}

// The values of the forms that the building data give: the study storey
// (a comma is a decimal point, halves go to the even storey) and the
// basement storeys (tops less than 0.5 m above the basement top).
TEST(RiskFormValues, StudyStoreyAndBasementStoreyCount) {
    const struct {
        const char* text;
        int storey;
    } studies[] = {{"3,0", 3}, {"2,4", 2}, {"2,5", 2}, {"3,5", 4}, {"3.6", 4}, {"", 0}};
    for (const auto& c : studies) {
        dralip::Choices.StudyStoreyText = c.text;
        EXPECT_EQ(StudyStorey(), c.storey) << c.text;
    }
    dralip::Choices = dralip::ChapterChoices{};

    // The limit is basementTop + 0.5. In the first building it is 6.5, and of the tops 3, 6, 9,
    // ... two lie below it. A top of 0.3 is below 0.5 and counts, while one of exactly 0.5 does
    // not.
    const struct {
        int storeys;
        float first, step, basementTop;
        int basements;
    } buildings[] = {{12, 3.0f, 3.0f, 6.0f, 2}, {3, 0.3f, 3.0f, 0.0f, 1}, {3, 0.5f, 3.0f, 0.0f, 0},
                     {3, 3.0f, 3.0f, -3.0f, 0}};
    for (const auto& b : buildings) {
        FormInputs = RiskFormInputs{};
        FormInputs.StoreyCount = b.storeys;
        for (int s = 1; s <= b.storeys; ++s) FormInputs.StoreyLevels[s] = b.first + b.step * static_cast<float>(s - 1);
        FormInputs.BasementTopLevel = b.basementTop;
        EXPECT_EQ(BasementStoreyCount(), b.basements) << b.first << " " << b.basementTop;
    }
    FormInputs = RiskFormInputs{};
}

}  // namespace
}  // namespace office_export

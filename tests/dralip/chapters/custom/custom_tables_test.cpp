// The custom tables dialog: its start values, the hidden box, its own print
// job with the file question, and the building commentary.

#include <gtest/gtest.h>

#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../print_fixture.h"
#include "dralip/chapters/custom/custom_tables_dialog.h"
#include "dralip/chapters/custom/page_file_parse.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/file_question.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

class CustomTablesTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        if (HasFatalFailure()) return;
        RegisterCustomTables();
    }
    void TearDown() override {
        if (CustomTablesOpen()) CustomTablesDialog().Unload();
        PrintFixture::TearDown();
    }
    OZEL& Open(int output) {
        SelectionDialog().Option2[output].SetValue(true);
        OpenCustomTables();
        return CustomTablesDialog();
    }
    std::string Output(const char* extension) { return testing_support::ReadFile(model::Paths.ProjectBasePath + extension); }
    // Answers the file question with button i (0 delete, 1 append), or closes it (-1), once it is up.
    static void AnswerQuestion(int i) {
        QTimer::singleShot(100, [i] {
            if (i < 0) FileQuestion().Unload();
            else FileQuestion().Choose(i);
        });
    }
};

TEST_F(CustomTablesTest, StartValuesFollowTheCodeAndTheProjectFiles) {
    rt::Kill(model::Paths.ProjectBasePath + ".YORUM");
    OZEL& d = Open(2);
    EXPECT_TRUE(CustomTablesOpen());
    EXPECT_FALSE(SelectionDialog().Enabled());
    EXPECT_EQ(Engine.FileChoiceAnswer, 1);
    const char* limits[5] = {"0.6", "0.5", "0.35", "0.25", "0.5"};
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(d.Text1[i].Text(), limits[i]) << i;
    // Without the raft program's files no mat stresses; without a commentary no box.
    EXPECT_FALSE(d.CheckMat.Enabled());
    EXPECT_FALSE(d.Check1[3].Enabled());
    EXPECT_FALSE(d.Check1[5].Visible());
    EXPECT_FALSE(d.Label1[2].Enabled());
    d.Check2.SetValue(gui::vbChecked);
    EXPECT_TRUE(d.Label1[2].Enabled());
    d.CheckG.SetValue(gui::vbChecked);
    EXPECT_EQ(d.Label1[5].Caption(), "3- 1.2 G + Q + 0.2 S + Edx + 0.3 Edy + 0.3 Edz");
    // A press in the bottom left corner shows the hidden box.
    int button = 1, shift = 0;
    float x = 100, y = static_cast<float>(d.ScaleHeight() - 100);
    d.Form_MouseDown(button, shift, x, y);
    EXPECT_TRUE(d.Check1[5].Visible());
    d.Unload();
    EXPECT_TRUE(SelectionDialog().Enabled());
    EXPECT_EQ(Engine.FileChoiceAnswer, 0);

    // TBDY2018, English, the raft program's files and a commentary.
    model::Options.Value[22][3] = 6;
    common::Language.EnglishFlag = 1;
    for (const char* e : {".RAD", ".SO1", ".YORUM"}) testing_support::WriteFile(model::Paths.ProjectBasePath + e, "x\r\n");
    OZEL& e = Open(2);
    EXPECT_EQ(e.Text1[1].Text(), "0.4");
    EXPECT_EQ(e.Text1[4].Text(), "0.35");
    EXPECT_DOUBLE_EQ(e.Limit(1), 0.4);
    EXPECT_EQ(e.Label1[0].Caption(), "Column/Swall  (1.4\xB7Ng+1.6\xB7Nq) / (Ac\xB7" "fck) <");
    EXPECT_EQ(e.Check1[0].Caption(), "COLUMN DUCTILITY AREA CHECK");
    EXPECT_TRUE(e.CheckMat.Enabled());
    EXPECT_EQ(e.CheckMat.Value(), gui::vbChecked);
    EXPECT_TRUE(e.Check1[3].Enabled());
    e.Unload();
    // The text file has no mat stress pages.
    OZEL& t = Open(1);
    EXPECT_FALSE(t.CheckMat.Enabled());
    EXPECT_EQ(t.CheckMat.Value(), gui::vbUnchecked);
    if (const char* shot = std::getenv("ZOV_DIALOG_SNAPSHOT")) t.grab().save(QString::fromLocal8Bit(shot), "PNG");
}

// The job prints the ticked tables in their order, the commentary among them.
TEST_F(CustomTablesTest, TheTablesInTheirOrderAndTheCommentary) {
    testing_support::WriteFile(model::Paths.ProjectBasePath + ".YORUM", "FIRST COMMENT LINE\r\nSECOND, WITH A COMMA\r\n");
    std::vector<std::string> calls;
    for (const char* name : {"PrintColumnDuctilityAreaControl", "PrintGeotechnicalFoundationLoads", "PrintBeamBalancedReinforcement",
                             "PrintConfinedColumnConnectionCheck", "PrintApplicationPrinciples"})
        RegisterChapter(name, [&calls, name](double) {
            calls.push_back(name);
            WriteTextLine(name);
        });
    OZEL& d = Open(1);
    int button = 1, shift = 0;
    float x = 10, y = static_cast<float>(d.ScaleHeight() - 10);
    d.Form_MouseDown(button, shift, x, y);
    for (int i = 0; i <= 5; ++i) d.Check1[i].SetValue(gui::vbChecked);
    d.CommandClick();
    EXPECT_FALSE(CustomTablesOpen());
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[2], "PrintBeamBalancedReinforcement");
    EXPECT_EQ(calls[3], "PrintConfinedColumnConnectionCheck");
    rt::Close(OutputFileNumber);
    const std::string prn = Output(".PRN");
    const std::size_t balanced = prn.find("PrintBeamBalancedReinforcement"), comment = prn.find("FIRST COMMENT LINE"),
                      confined = prn.find("PrintConfinedColumnConnectionCheck");
    EXPECT_LT(balanced, comment);
    EXPECT_LT(comment, confined) << prn;
    EXPECT_NE(prn.find("SECOND, WITH A COMMA"), std::string::npos);
    EXPECT_NE(prn.find("Melvora YAPI YORUMU"), std::string::npos);
}

// An existing output file: closing the question prints nothing and keeps the
// file; "delete" begins it anew, the job's pages numbered on from its page
// count; "append" adds to it.
TEST_F(CustomTablesTest, TheFileQuestionDecidesAndClosingItCancels) {
    testing_support::WriteFile(model::Paths.ProjectBasePath + ".YORUM", "COMMENT\r\n");
    const std::string path = model::Paths.ProjectBasePath + ".GPR";
    testing_support::WriteFile(path, "5,0,0\r\n0,0,0\r\n");
    const auto print = [&](int answer) {
        OZEL& d = Open(2);
        d.Check1[3].SetValue(gui::vbChecked);
        AnswerQuestion(answer);
        d.CommandClick();
        rt::Close(OutputFileNumber);
    };
    Engine.PageCounter = 7;
    print(-1);
    EXPECT_EQ(Output(".GPR"), "5,0,0\r\n0,0,0\r\n");
    EXPECT_TRUE(CustomTablesOpen());
    EXPECT_EQ(Engine.FileChoiceAnswer, 1);
    CustomTablesDialog().Unload();

    print(0);
    EXPECT_FALSE(CustomTablesOpen());
    PageFileContent c = ParsePageFile(Output(".GPR"));
    ASSERT_EQ(c.Pages.size(), 1u);
    EXPECT_EQ(Output(".GPR").substr(0, 2), "8,");

    print(1);
    c = ParsePageFile(Output(".GPR"));
    EXPECT_EQ(c.Pages.size(), 2u);
}

// The answer stays recorded while the tables print: 1 after "delete", 2
// after "append", and 0 once the dialog has closed.
TEST_F(CustomTablesTest, TheAnswerStaysUntilTheDialogCloses) {
    const std::string path = model::Paths.ProjectBasePath + ".PRN";
    int seen = -1;
    RegisterChapter("PrintColumnDuctilityAreaControl", [&seen](double) { seen = Engine.FileChoiceAnswer; });
    for (const int answer : {0, 1}) {
        testing_support::WriteFile(path, "OLD\r\n");
        OZEL& d = Open(1);
        d.Check1[0].SetValue(gui::vbChecked);
        AnswerQuestion(answer);
        d.CommandClick();
        rt::Close(OutputFileNumber);
        EXPECT_EQ(seen, answer + 1) << answer;
        EXPECT_EQ(Engine.FileChoiceAnswer, 0);
    }
}

// In the text file the commentary is followed by one empty line.
TEST_F(CustomTablesTest, TheCommentaryEndsWithOneEmptyLine) {
    testing_support::WriteFile(model::Paths.ProjectBasePath + ".YORUM", "FIRST COMMENT LINE\r\nLAST COMMENT LINE\r\n");
    if (rt::FileExists(model::Paths.ProjectBasePath + ".PRN")) rt::Kill(model::Paths.ProjectBasePath + ".PRN");
    OZEL& d = Open(1);
    d.Check1[3].SetValue(gui::vbChecked);
    d.CommandClick();
    rt::Close(OutputFileNumber);
    const std::string prn = Output(".PRN");
    const std::size_t at = prn.find("LAST COMMENT LINE\r\n");
    ASSERT_NE(at, std::string::npos) << prn;
    EXPECT_EQ(prn.substr(at), "LAST COMMENT LINE\r\n\r\n") << prn;
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// Printer output: no file, no question; the job's pages on the PDF printer,
// read back by poppler: the ductility table and the demo's commentary.
TEST_F(CustomTablesTest, PrinterOutputReadsBackFromThePdf) {
    const std::string pdf = dir.File("CUSTOM.pdf");
    print::ProgramPrinter().UsePdfFile(pdf);
    OZEL& d = Open(0);
    d.Check1[0].SetValue(gui::vbChecked);
    d.Check1[3].SetValue(gui::vbChecked);
    d.CommandClick();
    EXPECT_FALSE(CustomTablesOpen());
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>&1");
    EXPECT_NE(text.find("KOLON SUNEKLILIK ALAN KONTROLU"), std::string::npos) << text;
    EXPECT_NE(text.find("Melvora YAPI YORUMU"), std::string::npos) << text;
    EXPECT_NE(text.find("DUZENSIZLIK KONTROLLERI SAGLANMISTIR."), std::string::npos) << text;
}

}  // namespace
}  // namespace dralip::test

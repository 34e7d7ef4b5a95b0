// The beam reinforcement spreadsheet: three rows a run, whole cm² as number
// cells, read back by openpyxl.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "beam_check_fixture.h"
#include "model/project/working_folder.h"
#include "platform/gui/dialogs.h"
#include "platform/office/workbook.h"
#include "virmon/beam/beam_export.h"
#include "support/environment.h"

namespace {

using beam_test::BeamCheckFixture;
using model::BeamRebarRecord;
namespace Bars = model::BeamBars;

class BeamExportTest : public BeamCheckFixture {
protected:
    void SetUp() override {
        BeamCheckFixture::SetUp();
        // Run 101 of two spans (1, 2), beam 102 (3) next to it, a wall panel (4), a steel beam (5).
        AddBeam(1, 101, 30, 60, 1, 2);
        AddBeam(2, 101, 30, 60, 2, 3);
        AddBeam(3, 102, 30, 60, 3, 4);
        AddBeam(4, 103, 30, 60, 3, 4);
        AddBeam(5, 104, 30, 60, 3, 4);
        model::Model.BeamTable[4].V15 = 1;
        model::Model.BeamTable[5].ProfileNumber = 3;
        Join(1, 12);
        Join(2, 13, 7);  // a column between 2 and 3: two runs that neighbour each other
        for (int j = 1; j <= 3; ++j) {
            BeamRebarRecord r = Rebar(j);
            SetGroup(r, Bars::Montage, 2, 14);    // 3.08
            SetGroup(r, Bars::Straight, 3, 16);   // 6.03
            SetGroup(r, Bars::Bent, 2, 16);       // 4.02
            SetGroup(r, Bars::LeftTop, 2, 20);    // 6.28
            SetGroup(r, Bars::RightTop, 3, 20);   // 9.42
            SetGroup(r, Bars::RightBottom, 2, 12);  // 2.26
            Put(j, r);
        }
    }
};

TEST_F(BeamExportTest, CellsOfTheSheet) {
    office::Workbook book;
    EXPECT_EQ(virmon::FillBeamRebarSheet(book), 7);
    // Run 101 (spans 1 and 2), under the name of span 1, then 102; the panel
    // and the steel beam are left out.
    auto text = [&](int r, int c) { return book.CellAt(r, c) ? book.CellAt(r, c)->text : std::string("<empty>"); };
    auto number = [&](int r, int c) {
        const office::Cell* cell = book.CellAt(r, c);
        EXPECT_TRUE(cell != nullptr && cell->isNumber) << r << "," << c;
        return cell ? cell->number : -1;
    };
    EXPECT_EQ(text(1, 1), "Kiris");
    EXPECT_EQ(text(1, 2), "Donati Konumu");
    EXPECT_EQ(text(1, 3), "Ust As");
    EXPECT_EQ(text(1, 4), "Alt As");
    const double mont = 2 * 196 / 127.3, str = 3 * 256 / 127.3, bent = 2 * 256 / 127.3;
    const double lt = 2 * 400 / 127.3, rt = 3 * 400 / 127.3, rb = 2 * 144 / 127.3;
    const double expected[6][2] = {
        {mont + bent + lt, str},                      // run 101 end I: no left neighbour
        {mont, str + bent},
        {mont + bent + rt + bent + lt, str + rb},     // end J of span 2, neighbour 3's bent and left top
        {mont + bent + lt + bent + rt, str + rb},     // beam 102 end I: neighbour 2's bent, right top and bottom
        {mont, str + bent},
        {mont + bent + rt, str + rb},
    };
    const char* names[6] = {"K101", "K101", "K101", "K102", "K102", "K102"};
    const char* where[3] = {"End I", "Middle", "End J"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(text(i + 2, 1), names[i]);
        EXPECT_EQ(text(i + 2, 2), where[i % 3]);
        EXPECT_EQ(number(i + 2, 3), std::round(expected[i][0])) << "row " << i + 2;
        EXPECT_EQ(number(i + 2, 4), std::round(expected[i][1])) << "row " << i + 2;
    }
    EXPECT_EQ(book.CellAt(8, 1), nullptr);
}

TEST_F(BeamExportTest, NoConcreteBeamsGiveTheHeadingOnly) {
    model::Model.BeamTable[1].Number = 0;
    office::Workbook book;
    EXPECT_EQ(virmon::FillBeamRebarSheet(book), 1);
}

TEST_F(BeamExportTest, TheFileOpensInOpenpyxl) {
    testing_support::SetEnvironment("ZOV_TEST", "1");
    model::Paths.ProjectBasePath = dir.File("DEMO");
    const std::string file = virmon::ExportBeamRebarToExcel();
    ASSERT_EQ(file, dir.File("DEMO_KIRIS.xlsx"));
    const std::string script = dir.File("read.py");
    std::ofstream(script) << "import openpyxl,sys\n"
                             "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                             "for r in ws.iter_rows(values_only=True): print('|'.join(repr(v) for v in r))\n";
    const std::string out = dir.File("out.txt");
    ASSERT_EQ(std::system(("/usr/bin/python3 " + script + " " + file + " > " + out).c_str()), 0);
    const std::string text = testing_support::ReadFile(out);
    EXPECT_NE(text.find("'Kiris'|'Donati Konumu'|'Ust As'|'Alt As'"), std::string::npos) << text;
    EXPECT_NE(text.find("'K101'|'Middle'|3|10"), std::string::npos) << text;
}

}  // namespace

namespace {

TEST_F(BeamExportTest, AFailedWriteEndsTheExportWithoutAMessage) {
    testing_support::SetEnvironment("ZOV_TEST", "1");
    model::Paths.ProjectBasePath = dir.File("no-such-folder/DEMO");
    gui::DialogResponder answers;
    EXPECT_EQ(virmon::ExportBeamRebarToExcel(), "");
    EXPECT_TRUE(answers.Asked().empty());
}

TEST_F(BeamExportTest, TheRunsEndsTakeTheBeamsBeyondItsOuterSpans) {
    // Beam 3 gets bars of its own: 3ø16 bent (768 / 127.3 = 6.03) and 4ø20
    // on top at its left support (1600 / 127.3 = 12.57). End J of run 101
    // (spans 1, 2) takes the bars of 3, which continues span 2 beyond the
    // column: 3.08 + 4.02 + 9.42 (span 2's right top) + 6.03 + 12.57 = 35.1
    // -> 35. Span 1's own next span, 2, would give 3.08 + 4.02 + 9.42 + 4.02
    // + 6.28 = 26.8 -> 27: its left support bars lie inside the run.
    BeamRebarRecord r = Rebar(3);
    SetGroup(r, Bars::Bent, 3, 16);
    SetGroup(r, Bars::LeftTop, 4, 20);
    Put(3, r);
    office::Workbook book;
    ASSERT_EQ(virmon::FillBeamRebarSheet(book), 7);
    ASSERT_NE(book.CellAt(4, 3), nullptr);
    EXPECT_EQ(book.CellAt(4, 2)->text, "End J");
    EXPECT_EQ(book.CellAt(4, 3)->number, 35);
    // End I of run 101 has no beam before it: 3.08 + 4.02 + 6.28 = 13.4 -> 13.
    EXPECT_EQ(book.CellAt(2, 3)->number, 13);
}

}  // namespace

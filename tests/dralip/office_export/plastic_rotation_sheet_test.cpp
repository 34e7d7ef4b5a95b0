// The plastic rotation sheet written as a workbook and read back by
// openpyxl: the heading row with its fonts, two beam blocks and one column
// block where the layout puts them, values times 1000 in eight characters.

#include "dralip/office_export/plastic_rotation_sheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "common/helpers/language_state.h"
#include "platform/rt/codepage.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"

namespace office_export {
namespace {

class PlasticRotationSheetTest : public ::testing::Test {
protected:
    void SetUp() override { common::Language = common::LanguageState{}; }
    void TearDown() override { common::Language = common::LanguageState{}; }

    // "row,column" -> the value openpyxl reads and "row,column:font" -> the
    // cell's font, for every cell that holds something.
    std::map<std::string, std::string> ReadBack(const office::Workbook& book) {
        const std::string file = dir.File("rotations.xlsx");
        EXPECT_TRUE(book.Save(file));
        const std::string script = dir.File("read.py"), out = dir.File("out.txt");
        std::ofstream(script) << "import openpyxl,sys\n"
                                 "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                 "for row in ws.iter_rows():\n"
                                 "  for c in row:\n"
                                 "    if c.value is not None: print('%d,%d\\t%r\\t%s' % (c.row, c.column, c.value, c.font.name))\n";
        EXPECT_EQ(std::system(("/usr/bin/python3 " + script + " '" + file + "' > " + out).c_str()), 0);
        std::map<std::string, std::string> cells;
        utf8 = testing_support::ReadFile(out);
        std::istringstream in(rt::FromUtf8(utf8, rt::SystemCodePage()));
        std::string line;
        while (std::getline(in, line)) {
            const auto a = line.find('\t'), b = line.rfind('\t');
            cells[line.substr(0, a)] = line.substr(a + 1, b - a - 1);
            cells[line.substr(0, a) + ":font"] = line.substr(b + 1);
        }
        return cells;
    }
    static std::string Cell(int row, int column) { return std::to_string(row) + "," + std::to_string(column); }

    testing_support::TempFolder dir;
    std::string utf8;  // the reader's output as it wrote it
};

BeamRotationBlock Beam(const std::string& name, double base) {
    BeamRotationBlock b{name, "C16", "S420", "Bw :30 cm", "D :50 cm", "Asw:1.01 cm²", "s  :20 cm", {}, {}};
    for (int i = 1; i <= 4; ++i) {
        b.Start[i] = {base + i / 1000.0, 0.002, 0.0125 * i};
        b.End[i] = {-(base + i / 1000.0), 0.003, -0.001};
    }
    return b;
}

TEST_F(PlasticRotationSheetTest, HeadingsAndBlocksWhereTheLayoutPutsThem) {
    office::Workbook book;
    WriteRotationSheetHeadings(book);
    WriteBeamRotationBlock(book, 1, Beam("K101      ", 0.0113));
    WriteBeamRotationBlock(book, 2, Beam("K102      ", 0.02));
    ColumnRotationBlock c{"S101", "E1: C16", "S420", "Bx=   30 cm", "By=   50 cm", {}, {}, {}, {}};
    for (int i = 1; i <= 4; ++i) {
        c.TopX[i] = {0.001 * i, 0.01, 0.02};
        c.BottomX[i] = {0.002 * i, 0.01, 0.02};
        c.TopY[i] = {0.003 * i, 0.01, 0.02};
        c.BottomY[i] = {0.004 * i, 0.01, 0.02};
    }
    WriteColumnRotationBlock(book, 1, c);
    const auto cells = ReadBack(book);
    auto at = [&](int r, int col) {
        const auto it = cells.find(Cell(r, col));
        return it == cells.end() ? std::string("None") : it->second;
    };
    // A value cell: the eight-character text was taken as a number.
    auto num = [&](int r, int col) { return std::stod(at(r, col)); };

    // Heading row: the value headings in the symbol font, the rest in the sheet font.
    EXPECT_EQ(at(1, 1), "'KIRIS'");
    EXPECT_EQ(at(1, 2), "'X,Y yon'");
    EXPECT_EQ(at(1, 13), "'Ust/Alt'");
    // The report face goes out as its stand-in face, its letters as the symbols
    // they show (theta, the diameter-style phi, phi); every other cell is Calibri.
    const std::string symbolFace = cells.at(Cell(1, 4) + ":font");
    EXPECT_NE(symbolFace, "Calibri");
    for (int col : {4, 5, 6, 14, 15, 16}) EXPECT_EQ(cells.at(Cell(1, col) + ":font"), symbolFace) << col;
    for (int col : {1, 2, 3, 11, 12, 13}) EXPECT_EQ(cells.at(Cell(1, col) + ":font"), "Calibri") << col;
    EXPECT_EQ(cells.at(Cell(2, 4) + ":font"), "Calibri");
    EXPECT_NE(utf8.find("1,4\t'\xce\xb8p\xc3\x97" "10\xc2\xb3'"), std::string::npos) << utf8.substr(0, 300);
    EXPECT_NE(utf8.find("1,16\t'\xcf\x86t\xc3\x97" "10\xc2\xb3'"), std::string::npos);

    // First beam, rows 2..9: member texts down column 1, pairs of start and end.
    const char* member[8] = {"'K101      '", "'C16'", "'S420'", "'Bw :30 cm'", "'D :50 cm'", "'Asw:1.01 cm²'", "'s  :20 cm'", "None"};
    const char* label[8] = {"'-X'", "'-X'", "'+X'", "'+X'", "'-Y'", "'-Y'", "'+Y'", "'+Y'"};
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(at(2 + j, 1), member[j]) << j;
        EXPECT_EQ(at(2 + j, 2), label[j]) << j;
        EXPECT_EQ(at(2 + j, 3), j % 2 == 0 ? "'Sol'" : "'Sag'") << j;
    }
    // theta_p 0.0123 rad of direction -X reads 12.3; the end keeps its sign.
    EXPECT_DOUBLE_EQ(num(2, 4), 12.3);
    EXPECT_DOUBLE_EQ(num(3, 4), -12.3);
    EXPECT_DOUBLE_EQ(num(2, 5), 2);
    EXPECT_DOUBLE_EQ(num(8, 6), 50);  // +Y start: 0.0125 x 4 x 1000
    EXPECT_DOUBLE_EQ(num(9, 6), -1);
    // Second beam follows at once: rows 10..17.
    EXPECT_EQ(at(10, 1), "'K102      '");
    EXPECT_DOUBLE_EQ(num(10, 4), 21);
    EXPECT_EQ(at(18, 1), "None");

    // Column block, rows 2..17: four rows a direction.
    EXPECT_EQ(at(2, 11), "'S101'");
    EXPECT_EQ(at(3, 11), "'E1: C16'");
    EXPECT_EQ(at(5, 11), "'Bx=   30 cm'");
    EXPECT_EQ(at(6, 11), "'By=   50 cm'");
    EXPECT_EQ(at(7, 11), "None");
    const char* dir[4] = {"'-X '", "'+X'", "'-Y '", "'+Y '"};
    const char* hinge[4] = {"'X Ust'", "'X Alt'", "'Y Ust'", "'Y Alt'"};
    for (int i = 0; i < 4; ++i)
        for (int h = 0; h < 4; ++h) {
            EXPECT_EQ(at(2 + 4 * i + h, 12), dir[i]) << i << h;
            EXPECT_EQ(at(2 + 4 * i + h, 13), hinge[h]) << i << h;
        }
    EXPECT_DOUBLE_EQ(num(2, 14), 1);    // top X, -X
    EXPECT_DOUBLE_EQ(num(5, 14), 4);    // bottom Y, -X
    EXPECT_DOUBLE_EQ(num(17, 14), 16);  // bottom Y, +Y
    EXPECT_DOUBLE_EQ(num(17, 16), 20);
    EXPECT_EQ(at(18, 12), "None");
}

TEST_F(PlasticRotationSheetTest, EnglishTextsAndTheBeamHeadingsThatStay) {
    common::Language.EnglishFlag = 1;
    office::Workbook book;
    WriteRotationSheetHeadings(book);
    WriteBeamRotationBlock(book, 1, Beam("B101", 0));
    ColumnRotationBlock c{"C101", "E1: C16", "S420", "Bx=", "By=", {}, {}, {}, {}};
    WriteColumnRotationBlock(book, 1, c);
    const auto cells = ReadBack(book);
    EXPECT_EQ(cells.at("1,1"), "'BEAM'");
    EXPECT_EQ(cells.at("1,2"), "'X,Y yon'");
    EXPECT_EQ(cells.at("1,3"), "'Sol/Sag'");
    EXPECT_EQ(cells.at("1,11"), "'COLUMN'");
    EXPECT_EQ(cells.at("1,12"), "'X,Y dir'");
    EXPECT_EQ(cells.at("1,13"), "'Top/Bot'");
    EXPECT_EQ(cells.at("2,3"), "'Left'");
    EXPECT_EQ(cells.at("3,3"), "'Right'");
    EXPECT_EQ(cells.at("3,13"), "'X Bot'");
    EXPECT_EQ(cells.at("4,13"), "'Y Top'");
}

}  // namespace
}  // namespace office_export

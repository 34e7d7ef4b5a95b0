// The ".xlsx" package the workbook writes: a sound zip (every member's
// check sum and sizes right, as the unzip tool tests them), numbers and
// column widths stored as the spreadsheet stores them, texts escaped, and
// a sheet far longer than one compressor buffer read back whole by
// openpyxl, cell by cell, with its fonts.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/office/workbook.h"
#include "support/temp_folder.h"

namespace {

bool Have(const char* command) { return std::system(command) == 0; }
bool HaveUnzip() { return Have("unzip -v > /dev/null 2>&1"); }
bool HaveOpenpyxl() { return Have("/usr/bin/python3 -c 'import openpyxl' > /dev/null 2>&1"); }

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

std::string ZipMember(const std::string& zip, const std::string& member) {
    return Output("unzip -p '" + zip + "' '" + member + "' 2>/dev/null");
}

class WorkbookPackageTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    std::string path = dir.File("BOOK.xlsx");
    office::Workbook book;
};

// Each number as the spreadsheet keeps it: 16 significant digits, shortest
// form, a capital exponent of at least two digits.
TEST_F(WorkbookPackageTest, NumbersAreStoredWithSixteenDigits) {
    if (!HaveUnzip()) GTEST_SKIP() << "no unzip tool";
    const std::pair<double, const char*> cases[] = {
        {0.1 + 0.2, "0.3"},
        {1e20, "1E+20"},
        {1.5e-7, "1.5E-07"},
        {-0.0, "-0"},
        {123456789012345678.0, "1.234567890123457E+17"},
        {1.0 / 3, "0.3333333333333333"},
        {2.5, "2.5"},
        {1e-300, "1E-300"},
        {-7.25e15, "-7250000000000000"},
        {162.434, "162.434"},
    };
    int row = 1;
    for (const auto& [value, stored] : cases) book.SetNumber(row++, 3, value);
    ASSERT_TRUE(book.Save(path));
    const std::string sheet = ZipMember(path, "xl/worksheets/sheet1.xml");
    row = 1;
    for (const auto& [value, stored] : cases) {
        const std::string cell = "<c r=\"C" + std::to_string(row++) + "\"><v>" + stored + "</v></c>";
        EXPECT_NE(sheet.find(cell), std::string::npos) << cell << "\n" << sheet;
    }
    EXPECT_NE(sheet.find("<dimension ref=\"C1:C10\"/>"), std::string::npos) << sheet;
}

// Widths in characters become the whole pixels a column shows (7 a digit,
// 5 of margins); the sheet's own width 8.43 is not marked as set.
TEST_F(WorkbookPackageTest, ColumnWidthsAreStoredAsShownPixels) {
    if (!HaveUnzip()) GTEST_SKIP() << "no unzip tool";
    const std::pair<double, const char*> cases[] = {
        {0, "0\" customWidth=\"1\""},           {0.3, "0.5703125\" customWidth=\"1\""},
        {0.5, "0.85546875\" customWidth=\"1\""}, {0.99, "1.7109375\" customWidth=\"1\""},
        {1, "1.7109375\" customWidth=\"1\""},    {1.5, "2.28515625\" customWidth=\"1\""},
        {8.43, "9.140625\"/>"},                 {33.333, "34\" customWidth=\"1\""},
        {255, "255.7109375\" customWidth=\"1\""},
    };
    int column = 1;
    for (const auto& [width, stored] : cases) book.SetColumnWidth(column++, width);
    book.SetNumber(1, 1, 1);
    ASSERT_TRUE(book.Save(path));
    const std::string sheet = ZipMember(path, "xl/worksheets/sheet1.xml");
    column = 1;
    for (const auto& [width, stored] : cases) {
        const std::string c = std::to_string(column++);
        const std::string col = "<col min=\"" + c + "\" max=\"" + c + "\" width=\"" + stored;
        EXPECT_NE(sheet.find(col), std::string::npos) << col << "\n" << sheet;
    }
}

TEST_F(WorkbookPackageTest, TextsAndSheetNamesAreEscaped) {
    if (!HaveUnzip()) GTEST_SKIP() << "no unzip tool";
    book.SetText(1, 1, " lead");
    book.SetText(2, 1, "tail\t");
    book.SetText(3, 1, "a\x01" "b\rc\nd");
    book.SetText(4, 1, "x&y<z>\"q\"");
    book.SetText(5, 1, " lead");   // the same text again: one entry
    book.AddSheet("S & <1>");
    book.SetText(1, 1, "x&y<z>\"q\"");
    ASSERT_TRUE(book.Save(path));
    const std::string strings = ZipMember(path, "xl/sharedStrings.xml");
    EXPECT_NE(strings.find("count=\"6\" uniqueCount=\"4\""), std::string::npos) << strings;
    EXPECT_NE(strings.find("<si><t xml:space=\"preserve\"> lead</t></si>"), std::string::npos) << strings;
    EXPECT_NE(strings.find("<si><t xml:space=\"preserve\">tail\t</t></si>"), std::string::npos);
    EXPECT_NE(strings.find("<si><t>a_x0001_b_x000D_c\nd</t></si>"), std::string::npos);
    EXPECT_NE(strings.find("<si><t>x&amp;y&lt;z&gt;\"q\"</t></si>"), std::string::npos);
    EXPECT_NE(ZipMember(path, "xl/workbook.xml").find("<sheet name=\"S &amp; &lt;1&gt;\" sheetId=\"2\""),
              std::string::npos);
    // The second sheet refers to the one entry of the first.
    EXPECT_NE(ZipMember(path, "xl/worksheets/sheet2.xml").find("<c r=\"A1\" t=\"s\"><v>3</v></c>"),
              std::string::npos);
}

// A book of numbers only has no text table, and an empty sheet spans A1;
// an empty cell is written only where it has a format.
TEST_F(WorkbookPackageTest, OnlyWhatHoldsSomethingIsWritten) {
    if (!HaveUnzip()) GTEST_SKIP() << "no unzip tool";
    book.SetNumber(6, 4, 7);
    book.SetText(2, 2, "gone");
    book.ClearCell(2, 2);
    book.SetCellBold(9, 1, true);
    book.AddSheet("Empty");
    ASSERT_TRUE(book.Save(path));
    const std::string listing = Output("unzip -l '" + path + "'");
    EXPECT_EQ(listing.find("sharedStrings"), std::string::npos) << listing;
    EXPECT_EQ(ZipMember(path, "[Content_Types].xml").find("sharedStrings"), std::string::npos);
    const std::string sheet = ZipMember(path, "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("<dimension ref=\"A6:D9\"/>"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("r=\"B2\""), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<row r=\"9\"><c r=\"A9\" s=\"1\"/></row>"), std::string::npos) << sheet;
    EXPECT_NE(ZipMember(path, "xl/worksheets/sheet2.xml").find("<dimension ref=\"A1\"/>"), std::string::npos);
}

// A disk that fills up while the package is written (the temporary file
// is a device that takes nothing): the save says so, and the earlier file
// stays as it was.
TEST_F(WorkbookPackageTest, AFullDiskFailsTheSaveAndKeepsTheEarlierFile) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no full device";
    std::ofstream(path) << "old";
    std::filesystem::create_symlink("/dev/full", path + ".part");
    for (int r = 1; r <= 20000; ++r) book.SetText(r, 1, "row " + std::to_string(r));
    std::string error;
    EXPECT_FALSE(book.Save(path, &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(testing_support::ReadFile(path), "old");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".part")));
}

// A sheet of 25,000 rows (megabytes of sheet text, many compressor
// buffers) in two sheets and three faces: the zip tests sound, and openpyxl
// reads back every cell's value and font.
TEST_F(WorkbookPackageTest, LongSheetsReadBackWhole) {
    if (!HaveUnzip() || !HaveOpenpyxl()) GTEST_SKIP() << "no unzip tool or openpyxl";
    constexpr int Rows = 25000;
    book.SetSheetFontName("Calibri");
    auto fill = [&](int salt) {
        for (int r = 1; r <= Rows; ++r) {
            book.SetNumber(r, 1, r * 0.001 + salt);
            book.SetText(r, 2, "S" + std::to_string((r * 7 + salt) % 5000));
            if (r % 1000 == 0) {
                book.SetText(r, 30, "\xC7\xDE");   // far to the right, code-page letters
                book.SetCellFontName(r, 30, "Arial");
                book.SetCellBold(r, 30, true);
                book.SetCellFontSize(r, 30, 9);
            }
        }
    };
    fill(0);
    book.AddSheet("Second");
    fill(3);
    ASSERT_TRUE(book.Save(path));
    const std::string tested = Output("unzip -t '" + path + "' 2>&1");
    EXPECT_NE(tested.find("No errors detected"), std::string::npos) << tested;

    const std::string script = dir.File("read.py");
    std::ofstream(script) << "import openpyxl,sys\n"
                             "wb=openpyxl.load_workbook(sys.argv[1])\n"
                             "for ws in wb.worksheets:\n"
                             "  n=0; bad=0\n"
                             "  for row in ws.iter_rows():\n"
                             "    for c in row:\n"
                             "      if c.value is None: continue\n"
                             "      n+=1\n"
                             "      if c.column==30: print(ws.title,c.row,c.value,c.font.name,c.font.b,c.font.sz)\n"
                             "  print(ws.title,ws.max_row,ws.max_column,n,ws['A25000'].value,ws['B24999'].value,"
                             "ws['B1'].font.name)\n";
    const std::string out = Output("/usr/bin/python3 " + script + " '" + path + "'");
    EXPECT_NE(out.find("Sheet1 25000 30 50025 25 S4993 Calibri"), std::string::npos) << out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
    EXPECT_NE(out.find("Second 25000 30 50025 28 S4996 Calibri"), std::string::npos) << out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
    EXPECT_NE(out.find("Sheet1 1000 \xC3\x87\xC5\x9E Arial True 9.0"), std::string::npos)
        << out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
    EXPECT_NE(out.find("Second 25000 \xC3\x87\xC5\x9E Arial True 9.0"), std::string::npos);
}

}  // namespace

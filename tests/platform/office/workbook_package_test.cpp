// The ".xlsx" file the workbook writes: numbers and column widths stored as
// the spreadsheet stores them, texts escaped, only what holds something
// written, two saves of one workbook the same bytes, a failed save that
// leaves the earlier file whole and nothing new beside it, and a long sheet
// read back whole by openpyxl, cell by cell, with its fonts.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/office/workbook.h"
#include "platform/rt/file_faults.h"
#include "support/temp_folder.h"
#include "support/environment.h"

namespace {

std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

bool Have(const char* command) { return std::system(command) == 0; }
bool HaveUnzip() { return Have("unzip -v > /dev/null 2>&1"); }
bool HaveOpenpyxl() { return Have("/usr/bin/python3 -c 'import openpyxl' > /dev/null 2>&1"); }
bool HaveSpreadsheetProgram() { return Have("command -v soffice > /dev/null 2>&1"); }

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
    // Row 9 holds the one formatted empty cell.
    const std::size_t row9 = sheet.find("<row r=\"9\"");
    ASSERT_NE(row9, std::string::npos) << sheet;
    const std::size_t cells = sheet.find('>', row9) + 1;
    EXPECT_EQ(sheet.substr(cells, sheet.find("</row>", row9) - cells), "<c r=\"A9\" s=\"1\"/>") << sheet;
    EXPECT_NE(ZipMember(path, "xl/worksheets/sheet2.xml").find("<dimension ref=\"A1\"/>"), std::string::npos);
}

// The files of a folder, by name.
std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Two saves of one workbook, seconds apart, are the same bytes: the
// document's creation time is a fixed one, as are the package members' times.
TEST_F(WorkbookPackageTest, TwoSavesOfOneWorkbookAreTheSameBytes) {
    if (!HaveUnzip()) GTEST_SKIP() << "no unzip tool";
    book.SetSheetFontName("Arial");
    for (int r = 1; r <= 300; ++r) {
        book.SetNumber(r, 1, r / 7.0);
        book.SetText(r, 2, "B" + std::to_string(r % 17));
    }
    book.SetCellBold(1, 2, true);
    book.SetCellFontSize(2, 2, 14);
    book.SetColumnWidth(2, 12.5);
    book.AddSheet("Second");
    book.SetText(1, 1, "\xC7\xDE");
    const std::string second = dir.File("AGAIN.xlsx");
    ASSERT_TRUE(book.Save(path));
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    ASSERT_TRUE(book.Save(second));
    const std::string first = testing_support::ReadFile(path);
    ASSERT_GT(first.size(), 1000u);
    EXPECT_TRUE(first == testing_support::ReadFile(second));
    const std::string core = ZipMember(path, "docProps/core.xml");
    EXPECT_NE(core.find("<dcterms:created xsi:type=\"dcterms:W3CDTF\">1980-01-01T00:00:00Z</dcterms:created>"),
              std::string::npos)
        << core;
}

// A save that fails, wherever it fails: the message says what could not be
// done with which file, the earlier file stays as it was and nothing new is
// left beside it nor in the temporary folder.
TEST_F(WorkbookPackageTest, AFailedSaveKeepsTheEarlierFileAndLeavesNothingNew) {
    const std::string temp = dir.SubFolder("temp");
    const std::string project = dir.SubFolder("project");
    const std::string target = project + "/BOOK.xlsx";
    for (int r = 1; r <= 20000; ++r) book.SetText(r, 1, "row " + std::to_string(r));
    auto room = [](long long bytes) {
        rt::FileFaultPlan plan;
        plan.WriteBytesLeft = bytes;
        return plan;
    };
    rt::FileFaultPlan readOnly, renameFails;
    readOnly.ReadOnlyFolder = project;
    renameFails.RenameFails = true;
    const struct Case {
        const char* what;
        rt::FileFaultPlan plan;
        const char* temporaryFolder;   // TMPDIR, "" for the test's own
        const char* error;
    } cases[] = {
        {"a disk that fills up", room(50000), "", "cannot write "},
        {"a disk with no room at all", room(0), "", "cannot write "},
        {"a read-only folder", readOnly, "", "cannot create "},
        {"a failing rename", renameFails, "", "cannot write "},
        {"no temporary folder", rt::FileFaultPlan{}, "/nonexistent/zov", "cannot write "},
    };
    const char* savedTemp = std::getenv("TMPDIR");
    const std::string restore = savedTemp ? savedTemp : "";
    for (const Case& c : cases) {
        testing_support::WriteFile(target, "old");
        testing_support::SetEnvironment("TMPDIR", *c.temporaryFolder ? c.temporaryFolder : temp.c_str());
        std::string error;
        bool saved;
        {
            rt::ScopedFileFaults faults(c.plan);
            saved = book.Save(target, &error);
        }
        EXPECT_FALSE(saved) << c.what;
        EXPECT_EQ(error.rfind(std::string(c.error) + target + ": ", 0), 0u) << c.what << ": " << error;
        EXPECT_EQ(testing_support::ReadFile(target), "old") << c.what;
        EXPECT_EQ(Listing(project), std::vector<std::string>{"BOOK.xlsx"}) << c.what;
        EXPECT_TRUE(Listing(temp).empty()) << c.what;
    }
    // And with nothing in the way the same workbook is written.
    testing_support::SetEnvironment("TMPDIR", temp.c_str());
    EXPECT_TRUE(book.Save(target));
    EXPECT_TRUE(Listing(temp).empty());
    if (savedTemp) {
        testing_support::SetEnvironment("TMPDIR", restore.c_str());
    } else {
        testing_support::ClearEnvironment("TMPDIR");
    }
    EXPECT_EQ(Listing(project), std::vector<std::string>{"BOOK.xlsx"});
    EXPECT_EQ(testing_support::ReadFile(target).substr(0, 2), "PK");
}

// A sheet of 25,000 rows (megabytes of sheet text) in two sheets and three
// faces: the zip tests sound, and openpyxl reads back every cell's value and
// font.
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

// A spreadsheet program opens the file too: LibreOffice, without a window,
// turns every sheet into a text table, and the sheets come out under their
// names with the values, code-page letters and report-face symbols in place.
TEST_F(WorkbookPackageTest, ASpreadsheetProgramReadsEverySheet) {
    if (!HaveSpreadsheetProgram()) GTEST_SKIP() << "no LibreOffice (soffice) installed";
    book.SetText(1, 1, "Kolon");
    book.SetCellBold(1, 1, true);
    book.SetText(1, 2, "a,b \"q\"");
    book.SetNumber(2, 1, 0.1 + 0.2);
    book.SetNumber(2, 2, 162.434);
    book.SetNumber(2, 3, -7.25e15);
    book.SetFormula(3, 1, "=1+1");   // a text, never a formula
    book.AddSheet("De\xF0" "erler");
    book.SetText(1, 1, "\xDD\xDE\xC7\xD0 \xFD\xFE");
    book.SetText(2, 2, "\xDA\xC4\xBF");
    book.SetCellFontName(2, 2, "Courier ZOV");
    book.SetColumnWidth(2, 30);
    ASSERT_TRUE(book.Save(path));

    const std::string out = dir.SubFolder("csv");
    // A profile of its own: tests run side by side.
    const std::string command =
        "cd '" + dir.Path() + "' && HOME='" + dir.Path() + "' soffice --headless -env:UserInstallation=file://" +
        dir.Path() + "/profile --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1'"
        " --outdir '" + out + "' '" + path + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string second = Utf8(u8"BOOK-Değerler.csv");   // the names are UTF-8 on disk
    EXPECT_EQ(Listing(out), (std::vector<std::string>{second, "BOOK-Sheet1.csv"}));
    EXPECT_EQ(testing_support::ReadFile(out + "/BOOK-Sheet1.csv"),
              "Kolon,\"a,b \"\"q\"\"\",\n0.3,162.434,-7250000000000000\n=1+1,,\n");
    const std::string values = Utf8(u8"İŞÇĞ ış,\n,┌─┐\n");   // kept out of the macro, which spells its argument
    EXPECT_EQ(testing_support::ReadFile(out + "/" + second), values);
}

}  // namespace

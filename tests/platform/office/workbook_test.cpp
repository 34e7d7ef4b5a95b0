/*
 * Drives the workbook through its cell, font, width and sheet calls, then looks at the result in
 * two ways: in memory through CellAt, ColumnWidth and SheetName, and on disk by saving and reading
 * single members of the zip file. The cell calls work on the active sheet, so a test that uses
 * several sheets has to select one first. Tests that need the unzip tool are skipped, or leave out
 * that part, where it is not installed.
 */
#include "platform/office/workbook.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <QFile>

#include "platform/rt/errors.h"
#include "support/temp_folder.h"

namespace {

std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

bool HaveUnzip() { return std::system("unzip -v > /dev/null 2>&1") == 0; }

// One member of a zip file, read with the unzip tool.
std::string ZipMember(const std::string& zip, const std::string& member) {
    // The tool's error output is dropped, so a member that is not in the file comes back as an
    // empty string.
    std::string command = "unzip -p '" + zip + "' '" + member + "' 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// Gives the number of the VbError that f raises, or 0 if it raises nothing. An exception of
// another type passes through and fails the test.
int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::VbError& e) {
        return e.number;
    }
    return 0;
}

class WorkbookTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.File("PROJ.xlsx");
    }

    testing_support::TempFolder dir;
    std::string path;
    office::Workbook book;
};

// One typed entry and what the cell should hold; value is compared only where number is true.
struct FormulaCase {
    const char* typed;
    bool number;
    double value;
};

// Blanks around a number are allowed, but the whole entry has to be a finite decimal number with a
// point. "12,5" and "5 kg" therefore stay text, as do "inf", "nan" and "0x10", which C's strtod
// would accept, and "1e999", which is too large for a double.
TEST_F(WorkbookTest, TypedEntriesBecomeNumbersOnlyWhenTheyArePlainNumbers) {
    const FormulaCase cases[] = {
        {"31.1", true, 31.1},      {"  12.345 ", true, 12.345}, {"-1e3", true, -1000},
        {"+5", true, 5},           {".5", true, 0.5},           {"0", true, 0},
        {"=SUM(A1:A2)", false, 0}, {"=1+1", false, 0},          {"12,5", false, 0},
        {"1.2.3", false, 0},       {"inf", false, 0},           {"nan", false, 0},
        {"0x10", false, 0},        {"Sd mm", false, 0},         {"5 kg", false, 0},
        {"-", false, 0},           {"1e", false, 0},            {"1e999", false, 0},
    };
    int row = 1;
    for (const FormulaCase& c : cases) {
        book.SetFormula(row, 1, c.typed);
        const office::Cell* cell = book.CellAt(row, 1);
        // A fatal check, since the pointer is read on the next lines.
        ASSERT_NE(cell, nullptr) << c.typed;
        EXPECT_EQ(cell->isNumber, c.number) << c.typed;
        if (c.number) {
            EXPECT_DOUBLE_EQ(cell->number, c.value) << c.typed;
        } else {
            EXPECT_EQ(cell->text, c.typed);  // kept exactly as typed
        }
        ++row;
    }
    // Row 1 still holds 31.1 from the first case. An empty entry replaces the number with an empty
    // text, and the cell itself stays.
    book.SetFormula(1, 1, "");
    EXPECT_FALSE(book.CellAt(1, 1)->isNumber);
    EXPECT_TRUE(book.CellAt(1, 1)->text.empty());
}

TEST_F(WorkbookTest, SavedFileHoldsTheSheetWithItsValues) {
    if (!HaveUnzip()) GTEST_SKIP() << "no unzip tool";
    book.SetFormula(1, 1, "Nonlineer analiz Sa-Sd degerleri");
    book.SetFormula(2, 1, "31.1");
    book.SetNumber(2, 2, 0.25);
    book.SetFormula(3, 1, "=HYPERLINK(\"http://x\")");
    // Single bytes go in, and the saved file has to hold the same letters in UTF-8, as the search
    // for them below expects.
    book.SetText(4, 1, "\xDD\xDE\xC7\xD0 \xFD\xFE");  // Turkish letters in the code page
    ASSERT_TRUE(book.Save(path));

    const std::string sheet = ZipMember(path, "xl/worksheets/sheet1.xml");
    ASSERT_FALSE(sheet.empty());
    EXPECT_NE(sheet.find("<v>31.1</v>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<v>0.25</v>"), std::string::npos);
    // Entries that begin with "=" are stored as texts, so they turn up among the shared strings
    // instead.
    EXPECT_EQ(sheet.find("<f>"), std::string::npos);  // no formula anywhere

    const std::string strings = ZipMember(path, "xl/sharedStrings.xml");
    EXPECT_NE(strings.find("Nonlineer analiz Sa-Sd degerleri"), std::string::npos) << strings;
    EXPECT_NE(strings.find("=HYPERLINK(\"http://x\")"), std::string::npos) << strings;
    const std::string turkish = Utf8(u8"İŞÇĞ ış");
    EXPECT_NE(strings.find(turkish), std::string::npos) << strings;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path + ".new")));   // written beside, then renamed
}

TEST_F(WorkbookTest, FontsAndColumnWidthsAreWritten) {
    if (!HaveUnzip()) GTEST_SKIP() << "no unzip tool";
    book.SetSheetFontName("Calibri");
    book.SetFormula(1, 1, "Heading");
    book.SetCellBold(1, 1, true);
    book.SetCellFontSize(1, 1, 14);
    book.SetText(2, 4, "\xDA\xC4\xBF");  // report-face box corners and rule
    book.SetCellFontName(2, 4, "Courier ZOV");
    book.SetColumnWidth(2, 20);
    // Ten characters fit to a width of 11, one more than the length of the text.
    book.SetText(3, 3, "0123456789");
    book.AutoFitColumns();
    EXPECT_DOUBLE_EQ(*book.ColumnWidth(3), 11);
    EXPECT_DOUBLE_EQ(*book.ColumnWidth(2), 20);  // an empty column keeps its width
    ASSERT_TRUE(book.Save(path));

    const std::string styles = ZipMember(path, "xl/styles.xml");
    EXPECT_NE(styles.find("<b/>"), std::string::npos) << styles;
    EXPECT_NE(styles.find("<sz val=\"14\"/>"), std::string::npos);
    EXPECT_NE(styles.find("Calibri"), std::string::npos);
    // The report face is written as the face that stands in for it, with its symbols.
    EXPECT_NE(styles.find("DejaVu Sans Mono"), std::string::npos);
    const std::string strings = ZipMember(path, "xl/sharedStrings.xml");
    const std::string boxLine = Utf8(u8"┌─┐");  // kept out of the macro, which spells its argument
    EXPECT_NE(strings.find(boxLine), std::string::npos) << strings;

    const std::string sheet = ZipMember(path, "xl/worksheets/sheet1.xml");
    // The pattern stops after the whole number because the stored width includes the column's
    // margins. At 7 pixels a digit and 5 of margins, 20 becomes 145 pixels, which is stored as
    // 20.7109375.
    EXPECT_NE(sheet.find("<col min=\"2\" max=\"2\" width=\"20"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<col min=\"3\" max=\"3\" width=\"11"), std::string::npos) << sheet;
}

// A new book already has Sheet1, so the first added sheet is number 2. Characters a sheet name
// can't hold become underscores, a name that differs only in case from an earlier one gets a
// number, 40 letters are cut to 31, and a sheet added without a name is called after its position.
TEST_F(WorkbookTest, SheetsGetValidUniqueNames) {
    EXPECT_EQ(book.AddSheet("Sa/Sd [X]"), 2);
    EXPECT_EQ(book.SheetName(2), "Sa_Sd _X_");
    book.AddSheet("sheet1");
    EXPECT_EQ(book.SheetName(3), "sheet1 (2)");
    book.AddSheet(std::string(40, 'K'));
    EXPECT_EQ(book.SheetName(4), std::string(31, 'K'));
    book.AddSheet();
    EXPECT_EQ(book.SheetName(5), "Sheet5");
    // AddSheet makes the new sheet the active one.
    EXPECT_EQ(book.ActiveSheet(), 5);

    book.SetActiveSheet(2);
    book.SetNumber(1, 1, 7);
    book.SetActiveSheet(1);
    // A cell that was never written gives null, which shows that the 7 went to sheet 2 alone.
    EXPECT_EQ(book.CellAt(1, 1), nullptr);
    EXPECT_TRUE(book.Save(path));
    if (HaveUnzip()) {
        EXPECT_NE(ZipMember(path, "xl/workbook.xml").find("Sa_Sd _X_"), std::string::npos);
        EXPECT_NE(ZipMember(path, "xl/worksheets/sheet2.xml").find("<v>7</v>"), std::string::npos);
    }
}

// Rows and columns count from 1, so 0 and one past the maximum are both refused. The same error
// number covers a font size of 0, a column width of 300 and a sheet the book does not have.
TEST_F(WorkbookTest, CellsOutsideTheSheetRaise1004) {
    const std::vector<std::function<void()>> calls = {
        [&] { book.SetNumber(0, 1, 1); },
        [&] { book.SetText(1, 0, "x"); },
        [&] { book.SetFormula(office::MaxRows + 1, 1, "1"); },
        [&] { book.SetCellBold(1, office::MaxColumns + 1, true); },
        [&] { book.SetCellFontSize(1, 1, 0); },
        [&] { book.SetColumnWidth(1, 300); },
        [&] { book.SetActiveSheet(2); },
    };
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(ErrorOf(calls[i]), office::ErrSpreadsheet) << "call " << i;
}

// The folder in the path is never made, so the file can't be created there.
TEST_F(WorkbookTest, FailedSaveReportsItAndLeavesNoFile) {
    book.SetNumber(1, 1, 1);
    const std::string bad = dir.File("missing/folder/X.xlsx");
    std::string error;
    EXPECT_FALSE(book.Save(bad, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(bad)));
}

TEST_F(WorkbookTest, SaveReplacesAnEarlierFile) {
    {
        // The inner block closes the stream, so the old content is on disk before the save.
        std::ofstream old(path);
        old << "old";
    }
    book.SetNumber(1, 1, 1);
    ASSERT_TRUE(book.Save(path));
    std::ifstream in(path, std::ios::binary);
    char magic[2] = {};
    in.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "PK");  // a zip now
}

// An infinite value is turned into a text cell when it is set, so the save meets no number that it
// can't write.
TEST_F(WorkbookTest, NonFiniteNumbersShowAnErrorText) {
    book.SetNumber(1, 1, 1.0 / 0.0);
    EXPECT_FALSE(book.CellAt(1, 1)->isNumber);
    EXPECT_EQ(book.CellAt(1, 1)->text, "#NUM!");
    EXPECT_TRUE(book.Save(path));
}

}  // namespace

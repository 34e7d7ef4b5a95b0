// The axes and first-storey column axis tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "common/helpers/axis_state.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/general/axis_tables.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

const std::string XClose = "\xC0\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9";

class AxisTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        common::Axes = common::AxisState{};
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        Engine = PrintEngineState{};
        Engine.OutputMode = OutputTextFile;
    }
    void TearDown() override { rt::CloseAll(); }

    // The printed lines of the axes table.
    std::vector<std::string> AxisLines(void (*print)()) {
        const std::string path = dir.File("X.PRN");
        rt::Close(OutputFileNumber);
        rt::Open(OutputFileNumber, path, rt::OpenMode::Output);
        print();
        rt::Close(OutputFileNumber);
        std::vector<std::string> lines;
        std::istringstream in(testing_support::ReadFile(path));
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    void Axes(int nx, int ny) {
        model::Model.XAxisCount = static_cast<std::int16_t>(nx);
        model::Model.YAxisCount = static_cast<std::int16_t>(ny);
        for (int i = 1; i <= nx; ++i) common::Axes.XAxisTable[i] = {0, 5.0f * (i - 1), "A" + std::to_string(i)};
        for (int i = 1; i <= ny; ++i) common::Axes.YAxisTable[i] = {0, 4.0f * (i - 1), std::to_string(i)};
    }

    testing_support::TempFolder dir;
};

TEST_F(AxisTablesTest, AxisIdTexts) {
    EXPECT_EQ(AxisIdText(1003, 4), "3X  ");
    EXPECT_EQ(AxisIdText(2012, 4), "12Y ");
    EXPECT_EQ(AxisIdText(7, 10), "7     ");
    EXPECT_EQ(AxisIdText(1999, 3), "999");
}

TEST_F(AxisTablesTest, AShorterYTableClosesOnItsOwnRow) {
    Axes(5, 3);
    const auto lines = AxisLines(PrintAxisTables);
    // Title, blank text line, four head lines, rows from line 6.
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[6], "\xA1  1  \xA1  A1  \xA1   0.00 \xA1   0.00 \xA1       \xA1   1 \xA1  1   \xA1   0.00 \xA1   0.00 \xA1");
    EXPECT_EQ(lines[9], "\xA1  4  \xA1  A4  \xA1   0.00 \xA1  15.00 \xA1       " + XClose);
    EXPECT_EQ(lines[10], "\xA1  5  \xA1  A5  \xA1   0.00 \xA1  20.00 \xA1");
    EXPECT_EQ(lines[11], XClose);
    EXPECT_EQ(lines.size(), 14u);  // and two blank text lines
}

TEST_F(AxisTablesTest, AShorterXTableClosesOnItsOwnRow) {
    Axes(3, 5);
    const auto lines = AxisLines(PrintAxisTables);
    EXPECT_EQ(lines[9].substr(0, 32), XClose);
    EXPECT_EQ(lines[9].substr(32, 12), "       \xA1   4");
    EXPECT_EQ(lines[10].substr(0, 32), std::string(32, ' '));
    EXPECT_EQ(lines[11], std::string(32, ' ') + std::string(7, ' ') + XClose);
    EXPECT_EQ(lines.size(), 14u);
}

TEST_F(AxisTablesTest, NoAxesGiveTheHeadAndTheCommonBottomLine) {
    Axes(0, 0);
    const auto lines = AxisLines(PrintAxisTables);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[6], XClose + std::string(7, ' ') + XClose);
}

TEST_F(AxisTablesTest, ALongTableKeepsItsBottomLinePastNineHundredRows) {
    Axes(1000, 2);
    Engine.UsablePageHeight = 1e9;  // one page
    const auto lines = AxisLines(PrintAxisTables);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], XClose);
    // Six lines before the rows, 1000 rows, the bottom line, two blank lines.
    EXPECT_EQ(lines.size(), 6u + 1000u + 1u + 2u);
}

TEST_F(AxisTablesTest, APageBreakAfterTheYTableClosedRepeatsTheXHalf) {
    Axes(30, 2);
    Engine.OutputMode = OutputTextFile;
    Engine.UsablePageHeight = 40;  // a short page: a break within the rows
    const auto lines = AxisLines(PrintAxisTables);
    // The closing line of the break is cut to the X half (35 characters).
    bool cut = false;
    for (const auto& l : lines) cut = cut || l == XClose.substr(0, 32) + std::string(3, ' ');
    EXPECT_TRUE(cut);
    EXPECT_EQ(lines[lines.size() - 3], XClose);
}

// A row past both tables that falls within 10 mm of the page bottom goes
// straight to the line: its closing pieces, then, while still at the bottom,
// a row of 32 blanks before the loop ends. In the text file the line
// position starts at 1: the title at 4, +1, the four head lines at 8 to 17,
// row i is decided at 17 + 3 (i - 1).
TEST_F(AxisTablesTest, ARowPastBothTablesAtThePageBottomIsPrinted) {
    struct Case {
        const char* what;
        int nx, ny;
        double page;  // the page bottom
        std::vector<std::string> tail;  // the lines after the rows, before the two blank lines
    };
    const std::string blanks(32, ' ');
    const Case cases[] = {
        // Row 4 at 26 > 35 - 10 (row 3 at 23 was not): the common bottom
        // line, built of both closing pieces; row 5 at 29: 32 blanks.
        {"equal counts", 3, 3, 35, {XClose + std::string(7, ' ') + XClose, blanks}},
        // Row 6 at 32 > 41 - 10 (row 5 at 29 was not): 32 blanks and the Y
        // closing piece; row 7 at 35: 32 blanks.
        {"the X table closed before", 3, 5, 41, {blanks + std::string(7, ' ') + XClose, blanks}},
        // Row 7 at 35 > 44 - 10: the X closing piece and nothing; row 8 at 38: 32 blanks.
        {"the Y table closed before", 6, 2, 44, {XClose, blanks}},
    };
    for (const Case& c : cases) {
        Axes(c.nx, c.ny);
        Engine = PrintEngineState{};
        Engine.OutputMode = OutputTextFile;
        Engine.UsablePageHeight = c.page;
        const auto lines = AxisLines(PrintAxisTables);
        const std::size_t rows = static_cast<std::size_t>(std::max(c.nx, c.ny));
        ASSERT_EQ(lines.size(), 6 + rows + c.tail.size() + 2) << c.what;
        for (std::size_t k = 0; k < c.tail.size(); ++k) EXPECT_EQ(lines[6 + rows + k], c.tail[k]) << c.what << " line " << k;
        EXPECT_EQ(lines[lines.size() - 1], "") << c.what;
    }
}

TEST_F(AxisTablesTest, ColumnAxisCellsTwoToALine) {
    model::Model.NodeCount = 3;
    model::Model.ColumnDivisor = 100;
    model::Model.NodeTable[1] = {0, 1003, 2012, 125, -40, 0.5f};
    model::Model.NodeTable[2] = {0, 1001, 2001, 0, 0, 0};
    model::Model.NodeTable[3] = {0, 2, 3, 0, 0, 0};
    const auto lines = AxisLines(PrintColumnAxisTable);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4], "\xA1   101  \xA1 3X   \xA1 12Y  \xA1  12.5\xA1  -4.0\xA1   0.50 \xA1      "
                        "\xA1   102  \xA1 1X   \xA1 1Y   \xA1   0.0\xA1   0.0\xA1   0.00 \xA1")
        << lines[4];
    // The odd entry's right half is the empty cell; low ids are raised to their family.
    EXPECT_EQ(lines[5], "\xA1   103  \xA1 2X   \xA1 3Y   \xA1   0.0\xA1   0.0\xA1   0.00 \xA1      "
                        "\xA1        \xA1      \xA1      \xA1      \xA1      \xA1        \xA1");
}

}  // namespace
}  // namespace dralip::test

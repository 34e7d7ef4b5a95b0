/*
 * Checks the report's table of vertical modal periods against small binary files written into a
 * temporary folder. The fixture sets English texts and a base path, a test writes the mode file
 * beside it, and the report's line list is then compared by count, position and exact text.
 */
#include "virmon/seismic/vertical_modal_periods.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "common/helpers/language_state.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace virmon {
namespace {

class VerticalPeriodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language.EnglishFlag = 1;
        in.BasePath = dir.File("P");
    }
    void TearDown() override {
        common::Language = common::LanguageState{};
        rt::Files.CloseAll();
    }
    // The layout is a 4-byte mode count, then 16 bytes per mode: the period and the mass
    // participation as a fraction, both doubles. Mode 1 gets values of its own so its cells can be
    // recognised.
    void WriteModes(int n) {
        std::string s(4, '\0');
        const std::int32_t count = n;
        std::memcpy(s.data(), &count, 4);
        for (int i = 1; i <= n; ++i) {
            const double v[2] = {i == 1 ? 0.25 : 0.1 * i, i == 1 ? 0.6543 : 0.01};
            s.append(reinterpret_cast<const char*>(v), 16);
        }
        dir.Write("P.VMod", s);
    }
    testing_support::TempFolder dir;
    SeismicReportInputs in;
    ReportLineList out;
};

// A file shorter than its count keeps the count: 10 modes over two
// records give the heading and two tables of eight lines each (modes 1..9
// and mode 10), the modes not read at 0: no frequency, 0 % participation.
TEST_F(VerticalPeriodsTest, AShortFileShowsTheModesItDoesNotHoldAsZero) {
    std::string s(4, '\0');
    const std::int32_t count = 10;
    std::memcpy(s.data(), &count, 4);
    const double v[4] = {0.25, 0.6543, 0.2, 0.01};
    s.append(reinterpret_cast<const char*>(v), sizeof v);
    dir.Write("P.VMod", s);
    VerticalModalPeriods(out, in);
    ASSERT_EQ(out.lines.size(), 17u);
    EXPECT_EQ(out.lines[10].first, "   ¡ Mode ¡  10.mode¡");
    EXPECT_EQ(out.lines[11].first, "   ¡  ì   ¡       - ¡");
    EXPECT_EQ(out.lines[14].first, "   ¡ Mz%  ¡   0.000 ¡");
}

TEST_F(VerticalPeriodsTest, TablesOfNineModes) {
    const struct {
        // Lines are 1 heading plus 8 per started group of nine modes: 23 modes need three tables,
        // 1 + 3·8 = 25.
        int n;
        std::size_t lines;
    } cases[] = {{0, 1}, {9, 9}, {10, 17}, {23, 25}};
    for (const auto& c : cases) {
        out.Clear();
        WriteModes(c.n);
        VerticalModalPeriods(out, in);
        EXPECT_EQ(out.lines.size(), c.lines) << c.n;
    }
    // The list still holds the last case, 23 modes, so the order of the cases matters here.
    EXPECT_EQ(out.lines[0].second, 4);
    // The third table of 23 modes has five columns.
    EXPECT_EQ(out.lines[17].first, "   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿");
}

TEST_F(VerticalPeriodsTest, CellsOfAMode) {
    WriteModes(1);
    VerticalModalPeriods(out, in);
    ASSERT_EQ(out.lines.size(), 9u);
    EXPECT_EQ(out.lines[2].first, "   ¡ Mode ¡   1.mode¡");
    // 2π / 0.25 = 25.13.
    EXPECT_EQ(out.lines[3].first, "   ¡  ì   ¡   25.13 ¡");
    EXPECT_EQ(out.lines[4].first, "   ¡  T   ¡  0.2500 ¡");
    EXPECT_EQ(out.lines[6].first, "   ¡ Mz%  ¡  65.430 ¡");
    EXPECT_EQ(out.lines[8].first, " ");
}

TEST_F(VerticalPeriodsTest, MissingFileAddsNothing) {
    VerticalModalPeriods(out, in);
    EXPECT_TRUE(out.lines.empty());
}

}  // namespace
}  // namespace virmon

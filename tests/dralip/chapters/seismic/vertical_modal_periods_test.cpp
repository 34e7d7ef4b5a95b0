// The vertical modal periods table and its file.

#include <cstring>
#include <filesystem>

#include "dralip/chapters/seismic/vertical_modal_periods.h"
#include "model/results/vertical_mode_file.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

// Writes small binary mode files and checks the printed table line by line, or the values the
// reader returns. Write takes the announced count apart from the modes, so a test can make the two
// disagree; Printed then runs the chapter on that file. A file must be written or removed before
// printing, since both sides meet only through base + ".VMod".
class VerticalModesTest : public SeismicFixture {
protected:
    // A file of `count` announced modes holding `written` of them.
    void Write(std::int32_t count, const std::vector<std::pair<double, double>>& modes) {
        std::string bytes(4, '\0');
        // The count takes 4 bytes with no padding after it, so the first mode starts at byte 4.
        std::memcpy(bytes.data(), &count, 4);
        for (const auto& [t, mz] : modes) {
            // One mode is 16 bytes: the period, then the mass share as a fraction.
            char b[16];
            std::memcpy(b, &t, 8);
            std::memcpy(b + 8, &mz, 8);
            bytes.append(b, 16);
        }
        testing_support::WriteFile(base + ".VMod", bytes);
    }
    std::vector<std::string> Printed() { return Lines(PrintText(seismic::VerticalModalPeriods)); }
};

TEST_F(VerticalModesTest, NineModesMakeOneBlockTenMakeTwo) {
    std::vector<std::pair<double, double>> modes;
    for (int i = 1; i <= 10; ++i) modes.push_back({0.5 / i, 0.01 * i});
    // Ten modes are in the file but nine announced: the count decides the table, not the file's
    // length.
    Write(9, modes);
    auto lines = Printed();
    // One title line plus seven lines for a block of up to nine modes.
    ASSERT_EQ(lines.size(), 1u + 7);
    EXPECT_EQ(lines[0], "                    DUSEY MODAL ANALIZ PERYODLARI");
    // The label column with its borders takes 11 characters and each mode 10, so nine modes give
    // 101.
    EXPECT_EQ(lines[2].size(), 11u + 9 * 10);
    Write(10, modes);
    lines = Printed();
    ASSERT_EQ(lines.size(), 1u + 14);
    // The second block starts at index 1 + 7 = 8 and holds mode 10 alone.
    EXPECT_EQ(lines[8], "   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿");
    EXPECT_EQ(lines[9], "   ¡ Mod  ¡  10.mod ¡");
}

// ω = 6.2834 / T; Mz in percent.
TEST_F(VerticalModesTest, FrequencyPeriodAndParticipation) {
    common::Language.EnglishFlag = 1;
    Write(1, {{0.5, 0.123}});
    const auto lines = Printed();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "                    VERTICAL MODAL ANALYSIS PERIODS");
    EXPECT_EQ(lines[1], "   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿");
    EXPECT_EQ(lines[2], "   ¡ Mode ¡   1.mode¡");
    EXPECT_EQ(lines[3], "   ¡  ì   ¡   12.57 ¡");   // 6.2834 / 0.5 = 12.5668
    EXPECT_EQ(lines[4], "   ¡  T   ¡  0.5000 ¡");
    EXPECT_EQ(lines[5], "   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´");
    EXPECT_EQ(lines[6], "   ¡ Mz%  ¡  12.300 ¡");
    EXPECT_EQ(lines[7], "   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ");
}

// Missing file: nothing. No modes: the title. A short file: the missing
// modes at 0, their frequency a dash.
TEST_F(VerticalModesTest, MissingEmptyAndShortFiles) {
    // Removing a file that does not exist is no error here.
    std::filesystem::remove(base + ".VMod");
    EXPECT_EQ(PrintText(seismic::VerticalModalPeriods), "");
    Write(0, {});
    EXPECT_EQ(Printed().size(), 1u);
    Write(2, {{0.25, 0.5}});
    const auto lines = Printed();
    ASSERT_EQ(lines.size(), 8u);
    // 6.2834 / 0.25 = 25.13; the second mode has period 0, which cannot be divided by.
    EXPECT_EQ(lines[3], "   ¡  ì   ¡   25.13 ¡       - ¡");
    EXPECT_EQ(lines[6], "   ¡ Mz%  ¡  50.000 ¡   0.000 ¡");
}

// A count beyond the modes held is cut; a negative one is no mode.
TEST_F(VerticalModesTest, CountsAreKeptWithinTheTable) {
    // The count still fits in 32 bits, so this tests the table's limit and not an overflow.
    Write(2000000000, {{0.3, 0.2}});
    model::VerticalModes modes = model::ReadVerticalModeFile(base + ".VMod");
    EXPECT_EQ(modes.Count(), model::MaxVerticalModes);
    // Modes are numbered from 1.
    EXPECT_DOUBLE_EQ(modes.Period[1], 0.3);
    Write(-4, {{0.3, 0.2}});
    modes = model::ReadVerticalModeFile(base + ".VMod");
    // Present tells a file without modes from a missing one.
    EXPECT_TRUE(modes.Present);
    EXPECT_EQ(modes.Count(), 0);
}

TEST_F(SeismicFixture, VerticalModesGoldenFile) { ExpectGolden(PrintText(seismic::VerticalModalPeriods), "vertical_modes_tr.PRN"); }

}  // namespace
}  // namespace dralip::test

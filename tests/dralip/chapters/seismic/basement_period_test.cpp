// The basement building period control.

#include "dralip/chapters/seismic/basement_period.h"
#include "dralip/chapters/seismic/mass_participation.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/result_files.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

// Runs the control on three made-up modes held in global state, so the expected periods can be
// worked out by hand; each test then changes only the block periods, flags or stored values it
// needs.
class BasementPeriodTest : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        model::PeriodFileData& m = seismic::ModeParticipation;
        m = model::PeriodFileData{};
        // Both counts cover the filled slots, which start at index 1.
        m.ModeCount = m.ModesRead = 3;
        // Mode 1: X 0.6; mode 2: X 0.25 with the longest period (T^0.8·Mx
        // larger than mode 1's, but Mx not above half of 0.6); mode 3: Y 0.7.
        m.Modes[1] = {0.5f, 0.6f, 0.0f};
        // Here 2^0.8 × 0.25 = 0.435 beats mode 1's 0.5^0.8 × 0.6 = 0.345, so only the
        // half-of-largest rule (0.25 < 0.3) keeps Tx top at 0.5 instead of 2.0.
        m.Modes[2] = {2.0f, 0.25f, 0.1f};
        m.Modes[3] = {0.4f, 0.0f, 0.7f};
        model::ResultFiles.FeaResultsFlag = 1.0f;
    }
    // These are globals, so values left behind would reach later tests in the same process.
    void TearDown() override {
        model::ResultFiles.FeaResultsFlag = 0;
        model::FeaBlocks = model::FeaBlockState{};
        seismic::ModeParticipation = model::PeriodFileData{};
        SeismicFixture::TearDown();
    }
};

// Tx top = 0.5 (mode 2 not above half the largest Mx); Tx all = 0.55 =
// 1.1·0.5 passes; Ty top = 0.4, Ty all = 0.442 = 1.105·0.4 fails.
TEST_F(BasementPeriodTest, GoverningModesAndChecks) {
    // Exactly on the X limit: equality must count as passing, although the line prints "<".
    model::FeaBlocks.FeaBlockPeriod[1][1] = 0.55f;
    model::FeaBlocks.FeaBlockPeriod[1][2] = 0.442f;
    common::Language.EnglishFlag = 1;
    const auto lines = Lines(PrintText(seismic::BasementPeriodControl));
    // Stops the test before the fixed indexes below are read from a shorter list.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_FLOAT_EQ(seismic::ChapterInputs.BasementPeriodCheck[1], 0.5f);
    EXPECT_FLOAT_EQ(seismic::ChapterInputs.BasementPeriodCheck[3], 0.4f);
    EXPECT_EQ(seismic::ChapterInputs.BasementCheckFlags, 1);
    EXPECT_EQ(lines[2], "   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿");
    EXPECT_EQ(lines[7], "   ¡Mxr%  ¡  60.000 ¡  25.000 ¡   0.000 ¡");
    EXPECT_EQ(lines[10], "    Tx all=0.550s < 1.1 × Tx top(0.500s) =0.550s ò");
    EXPECT_EQ(lines[11], "    Ty all=0.442s > 1.1 × Ty top(0.400s) =0.440s ñ   Y DIRECTION BASEMENT STIFFNESS IS NOT SUFFICIENT");
    // No whole-building period: "NOT FOUND PERIOD".
    model::FeaBlocks.FeaBlockPeriod[1][1] = 0;
    EXPECT_EQ(Lines(PrintText(seismic::BasementPeriodControl))[10], "    NOT FOUND PERIOD ñ");
}

TEST_F(BasementPeriodTest, NothingWithoutModesAndStartUpValuesOtherwise) {
    // A zero mode count alone silences the section, even with the results flag still set.
    seismic::ModeParticipation.ModeCount = 0;
    EXPECT_EQ(PrintText(seismic::BasementPeriodControl), "");
    seismic::ModeParticipation.ModeCount = 3;
    // With the flag off the stored pair is printed as it stands: 1.0 against 1.1 × 2.0 = 2.2, not
    // the 0.5 the modes would give.
    model::ResultFiles.FeaResultsFlag = 0;
    seismic::ChapterInputs.BasementPeriodCheck[0] = 1.0f;
    seismic::ChapterInputs.BasementPeriodCheck[1] = 2.0f;
    seismic::ChapterInputs.BasementCheckFlags = 1;
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(Lines(PrintText(seismic::BasementPeriodControl))[10], "    Tx all=1.000s < 1.1 × Tx top(2.000s) =2.200s ò");
}

}  // namespace
}  // namespace dralip::test

#include "virmon/seismic/wall_share_totals.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"

namespace virmon {
namespace {

// The summary file's R line carries its numbers as the line writer prints
// them: a blank before and one after, no zero before the point.
TEST(BehaviourFactorSummaryLine, NumbersInTheLineWritersForm) {
    struct Case {
        int english;
        float r;
        double eccentricity;
        const char* line;
    } cases[] = {
        {1, 8, 0.05, "R= 8 , seismic load eccentricity % 5  taken.     "},
        {1, 8, 0.005, "R= 8 , seismic load eccentricity % .5  taken.     "},
        {0, 6.5f, 0.1, "R= 6.5 , Deprem eksantirisitesi= % 10  alinmistir."},
    };
    for (const Case& c : cases) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(c.english);
        EXPECT_EQ(BehaviourFactorSummaryLine(c.r, c.eccentricity), c.line);
    }
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace virmon

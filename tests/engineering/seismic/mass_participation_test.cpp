// The dominant modes of the mass participation check under the viewer's
// and the printed rules.

#include "engineering/seismic/mass_participation.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

model::PeriodFileData File(std::initializer_list<std::array<float, 3>> rows) {
    model::PeriodFileData f;
    int i = 0;
    for (const auto& r : rows) f.Modes[static_cast<std::size_t>(++i)] = r;
    f.ModeCount = f.ModesRead = i;
    return f;
}

model::SeismicResultsState Modal(std::initializer_list<std::array<double, 3>> modes) {
    model::SeismicResultsState s;
    int i = 0;
    for (const auto& m : modes) {
        ++i;
        s.Period[i] = m[0];
        s.PartX[i] = m[1];
        s.PartY[i] = m[2];
    }
    s.ModeCount = i;
    return s;
}

// Worked by hand: the file's rows (T, rX, rY) 0.5 / 0.40 / 0.10, 0.3 / 0.65 /
// 0.20, 0.2 / 0.10 / 0.72 give X 65 % at 0.3 s and Y 72 % at 0.2 s; a file
// without any Y share leaves the choice to the modal results, whose
// participations are percent already.
TEST(DominantModes, FromThePeriodFileOrTheModalResults) {
    const model::PeriodFileData file = File({{0.5f, 0.40f, 0.10f}, {0.3f, 0.65f, 0.20f}, {0.2f, 0.10f, 0.72f}});
    const model::PeriodFileData noY = File({{0.5f, 0.40f, 0.0f}});
    const model::SeismicResultsState modal = Modal({{0.8, 55, 10}, {0.6, 20, 81}, {0.4, 55, 5}});
    struct Case {
        const char* name;
        const model::PeriodFileData* file;
        double partX, periodX, partY, periodY;
        bool fromFile;
    } cases[] = {
        {"the period file", &file, 65, 0.3, 72, 0.2, true},
        // A tie (55 % twice) keeps the earlier mode.
        {"a file without Y shares", &noY, 55, 0.8, 81, 0.6, false},
        {"no file", nullptr, 55, 0.8, 81, 0.6, false},
    };
    for (const MassParticipationRules& rules : {ScreenMassParticipationRules, PrintedMassParticipationRules})
        for (const Case& c : cases) {
            const DominantModes d = DominantModesOf(c.file, modal, rules);
            EXPECT_NEAR(d.PartX, c.partX, 1e-4) << c.name;
            EXPECT_NEAR(d.PeriodX, c.periodX, 1e-6) << c.name;
            EXPECT_NEAR(d.PartY, c.partY, 1e-4) << c.name;
            EXPECT_NEAR(d.PeriodY, c.periodY, 1e-6) << c.name;
            EXPECT_EQ(d.FromPeriodFile, c.fromFile) << c.name;
        }
    // Neither source has a share: both stay 0, so the check is not printed.
    const DominantModes none = DominantModesOf(nullptr, Modal({}), ScreenMassParticipationRules);
    EXPECT_EQ(none.PartX, 0);
    EXPECT_EQ(none.PartY, 0);
}

// The printed rules compare the modal shares as singles: 70.000001 % is
// 70 % there, a tie the earlier mode keeps; on screen it is the larger.
TEST(DominantModes, TheModalSharesAsSinglesInPrint) {
    const model::SeismicResultsState modal = Modal({{0.9, 70.0, 80}, {0.7, 70.000001, 10}});
    const DominantModes screen = DominantModesOf(nullptr, modal, ScreenMassParticipationRules);
    const DominantModes print = DominantModesOf(nullptr, modal, PrintedMassParticipationRules);
    EXPECT_DOUBLE_EQ(screen.PeriodX, 0.7);
    EXPECT_DOUBLE_EQ(print.PeriodX, static_cast<float>(0.9));
    EXPECT_DOUBLE_EQ(screen.PartX, 70.000001);
    EXPECT_EQ(print.PartX, 70.0);
}

}  // namespace
}  // namespace engineering

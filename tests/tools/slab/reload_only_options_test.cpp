// The values of the value-reach test read only by the options reload: on
// the demo project, a change of each of them after the snapshot starts just
// what its entry says (the redesign bits, the column and wall shear checks,
// the report summary) and nothing else: no re-analysis.

#include <cstdio>
#include <string>

#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "platform/rt/filesys.h"
#include "tools/reach/reach_lists.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/commands/hand_over.h"
#include "virmon/design/design_services.h"
#include "virmon/slab/options_reload.h"

namespace virmon::test {
namespace {

class ReloadOnlyOptions : public StartupFixture {};

// "option L.k": line L, value k.
bool PlaceOf(const std::string& label, int& line, int& value) {
    return std::sscanf(label.c_str(), "option %d.%d", &line, &value) == 2 && line >= 2 && line <= 36 && value >= 1 &&
           value <= 15;
}

TEST_F(ReloadOnlyOptions, EachStartsWhatItsEntrySays) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::Model.ZoneCoefficient, 0) << "option 28.1 starts the beams only under an earthquake";
    ASSERT_FALSE(reach::ReloadOnlyReaders().empty());
    int ended = 0;
    HandOvers.EndViewer = [&] { ++ended; };
    const std::string summary = model::Paths.ProjectBasePath + ".DRP";
    for (const reach::ReloadOnlyReader& e : reach::ReloadOnlyReaders()) {
        int line = 0, value = 0;
        ASSERT_TRUE(PlaceOf(e.value, line, value)) << e.value;
        SnapshotOptions();
        std::remove(summary.c_str());
        const double was = model::Options.Value[line][value];
        model::Options.Value[line][value] = was + 1;
        const int runs = DesignRuns.BuildingRuns;
        ReloadOptions();
        model::Options.Value[line][value] = was;
        EXPECT_EQ(OptionsSnapshot.Mask, e.mask) << e.value;
        EXPECT_EQ(OptionsSnapshot.Reanalysis, 0) << e.value;
        EXPECT_EQ(OptionsSnapshot.ShearChecks, e.shearChecks) << e.value;
        EXPECT_EQ(DesignRuns.BuildingRuns > runs, e.mask != 0) << e.value;
        EXPECT_EQ(rt::FileExists(summary), e.summary) << e.value;
    }
    EXPECT_EQ(ended, 0);
    // Each entry starts something: a value the reload passes over is no
    // reload reader.
    for (const reach::ReloadOnlyReader& e : reach::ReloadOnlyReaders())
        EXPECT_TRUE(e.mask != 0 || e.shearChecks || e.summary) << e.value;
}

}  // namespace
}  // namespace virmon::test

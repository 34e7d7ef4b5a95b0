// The options snapshot and reload on the demo project: a table of option
// changes and what each one starts, the files a reload deletes, the
// re-analysis hand-over that ends the viewer only once the analysis
// program started, and the project-options command with a fake options
// program that rewrites the project's options file.

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <string>

#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "model/settings/options_write.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "tools/demo/demo_seismic_variants.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/commands/hand_over.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/design_services.h"
#include "virmon/slab/options_reload.h"

namespace virmon::test {
namespace {

class OptionsReload : public StartupFixture {
protected:
    gui::DialogResponder responder;
    void TouchFile(const std::string& path) { std::ofstream(path) << "x"; }
};

TEST_F(OptionsReload, EachChangeStartsWhatItNeeds) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    struct Case {
        const char* what;
        int line, value;
        double delta;
        int mask, reanalysis;
        bool shear;
    } cases[] = {
        {"nothing changed", 0, 0, 0, 0, 0, false},
        {"concrete material factor", 2, 2, 0.1, 31, 0, false},
        {"a slab option", 9, 5, 1, 1, 0, false},
        {"a beam option", 10, 3, 1, 2, 0, false},
        {"a column option", 12, 5, 1, 4, 0, false},
        {"beams, columns and walls", 8, 8, 1, 6, 0, false},
        {"a foundation option", 14, 2, 0.001, 8, 0, false},
        {"beams and foundations", 17, 10, 1, 10, 0, false},
        {"a shear-check option", 30, 10, 1, 0, 0, true},
        {"an option of no effect", 8, 5, 1, 0, 0, false},
        {"line 33.10 keeps its bit 0", 33, 10, 2, 0, 0, false},
        {"a bar diameter", 27, 3, 1, 31, 0, false},
        // Options whose change only starts what the table names.
        {"option 6.1: beams", 6, 1, 1, 2, 0, false},
        {"option 28.1 under an earthquake: beams", 28, 1, 1, 2, 0, false},
        {"option 6.3: foundations", 6, 3, 0.1, 8, 0, false},
        {"option 13.12: columns and walls", 13, 12, 1, 4, 0, false},
        {"option 36.2: slabs", 36, 2, 1, 1, 0, false},
        {"option 30.4: the shear checks", 30, 4, 1, 0, 0, true},
    };
    ASSERT_GT(model::Model.ZoneCoefficient, 0) << "the demo has an earthquake";
    int ended = 0;
    HandOvers.EndViewer = [&] { ++ended; };
    for (const Case& c : cases) {
        SnapshotOptions();
        if (c.line > 0) model::Options.Value[c.line][c.value] += c.delta;
        const int runs = DesignRuns.BuildingRuns;
        ReloadOptions();
        EXPECT_EQ(OptionsSnapshot.Mask, c.mask) << c.what;
        EXPECT_EQ(OptionsSnapshot.Reanalysis, c.reanalysis) << c.what;
        EXPECT_EQ(OptionsSnapshot.ShearChecks, c.shear) << c.what;
        // A redesign runs for a mask; none for a shear check alone or no change.
        EXPECT_EQ(DesignRuns.BuildingRuns > runs, c.mask != 0) << c.what;
        if (c.line > 0) model::Options.Value[c.line][c.value] -= c.delta;
    }
    EXPECT_EQ(ended, 0);
    // Without an earthquake a change of 28.1 starts nothing.
    {
        const float a0 = model::Model.ZoneCoefficient;
        model::Model.ZoneCoefficient = 0;
        SnapshotOptions();
        model::Options.Value[28][1] += 1;
        ReloadOptions();
        EXPECT_EQ(OptionsSnapshot.Mask, 0);
        model::Options.Value[28][1] -= 1;
        model::Model.ZoneCoefficient = a0;
    }
    // The shear-check option also makes the combined code of the column
    // shear checks anew: the option plus twice the results' analysis mode.
    SnapshotOptions();
    model::SeismicResults.SeismicModeValue = 1;
    const double option = model::Options.Value[30][3];
    model::Options.Value[30][3] = option + 1;
    ReloadOptions();
    EXPECT_TRUE(OptionsSnapshot.ShearChecks);
    EXPECT_EQ(model::Options.SeismicOptionCode, static_cast<int>(std::trunc(option + 1)) + 2);
    model::Options.Value[30][3] = option;
    // The codes in force on the status bar.
    EXPECT_EQ(OptionsSnapshot.DesignCodeCaption.rfind("DesignCode:", 0), 0u);
}

TEST_F(OptionsReload, SummaryAndStoreyPicturesAreDeleted) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::string base = model::Paths.ProjectBasePath;
    TouchFile(base + ".DRP");
    TouchFile(base + "_Kat1.SGL");
    SnapshotOptions();
    ReloadOptions();
    EXPECT_FALSE(rt::FileExists(base + ".DRP"));
    EXPECT_TRUE(rt::FileExists(base + "_Kat1.SGL"));
    // Bit 0 of 32.7 deletes the storey pictures.
    SnapshotOptions();
    model::Options.Value[32][7] = static_cast<double>(rt::CLng(model::Options.Value[32][7]) ^ 1);
    ReloadOptions();
    EXPECT_FALSE(rt::FileExists(base + "_Kat1.SGL"));
}

TEST_F(OptionsReload, AReanalysisEndsTheViewerOnlyWhenTheProgramStarted) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    int ended = 0;
    HandOvers.EndViewer = [&] { ++ended; };
    // 33.10 from 2 to 3: bit 0 changes, the analysis with "12"; the program
    // folder has no VESKA4: the viewer stays.
    model::Options.Value[33][10] = 2;
    SnapshotOptions();
    model::Options.Value[33][10] = 3;
    responder.AnswerMsgBox(gui::vbOK);
    ReloadOptions();
    EXPECT_EQ(OptionsSnapshot.Reanalysis, 2);
    EXPECT_EQ(ended, 0);
    // With a program to start, the viewer ends.
    const std::string veska = program + "/VESKA4";
    std::ofstream(veska) << "#!/bin/sh\nexit 0\n";
    chmod(veska.c_str(), 0755);
    SnapshotOptions();
    model::Options.Value[13][1] += 1;
    ReloadOptions();
    EXPECT_EQ(OptionsSnapshot.Reanalysis, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(OptionsReload, TheOptionsCommandRereadsTheProjectsOptionsFile) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::string ops = model::Paths.ProjectBasePath + ".OPS";
    ASSERT_TRUE(rt::FileExists(ops));
    // Without the options program the command tells so, reads the file as it
    // was and redesigns nothing.
    const int runs = DesignRuns.BuildingRuns;
    responder.AnswerMsgBox(gui::vbOK);
    RunCommand(68);
    EXPECT_EQ(OptionsSnapshot.Mask, 0);
    EXPECT_EQ(DesignRuns.BuildingRuns, runs);
    // The options program's part, a changed slab option (line 9 value 5)
    // in the project's options file, then the command's read and reload.
    SnapshotOptions();
    const double before = model::Options.Value[9][5];
    demo::ReplaceOptionValues(ops, {{9, 5, std::to_string(static_cast<int>(before) + 1)}});
    model::ReadOptionsFile();
    EXPECT_EQ(model::Options.Value[9][5], static_cast<int>(before) + 1);
    ReloadOptions();
    EXPECT_EQ(OptionsSnapshot.Mask, 1);
    EXPECT_GT(DesignRuns.BuildingRuns, runs);
    // An option a window changed reaches the file before the options program
    // runs, so the read after it keeps the change.
    model::Options.Value[9][5] = static_cast<int>(before) + 2;
    model::OptionsWrite.OptionsChanged = 1;
    responder.AnswerMsgBox(gui::vbOK);
    RunCommand(68);
    EXPECT_EQ(model::OptionsWrite.OptionsChanged, 0);
    EXPECT_EQ(model::Options.Value[9][5], static_cast<int>(before) + 2);
}

}  // namespace
}  // namespace virmon::test

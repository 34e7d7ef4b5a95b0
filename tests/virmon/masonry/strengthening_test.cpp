// The concrete strengthening of masonry walls on their line members.

#include "virmon/masonry/strengthening.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/errors.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/commands/hand_over.h"
#include "virmon/masonry/piers.h"

namespace virmon {
namespace {

TEST(JacketCode, ThinnerFaceFirstAndTheSignForTheOrder) {
    struct Case {
        int t1, t2, code;
    };
    const Case cases[] = {{0, 0, 0}, {10, 15, 1015}, {15, 10, -1015}, {0, 7, 7}, {7, 0, -7}, {6, 6, 606}, {3, 5, 305}};
    for (const Case& c : cases) {
        EXPECT_EQ(JacketCode(c.t1, c.t2), c.code) << c.t1 << " " << c.t2;
        int a = -1, b = -1;
        common::ShotcreteLayers(c.code, a, b);
        EXPECT_EQ(a, c.t1) << c.code;
        EXPECT_EQ(b, c.t2) << c.code;
    }
}

// The demo project's jacketed masonry panel (3 and 5 cm of concrete), its
// masonry class's unit weight and the options' concrete unit weight, all as
// the readers leave them. A wall's line member holds the depth of the
// concrete beam over the wall in V9, its line load in hundredths in V4 and
// the side sign in V10.
class DemoMasonryJacket : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir));
        for (int k = 1; k <= model::Model.BeamCount && row == 0; ++k)
            if (model::Model.BeamTable[k].V25 != 0) row = k;
        ASSERT_GT(row, 0);
        const model::BeamEntry& e = model::Model.BeamTable[row];
        ASSERT_EQ(e.V25, 305);
        ASSERT_EQ(static_cast<int>(model::Model.MaterialTable[e.MaterialNumber].SteelClass), 6);
        unitWeight = model::Model.MaterialTable[e.MaterialNumber].V4;
        ASSERT_GT(unitWeight, 0);
        concrete = model::Options.ConcreteUnitWeight();
    }
    void TearDown() override {
        rt::CloseAll();
        MasonryPiers = MasonryPierState{};
        HandOvers.EndViewer = nullptr;
        model::SaveState = model::ProjectSaveState{};
    }
    // Piers of the wall table: (line member, required thickness) each.
    static void Piers(std::initializer_list<std::pair<int, int>> rows) {
        MasonryPiers = MasonryPierState{};
        for (const auto& [beam, required] : rows) {
            MasonryWallSegment g;
            g.BeamNo = beam;
            g.MinBc = required;
            MasonryPiers.MasonryWallTable.push_back(g);
            ++MasonryPiers.MasonryWallCount;
        }
    }
    model::BeamEntry& Wall() { return model::Model.BeamTable[row]; }
    // Sets the wall's sizes (cm), line load (t/m) and jacket code.
    void Shape(int b, int h, int d, double q, int jacket, int side = 0) {
        model::BeamEntry& e = Wall();
        e.Width = static_cast<std::int16_t>(b);
        e.Depth = static_cast<std::int16_t>(h);
        e.V9 = static_cast<std::int16_t>(d);
        e.V4 = static_cast<std::int16_t>(std::lround(q * 100));
        e.V25 = jacket;
        e.V10 = static_cast<std::int16_t>(side);
    }
    testing_support::TempFolder dir;
    int row = 0;
    double unitWeight = 0, concrete = 0;
};

TEST_F(DemoMasonryJacket, TheRequiredThicknessGoesToTheThinnerFace) {
    struct Case {
        const char* name;
        int jacket, offset, required;
        bool changed;
        int t1, t2;
    };
    const Case cases[] = {
        {"the jacket reaches it", 305, 0, 8, false, 3, 5},
        {"the jacket exceeds it", 305, 0, 6, false, 3, 5},
        {"first face thinner", 305, 0, 12, true, 15, 5},
        {"second face thinner", -305, 0, 12, true, 5, 15},
        {"equal faces, 6.5 to the even 6", 303, 0, 7, true, 6, 6},
        {"equal faces, 5.5 to the even 6", 202, 0, 7, true, 6, 6},
        {"bare wall: the second face", 0, 0, 9, true, 0, 9},
        {"bare wall, positive side sign: the second face", 0, 50, 9, true, 0, 9},
        {"bare wall, negative side sign: the first face", 0, -50, 9, true, 9, 0},
        // The side sign is no end code: -1 (a pinned end on a frame beam) is a negative sign.
        {"bare wall, side sign -1: the first face", 0, -1, 9, true, 9, 0},
        {"nothing required", 0, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        Shape(25, 300, 20, 15, c.jacket, c.offset);
        EXPECT_EQ(ApplyConcreteJacket(row, c.required), c.changed) << c.name;
        int t1 = -1, t2 = -1;
        common::ShotcreteLayers(Wall().V25, t1, t2);
        EXPECT_EQ(t1, c.t1) << c.name;
        EXPECT_EQ(t2, c.t2) << c.name;
        if (!c.changed) {
            EXPECT_EQ(Wall().V25, c.jacket) << c.name;
            EXPECT_EQ(Wall().V4, 1500) << c.name;
        }
    }
    // A bare wall's first face alone is a negative code.
    Shape(25, 300, 20, 15, 0, -50);
    ApplyConcreteJacket(row, 9);
    EXPECT_EQ(Wall().V25, -9);
}

TEST_F(DemoMasonryJacket, TheLineLoadCarriesTheNewJacket) {
    // 15 t/m with a 10 + 4 cm jacket: the old jacket's weight comes off, the
    // new one's goes on, the tie band's stays.
    Shape(25, 300, 20, 15, 1004);
    ASSERT_TRUE(ApplyConcreteJacket(row, 20));
    EXPECT_EQ(Wall().V25, 1024);
    const double band = concrete * 25 * 20 / 1e4;
    const double base = 15 - band - concrete * 14 * 300 / 1e4;
    EXPECT_EQ(Wall().V4, std::lround(100 * (concrete * 34 * 300 / 1e4 + base + band)));
    if (concrete == 2.5) {
        EXPECT_EQ(Wall().V4, 1650);
    }
}

TEST_F(DemoMasonryJacket, AWallLighterThanItsMasonryTakesTheMasonryWeight) {
    // 1 t/m less the tie band is below the masonry's own weight per metre.
    Shape(25, 320, 24, 1, 0);
    const double band = concrete * 25 * 24 / 1e4;
    const float own = static_cast<float>(unitWeight * 25 * (320 - 24) / 1e4);
    ASSERT_GT(own, 1 - band);
    ASSERT_TRUE(ApplyConcreteJacket(row, 8));
    EXPECT_EQ(Wall().V4, std::lround(100 * (concrete * 8 * 320 / 1e4 + own + band)));
}

TEST_F(DemoMasonryJacket, AConcreteMemberIsLeftAlone) {
    int concreteRow = 0;
    for (int k = 1; k <= model::Model.BeamCount && concreteRow == 0; ++k)
        if (model::Model.BeamTable[k].MaterialNumber == 0) concreteRow = k;
    ASSERT_GT(concreteRow, 0);
    const model::BeamEntry before = model::Model.BeamTable[concreteRow];
    EXPECT_FALSE(ApplyConcreteJacket(concreteRow, 10));
    EXPECT_EQ(model::Model.BeamTable[concreteRow].V25, before.V25);
    EXPECT_EQ(model::Model.BeamTable[concreteRow].V4, before.V4);
}

TEST_F(DemoMasonryJacket, ALoadBeyondSixteenBitsIsAnOverflow) {
    Shape(25, 500, 20, 320, 0);  // 320 + 11.25 t/m of jacket: 33125 hundredths
    try {
        ApplyConcreteJacket(row, 90);
        ADD_FAILURE() << "no overflow";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, 6);
    }
}

TEST_F(DemoMasonryJacket, EveryPierOfTheTablePutsItsThicknessOnItsWall) {
    Shape(25, 300, 20, 15, 305);
    // The second pier of the wall needs more than the first; once the first
    // has been given its 12 cm (3 + 12 and 5), the second's 10 is there.
    Piers({{row, 0}, {row, 12}, {row, 10}});
    std::int32_t changed = 0;
    ApplyMasonryConcreteJacket(changed);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Wall().V25, JacketCode(15, 5));
    // Nothing to do leaves the flag as the caller gave it.
    Piers({{row, 0}, {row, 8}});
    changed = 7;
    ApplyMasonryConcreteJacket(changed);
    EXPECT_EQ(changed, 7);
}

// The list button's strengthening with the demo's result files open.
class DemoStrengthening : public DemoMasonryJacket {
protected:
    void SetUp() override {
        DemoMasonryJacket::SetUp();
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::SaveState = model::ProjectSaveState{};
        HandOvers.EndViewer = [this] { ++ended; };
    }
    int ended = 0;
};

TEST_F(DemoStrengthening, NoWallChangedNothingIsSavedOrStarted) {
    Piers({{row, 8}});
    const std::string backup = model::BackupPath(model::Paths.ProjectPath);
    EXPECT_FALSE(StrengthenMasonryWalls());
    EXPECT_EQ(model::SaveState.ProjectModified, 0);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(rt::FileExists(backup));
}

TEST_F(DemoStrengthening, WithoutTheAnalysisProgramTheViewerStaysWithTheChangeUnsaved) {
    Piers({{row, 20}});
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    EXPECT_TRUE(StrengthenMasonryWalls());
    EXPECT_EQ(ended, 0);
    // The change is held for the next save.
    EXPECT_EQ(model::SaveState.ProjectModified, 1);
    EXPECT_EQ(Wall().V25, JacketCode(23, 5));
}

TEST_F(DemoStrengthening, TheProjectIsSavedBeforeTheAnalysisProgramTakesOver) {
    const std::string program = model::Paths.ProgramFolder + "/VESKA1";
    {
        std::ofstream out(program);
        out << "#!/bin/sh\nexit 0\n";
    }
    chmod(program.c_str(), 0755);
    Piers({{row, 20}});
    gui::DialogResponder answers;
    for (int i = 0; i < 3; ++i) answers.AnswerMsgBox(gui::vbOK);
    EXPECT_TRUE(StrengthenMasonryWalls());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(rt::FileExists(model::BackupPath(model::Paths.ProjectPath)));
    const std::int16_t load = Wall().V4;
    // The project text holds the new jacket and line load.
    const int wall = row;
    model::ResetProjectModel();
    model::ReadProjectText(model::Paths.ProjectPath);
    EXPECT_EQ(model::Model.BeamTable[wall].V25, JacketCode(23, 5));
    EXPECT_EQ(model::Model.BeamTable[wall].V4, load);
}

}  // namespace
}  // namespace virmon

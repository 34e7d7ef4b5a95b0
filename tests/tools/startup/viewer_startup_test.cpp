#include "virmon/startup/viewer_startup.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <QImage>

#include "platform/gui/dialogs.h"
#include "platform/rt/clock.h"
#include "platform/rt/paths.h"
#include "platform/rt/settings.h"
#include "startup_fixture.h"
#include "virmon/design/foundation_windows.h"
#include "model/results/ductility.h"
#include "model/project/project_lock.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "common/helpers/load_case_names.h"
#include "tools/demo/demo_seismic_variants.h"
#include "model/settings/viewer_settings.h"
#include "model/settings/options_write.h"

using namespace model;

namespace virmon::test {
namespace {

namespace fs = std::filesystem;

// Pixels of the plan picture in the colour the plan fills the columns of the
// drawn storey with.
int ColumnPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(250, 95, 20)) ++n;
    return n;
}

void AppendByte(const std::string& path) {
    std::ofstream(path, std::ios::binary | std::ios::app).put('\0');
}

class ViewerStartupTest : public StartupFixture {
protected:
    // The analysis results an hour older than anything the test saves: the
    // close then always finds the project text newer than its results.
    void AgeSeismicResults() {
        fs::last_write_time(data + "/DEMO.EAR", fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
};

TEST_F(ViewerStartupTest, ADemoProjectStartsOnTheFirstStoreysPlan) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_TRUE(responder.Asked().empty());
    ZovMain& w = *window;
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.ZovTopBar1.PROJE(), "PROJE : DEMO");
    EXPECT_EQ(w.StatusBar1.Panels(1).Text(), "CODE");
    EXPECT_EQ(w.StatusBar1.Panels(3).Text(), "GUCLU KOLON KONTROLU");
    EXPECT_FALSE(w.StatusBar1.Panels(2).Text().empty());
    // The demo's analysis is the product's own: the panel names the design code.
    EXPECT_NE(w.StatusBar1.Panels(2).Text().find("DesignCode:"), std::string::npos);
    ASSERT_EQ(w.ListKAT.ListCount(), Model.StoreyCount + 1);
    EXPECT_EQ(w.ListKAT.List(0), "\xC1\xC1");
    EXPECT_EQ(w.ListKAT.List(Model.StoreyCount), std::to_string(Model.StoreyCount));
    EXPECT_TRUE(w.Frame[1].Visible());
    EXPECT_FALSE(w.Frame[10].Visible());

    // The result files stay open and the project is this run's.
    EXPECT_TRUE(ResultFilesOpen());
    EXPECT_TRUE(HoldsProjectLock());
    EXPECT_EQ(rt::GetSetting(SettingsApp, "VIRMON", "ZOV4NAME", ""), "DEMO.ZO4");
    EXPECT_EQ(Startup.MemberRefLimit, 100000);

    // The first storey's plan is drawn with its columns.
    EXPECT_EQ(Model.CurrentStorey, 1);
    EXPECT_GE(PlanView.DrawCount, 2);
    EXPECT_GT(ColumnPixels(w.SCR.Image()), 50);
    EXPECT_EQ(MainState.MainViewState, 1);
    EXPECT_EQ(View3D.View3DOpened, 1);
    EXPECT_EQ(View3D.View3DReady, -1);
    EXPECT_EQ(View3D.Top, MainState.PlanScreenTop - 15);
    EXPECT_EQ(Capacity.WallCapacities.size(), 1u);
    EXPECT_EQ(SeismicReportRuns.SummaryRuns, SeismicResults.NoSeismicResults == 0 ? 1 : 0);
}

struct ArgumentRun {
    const char* argument;
    double startMode;
    bool foundationPanel;
    bool skipSummary;
    int memberChecks;  // runs of the whole-building member check
};

class StartArgumentRunTest : public StartupFixture, public ::testing::WithParamInterface<ArgumentRun> {};

TEST_P(StartArgumentRunTest, TheStartArgumentChoosesTheRuns) {
    const ArgumentRun& a = GetParam();
    gui::DialogResponder responder;
    ASSERT_EQ(Start(a.argument), StartOutcome::Started);
    ZovMain& w = *window;
    EXPECT_EQ(Startup.StartMode, a.startMode);
    EXPECT_EQ(Startup.SkipSummaryFlag != 0, a.skipSummary);
    EXPECT_EQ(w.Frame[10].Visible(), a.foundationPanel);
    EXPECT_EQ(w.Frame[1].Visible(), !a.foundationPanel);
    EXPECT_EQ(Model.CurrentStorey, a.foundationPanel ? -1 : 1);
    EXPECT_EQ(PlanView.FoundationViewByte, a.foundationPanel ? 1 : 0);
    EXPECT_EQ(BuildingChecks.MemberSectionRuns, a.memberChecks);
    const bool redesign = a.startMode > 0;
    EXPECT_EQ(DesignRuns.BuildingRuns > 0, redesign);
    if (redesign) {
        // A strong-column check that fails at start-up designs the columns again.
        const bool columnsAgain =
            Model.HighDuctility == 1.0f && a.startMode == 15 && CheckRuns.StrongColumnResult == 1;
        EXPECT_EQ(DesignRuns.RedesignMask, columnsAgain ? 4 : 15);
    }
    EXPECT_EQ(CheckRuns.StrongColumnRuns, Model.HighDuctility == 1.0f && a.startMode == 15 ? 1 : 0);
    const bool summary = !a.foundationPanel && !a.skipSummary && SeismicResults.NoSeismicResults == 0;
    EXPECT_EQ(SeismicReportRuns.SummaryRuns, summary ? 1 : 0);
    EXPECT_TRUE(Startup.StrongColumnText.empty());
    EXPECT_FALSE(w.SCRLabel1.Visible());
}

INSTANTIATE_TEST_SUITE_P(Arguments, StartArgumentRunTest,
                         ::testing::Values(ArgumentRun{"", 0, false, false, 1},
                                           ArgumentRun{"0", 0, false, false, 1},
                                           ArgumentRun{"15", 15, false, false, 2},
                                           ArgumentRun{"32", 0, true, false, 1},
                                           ArgumentRun{"64", 0, false, true, 1},
                                           ArgumentRun{"96", 0, true, true, 1},
                                           ArgumentRun{"47", 15, true, false, 1},
                                           ArgumentRun{"99", 15, false, false, 2},
                                           ArgumentRun{"x", 0, false, false, 1}));

struct ErrorLanguage {
    const char* language;
    const char* title;
    const char* text;
};

class StartupErrorTest : public StartupFixture, public ::testing::WithParamInterface<ErrorLanguage> {};

TEST_P(StartupErrorTest, AFailureShowsTheProcessingErrorAndEndsTheRun) {
    const ErrorLanguage& l = GetParam();
    rt::SaveSetting(SettingsApp, "Settings", "ZOVlanguage", l.language);
    // A project name without a point cannot give the project's paths.
    std::ofstream(data + "/WORKING", std::ios::trunc) << "\"DEMO\"\r\n";
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbOK);
    EXPECT_EQ(Start(), StartOutcome::Failed);
    ASSERT_EQ(responder.Asked().size(), 1u);
    const gui::DialogQuestion& q = responder.Asked()[0];
    EXPECT_EQ(q.title, l.title);
    EXPECT_EQ(q.prompt.rfind(l.text, 0), 0u) << q.prompt;
    EXPECT_EQ(q.buttons & gui::vbCritical, gui::vbCritical);
    EXPECT_FALSE(window->Visible());
    EXPECT_FALSE(ResultFilesOpen());
    EXPECT_FALSE(HoldsProjectLock());
}

INSTANTIATE_TEST_SUITE_P(Languages, StartupErrorTest,
                         ::testing::Values(ErrorLanguage{"0", "ZOV4 \xDD\xDE" "LEM HATASI", "Hata :5-"},
                                           ErrorLanguage{"1", "ZOV4 PROCESSING ERROR", "Error :5-"}));

TEST_F(ViewerStartupTest, AResultFileOfAWrongLengthEndsTheRunSilently) {
    for (const char* extension : {".BEA", ".COL"}) {
        SCOPED_TRACE(extension);
        const std::string path = data + "/DEMO" + extension;
        const std::string saved = dir.Read("data/DEMO" + std::string(extension));
        AppendByte(path);
        gui::DialogResponder responder;  // no answers: any message would fail
        EXPECT_EQ(Start(), StartOutcome::Stopped);
        EXPECT_TRUE(responder.Asked().empty());
        EXPECT_FALSE(window->Visible());
        EXPECT_FALSE(ResultFilesOpen());
        EXPECT_FALSE(HoldsProjectLock());
        dir.Write("data/DEMO" + std::string(extension), saved);
        window.reset();
        ResetStates();
        Startup.ExeFolder = program;
    }
}

TEST_F(ViewerStartupTest, AMissingCurrentProjectFileEndsTheRunSilently) {
    fs::remove(data + "/WORKING");
    gui::DialogResponder responder;
    EXPECT_EQ(Start(), StartOutcome::Stopped);
    EXPECT_TRUE(responder.Asked().empty());
    EXPECT_FALSE(window->Visible());
}

TEST_F(ViewerStartupTest, ASecondViewerOnTheSameProjectEndsSilently) {
    rt::SaveSetting(SettingsApp, "VIRMON", "ZOV4NAME", "OTHER.ZO4");
    const std::string lock = rt::ToOsPath(ProjectLockPath(data, "DEMO.ZO4"));
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    {
        gui::DialogResponder responder;
        EXPECT_EQ(Start(), StartOutcome::Stopped);
        EXPECT_TRUE(responder.Asked().empty());
        EXPECT_FALSE(window->Visible());
        EXPECT_FALSE(ResultFilesOpen());
        // The refused viewer takes nothing over.
        EXPECT_EQ(rt::GetSetting(SettingsApp, "VIRMON", "ZOV4NAME", ""), "OTHER.ZO4");
    }
    ::close(fd);
    window.reset();
    ResetStates();
    Startup.ExeFolder = program;
    gui::DialogResponder responder;
    EXPECT_EQ(Start(), StartOutcome::Started);
    EXPECT_TRUE(HoldsProjectLock());
}

TEST_F(ViewerStartupTest, TheNameAnEndedViewerLeftInTheSettingsRefusesNothing) {
    // The viewer started last stored this project's name and has ended since.
    rt::SaveSetting(SettingsApp, "VIRMON", "ZOV4NAME", "DEMO.ZO4");
    gui::DialogResponder responder;
    EXPECT_EQ(Start(), StartOutcome::Started);
}

TEST_F(ViewerStartupTest, StartedOnTheFoundationsTheCheckWindowFolds) {
    gui::DialogResponder responder;
    for (const auto& [argument, fold] : {std::pair{"32", 1}, std::pair{"0", 0}}) {
        SCOPED_TRACE(argument);
        window.reset();
        CloseViewerRun();
        ResetStates();
        Startup.ExeFolder = program;
        virmon::FoundationWindows.CheckWindowFold = 7;
        ASSERT_EQ(Start(argument), StartOutcome::Started);
        // Folding (1), or already folded when the window's timer ran during
        // the start with the pointer outside it (2); never folding (0).
        const int state = virmon::FoundationWindows.CheckWindowFold;
        if (fold == 1) {
            EXPECT_TRUE(state == 1 || state == 2) << state;
        } else {
            EXPECT_EQ(state, 0);
        }
    }
}

// The wall panels' soil results are worked out at the start when the
// report summary (".DRP") is missing, and also, with the summary there, when
// the program runs from the development folder ("VBZOV" in its path).
TEST_F(ViewerStartupTest, ThePanelSoilPassRunsWithoutTheSummaryOrFromTheDevelopmentFolder) {
    gui::DialogResponder responder;
    const std::string developer = dir.File("VBZOV");
    fs::create_directory_symlink(program, developer);
    const std::string summary = data + "/DEMO.DRP";
    const struct {
        const char* name;
        bool summaryThere;
        std::string folder;
        int runs;
    } cases[] = {
        {"no summary", false, program, 1},
        {"summary", true, program, 0},
        {"summary, development folder", true, developer, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        CloseViewerRun();
        ResetStates();
        Startup.ExeFolder = c.folder;
        if (c.summaryThere) {
            std::ofstream(summary) << "summary\r\n";
        } else {
            fs::remove(summary);
        }
        BuildingChecks = BuildingCheckState{};
        ASSERT_EQ(Start(), StartOutcome::Started);
        EXPECT_EQ(BuildingChecks.BeamWallUpdateRuns, c.runs);
        EXPECT_EQ(Startup.DevFolderFlag, c.folder == developer ? 1 : 0);
    }
}

TEST_F(ViewerStartupTest, AMissingFoundationProgramIsReportedAndTheViewerGoesOn) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    responder.AnswerMsgBox(gui::vbOK);
    SaveState.ProjectModified = 1;
    EXPECT_FALSE(StartFoundationProgram());
    ASSERT_EQ(responder.Asked().size(), 1u);
    EXPECT_NE(responder.Asked()[0].prompt.find("PODRIX"), std::string::npos);
    // Nothing was saved: the result files are still open.
    EXPECT_TRUE(ResultFilesOpen());
    EXPECT_FALSE(fs::exists(data + "/DEMO.BAK"));
}

TEST_F(ViewerStartupTest, TheFoundationProgramTakesOverAfterTheSave) {
    const std::string marker = dir.File("podrix-argument");
    {
        std::ofstream script(program + "/podrix");
        script << "#!/bin/sh\necho \"$1\" > '" << marker << "'\n";
    }
    fs::permissions(program + "/podrix", fs::perms::owner_all);
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    SaveState.ProjectModified = 1;
    EXPECT_TRUE(StartFoundationProgram());
    EXPECT_TRUE(responder.Asked().empty());
    EXPECT_FALSE(ResultFilesOpen());
    EXPECT_TRUE(fs::exists(data + "/DEMO.BAK"));
    for (int i = 0; i < 100 && !fs::exists(marker); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(dir.Read("podrix-argument"), "8\n");
}

TEST_F(ViewerStartupTest, ClosingTheMainWindowSavesAndReleasesTheProject) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    SaveState.ProjectModified = 1;
    Settings.LftFrmLock = 6;
    // The saved project text is newer than the analysis results now: the
    // close says that the project must be analysed again.
    AgeSeismicResults();
    responder.AnswerMsgBox(gui::vbOK);
    window->TopBarClose.RaiseClick();
    EXPECT_FALSE(window->Loaded());
    EXPECT_FALSE(window->Visible());
    EXPECT_TRUE(fs::exists(data + "/DEMO.BAK"));
    EXPECT_FALSE(ResultFilesOpen());
    EXPECT_FALSE(HoldsProjectLock());
    EXPECT_EQ(rt::GetSetting(SettingsApp, "VIRMON", "LftFrmLock", ""), "6");
    ASSERT_EQ(responder.Asked().size(), 1u);
    EXPECT_EQ(responder.Pending(), 0);
}

TEST_F(ViewerStartupTest, ClosingSavesTheChangedOptionsAndReleasesTheWindowState) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    Options.Value[12][8] = 33;
    OptionsWrite.OptionsChanged = 1;
    FeaDisplay.FeaMainViewState = 100;  // a finite-element view is open
    FeaDisplay.MainViewportLive = 1;    // in its viewport
    window->TopBarClose.RaiseClick();
    EXPECT_FALSE(window->Loaded());
    EXPECT_EQ(FeaDisplay.FeaMainViewState, 0);
    EXPECT_EQ(FeaDisplay.MainViewportLive, 0);
    EXPECT_FALSE(window->SCR.Enabled());
    EXPECT_EQ(OptionsWrite.OptionsChanged, 0);
    Options = OptionsState{};
    ReadOptionsFile();
    EXPECT_EQ(Options.OptionsFilePath, data + "/DEMO.OPS");
    EXPECT_DOUBLE_EQ(Options.Value[12][8], 33);
    EXPECT_TRUE(responder.Asked().empty());
}

TEST_F(ViewerStartupTest, BlankLinesBetweenTheSectionsAreSavedWithoutAWord) {
    // The analysis program left an empty line before every section marker.
    const std::string original = dir.Read("data/DEMO.ZO4");
    const auto gaps = [](const std::string& t) {
        int n = 0;
        for (std::size_t at = t.find("\r\n\r\n/"); at != std::string::npos; at = t.find("\r\n\r\n/", at + 1)) ++n;
        return n;
    };
    std::string text = original;
    for (std::size_t at = text.find("\r\n/"); at != std::string::npos; at = text.find("\r\n/", at + 4))
        if (text.compare(at + 2, 10, "/EndNotes/") != 0) text.insert(at, "\r\n");
    dir.Write("data/DEMO.ZO4", text + "\r\n");
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_TRUE(Model.ProjectTextComplete);
    SaveState.ProjectModified = 1;
    AgeSeismicResults();
    responder.AnswerMsgBox(gui::vbOK);  // the re-analysis warning of the close
    window->TopBarClose.RaiseClick();
    EXPECT_EQ(responder.Asked().size(), 1u);
    EXPECT_EQ(dir.Read("data/DEMO.BAK"), text + "\r\n");
    EXPECT_GT(gaps(text), gaps(original) + 20);
    EXPECT_EQ(gaps(dir.Read("data/DEMO.ZO4")), gaps(original));  // written without the gaps
}

TEST_F(ViewerStartupTest, APartlyReadProjectIsSavedWithItsRestAndTheEngineerIsTold) {
    std::string text = dir.Read("data/DEMO.ZO4");
    const std::size_t walls = text.find("/Walls/");
    ASSERT_NE(walls, std::string::npos);
    text.replace(walls, 7, "/Wals/");
    dir.Write("data/DEMO.ZO4", text);
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_FALSE(Model.ProjectTextComplete);
    responder.AnswerMsgBox(gui::vbOK);
    responder.AnswerMsgBox(gui::vbOK);  // the re-analysis warning of the close
    AgeSeismicResults();
    SaveState.ProjectModified = 1;
    window->TopBarClose.RaiseClick();
    ASSERT_EQ(responder.Asked().size(), 2u);
    EXPECT_NE(responder.Asked()[0].prompt.find(data + "/DEMO.ZO4"), std::string::npos);
    EXPECT_EQ(responder.Asked()[0].buttons & gui::vbInformation, gui::vbInformation);
    const std::string saved = dir.Read("data/DEMO.ZO4");
    const std::string rest = text.substr(walls);
    ASSERT_GT(saved.size(), rest.size());
    EXPECT_EQ(saved.substr(saved.size() - rest.size()), rest);
    EXPECT_NE(dir.Read("data/DEMO.ERR").find("THE REST KEPT AS IT WAS"), std::string::npos);
}

TEST_F(ViewerStartupTest, ARefusedSaveIsShownAndLoggedAndTheFileKept) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::string before = dir.Read("data/DEMO.ZO4");
    // The reading had stopped in the header: nothing can be written from the model.
    Model.ProjectTextComplete = false;
    Model.ProjectTextStopSection = 1;
    SaveState.ProjectModified = 1;
    responder.AnswerMsgBox(gui::vbOK);
    window->TopBarClose.RaiseClick();
    ASSERT_EQ(responder.Asked().size(), 1u);
    const gui::DialogQuestion& q = responder.Asked()[0];
    EXPECT_EQ(q.title, "PROJE KAYDI");
    EXPECT_NE(q.prompt.find("kaydedilmedi"), std::string::npos) << q.prompt;
    EXPECT_EQ(q.buttons & gui::vbExclamation, gui::vbExclamation);
    EXPECT_EQ(dir.Read("data/DEMO.ZO4"), before);
    EXPECT_FALSE(fs::exists(data + "/DEMO.BAK"));
    EXPECT_NE(dir.Read("data/DEMO.ERR").find("PROJECT NOT SAVED"), std::string::npos);
    EXPECT_FALSE(ResultFilesOpen());
}

// A file of the program folder that the start-up reads without a test ends
// it with the processing error, which names the file: the options when
// neither the project's own nor "ZOVCARD.OPS" exists, the code table (the
// options stop before the current project, which then cannot be opened),
// the unit prices and the isolator library. Each is "File not found", 53.
struct MissingProgramFile {
    const char* name;
    std::vector<const char*> removed;  // "data/..." or "program/..."
    const char* named;
};

class MissingProgramFileTest : public StartupFixture, public ::testing::WithParamInterface<MissingProgramFile> {};

TEST_P(MissingProgramFileTest, EndsTheStartWithTheProcessingErrorNamingIt) {
    const MissingProgramFile& c = GetParam();
    for (const char* f : c.removed) ASSERT_TRUE(fs::remove(dir.File(f))) << f;
    rt::SaveSetting(SettingsApp, "Settings", "ZOVlanguage", "1");
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbOK);
    EXPECT_EQ(Start(), StartOutcome::Failed);
    ASSERT_EQ(responder.Asked().size(), 1u);
    const gui::DialogQuestion& q = responder.Asked()[0];
    EXPECT_EQ(q.title, "ZOV4 PROCESSING ERROR");
    EXPECT_EQ(q.prompt.rfind("Error :53-", 0), 0u) << q.prompt;
    EXPECT_NE(q.prompt.find(program + "/" + c.named), std::string::npos) << q.prompt;
    EXPECT_EQ(q.buttons & gui::vbCritical, gui::vbCritical);
    EXPECT_FALSE(ResultFilesOpen());
    EXPECT_FALSE(HoldsProjectLock());
}

INSTANTIATE_TEST_SUITE_P(Demo, MissingProgramFileTest,
                         ::testing::Values(MissingProgramFile{"Options", {"data/DEMO.OPS", "program/ZOVCARD.OPS"}, "ZOVCARD.OPS"},
                                           MissingProgramFile{"CodeTable", {"program/ZOV4.COD"}, "ZOV4.COD"},
                                           MissingProgramFile{"Prices", {"program/FIYAT.BIL"}, "FIYAT.BIL"},
                                           MissingProgramFile{"Isolators", {"program/ISOLATOR.DAT"}, "ISOLATOR.DAT"}),
                         [](const ::testing::TestParamInfo<MissingProgramFile>& i) { return std::string(i.param.name); });

// With every file there the start says nothing.
TEST_F(ViewerStartupTest, WithEveryProgramFileNothingIsSaid) {
    gui::DialogResponder quiet;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_TRUE(quiet.Asked().empty());
}

TEST_F(ViewerStartupTest, ARejectedCurrentProjectNameIsNamedInTheMessage) {
    rt::SaveSetting(SettingsApp, "Settings", "ZOVlanguage", "1");
    std::ofstream(data + "/WORKING", std::ios::trunc) << "\"../other/DEMO.ZO4\"\r\n";
    Paths = ProjectPaths{};  // a new run knows no project yet
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbOK);
    EXPECT_EQ(Start(), StartOutcome::Failed);
    ASSERT_EQ(responder.Asked().size(), 1u);
    const std::string& prompt = responder.Asked()[0].prompt;
    EXPECT_NE(prompt.find("../other/DEMO.ZO4"), std::string::npos) << prompt;
    EXPECT_NE(prompt.find("not a plain file name"), std::string::npos) << prompt;
}

// A demo project assessed as an existing building (option bit 1), with the
// assessment method 1 and level 2 in the first column design record and
// performance codes in the member records.
class PerformanceMarkTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        const std::string project = data + "/DEMO.ZO4";
        ResetProjectModel();
        ReadProjectTextFile(project);
        Model.OptionBits = 1;
        WriteProjectText(project);
        columns = Model.ColumnCount;
        beams = Model.BeamCount;

        VerticalRebarRecord design;
        rt::Open(VerticalRebarFileNo, data + "/DEMO.SMX", rt::OpenMode::Random, VerticalRebarRecordLength);
        rt::Get(VerticalRebarFileNo, 1, design);
        design.Set(VerticalRebarRecord::BuildingValue, 102);
        rt::Put(VerticalRebarFileNo, 1, design);
        rt::Close(VerticalRebarFileNo);
        VerticalMemberRecord column;
        rt::Open(ColumnFileNo, data + "/DEMO.COL", rt::OpenMode::Random, VerticalMemberRecordLength);
        rt::Get(ColumnFileNo, 1, column);
        column.Set(VerticalMemberRecord::MemberPerformance, int16_t{23});
        rt::Put(ColumnFileNo, 1, column);
        rt::Close(ColumnFileNo);
        BeamRecord beam;
        rt::Open(BeamFileNo, data + "/DEMO.BEA", rt::OpenMode::Random, BeamRecordLength);
        rt::Get(BeamFileNo, 2, beam);
        beam.Set(BeamRecord::MemberPerformance, int16_t{14});
        rt::Put(BeamFileNo, 2, beam);
        rt::Close(BeamFileNo);
        ResetProjectModel();
    }
    int32_t columns = 0, beams = 0;
};

TEST_F(PerformanceMarkTest, MembersTakeTheUnitsOfTheirPerformanceCodes) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(Model.OptionBit1, 1);
    EXPECT_EQ(Ductility.AssessmentMethod, 1);
    EXPECT_EQ(Ductility.PerformanceLevel, 2);
    EXPECT_FALSE(Ductility.PerformanceTargetText.empty());
    // Linear assessment: only the units digit marks the member.
    EXPECT_EQ(Model.ColumnTable[1].PerformanceMark, 3);
    EXPECT_EQ(Model.ColumnTable[2].PerformanceMark, 0);
    EXPECT_EQ(Model.BeamTable[2].PerformanceMark, 4);
    EXPECT_EQ(Model.ColumnTotal, columns);
    EXPECT_EQ(Model.BeamCount, beams);
}

struct Reminder {
    const char* argument;
    const char* shownCount;  // "PlakMonOpsSa" stored
    bool today;              // "PlakMonOpsDay" is today
    bool shown;
};

// A one-storey building of one row of bays (three slabs) with a flat-slab
// strip beside each bay's beam (three strips), its seismic loads carried by
// structural walls: as many strips as slabs keep the slab reinforcement
// reminder of the beamless wall system.
class SlabRebarReminderTest : public StartupFixture, public ::testing::WithParamInterface<Reminder> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.storeys = 1;
        spec.baysY = 1;
        spec.flatSlabStrips = true;
        return spec;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        const std::string project = data + "/DEMO.ZO4";
        ResetProjectModel();
        ReadProjectTextFile(project);
        Model.Setting10_7 = 2;  // high-ductility walls with openings
        WriteProjectText(project);
        ResetProjectModel();
    }
};

TEST_P(SlabRebarReminderTest, TheSlabRebarOptionsAreOfferedThreeTimesADay) {
    const Reminder& r = GetParam();
    const int today = rt::Now().day;
    rt::SaveSetting(SettingsApp, "VIRMON", "PlakMonOpsSa", r.shownCount);
    rt::SaveSetting(SettingsApp, "VIRMON", "PlakMonOpsDay", std::to_string(r.today ? today : today % 28 + 1));
    gui::DialogResponder responder;
    ASSERT_EQ(Start(r.argument), StartOutcome::Started);
    ASSERT_EQ(StructuralSystem.BeamlessWallSystemFlag, 1.0);
    EXPECT_EQ(StructuralSystem.TwoStageSeismicFlag, 1);
    EXPECT_EQ(RebarOptions.Plak2DonShown, r.shown ? 1 : 0);
    if (r.shown) {
        EXPECT_EQ(RebarOptions.Plak2DonLeft, 660);
        EXPECT_EQ(RebarOptions.Plak2DonTop, 1200);
        EXPECT_EQ(RebarOptions.Plak2DonHeight, 4695);
    }
    EXPECT_EQ(rt::GetSetting(SettingsApp, "VIRMON", "PlakMonOpsDay", ""), std::to_string(today));
}

INSTANTIATE_TEST_SUITE_P(Days, SlabRebarReminderTest,
                         ::testing::Values(Reminder{"", "2", true, true},     // third showing today
                                           Reminder{"", "3", true, false},    // shown three times today
                                           Reminder{"", "3", false, true},    // a new day starts the count again
                                           Reminder{"15", "3", true, true})); // the automatic run starts it again

// The demo's wall system under TBDY2018 with its first-stage results: the
// seismic analysis ran in two stages, so a wall's load cases list the first
// stage; its beams keep the slab reinforcement reminder away.
class FirstStageStartupTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.structuralWalls = true;
        spec.firstStage = true;
        spec.seismicCode = demo::SeismicCodeByName("TBDY2018");
        return spec;
    }
};

TEST_F(FirstStageStartupTest, TheWallsListTheFirstStageSeismicCases) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(StructuralSystem.TwoStageSeismicFlag, 1);
    EXPECT_EQ(StructuralSystem.BeamlessWallSystemFlag, 0.0);
    int wall = 0;
    for (int c = 1; c <= Model.ColumnTotal && wall == 0; ++c) {
        rt::Get(ColumnFileNo, c, WorkBuffers.Vertical[0]);
        if (WorkBuffers.Vertical[0].Get(VerticalMemberRecord::WallDirection) != 0) wall = c;
    }
    ASSERT_GT(wall, 0);
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = wall;
    common::LoadCaseNames();
    int firstStage = 0;
    for (int r = 1; r <= common::LoadCaseTable.RowCount; ++r)
        if (common::LoadCaseTable.CaseIndex[r] == 16 || common::LoadCaseTable.CaseIndex[r] == 17) ++firstStage;
    EXPECT_EQ(firstStage, 2);
}

// The demo's frame system over beams and slabs: one seismic stage and no
// slab reinforcement reminder.
TEST_F(ViewerStartupTest, AFrameSystemIsOfferedNoSlabRebarOptions) {
    rt::SaveSetting(SettingsApp, "VIRMON", "PlakMonOpsSa", "0");
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(StructuralSystem.BeamlessWallSystemFlag, 0.0);
    EXPECT_EQ(StructuralSystem.TwoStageSeismicFlag, 0);
    EXPECT_EQ(RebarOptions.Plak2DonShown, 0);
}

}  // namespace
}  // namespace virmon::test

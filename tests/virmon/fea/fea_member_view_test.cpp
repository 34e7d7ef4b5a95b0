// The member finite-element view on the demo's model: the component chosen
// for a slab, the fly-in's zoom windows with the animation option on and
// off and after a step, the beam's sweep and strip, the column's load
// case, the remembered camera, the picture's lists; and the picture itself
// (its band colours, and a copy written for a look by eye).

#include "virmon/fea/member_view.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdlib>

#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/fea_model_file.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/controls_lists.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/program_folder.h"
#include "virmon/startup/startup_state.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_results.h"
#include "virmon/commands/command_state.h"
#include "virmon/design/slab_design.h"
#include "virmon/fea/beam_strip_animation.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_services.h"
#include "virmon/fea/fea_view_lists.h"
#include "virmon/fea/main_viewport.h"
#include "virmon/fea/member_strip_grid.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {
namespace {

class MemberViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::FeaModel = model::FeaModelTables{};
        FeaDisplay = FeaDisplayState{};
        FeaViews = FeaViewStateValues{};
        MainState = MainWindowState{};
        Commands = CommandStateValues{};
        MemberView = MemberViewValues{};
        BeamView = BeamViewValues{};
        StripGrid = StripGridState{};
        // The main window first: it starts from an empty model.
        virmon::Startup.ExeFolder = testing_support::ProgramFolderWithoutProject(dir);
        main = std::make_unique<ZovMain>();
        main->Show();
        main->OglScr.Move(0, 0, 480, 360);
        main->OglScr.SetVisible(true);
        gui::DoEvents();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-strips"}));
        model::Settings = model::ViewerSettings{};
        std::int32_t failed = 9;
        ReadFeaModel(failed);
        ASSERT_EQ(failed, 0);
        model::ResultFiles.FeaResultsFlag = 1;
        SetFeaViewLists({"1.(G+G+G+G)", "2.(Q+Q+Q+Q)", "3", "4", "5", "6", "7", "8", "X+", "X-", "Y+", "Y-", "13", "14", "15"},
                        {"M11 Plate moment", "M22 Plate moment", "Q12", "N11", "N22", "M12 Plate moment"});
    }
    void TearDown() override {
        ReleaseFeaViewport();
        OglSurface.OglEkr.reset();
        main.reset();
        model::FeaModel = model::FeaModelTables{};
        rt::Files.CloseAll();
    }
    void Open(int kind, std::int32_t index) {
        MainState.CurrentMemberKind = kind;
        MainState.CurrentMemberNumber = index;
        ShowMemberFeaView();
    }
    // Pixels of the picture near each band colour; the number of bands seen.
    int BandsSeen() const {
        const QImage img = main->OglScr.Image();
        int banded = 0;
        for (int b = 0; b <= 10; ++b) {
            const auto& c = FeaDisplay.FeaBandColour[b];
            int count = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor p = img.pixelColor(x, y);
                    if (std::abs(p.red() - c[0]) <= 40 && std::abs(p.green() - c[1]) <= 40 && std::abs(p.blue() - c[2]) <= 40) ++count;
                }
            if (count > 100) ++banded;
        }
        return banded;
    }
    void Keep(const char* name) const {
        if (const char* d = std::getenv("ZOV_TEST_PICTURES")) main->OglScr.Image().save(QString::fromUtf8(d) + "/" + name);
    }
    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> main;
};

TEST_F(MemberViewTest, SlabComponentFollowsItsDirectionRibsAndSpans) {
    model::FloorEntry& e = model::Model.FloorTable[1];
    model::SlabResultRecord& r = SlabDesign.Work.Result;
    struct Case {
        const char* Name;
        int Code, Kind, Ribs;
        float SpanX, SpanY;
        int Component;
        bool Ribbed;
    };
    const Case cases[] = {
        {"direction 1: M11", 1, 0, 0, 6.0f, 4.2f, 1, false},
        {"direction 2: M22", 2, 0, 0, 4.2f, 6.0f, 2, false},
        {"two-way, first value smaller: M11", 0, 0, 0, 4.2f, 6.0f, 1, false},
        {"two-way, first value larger: M22", 0, 0, 0, 6.0f, 4.2f, 2, false},
        {"two-way, equal values: M11", 0, 0, 0, 5.0f, 5.0f, 1, false},
        {"ribbed: My", 1, 0, 1, 5.0f, 5.0f, 9, true},
        {"ribs of another slab kind do not count", 1, 2, 1, 5.0f, 5.0f, 1, false},
        {"direction 3: N22, also ribbed", 3, 0, 1, 5.0f, 5.0f, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        e.V5 = static_cast<std::int16_t>(c.Code);
        e.V25 = static_cast<std::uint8_t>(c.Kind);
        e.V7 = e.V8 = e.V13 = static_cast<std::int16_t>(c.Ribs);
        r.Set(model::SlabResultRecord::SpanX, c.SpanX);
        r.Set(model::SlabResultRecord::SpanY, c.SpanY);
        bool ribbed = false;
        EXPECT_EQ(SlabViewComponent(1, ribbed), c.Component);
        EXPECT_EQ(ribbed, c.Ribbed);
    }
    EXPECT_EQ(ColumnViewLoadCase(4.3f, 4.2f), 9);
    EXPECT_EQ(ColumnViewLoadCase(-1.19f, 3.88f), 11);
    EXPECT_EQ(ColumnViewLoadCase(2, -2), 11);
}

TEST_F(MemberViewTest, SlabViewFliesInOnlyWithTheOptionAndNotWhenStepping) {
    model::FloorEntry& e = model::Model.FloorTable[1];
    e.V5 = 2;
    e.V7 = e.V8 = e.V13 = 0;
    struct Case {
        const char* Name;
        int Option, Previous;
        int Zooms;
        bool Paused;
    };
    const Case cases[] = {
        {"option off: one zoom onto the box", 0, 0, 1, false},
        {"option on: a pause, then ten frames", 1, 0, 10, true},
        {"reached by stepping: no animation", 1, 3, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        model::Settings.FeaSlabMovieOps = c.Option;
        Commands.PreviousMember.Number = c.Previous;
        Open(1, 1);
        EXPECT_EQ(MemberView.ZoomCalls, c.Zooms);
        EXPECT_EQ(MemberView.FlyInPaused, c.Paused);
        EXPECT_EQ(FeaDisplay.FeaMainViewState, 100);
        EXPECT_EQ(FeaDisplay.FeaComponent, 2);
        EXPECT_EQ(FeaDisplay.FeaLegendComponent, 2);
        EXPECT_EQ(FeaDisplay.FeaViewStorey, model::Model.FloorTable[1].Number / model::Model.SlabDivisor);
        ASSERT_TRUE(FeaCombo1() && FeaCombo2());
        EXPECT_TRUE(FeaCombo1()->Visible());
        EXPECT_TRUE(FeaCombo2()->Visible());
        EXPECT_EQ(FeaCombo2()->ListIndex(), 1);
        EXPECT_EQ(MemberView.FeaLastView[0], 1);
        EXPECT_EQ(MemberView.FeaLastView[2], 2);
        ASSERT_TRUE(OglSurface.OglEkr);
        EXPECT_GT(OglSurface.OglEkr->m_OGLListSA, 3);
    }
    EXPECT_GE(BandsSeen(), 3);
    Keep("member_view_slab.png");
}

TEST_F(MemberViewTest, TheReadyViewTakesTheSurfacesWheelAndARightClickClosesIt) {
    Open(1, 1);
    ASSERT_EQ(MainState.OglViewMode, 100);
    ASSERT_TRUE(OglSurface.OglEkr && FeaCombo1());
    // The wheel over the load-case list zooms the view as over the picture.
    OglSurface.OglViewChanged = 0;
    int notch = -120, shift = 0;
    float x = 5, y = 5;
    FeaCombo1()->OnMouseWheel(notch, shift, x, y);
    EXPECT_EQ(OglSurface.OglViewChanged, 2);
    // A right press and release within 4 pixels ends the view and its viewport.
    OglSurfaceMouseDown(*main, 2, 100, 100);
    OglSurfaceMouseUp(*main, 2, 0, 103, 97);
    EXPECT_EQ(MainState.OglViewMode, 0);
    EXPECT_EQ(FeaDisplay.FeaMainViewState, 0);
    EXPECT_EQ(FeaDisplay.MainViewportLive, 0);
    EXPECT_FALSE(OglSurface.OglEkr);
    EXPECT_FALSE(main->OglScr.Visible());
}

TEST_F(MemberViewTest, SteppingToASlabOfTheSameStoreyStartsFromTheRememberedCamera) {
    model::Settings.FeaSlabMovieOps = 1;
    model::Model.FloorTable[1].V5 = 1;
    model::Model.FloorTable[2].V5 = 1;
    Commands.PreviousMember.Number = 1;
    Open(1, 1);
    const auto stored = MemberView.FeaLastView;
    // The set-up's direction (0, 1.5, 1) is kept rounded: (0, 2, 1).
    EXPECT_EQ(stored[4], 0);
    EXPECT_EQ(stored[5], 2);
    EXPECT_EQ(stored[6], 1);
    Open(1, 2);
    EXPECT_FLOAT_EQ(FeaDisplay.FeaViewCamera.EyeY, 2.0f);
    EXPECT_FLOAT_EQ(FeaDisplay.FeaViewCamera.ModelYaricap, static_cast<float>(stored[3]));
    // Another storey: the set-up's own camera.
    MemberView.FeaLastView[1] = stored[1] + 1;
    Open(1, 2);
    EXPECT_FLOAT_EQ(FeaDisplay.FeaViewCamera.EyeY, 1.5f);
}

TEST_F(MemberViewTest, BeamViewSweepsThenDrawsItsStrip) {
    // A beam of the second family (along X) starts the sweep at a right angle.
    std::int32_t beam = 0;
    for (std::int32_t b = 1; b <= model::Model.BeamCount && beam == 0; ++b)
        if (model::Model.BeamTable[b].LineAxis >= 2000 && BeamStripRecord(b) > 0) beam = b;
    ASSERT_GT(beam, 0);
    model::WorkBuffers.Beam[0].Set(model::BeamRecord::LeftMoment, 1, 2.5f);
    model::Settings.FeaSlabMovieOps = 1;
    Open(2, beam);
    EXPECT_EQ(FeaDisplay.FeaComponent, 2);
    EXPECT_FLOAT_EQ(BeamView.BaseAngle, 3.14159265f / 2);
    EXPECT_EQ(BeamView.SweepFrames, SweepFrameCount(BeamView.BuildMs));
    EXPECT_TRUE(BeamView.StripAnimated);
    EXPECT_TRUE(BeamView.StripFinal);
    EXPECT_EQ(FeaDisplay.FeaMomentRotation, 0);
    EXPECT_FLOAT_EQ(FeaDisplay.FeaMomentAngle, BeamView.Theta);
    EXPECT_EQ(FeaDisplay.FeaMainViewState, 100);
    EXPECT_FALSE(FeaCombo1()->Visible());
    EXPECT_FALSE(FeaCombo2()->Visible());
    EXPECT_EQ(MemberView.ZoomCalls, 10);
    // The eye ended on the beam's side, a little above it.
    EXPECT_FLOAT_EQ(FeaDisplay.FeaViewCamera.EyeY, 0.8f);
    EXPECT_EQ(MemberView.FeaLastView[5], 1);
    Keep("member_view_beam.png");

    // Option off: the final picture at once, no sweep.
    model::Settings.FeaSlabMovieOps = 0;
    Open(2, beam);
    EXPECT_EQ(BeamView.SweepFrames, 0);
    EXPECT_FALSE(BeamView.StripAnimated);
    EXPECT_TRUE(BeamView.StripFinal);
    EXPECT_EQ(MemberView.ZoomCalls, 1);
}

// The end-moment labels of the strip's final picture are the two first
// values of the moment series of the beam's record as its result sheet read
// it from the ".BEA" file: stored 2.5 and -1.25 t·m, labelled "2.500" and
// "-1.250" in t units; a record another member left in the design buffer
// does not show.
TEST_F(MemberViewTest, StripLabelsTheEndMomentsOfTheBeamsOwnRecord) {
    std::int32_t beam = 0;
    for (std::int32_t b = 1; b <= model::Model.BeamCount && beam == 0; ++b)
        if (BeamStripRecord(b) > 0) beam = b;
    ASSERT_GT(beam, 0);
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    model::ResultFiles.FeaResultsFlag = 1;
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, beam, r);
    r.Set(model::BeamRecord::LeftMoment, 1, 2.5f);
    r.Set(model::BeamRecord::RightMoment, 1, -1.25f);
    rt::Put(model::BeamFileNo, beam, r);
    const model::OptionsState saved = model::Options;
    model::Options.Value[3][1] = 0;  // moments in t
    beam::BeamResults(beam, 0);
    model::WorkBuffers.Beam[0].Set(model::BeamRecord::LeftMoment, 1, 7.0f);
    model::WorkBuffers.Beam[0].Set(model::BeamRecord::RightMoment, 1, 7.0f);
    model::Settings.FeaSlabMovieOps = 0;
    Open(2, beam);
    ASSERT_TRUE(BeamView.StripFinal);
    EXPECT_EQ(BeamView.EndLabels[0], "2.500");
    EXPECT_EQ(BeamView.EndLabels[1], "-1.250");
    model::Options = saved;
}

// Ticking the animation box over a ready finite-element view of a beam
// animates it only for a slab beam (a beam-table entry above BeamCount); a
// beam proper is left as it stands. Either way the choice is saved.
TEST_F(MemberViewTest, TheAnimationBoxAnimatesOnlyASlabBeam) {
    const std::int32_t beams = model::Model.BeamCount;
    ASSERT_GE(beams, 1);
    model::Settings.FeaSlabMovieOps = 0;
    Open(2, 1);
    ASSERT_EQ(FeaDisplay.FeaMainViewState, 100);
    struct Case {
        std::int32_t member;
        bool animated;
    };
    // The demo has no slab beams: the last beam stands for one once the
    // count of beams proper is lowered below it.
    for (const Case& c : {Case{1, false}, Case{beams, false}, Case{beams, true}}) {
        if (c.animated) model::Model.BeamCount = beams - 1;
        SetFeaMainViewState(100);
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = c.member;
        MemberView.ZoomCalls = -1;  // the view, when built again, starts this at 0
        main->FeaSlabMovie.SetValue(gui::vbUnchecked);
        main->FeaSlabMovie.SetValue(gui::vbChecked);
        EXPECT_EQ(model::Settings.FeaSlabMovieOps, 1) << c.member;
        EXPECT_EQ(MemberView.ZoomCalls != -1, c.animated) << c.member;
    }
    model::Model.BeamCount = beams;
}

TEST_F(MemberViewTest, ColumnViewTakesN22AndTheSeismicCaseOfItsLongSide) {
    Open(3, 1);
    EXPECT_EQ(FeaDisplay.FeaMainViewKind, 4);
    EXPECT_EQ(FeaDisplay.FeaComponent, 5);
    // The demo's columns are square: the widened diagonal chord runs as much
    // along X as along Y, which gives the Y case.
    const model::ColumnEntry& c = model::Model.ColumnTable[1];
    EXPECT_EQ(FeaDisplay.FeaLoadCase, c.SizeX == c.SizeY ? 11 : FeaDisplay.FeaLoadCase);
    EXPECT_EQ(FeaCombo1()->ListIndex(), FeaDisplay.FeaLoadCase - 1);
    EXPECT_EQ(FeaCombo2()->ListIndex(), 4);
    EXPECT_EQ(MemberView.ZoomCalls, 1);
    EXPECT_FALSE(main->FeaSlabMovie.Visible());
    EXPECT_EQ(FeaDisplay.FeaMainViewState, 100);
}

// The main window starts on its analysis results page, and a column view
// (always N22) opened before the finite-element window was ever shown reads
// that page from the top bar: the fill colours 0..10 come out reversed, 0
// taking entry 10 (255, 100, 100) and 10 taking entry 0 (40, 70, 220), 1
// taking entry 9 (255, 80, 60); entry 11 (255, 100, 100) stays.
TEST_F(MemberViewTest, AColumnViewOnTheResultsPageReversesTheN22Colours) {
    ASSERT_EQ(main->ZovTopBar1.TabPage(), 1);
    ASSERT_EQ(FeaDisplay.TopBarPage, 0);  // the finite-element window never opened
    Open(3, 1);
    ASSERT_EQ(FeaDisplay.FeaComponent, 5);
    EXPECT_EQ(FeaDisplay.FeaBandColour[0], (std::array<std::int32_t, 3>{255, 100, 100}));
    EXPECT_EQ(FeaDisplay.FeaBandColour[1], (std::array<std::int32_t, 3>{255, 80, 60}));
    EXPECT_EQ(FeaDisplay.FeaBandColour[10], (std::array<std::int32_t, 3>{40, 70, 220}));
    EXPECT_EQ(FeaDisplay.FeaBandRgb[10], 40 + 256 * 70 + 65536 * 220);
}

// The load case follows the column's longest chord widened 2 m to each side.
// By hand: 60 x 30 cm (long side along X), the diagonal from (-0.3, -0.15)
// to (0.3, 0.15), n = (0.447, -0.894): the widened ends lie 1.19 apart in X
// and 3.88 in Y, the Y case. A 6 m x 30 cm wall: n = (0.050, -0.999), 5.80
// in X against 4.30 in Y, the X case. 30 x 60 cm: 3.28 in X against 2.39.
TEST_F(MemberViewTest, AColumnViewTakesTheSeismicCaseAcrossItsWidenedLongestChord) {
    struct Case {
        std::int16_t SizeX, SizeY;
        int LoadCase;
    };
    const Case cases[] = {{60, 30, 11}, {600, 30, 9}, {30, 60, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.SizeX) + " x " + std::to_string(c.SizeY));
        model::ColumnEntry& e = model::Model.ColumnTable[1];
        e.SizeX = c.SizeX;
        e.SizeY = c.SizeY;
        model::Model.NodeTable[e.Number - (e.Number / model::Model.ColumnDivisor) * model::Model.ColumnDivisor].Angle = 0;
        Open(3, 1);
        EXPECT_EQ(FeaDisplay.FeaLoadCase, c.LoadCase);
        EXPECT_EQ(FeaCombo1()->ListIndex(), c.LoadCase - 1);
    }
}

TEST_F(MemberViewTest, ListsAnswerOnlyAReadyViewAndRedrawIt) {
    model::Model.FloorTable[1].V5 = 1;
    Open(1, 1);
    const std::int32_t storey = model::Model.CurrentStorey;
    // Picking the second case redraws the storey of the view.
    FeaCombo1()->SetListIndex(1);
    EXPECT_EQ(FeaDisplay.FeaLoadCase, 2);
    EXPECT_EQ(model::Model.CurrentStorey, storey);
    FeaCombo2()->SetListIndex(1);
    EXPECT_EQ(FeaDisplay.FeaComponent, 2);
    // While a view is being built the lists change nothing.
    SetFeaMainViewState(5);
    FeaCombo1()->SetListIndex(3);
    EXPECT_EQ(FeaDisplay.FeaLoadCase, 2);
}

// A case picked on the picture's first list (from 0) is, plus 1, the
// combination the main window shows (the joint read-out tests it, and a
// right click going back looks for 16) as well as the case the view draws;
// the second list sets only the component. The current storey is the
// view's own while it is drawn and is given back after either list.
TEST_F(MemberViewTest, APickedCaseIsTheWindowsCombinationAndTheStoreyIsGivenBack) {
    model::Model.FloorTable[1].V5 = 1;
    Open(1, 1);
    ASSERT_EQ(FeaDisplay.FeaMainViewState, 100);
    const std::int32_t storey = model::Model.CurrentStorey;
    FeaDisplay.FeaViewStorey = storey + 1;
    for (const int item : {1, 4, 14}) {
        MainState.CombinationCode = 0;
        FeaCombo1()->SetListIndex(item);
        EXPECT_EQ(MainState.CombinationCode, item + 1) << item;
        EXPECT_EQ(FeaDisplay.FeaLoadCase, item + 1) << item;
        EXPECT_EQ(model::Model.CurrentStorey, storey) << item;
    }
    FeaCombo2()->SetListIndex(2);
    EXPECT_EQ(FeaDisplay.FeaComponent, 3);
    EXPECT_EQ(MainState.CombinationCode, 15);
    EXPECT_EQ(model::Model.CurrentStorey, storey);
}

}  // namespace
}  // namespace virmon

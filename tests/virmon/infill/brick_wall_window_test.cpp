// The brick wall window on the analysed infill walls of the demo project,
// read through the real readers: the wall records of a beam and of a wall of
// the plan, the model built from a record (sizes, moduli, openings), the nine
// texts, the window opened by command 82 and by a click on a wall, its
// toggle, and its closing by the main window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_results.h"
#include "virmon/infill/brick_wall_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/startup/startup_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/fill_brushes.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace {

using WR = model::WallMemberRecord;
using WF = model::WallMemberRecord;

class BrickWallWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--infill-wall-analysis"}));
        // The wall-direction file has a row per storey.
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, model::Model.StoreyCount};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        virmon::MainState = virmon::MainWindowState{};
        virmon::ToolWindows = virmon::ToolWindowState{};
    }
    void TearDown() override {
        virmon::UnloadInfillWallWindow();
        rt::CloseAll();
    }
    static WR Record(int32_t n) {
        WR r;
        rt::Get(model::WallMemberFileNo, n, r);
        return r;
    }
    // The first beam with a wall record and a window in its wall.
    static int32_t WindowedBeam(int32_t& record) {
        for (int k = 1; k <= 20000 && model::Model.OpeningTable[k].V1 != 0; ++k) {
            const model::OpeningEntry& o = model::Model.OpeningTable[k];
            int32_t cls = 0;
            if (o.V2 == 1 && (record = virmon::WallRecordOfMember(2, o.V1, cls)) > 0) return o.V1;
        }
        return 0;
    }
    testing_support::TempFolder dir;
};

TEST_F(BrickWallWindow, TheWallRecordsOfBeamsAndWallsAreFound) {
    ASSERT_GE(model::ResultFiles.WallMemberRecordCount, 2);
    // The garden wall of the plan is record 1 through its wall table entry.
    int garden = 0;
    for (int w = 1; w <= 10001 && model::Model.WallTable[w].V6 != 0; ++w) garden = w;
    int32_t cls = -1;
    EXPECT_EQ(virmon::WallRecordOfMember(14, garden, cls), 1);
    EXPECT_EQ(Record(1).Get(WR::PlacementKind), 0);
    // Its frame's concrete is the wall entry's material (the demo's C30 set).
    EXPECT_GE(cls, 1);
    EXPECT_EQ(cls, model::Model.WallTable[garden].V11);
    EXPECT_FLOAT_EQ(model::Model.MaterialTable[cls].MaterialConcreteStrength, 300);
    // A beam's record names the beam; its concrete class is the beam's.
    int32_t record = 0;
    const int32_t beam = WindowedBeam(record);
    ASSERT_GT(beam, 0);
    EXPECT_EQ(Record(record).Get(WR::Member), beam);
    EXPECT_EQ(Record(record).Get(WR::PlacementKind), 1);
    virmon::WallRecordOfMember(2, beam, cls);
    EXPECT_EQ(cls, model::Model.BeamTable[beam].MaterialNumber);
    // Other kinds, and members without a wall, have none.
    EXPECT_EQ(virmon::WallRecordOfMember(3, 1, cls), 0);
    EXPECT_EQ(virmon::WallRecordOfMember(14, garden + 1, cls), 0);
}

// A wall drawn on the plan (placement kind 0) measures its openings from its
// own start, d = -c1: the garden wall's door, 50 cm from the wall's start,
// 1.00 m wide, 2.10 m high from the ground, in the demo's 2.40 m wall.
TEST_F(BrickWallWindow, AFreeWallMeasuresItsOpeningsFromItsOwnStart) {
    int garden = 0;
    for (int w = 1; w <= 10001 && model::Model.WallTable[w].V6 != 0; ++w) garden = w;
    int32_t cls = 0;
    const int32_t record = virmon::WallRecordOfMember(14, garden, cls);
    ASSERT_EQ(record, 1);
    const WR r = Record(record);
    ASSERT_EQ(r.Get(WR::PlacementKind), 0);
    ASSERT_EQ(r.Get(WR::Member), garden);
    virmon::cDuvar w;
    virmon::PrepareWallModel(w, r, cls);
    ASSERT_EQ(w.BosSayi, 1);
    ASSERT_NEAR(w.DuvYuk(), 2.4, 1e-6);
    const double c1 = r.Get(WF::StartDeduction);
    EXPECT_GT(c1, 0);
    EXPECT_NEAR(w.BoslukX1[1], 0.5 - c1, 1e-6);
    EXPECT_NEAR(w.BoslukX2[1], 1.5 - c1, 1e-6);
    EXPECT_NEAR(w.BoslukY1[1], 2.4 - 2.1, 1e-6);
    EXPECT_NEAR(w.BoslukY2[1], 2.4, 1e-6);
    EXPECT_EQ(w.RunAnalyse(), 0) << w.SonAnalizSonucu();
}

// A beam named by two wall member records takes the later one, as the
// start-up links a beam to its wall record (record by record, the last wins).
TEST_F(BrickWallWindow, ABeamNamedByTwoWallRecordsTakesTheLater) {
    int32_t record = 0;
    const int32_t beam = WindowedBeam(record);
    ASSERT_GT(beam, 0);
    const int32_t later = model::ResultFiles.WallMemberRecordCount + 1;
    WR copy = Record(record);
    rt::Put(model::WallMemberFileNo, later, copy);
    model::ResultFiles.WallMemberRecordCount = later;
    int32_t cls = 0;
    EXPECT_EQ(virmon::WallRecordOfMember(2, beam, cls), later);
    // The beam sheet's command 82 asks the same link.
    EXPECT_EQ(virmon::InfillWallMemberOfBeam(beam), later);
}

// Command 82 places the window 690 twips right of and 5180 twips below the
// main window's corner before it is shown, so it never appears elsewhere.
class BrickWallWindowOverMain : public BrickWallWindow {
protected:
    void SetUp() override {
        // The main window first: it starts from an empty model.
        virmon::Startup.ExeFolder = testing_support::ProgramFolderWithoutProject(dir);
        own = std::make_unique<virmon::ZovMain>();
        own->Show();
        BrickWallWindow::SetUp();
    }
    void TearDown() override {
        BrickWallWindow::TearDown();
        own.reset();
    }
    std::unique_ptr<virmon::ZovMain> own;
};

TEST_F(BrickWallWindowOverMain, TheWindowIsPlacedBeforeItIsShown) {
    int32_t record = 0;
    const int32_t beam = WindowedBeam(record);
    ASSERT_GT(beam, 0);
    virmon::ZovMain* main = virmon::MainWindow();
    ASSERT_NE(main, nullptr);
    main->Move(300, 450);
    struct ShowPlace : QObject {
        double left = -1, top = -1;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show)
                if (auto* w = dynamic_cast<virmon::Wallfrm*>(o); w && left < 0) left = w->Left(), top = w->Top();
            return false;
        }
    } seen;
    qApp->installEventFilter(&seen);
    virmon::MainState.CurrentMemberKind = 2;
    virmon::MainState.CurrentMemberNumber = beam;
    virmon::ShowWallWindow();
    qApp->removeEventFilter(&seen);
    ASSERT_NE(virmon::CurrentWallWindow(), nullptr);
    // Within the pixel (15 twips) the place is held in.
    EXPECT_NEAR(seen.left, main->Left() + 690, 15);
    EXPECT_NEAR(seen.top, main->Top() + 5180, 15);
    virmon::UnloadToolWindow(virmon::ToolWindowId::Wallfrm);
}

// A wall of the plan takes its frame's modulus from its own material class:
// the demo's garden wall stands in C30 (E 320000 kgf/cm2), not in the
// project's concrete (302500).
TEST_F(BrickWallWindow, AWallOfThePlanTakesItsFramesConcreteFromItsMaterial) {
    int garden = 0;
    for (int w = 1; w <= 10001 && model::Model.WallTable[w].V6 != 0; ++w) garden = w;
    int32_t cls = 0;
    const int32_t record = virmon::WallRecordOfMember(14, garden, cls);
    ASSERT_EQ(record, 1);
    virmon::cDuvar w;
    virmon::PrepareWallModel(w, Record(record), cls);
    EXPECT_DOUBLE_EQ(w.BetonE(), 320000.0 * 100000.0);
    EXPECT_NE(model::Model.MaterialTable[0].ElasticModulus, 320000.0f);
    EXPECT_EQ(w.RunAnalyse(), 0) << w.SonAnalizSonucu();
}

TEST_F(BrickWallWindow, TheModelTakesTheRecordsSizesModuliAndOpenings) {
    int32_t record = 0;
    const int32_t beam = WindowedBeam(record);
    ASSERT_GT(beam, 0);
    const WR r = Record(record);
    virmon::cDuvar w;
    const int32_t cls = model::Model.BeamTable[beam].MaterialNumber;
    virmon::PrepareWallModel(w, r, cls);
    const double axis = std::hypot(r.Get(WF::EndX) - r.Get(WF::StartX), r.Get(WF::EndY) - r.Get(WF::StartY));
    EXPECT_NEAR(w.DuvGen(), axis - r.Get(WF::StartDeduction) - r.Get(WF::EndDeduction), 1e-6);
    EXPECT_NEAR(w.DuvYuk(), r.Get(WF::Height), 1e-6);
    EXPECT_NEAR(w.Kalin(), r.Get(WF::Thickness), 1e-6);
    EXPECT_DOUBLE_EQ(w.BetonE(), model::Model.MaterialTable[cls].ElasticModulus * 100000.0);
    const int row = r.Get(WR::MasonryClass) + 1;
    EXPECT_DOUBLE_EQ(w.DuvarE(), model::Model.MasonryTable[row][1] * 100000.0);
    EXPECT_GT(w.DuvarE(), 0);
    const int16_t top = r.Get(WF::TopBeam);
    ASSERT_GT(top, 0);
    EXPECT_NEAR(w.KolYuk_h(), w.DuvYuk() + model::Model.BeamTable[top].Depth / 100.0, 1e-6);
    // The beam's openings, measured from its start: the window whose top lies
    // above the wall is placed with its top at the wall's top.
    std::vector<const model::OpeningEntry*> own;
    for (int k = 1; k <= 20000 && model::Model.OpeningTable[k].V1 != 0; ++k)
        if (model::Model.OpeningTable[k].V1 == beam && model::Model.OpeningTable[k].V2 == 1)
            own.push_back(&model::Model.OpeningTable[k]);
    ASSERT_EQ(w.BosSayi, static_cast<int32_t>(own.size()));
    ASSERT_GE(w.BosSayi, 1);
    const double d = -r.Get(WF::StartDeduction);  // the record starts at the beam's start crossing
    for (int i = 1; i <= w.BosSayi; ++i) {
        const model::OpeningEntry& o = *own[static_cast<std::size_t>(i - 1)];
        EXPECT_NEAR(w.BoslukX1[i], o.V3 / 100.0 + d, 1e-4) << i;
        EXPECT_NEAR(w.BoslukX2[i] - w.BoslukX1[i], o.V4 / 100.0, 1e-4) << i;
        EXPECT_NEAR(w.BoslukY1[i], std::max(0.0, w.DuvYuk() - (o.V5 + o.V6) / 100.0), 1e-4) << i;
    }
    EXPECT_EQ(w.RunAnalyse(), 0) << w.SonAnalizSonucu();
    EXPECT_GT(w.EsdegerBasincCubRij(0, 0), 0);
}

TEST_F(BrickWallWindow, EveryWallOfTheDemoIsAnalysed) {
    for (int32_t n = 1; n <= model::ResultFiles.WallMemberRecordCount; ++n) {
        const WR r = Record(n);
        virmon::cDuvar w;
        const int32_t member = r.Get(WR::Member);
        const int32_t cls = r.Get(WR::PlacementKind) == 1 ? model::Model.BeamTable[member].MaterialNumber : 0;
        virmon::PrepareWallModel(w, r, cls);
        EXPECT_EQ(w.RunAnalyse(), 0) << n << " " << w.SonAnalizSonucu();
    }
}

TEST_F(BrickWallWindow, TheNineTextsComeFromTheRecordAndTheUnits) {
    const WR r = Record(2);
    const double t = r.Get(WF::Thickness), H = r.Get(WF::Height);
    std::vector<virmon::WallText> texts = virmon::WallResultTexts(r, 0, 347);
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[0].x, 40);
    EXPECT_EQ(texts[0].y, 347);
    EXPECT_EQ(texts[0].text, "Bw/Hw=" + common::FormatNum(t, "###0.###") + "/" + common::FormatNum(H, "###0.###") + " m");
    EXPECT_EQ(texts[3].text.rfind("Yatay Yuk Kapasitesi=", 0), 0u);
    EXPECT_EQ(texts[3].x, 240);
    EXPECT_NE(texts[3].text.find(" (t)"), std::string::npos);
    EXPECT_EQ(texts[5].text, "EA/L=" + common::FormatNum(static_cast<double>(r.Get(WF::StrutStiffness0)), "###0.0##") + " (t/m)");
    // The other direction takes its own strut stiffness and area.
    texts = virmon::WallResultTexts(r, 1, 347);
    EXPECT_EQ(texts[5].text, "EA/L=" + common::FormatNum(static_cast<double>(r.Get(WF::StrutStiffness1)), "###0.0##") + " (t/m)");
    // The beam walls select the first pair of axial forces.
    EXPECT_EQ(texts[6].text, "N=" + common::FormatNum(static_cast<double>(r.Get(WF::AxialForce(1, 1))), "###0.###") + " (t)");
    // kN units: forces times 10.
    model::Options.ForceUnitFactor = 10;
    model::Options.ForceUnitText = "(kN)";
    model::Options.LineLoadUnitText = "(kN/m)";
    texts = virmon::WallResultTexts(r, 0, 0);
    EXPECT_EQ(texts[5].text, "EA/L=" + common::FormatNum(10.0 * r.Get(WF::StrutStiffness0), "###0.0##") + "(kN/m)");
    // The capacity: the smaller of the strut's crushing and the wall's cracking.
    const int row = r.Get(WR::MasonryClass) + 1;
    const double L = std::hypot(r.Get(WF::EndX) - r.Get(WF::StartX), r.Get(WF::EndY) - r.Get(WF::StartY)) -
                     r.Get(WF::StartDeduction) - r.Get(WF::EndDeduction);
    const double diag = std::sqrt(L * L + H * H);
    const double fcw = model::Model.MasonryTable[row][2], ftw = model::Model.MasonryTable[row][3];
    const double A = r.Get(WF::StrutArea0), Ah = r.Get(WF::HorizontalArea);
    const double cap = std::min(fcw * A * 10 * std::fabs(H) / diag, Ah * 10 * ftw);
    EXPECT_EQ(texts[3].text, "Yatay Yuk Kapasitesi=" + common::FormatNum(cap * 10, "###0.###") + "(kN)");
}

TEST_F(BrickWallWindow, TheStrengthsTheStrutWidthAndTheAreasByDirectionAndStrengthUnit) {
    // A demo wall record given round values: a wall 4 m long (0,0)-(4,0)
    // with no deductions, H = 3, t = 0.2, A0 = 0.5, A1 = 0.25, Acw = 0.8,
    // FEMA EA/L = 12.5; masonry class 0 reads row 1 (Ew, fcw, ftw) =
    // (30000, 20, 2.5).
    WR r = Record(2);
    r.Set(WF::StartX, 0.0f), r.Set(WF::StartY, 0.0f), r.Set(WF::EndX, 4.0f), r.Set(WF::EndY, 0.0f);
    r.Set(WF::StartDeduction, 0.0f), r.Set(WF::EndDeduction, 0.0f);
    r.Set(WF::Height, 3.0f), r.Set(WF::Thickness, 0.2f);
    r.Set(WF::StrutArea0, 0.5f), r.Set(WF::StrutArea1, 0.25f);
    r.Set(WF::Acw, 0.8f), r.Set(WF::FemaStiffness, 12.5f);
    r.Set(WR::MasonryClass, 0);
    model::Model.MasonryTable[1][1] = 30000, model::Model.MasonryTable[1][2] = 20, model::Model.MasonryTable[1][3] = 2.5f;
    model::Options.ForceUnitFactor = 1;
    model::Options.LineLoadUnitText = " (t/m)";
    model::Options.StressUnitFactor = 1;
    model::Options.StressUnitText = "(kg/cm²)";
    // diag = sqrt(4^2 + 3^2) = 5, cos = 0.8: a = 0.5 * 0.8 / 0.2 = 2 in
    // direction 0 and 0.25 * 0.8 / 0.2 = 1 in direction 1.
    std::vector<virmon::WallText> texts = virmon::WallResultTexts(r, 0, 0);
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[1].text, "fcw/ftw=20.0/2.5  (kg/cm²)");
    EXPECT_EQ(texts[2].text, "Ew=30000.0  (kg/cm²)");
    EXPECT_EQ(texts[4].text, "Acw=0.8 m²");
    EXPECT_EQ(texts[7].text, "a=2.0 m");
    EXPECT_EQ(texts[8].text, "Fema EA/L=12.5 (t/m)");
    EXPECT_EQ(texts[1].x, 40);
    EXPECT_EQ(texts[1].y, 15);
    EXPECT_EQ(texts[2].y, 30);
    EXPECT_EQ(texts[4].x, 240);
    EXPECT_EQ(texts[4].y, 15);
    EXPECT_EQ(texts[7].x, 440);
    EXPECT_EQ(texts[7].y, 15);
    EXPECT_EQ(texts[8].y, 30);
    texts = virmon::WallResultTexts(r, 1, 0);
    EXPECT_EQ(texts[7].text, "a=1.0 m");
    EXPECT_EQ(texts[4].text, "Acw=0.8 m²");
    // The N/mm² setting: factor 1 / 9.81 and " (N/mm²)". 20 / 9.81 =
    // 2.0387, 2.5 / 9.81 = 0.25484, 30000 / 9.81 = 3058.1040.
    model::Options.StressUnitFactor = 1.0f / 9.81f;
    model::Options.StressUnitText = " (N/mm²)";
    texts = virmon::WallResultTexts(r, 0, 0);
    EXPECT_EQ(texts[1].text, "fcw/ftw=2.039/0.255   (N/mm²)");
    EXPECT_EQ(texts[2].text, "Ew=3058.104   (N/mm²)");
}

TEST_F(BrickWallWindow, CommandEightyTwoOpensTheWindowAndTheToggleSwitchesTheDirection) {
    int32_t record = 0;
    const int32_t beam = WindowedBeam(record);
    ASSERT_GT(beam, 0);
    virmon::MainState.CurrentMemberKind = 2;
    virmon::MainState.CurrentMemberNumber = beam;
    virmon::ShowWallWindow();
    virmon::Wallfrm* w = virmon::CurrentWallWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(virmon::ToolWindows.Wallfrm, 1);
    EXPECT_EQ(w->RecordNumber, record);
    ASSERT_NE(w->Duvar, nullptr);
    EXPECT_TRUE(w->Duvar->Hesaplandi());
    const QImage first = w->SCR.Surface().Image();
    // The picture is drawn: the brick view's background outside the frame.
    const QRgb corner = first.pixel(2, 2);
    EXPECT_EQ(qBlue(corner), 160);
    w->ButtonClick();
    EXPECT_EQ(w->YON, 1);
    EXPECT_NE(w->SCR.Surface().Image(), first);
    w->ButtonClick();
    EXPECT_EQ(w->YON, 0);
    EXPECT_EQ(w->SCR.Surface().Image(), first);
    // The main window's next command unloads it.
    virmon::UnloadToolWindow(virmon::ToolWindowId::Wallfrm);
    EXPECT_EQ(virmon::CurrentWallWindow(), nullptr);
    EXPECT_EQ(virmon::ToolWindows.Wallfrm, 0);
}

// The frame of the stress picture takes the picture library's textures (the
// pictures the start-up makes its pattern brushes of): columns the concrete
// pattern, beams the light one; before they are made the frame fills solid.
TEST_F(BrickWallWindow, TheFrameTakesThePictureLibrarysTextures) {
    int32_t record = 0;
    const int32_t beam = WindowedBeam(record);
    ASSERT_GT(beam, 0);
    virmon::MainState.CurrentMemberKind = 2;
    virmon::MainState.CurrentMemberNumber = beam;
    const auto count = [](const QImage& img, gui::Color c) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == qRgb(gui::RedOf(c), gui::GreenOf(c), gui::BlueOf(c))) ++n;
        return n;
    };
    struct Case {
        bool brushes;
        gui::Color present, absent;  // a column's fill, and the other kind's
    };
    for (const Case c : {Case{false, gui::RGB(170, 170, 170), gui::RGB(174, 174, 172)},
                         Case{true, gui::RGB(174, 174, 172), gui::RGB(170, 170, 170)}}) {
        virmon::ForgetFillBrushes();
        if (c.brushes) virmon::MakeFillBrushes();
        virmon::ShowWallWindow();
        virmon::Wallfrm* w = virmon::CurrentWallWindow();
        ASSERT_NE(w, nullptr) << c.brushes;
        const QImage img = w->SCR.Surface().Image();
        if (const char* d = std::getenv("ZOV_SCREENSHOT_DIR"))
            img.save(QString::fromStdString(std::string(d) + (c.brushes ? "/wall_textured.png" : "/wall_plain.png")));
        EXPECT_GT(count(img, c.present), 100) << c.brushes;
        EXPECT_EQ(count(img, c.absent), 0) << c.brushes;
        // The beams: the light pattern with the textures, the beam grey without.
        EXPECT_EQ(count(img, gui::RGB(200, 200, 190)) > 100, c.brushes);
        EXPECT_EQ(count(img, gui::RGB(153, 153, 153)) > 100, !c.brushes);
        virmon::UnloadInfillWallWindow();
    }
    virmon::ForgetFillBrushes();
}

TEST_F(BrickWallWindow, AWallOfThePlanOpensItAndAMemberWithoutAWallShowsNothing) {
    int garden = 0;
    for (int w = 1; w <= 10001 && model::Model.WallTable[w].V6 != 0; ++w) garden = w;
    virmon::ShowInfillWallWindow(garden);
    ASSERT_NE(virmon::CurrentWallWindow(), nullptr);
    EXPECT_EQ(virmon::CurrentWallWindow()->RecordNumber, 1);
    virmon::UnloadInfillWallWindow();
    // A column, and a beam that carries no wall: nothing opens, nothing stays marked.
    virmon::MainState.CurrentMemberKind = 3;
    virmon::MainState.CurrentMemberNumber = 1;
    virmon::ShowWallWindow();
    EXPECT_EQ(virmon::CurrentWallWindow(), nullptr);
    EXPECT_EQ(virmon::ToolWindows.Wallfrm, 0);
    int32_t cls = 0;
    int32_t bare = 0;
    for (int k = 1; k <= model::Model.BeamTotal && bare == 0; ++k)
        if (virmon::WallRecordOfMember(2, k, cls) == 0) bare = k;
    ASSERT_GT(bare, 0);
    virmon::MainState.CurrentMemberKind = 2;
    virmon::MainState.CurrentMemberNumber = bare;
    virmon::ShowWallWindow();
    EXPECT_EQ(virmon::CurrentWallWindow(), nullptr);
    EXPECT_EQ(virmon::ToolWindows.Wallfrm, 0);
}

// The strut flags of the wall cases -X, +X, -Y, +Y stand in bytes 129 to 132
// of each 150-byte ".Wmem" record, right after the two strut areas (97 and
// 101): a wall along X has 1 under -X and 2 under +X, none in Y.
TEST_F(BrickWallWindow, TheStrutFlagsStandInBytes129To132) {
    const std::string bytes = testing_support::ReadFile(model::Paths.ProjectBasePath + ".Wmem");
    ASSERT_EQ(bytes.size() % 150, 0u);
    int alongX = 0;
    for (std::size_t k = 0; k < bytes.size() / 150; ++k) {
        const WR r = Record(static_cast<int32_t>(k) + 1);
        if (std::fabs(r.Get(WF::EndX) - r.Get(WF::StartX)) < std::fabs(r.Get(WF::EndY) - r.Get(WF::StartY))) continue;
        ++alongX;
        const char* flags = bytes.data() + 150 * k + 129;
        EXPECT_EQ(flags[0], 1) << k;
        EXPECT_EQ(flags[1], 2) << k;
        EXPECT_EQ(flags[2], 0) << k;
        EXPECT_EQ(flags[3], 0) << k;
        EXPECT_EQ(bytes[150 * k + 133], 0) << k;
    }
    EXPECT_GE(alongX, 1);
}

TEST_F(BrickWallWindow, TheDemoWritesTheWallEffectCases) {
    // The member results' cases 18 to 21 are -X, +X, -Y, +Y of the seismic
    // cases with the frame's share; ".Wdrc" was read into the storey tables.
    model::BeamRecord b;
    rt::Get(model::BeamFileNo, 1, b);
    const float m9 = b.Get(model::BeamRecord::LeftMoment, 9), m12 = b.Get(model::BeamRecord::LeftMoment, 12);
    ASSERT_NE(m9, 0);
    EXPECT_FLOAT_EQ(b.Get(model::BeamRecord::LeftMoment, 18), static_cast<float>(-0.85 * m9));
    EXPECT_FLOAT_EQ(b.Get(model::BeamRecord::LeftMoment, 21), static_cast<float>(0.85 * m12));
    model::VerticalMemberRecord c;
    rt::Get(model::ColumnFileNo, 1, c);
    EXPECT_FLOAT_EQ(c.Get(model::VerticalMemberRecord::ShearX, 19),
                    static_cast<float>(0.85 * c.Get(model::VerticalMemberRecord::ShearX, 10)));
    EXPECT_TRUE(model::ResultFiles.WallSeismicCommand);
    EXPECT_GT(model::ResultFiles.WallShareTable[1][4], 0);
}

}  // namespace

// The retrofit panel shear check (command 33) on the demo's retrofit panel,
// read through the viewer's start-up: the drawn lines against a golden text
// reviewed by hand, the four counts written into ".KMX" and nothing else of
// the record, and a rod capacity of 0 that writes nothing.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/med_file_bytes.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/errors.h"
#include "platform/rt/settings.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/panel_run.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/wall/retrofit_panel_shear.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;
using K = model::BeamRebarRecord;
using B = model::BeamRecord;

class RetrofitPanelShearTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelWalls = s.panelChecks = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        RetrofitPanelShear = RetrofitPanelShearState{};
    }
    // The panel of its own concrete between the frame's columns.
    static std::int32_t RetrofitBeam() {
        for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
            C r;
            rt::Get(PanelFileNo, n, r);
            const std::int32_t b = r.Get(C::PanelLink);
            if (b >= 1 && Model.BeamTable[b].MaterialNumber != 0) return b;
        }
        return 0;
    }
    static std::vector<std::uint8_t> Bytes(std::int32_t b) {
        K k;
        rt::Get(BeamRebarFileNo, b, k);
        return {k.data(), k.data() + K::Size};
    }
    std::vector<std::string> Run(std::int32_t b) {
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = b;
        gui::DrawRecorder rec;
        window->EKR[2].Surface().AttachRecorder(&rec);
        RunCommand(33);
        window->EKR[2].Surface().AttachRecorder(nullptr);
        return rec.Texts();
    }
};

TEST_F(RetrofitPanelShearTest, SheetLinesAndTheFourCounts) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t b = RetrofitBeam();
    ASSERT_GT(b, 0);
    const std::vector<std::uint8_t> before = Bytes(b);
    const std::vector<std::string> texts = Run(b);
    const RetrofitPanelShearState& s = RetrofitPanelShear;
    ASSERT_FALSE(s.NotWorkedOut);
    EXPECT_EQ(s.Writes, 1);
    std::string text;
    for (const std::string& t : texts) text += t + "\r\n";
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/tools/retrofit_panel_shear.txt", text);
    // The connections: at least one rod more than ribs along a column, as many
    // rods as ribs along the beam; one rib every 30 cm of the height less 0.5 m.
    EXPECT_EQ(s.ColumnRibs, static_cast<std::int32_t>((s.H - 0.5) / 0.3));
    EXPECT_GT(s.ColumnRods, s.ColumnRibs);
    EXPECT_GE(s.BeamRods, s.BeamRibs);
    EXPECT_EQ(s.BeamRibs, static_cast<std::int32_t>(s.Lc / 0.5));
    EXPECT_DOUBLE_EQ(s.Vb, std::min(s.Vc1, s.Vc2));
    K k;
    rt::Get(BeamRebarFileNo, b, k);
    EXPECT_EQ(k.Get(K::ColumnRibCount), s.ColumnRibs);
    EXPECT_EQ(k.Get(K::ColumnRodCount), s.ColumnRods);
    EXPECT_EQ(k.Get(K::BeamRibCount), s.BeamRibs);
    EXPECT_EQ(k.Get(K::BeamRodCount), s.BeamRods);
    // Only the four counts changed.
    const std::vector<std::uint8_t> after = Bytes(b);
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] == before[i]) continue;
        EXPECT_TRUE(i >= K::ColumnRibCount.offset && i < K::BeamRodCount.offset + 2) << "byte " << i;
    }
}

// The capacities and counts of the demo's retrofit panel worked by hand: a
// 30 cm wall of C30 between 30 x 30 columns of the project's C25, 3 m high
// on a 5 m bay, no existing bars, material factor 1.5. The columns' weaker
// concrete governs: fcd = 250 / 1.5 = 166.67, fctd = 1.106 x sqrt(250) / 1.5
// = 11.658. One rib: Vc1 = 30 x 5 x 166.67 / 1000 = 25.0 t, Vc2 = 11.658 x
// 0.85 x 30 x 25 / 1000 = 7.432 t, so Vb = 7.432 t; the edge column: Vk =
// 11.658 x 0.85 x 900 / 1000 = 8.918 t. Along a column (3 - 0.5) / 0.30
// gives 8 ribs, which alone carry the demand, so the rods are raised to 9;
// along the beam the clear 5 - 0.15 - 0.15 = 4.7 m gives 9 ribs and the
// rods are raised to as many.
TEST_F(RetrofitPanelShearTest, CapacitiesAndCountsWorkedByHand) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t b = RetrofitBeam();
    ASSERT_GT(b, 0);
    ASSERT_EQ(Model.BeamTable[b].Width, 30);
    Run(b);
    const RetrofitPanelShearState& s = RetrofitPanelShear;
    ASSERT_FALSE(s.NotWorkedOut);
    EXPECT_NEAR(s.Fcd, 166.667, 0.001);
    EXPECT_NEAR(s.Fctd, 11.658, 0.001);
    EXPECT_NEAR(s.Vc1, 25.0, 0.001);
    EXPECT_NEAR(s.Vc2, 7.432, 0.001);
    EXPECT_NEAR(s.Vb, 7.432, 0.001);
    EXPECT_NEAR(s.Vk, 8.918, 0.001);
    EXPECT_NEAR(s.H, 3.0, 0.011);
    EXPECT_NEAR(s.Lc, 4.7, 1e-6);
    EXPECT_EQ(s.As, 0);
    EXPECT_EQ(s.Fs, 0);
    EXPECT_EQ(s.ColumnRibs, 8);
    EXPECT_EQ(s.ColumnRods, 9);
    EXPECT_EQ(s.BeamRibs, 9);
    EXPECT_EQ(s.BeamRods, 9);
    EXPECT_NEAR(s.ColumnTotal, 8 * s.Vb + 9 * s.Vr, 1e-9);
    EXPECT_NEAR(s.BeamTotal, 9 * s.Vb + 9 * s.Vr + s.Vk + s.Friction, 1e-9);
}

// The rib spacing and the rod diameter are the project's panel rods, those
// the design run's rods and the printed check take: the project text (of a
// version above 14) gives 25 mm rods at 40 cm in its packed value 2540 of
// header group 13, whatever the settings store holds.
class RetrofitPanelProjectRodsTest : public RetrofitPanelShearTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = RetrofitPanelShearTest::Spec();
        s.headerValues = "13.4=2540";
        return s;
    }
};

TEST_F(RetrofitPanelProjectRodsTest, TheProjectsRodsGiveTheRibSpacingAndTheRodDiameter) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(Model.Setting13_4High, 25);
    ASSERT_EQ(Model.Setting13_4Low, 40);
    const std::int32_t b = RetrofitBeam();
    ASSERT_GT(b, 0);
    const std::vector<std::string> texts = Run(b);
    const RetrofitPanelShearState& s = RetrofitPanelShear;
    ASSERT_FALSE(s.NotWorkedOut);
    EXPECT_EQ(s.ColumnRibs, static_cast<std::int32_t>((s.H - 0.5) / 0.4));
    const auto rod = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("Vr=", 0) == 0; });
    ASSERT_NE(rod, texts.end());
    EXPECT_NE(rod->find("\xF8" "25  l="), std::string::npos) << *rod;
}

// A packed value 2000 gives 20 mm rods at spacing 0, and a rod diameter
// made 0 afterwards: the check takes ribs at 30 cm (Int((3 - 0.5) / 0.3) =
// 8 along a column) and 16 mm rods, and the project keeps both.
class RetrofitPanelZeroRodsTest : public RetrofitPanelShearTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = RetrofitPanelShearTest::Spec();
        s.headerValues = "13.4=2000";
        return s;
    }
};

TEST_F(RetrofitPanelZeroRodsTest, ZeroRodsAreReplacedAndKept) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(Model.Setting13_4Low, 0);
    Model.Setting13_4High = 0;
    const std::int32_t b = RetrofitBeam();
    ASSERT_GT(b, 0);
    const std::vector<std::string> texts = Run(b);
    ASSERT_FALSE(RetrofitPanelShear.NotWorkedOut);
    EXPECT_EQ(RetrofitPanelShear.ColumnRibs, 8);
    const auto rod = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("Vr=", 0) == 0; });
    ASSERT_NE(rod, texts.end());
    EXPECT_NE(rod->find("\xF8" "16  l="), std::string::npos) << *rod;
    EXPECT_EQ(Model.Setting13_4High, 16);
    EXPECT_EQ(Model.Setting13_4Low, 30);
}

// The second connection variant checks the column connection only: the
// edge-column capacity, the beam connection and its friction are not shown.
TEST_F(RetrofitPanelShearTest, TheSecondVariantShowsOnlyTheColumnConnection) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "PanelConnectionVariant", "1");
    model::LoadNamedSettingsFromStore();
    const std::int32_t b = RetrofitBeam();
    ASSERT_GT(b, 0);
    const std::vector<std::string> texts = Run(b);
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    const auto starts = [&](const std::string& head) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(head, 0) == 0; });
    };
    EXPECT_TRUE(starts(common::LangText("Kolon baglantisi kesme kontrolu", "Column connection shear check")));
    EXPECT_TRUE(starts("Vr="));
    EXPECT_FALSE(starts("Vk= 0.85 x "));
    EXPECT_FALSE(starts(common::LangText("Bir kenar kolonun", "One edge column")));
    EXPECT_FALSE(starts(common::LangText("Kiris baglantisi", "Beam connection")));
    EXPECT_FALSE(starts(common::LangText("Surtunme kuvveti", "Friction force")));
}

// The elevation (or the second variant's connection) goes to the lower right
// of the main window's drawing area, whatever the size of the sheet's own
// picture: with w0 x h0 the size of the elevation picture, a 1333 x 977 area
// puts it at (1333 - w0 - 10, 977 - h0 - 10); a 600 x 300 area at no less
// than (490, 10). The connection picture stays at (20, 30).
TEST_F(RetrofitPanelShearTest, TheElevationIsPlacedByTheDrawingArea) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t b = RetrofitBeam();
    ASSERT_GT(b, 0);
    const QImage& elevation = DetailPicture("Picture1", 0);
    ASSERT_FALSE(elevation.isNull());
    const double w0 = elevation.width(), h0 = elevation.height();
    const std::int16_t keptW = SheetHost.DrawAreaWidth, keptH = SheetHost.DrawAreaHeight;
    const struct {
        std::int16_t W, H;
        double x, y;
    } cases[] = {{1333, 977, 1333 - w0 - 10, 977 - h0 - 10}, {600, 300, 490, 10}};
    for (const auto& c : cases) {
        SheetHost.DrawAreaWidth = c.W, SheetHost.DrawAreaHeight = c.H;
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = b;
        gui::DrawRecorder rec;
        window->EKR[2].Surface().AttachRecorder(&rec);
        RunCommand(33);
        window->EKR[2].Surface().AttachRecorder(nullptr);
        const std::vector<gui::DrawRecord> blits = rec.OfKind(gui::DrawKind::Blit);
        ASSERT_GE(blits.size(), 2u) << c.W;
        EXPECT_EQ(blits[0].coords[0], 20) << c.W;
        EXPECT_EQ(blits[0].coords[1], 30) << c.W;
        EXPECT_EQ(blits[1].coords[0], c.x) << c.W;
        EXPECT_EQ(blits[1].coords[1], c.y) << c.W;
    }
    SheetHost.DrawAreaWidth = keptW, SheetHost.DrawAreaHeight = keptH;
}

// Seismic shears well above what the ribs carry, so that both rod counts
// rise above their floors; the demo's ribs (Vb = 7.432 t, Vk = 8.918 t, 8
// ribs along a column and 9 along the beam, no existing bars) as worked by
// hand above. The panel shears in slots 9 to 12: X 100, -150, 400, 200 and Y
// 50, 60, -380, 70, so Vpx = 400 t in slot 11 (g = 11). The joint-numbered
// panel's connection shear is the larger end force: 120, -300, 90, 250 at
// end I and 10, 20, 30, 40 at end J give Vpy = 300 t. Friction from the
// dead load Ng = -30 t and the larger axial force of slots 11 and 12 (40,
// -70; slots 9 and 10 hold 500 and -600): F = 1.4 x |-30 - (-70)| = 56 t.
// Column rods: Int((300 - 8 x 7.432) / Vr) + 1 = Int(240.544 / Vr) + 1;
// beam rods: Int((400 - 9 x 7.432 - 8.918 - 56) / Vr) + 1 = Int(268.194 /
// Vr) + 1, with Vr the rod's capacity.
TEST_F(RetrofitPanelShearTest, LargeShearsRaiseTheRodsAboveTheirFloors) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t b = RetrofitBeam();
    ASSERT_GT(b, 0);
    B beam;
    rt::Get(BeamFileNo, b, beam);
    const std::int32_t record = beam.Get(B::PanelRecord);
    C wall;
    rt::Get(PanelFileNo, record, wall);
    const float sx[] = {100, -150, 400, 200}, sy[] = {50, 60, -380, 70};
    const float endI[] = {120, -300, 90, 250}, endJ[] = {10, 20, 30, 40};
    const float axial[] = {500, -600, 40, -70};
    for (int c = 9; c <= 12; ++c) {
        wall.Set(C::ShearX, c, sx[c - 9]);
        wall.Set(C::ShearY, c, sy[c - 9]);
        wall.Set(C::AxialForce, c, axial[c - 9]);
        beam.Set(B::LeftTorsion, c, endI[c - 9]);
        beam.Set(B::RightTorsion, c, endJ[c - 9]);
    }
    wall.Set(C::AxialForce, 1, -30.0f);
    wall.Set(C::WallFirstJoint, 1.0f);
    rt::Put(PanelFileNo, record, wall);
    rt::Put(BeamFileNo, b, beam);
    Run(b);
    const RetrofitPanelShearState& s = RetrofitPanelShear;
    ASSERT_FALSE(s.NotWorkedOut);
    ASSERT_GT(s.Vr, 0);
    EXPECT_DOUBLE_EQ(s.Vpx, 400);
    EXPECT_DOUBLE_EQ(s.Vpy, 300);
    EXPECT_NEAR(s.Friction, 56, 1e-9);
    EXPECT_EQ(s.ColumnRibs, 8);
    EXPECT_EQ(s.BeamRibs, 9);
    EXPECT_EQ(s.Fs, 0);
    EXPECT_EQ(s.ColumnRods, static_cast<std::int32_t>(std::floor(240.544 / s.Vr)) + 1);
    EXPECT_EQ(s.BeamRods, static_cast<std::int32_t>(std::floor(268.194 / s.Vr)) + 1);
    EXPECT_GT(s.ColumnRods, s.ColumnRibs + 1);
    EXPECT_GT(s.BeamRods, s.BeamRibs);
    K k;
    rt::Get(BeamRebarFileNo, b, k);
    EXPECT_EQ(k.Get(K::ColumnRodCount), s.ColumnRods);
    EXPECT_EQ(k.Get(K::BeamRodCount), s.BeamRods);
}

TEST_F(RetrofitPanelShearTest, ZeroPanelLengthWritesNothing) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t b = RetrofitBeam();
    ASSERT_GT(b, 0);
    // The panel's end axis made its start axis: no length to share the end
    // moments over, and no joint number of its own.
    Model.BeamTable[b].EndAxis = Model.BeamTable[b].StartAxis;
    C r;
    B beam;
    rt::Get(BeamFileNo, b, beam);
    rt::Get(PanelFileNo, beam.Get(B::PanelRecord), r);
    r.Set(C::WallFirstJoint, 0.0f);
    rt::Put(PanelFileNo, beam.Get(B::PanelRecord), r);
    model::BeamRecord br = beam;
    br.Set(B::StartSupportOuter, 0.0f), br.Set(B::StartSupportInner, 0.0f);
    br.Set(B::EndSupportOuter, 0.0f), br.Set(B::EndSupportInner, 0.0f);
    rt::Put(BeamFileNo, b, br);
    const std::vector<std::uint8_t> before = Bytes(b);
    const std::vector<std::string> texts = Run(b);
    EXPECT_TRUE(RetrofitPanelShear.NotWorkedOut);
    EXPECT_EQ(RetrofitPanelShear.Writes, 0);
    EXPECT_EQ(Bytes(b), before);
    const std::string said =
        common::LangText("Panel boyu sifir: baglanti hesaplanamadi", "Panel length is zero: the connections cannot be worked out");
    EXPECT_NE(std::find(texts.begin(), texts.end(), said), texts.end());
}

// A column's sides are 16-bit, but their product is not held to 16 bits: a
// 200 x 200 start column has 40000 cm² (not a wrapped -25536) and a 210 x 210
// end column 44100, so the start column is the smaller. With the demo's
// fctd = 1.106 x sqrt(250) / 1.5 = 11.6583: Vk = 11.6583 x 0.85 x 40000 /
// 1000 = 396.38 t, and the sheet works on to its four counts.
TEST_F(RetrofitPanelShearTest, LargeEndColumnsKeepTheirWholeArea) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t b = RetrofitBeam();
    ASSERT_GT(b, 0);
    B beam;
    rt::Get(BeamFileNo, b, beam);
    const std::int32_t c1 = beam.Get(B::StartColumn), c2 = beam.Get(B::EndColumn);
    ASSERT_GE(c1, 1);
    ASSERT_GE(c2, 1);
    ASSERT_NE(c1, c2);
    const model::ColumnEntry kept1 = Model.ColumnTable[c1], kept2 = Model.ColumnTable[c2];
    Model.ColumnTable[c1].SizeX = Model.ColumnTable[c1].SizeY = 200;
    Model.ColumnTable[c2].SizeX = Model.ColumnTable[c2].SizeY = 210;
    std::vector<std::string> texts;
    EXPECT_NO_THROW(texts = Run(b));
    Model.ColumnTable[c1] = kept1;
    Model.ColumnTable[c2] = kept2;
    const RetrofitPanelShearState& s = RetrofitPanelShear;
    ASSERT_FALSE(s.NotWorkedOut);
    EXPECT_NEAR(s.Fctd, 11.6583, 1e-4);
    EXPECT_NEAR(s.Vk, 396.38, 0.005);
    EXPECT_EQ(s.Writes, 1);
    const auto line = std::find_if(texts.begin(), texts.end(),
                                   [](const std::string& t) { return t.rfind("Vk= 0.85 x ", 0) == 0; });
    ASSERT_NE(line, texts.end());
    EXPECT_EQ(line->substr(0, 30), "Vk= 0.85 x 11.66\xD7" "40000 =396.38");
}

// The existing bars of the end columns within the panel's band, in a
// retrofit project with a survey. The start column, 30 x 30 with 4 of 20 at
// its corners and 2 of 14 a side: its side across the panel is not below the
// other, so the side bars count, Int(30 x (2 + 2) / 30) = 4 of 14, As = 196 x
// 4 / 127.3 = 6.1587 cm². The end column, 30 across the panel and 50 along
// it: the side across is below the other, so its 3 of 16 corner bars count,
// As = 256 x 3 / 127.3 = 6.0330 cm². The smaller is the end column's, and
// Fs = 4200 / 1.15 x 6.0330 / 1000 = 22.033 t.
TEST_F(RetrofitPanelShearTest, TheSmallerEndColumnsExistingBarsCarryTheirForce) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t b = RetrofitBeam();
    ASSERT_GT(b, 0);
    ASSERT_EQ(Model.BeamTable[b].Width, 30);
    B beam;
    rt::Get(BeamFileNo, b, beam);
    const std::int32_t c1 = beam.Get(B::StartColumn), c2 = beam.Get(B::EndColumn);
    ASSERT_GE(c1, 1);
    ASSERT_GE(c2, 1);
    ASSERT_NE(c1, c2);
    const model::ColumnEntry kept1 = Model.ColumnTable[c1], kept2 = Model.ColumnTable[c2];
    // The side across the panel is the column's depth along an X axis line.
    const bool alongX = Model.BeamTable[b].LineAxis > 2000;
    Model.ColumnTable[c1].SizeX = Model.ColumnTable[c1].SizeY = 30;
    (alongX ? Model.ColumnTable[c2].SizeY : Model.ColumnTable[c2].SizeX) = 30;
    (alongX ? Model.ColumnTable[c2].SizeX : Model.ColumnTable[c2].SizeY) = 50;
    // The survey: key 10000 + column; values main diameter, main count, side
    // code, side count, -, tie diameter, tie spacing.
    testing_support::TempFolder dir;
    dir.Write("P.MED", model::test::MedFileBytes({{10000 + std::min(c1, c2), 0, c1 < c2 ? 20 : 16, c1 < c2 ? 4 : 3,
                                                   c1 < c2 ? 14 : 12, 2, 0, 8, 15},
                                                  {10000 + std::max(c1, c2), 0, c1 < c2 ? 16 : 20, c1 < c2 ? 3 : 4,
                                                   c1 < c2 ? 12 : 14, 2, 0, 8, 15}}));
    if (rt::Files.IsOpen(model::ExistingRebarFileNo)) rt::Files.Close(model::ExistingRebarFileNo);
    rt::Open(model::ExistingRebarFileNo, dir.File("P.MED"), rt::OpenMode::Random, 18);
    model::LinkExistingRebarFile();
    // An existing building whose survey is in use.
    model::ResultFiles.ExistingRebarMode = 1;
    Model.OptionBit1 = 1;
    Model.AnalysisVariantFlag = 1;
    const std::vector<std::string> texts = Run(b);
    rt::Files.Close(model::ExistingRebarFileNo);
    Model.ColumnTable[c1] = kept1;
    Model.ColumnTable[c2] = kept2;
    const RetrofitPanelShearState& s = RetrofitPanelShear;
    ASSERT_FALSE(s.NotWorkedOut);
    EXPECT_EQ(s.BarCount, 3);
    EXPECT_EQ(s.BarDiameter, 16);
    EXPECT_NEAR(s.As, 6.0330, 1e-4);
    EXPECT_NEAR(s.Fs, 22.033, 1e-3);
    EXPECT_NEAR(s.ColumnTotal, s.ColumnRibs * s.Vb + s.ColumnRods * s.Vr + 22.033, 1e-3);
    const std::string said = common::LangText("Kolon donatisi=", "column rebar = ") + "3\xF8" "16 As=6.03 cm2";
    EXPECT_NE(std::find(texts.begin(), texts.end(), said), texts.end()) << said;
}

}  // namespace
}  // namespace virmon::test

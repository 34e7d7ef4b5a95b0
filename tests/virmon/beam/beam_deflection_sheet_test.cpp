// The deflection and crack control of a beam line on its result files: the
// write-back into every span in each mode and the drawn sheet.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../sheets/sheet_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/view3d_services.h"

namespace {

using model::BeamRebarRecord;
using model::BeamRecord;
using model::Model;
using K = model::BeamRebarRecord;

// Three 5 m spans of one beam (2 t/m) on y = 0 between the axes x = 0, 5,
// 10, 15, joined without columns, on columns at the outer ends.
class DeflectionSheetTest : public sheettest::SheetTest {
protected:
    void SetUp() override {
        sheettest::SheetTest::SetUp();
        result.Resize(1100, 700);
        sheettest::PreparePicture(result, 0);
        virmon::SheetHost.DrawAreaWidth = 1100;
        virmon::SheetHost.DrawAreaHeight = 700;
        virmon::MainState = virmon::MainWindowState{};
        virmon::MainState.PlanWidth = 1000;
        virmon::MainState.PlanHeight = 700;
        virmon::MainState.ScreenWidthPx = 1100;
        virmon::BeamSheet = virmon::BeamSheetState{};
        virmon::DeflectionCheck = virmon::DeflectionCheckState{};
        virmon::ForgetBeamLoadIndex();
        common::Materials = common::MaterialState{};
        common::Materials.ConcreteClassStrength[0] = 300;
        common::Materials.SteelClassStrength[0] = 4200;
        common::Materials.MaterialTable[0].ElasticModulus = 300000;
        common::Language.EnglishFlag = 1;
        model::Options = model::OptionsState{};
        Model.BeamDivisor = Model.ColumnDivisor = 100;
        Model.BeamCount = 3;
        Model.BeamTotal = 3;
        Model.ColumnTable[7].Number = 201;
        for (int k = 1; k <= 4; ++k) sheettest::SetXAxis(k, 0, 5.0f * (k - 1));
        for (int j = 1; j <= 3; ++j) {
            model::BeamEntry& e = Model.BeamTable[j];
            e.Number = 201;
            e.Width = 30;
            e.Depth = 50;
            e.V4 = 200;
            e.LineAxis = 2001;
            e.StartAxis = static_cast<std::int16_t>(1000 + j);
            e.EndAxis = static_cast<std::int16_t>(1001 + j);
            BeamRecord& r = beam[j];
            r.Set(BeamRecord::StartNode, static_cast<std::int16_t>(10 + j));
            r.Set(BeamRecord::EndNode, static_cast<std::int16_t>(11 + j));
            r.Set(BeamRecord::PreviousSpan, static_cast<std::int16_t>(j - 1));
            r.Set(BeamRecord::NextSpan, static_cast<std::int16_t>(j == 3 ? 0 : j + 1));
            r.Set(BeamRecord::LeftShear, 1, 5.0f);
            r.Set(BeamRecord::RightShear, 1, -5.0f);
            r.Set(BeamRecord::LeftMoment, 1, j == 1 ? 4.0f : 2.0f);
            r.Set(BeamRecord::RightMoment, 1, j == 3 ? -4.0f : -2.0f);
            rebar[j].Set(K::BottomStraightCount, std::int16_t{3});
            rebar[j].Set(K::BottomStraightDiameter, std::int16_t{16});
            rebar[j].Set(K::TopHangerCount, std::int16_t{2});
            rebar[j].Set(K::TopHangerDiameter, std::int16_t{12});
            rebar[j].Set(K::DesignWarnings, std::int16_t{8});  // another check's bit stays
        }
        for (int j = 2; j <= 3; ++j) {
            beam[j].Set(BeamRecord::StartCrossBeam1, std::int16_t{50});
            beam[j].Set(BeamRecord::StartCrossBeam2, std::int16_t{51});
            beam[j - 1].Set(BeamRecord::EndCrossBeam1, std::int16_t{50});
            beam[j - 1].Set(BeamRecord::EndCrossBeam2, std::int16_t{51});
        }
        beam[1].Set(BeamRecord::StartColumn, std::int16_t{7});
        beam[3].Set(BeamRecord::EndColumn, std::int16_t{7});
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
        for (int j = 1; j <= 3; ++j) {
            rt::Put(model::BeamFileNo, j, beam[j]);
            rt::Put(model::BeamRebarFileNo, j, rebar[j]);
        }
    }
    void TearDown() override {
        rt::Files.CloseAll();
        sheettest::SheetTest::TearDown();
    }
    BeamRecord Read(int j) {
        BeamRecord r;
        rt::Get(model::BeamFileNo, j, r);
        return r;
    }
    BeamRebarRecord ReadRebar(int j) {
        BeamRebarRecord r;
        rt::Get(model::BeamRebarFileNo, j, r);
        return r;
    }
    bool HasText(const std::string& part) {
        const auto texts = resultRec.Texts();
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    testing_support::TempFolder dir;
    BeamRecord beam[4];
    BeamRebarRecord rebar[4];
};

TEST_F(DeflectionSheetTest, CheckModeWritesEverySpanAlikeAndDrawsNothing) {
    resultRec.Clear();
    virmon::DrawBeamDetail(2, 1);
    EXPECT_TRUE(resultRec.Records().empty());
    const float f = Read(1).Get(BeamRecord::LongTimeDeflection);
    EXPECT_GT(f, 0);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_FLOAT_EQ(Read(j).Get(BeamRecord::LongTimeDeflection), f) << j;
        EXPECT_EQ(ReadRebar(j).Get(K::DesignWarnings), 8) << j;  // passes: bit 2 clear, bit 8 kept
    }
    EXPECT_EQ(virmon::DeflectionCheck.Count, 0);
    EXPECT_EQ(virmon::DeflectionCheck.Results[3], f);
}

TEST_F(DeflectionSheetTest, AFailingLineIsMarkedInEverySpanAndCountedOnlyForConcrete) {
    virmon::DeflectionCheck.Options.DeflectionLimit1 = 1e7;
    virmon::DrawBeamDetail(1, 1);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(ReadRebar(j).Get(K::DesignWarnings), 8 | 2) << j;
        EXPECT_EQ(virmon::BeamSheet.StateFlags[static_cast<std::size_t>(j)], 8 | 2) << j;
    }
    EXPECT_TRUE(virmon::DeflectionCheck.FlagsChanged);
    EXPECT_TRUE(virmon::DeflectionCheck.MemberMarksChanged);
    EXPECT_EQ(virmon::DeflectionCheck.Count, 1);
    Model.BeamTable[1].ProfileNumber = 4;  // a steel beam
    virmon::DeflectionCheck.MemberMarksChanged = false;
    virmon::DrawBeamDetail(1, 1);
    EXPECT_EQ(ReadRebar(1).Get(K::DesignWarnings), 8 | 2);
    EXPECT_EQ(virmon::DeflectionCheck.Count, 1);
    EXPECT_FALSE(virmon::DeflectionCheck.FlagsChanged);
    EXPECT_FALSE(virmon::DeflectionCheck.MemberMarksChanged);  // nothing changed: the marks stand
}

TEST_F(DeflectionSheetTest, RecheckStoresTheIncreaseOnlyWhenThereIsOne) {
    for (int j = 1; j <= 3; ++j) {
        BeamRebarRecord k = ReadRebar(j);
        k.Set(K::DesignWarnings, std::int16_t{2});
        rt::Put(model::BeamRebarFileNo, j, k);
    }
    virmon::DeflectionCheck.RebarIncreasePercent = 0;
    virmon::DrawBeamDetail(3, 2);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(ReadRebar(j).Get(K::DesignWarnings), 0) << j;
        EXPECT_EQ(ReadRebar(j).Get(K::DeflectionIncrement), 0) << j;
    }
    EXPECT_EQ(virmon::DeflectionCheck.Count, 3);
    virmon::DeflectionCheck.RebarIncreasePercent = 20;
    virmon::DrawBeamDetail(3, 2);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(ReadRebar(j).Get(K::DeflectionIncrement), 20) << j;
}

TEST_F(DeflectionSheetTest, MemberLoadsOfTheLoadFileJoinTheLine) {
    virmon::DrawBeamDetail(2, 1);
    const float without = virmon::DeflectionCheck.Results[1];
    rt::Open(model::LoadFileNo, dir.File("P.LOA"), rt::OpenMode::Random, 32);
    model::MemberLoadRecord load;
    load.Set(model::MemberLoadRecord::Start, 2.5f);
    load.Set(model::MemberLoadRecord::DeadStart, 10.0f);
    load.Set(model::MemberLoadRecord::LoadRef, 2);
    rt::Put(model::LoadFileNo, 1, load);
    model::ResultFiles.LoadRecordCount = 1;
    model::ResultFiles.LoadRefTable.assign(102, 0);
    model::ResultFiles.LoadRefTable[1] = 2;  // the middle span carries it
    virmon::DrawBeamDetail(2, 1);
    EXPECT_GT(virmon::DeflectionCheck.Results[1], without);
}

TEST_F(DeflectionSheetTest, WallPanelsAndShortLinesChangeNothing) {
    Model.BeamTable[2].V15 = 1;
    virmon::DrawBeamDetail(2, 1);
    EXPECT_EQ(Read(2).Get(BeamRecord::LongTimeDeflection), 0);
    Model.BeamTable[2].V15 = 0;
    // Supports reaching over the whole line: no clear length left.
    for (int j = 1; j <= 3; ++j) {
        if (j == 1) beam[j].Set(BeamRecord::StartSupportInner, 7.45f);
        if (j == 3) beam[j].Set(BeamRecord::EndSupportInner, 7.45f);
        rt::Put(model::BeamFileNo, j, beam[j]);
    }
    virmon::DrawBeamDetail(2, 0);
    EXPECT_EQ(Read(2).Get(BeamRecord::LongTimeDeflection), 0);
    EXPECT_FALSE(HasText("DEFLECTION"));
}

TEST_F(DeflectionSheetTest, ShowModeDrawsTheSheetAndWritesBackAlike) {
    virmon::DrawBeamDetail(2, 0);
    EXPECT_TRUE(HasText("B201 BEAM DEFLECTION AND CRACK CONTROL"));  // the English letter of a beam
    for (const char* t : {"LOAD CURVE", "SHEAR DIAGRAM", "MOMENT DIAGRAM", "DEFLECTION CURVE", "Iefo  = ",
                          " mm (elastic deflection)", " mm (long time deflection)", "max f=L/240=62.5 mm",
                          "Deflection Ok.", "Wk=", "Mac="})
        EXPECT_TRUE(HasText(t)) << t;
    EXPECT_GT(Read(1).Get(BeamRecord::LongTimeDeflection), 0);
}

TEST_F(DeflectionSheetTest, SupportZonesOfTheDrawingAndTheDeflectionArrows) {
    // Supports 0.6 m wide at both outer ends: the beam bar, the load curve's
    // support boxes and the inertia texts of the supports start at their faces.
    beam[1].Set(BeamRecord::StartSupportOuter, 0.3f);
    beam[1].Set(BeamRecord::StartSupportInner, 0.3f);
    beam[3].Set(BeamRecord::EndSupportInner, 0.3f);
    beam[3].Set(BeamRecord::EndSupportOuter, 0.3f);
    for (int j : {1, 3}) rt::Put(model::BeamFileNo, j, beam[j]);
    virmon::DrawBeamDetail(2, 0);
    std::vector<double> zones;  // right ends of the light grey boxes of the load curve
    for (const gui::DrawRecord& r : resultRec.OfKind(gui::DrawKind::FilledBox))
        if (r.colour == gui::QBColor(7) && r.coords.size() == 4 && r.coords[1] == 87) zones.push_back(r.coords[0]);
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0], 30);
    double firstYt = -1;
    for (const gui::DrawRecord& r : resultRec.OfKind(gui::DrawKind::Text))
        if (r.text.rfind("Yt=", 0) == 0) {
            firstYt = r.coords[0];
            break;
        }
    std::vector<gui::DrawRecord> bar;
    for (const gui::DrawRecord& r : resultRec.OfKind(gui::DrawKind::FilledBox))
        if (r.colour == gui::QBColor(2) && r.coords.size() == 4 && r.coords[1] == 401) bar.push_back(r);
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_GT(bar[0].coords[2], 31);  // the start support is drawn
    EXPECT_NEAR(firstYt, bar[0].coords[2], 1);
    // The largest deflection between two light red arrows.
    int shafts = 0;
    for (const gui::DrawRecord& r : resultRec.OfKind(gui::DrawKind::Line))
        if (r.colour == gui::QBColor(12) && r.coords.size() == 4 && r.coords[0] == r.coords[2] &&
            std::min(r.coords[1], r.coords[3]) == 410)
            ++shafts;
    EXPECT_EQ(shafts, 2);
}

TEST_F(DeflectionSheetTest, ExplanatoryPictureNeedsRoom) {
    // The stored picture of the short-time deflection, 697 x 207 pixels.
    auto boxAt = [&](double y) {
        for (const gui::DrawRecord& r : resultRec.OfKind(gui::DrawKind::Blit))
            if (r.coords.size() >= 4 && r.coords[0] == 10 && r.coords[1] == y && r.coords[2] == 697 &&
                r.coords[3] == 207)
                return true;
        return false;
    };
    virmon::MainState.PlanHeight = 660;
    virmon::DrawBeamDetail(2, 0);
    EXPECT_FALSE(boxAt(460));
    resultRec.Clear();
    virmon::MainState.PlanHeight = 661;
    virmon::DrawBeamDetail(2, 0);
    EXPECT_TRUE(boxAt(461));
}

}  // namespace

namespace {

// The end-force texts: rounded to two decimals without padding, and the end
// moments' labels 5 pixels above the first and last point of the moment
// diagram. The analysis end forces of the line (5 t and 4 t·m at its start,
// -5 t and -4 t·m at its end) agree with its load well enough to be kept.
TEST_F(DeflectionSheetTest, EndForceTextsAndTheirPlaces) {
    virmon::DrawBeamDetail(2, 0);
    std::vector<gui::DrawRecord> shears, moments;
    for (const gui::DrawRecord& r : resultRec.OfKind(gui::DrawKind::Text)) {
        if (r.text.rfind("T=", 0) == 0) shears.push_back(r);
        if (r.text.rfind("M=", 0) == 0) moments.push_back(r);
    }
    ASSERT_EQ(shears.size(), 2u);
    ASSERT_EQ(moments.size(), 2u);
    EXPECT_EQ(shears[0].text, "T=5t");
    EXPECT_EQ(shears[1].text, "T=-5t");
    EXPECT_EQ(moments[0].text, "M=4tm");
    EXPECT_EQ(moments[1].text, "M=-4tm");
    // The writer's offset from the row it is given, seen on "T=" at row 150.
    const double offset = shears[0].coords[1] - 150;
    // The first and last point of the moment diagram: its outermost upright
    // lines from the baseline 300.
    double firstX = 1e9, firstY = 0, lastX = -1e9, lastY = 0;
    for (const gui::DrawRecord& r : resultRec.OfKind(gui::DrawKind::Line))
        if (r.colour == gui::QBColor(14) && r.coords.size() == 4 && r.coords[1] == 300 && r.coords[0] == r.coords[2]) {
            if (r.coords[0] < firstX) firstX = r.coords[0], firstY = r.coords[3];
            if (r.coords[0] > lastX) lastX = r.coords[0], lastY = r.coords[3];
        }
    ASSERT_LT(firstX, lastX);
    EXPECT_DOUBLE_EQ(moments[0].coords[1] - offset, firstY - 5);
    EXPECT_DOUBLE_EQ(moments[1].coords[1] - offset, lastY - 5);
}

}  // namespace

namespace {

// A changed check flag rebuilds the beam in the 3D view when the view is open
// and shown, whether or not insufficient members blink there.
TEST_F(DeflectionSheetTest, AChangedFlagRebuildsTheBeamInAShownView) {
    const struct {
        bool visible, blink;
        int redraws;
    } cases[] = {{true, false, 1}, {true, true, 1}, {false, true, 0}};
    for (const auto& c : cases) {
        virmon::View3D = virmon::View3DState{};
        virmon::View3D.View3DOpened = 1;
        virmon::View3D.Visible = c.visible;
        virmon::View3D.InsufficientMode = c.blink;
        virmon::MemberListIds.Beam.assign(4, 0);
        virmon::MemberListIds.Beam[2] = 1;
        for (int j = 1; j <= 3; ++j) virmon::BeamStateFlagsOf(j) = 12345;  // a copy that differs from any flags
        virmon::ScopedGlRecorder rec;
        virmon::DrawBeamDetail(2, 0);
        EXPECT_EQ(virmon::View3D.RedrawRequests, c.redraws) << c.visible << " " << c.blink;
    }
    virmon::View3D = virmon::View3DState{};
    virmon::MemberListIds = virmon::MemberListIdTables{};
}

}  // namespace

namespace {

// A material without a concrete modulus gives no stiffness to integrate: the
// line is left as a line too short to check is, nothing drawn past the
// explanatory picture and nothing written to its spans.
TEST_F(DeflectionSheetTest, AMaterialWithoutModulusIsNotChecked) {
    common::Materials.MaterialTable[0].ElasticModulus = 0;
    virmon::DeflectionCheck.Options.DeflectionLimit1 = 1e7;  // a line that is checked fails
    for (int j = 1; j <= 3; ++j) virmon::BeamStateFlagsOf(j) = 8;
    resultRec.Clear();
    virmon::DrawBeamDetail(2, 1);
    EXPECT_TRUE(resultRec.Records().empty());
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(ReadRebar(j).Get(K::DesignWarnings), 8) << j;  // no check bit 2
        EXPECT_EQ(Read(j).Get(BeamRecord::LongTimeDeflection), 0) << j;
    }
    EXPECT_EQ(virmon::DeflectionCheck.Count, 0);
    EXPECT_FALSE(virmon::DeflectionCheck.MemberMarksChanged);
    // Shown: the sheet stops after the picture, so no beam bar and no title.
    virmon::MainState.PlanHeight = 661;
    virmon::DrawBeamDetail(2, 0);
    EXPECT_FALSE(HasText("DEFLECTION"));
    EXPECT_TRUE(resultRec.OfKind(gui::DrawKind::Line).empty());
    EXPECT_TRUE(resultRec.OfKind(gui::DrawKind::FilledBox).empty());
    EXPECT_EQ(Read(2).Get(BeamRecord::LongTimeDeflection), 0);
    // The same line with a modulus is checked and fails.
    common::Materials.MaterialTable[0].ElasticModulus = 300000;
    virmon::DrawBeamDetail(2, 1);
    EXPECT_EQ(ReadRebar(2).Get(K::DesignWarnings), 8 | 2);
    EXPECT_GT(Read(2).Get(BeamRecord::LongTimeDeflection), 0);
}

}  // namespace

namespace {

// Without a steel factor in the options (γs 0) the cracked sections take the
// steel's own strength, fyk = 4200, as with a factor of 1; with 1.15 they take
// 3652 and crack deeper. A 20 t/m load cracks the span.
TEST_F(DeflectionSheetTest, WithoutASteelFactorTheCrackedSectionsTakeTheSteelsOwnStrength) {
    for (int j = 1; j <= 3; ++j) Model.BeamTable[j].V4 = 2000;
    const auto inertia = [](float factor) {
        common::Materials.SteelMaterialFactor = factor;
        virmon::BeamLineModel m;
        EXPECT_TRUE(virmon::LoadBeamLineModel(m, 2, 1));
        virmon::CheckLineDeflection(m);
        return m.Iefo;
    };
    const double none = inertia(0), one = inertia(1), usual = inertia(1.15f);
    EXPECT_GT(one, 0);
    EXPECT_LT(one, 0.3 * 0.5 * 0.5 * 0.5 / 12);  // below the gross inertia: cracked
    EXPECT_DOUBLE_EQ(none, one);
    EXPECT_NE(usual, one);
}

}  // namespace

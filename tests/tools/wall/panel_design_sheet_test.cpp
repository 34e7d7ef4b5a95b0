// The panel design result sheet on the demo's shear-wall panels, read
// through the viewer's start-up after the panel design run has written
// their ".SWX" records: the drawn texts (place, colour, text) of panels of
// every wall material and of the existing-building lines against golden
// texts reviewed by hand, the warnings it leaves, the elevation's cells and
// openings, and the side views of a full display.

#include <cmath>
#include <cstdio>
#include <QImage>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/helpers/materials.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/load_case_names.h"
#include "common/helpers/number_text_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "support/golden_file.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_results.h"
#include "virmon/foundation/foundation_services.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/panel_run.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/column_results/section_brushes.h"
#include "virmon/sheets/fill_brushes.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/wall/panel_design_sheet.h"
#include "virmon/wall/panel_elevation.h"
#include "virmon/wall/panel_reinforcement.h"
#include "virmon/wall/panel_reinforcement_drawing.h"
#include "virmon/wall/wall_services.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;
using B = model::BeamRecord;

struct Drawn {
    std::string text;  // one line per text: x y colour text
    std::vector<std::string> texts;
};

class PanelSheetFixture : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        PanelDesignSheet = PanelDesignSheetState{};
        PanelElevation = PanelElevationState{};
        PlanMembers = PlanMemberValueState{};
    }
    void TearDown() override {
        PanelRun = PanelRunOptions{};
        StartupFixture::TearDown();
    }
    // The beam-table panel of ".SWL" record n.
    static std::int32_t BeamOf(std::int32_t n) {
        C swl;
        rt::Get(PanelFileNo, n, swl);
        return swl.Get(C::PanelLink);
    }
    // The first panel whose beam passes `wanted`.
    template <class F>
    static std::int32_t Panel(F wanted) {
        for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
            const std::int32_t b = BeamOf(n);
            if (b >= 1 && wanted(b, n)) return b;
        }
        return 0;
    }
    static std::int32_t RecordOf(std::int32_t beam) {
        B r;
        rt::Get(BeamFileNo, beam, r);
        return r.Get(B::PanelRecord);
    }
    Drawn Draw(std::int32_t beam, std::int16_t redraw = 1) {
        gui::DrawRecorder rec;
        window->EKR[0].Surface().AttachRecorder(&rec);
        beam::BeamResults(beam, redraw);
        window->EKR[0].Surface().AttachRecorder(nullptr);
        Drawn d;
        d.texts = rec.Texts();
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text)) {
            char head[64];
            std::snprintf(head, sizeof head, "%4.0f %4.0f #%06X ", r.coords.size() > 0 ? r.coords[0] : 0,
                          r.coords.size() > 1 ? r.coords[1] : 0, static_cast<unsigned>(r.colour) & 0xFFFFFFu);
            d.text += head + r.text + "\r\n";
        }
        if (const char* png = std::getenv("ZOV_SHEET_SNAPSHOT"))
            window->EKR[0].Surface().SavePicture(std::string(png) + std::to_string(beam) + ".png");
        return d;
    }
    static bool Has(const Drawn& d, const std::string& text) {
        for (const std::string& t : d.texts)
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
};

class PanelDesignSheetTest : public PanelSheetFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 6;
        s.panelWalls = s.shotcreteWalls = s.panelMaterials = s.rebarLibraries = true;
        return s;
    }
};

// The welded meshes' steel class is the one the project's bar table names
// (the third value of its mesh line, which the rebar selection edits): the
// sheet's mesh steel ratio, the panel check's and the column design's
// follow it; a table that names none takes class 4.
TEST_F(PanelDesignSheetTest, TheMeshSteelRatioTakesTheBarTablesMeshClass) {
    const std::string bar = data + "/DEMO.BAR";
    std::string text;
    {
        std::ifstream in(bar, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::size_t at = text.find("1,1,0\r\n");
    ASSERT_NE(at, std::string::npos) << "the demo's mesh line";
    text.replace(at, 5, "1,1,1");
    {
        std::ofstream out(bar, std::ios::binary | std::ios::trunc);
        out << text;
    }
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(MeshSteelClass(), 1);
    DesignPanels();
    EXPECT_EQ(MemberBars.Options.MeshSteelClass, 1);
    const std::int32_t concrete = Panel([](std::int32_t b, std::int32_t) { return Model.BeamTable[b].MaterialNumber == 0; });
    ASSERT_GT(concrete, 0);
    Draw(concrete);
    const auto& fyk = common::Materials.SteelClassStrength;
    ASSERT_GT(fyk[1], 0);
    ASSERT_NE(fyk[1], fyk[common::Materials.CurrentSteelClass]);
    ASSERT_NE(fyk[1], fyk[4]);
    // The panel's own steel over class 1, not over the class 4 of old.
    EXPECT_FLOAT_EQ(PanelDesignSheet.MeshSteelRatio, fyk[common::Materials.CurrentSteelClass] / fyk[1]);
    ComputePanelReinforcement(RecordOf(concrete), 1);
    EXPECT_FLOAT_EQ(PanelCheck.MeshSteelRatio, PanelDesignSheet.MeshSteelRatio);
    BarLibraries.BarFileValue3 = 0;
    EXPECT_EQ(MeshSteelClass(), 4);
}

TEST_F(PanelDesignSheetTest, SheetTextsOfEveryMaterial) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    DesignPanels();
    const auto setOf = [](std::int32_t b) { return common::Materials.MaterialTable[Model.BeamTable[b].MaterialNumber]; };
    const auto kind = [&](int k, float steel) {
        return Panel([&](std::int32_t b, std::int32_t) {
            return Model.BeamTable[b].MaterialNumber >= 1 && setOf(b).V5 == k && setOf(b).SteelClass == steel;
        });
    };
    const std::int32_t concreteX = Panel([](std::int32_t b, std::int32_t n) {
        C swl;
        rt::Get(PanelFileNo, n, swl);
        return Model.BeamTable[b].MaterialNumber == 0 && Model.BeamTable[b].LineAxis > 2000 &&
               swl.Get(C::MemberAbove) >= 1 && swl.Get(C::MemberBelow) >= 1;
    });
    const std::int32_t concreteY = Panel([](std::int32_t b, std::int32_t) {
        return Model.BeamTable[b].MaterialNumber == 0 && Model.BeamTable[b].LineAxis < 2001;
    });
    const std::int32_t masonry = Panel([&](std::int32_t b, std::int32_t) { return setOf(b).SteelClass == 6; });
    const std::int32_t timber = kind(5, 10), steel = kind(2, 7), plain = kind(3, 8), middle = kind(4, 2);
    for (const std::int32_t b : {concreteX, concreteY, masonry, timber, steel, plain, middle}) ASSERT_GT(b, 0);

    std::string golden;
    const auto record = [&](const std::string& what, std::int32_t b) {
        const Drawn d = Draw(b);
        golden += "== " + what + "\r\n" + d.text;
        return d;
    };
    // A concrete panel along X between two storeys: both neighbour cells.
    const Drawn x = record("concrete panel along X", concreteX);
    EXPECT_TRUE(Has(x, "PANEL DESIGN RESULTS"));
    EXPECT_EQ(SheetMouse.SheetAreaCount, 2);
    EXPECT_EQ(SheetMouse.SheetAreasX[1], PanelElevation.AbovePanel);
    EXPECT_GT(PanelElevation.AbovePanel, 0);
    EXPECT_GT(PanelElevation.BelowPanel, 0);
    // Along X the clear length is BX.
    EXPECT_DOUBLE_EQ(PanelDesignSheet.BX, PanelDesignSheet.ClearLength);
    EXPECT_EQ(PanelDesignSheet.BY, Model.BeamTable[concreteX].Width);
    EXPECT_DOUBLE_EQ(PanelDesignSheet.SectionArea, PanelDesignSheet.BX * PanelDesignSheet.BY);
    const Drawn y = record("concrete panel along Y", concreteY);
    EXPECT_DOUBLE_EQ(PanelDesignSheet.BY, PanelDesignSheet.ClearLength);
    // The panel's ".SWX" record with both warnings, the section past its
    // strength and a welded-mesh web.
    {
        const std::int32_t n = RecordOf(concreteX);
        R rec;
        rt::Get(PanelRebarFileNo, n, rec);
        const R kept = rec;
        rec.Set(R::CheckFlags, std::int16_t(136));
        rec.Set(R::CaseConcreteValueX(2), 1000.0f);
        rec.Set(R::WebBarCode, std::int16_t(10001));
        rt::Put(PanelRebarFileNo, n, rec);
        const Drawn w = record("concrete panel along X: both warnings, insufficient, mesh web", concreteX);
        EXPECT_TRUE(PanelDesignSheet.Insufficient);
        EXPECT_TRUE(Has(w, "(shear area)"));
        EXPECT_TRUE(Has(w, "SWALL-SLAB SEISMIC FORCE TRANSFER INCREASE"));
        EXPECT_TRUE(Has(w, "!!!! INCREASE SIZE  !!!!"));
        EXPECT_EQ(PlanMembers.Beams[concreteX].PanelWarning, 1);
        rt::Put(PanelRebarFileNo, n, kept);
        rec = kept;
        rec.Set(R::CheckFlags, std::int16_t(0));
        rt::Put(PanelRebarFileNo, n, rec);
        Draw(concreteX);
        EXPECT_EQ(PlanMembers.Beams[concreteX].PanelWarning, 0);
        rt::Put(PanelRebarFileNo, n, kept);
    }
    const Drawn m = record("masonry panel with shotcrete", masonry);
    EXPECT_TRUE(Has(m, "MASONRY WALL DESIGN RESULTS"));
    EXPECT_TRUE(Has(m, "Masonry wall"));
    EXPECT_TRUE(Has(m, "Shotcrete concrete rebar:"));
    EXPECT_FALSE(Has(m, "2×"));
    const Drawn t = record("timber panel", timber);
    EXPECT_TRUE(Has(t, "WOOD WALL DESIGN RESULTS"));
    EXPECT_TRUE(Has(t, " < Ôem   ="));
    // A panel of the top storey has only a panel below: its cell is the first.
    EXPECT_EQ(PanelElevation.AbovePanel, 0);
    EXPECT_EQ(SheetMouse.SheetAreaCount, 1);
    EXPECT_EQ(SheetMouse.SheetAreasX[1], PanelElevation.BelowPanel);
    EXPECT_TRUE(PanelDesignSheet.RebarLine2.empty());
    const Drawn s = record("steel panel", steel);
    EXPECT_TRUE(Has(s, "Steel Material"));
    EXPECT_FALSE(Has(s, "As/Ac"));
    EXPECT_TRUE(PanelDesignSheet.RebarLine2.empty());
    const Drawn u = record("unreinforced concrete panel", plain);
    EXPECT_TRUE(Has(u, "UnRebar Concrete"));
    EXPECT_TRUE(Has(u, " < Gbem="));
    const Drawn c = record("concrete panel with a middle mesh", middle);
    EXPECT_TRUE(Has(c, "Middle rebar"));
    EXPECT_TRUE(Has(c, "As/Ac"));
    EXPECT_EQ(PanelDesignSheet.RebarLine2.find("2×"), std::string::npos);
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/tools/panel_design_sheet.txt", golden);
}

// A masonry panel on the sheet, with the viewer's pattern brushes: its coats
// from the coat code (hundreds on the lower face, units on the upper one, a
// negative code exchanging them), each with its mesh wires on the coat's
// centre line; without the brushes the wall is drawn plain, with neither
// courses nor coats.
// "Cqa=" stands in the header when bit 0 of the reduction switch (options
// line 25 value 1) is set and the project's live load reduction factor Cz is
// above 0; the switch alone also decides the factor itself.
TEST_F(PanelDesignSheetTest, TheCqaValueFollowsTheReductionSwitchAndCz) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = Panel([](std::int32_t, std::int32_t) { return true; });
    ASSERT_GE(panel, 1);
    struct Case {
        double option, cz;
        bool shown;
    } const cases[] = {{1, 1, true}, {3, 0.5, true}, {2, 1, false}, {0, 1, false}, {1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << " Cz " << c.cz);
        model::Options.Value[25][1] = c.option;
        Model.LiveLoadReduction = c.cz;
        EXPECT_EQ(Has(Draw(panel), "Cqa="), c.shown);
    }
}

// The squat-wall note of a concrete panel: only under the 2007 and the 2018
// codes, for 0 < Hw/Lw <= 2 and a storey more than 0.5 m above the X
// basement level, with 3 / (1 + Hw/Lw) capped at 2. Worked by hand:
// Hw/Lw 2 gives 3 / 3 = 1.00, 1.5 gives 3 / 2.5 = 1.20, 0.4 gives
// 3 / 1.4 = 2.14, shown as the cap 2.00.
TEST_F(PanelDesignSheetTest, TheSquatWallNoteOfTheCodesThatAskForIt) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    DesignPanels();
    const std::int32_t panel = Panel([](std::int32_t b, std::int32_t) { return Model.BeamTable[b].MaterialNumber == 0; });
    ASSERT_GE(panel, 1);
    const std::int32_t n = RecordOf(panel);
    const std::int32_t divisor = std::max(Model.BeamDivisor, 1);
    const double level = Model.StoreyTable[Model.BeamTable[panel].Number / divisor].Level;
    const std::int32_t savedCode = common::Materials.SeismicCodeIndex;
    const float savedBasement = Model.SeismicLoadLevel;
    C wall;
    rt::Get(PanelFileNo, n, wall);
    const float savedRatio = wall.Get(C::Slenderness);
    struct Case {
        std::int32_t code;
        float ratio;
        double belowLevel;  // the basement level this far below the panel's storey (m)
        const char* clause;
        const char* line;   // nullptr: no note
    } const cases[] = {
        {6, 2.0f, 0.6, "TBDY2018-4.3.4.9", "Hw/Lw=2 > 3/(1+Hw/Lw)= 1.00"},
        {6, 1.5f, 0.6, "TBDY2018-4.3.4.9", "Hw/Lw=1.5 > 3/(1+Hw/Lw)= 1.20"},
        {5, 0.4f, 0.6, "TDY 2007-2.5.2.3", "Hw/Lw=.4 > 3/(1+Hw/Lw)= 2.00"},
        {6, 2.01f, 0.6, nullptr, nullptr},
        {6, 0.0f, 0.6, nullptr, nullptr},
        {1, 1.0f, 0.6, nullptr, nullptr},
        {9, 1.0f, 0.6, nullptr, nullptr},
        {6, 1.0f, 0.4, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " Hw/Lw " << c.ratio << " basement " << c.belowLevel);
        common::Materials.SeismicCodeIndex = c.code;
        Model.SeismicLoadLevel = static_cast<float>(level - c.belowLevel);
        wall.Set(C::Slenderness, c.ratio);
        rt::Put(PanelFileNo, n, wall);
        const Drawn d = Draw(panel);
        EXPECT_EQ(Has(d, "Hw/Lw="), c.line != nullptr);
        if (c.line == nullptr) continue;
        EXPECT_TRUE(Has(d, c.clause));
        EXPECT_TRUE(Has(d, c.line));
    }
    common::Materials.SeismicCodeIndex = savedCode;
    Model.SeismicLoadLevel = savedBasement;
    wall.Set(C::Slenderness, savedRatio);
    rt::Put(PanelFileNo, n, wall);
}

// The sheet's load-case table stands over the sheet: the main window's
// strip is shown at the place the case names give (5, and 22 or 38), filled
// with the panel's cases and drawn in its back colour.
TEST_F(PanelDesignSheetTest, TheLoadCaseStripIsShownOverTheSheet) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = Panel([](std::int32_t, std::int32_t) { return true; });
    ASSERT_GE(panel, 1);
    EXPECT_FALSE(window->ResPrn1.Visible());
    Draw(panel);
    common::ResPrn& strip = window->ResPrn1;
    EXPECT_TRUE(strip.Visible());
    EXPECT_NEAR(strip.Left(), 5, 1);
    EXPECT_NEAR(strip.Top(), common::LoadCaseTable.StripTop, 1);
    EXPECT_EQ(common::LoadCaseTable.StripTop, 38);  // a panel beam's strip
    EXPECT_GT(common::LoadCaseTable.RowCount, 0);
    EXPECT_EQ(strip.MultiColumn(), 0);
    strip.Draw();
    const QImage img = strip.Surface().Image();
    int back = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == 0x000010u) ++back;
    EXPECT_GT(back, 1000);
    if (const char* png = std::getenv("ZOV_SHEET_SNAPSHOT")) img.save(QString::fromStdString(std::string(png) + "strip.png"));
    // A beam sheet shows the beam's own table in the strip.
    std::int32_t beam = 0;
    for (std::int32_t b = 1; b <= Model.BeamCount && beam == 0; ++b)
        if (Model.BeamTable[b].V15 == 0 && RecordOf(b) < 1) beam = b;
    ASSERT_GE(beam, 1);
    Draw(beam);
    EXPECT_TRUE(strip.Visible());
    EXPECT_EQ(MainState.CurrentMemberNumber, beam);
}

// The strip of each sheet shows the member the sheet read, whatever member's
// record the shared beam buffer still holds: an ordinary beam drawn after a
// panel beam, and a panel beam drawn after an ordinary beam. With the
// two-stage seismic flags on, only the panel beam gets the first-stage rows.
TEST_F(PanelDesignSheetTest, EachSheetsStripShowsItsOwnMember) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = Panel([](std::int32_t, std::int32_t) { return true; });
    ASSERT_GE(panel, 1);
    std::int32_t beam = 0;
    for (std::int32_t b = 1; b <= Model.BeamCount && beam == 0; ++b)
        if (Model.BeamTable[b].V15 == 0 && RecordOf(b) < 1) beam = b;
    ASSERT_GE(beam, 1);
    Model.SpectrumCodeFlag = 1;
    StructuralSystem.TwoStageSeismicFlag = 1;
    const double m = common::NumberText.MomentUnitFactor, f = Options.ForceUnitFactor;
    const common::LoadCaseTableState& t = common::LoadCaseTable;
    const auto firstStageRows = [&] {
        int n = 0;
        for (int r = 1; r <= t.RowCount; ++r) n += t.CaseKind[r] == 10;
        return n;
    };
    B panelRec, beamRec;
    rt::Get(BeamFileNo, panel, panelRec);
    rt::Get(BeamFileNo, beam, beamRec);
    ASSERT_GE(panelRec.Get(B::PanelRecord), 1);

    // The ordinary beam, the panel beam's record left in the buffer: the beam
    // columns (7 with an axial force in case 1, else 6), strip at 22, row 1
    // its own left and right moments and left shear.
    model::WorkBuffers.Beam[0] = panelRec;
    Draw(beam);
    EXPECT_EQ(t.StripTop, 22);
    EXPECT_EQ(t.ValueColumnCount, beamRec.Get(B::AxialForce, 1) != 0 ? 7 : 6);
    EXPECT_EQ(firstStageRows(), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(t.CaseValue[1][1]), static_cast<float>(beamRec.Get(B::LeftMoment, 1) * m));
    EXPECT_FLOAT_EQ(static_cast<float>(t.CaseValue[1][2]), static_cast<float>(beamRec.Get(B::RightMoment, 1) * m));
    EXPECT_FLOAT_EQ(static_cast<float>(t.CaseValue[1][3]), static_cast<float>(beamRec.Get(B::LeftShear, 1) * f));

    // The panel beam, the ordinary beam's record left in the buffer: strip at
    // 38, 11 columns when its wall panel has no member below and a bottom
    // storey (else 7), the two first-stage rows; columns 1 and 5 from the
    // wall panel record, 8 and 10 from the panel beam's own record.
    model::WorkBuffers.Beam[0] = beamRec;
    Draw(panel);
    C wall;
    rt::Get(PanelFileNo, panelRec.Get(B::PanelRecord), wall);
    EXPECT_EQ(t.StripTop, 38);
    EXPECT_EQ(t.ColumnHeader[0], "LOAD CASE");
    EXPECT_EQ(t.ValueColumnCount, wall.Get(C::MemberBelow) == 0 && wall.Get(C::BottomStorey) > 0 ? 11 : 7);
    EXPECT_EQ(firstStageRows(), 2);
    EXPECT_FLOAT_EQ(static_cast<float>(t.CaseValue[1][1]), static_cast<float>(wall.Get(C::TopMomentX, 1) * m));
    EXPECT_FLOAT_EQ(static_cast<float>(t.CaseValue[1][5]), static_cast<float>(wall.Get(C::AxialForce, 1) * f));
    EXPECT_FLOAT_EQ(static_cast<float>(t.CaseValue[1][8]), static_cast<float>(panelRec.Get(B::LeftMoment, 1) * m));
    EXPECT_FLOAT_EQ(static_cast<float>(t.CaseValue[1][10]), static_cast<float>(panelRec.Get(B::LeftShear, 1) * f));
    StructuralSystem.TwoStageSeismicFlag = 0;
}

TEST_F(PanelDesignSheetTest, MasonryCoatsFromTheCoatCodeWithThePatternBrushes) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_TRUE(HaveFillBrushes());
    DesignPanels();
    const std::int32_t masonry = Panel([](std::int32_t b, std::int32_t) {
        return common::Materials.MaterialTable[Model.BeamTable[b].MaterialNumber].SteelClass == 6;
    });
    ASSERT_GT(masonry, 0);
    // The detail goes on the second result picture of the full display.
    if (MainState.ScreenWidthPx <= 980 || MainState.ScreenHeightPx <= 720) GTEST_SKIP() << "no full display";
    ASSERT_EQ(Model.BeamTable[masonry].FaceOffset, 0);
    ASSERT_EQ(Model.BeamTable[masonry].V16, 0);
    const gui::Color wire = gui::RGB(128, 64, 160);
    // Whether the picture shows wire-coloured pixels on the lower (ymin) and
    // on the upper (ymax) face of the wall.
    const auto wires = [&](std::int16_t code) {
        Model.BeamTable[masonry].V17 = code;
        Draw(masonry, 0);
        const gui::Picture& p = window->EKR[1].Surface();
        const double mid = PanelDetail.Y0;
        bool below = false, above = false;
        for (int y = 0; y < p.ScaleHeight(); ++y)
            for (int x = 0; x < p.ScaleWidth(); ++x)
                if (p.Point(x, y) == wire) (y < mid ? below : above) = true;
        return std::pair<bool, bool>{below, above};
    };
    const auto count = [&](gui::Color c) {
        const gui::Picture& p = window->EKR[1].Surface();
        int n = 0;
        for (int y = 0; y < p.ScaleHeight(); y += 1)
            for (int x = 0; x < p.ScaleWidth(); x += 1) n += p.Point(x, y) == c;
        return n;
    };
    EXPECT_EQ(wires(305), (std::pair<bool, bool>{true, true}));
    EXPECT_EQ(wires(-305), (std::pair<bool, bool>{true, true}));
    EXPECT_EQ(wires(800), (std::pair<bool, bool>{true, false}));
    EXPECT_EQ(wires(8), (std::pair<bool, bool>{false, true}));
    EXPECT_EQ(wires(0), (std::pair<bool, bool>{false, false}));
    EXPECT_EQ(count(wire), 0);
    // The body takes the masonry pattern with the brushes, the plain fill
    // without them.
    const gui::Color brick = SectionBrushColour(2);
    Model.BeamTable[masonry].V17 = 305;
    Draw(masonry, 0);
    EXPECT_GT(count(brick), 0);
    EXPECT_GT(count(wire), 0);
    ForgetFillBrushes();
    Draw(masonry, 0);
    EXPECT_EQ(count(wire), 0);
    EXPECT_EQ(count(brick), 0);
    EXPECT_GT(count(gui::QBColor(6)), 0);
    MakeFillBrushes();
}

TEST_F(PanelDesignSheetTest, FullDisplayOpensTheSideViewsAndTheDetail) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    DesignPanels();
    // The Y panel of the first storey above the basement holds the demo's window.
    std::int32_t opening = 0;
    for (std::int32_t k = 1; k <= Model.OpeningTable.UBound() && opening == 0; ++k)
        if (Model.OpeningTable[k].V2 == 2) opening = Model.OpeningTable[k].V1;
    ASSERT_GT(opening, 0);
    const std::int32_t draws = PanelDetail.Draws;
    Draw(opening, 1);
    EXPECT_EQ(PanelElevation.Openings, 1);
    EXPECT_FALSE(PanelElevation.SideViews);
    EXPECT_EQ(PanelDetail.Draws, draws);
    if (MainState.ScreenWidthPx > 980 && MainState.ScreenHeightPx > 720) {
        Draw(opening, 0);
        EXPECT_TRUE(PanelElevation.SideViews);
        EXPECT_EQ(PanelDetail.Draws, draws + 1);
        EXPECT_TRUE(window->EKR[1].Visible());
        EXPECT_GE(PanelElevation.SideWidth, 450);
    }
    // Through the beam sheet, as a pick on the plan hands the panel over.
    const std::int32_t runs = WallSheets.PanelSheetRuns;
    beam::BeamResults(opening, 1);
    EXPECT_EQ(WallSheets.PanelSheetRuns, runs + 1);
    EXPECT_EQ(PanelDesignSheet.Panel, opening);
}

class PanelExistingSheetTest : public PanelSheetFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 4;
        s.existing = s.newMembers = s.panelWalls = true;
        return s;
    }
};

TEST_F(PanelExistingSheetTest, ExistingBuildingLines) {
    gui::DialogResponder responder;
    // The member capacity files of an assessment, one empty record each.
    testing_support::WriteFile(data + "/DEMO.GKO", std::string(87, '\0'));
    testing_support::WriteFile(data + "/DEMO.GKI", std::string(97, '\0'));
    testing_support::WriteFile(data + "/DEMO.GKW", std::string(58, '\0'));
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    DesignPanels();
    const std::int32_t fresh = Panel([](std::int32_t b, std::int32_t) { return Model.BeamTable[b].MaterialNumber >= 1; });
    const std::int32_t old = Panel([](std::int32_t b, std::int32_t) { return Model.BeamTable[b].MaterialNumber == 0; });
    ASSERT_GT(fresh, 0);
    ASSERT_GT(old, 0);
    std::string golden;
    // A panel of a new material: the new design case and its existing bars
    // (none entered for it), the damage case.
    PlanMembers.Beams[fresh].DamageLevel = 2;
    Drawn d = Draw(fresh);
    golden += "== new panel of an existing building, medium damage\r\n" + d.text;
    EXPECT_TRUE(Has(d, "NEW DESIGN CASE DESIGN RESULTS"));
    // The rod calculation is offered when an end column is of another
    // material; the panel rebar table takes the deflection check's place.
    {
        B r;
        rt::Get(BeamFileNo, fresh, r);
        bool other = false;
        for (const std::int32_t c : {std::int32_t(r.Get(B::StartColumn)), std::int32_t(r.Get(B::EndColumn))})
            other = other || (c >= 1 && Model.ColumnTable[c].MaterialNumber != Model.BeamTable[fresh].MaterialNumber);
        if (other) {
            EXPECT_TRUE(window->Command[33].Enabled());
        }
        // An end column of another material offers it.
        const std::int32_t c = r.Get(B::StartColumn);
        ASSERT_GE(c, 1);
        const std::uint8_t kept = Model.ColumnTable[c].MaterialNumber;
        Model.ColumnTable[c].MaterialNumber = static_cast<std::uint8_t>(Model.BeamTable[fresh].MaterialNumber + 1);
        window->Command[33].SetEnabled(false);
        Draw(fresh);
        EXPECT_TRUE(window->Command[33].Enabled());
        Model.ColumnTable[c].MaterialNumber = kept;
    }
    EXPECT_TRUE(window->Command[86].Visible());
    EXPECT_FALSE(window->Command[28].Visible());
    EXPECT_EQ(window->Command[86].Top(), window->Command[28].Top());
    EXPECT_TRUE(Has(d, "Medium damage"));
    // A panel of the existing concrete: no existing block, the damage case
    // and a ZUR wrap of two layers of product 1 (in the record variable only).
    Model.BeamTable[old].PerformanceCode = 201;
    PlanMembers.Beams[old].DamageLevel = 0;
    Model.BeamTable[old].PerformanceMark = 13;
    d = Draw(old);
    golden += "== existing panel, undamaged, collapse prevention with brittle damage\r\n" + d.text;
    EXPECT_TRUE(Has(d, "Collapse Prevention/Brittle Damage"));
    EXPECT_FALSE(PanelDesignSheet.ExistingBlock);
    EXPECT_TRUE(Has(d, "Undamaged"));
    EXPECT_FALSE(Has(d, "NEW DESIGN CASE"));
    EXPECT_EQ(WorkBuffers.Rebar[0].Get(R::ZurLayers), 2);
    EXPECT_EQ(WorkBuffers.Rebar[0].Get(R::ZurProduct), 1);
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/tools/panel_existing_sheet.txt",
                                      golden);
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The existing block first empties the beam reinforcement variable's bars
// of a panel of its own material that has no existing records (every count
// and diameter 0, one stirrup set), whatever the member before left there,
// and then reads the panel's own: none, so the sheet says none were entered.
TEST_F(PanelExistingSheetTest, TheExistingBlockEmptiesTheBeamBarsOfAPanelWithoutRecords) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    DesignPanels();
    const std::int32_t material = Model.BeamTable[Panel([](std::int32_t b, std::int32_t) {
                                                      return Model.BeamTable[b].MaterialNumber >= 1;
                                                  })].MaterialNumber;
    ASSERT_GE(material, 1);
    // A panel without existing records, given the new material.
    const std::int32_t fresh = Panel([](std::int32_t b, std::int32_t) { return model::ExistingMemberKey(0, b) == 0; });
    ASSERT_GT(fresh, 0);
    Model.BeamTable[fresh].MaterialNumber = static_cast<std::uint8_t>(material);
    using K = model::BeamRebarRecord;
    K& kept = WorkBuffers.BeamRebar[1];
    kept.Set(K::TopHangerCount, std::int16_t{4});
    kept.Set(K::TopHangerDiameter, std::int16_t{16});
    kept.Set(K::StirrupDiameter, std::int16_t{8});
    kept.Set(K::StirrupSets, std::int16_t{3});
    const Drawn d = Draw(fresh);
    ASSERT_TRUE(PanelDesignSheet.ExistingBlock);
    EXPECT_EQ(WorkBuffers.BeamRebar[1].Get(K::TopHangerCount), 0);
    EXPECT_EQ(WorkBuffers.BeamRebar[1].Get(K::TopHangerDiameter), 0);
    EXPECT_EQ(WorkBuffers.BeamRebar[1].Get(K::StirrupDiameter), 0);
    EXPECT_EQ(WorkBuffers.BeamRebar[1].Get(K::StirrupSets), 1);
    EXPECT_TRUE(Has(d, "EXISTING REBARS NOT ENTERED"));
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The lines of a drawn sheet at the height of the first text starting with
// `head`, in drawing order, as "x y #colour text".
std::vector<std::string> RowOf(const std::string& sheet, const std::string& head) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < sheet.size();) {
        const std::size_t end = sheet.find("\r\n", at);
        lines.push_back(sheet.substr(at, end - at));
        at = end == std::string::npos ? sheet.size() : end + 2;
    }
    std::string y;
    for (const std::string& l : lines)
        if (y.empty() && l.size() > 18 && l.compare(18, head.size(), head) == 0) y = l.substr(5, 4);
    std::vector<std::string> row;
    for (const std::string& l : lines)
        if (!y.empty() && l.size() > 18 && std::abs(std::atoi(l.substr(5, 4).c_str()) - std::atoi(y.c_str())) <= 3)
            row.push_back(l);
    return row;
}

// The four strength cells, (G+Q) x, (G+Q+E) x, (G+Q) y, (G+Q+E) y, take
// colour 12 when their threshold is below the record's value (compared as
// singles), else 11 (the colour of the force cells). The demo's class has
// 250 in the class table; its strength is 250 under the design-strength
// method and 10 x Int(250 / (2.5 + 24) + 0.8) = 10 x Int(10.23) = 100
// without it. Thresholds:
//   (G+Q): strength - 0.1 -> exactly that is 11, strength - 0.05 is 12;
//   (G+Q+E): strength, less 0.1 under the method -> exactly the strength is
//   11 without the method and 12 with it.
// The section is insufficient when a value exceeds the class table's 250
// (less 0.1 under the method): 250 does under the method, 250.1 always.
TEST_F(PanelDesignSheetTest, TheStrengthCellsColoursAndTheInsufficientSection) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    DesignPanels();
    const std::int32_t panel = Panel([](std::int32_t b, std::int32_t) { return Model.BeamTable[b].MaterialNumber == 0; });
    ASSERT_GE(panel, 1);
    B beam;
    rt::Get(BeamFileNo, panel, beam);
    const std::int32_t n = beam.Get(B::PanelRecord);
    ASSERT_GE(n, 1);
    R rec;
    rt::Get(PanelRebarFileNo, n, rec);
    Draw(panel);
    ASSERT_EQ(common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass], 250);
    const struct {
        std::int32_t method;
        float values[4];
        int colours[4];  // 11 or 12
        bool insufficient;
    } cases[] = {
        {0, {100.0f - 0.1f, 100.0f, 100.0f - 0.05f, 99.0f}, {11, 11, 12, 11}, false},
        {1, {250.0f - 0.1f, 250.0f, 250.0f - 0.05f, 249.0f}, {11, 12, 12, 11}, true},
        {0, {99.0f, 99.0f, 99.0f, 250.0f}, {11, 11, 11, 12}, false},
        {0, {99.0f, 99.0f, 99.0f, 250.1f}, {11, 11, 11, 12}, true},
    };
    const std::int32_t keptMethod = common::Materials.DesignMethod;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << " (G+Q+E) y " << c.values[3]);
        rec.Set(R::CaseConcreteValueX(1), c.values[0]);
        rec.Set(R::CaseConcreteValueX(2), c.values[1]);
        rec.Set(R::CaseConcreteValueY(1), c.values[2]);
        rec.Set(R::CaseConcreteValueY(2), c.values[3]);
        rt::Put(PanelRebarFileNo, n, rec);
        common::Materials.DesignMethod = c.method;
        const Drawn d = Draw(panel);
        const std::vector<std::string> forces = RowOf(d.text, "max. N");
        ASSERT_GE(forces.size(), 5u) << d.text;
        const std::string colour11 = forces[1].substr(10, 7);
        // The strength row: its label, then the four cells.
        const std::vector<std::string> strength = RowOf(d.text, Model.ConcreteStressLabel);
        ASSERT_EQ(strength.size(), 5u) << d.text;
        for (int k = 0; k < 4; ++k) {
            const std::string got = strength[static_cast<std::size_t>(k) + 1].substr(10, 7);
            EXPECT_EQ(got == colour11 ? 11 : 12, c.colours[k]) << "cell " << k << ": " << strength[k + 1];
        }
        EXPECT_EQ(PanelDesignSheet.Insufficient, c.insufficient);
    }
    common::Materials.DesignMethod = keptMethod;
}

// The bottom level of a lowest-storey panel: T less the panel's depth, or,
// with both end columns, the mean of their bottom levels when both lie
// below it or both above it (B0 = T - depth / 100):
//   c = B0 - 1, B0 - 1     -> B0 - 1
//   c = B0 + 0.6, B0 + 0.2 -> B0 + 0.4 (the two exchanged first)
//   c = B0 - 0.5, B0 + 0.5 -> B0 (one each side)
//   without the end column at J -> B0 whatever the columns say.
TEST_F(PanelDesignSheetTest, TheBottomLevelByTheEndColumns) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = Panel([](std::int32_t b, std::int32_t n) {
        C wall;
        rt::Get(PanelFileNo, n, wall);
        B r;
        rt::Get(BeamFileNo, b, r);
        return Model.BeamTable[b].MaterialNumber == 0 && wall.Get(C::MemberBelow) < 1 && r.Get(B::StartColumn) >= 1 &&
               r.Get(B::EndColumn) >= 1;
    });
    ASSERT_GE(panel, 1);
    B beam;
    rt::Get(BeamFileNo, panel, beam);
    const std::int32_t i = beam.Get(B::StartColumn), j = beam.Get(B::EndColumn);
    Draw(panel);
    const double T = PanelDesignSheet.Top, B0 = T - Model.BeamTable[panel].Depth / 100.0;
    const float keptI = Model.ColumnTable[i].V23, keptJ = Model.ColumnTable[j].V23;
    const struct {
        double ci, cj, bottom;
    } cases[] = {{B0 - 1, B0 - 1, B0 - 1}, {B0 + 0.6, B0 + 0.2, B0 + 0.4}, {B0 - 0.5, B0 + 0.5, B0}};
    for (const auto& c : cases) {
        Model.ColumnTable[i].V23 = static_cast<float>(c.ci);
        Model.ColumnTable[j].V23 = static_cast<float>(c.cj);
        Draw(panel);
        EXPECT_NEAR(PanelDesignSheet.Bottom, c.bottom, 1e-5) << c.ci << " " << c.cj;
        EXPECT_NEAR(PanelDesignSheet.Hk, std::nearbyint((T - c.bottom) * 1000) / 1000, 1e-3);
    }
    Model.ColumnTable[i].V23 = static_cast<float>(B0 - 1);
    Model.ColumnTable[j].V23 = static_cast<float>(B0 - 1);
    B without = beam;
    without.Set(B::EndColumn, std::int16_t{0});
    rt::Put(BeamFileNo, panel, without);
    Draw(panel);
    EXPECT_NEAR(PanelDesignSheet.Bottom, B0, 1e-9);
    rt::Put(BeamFileNo, panel, beam);
    Model.ColumnTable[i].V23 = keptI, Model.ColumnTable[j].V23 = keptJ;
}

// The labels of the columns below the panel's ends, which the wall record
// names, go under the end-column labels: x0 - 10 and x0 + 270 at y 600, with
// x0 = screen width - 370; none when the record names no column.
TEST_F(PanelDesignSheetTest, TheColumnsBelowTheEndsAreLabelled) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    DesignPanels();
    const std::int32_t panel = Panel([](std::int32_t b, std::int32_t) {
        B r;
        rt::Get(BeamFileNo, b, r);
        return Model.BeamTable[b].MaterialNumber == 0 && r.Get(B::StartColumn) >= 1 && r.Get(B::EndColumn) >= 1 &&
               r.Get(B::StartColumn) != r.Get(B::EndColumn);
    });
    ASSERT_GE(panel, 1);
    B beam;
    rt::Get(BeamFileNo, panel, beam);
    const std::int32_t i = beam.Get(B::StartColumn), j = beam.Get(B::EndColumn);
    // "S" (in English "C") and the column's number.
    const auto label = [](std::int32_t c) {
        return common::ElementLetter("S") + rt::LTrim(rt::Str(Model.ColumnTable[c].Number));
    };
    ASSERT_NE(label(i), label(j));
    const int x0 = MainState.ScreenWidthPx - 370;
    // The recorded y of every text `text` drawn at x (lines "x y #colour text").
    const auto ys = [](const Drawn& d, int x, const std::string& text) {
        std::vector<int> out;
        char head[16];
        std::snprintf(head, sizeof head, "%4d ", x);
        std::size_t at = 0;
        while ((at = d.text.find(head, at)) != std::string::npos) {
            if (at == 0 || d.text[at - 1] == '\n') {
                const std::size_t end = d.text.find("\r\n", at);
                const std::string line = d.text.substr(at, end - at);
                if (line.size() > 18 && line.substr(18) == text) out.push_back(std::stoi(line.substr(5, 4)));
            }
            at += 5;
        }
        return out;
    };
    const std::int32_t n = RecordOf(panel);
    C wall;
    rt::Get(PanelFileNo, n, wall);
    const C kept = wall;
    wall.Set(C::PanelLowerColumnA, std::int16_t{0});
    wall.Set(C::PanelLowerColumnB, std::int16_t{0});
    rt::Put(PanelFileNo, n, wall);
    const Drawn none = Draw(panel);
    // Only the end columns' own labels, one each (y 540).
    ASSERT_EQ(ys(none, x0 - 10, label(i)).size(), 1u);
    ASSERT_EQ(ys(none, x0 + 270, label(j)).size(), 1u);
    const int top = ys(none, x0 - 10, label(i))[0];
    EXPECT_TRUE(ys(none, x0 - 10, label(j)).empty());
    EXPECT_TRUE(ys(none, x0 + 270, label(i)).empty());
    // Column j below end I and column i below end J: 60 px under the labels.
    wall.Set(C::PanelLowerColumnA, static_cast<std::int16_t>(j));
    wall.Set(C::PanelLowerColumnB, static_cast<std::int16_t>(i));
    rt::Put(PanelFileNo, n, wall);
    const Drawn both = Draw(panel);
    EXPECT_EQ(ys(both, x0 - 10, label(i)), std::vector<int>{top});
    EXPECT_EQ(ys(both, x0 - 10, label(j)), std::vector<int>{top + 60});
    EXPECT_EQ(ys(both, x0 + 270, label(j)), std::vector<int>{top});
    EXPECT_EQ(ys(both, x0 + 270, label(i)), std::vector<int>{top + 60});
    rt::Put(PanelFileNo, n, kept);
}

// The joint numbers at the panel's axes, each as Str gives it (a leading
// blank): the beam's start and end joints at y 495, the wall record's first
// field (the bottom joint of end I) and second (of end J) at y 650, 155
// below, each 2 px right of its end's axis.
TEST_F(PanelDesignSheetTest, TheJointNumbersStandAtTheirAxes) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    DesignPanels();
    const std::int32_t panel = Panel([](std::int32_t b, std::int32_t) { return Model.BeamTable[b].MaterialNumber == 0; });
    ASSERT_GE(panel, 1);
    const std::int32_t n = RecordOf(panel);
    B beam;
    rt::Get(BeamFileNo, panel, beam);
    C wall;
    rt::Get(PanelFileNo, n, wall);
    const B keptBeam = beam;
    const C keptWall = wall;
    beam.Set(B::StartNode, std::int16_t{9061});
    beam.Set(B::EndNode, std::int16_t{9062});
    wall.Set(C::TopJoint, std::int16_t{9071});
    wall.Set(C::BottomJoint, std::int16_t{9072});
    rt::Put(BeamFileNo, panel, beam);
    rt::Put(PanelFileNo, n, wall);
    gui::DrawRecorder rec;
    window->EKR[0].Surface().AttachRecorder(&rec);
    beam::BeamResults(panel, 1);
    window->EKR[0].Surface().AttachRecorder(nullptr);
    rt::Put(BeamFileNo, panel, keptBeam);
    rt::Put(PanelFileNo, n, keptWall);
    const auto at = [&](const std::string& text) {
        std::vector<std::pair<double, double>> out;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
            if (r.text == text && r.coords.size() > 1) out.emplace_back(r.coords[0], r.coords[1]);
        return out;
    };
    const auto i1 = at(" 9061"), j1 = at(" 9062"), i2 = at(" 9071"), j2 = at(" 9072");
    ASSERT_EQ(i1.size(), 1u);
    ASSERT_EQ(j1.size(), 1u);
    ASSERT_EQ(i2.size(), 1u);
    ASSERT_EQ(j2.size(), 1u);
    const double xI = PanelElevation.StartAxisX + 2, xJ = PanelElevation.EndAxisX + 2;
    EXPECT_NEAR(i1[0].first, xI, 0.5);
    EXPECT_NEAR(i2[0].first, xI, 0.5);
    EXPECT_NEAR(j1[0].first, xJ, 0.5);
    EXPECT_NEAR(j2[0].first, xJ, 0.5);
    EXPECT_EQ(i2[0].second - i1[0].second, 155);
    EXPECT_EQ(j2[0].second - j1[0].second, 155);
    EXPECT_EQ(i1[0].second, j1[0].second);
}

// The reinforcement detail of a panel whose web is welded mesh 1 (wires of
// 6 mm every 150 mm, two layers): Int(clear length / 15) wires a layer, two
// layers, of 6 mm. A clear length of 470 cm would give Int(31.33) x 2 = 62.
TEST_F(PanelDesignSheetTest, TheDetailOfAMeshWebCountsItsWires) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    if (MainState.ScreenWidthPx <= 980 || MainState.ScreenHeightPx <= 720) GTEST_SKIP() << "no full display";
    common::Language.EnglishFlag = 1;
    DesignPanels();
    const std::int32_t panel = Panel([](std::int32_t b, std::int32_t) { return Model.BeamTable[b].MaterialNumber == 0; });
    ASSERT_GE(panel, 1);
    auto& mesh = model::BarLibraries.MeshLibrary[1];
    const model::MeshEntry keptMesh = mesh;
    mesh.MeshSpacing1 = 150, mesh.MeshDiameter1 = 6, mesh.BarsPerPlace1 = 2;
    const std::int32_t n = RecordOf(panel);
    R bars;
    rt::Get(PanelRebarFileNo, n, bars);
    const R kept = bars;
    bars.Set(R::WebBarCode, std::int16_t{10001});
    rt::Put(PanelRebarFileNo, n, bars);
    Draw(panel, 0);
    rt::Put(PanelRebarFileNo, n, kept);
    mesh = keptMesh;
    ASSERT_TRUE(PanelElevation.SideViews);
    const double clear = PanelDesignSheet.ClearLength;
    ASSERT_GT(clear, 15);
    EXPECT_EQ(PanelElevation.DetailWebCount, std::floor(clear / 15) * 2);
    EXPECT_EQ(PanelElevation.DetailWebDiameter, 6);
}

// The end column boxes stay within the elevation's frame: with overhangs
// of 2 m outside both ends, s = 220 / L, end I's box starts at
// max(x0 + 30 - 2 s, x0) = x0 and end J's ends at
// min((2 + L) s + x0 + 30, x0 + 300) = x0 + 300 (2 s > 50 for L below 8.8 m).
TEST_F(PanelDesignSheetTest, TheEndColumnBoxesAreClippedToTheFrame) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = Panel([](std::int32_t b, std::int32_t) {
        B r;
        rt::Get(BeamFileNo, b, r);
        return Model.BeamTable[b].MaterialNumber == 0 && r.Get(B::StartColumn) >= 1 && r.Get(B::EndColumn) >= 1;
    });
    ASSERT_GE(panel, 1);
    B beam;
    rt::Get(BeamFileNo, panel, beam);
    B wide = beam;
    wide.Set(B::StartSupportOuter, 2.0f);
    wide.Set(B::EndSupportOuter, 2.0f);
    rt::Put(BeamFileNo, panel, wide);
    gui::DrawRecorder rec;
    window->EKR[0].Surface().AttachRecorder(&rec);
    beam::BeamResults(panel, 1);
    window->EKR[0].Surface().AttachRecorder(nullptr);
    rt::Put(BeamFileNo, panel, beam);
    const double L = PanelDesignSheet.AxisLength;
    ASSERT_GT(L, 0);
    ASSERT_LT(L, 8.8);
    const double s = 220 / L, x0 = MainState.ScreenWidthPx - 370;
    const double innerI = beam.Get(B::StartSupportInner), innerJ = beam.Get(B::EndSupportInner);
    // The boxes in the column colour, as recorded in whole pixels.
    std::vector<std::vector<double>> boxes;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::FilledBox))
        if (r.colour == gui::Color(1335290)) boxes.push_back(r.coords);
    ASSERT_EQ(boxes.size(), 2u);
    const double expected[2][4] = {{x0, 500, x0 + 30 + innerI * s, 640}, {(L - innerJ) * s + x0 + 30, 500, x0 + 300, 640}};
    for (int k = 0; k < 2; ++k) {
        ASSERT_GE(boxes[static_cast<std::size_t>(k)].size(), 4u) << k;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(boxes[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)], expected[k][i], 0.5) << k << " " << i;
    }
}

}  // namespace
}  // namespace virmon::test

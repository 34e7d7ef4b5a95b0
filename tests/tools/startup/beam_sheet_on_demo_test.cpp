// The beam result sheet on the demo project with its detailed beams and its
// slab strip, started as the program starts: the hover notes of the support
// cells, the moment sketch under the beam, and the sheets of a slab strip
// (beam sheet, reinforcement detail, deflection and crack control).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "model/project/project_model.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filetable.h"
#include "startup_fixture.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/beam/beam_rebar_detail.h"
#include "virmon/beam/beam_results.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/column_results/column_sheet.h"
#include "common/helpers/load_case_names.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/report/report_window.h"
#include <iostream>
#include "virmon/sheets/sheet_host.h"

namespace virmon::test {
namespace {

class BeamSheetOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.specialMembers = true;
        s.beamDetails = true;
        s.slabStrips = true;
        return s;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& part) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    void SavePictures(const std::string& name) {
        if (const char* d = std::getenv("ZOV_TEST_PICTURES")) {
            window->EKR[0].Surface().SavePicture(std::string(d) + "/" + name + "_sheet.png");
            window->EKR[1].Surface().SavePicture(std::string(d) + "/" + name + "_detail.png");
        }
    }
};

// The beam and column sheets show the member's load-case table over the
// sheet, and the beam's table panel ends where that strip ends.
TEST_F(BeamSheetOnDemo, TheBeamAndColumnSheetsShowTheMembersLoadCaseStrip) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const std::int32_t beam = d.XBeam(2, 1, d.spec.baysY);
    common::ResPrn& strip = window->ResPrn1;
    EXPECT_FALSE(strip.Visible());
    gui::DrawRecorder rec;
    window->EKR[0].Surface().AttachRecorder(&rec);
    beam::BeamResults(beam, 0);
    window->EKR[0].Surface().AttachRecorder(nullptr);
    SavePictures("strip_beam");
    ASSERT_TRUE(strip.Visible());
    EXPECT_NEAR(strip.Left(), 5, 1);
    EXPECT_NEAR(strip.Top(), common::LoadCaseTable.StripTop, 1);
    EXPECT_GT(common::LoadCaseTable.RowCount, 0);
    // The table panel's frame runs from x = 5 to the strip's right edge less one.
    const double edge = strip.Left() + strip.Width() - 1;
    const auto& drawn = rec.Records();
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const gui::DrawRecord& l) {
        return l.coords.size() >= 4 && l.coords[0] == 5 && l.coords[1] == 300 && std::fabs(l.coords[2] - edge) < 1.5;
    })) << "edge " << edge;
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) gui::WriteSnapshot(window.get(), std::string(d) + "/strip_beam_window.png");

    column_results::ColumnResults(1, 0);
    SavePictures("strip_column");
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) gui::WriteSnapshot(window.get(), std::string(d) + "/strip_column_window.png");
    ASSERT_TRUE(strip.Visible());
    EXPECT_GT(common::LoadCaseTable.RowCount, 0);
    EXPECT_EQ(MainState.CurrentMemberKind, 3);
}

TEST_F(BeamSheetOnDemo, SupportCellsShowTheirCombinationWhileTheBeamsSheetIsShown) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const std::int32_t beam = d.XBeam(2, 1, d.spec.baysY);
    gui::DrawRecorder rec;
    window->EKR[0].Surface().AttachRecorder(&rec);
    beam::BeamResults(beam, 0);
    window->EKR[0].Surface().AttachRecorder(nullptr);
    SavePictures("line");
    ASSERT_EQ(MainState.NoteCount, 4);
    // The moment sketch: its base line on y = 295 between the beam's axes, and one Bezier curve.
    const auto beziers = rec.OfKind(gui::DrawKind::Bezier);
    ASSERT_EQ(beziers.size(), 1u);
    EXPECT_EQ(beziers[0].coords.front(), BeamSheet.AxisX[0]);
    const auto lines = rec.OfKind(gui::DrawKind::Line);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const gui::DrawRecord& l) {
        return l.coords[1] == 295 && l.coords[3] == 295 && l.coords[0] == BeamSheet.AxisX[0] &&
               l.coords[2] == BeamSheet.AxisX[1];
    }));

    // The first live cell shows its note; outside the cells it hides again.
    MainState.ActiveSurface = 2;
    int live = 0;
    for (int i = 1; i <= 4 && live == 0; ++i)
        if (SheetMouse.NoteAreasX[11 + i] > 0) live = i;
    ASSERT_GT(live, 0);
    const float x = static_cast<float>(SheetMouse.NoteAreasX[11 + live] + SheetMouse.NoteAreasX[22 + live]) / 2;
    ResultPictureMouseMove(*window, 0, 0, 0, x, 350);
    EXPECT_TRUE(window->ZOVref.Visible());
    EXPECT_EQ(MainState.NoteShown, live);
    // The note's title in the box's caption bar, its text in the label.
    const std::string caption = window->ZOVref.Caption();
    const std::string text = window->RefLabel.Caption();
    EXPECT_NE(caption.find("Kombinasyonu"), std::string::npos) << caption;
    EXPECT_NE(text.find(" M="), std::string::npos) << text;
    EXPECT_NE(text.find("Md="), std::string::npos) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos);  // the second line is a line break
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) {
        CloseReportWindow();
        gui::WriteAllWindowsSnapshot(std::string(d) + "/line_note.png");
        std::cerr << "note at " << window->ZOVref.Left() << " " << window->ZOVref.Top() << " " << window->ZOVref.Width()
                  << " " << window->ZOVref.Height() << " EKR0 " << window->EKR[0].Left() << " " << window->EKR[0].Top() << "\n";
    }
    ResultPictureMouseMove(*window, 0, 0, 0, 5, 5);
    EXPECT_FALSE(window->ZOVref.Visible());
    // Another member's sheet on the same picture does not show this beam's notes.
    MainState.CurrentMemberNumber = beam + 1;
    ResultPictureMouseMove(*window, 0, 0, 0, x, 350);
    EXPECT_FALSE(window->ZOVref.Visible());
}

TEST_F(BeamSheetOnDemo, SlabStripDrawsItsSheetDetailAndDeflectionCheck) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(Model.SlabBeamCount, 2);
    const std::int32_t strip = Model.BeamCount + 1;
    ASSERT_TRUE(IsSlabStrip(strip));
    const BeamChain chain = BeamChainOf(strip);
    EXPECT_EQ(chain.First, strip);
    EXPECT_EQ(chain.Last, strip + 1);

    gui::DrawRecorder sheet, detail;
    window->EKR[0].Surface().AttachRecorder(&sheet);
    window->EKR[1].Surface().AttachRecorder(&detail);
    beam::BeamResults(strip, 0);
    window->EKR[0].Surface().AttachRecorder(nullptr);
    window->EKR[1].Surface().AttachRecorder(nullptr);
    SavePictures("strip");
    EXPECT_TRUE(Has(sheet.Texts(), "M399")) << "title";
    EXPECT_TRUE(sheet.OfKind(gui::DrawKind::Bezier).empty());  // no moment sketch for a slab strip
    EXPECT_TRUE(Has(detail.Texts(), "ø10/20 (duz)"));
    EXPECT_TRUE(Has(detail.Texts(), "ø12/20"));
    EXPECT_TRUE(detail.OfKind(gui::DrawKind::Circle).empty());  // no sections beside a slab strip

    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    gui::DrawRecorder rec;
    p->AttachRecorder(&rec);
    DrawBeamDetail(strip, 0);
    p->AttachRecorder(nullptr);
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) p->SavePicture(std::string(d) + "/deflection_strip.png");
    EXPECT_TRUE(Has(rec.Texts(), "KIRISI SEHIM VE CATLAK KONTROLU"));
    EXPECT_TRUE(Has(rec.Texts(), "Wk="));
    EXPECT_GT(DeflectionCheck.Results[1], 0);

    // The check mode writes the line's long-time deflection into both spans.
    DrawBeamDetail(strip + 1, 1);
    model::BeamRecord a, b;
    rt::Get(BeamFileNo, strip, a);
    rt::Get(BeamFileNo, strip + 1, b);
    EXPECT_GT(a.Get(model::BeamRecord::LongTimeDeflection), 0);
    EXPECT_EQ(a.Get(model::BeamRecord::LongTimeDeflection), b.Get(model::BeamRecord::LongTimeDeflection));
}

}  // namespace
}  // namespace virmon::test

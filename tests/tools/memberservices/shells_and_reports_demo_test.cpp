// The shell sheet, the wall-effect seismic report and the diaphragm numbers
// on demo projects read through the viewer's start-up.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/code_table.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/codepage.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/slab_design.h"
#include "virmon/fea/fea_services.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/memberservices/diaphragm_numbers.h"
#include "virmon/memberservices/wall_effect_report.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/shells/shell_sheet.h"
#include "virmon/slab/slab_sheet.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;

class ShellSheetDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.shellSheets = true;
        return s;
    }
    static int FindShell(int kind) {
        for (int i = 1; i <= model::Model.FloorCount; ++i)
            if (model::Model.FloorTable[i].V5 == kind) return i;
        return 0;
    }
    // The texts of the sheet of `slab`, and whether its picture was drawn.
    std::vector<std::string> Sheet(int slab, bool& drawn) {
        gui::Picture* sheet = SheetHost.ResultPictures[0];
        gui::Picture* lower = SheetHost.ResultPictures[1];
        EXPECT_NE(sheet, nullptr);
        EXPECT_NE(lower, nullptr);
        if (!sheet || !lower) return {};
        gui::DrawRecorder rec, pic;
        sheet->AttachRecorder(&rec);
        lower->AttachRecorder(&pic);
        ShowSlabResults(slab, 0);
        sheet->AttachRecorder(nullptr);
        lower->AttachRecorder(nullptr);
        drawn = pic.Count(gui::DrawKind::Polygon) > 0;
        return rec.Texts();
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }
};

TEST_F(ShellSheetDemo, EachShellShowsItsLoadsForcesAndStoredBars) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int dome = FindShell(3), cone = FindShell(4), vault = FindShell(5), tall = FindShell(6);
    ASSERT_GT(dome, 0);
    ASSERT_GT(cone, 0);
    ASSERT_GT(vault, 0);
    ASSERT_GT(tall, 0);
    struct Case {
        int slab;
        const char* title;
    };
    for (const Case c : {Case{dome, " KUBBE BETONARME SONUCLARI"}, Case{cone, " KONISI BETONARME SONUCLARI"},
                         Case{vault, " SILINDIRIK KABUK BETONARME SONUCLARI"}, Case{tall, " SILINDIRIK KABUK BETONARME SONUCLARI"}}) {
        SCOPED_TRACE(c.slab);
        const model::FloorEntry& e = model::Model.FloorTable[c.slab];
        bool drawn = false;
        const std::vector<std::string> t = Sheet(c.slab, drawn);
        EXPECT_TRUE(Has(t, "D" + common::StrDot(e.Number) + c.title));
        // The factored load from the project's load factors and the slab's loads.
        const auto& k = model::CodeTables;
        const double P = k.DesignDeadFactor * static_cast<double>(e.V3) + k.DesignLiveFactor * static_cast<double>(e.V4);
        EXPECT_TRUE(Has(t, "P=" + common::StrDot(k.DesignDeadFactor) + "×" + common::FormatNum(e.V3, "###0.0##") + "+" +
                               common::StrDot(k.DesignLiveFactor) + "×" + common::FormatNum(e.V4, "###0.0##") + "=" +
                               common::FormatNum(P, "###0.0##") + model::Options.PressureUnitText));
        // The bars as the design run stored them.
        D d;
        rt::Get(model::SlabDesignFileNo, c.slab, d);
        EXPECT_TRUE(Has(t, "Asy=" + common::FormatNum(d.Get(D::AsySpan), "###0.0#") + "cm²  ø" +
                               std::to_string(d.Get(D::YStraightCode)) + "/" + std::to_string(d.Get(D::YStraightSpacing))));
        EXPECT_TRUE(drawn);
    }
    // The dome's stored bars: 3.35 cm²/m of 10 mm bars at 15 cm in X.
    bool drawn = false;
    EXPECT_TRUE(Has(Sheet(dome, drawn), "Asx=3.35cm²  ø10/15"));
}

TEST_F(ShellSheetDemo, TheSlabTableKeepsTheRiseShownAndAVaultWithoutRadiusShowsDashes) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int dome = FindShell(3), vault = FindShell(5);
    // A rise of 0 is shown as 60 % and the slab table keeps 60; a dome's
    // 150 % is cut to 100 % and kept so.
    model::Model.FloorTable[dome].V8 = 0;
    bool drawn = false;
    std::vector<std::string> t = Sheet(dome, drawn);
    EXPECT_EQ(model::Model.FloorTable[dome].V8, 60);
    EXPECT_TRUE(drawn);
    model::Model.FloorTable[dome].V8 = 150;
    t = Sheet(dome, drawn);
    EXPECT_EQ(model::Model.FloorTable[dome].V8, 100);
    // A vault keeps a rise above 100 %.
    model::Model.FloorTable[vault].V8 = 200;
    t = Sheet(vault, drawn);
    EXPECT_EQ(model::Model.FloorTable[vault].V8, 200);
    EXPECT_FALSE(drawn);
    bool dashes = false;
    for (const std::string& s : t) dashes = dashes || s.rfind("Nx=- t/m     Ny=- t/m", 0) == 0;
    EXPECT_TRUE(dashes);
}

TEST_F(ShellSheetDemo, TheSheetMakesTheSlabMaterialsCurrent) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int dome = FindShell(3);
    ASSERT_GT(dome, 0);
    model::Model.FloorTable[dome].V24 = 0;  // no material of its own
    SlabDesign.Options.SlabConcreteClass = 4;
    SlabDesign.Options.SlabSteelClass = 3;
    SlabDesign.Work.ConcreteClass = SlabDesign.Work.SteelClass = -1;
    auto& m = common::Materials;
    m.CurrentConcreteClass = m.CurrentSteelClass = -1;
    bool drawn = false;
    Sheet(dome, drawn);
    // The slab pair of the options, the element pair the beams' and columns'.
    EXPECT_EQ(SlabDesign.Work.ConcreteClass, 4);
    EXPECT_EQ(SlabDesign.Work.SteelClass, 3);
    EXPECT_EQ(m.CurrentConcreteClass, m.BeamColumnConcreteClass);
    EXPECT_EQ(m.CurrentSteelClass, m.BeamColumnSteelClass);
}

// With a finite-element slab model the sheet shows the model's animated
// deformed shape beside it instead of the membrane-force picture.
class ShellSheetFeaDemo : public ShellSheetDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ShellSheetDemo::Spec();
        s.feaModel = true;
        return s;
    }
};

TEST_F(ShellSheetFeaDemo, AProjectWithAFiniteElementModelAnimatesItInsteadOfThePicture) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::ResultFiles.FeaResultsFlag, 0);
    const int dome = FindShell(3);
    ASSERT_GT(dome, 0);
    FeaViews = FeaViewStateValues{};
    bool drawn = true;
    const std::vector<std::string> t = Sheet(dome, drawn);
    EXPECT_TRUE(Has(t, "Asx=3.35cm²  ø10/15"));
    EXPECT_EQ(FeaViews.AnimationRuns, 1);
    EXPECT_FALSE(drawn);
    ASSERT_NE(MainWindow(), nullptr);
    EXPECT_TRUE(MainWindow()->OglScr.Visible());
    EXPECT_EQ(MainWindow()->OglScr.Left(), 450);
}

// The default demo with the wall-effect results the analysis would write:
// ".Wmem" and ".Wdrc" read by the start-up's reader, the wall-effect
// displacements and the members' wall-effect cases.
class WallEffectDemo : public StartupFixture {
protected:
    void AddWallEffectResults() {
        const std::string base = model::Paths.ProjectBasePath;
        testing_support::WriteFile(base + ".Wmem", std::string(2 * 150, '\0'));
        const int S = model::SeismicResults.DiaphragmCount;
        std::string wdrc;
        for (int d = 1; d <= 4; ++d)
            for (int s = 1; s <= S; ++s) {
                const double v[6] = {7.5 + 0.1 * s + 0.01 * d, 4 - 0.1 * s - 0.01 * d, 0.3 / s + 0.001 * d,
                                     20.0 * s + d, 30.0 * s + 2 * d, 12.5 * s + 3 * d};
                wdrc.append(reinterpret_cast<const char*>(v), sizeof v);
            }
        testing_support::WriteFile(base + ".Wdrc", wdrc);
        model::Model.Setting8_10 = 1;
        model::OpenWallMemberFiles(base, S);
        auto& sr = model::SeismicResults;
        for (int d = 1; d <= 4; ++d)
            for (int s = 1; s <= S; ++s) {
                sr.InfillDispX[d][s] = 0.00125 * s * d;
                sr.InfillDispY[d][s] = 0.0005 * s;
                sr.InfillRot[d][s] = 0.0000125 * d;
            }
        // The first ordinary beam (the panel beams of the walls are not
        // counted) and column 2 are hit harder with the walls, the second
        // ordinary beam exactly as hard (not counted).
        using B = model::BeamRecord;
        using V = model::VerticalMemberRecord;
        B b;
        std::vector<int> ordinary;
        for (int k = 1; k <= model::Model.BeamCount && ordinary.size() < 2; ++k) {
            rt::Get(model::BeamFileNo, k, b);
            if (b.Get(B::PanelRecord) == 0) ordinary.push_back(k);
        }
        ASSERT_EQ(ordinary.size(), 2u);
        rt::Get(model::BeamFileNo, ordinary[0], b);
        b.Set(B::RightShear, 19, 1.01f * std::max({std::fabs(b.Get(B::RightShear, 9)), std::fabs(b.Get(B::RightShear, 10)),
                                                  std::fabs(b.Get(B::RightShear, 11)), std::fabs(b.Get(B::RightShear, 12))}) + 0.1f);
        rt::Put(model::BeamFileNo, ordinary[0], b);
        rt::Get(model::BeamFileNo, ordinary[1], b);
        for (int c = 18; c <= 21; ++c) b.Set(B::LeftMoment, c, b.Get(B::LeftMoment, 9));
        rt::Put(model::BeamFileNo, ordinary[1], b);
        V v;
        rt::Get(model::ColumnFileNo, 2, v);
        v.Set(V::ShearY, 21, -1000.0f);
        rt::Put(model::ColumnFileNo, 2, v);
    }
    static std::string Text(const std::vector<ReportLine>& lines) {
        std::string out;
        for (const ReportLine& l : lines) out += std::to_string(l.Colour) + "|" + rt::ToUtf8(l.Text, rt::SystemCodePage()) + "\n";
        return out;
    }
};

TEST_F(WallEffectDemo, TheReportMatchesItsGoldenFile) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    AddWallEffectResults();
    ASSERT_GT(model::ResultFiles.WallDirectionTable1[1][1], 0);
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/memberservices/wall_effect_report.txt",
                                      Text(WallEffectReportLines()));
    // In the report list, with the list button offering the effect.
    ReportWallEffectSeismic();
    ZovMain* w = MainWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->ZovList1.Visible());
    EXPECT_TRUE(w->ZovListButton.Visible());
    EXPECT_EQ(w->ZovList1.ListCount(), static_cast<std::int32_t>(WallEffectReportLines().size()));
}

TEST_F(WallEffectDemo, DiaphragmNumbersRunWithinEachStorey) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    auto& m = model::Model;
    for (int i = 1; i <= m.FloorCount; ++i) m.FloorTable[i].DiaphragmNumber = 0;
    for (int j = 1; j <= m.BeamTotal; ++j) m.BeamTable[j].DiaphragmNumber = 0;
    for (int c = 1; c <= m.ColumnTotal; ++c) m.ColumnTable[c].DiaphragmNumber = 0;
    model::SaveState.ProjectModified = 0;
    AssignDiaphragmNumbers();
    EXPECT_EQ(model::SaveState.ProjectModified, 1);
    // One diaphragm a storey in the demo: every member that names its row gets 1.
    int slabs = 0, columns = 0;
    for (int i = 1; i <= m.FloorCount; ++i) slabs += m.FloorTable[i].DiaphragmNumber == 1;
    for (int c = 1; c <= m.ColumnTotal; ++c) columns += m.ColumnTable[c].DiaphragmNumber == 1;
    EXPECT_GT(slabs, 0);
    EXPECT_GT(columns, 0);
    // A second run changes nothing but marks the project again.
    const auto floors = m.FloorTable[1].DiaphragmNumber;
    model::SaveState.ProjectModified = 0;
    AssignDiaphragmNumbers();
    EXPECT_EQ(m.FloorTable[1].DiaphragmNumber, floors);
    EXPECT_EQ(model::SaveState.ProjectModified, 1);
}

}  // namespace
}  // namespace virmon::test

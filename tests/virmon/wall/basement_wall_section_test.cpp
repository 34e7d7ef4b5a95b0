// The section half of the basement-wall sheet on the demo's first soil
// panel: the supports, the moment sketch and its scale, the design values
// and the combination table, from strip forces put in the panel's records.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../sheets/sheet_fixture.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/wall/basement_wall_design.h"
#include "virmon/wall/basement_wall_sheet.h"

namespace {

using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;
using VM = model::VerticalMemberRecord;

class BasementWallSection : public sheettest::SheetTest {
protected:
    void Open() {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--basement-walls"}));
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        result.Resize(1400, 800);
        sheettest::PreparePicture(result, 0);
        VM w;
        for (int r = 1; r <= model::ResultFiles.PanelRecordCount && panel == 0; ++r) {
            rt::Get(model::PanelFileNo, r, w);
            if (w.Get(VM::PanelExternalLoad) != 0) panel = w.Get(VM::PanelLink);
        }
        ASSERT_GT(panel, 0);
        BR beam;
        rt::Get(model::BeamFileNo, panel, beam);
        double moment = 0;
        virmon::BasementWallDesign(panel, moment, (5 - beam.Get(BR::StartSupportInner) - beam.Get(BR::EndSupportInner)) * 100);
    }
    void TearDown() override {
        sheettest::SheetTest::TearDown();
        rt::CloseAll();
    }
    // The strip forces of the static (8), seismic (21) and span (22) slots.
    struct Strip {
        int support;
        double Ms;
        double MI[3], MJ[3], VI[2], VJ[2];
        double As;
    };
    void Put(const Strip& s) {
        BR beam;
        rt::Get(model::BeamFileNo, panel, beam);
        beam.Set(BR::EndCondition, static_cast<std::int16_t>(s.support));
        beam.Set(BR::SpanMoment, static_cast<float>(s.Ms));
        const int caseNo[3] = {8, 21, 22};
        for (int k = 0; k < 3; ++k) {
            beam.Set(BR::LeftMoment, caseNo[k], static_cast<float>(s.MI[k]));
            beam.Set(BR::RightMoment, caseNo[k], static_cast<float>(s.MJ[k]));
            if (k < 2) beam.Set(BR::LeftShear, caseNo[k], static_cast<float>(s.VI[k]));
            if (k < 2) beam.Set(BR::RightShear, caseNo[k], static_cast<float>(s.VJ[k]));
        }
        rt::Put(model::BeamFileNo, panel, beam);
        KR kmx;
        rt::Get(model::BeamRebarFileNo, panel, kmx);
        kmx.Set(KR::AsSpan, static_cast<float>(s.As));
        rt::Put(model::BeamRebarFileNo, panel, kmx);
    }
    std::vector<gui::DrawRecord> Beziers() const { return resultRec.OfKind(gui::DrawKind::Bezier); }
    bool HasLine(double x1, double y1, double x2, double y2) const {
        for (const gui::DrawRecord& r : resultRec.OfKind(gui::DrawKind::Line))
            if (r.coords.size() >= 4 && r.coords[0] == x1 && r.coords[1] == y1 && r.coords[2] == x2 && r.coords[3] == y2)
                return true;
        return false;
    }
    testing_support::TempFolder dir;
    int panel = 0;
};

// A strip without a top support (code 3), Mi = 8 at the top and Mj = -16 at
// the bottom, a span moment of 28: E = 16, the scale 70 / 28 = 2.5. With xM
// the sketch's left edge, p0 = xM + 20 - 2.5 x 8 = xM, p3 = xM + 20 + 2.5 x
// 16 = xM + 60; the cantilever shape p1 = xM + 2.5 x 16 x 0.05 = xM + 2 and
// p2 = xM + 2.5 x 16 x 0.4 = xM + 16, at heights (3 x 130 + yB) / 4 and (3
// x yB + 130) / 4; the section's right face xR = xM - 80 has the bottom
// support and no top one. The design moment is the largest of 28, 8, -16,
// 10, -18: Msd = 28, over the clear 5 - 0.15 - 0.15 = 4.7 m of the panel
// 4.7 x 28 = 131.6; 12 cm² in a 30 cm wall: 12 / 30 / 100 = 0.004. The table: the static row 8, -16, Mac 5, 3, -4; the seismic row
// 10, -18, Mac 6, 7, -9.
TEST_F(BasementWallSection, ACantileverStripsSketchValuesAndTable) {
    Open();
    Put({3, 28, {8, 10, 5}, {-16, -18, 6}, {3, 7}, {-4, -9}, 12});
    resultRec.Clear();
    virmon::ShowPanelSoilPressureDesign(panel);
    const virmon::BasementSheetValues& s = virmon::BasementSheet;
    ASSERT_TRUE(s.Drawn);
    ASSERT_EQ(s.t, 30);
    ASSERT_NEAR(s.B, 470, 1e-4);
    EXPECT_EQ(s.Msd, 28);
    const std::vector<gui::DrawRecord> curves = Beziers();
    ASSERT_EQ(curves.size(), 1u);
    const std::vector<double>& c = curves[0].coords;
    ASSERT_EQ(c.size(), 8u);
    const double xM = c[6] - 60, yB = c[7];
    EXPECT_EQ(c[0], xM);
    EXPECT_EQ(c[1], 130);
    EXPECT_EQ(c[2], xM + 2);
    EXPECT_EQ(c[3], std::round((3 * 130 + yB) / 4));
    EXPECT_EQ(c[4], xM + 16);
    EXPECT_EQ(c[5], std::round((3 * yB + 130) / 4));
    const double xR = xM - 80;
    EXPECT_FALSE(HasLine(xR, 130, xR + 5, 135));
    EXPECT_FALSE(HasLine(xR + 5, 120, xR + 5, 140));
    EXPECT_TRUE(HasLine(xR, yB, xR + 5, yB + 5));
    EXPECT_TRUE(HasLine(xR + 5, yB - 10, xR + 5, yB + 10));
    const std::vector<std::string> texts = resultRec.Texts();
    const auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    const bool tonnes = model::Options.MomentUnitSwitch() == 0;
    ASSERT_TRUE(tonnes);
    ASSERT_EQ(common::NumberText.MomentUnitFactor, 1);
    const auto starts = [&](const std::string& head, const std::string& tail) {
        for (const std::string& t : texts)
            if (t.rfind(head, 0) == 0 && t.size() >= tail.size() && t.compare(t.size() - tail.size(), tail.size(), tail) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(starts("Nd=", "    Msd=4.7×28.0=131.6 tm")) << resultRec.Dump();
    EXPECT_TRUE(has("D=30.0cm  B=470.0cm"));
    EXPECT_TRUE(has("ï=0.004"));
    EXPECT_TRUE(has("Mmax=28.0  tm/m"));
    EXPECT_TRUE(has("As=12.0 cm²/m"));
    EXPECT_TRUE(has("Mu=8.0 tm"));
    EXPECT_TRUE(has("Ma=-16.0 tm"));
    // The table's ten values, row by row.
    const double values[] = {8, -16, 5, 3, -4, 10, -18, 6, 7, -9};
    std::size_t at = 0;
    for (const double v : values) {
        const std::string cell = common::FieldNum(v, 9, 2);
        const auto it = std::find(texts.begin() + static_cast<std::ptrdiff_t>(at), texts.end(), cell);
        ASSERT_NE(it, texts.end()) << cell;
        at = static_cast<std::size_t>(it - texts.begin()) + 1;
    }
}

// No moments at all: the scale is 1 (no division by 0) and the sketch
// collapses onto the axis xM + 20 at both ends, its inner points at xM;
// with a top support (code 1) the top support is drawn.
TEST_F(BasementWallSection, NoMomentsGiveTheUnitScale) {
    Open();
    Put({1, 0, {0, 0, 0}, {0, 0, 0}, {0, 0}, {0, 0}, 12});
    resultRec.Clear();
    virmon::ShowPanelSoilPressureDesign(panel);
    ASSERT_TRUE(virmon::BasementSheet.Drawn);
    const std::vector<gui::DrawRecord> curves = Beziers();
    ASSERT_EQ(curves.size(), 1u);
    const std::vector<double>& c = curves[0].coords;
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0], c[6]);
    EXPECT_EQ(c[2], c[0] - 20);
    EXPECT_EQ(c[4], c[0] - 20);
    const double xR = c[0] - 20 - 80, yB = c[7];
    EXPECT_TRUE(HasLine(xR, 130, xR + 5, 135));
    EXPECT_TRUE(HasLine(xR + 5, yB - 10, xR + 5, yB + 10));
}

// A wall with a top support (code 1), Mi = 8 at the top and Mj = -16 at
// the bottom, a span moment of 28: the scale 70 / 28 = 2.5 as above, and the
// propped shape p1 = xM + 0.8 x 2.5 x (28 + 8) = xM + 72, p2 = xM + 2.5 x
// (28 - 16) = xM + 30. The labels: "Tu=" the static top shear 3, "Ta=" the
// bottom shear -4, "M=" the span slot's top value 5.
TEST_F(BasementWallSection, AProppedWallsSketchAndLabels) {
    Open();
    Put({1, 28, {8, 10, 5}, {-16, -18, 6}, {3, 7}, {-4, -9}, 12});
    resultRec.Clear();
    virmon::ShowPanelSoilPressureDesign(panel);
    ASSERT_TRUE(virmon::BasementSheet.Drawn);
    const std::vector<gui::DrawRecord> curves = Beziers();
    ASSERT_EQ(curves.size(), 1u);
    const std::vector<double>& c = curves[0].coords;
    ASSERT_EQ(c.size(), 8u);
    const double xM = c[6] - 60;
    EXPECT_EQ(c[0], xM);
    EXPECT_EQ(c[2], xM + 72);
    EXPECT_EQ(c[4], xM + 30);
    const double xR = xM - 80;
    EXPECT_TRUE(HasLine(xR, 130, xR + 5, 135));
    const std::vector<std::string> texts = resultRec.Texts();
    const auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    const std::string& fu = model::Options.ForceUnitText;
    EXPECT_TRUE(has("Tu=3.0" + fu)) << resultRec.Dump();
    EXPECT_TRUE(has("Ta=-4.0" + fu));
    EXPECT_TRUE(has("M=5.0 tm"));
}

// The provided bars' line: the diameter, the spacing CLng(B / count) and
// Asg = count x 0.785 x d² / B over the clear B = 470 cm. Bars: 19 of 12
// mm, spacing CLng(24.74) = 25, Asg = 19 x 0.785 x 144 / 470 = 4.570. Mesh 1
// (6 mm every 150 mm, two layers): Int(470 / 15) x 2 + 1 = 63 wires,
// spacing CLng(7.46) = 7, Asg = 63 x 0.785 x 36 / 470 = 3.788.
TEST_F(BasementWallSection, TheProvidedBarsLineOfBarsAndOfMesh) {
    Open();
    auto& mesh = model::BarLibraries.MeshLibrary[1];
    const model::MeshEntry kept = mesh;
    mesh.MeshSpacing1 = 150, mesh.MeshDiameter1 = 6, mesh.BarsPerPlace1 = 2;
    BR beam;
    rt::Get(model::BeamFileNo, panel, beam);
    const std::int32_t record = beam.Get(BR::PanelRecord);
    const struct {
        std::int16_t count, code;
        std::string line;
    } cases[] = {{19, 12, "\xF8" "12/25 (Asg=4.57 cm²/m)"}, {0, 10001, "\xF8" "6/7 (Asg=3.79 cm²/m)"}};
    for (const auto& k : cases) {
        Put({3, 28, {8, 10, 5}, {-16, -18, 6}, {3, 7}, {-4, -9}, 12});
        model::VerticalRebarRecord bars;
        rt::Get(model::PanelRebarFileNo, record, bars);
        bars.Set(model::VerticalRebarRecord::WebBarCount, k.count);
        bars.Set(model::VerticalRebarRecord::WebBarCode, k.code);
        rt::Put(model::PanelRebarFileNo, record, bars);
        resultRec.Clear();
        virmon::ShowPanelSoilPressureDesign(panel);
        ASSERT_TRUE(virmon::BasementSheet.Drawn);
        ASSERT_NEAR(virmon::BasementSheet.B, 470, 1e-4);
        const std::vector<std::string> texts = resultRec.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), k.line), texts.end()) << k.line << "\n" << resultRec.Dump();
    }
    mesh = kept;
}

// The static soil line of the codes from 6 on, whose seismic soil pressure
// is not taken by Sds (bit 1 of the wall options clear): "0.4×Sds×Í×Hb=" with
// the project's Sds and unit weight and the wall's buried height Hb, at
// (x0, y0 + 140) under the table, x0 = xM + 40 + 28 x 2.5 = xM + 110 for
// the cantilever strip above. With Sds = 0.75 and a unit weight of 2.0 t/m³
// the product is 0.4 x 0.75 x 2.0 x Hb = 0.6 Hb. The older codes, and the
// option bit, show no such line.
TEST_F(BasementWallSection, TheStaticSoilLineOfTheNewerCodes) {
    Open();
    model::Model.Setting9_3 = 2.0f;
    model::Model.SpectralAccelerationS = 0.75f;
    const float keptCode = model::Options.Value[22][3];
    const struct {
        float code;
        const char* options;
        bool shown;
    } cases[] = {{6, "0", true}, {6, "1", false}, {keptCode, "0", keptCode >= 6}};
    for (const auto& k : cases) {
        model::Options.Value[22][3] = k.code;
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "BasementWallOptions", k.options);
        model::LoadNamedSettingsFromStore();
        Put({3, 28, {8, 10, 5}, {-16, -18, 6}, {3, 7}, {-4, -9}, 12});
        resultRec.Clear();
        virmon::ShowPanelSoilPressureDesign(panel);
        const virmon::BasementSheetValues& s = virmon::BasementSheet;
        ASSERT_TRUE(s.Drawn);
        ASSERT_GT(s.Hb, 0);
        const std::string line = "0.4×Sds×Í×Hb=0.4×.750×2.0×" + common::FormatNum(s.Hb, "##0.0#") + " = " +
                                 common::FormatNum(0.6 * s.Hb, "####0.0#");
        const std::vector<gui::DrawRecord> curves = Beziers();
        ASSERT_EQ(curves.size(), 1u);
        const double xM = curves[0].coords[6] - 60;
        bool found = false;
        for (const gui::DrawRecord& r : resultRec.OfKind(gui::DrawKind::Text)) {
            if (r.text != line) continue;
            found = true;
            EXPECT_EQ(r.coords[0], xM + 110) << k.code;
        }
        EXPECT_EQ(found, k.shown) << k.code << " " << k.options << " " << line;
    }
    model::Options.Value[22][3] = keptCode;
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

}  // namespace

// The panel soil pressure sheet's left half on the basement-wall demo: the
// labels of loads that run on in one lane, the blacked-out figure of a
// storage stack alone, and the condition of the "P(z)=" label.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../sheets/sheet_fixture.h"
#include "common/helpers/number_text.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/environment.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/wall/basement_wall_sheet.h"

namespace {

using VM = model::VerticalMemberRecord;

class BasementPressureSheet : public sheettest::SheetTest {
protected:
    void Open(std::vector<std::string> variant) {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, std::move(variant)));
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
    }
    void TearDown() override {
        sheettest::SheetTest::TearDown();
        rt::CloseAll();
    }
    // The panel's loads replaced by `loads` (start depth, length, start and
    // end intensity, type).
    void Loads(std::initializer_list<std::array<float, 5>> loads) {
        auto& m = model::Model;
        const std::int32_t number = m.BeamTable[panel].Number;
        long n = m.ExternalLoadCount;
        for (long k = 1; k <= n; ++k)
            if (m.ExternalLoadTable[k].Number == number) m.ExternalLoadTable[k].V8 = 0;
        for (const auto& l : loads) m.ExternalLoadTable[++n] = {number, l[0], l[1], l[2], l[3], l[4], 0, 1};
        m.ExternalLoadCount = static_cast<std::int16_t>(n);
    }
    std::vector<std::string> Draw() {
        resultRec.Clear();
        virmon::ShowPanelSoilPressureDesign(panel);
        return resultRec.Texts();
    }
    static int Count(const std::vector<std::string>& t, const std::string& s) {
        return static_cast<int>(std::count(t.begin(), t.end(), s));
    }
    bool FilledBox(double x1, double y1, double x2, double y2) const {
        for (const gui::DrawRecord& r : resultRec.OfKind(gui::DrawKind::FilledBox))
            if (r.coords.size() >= 4 && r.coords[0] == x1 && r.coords[1] == y1 && r.coords[2] == x2 && r.coords[3] == y2 &&
                r.colour == gui::QBColor(0))
                return true;
        return false;
    }
    // The first text record `s`, or null.
    const gui::DrawRecord* TextRecord(const std::string& s) const {
        for (const gui::DrawRecord& r : resultRec.Records())
            if (r.kind == gui::DrawKind::Text && r.text == s) return &r;
        return nullptr;
    }
    // A text of the small sheet font stands with its cell 7 pixels above the
    // point it is written at, one of the report font 8 pixels.
    void ExpectText(const std::string& s, double x, double y, int up) const {
        const gui::DrawRecord* r = TextRecord(s);
        ASSERT_NE(r, nullptr) << s << "\n" << resultRec.Dump();
        EXPECT_EQ(r->coords[0], rt::CLng(x)) << s;
        EXPECT_EQ(r->coords[1], rt::CLng(y) - up) << s;
    }
    // The index of the line (x1, y1)-(x2, y2) of QBColor `colour`, or -1.
    int LineIndex(double x1, double y1, double x2, double y2, int colour) const {
        const auto& all = resultRec.Records();
        for (std::size_t k = 0; k < all.size(); ++k) {
            const gui::DrawRecord& r = all[k];
            if (r.kind == gui::DrawKind::Line && r.colour == gui::QBColor(colour) && r.coords[0] == rt::CLng(x1) &&
                r.coords[1] == rt::CLng(y1) && r.coords[2] == rt::CLng(x2) && r.coords[3] == rt::CLng(y2))
                return static_cast<int>(k);
        }
        return -1;
    }
    int TextIndex(const std::string& s, double x) const {
        const auto& all = resultRec.Records();
        for (std::size_t k = 0; k < all.size(); ++k)
            if (all[k].kind == gui::DrawKind::Text && all[k].text == s && all[k].coords[0] == rt::CLng(x))
                return static_cast<int>(k);
        return -1;
    }
    static std::vector<double> Points(std::initializer_list<std::pair<double, double>> pts) {
        std::vector<double> v;
        for (const auto& [x, y] : pts) v.push_back(rt::CLng(x)), v.push_back(rt::CLng(y));
        return v;
    }
    testing_support::TempFolder dir;
    int panel = 0;
};

// Water 1 -> 2 over the first metre, then 2 -> 3 over the next in the same
// lane (|1 - (0 + 1)| < 0.05): the second load's top label would repeat
// the first one's bottom "G=2.0" and is left out; each bottom keeps its
// label and its name.
TEST_F(BasementPressureSheet, ALoadRunningOnInItsLaneTakesNoTopLabel) {
    Open({"--basement-walls"});
    model::Options.LineLoadUnitFactor = 1;
    Loads({{0, 1, 1, 2, 1}, {1, 1, 2, 3, 1}});
    const std::vector<std::string> t = Draw();
    const virmon::BasementSheetValues& s = virmon::BasementSheet;
    ASSERT_TRUE(s.Drawn);
    ASSERT_EQ(s.Loads.size(), 2u);
    ASSERT_EQ(s.Lane[0], s.Lane[1]);
    EXPECT_EQ(Count(t, "G=1.0"), 1);
    EXPECT_EQ(Count(t, "G=2.0"), 1);
    EXPECT_EQ(Count(t, "G=3.0"), 1);
    EXPECT_EQ(Count(t, "Su yuku"), 2);
    // With the second load starting at 2 (another intensity), it has its own top label.
    Loads({{0, 1, 1, 2, 1}, {1, 1, 2.5f, 3, 1}});
    const std::vector<std::string> u = Draw();
    EXPECT_EQ(Count(u, "G=2.5"), 1);
}

// A storage stack alone blacks out the lower part of the figure: the
// coefficient method's figure at (890, 540)-(953, 760); under a code with
// Sds and the static case, (890, 430)-(953, 650). With soil beside it, no box.
TEST_F(BasementPressureSheet, AStorageStackAloneBlacksOutTheFiguresLowerPart) {
    Open({"--basement-walls"});
    Loads({{0, 1, 1, 1, 2}});
    Draw();
    ASSERT_TRUE(virmon::BasementSheet.Drawn);
    ASSERT_EQ(virmon::BasementSheet.Stack, 1);
    if (virmon::BasementSheet.K.Static) {
        EXPECT_TRUE(FilledBox(890, 430, 953, 650)) << resultRec.Dump();
    } else {
        EXPECT_TRUE(FilledBox(890, 540, 953, 760)) << resultRec.Dump();
    }
    Loads({{0, 1, 1, 1, 2}, {0.5f, 1, 1, 2, 0}});
    Draw();
    EXPECT_FALSE(FilledBox(890, 540, 953, 760));
    EXPECT_FALSE(FilledBox(890, 430, 953, 650));
}

// "P(z)=" stands beside the largest pressure only when its station lies
// strictly between 2 and 48 and the last load is water, or the code is one
// without Sds, or the coefficient method is asked for (bit value 1 of the
// basement wall options). Soil from the panel top gives the coefficient
// method's 3·γ·Kad·z·(1 - z/H), largest inside the panel; the code's
// uniform pressure has its largest value at station 0 and no label.
TEST_F(BasementPressureSheet, TheLargestPressureLabelFollowsTheCodeAndTheMethod) {
    const auto labelled = [&] {
        const std::vector<std::string> t = Draw();
        EXPECT_TRUE(virmon::BasementSheet.Drawn);
        return std::any_of(t.begin(), t.end(), [](const std::string& x) { return x.rfind("P(z)=", 0) == 0; });
    };
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("store").c_str());
    Open({"--basement-walls", "--code", "TBDY2018"});
    Loads({{0, 3, 1, 3, 0}});
    EXPECT_FALSE(labelled());
    EXPECT_EQ(virmon::BasementSheet.iMax, 0);
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "BasementWallOptions", "1");
    model::LoadNamedSettingsFromStore();
    EXPECT_TRUE(labelled());
    EXPECT_GT(virmon::BasementSheet.iMax, 2);
    EXPECT_LT(virmon::BasementSheet.iMax, 48);
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

TEST_F(BasementPressureSheet, ACodeWithoutSdsLabelsTheSoilsLargestPressure) {
    Open({"--basement-walls", "--code", "TDY2007"});
    // A line-load unit other than t/m: the label keeps the value as computed.
    model::Options.LineLoadUnitFactor = 9.81f;
    Loads({{0, 3, 1, 3, 0}});
    const std::vector<std::string> t = Draw();
    const virmon::BasementSheetValues& s = virmon::BasementSheet;
    ASSERT_TRUE(s.Drawn);
    ASSERT_GT(s.iMax, 2);
    ASSERT_LT(s.iMax, 48);
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string& x) { return x.rfind("P(z)=", 0) == 0; }));
    // Beside the largest pressure of station i, without the unit factor, in
    // colour 12; the retained height in the report font at (1000, 663).
    const std::size_t i = static_cast<std::size_t>(s.iMax);
    const std::string label = "P(z)=" + common::FormatNum(s.Pmax, "##0.0##");
    ExpectText(label, s.HScale * s.P[i] + s.Xs - 30, s.VScale * s.hP / 50 * s.iMax + 130, 7);
    ASSERT_NE(TextRecord(label), nullptr);
    EXPECT_EQ(TextRecord(label)->colour, gui::QBColor(12));
    const std::string hb = "Hb=" + common::FormatNum(s.Hb, "##0.0#") + " m";
    ExpectText(hb, 1000, 663, 8);
    ASSERT_NE(TextRecord(hb), nullptr);
    EXPECT_EQ(TextRecord(hb)->colour, gui::QBColor(15));
}

// A short load of one intensity (0 < b < 0.5, p1 = p2) keeps its top label
// and takes no bottom label or name; at 0.6 m, or with two intensities, it
// takes both.
TEST_F(BasementPressureSheet, AShortLoadOfOneIntensityTakesNoBottomLabel) {
    Open({"--basement-walls"});
    model::Options.LineLoadUnitFactor = 1;
    struct Case {
        float b, p2;
        int twoCount, bottomNames;
        const char* label;
    };
    for (const Case c : {Case{0.3f, 2, 1, 0, "G=2.0"}, Case{0.6f, 2, 2, 1, "G=2.0"}, Case{0.3f, 2.5f, 1, 1, "G=2.5"}}) {
        SCOPED_TRACE(c.b);
        Loads({{0, c.b, 2, c.p2, 0}});
        const std::vector<std::string> t = Draw();
        ASSERT_TRUE(virmon::BasementSheet.Drawn);
        EXPECT_EQ(Count(t, "G=2.0"), c.twoCount);
        EXPECT_EQ(Count(t, "Zemin yuku"), c.bottomNames);
        if (c.p2 != 2) {
            EXPECT_EQ(Count(t, c.label), 1);
        }
    }
}

// The diagrams of the first load lane, the lane of a concentrated load and
// the seismic lane on the demo's panel, in pixels worked from the lane edges
// and the scales. Water 1 -> 2 over the first metre and 2 -> 3 over the next
// share lane 1; a concentrated soil load of 1 at 0.5 m lies inside that
// lane's depth (0 to 2) and does not start where a load of it starts, so it
// opens lane 2; the seismic diagram is lane 3. W(1) = 3, W(2) = 1 (a lane
// with a concentrated load), W(3) = the largest P(1..50), and
// hs = (550 - 30 x 3) / (3 + 1 + W(3)); X(1) = 3 hs + 30,
// X(2) = X(1) + 30 + hs, xs = X(2) + 30.
TEST_F(BasementPressureSheet, TheDiagramsStandOnTheirLanesAtTheScales) {
    Open({"--basement-walls"});
    model::Options.LineLoadUnitFactor = 1;
    Loads({{0, 1, 1, 2, 1}, {1, 1, 2, 3, 1}, {0.5f, 0, 1, 0, 0}});
    Draw();
    const virmon::BasementSheetValues& s = virmon::BasementSheet;
    ASSERT_TRUE(s.Drawn);
    ASSERT_EQ(s.Loads.size(), 3u);
    ASSERT_EQ(s.Lane, (std::vector<std::int32_t>{1, 1, 2}));
    ASSERT_EQ(s.Lanes, 3);
    double pm = 0;
    for (int i = 1; i <= 50; ++i) pm = std::max(pm, s.P[static_cast<std::size_t>(i)]);
    ASSERT_GT(pm, 0);
    ASSERT_GT(s.P[0], 0);
    const double hs = (550.0 - 90) / (4 + pm);
    ASSERT_NEAR(s.HScale, hs, 1e-9);
    const double x0 = 3 * hs + 30, x2 = x0 + 30 + hs, xs = x2 + 30;
    ASSERT_NEAR(s.LaneEdge[1], x0, 1e-9);
    ASSERT_NEAR(s.LaneEdge[2], x2, 1e-9);
    ASSERT_NEAR(s.Xs, xs, 1e-9);
    const double vs = s.VScale, dz = s.hP / 50;
    const auto y = [&](int i) { return vs * dz * i + 131; };

    // Load 1: top 131, height Int(vs) - 2, from x0 - 1 hs at its top to
    // x0 - 2 hs at its bottom; load 2 from Int(vs) + 131, x0 - 2 hs to x0 - 3 hs.
    const double h = std::floor(vs) - 2, y2 = std::floor(vs) + 131;
    std::vector<std::vector<double>> loadPolygons;
    std::vector<std::vector<double>> seismic;
    for (const gui::DrawRecord& r : resultRec.OfKind(gui::DrawKind::Polygon)) {
        EXPECT_EQ(r.colour, gui::QBColor(15));
        (r.coords.size() == 10 ? loadPolygons : seismic).push_back(r.coords);
    }
    ASSERT_EQ(loadPolygons.size(), 2u) << resultRec.Dump();
    EXPECT_EQ(loadPolygons[0], Points({{x0 - hs, 131}, {x0 - 2 * hs, 131 + h}, {x0, 131 + h}, {x0, 131}, {x0 - hs, 131}}));
    EXPECT_EQ(loadPolygons[1],
              Points({{x0 - 2 * hs, y2}, {x0 - 3 * hs, y2 + h}, {x0, y2 + h}, {x0, y2}, {x0 - 2 * hs, y2}}));
    // Water is filled in RGB(200, 250, 220): a pixel just inside the lane edge, half-way down load 1.
    EXPECT_EQ(result.GetPixel(rt::CLng(x0) - 2, rt::CLng(131 + h / 2)), gui::RGB(200, 250, 220));
    // The top label of load 1 at (xa + 12, yT - 22) with its leader; the
    // bottom label of load 2 at (xb + 12, yT + h + 14), its name 12 below.
    ExpectText("G=1.0", x0 - hs + 12, 109, 7);
    EXPECT_GE(LineIndex(x0 - hs, 131, x0 - hs + 10, 113, 14), 0);
    EXPECT_GE(LineIndex(x0 - hs + 10, 113, x0 - hs + 40, 113, 14), 0);
    ExpectText("G=2.0", x0 - 2 * hs + 12, 131 + h + 14, 7);
    ExpectText("G=3.0", x0 - 3 * hs + 12, y2 + h + 14, 7);
    EXPECT_GE(TextIndex("Su yuku", x0 - 3 * hs + 12), 0);
    EXPECT_GE(LineIndex(x0 - 3 * hs, y2 + h, x0 - 3 * hs + 10, y2 + h + 18, 14), 0);
    EXPECT_GE(LineIndex(x0 - 3 * hs + 10, y2 + h + 18, x0 - 3 * hs + 40, y2 + h + 18, 14), 0);

    // The concentrated load: xa = xb = X(2) - 50, yT = Int(0.5 vs) + 131,
    // h = Int(0) - 2 = -2; its four lines in colour 14 and its top label.
    const double xa = x2 - 50, yc = std::floor(0.5 * vs) + 131;
    EXPECT_GE(LineIndex(xa, yc, xa, yc - 2, 14), 0) << resultRec.Dump();
    EXPECT_GE(LineIndex(x2, yc, xa, yc, 14), 0);
    EXPECT_GE(LineIndex(xa, yc - 2, x2, yc - 2, 14), 0);
    EXPECT_GE(LineIndex(x2, yc, x2, yc - 2, 14), 0);
    const int label = TextIndex("G=1.0", xa + 12);
    ASSERT_GE(label, 0);
    EXPECT_EQ(resultRec.Records()[static_cast<std::size_t>(label)].coords[1], rt::CLng(yc - 22) - 7);
    // Its arrowhead in colour 12 at xa, after the label: apex (xa - 1, ya + 1),
    // arms to (xa - 5, ya - 10) and (xa + 4, ya - 10).
    int arms = 0;
    const auto& all = resultRec.Records();
    for (std::size_t k = static_cast<std::size_t>(label) + 1; k < all.size(); ++k) {
        const gui::DrawRecord& r = all[k];
        if (r.kind != gui::DrawKind::Line || r.colour != gui::QBColor(12) || r.coords[0] != rt::CLng(xa - 1)) continue;
        const double apex = r.coords[1];
        if ((r.coords[2] == rt::CLng(xa - 5) || r.coords[2] == rt::CLng(xa + 4)) && r.coords[3] == apex - 11) ++arms;
    }
    EXPECT_EQ(arms, 2) << resultRec.Dump();

    // The seismic diagram: the first slice (xs, y0), (xs + hs P0, y0),
    // (xs + hs P1, y1), (xs, y1), filled RGB(155, 200, 200); "P=" at
    // (xs + 10, 125); the "Pe" arrow from xs + 50 to xs + 150 at vs Hs / 2 + 131.
    ASSERT_FALSE(seismic.empty());
    EXPECT_EQ(seismic[0], Points({{xs, y(0)}, {xs + hs * s.P[0], y(0)}, {xs + hs * s.P[1], y(1)}, {xs, y(1)}}));
    ASSERT_GT(hs * s.P[25], 4);
    EXPECT_EQ(result.GetPixel(rt::CLng(xs) + 2, rt::CLng((y(25) + y(26)) / 2)), gui::RGB(155, 200, 200));
    ExpectText("P=" + common::FormatNum(s.P[0], "##0.0#"), xs + 10, 125, 7);
    const double ye = vs * s.Hs / 2 + 131;
    EXPECT_GE(LineIndex(xs + 50, ye, xs + 150, ye, 12), 0);
    EXPECT_NE(TextRecord("Pe"), nullptr);
}

// A soil load is filled in RGB(200, 200, 155).
TEST_F(BasementPressureSheet, ASoilLoadIsFilledInItsOwnColour) {
    Open({"--basement-walls"});
    Loads({{0, 1, 1, 2, 0}});
    Draw();
    const virmon::BasementSheetValues& s = virmon::BasementSheet;
    ASSERT_TRUE(s.Drawn);
    const double x0 = s.LaneEdge[1], h = std::floor(s.VScale) - 2;
    EXPECT_EQ(result.GetPixel(rt::CLng(x0) - 2, rt::CLng(131 + h / 2)), gui::RGB(200, 200, 155));
}

// The texts of the soil data, the coefficient method and the water seismic
// load under a code with Sds and the coefficient method asked for (bit
// value 1). The demo's soil: 1.8 t/m³, 30°; its Sds 1.44 under this code.
// Kh = 0.24 x 1.44 = 0.3456 -> "0.346"; atan 0.3456 = 0.33275 -> "0.333".
// The water line: 7/12 x 0.4 x 1.44 Hb² = 0.336 Hb² and
// 7/8 x 0.4 x 1.44 Hb = 0.504 Hb, with the sheet's Hb. No K values under
// this code.
TEST_F(BasementPressureSheet, TheCoefficientAndWaterTextsOfACodeWithSds) {
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("store").c_str());
    Open({"--basement-walls", "--code", "TBDY2018"});
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "BasementWallOptions", "1");
    model::LoadNamedSettingsFromStore();
    Loads({{0, 1, 1, 2, 1}});
    Draw();
    const virmon::BasementSheetValues& s = virmon::BasementSheet;
    ASSERT_TRUE(s.Drawn);
    ASSERT_FALSE(s.K.Static);
    ASSERT_EQ(model::Options.ForceUnitFactor, 1.0f);
    ExpectText("ZEMIN BIRIM HACIM AGIRLIGI=1.8", 20, 40, 8);
    ExpectText("ZEMIN ICSEL SURTUNME ACISI=30.0", 20, 55, 8);
    ExpectText("Kh=0.24·Sds=0.346   Pad(z)=3 Kad Í z (1-z/H)", 840, 515, 8);
    ExpectText("è=ArcTan(Kh)=0.333, ë=0, à=0, i=0", 840, 530, 8);
    ExpectText("Su deprem yuku", 50, 700, 8);
    ASSERT_GT(s.Hb, 0);
    const double total = 0.336 * s.Hb * s.Hb, base = 0.504 * s.Hb;
    // Neither value sits on a rounding half of its third decimal.
    ASSERT_GT(std::fabs(std::fmod(total * 1000, 1) - 0.5), 0.01);
    ASSERT_GT(std::fabs(std::fmod(base * 1000, 1) - 0.5), 0.01);
    ExpectText("ôP=7/12·(0.4·Sds)·H²=" + common::FormatNum(total, "###0.0##") + " t,   P(z)=7/8·(0.4·Sds) (z·H)½,   P(H)=" +
                   common::FormatNum(base, "###0.0##") + " t/m",
               50, 715, 8);
    for (const std::string& t : resultRec.Texts()) EXPECT_NE(t.rfind('=', 0), 0u) << t;
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

// The same texts under an older code: C = 0.3 x (I + 1) x Ao with the
// demo's I = 1.0 and Ao = 0.4, 0.3 x 2 x 0.4 = 0.24; atan 0.24 = 0.23554 ->
// "0.236". With φr = 30 / 57.297: Ka = cos² φr / (1 + sin φr)² = 0.33334 ->
// "0.333"; s = sin φr sin(φr - λ) / cos λ, Kad = cos²(φr - λ) / cos² λ /
// (1 + √s)² = 0.50891 -> "0.509"; |Kad - Ka| = 0.17557 -> "0.176".
TEST_F(BasementPressureSheet, TheCoefficientWaterAndKTextsOfAnOlderCode) {
    Open({"--basement-walls", "--code", "TDY2007"});
    Loads({{0, 1, 1, 2, 1}});
    Draw();
    ASSERT_TRUE(virmon::BasementSheet.Drawn);
    ExpectText("Ch=0.3·(1+1.0)·0.4=0.24,  Cv=0", 840, 515, 8);
    ExpectText("è=ArcTan(Ch)=0.236, ë=0, à=0, i=0", 840, 530, 8);
    ExpectText("Su deprem yuku", 50, 700, 8);
    ExpectText("Ch=0.3·(I+1)·Ao=0.3·(1+1.0)·0.4=0.24   P(z)=7/12 Ch Í z (1-z/H)", 50, 715, 8);
    ExpectText("=0.509", 1130, 570, 8);
    ExpectText("=0.333", 1000, 610, 8);
    ExpectText("=0.176", 1000, 645, 8);
    // Soil alone: no water texts.
    Loads({{0, 1, 1, 2, 0}});
    Draw();
    EXPECT_EQ(TextRecord("Su deprem yuku"), nullptr);
}

// Under a code with Sds and without the coefficient method, a storage stack
// alone blacks out the static figure's lower part, (890, 430)-(953, 650).
// With Sds 0 the seismic pressure is 0 everywhere and a load of no
// intensity leaves every lane width 0: hscale = 1, X(1) = 1 x 0 + 30 and
// xs = X(1) + 30 = 60.
TEST_F(BasementPressureSheet, TheStaticFigureAndAScaleOfNoWidths) {
    Open({"--basement-walls", "--code", "TBDY2018"});
    Loads({{0, 1, 1, 1, 2}});
    Draw();
    ASSERT_TRUE(virmon::BasementSheet.Drawn);
    ASSERT_TRUE(virmon::BasementSheet.K.Static);
    EXPECT_TRUE(FilledBox(890, 430, 953, 650)) << resultRec.Dump();
    EXPECT_FALSE(FilledBox(890, 540, 953, 760));
    model::Model.SpectralAccelerationS = 0;
    Loads({{0, 1, 0, 0, 0}});
    Draw();
    const virmon::BasementSheetValues& s = virmon::BasementSheet;
    ASSERT_TRUE(s.Drawn);
    EXPECT_EQ(s.HScale, 1);
    EXPECT_EQ(s.LaneEdge[1], 30);
    EXPECT_EQ(s.Xs, 60);
}

}  // namespace

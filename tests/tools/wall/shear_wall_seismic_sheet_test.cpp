// The shear wall's seismic moment and capacity sheet on the demo's six-storey
// wall stacks, read through the viewer's start-up: the drawn texts of walls
// that take every branch of the sheet against a golden text reviewed by
// hand, the bars and bands it draws per storey, and the basement rule's
// effect on the ratio and the factor it hands back.

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/named_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/settings.h"
#include "support/golden_file.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/panel_run.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/wall/shear_wall_seismic.h"
#include "virmon/wall/shear_wall_seismic_sheet.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;

class ShearWallSeismicSheetTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 6;
        s.basement = true;
        s.panelWalls = s.panelChecks = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ShearWallSeismic = ShearWallSeismicState{};
    }
    void TearDown() override {
        PanelRun = PanelRunOptions{};
        StartupFixture::TearDown();
    }
    // The panel record of the wall on an axis of the second family (true)
    // or the first at storey s.
    static std::int32_t WallAt(std::int32_t s, bool second) {
        for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
            C r;
            rt::Get(PanelFileNo, n, r);
            const std::int32_t b = r.Get(C::PanelLink);
            if (b >= 1 && (Model.BeamTable[b].LineAxis > 2000) == second &&
                Model.BeamTable[b].Number / Model.BeamDivisor == s)
                return n;
        }
        return 0;
    }
    struct Drawn {
        std::vector<std::string> texts;
        std::size_t polygons = 0;
        double ratio = 0, beta = 0;
    };
    Drawn Draw(std::int32_t n) {
        OpenResultSheet(*window, 2, 5);
        gui::DrawRecorder rec;
        window->EKR[2].Surface().AttachRecorder(&rec);
        Drawn d;
        d.beta = 1.1;
        double aspect = 0;
        std::int32_t cx = 0, cy = 0;
        DrawShearWallSeismicDesign(n, 1, d.ratio, d.beta, cx, cy, aspect);
        window->EKR[2].Surface().AttachRecorder(nullptr);
        d.texts = rec.Texts();
        d.polygons = rec.OfKind(gui::DrawKind::Polygon).size();
        if (const char* png = std::getenv("ZOV_SHEET_SNAPSHOT"))
            window->EKR[2].Surface().SavePicture(std::string(png) + std::to_string(n) + ".png");
        return d;
    }
};

TEST_F(ShearWallSeismicSheetTest, SheetTextsOfEveryBranch) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t x2 = WallAt(2, true), y2 = WallAt(2, false), x1 = WallAt(1, true);
    ASSERT_GT(x2, 0);
    ASSERT_GT(y2, 0);
    ASSERT_GT(x1, 0);
    std::string text;
    const auto record = [&](const std::string& what, std::int32_t n) {
        const Drawn d = Draw(n);
        text += "== " + what + "\r\n";
        for (const std::string& t : d.texts) text += t + "\r\n";
        // One capacity bar and one demand band per stack storey.
        EXPECT_EQ(d.polygons, 2u * static_cast<std::size_t>(ShearWallSeismic.HighestStorey -
                                                            ShearWallSeismic.LowestStorey + 1))
            << what;
        return d;
    };
    PanelRun.WallDesignShearLinesOption = 1;
    const Drawn plain = record("X wall, storey 2", x2);
    EXPECT_TRUE(ShearWallSeismic.GoverningX);
    EXPECT_GT(ShearWallSeismic.SheetShear, 0);
    record("Y wall, storey 2", y2);
    // The wall's flag shows the orthogonal term; the half design shear rule.
    Model.ColumnTable[x2].OrthogonalFlag = 1;
    PanelRun.WallShearOptionBits = 2;
    record("X wall, storey 2, orthogonal term and half design shear", x2);
    Model.ColumnTable[x2].OrthogonalFlag = 0;
    PanelRun.WallShearOptionBits = 0;
    // The basement rule on a panel of the lowest storey below the basement level.
    const float level = Model.SeismicLoadLevel;
    Model.SeismicLoadLevel = Model.StoreyTable[1].Level;
    const std::int32_t switched = Options.Option29_10Thousands;
    const double Rb = Options.Option29_10Rest;
    Options.Option29_10Thousands = 1, Options.Option29_10Rest = 1.0;  // 1010
    const Drawn basement = record("X wall, storey 1, basement rule", x1);
    EXPECT_DOUBLE_EQ(basement.ratio, 1);
    EXPECT_DOUBLE_EQ(basement.beta, 1);
    Options.Option29_10Thousands = switched, Options.Option29_10Rest = Rb;
    Model.SeismicLoadLevel = level;
    // A basement level above the top of the stack makes the wall squat
    // (Hw raised to lw): no sheet.
    Model.SeismicLoadLevel = Model.StoreyTable[6].Level + 1;
    EXPECT_TRUE(Draw(x2).texts.empty());
    Model.SeismicLoadLevel = level;
    // Without the design-shear lines.
    PanelRun.WallDesignShearLinesOption = 0;
    const Drawn bare = record("X wall, storey 2, no design-shear lines", x2);
    EXPECT_EQ(ShearWallSeismic.SheetShear, 0);
    EXPECT_EQ(bare.ratio, plain.ratio);
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/tools/shear_wall_seismic_sheet.txt",
                                      text);
}

// The half design shear rule is the engineer's wall shear word in the
// settings store (bit value 2), read at start-up: stored, the sheet writes
// line 3, Ved / 2. On this wall Ved is |VG| + |VQ| + fX |VEa| (no orthogonal
// term), the same sum as line 2's Ve2, so line 3 is half of line 2
// (228.27 / 2 = 114.13) and does not raise Ve2. Nothing stored: no line 3.
class ShearWallHalfShearStoreTest : public ShearWallSeismicSheetTest {
protected:
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        ShearWallSeismicSheetTest::TearDown();
    }
    // The number after the last "=" of the first text that starts with `head`.
    static double After(const Drawn& d, const std::string& head) {
        for (const std::string& t : d.texts)
            if (t.rfind(head, 0) == 0) return std::atof(t.substr(t.rfind('=') + 1).c_str());
        return -1;
    }
    void Check(bool stored) {
        if (stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "PanelWallShearOptionBits", "2");
        gui::DialogResponder responder;
        ASSERT_EQ(Start("0"), StartOutcome::Started);
        ASSERT_EQ(PanelRun.WallShearOptionBits, stored ? 2 : 0);
        const std::int32_t x2 = WallAt(2, true);
        ASSERT_GT(x2, 0);
        PanelRun.WallDesignShearLinesOption = 1;
        const Drawn d = Draw(x2);
        const double ve2 = After(d, "Ve(Ra=2)=");
        ASSERT_GT(ve2, 0);
        const double half = After(d, "Ve=Ved/2=Ved(Ra=2)/2=");
        if (stored) {
            EXPECT_NEAR(half, ve2 / 2, 0.01);
        } else {
            EXPECT_EQ(half, -1);
        }
    }
};

TEST_F(ShearWallHalfShearStoreTest, TheStoredWordWritesHalfTheDesignShear) { Check(true); }
TEST_F(ShearWallHalfShearStoreTest, WithoutTheStoredWordNoHalfShearLine) { Check(false); }

// Gravity shears in the design-shear lines (the demo's are 0): with VG = 10
// and VQ = -5 in the wall's X sense, line 1 shows |VG| + |VQ| = 15 beside the
// seismic shear VEa and Vd = 15 + VEa; line 2 Ve2 = 15 + fX x VEa with
// fX = R / 2 = 4 (the 2007 code, R = 8); the result line multiplies Vd:
// Ve = 1.5 x ratio x Vd.
TEST_F(ShearWallSeismicSheetTest, TheGravityShearsInTheDesignShearLines) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t x2 = WallAt(2, true);
    ASSERT_GT(x2, 0);
    C wall;
    rt::Get(PanelFileNo, x2, wall);
    wall.Set(C::ShearX, 1, 10.0f);
    wall.Set(C::ShearX, 2, -5.0f);
    rt::Put(PanelFileNo, x2, wall);
    PanelRun.WallDesignShearLinesOption = 1;
    const Drawn d = Draw(x2);
    ASSERT_TRUE(ShearWallSeismic.GoverningX);
    const auto numbers = [](const std::string& t) {
        std::vector<double> xs;
        for (std::size_t k = 0; k < t.size();) {
            if (t[k] >= '0' && t[k] <= '9') {
                char* end = nullptr;
                xs.push_back(std::strtod(t.c_str() + k, &end));
                k = static_cast<std::size_t>(end - t.c_str());
            } else {
                ++k;
            }
        }
        return xs;
    };
    const auto line = [&](const std::string& head) {
        for (const std::string& t : d.texts)
            if (t.rfind(head, 0) == 0) return numbers(t.substr(head.size()));
        return std::vector<double>{};
    };
    const std::vector<double> l1 = line("V(G+Q+E,Bax+0.3×Bay)=");
    ASSERT_EQ(l1.size(), 3u);
    EXPECT_NEAR(l1[0], 15, 1e-9);
    EXPECT_NEAR(l1[2], 15 + l1[1], 0.011);
    const std::vector<double> l2 = line("Ve(Ra=2)=");
    ASSERT_EQ(l2.size(), 1u);
    EXPECT_NEAR(l2[0], 15 + 4 * l1[1], 0.03);
    EXPECT_NEAR(ShearWallSeismic.SheetShear, l1[2], 0.006);
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The sheet's geometry on a hand-made stack of three storeys, direction X
// (demand column 1, capacity column 2), levels 0, 2, 4.5, 5 m, storey 2
// governing, moments in t·m:
//   storey   demand  capacity
//     1       -20      140
//     2        60      100
//     3        40       80      (row 4, the top-end demand: 10)
// top = max(140, 60) = 140, range = 140 - (-20) = 160, x scale 400/160 = 2.5;
// the negative demand moves the zero-moment line left:
//   x0 = 880 - 30 + (-20)(2.5) = 800; x(m) = 800 - Int(2.5m):
//   x(140) = 450, x(100) = 550, x(80) = 600, x(60) = 650, x(40) = 700,
//   x(10) = 775, x(-20) = 850 (the band right of the line).
// Stack height 5 - 0 = 5, y scale 635/5 = 127, y(h) = 670 - Int(127h):
//   y(0) = 670, y(2) = 416, y(4.5) = 670 - Int(571.5) = 99, y(5) = 35.
// Each capacity bar (x(cap K), y(below)), (x0, y(below)), (x0, y(K)),
// (x(cap K), y(K)); each demand band from x(demand K) at y(below) to
// x(demand K+1) at y(K). Zero-moment line (800, 35)-(801, 670), QBColor 7.
// Governing storey 2: the lines at y(2) + 1 = 417 from x0 to x(100) = 550
// in QBColor 3 and to x(60) = 650 in QBColor 4.
// Values at (x + 5, y(below) - 5), the small writer's top 7 above: storey 1
// at y 665 -> 658, storey 2 at 411 -> 404, storey 3 at 94 -> 87, where the
// capacity label is left out (94 is not above 120).
TEST_F(ShearWallSeismicSheetTest, TheBarsBandLinesAndLabelsOfAHandMadeStack) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const float levels[] = {0, 2, 4.5f, 5};
    for (int s = 0; s <= 3; ++s) Model.StoreyTable[s].Level = levels[s];
    common::NumberText.MomentUnitFactor = 1;
    PanelRun.WallDesignShearLinesOption = 0;
    std::array<std::array<double, 11>, WallStoreyRows + 1> T{};
    const double demand[] = {0, -20, 60, 40, 10}, capacity[] = {0, 140, 100, 80, 0};
    for (int s = 1; s <= 4; ++s) {
        T[s][0] = s <= 3 ? 1 : 0;
        T[s][1] = demand[s];
        T[s][2] = capacity[s];
    }
    C wall;
    ShearWallSheetInput in;
    in.Storeys = &T;
    in.Lowest = 1;
    in.Highest = 3;
    in.GovernX = true;
    in.Governing = 2;
    in.OwnStorey = 2;
    in.Wall = &wall;
    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    gui::DrawRecorder rec;
    p->AttachRecorder(&rec);
    double ratio = 1.5, factor = 1.2;
    DrawShearWallSeismicSheet(in, ratio, factor);
    p->AttachRecorder(nullptr);
    const std::vector<std::vector<double>> polygons = {
        {450, 670, 800, 670, 800, 416, 450, 416},  // capacity, storeys 1..3
        {550, 416, 800, 416, 800, 99, 550, 99},
        {600, 99, 800, 99, 800, 35, 600, 35},
        {850, 670, 800, 670, 800, 416, 650, 416},  // demand, storeys 1..3
        {650, 416, 800, 416, 800, 99, 700, 99},
        {700, 99, 800, 99, 800, 35, 775, 35},
    };
    const std::vector<gui::DrawRecord> drawn = rec.OfKind(gui::DrawKind::Polygon);
    ASSERT_EQ(drawn.size(), polygons.size()) << rec.Dump();
    for (std::size_t k = 0; k < polygons.size(); ++k) EXPECT_EQ(drawn[k].coords, polygons[k]) << "polygon " << k;
    const auto rgb = [](gui::Color c) { return static_cast<unsigned>(c) & 0xFFFFFFu; };
    const auto hasBox = [&](gui::DrawKind kind, std::vector<double> at, gui::Color colour) {
        for (const gui::DrawRecord& r : rec.OfKind(kind))
            if (r.coords == at && rgb(r.colour) == rgb(colour)) return true;
        return false;
    };
    EXPECT_TRUE(hasBox(gui::DrawKind::FilledBox, {800, 35, 801, 670}, gui::QBColor(7))) << rec.Dump();
    EXPECT_TRUE(hasBox(gui::DrawKind::FilledBox, {800, 417, 550, 417}, gui::QBColor(3))) << rec.Dump();
    EXPECT_TRUE(hasBox(gui::DrawKind::FilledBox, {800, 417, 650, 417}, gui::QBColor(4))) << rec.Dump();
    // The basement caption at (430 + 150, 416 + 8 - 7), the title at
    // (430 + 30, 5 + 10 - 7), the axis labels at 690 - 8 - 7.
    const struct {
        std::string text;
        double x, y;
    } labels[] = {
        {"-20.0", 855, 658}, {"140.0", 455, 658}, {"60.0", 655, 404}, {"100.0", 555, 404}, {"40.0", 705, 87},
        {common::LangText("PERDE TABANI", "SHEAR WALL BASEMENT"), 580, 417},
        {common::LangText("PERDE DEPREM MOMENTI VE KAPASITESI", "SHEAR WALL SEISMIC MOMENT AND CAPACITY"), 460, 8},
        {"Mp", 450, 675}, {"Me", 750, 675},
    };
    const std::vector<gui::DrawRecord> texts = rec.OfKind(gui::DrawKind::Text);
    for (const auto& l : labels) {
        bool found = false;
        for (const gui::DrawRecord& r : texts)
            found = found || (r.text == l.text && r.coords[0] == l.x && r.coords[1] == l.y);
        EXPECT_TRUE(found) << l.text << " at (" << l.x << ", " << l.y << ")\n" << rec.Dump();
    }
    for (const gui::DrawRecord& r : texts) EXPECT_NE(r.text, "80.0") << "the capacity label above y 120";
}

}  // namespace
}  // namespace virmon::test

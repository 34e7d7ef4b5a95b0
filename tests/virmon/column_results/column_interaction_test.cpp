// The interaction diagram window: the loads listed against the capacities
// read off the curves, a load beyond pure compression at capacity 0, the
// beams' strong-column line, the E button of the required reinforcement,
// and the four curves of an L-shaped polygon column.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "../sheets/sheet_fixture.h"
#include "column_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "model/libraries/libraries.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_interaction.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_ties.h"
#include "virmon/column_results/combination_sheet.h"
#include "virmon/column_results/combination_drawing.h"
#include "virmon/column_results/column_section_analysis.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/column_results/column_section_drawing.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using model::Model;

namespace {

class InteractionTest : public sheettest::SheetTest {
protected:
    void SetUp() override {
        sheettest::SheetTest::SetUp();
        columntest::ResetColumnState();
        common::Language.EnglishFlag = 1;
        virmon::MemberBars.Options.BarCover = 4;
        Model.ColumnDivisor = 100;
        Model.ColumnCount = 1;
        Model.ColumnTable[1].Number = 101;
        Model.ColumnTable[1].SizeX = 30;
        Model.ColumnTable[1].SizeY = 60;
        Model.NodeTable[1].Kind = 1;
        rt::Open(model::ColumnFileNo, dir.File("P.COL"), rt::OpenMode::Random, model::VerticalMemberRecordLength);
        rt::Open(model::VerticalRebarFileNo, dir.File("P.SMX"), rt::OpenMode::Random, model::VerticalRebarRecordLength);
        rt::Put(model::ColumnFileNo, 1, VM{});
        bars.Set(VR::MainBarCount, std::int16_t{3});
        bars.Set(VR::MainBarDiameter, std::int16_t{20});
        bars.Set(VR::TieDiameter, std::int16_t{8});
        bars.Set(VR::BetaX, 1.0f);
        bars.Set(VR::BetaY, 1.0f);
        bars.Set(VR::CaseAxialForceX(1), 80.0f);
        bars.Set(VR::CaseMajorMomentX(1), 6.0f);
        bars.Set(VR::CaseMajorMomentY(1), 9.0f);
        bars.Set(VR::CaseAxialForceX(2), 60.0f);
        bars.Set(VR::CaseAxialForceY(2), 50.0f);
        bars.Set(VR::CaseMajorMomentX(2), 12.0f);
        bars.Set(VR::CaseMajorMomentY(2), 15.0f);
        rt::Put(model::VerticalRebarFileNo, 1, bars);
    }
    void TearDown() override {
        rt::Close(model::ColumnFileNo);
        rt::Close(model::VerticalRebarFileNo);
        common::Language.EnglishFlag = 0;
        sheettest::SheetTest::TearDown();
    }
    // An L of 60 x 60 with 30 cm legs, bars 4 cm inside each corner, as
    // column 1 (a polygon column) with its ".PMX" lines open.
    void LPolygon() {
        Model.ColumnCount = 0;
        Model.PolygonColumnTable[1].Number = 101;
        Model.PolygonColumnTable[1].OutlineTag = 101;
        auto& list = common::PolygonSections.PolygonPointList;
        const float pts[6][2] = {{0, 0}, {0, 60}, {30, 60}, {30, 30}, {60, 30}, {60, 0}};
        for (int k = 0; k < 6; ++k) list[k + 1] = {pts[k][0] - 30, pts[k][1] - 30, 101};
        model::InvalidatePmxIndex();
        rt::Open(model::PmxFileNo, dir.File("P.PMX"), rt::OpenMode::Random, model::PmxRecord::Size);
        const float b[6][2] = {{4, 4}, {4, 56}, {26, 56}, {26, 26}, {56, 26}, {56, 4}};
        for (int k = 0; k < 6; ++k) {
            model::PmxRecord r;
            r.Set(model::PmxRecord::Member, std::int16_t{1});
            r.Set(model::PmxRecord::LineCode, static_cast<std::int16_t>(k + 1));
            r.Set(model::PmxRecord::Diameter, std::int16_t{16});
            r.Set(model::PmxRecord::BarCount, std::int16_t{1});
            r.Set(model::PmxRecord::AX, b[k][0] - 30);
            r.Set(model::PmxRecord::AY, b[k][1] - 30);
            r.Set(model::PmxRecord::BX, b[k][0] - 30);
            r.Set(model::PmxRecord::BY, b[k][1] - 30);
            rt::Put(model::PmxFileNo, k + 1, r);
        }
    }
    static double Number(const std::string& line, const std::string& key) {
        const auto at = line.find(key);
        return at == std::string::npos ? -1 : std::atof(line.c_str() + at + key.size());
    }
    testing_support::TempFolder dir;
    gui::Picture plot{600, 500};
    VR bars;
};

TEST_F(InteractionTest, LoadsAgainstTheCapacitiesOfBothAxes) {
    sheettest::PreparePicture(plot, gui::RGB(0, 0, 0));
    virmon::ColumnInteractionDiagram(1, plot);
    const virmon::InteractionDiagramState& d = virmon::InteractionDiagram;
    EXPECT_EQ(d.Caption, "C101 COLUMN ULTIMATE INTERACTION DIAGRAM");
    EXPECT_FALSE(d.EButtonShown);
    EXPECT_TRUE(d.Header.empty());
    ASSERT_EQ(d.Lines.size(), 7u);
    EXPECT_EQ(d.Lines[0].substr(0, 17), "(G+Q)   x > N=80.");
    EXPECT_EQ(d.Lines[1].substr(0, 17), "(G+Q)   y > N=80.");
    EXPECT_EQ(d.Lines[2].substr(0, 20), "(G+Q+E) x > N=60.0 M");
    EXPECT_EQ(d.Lines[6], "H=30 cm, B=60 cm");
    // The capacities read off the curves: at 80 t the 60 cm depth carries
    // more than the 30 cm one, and each matches the curve between its points.
    const double mrx = Number(d.Lines[0], "Mr="), mry = Number(d.Lines[1], "Mr=");
    EXPECT_GT(mrx, 0);
    EXPECT_GT(mry, mrx);
    int i = 1;
    while (i < 40 && !(d.YCurveN[static_cast<std::size_t>(i + 1)] <= 80000)) ++i;
    const double n1 = d.YCurveN[static_cast<std::size_t>(i)], n2 = d.YCurveN[static_cast<std::size_t>(i + 1)];
    const double m1 = d.YCurveM[static_cast<std::size_t>(i)], m2 = d.YCurveM[static_cast<std::size_t>(i + 1)];
    const double byHand = m1 + (m2 - m1) * (80000 - n1) / (n2 - n1);
    EXPECT_NEAR(mry, std::floor(byHand / 10000) / 10, 1e-9);
    if (const char* png = std::getenv("ZOV_INTERACTION_PNG")) plot.SavePicture(png);
}

TEST_F(InteractionTest, TheMomentUnitFollowsTheMomentFactor) {
    // Forces and moments may be shown in different units: the moment axis
    // label and the moment texts of the lines follow the moment factor,
    // the force axis label the force factor.
    gui::DrawRecorder rec;
    plot.AttachRecorder(&rec);
    virmon::SheetHost.Tool1Picture = &plot;
    struct Case {
        float force, moment;
        const char *forceLabel, *momentLabel, *momentText;
    };
    for (const Case c : {Case{1, 1, "N  (t)", "M  (tm)", " tm "}, Case{9.81f, 1, "N (kN)", "M  (tm)", " tm "},
                         Case{1, 9.81f, "N  (t)", "M (kNm)", " kNm"}, Case{9.81f, 9.81f, "N (kN)", "M (kNm)", " kNm"}}) {
        model::Options.ForceUnitFactor = c.force;
        common::NumberText.MomentUnitFactor = c.moment;
        rec.Clear();
        sheettest::PreparePicture(plot, gui::RGB(0, 0, 0));
        virmon::ColumnInteractionDiagram(1, plot);
        const std::vector<std::string> texts = rec.Texts();
        const auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
        EXPECT_TRUE(has(c.forceLabel)) << c.force << " " << c.moment;
        EXPECT_TRUE(has(c.momentLabel)) << c.force << " " << c.moment;
        const virmon::InteractionDiagramState& d = virmon::InteractionDiagram;
        ASSERT_FALSE(d.Lines.empty());
        // "(G+Q)   x > N=… M=…<unit>   Mr=…<unit>"
        const std::string& line = d.Lines[0];
        EXPECT_NE(line.find(std::string(c.momentText) + "   Mr="), std::string::npos) << line;
        EXPECT_EQ(line.substr(line.size() - 4), c.momentText) << line;
    }
    model::Options.ForceUnitFactor = 1;
    common::NumberText.MomentUnitFactor = 1;
    virmon::SheetHost.Tool1Picture = nullptr;
    plot.AttachRecorder(nullptr);
}

// One known curve on the 600 x 500 picture, the plan surface wider, no
// tension: curve 1 from N = 100000 kg (point 1) down to 0, its moment
// rising to Mmax at point 21. Force scale Sn = 0.95 (500 - 80) / 100000 =
// 0.00399 px/kg, moment scale Sm = 0.9 (600 - 70) / Mmax. Force step
// ns = 1000 (nearest(100000 / 10000) + 1) = 11000 kg, 43.89 px: the grid
// lines i = 0..10 stand at y = 470 - 11000 i Sn (line 10 at 31.11, line 11
// would be above 30), labelled 11.0 t a step. Moment step ms =
// nearest(Mmax / 10000); tick j at x = 40 + j ms 1000 Sm, labelled j ms / 100
// at (x - 7, 480), the odd ones 10 lower once Mmax reaches 10^7 kg·cm.
TEST_F(InteractionTest, ScalesAndGridOfAKnownCurve) {
    // Pictures of 600 and 1200 by 500 pixels beside a plan surface of 1000:
    // the wider one plots over W = 1200 - 300 = 900 pixels and keeps its
    // heading right of the plot, the moment axis running to 1200 - 30.
    struct Case {
        int width;
        double mmax;
        double ms;  // kg·cm / 1000
        const char *first, *second, *last;  // moment labels 1, 2, 11
        double firstRow;                    // y of label 1
        double W;                           // plot width
        double textX;                       // fcd and fyd
    };
    // The text column min(1000 - 200, W0 - 240): 360 beside the narrow
    // picture, 800 (the surface's) in the wide one.
    for (const Case& c : {Case{600, 2000000, 200, "2.0", "4.0", "22.0", 480, 600, 360},
                         Case{600, 20000000, 2000, "20.0", "40.0", "220.0", 490, 600, 360},
                         Case{1200, 2000000, 200, "2.0", "4.0", "22.0", 480, 900, 800}}) {
        gui::Picture pic(c.width, 500);
        gui::DrawRecorder rec;
        pic.AttachRecorder(&rec);
        virmon::SheetHost.Tool1Picture = &pic;
        virmon::InteractionDiagram = virmon::InteractionDiagramState{};
        virmon::InteractionDiagramState& d = virmon::InteractionDiagram;
        for (int k = 1; k <= 41; ++k) {
            d.XCurveN[static_cast<std::size_t>(k)] = 100000 - 2500.0 * (k - 1);
            d.XCurveM[static_cast<std::size_t>(k)] = c.mmax * (1 - std::abs(k - 21) / 20.0);
        }
        d.TensionPresent = 0;
        sheettest::PreparePicture(pic, gui::RGB(0, 0, 0));
        std::int32_t first = 0;
        virmon::DrawInteractionPlot(pic, 1, d.XCurveN, d.XCurveM, first, "X dir.", 1000);
        EXPECT_EQ(first, 1);
        // Sm = 0.9 (W - 70) / Mmax: 0.9 x 530 / Mmax, and 0.9 x 830 / Mmax
        // for the wide picture.
        const double Sn = 0.95 * 420 / 100000, Sm = 0.9 * (c.W - 70) / c.mmax;
        EXPECT_NEAR(d.XCurveM[52], Sn, 1e-15);
        EXPECT_NEAR(d.XCurveM[51], Sm, 1e-15) << c.width;
        EXPECT_EQ(d.TensionOffset, 0);
        // The tool picture's writer sets a text 7 pixels above its point, on
        // whole pixels; force labels stand at x = 10, moment labels below
        // the axis.
        const auto at = [&](const std::string& text, bool force) {
            for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
                if (r.text == text && (r.coords[0] == 10) == force) return std::make_pair(r.coords[0], r.coords[1]);
            return std::make_pair(-1.0, -1.0);
        };
        const auto pixel = [](double v) { return static_cast<double>(std::lround(v)); };
        int forceLabels = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text)) forceLabels += r.coords[0] == 10;
        EXPECT_EQ(forceLabels, 11) << c.mmax;
        EXPECT_EQ(at("11.0", true).second, pixel(470 - 11000 * Sn - 7));    // 426.11
        EXPECT_EQ(at("110.0", true).second, pixel(470 - 110000 * Sn - 7));  // 31.11
        EXPECT_EQ(at("121.0", true).first, -1);
        const auto x = [&](int j) { return 40 + j * c.ms * 1000 * Sm; };
        EXPECT_EQ(at(c.first, false).first, pixel(x(1) - 7)) << c.mmax;  // 80.7; wide 107.7
        EXPECT_EQ(at(c.first, false).second, c.firstRow - 7) << c.mmax;
        EXPECT_EQ(at(c.second, false).first, pixel(x(2) - 7)) << c.mmax;
        EXPECT_EQ(at(c.second, false).second, 480 - 7) << c.mmax;
        EXPECT_EQ(at(c.last, false).first, pixel(x(11) - 7)) << c.mmax;  // 557.7; wide 854.7
        // The heading at (W + 70, 25), the strengths in the text column.
        EXPECT_EQ(at("RECTANGULAR COLUMN", false), std::make_pair(c.W + 70, 25.0 - 7)) << c.width;
        int strengths = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text)) {
            if (r.text.rfind("fcd=", 0) != 0 && r.text.rfind("fyd=", 0) != 0) continue;
            ++strengths;
            EXPECT_EQ(r.coords[0], c.textX) << c.width << " " << r.text;
        }
        EXPECT_EQ(strengths, 2) << c.width;
        // The moment axis and its arrowhead at W0 - 30, whatever the plot width.
        bool axis = false;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line))
            axis = axis || (r.coords[0] == 40 && r.coords[1] == 470 && r.coords[2] == c.width - 30 && r.coords[3] == 470);
        EXPECT_TRUE(axis) << c.width;
        virmon::SheetHost.Tool1Picture = nullptr;
        pic.AttachRecorder(nullptr);
    }
}

// The load lines of the window and fcd, fyd stand at min(S - 200, W0 - 240)
// for a plan surface S and a picture W0 wide: the picture's edge limits a
// picture narrower than the surface, the surface a wider one.
TEST_F(InteractionTest, TheLoadLinesStandInTheTextColumn) {
    struct Case {
        int width;
        double surface, x;
    };
    const double planWidth = virmon::MainState.PlanWidth;
    for (const Case& c : {Case{600, 1000, 360},     // min(800, 360)
                         Case{1200, 1000, 800},    // min(800, 960)
                         Case{1200, 1300, 960}}) {  // min(1100, 960)
        virmon::MainState.PlanWidth = static_cast<std::int16_t>(c.surface);
        gui::Picture pic(c.width, 500);
        sheettest::PreparePicture(pic, gui::RGB(0, 0, 0));
        gui::DrawRecorder rec;
        pic.AttachRecorder(&rec);
        virmon::ColumnInteractionDiagram(1, pic);
        pic.AttachRecorder(nullptr);
        const virmon::InteractionDiagramState& d = virmon::InteractionDiagram;
        ASSERT_GE(d.Lines.size(), 2u);
        std::size_t lines = 0, strengths = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text)) {
            const bool line = std::find(d.Lines.begin(), d.Lines.end(), r.text) != d.Lines.end();
            const bool strength = r.text.rfind("fcd=", 0) == 0 || r.text.rfind("fyd=", 0) == 0;
            if (!line && !strength) continue;
            lines += line;
            strengths += strength;
            EXPECT_EQ(r.coords[0], c.x) << c.width << " " << c.surface << ": " << r.text;
        }
        EXPECT_GE(lines, d.Lines.size()) << c.width << " " << c.surface;
        EXPECT_EQ(strengths, 2u) << c.width << " " << c.surface;
    }
    virmon::MainState.PlanWidth = planWidth;
}

TEST_F(InteractionTest, LoadBeyondPureCompressionHasNoCapacity) {
    VR r = bars;
    r.Set(VR::CaseAxialForceX(1), 5000.0f);
    rt::Put(model::VerticalRebarFileNo, 1, r);
    virmon::ColumnInteractionDiagram(1, plot);
    const virmon::InteractionDiagramState& d = virmon::InteractionDiagram;
    ASSERT_GE(d.Lines.size(), 2u);
    EXPECT_NE(d.Lines[0].find("Mr=0.0"), std::string::npos) << d.Lines[0];
    EXPECT_NE(d.Lines[1].find("Mr=0.0"), std::string::npos) << d.Lines[1];
}

TEST_F(InteractionTest, BeamCapacityLinesOfTheStrongColumnCheck) {
    VR r = bars;
    r.Set(VR::StrongColumnMomentX, 10.0f);
    r.Set(VR::StrongColumnMomentY, 5.0f);
    rt::Put(model::VerticalRebarFileNo, 1, r);
    sheettest::PreparePicture(plot, gui::RGB(0, 0, 0));
    virmon::ColumnInteractionDiagram(-1, plot);
    const virmon::InteractionDiagramState& d = virmon::InteractionDiagram;
    // A negative request without existing bars draws the required ones.
    EXPECT_FALSE(d.EButtonShown);
    const double sm = d.XCurveM[51];
    ASSERT_GT(sm, 0);
    // The larger value's line at y = 60 in dark red, the other at 40 in dark cyan.
    const auto x = [&](double tm) { return static_cast<int>(std::lround(tm * 100000 * sm + 40)); };
    EXPECT_EQ(plot.Point(x(10) + 5, 60), gui::QBColor(4));
    EXPECT_EQ(plot.Point(x(5) + 5, 40), gui::QBColor(3));
}

TEST_F(InteractionTest, PolygonColumnHasFourDirections) {
    LPolygon();
    virmon::ColumnInteractionDiagram(1, plot);
    rt::Close(model::PmxFileNo);
    model::InvalidatePmxIndex();
    const virmon::InteractionDiagramState& d = virmon::InteractionDiagram;
    ASSERT_EQ(d.Lines.size(), 17u);
    EXPECT_EQ(d.Lines[0].substr(0, 2), "N=");
    EXPECT_EQ(d.Lines[1].substr(0, 4), "+X >");
    EXPECT_EQ(d.Lines[4].substr(0, 4), "-Y >");
    // Pure compression is the same in every direction; the L bends
    // differently towards its legs and towards its corner.
    EXPECT_DOUBLE_EQ(d.XCurveN[1], d.XCurve2N[1]);
    double mx1 = 0, mx2 = 0;
    for (int k = 1; k <= 40; ++k) {
        mx1 = std::max(mx1, d.XCurveM[static_cast<std::size_t>(k)]);
        mx2 = std::max(mx2, d.XCurve2M[static_cast<std::size_t>(k)]);
    }
    EXPECT_GT(mx1, 0);
    EXPECT_GT(mx2, 0);
    EXPECT_GT(std::fabs(mx1 - mx2), 0.01 * mx1);
}

TEST_F(InteractionTest, HollowCircleLeavesItsCoreOut) {
    // A circular column of 60 cm, solid and with a core of 30 cm: pure
    // compression differs by the concrete of the core's 30-gon,
    // 0.85 x fcd x 15 x 15² x sin(12°).
    Model.NodeTable[1].Kind = 2;
    Model.ColumnTable[1].SizeX = 60;
    Model.ColumnTable[1].SizeY = 0;
    const virmon::InteractionCurve solid = virmon::ColumnInteractionCurve(1, true);
    Model.ColumnTable[1].SizeY = 30;
    const virmon::InteractionCurve hollow = virmon::ColumnInteractionCurve(1, true);
    const double fcd = virmon::InteractionDiagram.ConcreteDesignStrength;
    ASSERT_GT(fcd, 0);
    const double core = 15 * 15.0 * 15 * std::sin(2 * M_PI / 30);
    EXPECT_NEAR(solid.N[1] - hollow.N[1], 0.85 * fcd * core, 0.01 * 0.85 * fcd * core);
    // A core within 10 cm of the diameter leaves the section solid.
    Model.ColumnTable[1].SizeY = 55;
    EXPECT_DOUBLE_EQ(virmon::ColumnInteractionCurve(1, true).N[1], solid.N[1]);
}

// A solid circular column of 60 cm with 8 bars of 20 mm on the ring (4 cm
// cover): Ag = 3.14 x 30² = 2826 cm², each bar 400 / 127.38 = 3.1402 cm².
// Pure compression under ultimate design: 0.85 fcd Ag + fyd 8 x 3.1402; the
// bars' pure tension -8 x 3.1402 fyd. The curve is one for any axis: the
// y line repeats the G+Q capacity of the x line; a load above pure
// compression has none. Under allowable-stress design no second curve.
TEST_F(InteractionTest, CircularColumnTakesTheCurveOfItsBarsOnTheRing) {
    Model.NodeTable[1].Kind = 2;
    Model.ColumnTable[1].SizeX = 60;
    Model.ColumnTable[1].SizeY = 0;
    VR r = bars;
    r.Set(VR::MainBarCount, std::int16_t{8});
    r.Set(VR::MainBarDiameter, std::int16_t{20});
    rt::Put(model::VerticalRebarFileNo, 1, r);
    sheettest::PreparePicture(plot, gui::RGB(0, 0, 0));
    virmon::ColumnInteractionDiagram(1, plot);
    const virmon::InteractionDiagramState& d = virmon::InteractionDiagram;
    const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double fcd = fck / common::MaterialFactor(3);
    const double fyd = common::SteelStrength(common::Materials.CurrentSteelClass) / common::Materials.CurrentSteelFactor;
    ASSERT_EQ(common::Materials.DesignMethod, 1);
    ASSERT_GT(fcd, 0);
    const double As = 8 * 400 / 127.38;
    EXPECT_NEAR(d.XCurveN[1], 0.85 * fcd * 2826 + fyd * As, 1e-6 * d.XCurveN[1]);
    EXPECT_NEAR(d.XCurveN[41], -As * fyd, 1e-6 * As * fyd);
    EXPECT_NEAR(d.SteelDesignStrength, fyd, 1e-9);
    // The second curve, with the design strengths and the same bars, is the first.
    EXPECT_DOUBLE_EQ(d.XCurve2N[1], d.XCurveN[1]);
    ASSERT_EQ(d.Lines.size(), 7u);
    EXPECT_EQ(d.Lines[0].substr(0, 6), "N=80.0");
    EXPECT_EQ(Number(d.Lines[1], "Mr="), Number(d.Lines[2], "Mr="));
    EXPECT_GT(Number(d.Lines[1], "Mr="), 0);
    // 80 t on the curve: the last segment that brackets 80000 kg, read linearly.
    int i = 39;
    for (int k = 1; k <= 39; ++k)
        if (d.XCurveN[static_cast<std::size_t>(k)] >= 80000 && 80000 >= d.XCurveN[static_cast<std::size_t>(k + 1)]) i = k;
    const double n1 = d.XCurveN[static_cast<std::size_t>(i)], n2 = d.XCurveN[static_cast<std::size_t>(i + 1)];
    const double m1 = d.XCurveM[static_cast<std::size_t>(i)], m2 = d.XCurveM[static_cast<std::size_t>(i + 1)];
    EXPECT_NEAR(Number(d.Lines[1], "Mr="), std::floor((m1 + (m2 - m1) * (80000 - n1) / (n2 - n1)) / 10000) / 10, 1e-9);

    r.Set(VR::CaseAxialForceX(1), 5000.0f);
    rt::Put(model::VerticalRebarFileNo, 1, r);
    virmon::ColumnInteractionDiagram(1, plot);
    ASSERT_EQ(d.Lines.size(), 7u);
    EXPECT_NE(d.Lines[1].find("Mr=0.0"), std::string::npos) << d.Lines[1];

    common::Materials.DesignMethod = 0;
    virmon::ColumnInteractionDiagram(1, plot);
    common::Materials.DesignMethod = 1;
    EXPECT_EQ(d.XCurve2N[1], 0);
}

TEST_F(InteractionTest, SectionAnalysisOfTheLPolygon) {
    // Design case 2 (G+Q+E about x) of the L: the turned section with its
    // six bars, the force table's total equal to the case's axial force.
    LPolygon();
    gui::Picture second{1100, 720};
    sheettest::PreparePicture(second, gui::RGB(0, 0, 0));
    virmon::SheetHost.ResultPictures[1] = &second;
    virmon::MainState.CurrentMemberNumber = 1;
    virmon::ShowCombinationAnalysis(2, 3);
    rt::Close(model::PmxFileNo);
    model::InvalidatePmxIndex();
    const virmon::SectionAnalysisResult& s = virmon::SectionAnalysis;
    ASSERT_FALSE(s.Failed);
    EXPECT_NEAR(s.SumN, 60000, 5);
    ASSERT_EQ(virmon::ColumnBars.BarCount(), 6);
    virmon::ReportLineList table;
    virmon::CombinationForceTable(table);
    const std::string& total = table.lines[static_cast<std::size_t>(table.Count() - 2)].first;
    EXPECT_NEAR(std::atof(total.substr(17, 8).c_str()), 60.0, 0.006) << total;
    // The hoop of the L: six legs, two of them running across the section.
    EXPECT_EQ(virmon::ColumnTies.Ties.Lines.size(), 6u);
    // The picture. The section is turned by -90 degrees: (x, y) -> (y, -x),
    // the L's 60-wide leg at the bottom (y 0..30), its bars at y 26 (two),
    // 4, -4 and -26. With fcd 250, fyd 4200, Es 2e6 and 0.003 the depth c
    // holds 60 t: 0.85 x 250 x 60 x 0.85 c + 2 x 2.0097 x 6000 (c - 4) / c
    // - 4 x 2.0097 x 4200 = 60000, i.e. 10837.5 c² - 69646.6 c - 96465.6 = 0,
    // c = 7.598; the block 0.85 c = 6.458 deep, its centroid at
    // y 30 - 3.229 = 26.771 and x 0.
    ASSERT_DOUBLE_EQ(s.fcd, 250);
    ASSERT_DOUBLE_EQ(s.fyd, 4200);
    EXPECT_NEAR(s.c, 7.598, 0.002);
    EXPECT_NEAR(s.cx, 0, 1e-6);
    EXPECT_NEAR(s.cy, 26.771, 0.002);
    // The frame on the 1095 x 715 surface: W2 547.5, H2 615; scale
    // min(467.5 / 60, 515 / 60) = 7.7917; x0 = 40 + 30 x 7.7917 = 273.75,
    // y0 = 160 + 233.75 + (515 - 467.5) / 2 = 417.5.
    EXPECT_NEAR(virmon::SectionDrawFrame.Scale, 467.5 / 60, 1e-9);
    EXPECT_NEAR(virmon::SectionDrawFrame.X0, 273.75, 1e-9);
    EXPECT_NEAR(virmon::SectionDrawFrame.Y0, 417.5, 1e-9);
    const auto count = [&second](gui::Color c, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += second.Point(x, y) == c;
        return n;
    };
    // Centroid marker: filled 12, ring 15 of radius 3 at
    // (273.75, 417.5 + 26.771 x 7.7917 = 626.09).
    EXPECT_EQ(count(gui::QBColor(12), 272, 624, 275, 627), 16);
    EXPECT_GE(count(gui::QBColor(15), 270, 622, 278, 630), 12);
    // Neutral axis, colour 13 dash-dot, at y (30 - 7.598) x 7.7917 + 417.5
    // = 592.05 from x 253.75 to W2 + 120 = 667.5.
    EXPECT_GE(count(gui::QBColor(13), 260, 592, 660, 592), 150);
    EXPECT_EQ(count(gui::QBColor(13), 260, 589, 660, 590), 0);
    EXPECT_EQ(count(gui::QBColor(13), 260, 594, 660, 595), 0);
    // Stress block, colour 9, from x W2 + 101 = 648.5 to 677.5 and from the
    // top fibre 30 x 7.7917 + 417.5 = 651.25 up to 651.25 - 0.85 x
    // (651.25 - 592.05) = 600.93.
    EXPECT_EQ(second.Point(665, 603), gui::QBColor(9));
    EXPECT_EQ(second.Point(665, 649), gui::QBColor(9));
    EXPECT_NE(second.Point(665, 599), gui::QBColor(9));
    EXPECT_EQ(second.Point(646, 610), gui::RGB(0, 0, 0));
    EXPECT_NE(second.Point(680, 610), gui::QBColor(9));
    if (const char* png = std::getenv("ZOV_COMBINATION_PNG")) second.SavePicture(png);
    virmon::SheetHost.ResultPictures[1] = nullptr;
}

}  // namespace

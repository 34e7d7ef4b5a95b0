// The pushover chapter: its iteration table, its marks and the figure on
// the demo project's pushover history.

#include <string>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/seismic/pushover_chapter.h"
#include "dralip/chapters/seismic/pushover_iteration_table.h"
#include "model/results/seismic_results.h"
#include "platform/print/printer.h"
#include "platform/print/recording_sink.h"
#include "seismic_fixture.h"
#include "virmon/report/pushover_plot.h"

namespace dralip::test {
namespace {

TEST(PushoverMarks, ImmediateOccupancyAndPerformanceCells) {
    const struct { bool io, ps; const char* cell; } cases[] = {
        {false, false, "          "}, {true, false, "      IO  "}, {false, true, " PS       "}, {true, true, " PS   IO  "}};
    for (const auto& c : cases) EXPECT_EQ(seismic::IterationMark(c.io, c.ps), c.cell);
}

class PushoverTest : public SeismicFixture {
protected:
    // X history: no plastic moment in steps 1 and 2, some from step 3; the
    // analysis marks step 2; storey forces 4 + 6 = 10 t.
    void SetX() {
        model::SeismicResultsState& s = model::SeismicResults;
        s.PushoverX = model::PushoverList{};
        const double rows[4][4] = {{2, 0.01, 0, 0}, {4, 0.02, 0, 0}, {5, 0.05, 0.25, 0.1}, {5.2, 0.09, 0.5, 0.2}};
        for (const auto& r : rows) {
            model::PushoverStep& st = s.PushoverX.Steps[++s.PushoverX.Count];
            st.C2 = r[0], st.C3 = r[1], st.C4 = r[2], st.C5 = r[3];
        }
        s.PushoverX.TargetStep = 2;
        s.DiaphragmCount = 2;
        s.DesignForceX[1] = 4;
        s.DesignForceX[2] = 6;
    }
};

TEST_F(PushoverTest, IterationTableRowsAndMarks) {
    common::Language.EnglishFlag = 1;
    SetX();
    const std::vector<std::string> lines = Lines(PrintText([] { seismic::PrintPushoverIterationTable(1); }));
    const auto row = [&](int k) -> std::string {
        for (const std::string& l : lines)
            if (l.find("\xA1  " + std::string(3 - std::to_string(k).size(), ' ') + std::to_string(k) + "     \xA1") != std::string::npos) return l;
        return "";
    };
    ASSERT_FALSE(row(4).empty());
    // V/ΣF of step 2: 4 / 10; the step before the first plastic one is IO and
    // the marked step PS over it.
    EXPECT_NE(row(2).find("\xA1 0.400 \xA1"), std::string::npos) << row(2);
    EXPECT_NE(row(2).find("\xA1 PS   IO  \xA1"), std::string::npos) << row(2);
    EXPECT_NE(row(1).find("\xA1          \xA1"), std::string::npos) << row(1);
    EXPECT_NE(row(3).find("\xA1          \xA1"), std::string::npos) << row(3);
    // Header without the period column; every frame line as wide as the header.
    bool header = false;
    for (const std::string& l : lines)
        if (l.find("Iteration") != std::string::npos) {
            header = true;
            EXPECT_EQ(l.find("   T   "), std::string::npos);
            EXPECT_EQ(l.size(), row(1).size());
        }
    EXPECT_TRUE(header);
}

TEST_F(PushoverTest, NoStoreyForcesPrintADashForTheRatio) {
    SetX();
    model::SeismicResults.DesignForceX[1] = model::SeismicResults.DesignForceX[2] = 0;
    const std::string text = PrintText([] { seismic::PrintPushoverIterationTable(1); });
    EXPECT_NE(text.find("\xA1     - \xA1"), std::string::npos);
}

TEST_F(PushoverTest, TextOutputPrintsNothing) {
    SetX();
    Engine.LineY = 40;
    const std::string text = PrintText([] { seismic::PrintPushover(1); });
    EXPECT_EQ(Engine.LineY, 40);
    EXPECT_EQ(text.find("PUSHOVER"), std::string::npos);
}

// The demo's history on a graphic page: the figure's labels, the performance
// point, the values and the table below the 85 mm of the figure.
TEST_F(PushoverTest, DemoFigureAndTableOnAGraphicPage) {
    common::Language.EnglishFlag = 1;
    ASSERT_GE(model::SeismicResults.PushoverX.Count, 2);
    Engine.LineY = 20;
    std::int32_t pages = 0;
    const std::string gpr = PrintGraphic([&] {
        pages = Engine.PageCounter;
        seismic::PrintPushover(1);
        pages = Engine.PageCounter - pages;
    });
    EXPECT_DOUBLE_EQ(seismic::FigureOriginY, 25);
    for (const char* text : {"PUSHOVER ANALYSIS", "Tb=", "T1=", "Sa=", "a1=", "X DIR.NONLINEAR PUSHING CURVE",
                             "X dir. NONLINEAR ITERATION", " PS       \xA1"})
        EXPECT_NE(gpr.find(text), std::string::npos) << text;
    // The figure, the curve's 90 mm band and the table below them: on the
    // same page, or the table carried on to the next.
    if (pages == 0) {
        EXPECT_GT(Engine.LineY, 20 + 85 + 90 + 3 * 5);
    } else {
        EXPECT_EQ(pages, 1);
    }
}

// The demand takes the importance factor of the spectrum, not the one
// entered: an existing building entered with I = 1.5 and assessed with 1.0.
// One storey of mass 9.81 t with mode component 1: M* = 9.81, Gamma = 1,
// GammaPhi = 1, so Sa = V (m/s2) and Sd = delta (m). Step 1 (2 t, 0.01 m):
// T1 = 2 pi sqrt(0.01 / 2) = 0.444 s, on the plateau of Sds 1.0 / Sd1 0.5
// (TA 0.1, TB 0.5): Sae1 = 9.81 x 1.0 x 1.0 = 9.81 m/s2 and
// Sde1 = 9.81 x T1^2 / 39.4784 = 9.81 x 0.005 = 49.05 mm. With the entered
// I the figure would read Sa1=14.72 and Sd1=73.58mm.
TEST_F(PushoverTest, DemandTakesTheSpectrumImportanceFactor) {
    common::Language.EnglishFlag = 1;
    SetCode(6, 5, 0);
    model::Model.SpectralAccelerationS = 1.0f;
    model::Model.SpectralAcceleration1 = 0.5f;
    model::Model.ImportanceFactor = 1.5f;
    model::Model.EffectiveImportance = 1.0f;
    model::SeismicResultsState& s = model::SeismicResults;
    s.DiaphragmCount = 1;
    s.DofMass.assign(4, 0.0);
    s.DofMass[1] = 9.81;
    for (auto& set : s.Directions) {
        set.Count = 1;
        set.Shapes.assign(2, std::vector<double>(2, 0.0));
        set.Shapes[1][1] = 1;
    }
    s.PushoverX = model::PushoverList{};
    const double rows[3][2] = {{2, 0.01}, {3, 0.05}, {3.2, 0.1}};
    for (const auto& r : rows) {
        model::PushoverStep& st = s.PushoverX.Steps[++s.PushoverX.Count];
        st.C2 = r[0], st.C3 = r[1];
    }
    Engine.LineY = 20;
    const std::string gpr = PrintGraphic([] { seismic::PrintPushover(1); });
    EXPECT_NE(gpr.find("T1=0.444   Sa1=9.81  Sd1=49.05mm"), std::string::npos) << gpr;
}

// The printed chapter divides by 4π² = 39.4784, the viewer's plot by
// 39.4784176: at T = 0.2 s with Sae = 9.81 m/s² (A 1, I 1, S 1) the printed
// Sde is 9.81 x 0.04 / 39.4784 = 0.00993961 m, the viewer's 0.00993957 m.
TEST_F(PushoverTest, ThePrintedDemandDividesByItsOwnFourPiSquared) {
    SetCode(6, 5, 0);
    engineering::DemandSpectrum d = seismic::PushoverDemand();
    EXPECT_DOUBLE_EQ(d.FourPiSquared, 39.4784);
    d.A = d.I = 1;
    d.S = [](double) { return 1.0; };
    EXPECT_DOUBLE_EQ(d.Sde(0.2), 9.81 * 0.04 / 39.4784);
    EXPECT_NEAR(d.Sde(0.2), 0.00993961, 1e-8);
    EXPECT_DOUBLE_EQ(engineering::DemandSpectrum{}.FourPiSquared, 39.4784176);
}

// The viewer's pushover plot and the printed chapter take one demand on the
// demo: the same coefficients and the same Sae at the corners and beyond
// (from the demo's spectrum file), with the spectrum's importance factor
// (1.0) where 1.5 was entered.
TEST_F(PushoverTest, ViewerAndPrinterTakeTheSameDemandOnTheDemo) {
    model::Model.ImportanceFactor = 1.5f;
    model::Model.EffectiveImportance = 1.0f;
    const engineering::DemandSpectrum printed = seismic::PushoverDemand();
    const engineering::DemandSpectrum shown = virmon::PushoverInputsOf(1).Demand;
    EXPECT_DOUBLE_EQ(printed.I, 1.0);
    EXPECT_DOUBLE_EQ(shown.I, printed.I);
    EXPECT_DOUBLE_EQ(shown.A, printed.A);
    EXPECT_DOUBLE_EQ(shown.TA, printed.TA);
    EXPECT_DOUBLE_EQ(shown.TB, printed.TB);
    ASSERT_GT(printed.TB, 0);
    for (double t : {0.0, printed.TA, printed.TB, 1.0, 2.5}) EXPECT_DOUBLE_EQ(shown.Sae(t), printed.Sae(t)) << t;
}

// On the printer the illustration is painted at the figure's right end,
// 21 mm above the Sd axis, at its own size; a graphic page only records its
// place (picture 22).
TEST_F(PushoverTest, DemoIllustrationIsPaintedOnThePrinter) {
    ASSERT_GE(model::SeismicResults.PushoverX.Count, 2);
    auto sink = std::make_unique<print::RecordingSink>();
    print::RecordingSink* recorder = sink.get();
    print::ProgramPrinter().UseSink(std::move(sink));
    Engine.OutputMode = OutputPrinter;
    Engine.LineY = 20;
    seismic::PrintPushover(1);
    std::vector<print::PrintRecord> pictures;
    for (const print::PrintRecord& r : recorder->OfKind(gui::DrawKind::Blit))
        if (r.coords[0] > 100 + Engine.PageOffsetX) pictures.push_back(r);
    print::ProgramPrinter().UsePdfFile(dir.File("unused.pdf"));
    ASSERT_EQ(pictures.size(), 1u) << recorder->Dump();
    EXPECT_NEAR(pictures[0].coords[0], 20 + 140 + Engine.PageOffsetX, 0.01);
    EXPECT_NEAR(pictures[0].coords[1], 25 + 80 - 21 + Engine.PageOffsetY, 0.01);
    EXPECT_NEAR(pictures[0].coords[2], 19.6, 0.01);
    EXPECT_NEAR(pictures[0].coords[3], 21.2, 0.01);
}

}  // namespace
}  // namespace dralip::test

// The seismic overturning check on the demo building: the storey seismic
// moments against the moment of the storey weights and the foundations'
// own weight about the plan edge, against golden files reviewed by hand.

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/member_checks/member_check_chapters.h"
#include "dralip/chapters/member_checks/overturning_check.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/headless_job.h"
#include "dralip/engine/selection_dialog.h"
#include "common/geometry/work_polygon.h"
#include "dralip/plan/footing_outline.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

class OverturningTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        member_checks::RegisterMemberCheckChapters();
    }
    static void Chapter() { ASSERT_TRUE(RunChapter("PrintSeismicTurnOver")); }
    std::string Text() { return PrintText(Chapter); }
};

class FoundationOverturningTest : public OverturningTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        return s;
    }
};

TEST_F(OverturningTest, TurkishTextFile) {
    const std::string path = dir.File("overturning_tr.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "overturning_tr.PRN");
}

TEST_F(FoundationOverturningTest, EnglishKilonewtonTextFile) {
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = 10;
    common::NumberText.MomentUnitFactor = 10;
    model::Options.MomentUnitText = "(kNm)";
    const std::string path = dir.File("overturning_en_kn.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "overturning_en_kn.PRN");
}

TEST_F(FoundationOverturningTest, TurkishTextFile) {
    const std::string path = dir.File("overturning_foundations_tr.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "overturning_foundations_tr.PRN");
}


// The printed page (a PDF of the general tab, whose default boxes hold the
// check): both tables and the verdict lines on one page.
TEST_F(OverturningTest, PrintedPageHoldsBothTablesAndTheVerdict) {
    const std::string pdf = dir.File("general.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 0, message)) << message;
    int page = 0;
    for (int p = 1; p <= 60 && page == 0; ++p)
        if (CommandOutput("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' - 2>/dev/null")
                .find("DEPREM YAPI DEVRILME KONTROLU") != std::string::npos)
            page = p;
    ASSERT_GT(page, 0);
    const std::string text = CommandOutput("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' - 2>/dev/null");
    EXPECT_NE(text.find("moment noktas"), std::string::npos) << text;
    EXPECT_NE(text.find("devrilme kontrolu=3436.281/230.775=14.89 > 1.5"), std::string::npos) << text;
    if (const char* keep = std::getenv("ZOV_KEEP_PAGE")) {
        CommandOutput("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) + " -r 100 -gray -png -singlefile '" + pdf + "' '" +
                      keep + "'");
    }
}
}  // namespace
}  // namespace dralip::test
namespace dralip::test {
namespace {

// The sums and the verdict, worked from the tables' own rows.
TEST_F(OverturningTest, SumsAndVerdict) {
    const std::string text = Text();
    const model::SeismicResultsState& s = model::SeismicResults;
    double Mx0 = 0;
    for (int i = 1; i <= common::NumberText.SeismicStoreyCount; ++i) Mx0 += s.DiaphragmLevel[i] * s.DesignForceX[i];
    EXPECT_NEAR(Mx0, 230.775, 0.01);
    EXPECT_NE(text.find("=3436.281/230.775=14.89 > 1.5  \xF2"), std::string::npos);
    // Row 0 of the storey rows is the foundation now.
    EXPECT_GT(s.WeightG[0], 0);
    EXPECT_EQ(s.WeightQ[0], 0);
    const member_checks::BuildingBase base = member_checks::BuildingBaseOf();
    EXPECT_NEAR(s.MassCentreX[0], base.CentreX, 1e-9);
    // Equal sums on both sides of X: the larger edge.
    EXPECT_NE(text.find("X=15.0m"), std::string::npos);
}

// On a printer font without the Turkish letters the unit lines of both
// sections are converted for it, the second with its moment point.
TEST_F(OverturningTest, UnitLinesAreConvertedForThePrinterFont) {
    Engine.PrinterFontRow = 1;
    const std::string text = Text();
    Engine.PrinterFontRow = 0;
    EXPECT_NE(text.find("    Kat deprem momenti"), std::string::npos);
    EXPECT_NE(text.find("    Kat dusey yuk momenti"), std::string::npos);
    EXPECT_NE(text.find("m   moment noktasi"), std::string::npos);
    EXPECT_EQ(text.find("d\xFC" "\xFE" "ey"), std::string::npos);
}

struct RatioCase {
    double scale;         // of the storey seismic forces
    const char* verdict;  // of the X line; nullptr: no verdict lines
};

// Seismic forces scaled so that the X ratio lies a hair above 1.5, a hair
// below it, and none at all.
TEST_F(OverturningTest, RatioOfOneAndAHalf) {
    model::SeismicResultsState& s = model::SeismicResults;
    const model::SeismicResultsState kept = s;
    const member_checks::OverturningSums sums = [&] {
        member_checks::OverturningSums r;
        PrintText([&] { r = member_checks::PrintOverturningCheck(); });
        return r;
    }();
    const double exact = sums.ResistingX / sums.SeismicMomentX / 1.5;
    for (const RatioCase& c : std::vector<RatioCase>{{exact * (1 - 1e-9), " > 1.5  \xF2"}, {exact * (1 + 1e-9), " < 1.5  \xF1"}, {0, nullptr}}) {
        s = kept;
        for (int i = 1; i <= common::NumberText.SeismicStoreyCount; ++i) {
            s.DesignForceX[i] *= c.scale;
            s.DesignForceY[i] *= c.scale;
        }
        const std::vector<std::string> lines = Lines(Text());
        std::string xLine;
        for (const std::string& l : lines)
            if (l.find("X y\xF6n\xFC") != std::string::npos) xLine = l;
        if (!c.verdict) {
            EXPECT_EQ(xLine, "") << "no verdict without seismic forces";
            continue;
        }
        ASSERT_NE(xLine, "");
        EXPECT_NE(xLine.find(c.verdict), std::string::npos) << xLine;
    }
}

// Without columns and foundations the extents keep ±1000 m and the
// foundation row stays out.
TEST_F(OverturningTest, NoColumnsNoFoundations) {
    model::Model.ColumnCount = model::Model.ColumnTotal = 0;
    model::Model.ContinuousFootingTable[1] = {};
    model::Model.SingleFootingTable[1] = {};
    model::Model.SlabFoundationTable[1] = {};
    const member_checks::BuildingBase base = member_checks::BuildingBaseOf();
    EXPECT_EQ(base.MinX, 1000);
    EXPECT_EQ(base.MaxX, -1000);
    EXPECT_EQ(base.Weight, 0);
    member_checks::OverturningSums sums;
    const std::string text = PrintText([&] { sums = member_checks::PrintOverturningCheck(); });
    EXPECT_EQ(sums.FirstRow, 1);
    EXPECT_TRUE(sums.PointX == 1000 || sums.PointX == -1000);
    EXPECT_NE(text.find("X=" + common::FormatNum(sums.PointX, "####0.0##") + "m"), std::string::npos) << text;
}

// The top storey with a live-load participation of its own (0.6 beside the
// project's 0.3): each row's weight takes its storey's factor, the heading
// keeps the project's, and only the top row moves, by 0.3 x its live weight.
class RoofLiveLoadOverturningTest : public OverturningTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.roofLiveLoadFactor = 0.6;
        return s;
    }
};

TEST_F(RoofLiveLoadOverturningTest, EachRowTakesItsStoreysFactor) {
    const int top = model::Model.StoreyCount;
    ASSERT_GE(top, 2);
    EXPECT_FLOAT_EQ(model::Model.StoreyTable[top].LiveLoadFactor, 0.6f);
    EXPECT_FLOAT_EQ(model::Model.StoreyTable[1].LiveLoadFactor, 0.3f);
    EXPECT_FLOAT_EQ(model::Model.LiveLoadFactor, 0.3f);
    member_checks::OverturningSums sums;
    const std::string text = PrintText([&] { sums = member_checks::PrintOverturningCheck(); });
    const model::SeismicResultsState& s = model::SeismicResults;
    double byHand = 0, projectFactor = 0;
    long topRow = 0;
    for (long j = sums.FirstRow; j <= common::NumberText.SeismicStoreyCount; ++j) {
        const int storey = common::NumberText.SeismicRowStorey[j];
        const double n = j == 0 ? 0 : storey == top ? 0.6 : 0.3;
        const double dx = std::fabs(s.MassCentreX[j] - sums.PointX);
        byHand += (s.WeightG[j] + n * s.WeightQ[j]) * dx;
        projectFactor += (s.WeightG[j] + (j == 0 ? 0 : 0.3) * s.WeightQ[j]) * dx;
        if (storey == top) topRow = j;
    }
    ASSERT_GT(topRow, 0);
    ASSERT_GT(s.WeightQ[topRow], 0);
    EXPECT_NEAR(sums.ResistingX, byHand, 1e-6 * byHand);
    EXPECT_NEAR(sums.ResistingX - projectFactor, 0.3 * s.WeightQ[topRow] * std::fabs(s.MassCentreX[topRow] - sums.PointX), 1e-6 * byHand);
    EXPECT_NE(text.find("Wg+0.3\xB7" "Wq"), std::string::npos) << text;  // the heading keeps the project's n
}

// A turned single footing (the demo's last, under the back corner column,
// turned by 30 degrees and flush with the column's + faces) widens the
// extents by its own corners. The outline service gives the footing's
// direction (c, s) and the column's reach along its two directions; a point
// (u, v) of the footing's frame lies in plan at x + (u c - v s) / 100,
// y + (u s + v c) / 100. Flush on both + sides, the footing spans u from
// -(A - e1+) to e1+ and v from -(B - e2+) to e2+. Two bays in X: no mat
// after the footings, so the check's work outline keeps the last footing's
// corners.
class TurnedFootingOverturningTest : public OverturningTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.baysX = 2;
        s.turnedFooting = true;
        return s;
    }
};

TEST_F(TurnedFootingOverturningTest, TheFootingsCornersLieInItsOwnFrame) {
    const model::ProjectModel& m = model::Model;
    std::int32_t footing = 0;
    while (m.SingleFootingTable[footing + 1].V1 != 0) ++footing;
    ASSERT_GT(footing, 0);
    ASSERT_FLOAT_EQ(m.SingleFootingTable[footing].V8, 30);
    ASSERT_EQ(m.SlabFoundationTable[1].V2, 0);  // no mat
    const FootingGroup g = BuildFootingOutline(footing);
    ASSERT_GT(g.Member, 0);
    const double c = g.Frame.CosOut, s = g.Frame.SinOut;
    const double A = m.SingleFootingTable[footing].V2, B = m.SingleFootingTable[footing].V3;
    const double x0 = g.Frame.CentreX - ((g.Frame.Left - g.Frame.Right) / 2) / 100;
    const double y0 = g.Frame.CentreY - ((g.Frame.Bottom - g.Frame.Top) / 2) / 100;
    const double q = g.Frame.Right, p = A - q, v = g.Frame.Top, w = B - v;
    const double u[4] = {-p, q, q, -p}, t[4] = {-w, -w, v, v};
    member_checks::BuildingBaseOf();
    const common::WorkPolygonState& wp = common::WorkPolygon;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(wp.WorkPolygonX[i + 1], x0 + (u[i] * c - t[i] * s) / 100, 1e-4) << "corner " << i;
        EXPECT_NEAR(wp.WorkPolygonY[i + 1], y0 + (u[i] * s + t[i] * c) / 100, 1e-4) << "corner " << i;
    }
}

// General tab box 9 prints the chapter.
TEST_F(OverturningTest, GeneralTabPrintsTheChapter) {
    for (int i = 0; i <= 10; ++i) Choices.Check1[i] = i == 9 ? 1 : 0;
    const std::string text = PrintText([] { PrintGeneralChapters(); });
    EXPECT_NE(text.find("DEPREM YAPI DEVRILME KONTROLU"), std::string::npos);
}

struct FoundationCase {
    bool strip, singles, mat;  // the kinds kept
    double weight, x, y;       // t, m
};

// The foundations' own weight and its centre, worked by hand on the demo
// (5 m bays in X, axes 1001..1004 at x = 0..15; 4 m bays in Y, axes
// 2001..2003 at y = 0..8), one kind at a time and all together:
// - the continuous footing on axis 2001 from 1001 to 1002, 40 deep, web
//   100, base 160, no extensions: L = 5 m, section 40 x 100 + (160 − 100) x
//   30 = 5800 cm², W = 5 x 0.58 x 2.5 = 7.25 t at (2.5, 0);
// - the four single footings, 60 cm thick under 30 x 30 columns (reach 15 cm
//   to each side, so X0, Y0 the column's joint): W = 1.5 A B + 0.5 x 30 x 30
//   x 2.5 / 10000 = 1.5 A B + 0.1125, so 1.10 m at (0, 4) 1.9275, 1.50 m at
//   (5, 4) 3.4875, 1.00 m at (0, 8) 1.6125 and 1.10 m at (5, 8) 1.9275:
//   8.955 t, Sx = 5 x (3.4875 + 1.9275) = 27.075, Sy = 4 x (1.9275 + 3.4875)
//   + 8 x (1.6125 + 1.9275) = 49.98;
// - the raft between axes 1003..1004 and 2001..2003, 60 cm thick: 5 x 8 =
//   40 m², W = 40 x 60 x 2.5 / 100 = 60 t at (12.5, 4);
// - all: 76.205 t, Sx = 18.125 + 27.075 + 750 = 795.2, Sy = 49.98 + 240 =
//   289.98.
TEST_F(FoundationOverturningTest, FoundationWeightAndItsCentreByKind) {
    model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.ContinuousFootingTable[1].V4, 160);
    ASSERT_EQ(m.ContinuousFootingTable[2].V5, 0);
    ASSERT_EQ(m.SingleFootingTable[5].V1, 0);
    ASSERT_EQ(m.SlabFoundationTable[2].V2, 0);
    const model::ContinuousFootingEntry strip = m.ContinuousFootingTable[1];
    const model::SingleFootingEntry single = m.SingleFootingTable[1];
    const model::SlabFoundationEntry mat = m.SlabFoundationTable[1];
    const std::vector<FoundationCase> cases = {
        {true, false, false, 7.25, 2.5, 0},
        {false, true, false, 8.955, 27.075 / 8.955, 49.98 / 8.955},
        {false, false, true, 60, 12.5, 4},
        {true, true, true, 76.205, 795.2 / 76.205, 289.98 / 76.205},
    };
    for (const FoundationCase& c : cases) {
        SCOPED_TRACE(c.weight);
        m.ContinuousFootingTable[1] = c.strip ? strip : model::ContinuousFootingEntry{};
        m.SingleFootingTable[1] = c.singles ? single : model::SingleFootingEntry{};
        m.SlabFoundationTable[1] = c.mat ? mat : model::SlabFoundationEntry{};
        const member_checks::BuildingBase base = member_checks::BuildingBaseOf();
        EXPECT_NEAR(base.Weight, c.weight, 1e-4);
        EXPECT_NEAR(base.CentreX, c.x, 1e-5);
        EXPECT_NEAR(base.CentreY, c.y, 1e-5);
    }
    // The chapter makes them row 0 of the storey rows.
    PrintText([] { member_checks::PrintOverturningCheck(); });
    const model::SeismicResultsState& s = model::SeismicResults;
    EXPECT_NEAR(s.WeightG[0], 76.205, 1e-4);
    EXPECT_EQ(s.WeightQ[0], 0);
    EXPECT_NEAR(s.MassCentreX[0], 795.2 / 76.205, 1e-5);
    EXPECT_NEAR(s.MassCentreY[0], 289.98 / 76.205, 1e-5);
}

}  // namespace
}  // namespace dralip::test

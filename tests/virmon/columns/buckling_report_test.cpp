// The column buckling report of command 79 on one column of hand-set records.

#include "virmon/columns/buckling_report.h"

#include "column_report_fixture.h"

namespace virmon::columntest {
namespace {

// Fills the buckling record and the storey record so that both directions give the same harmless
// results. A test then changes only the values it is about, usually for X, and the untouched Y
// part serves as the counterexample in the text counts.
class BucklingReportTest : public ColumnReportTest {
protected:
    void SetUp() override {
        ColumnReportTest::SetUp();
        // Both directions: i = 1 (I = Ac = 1), Lkr = (Hk - 0) x 1.
        for (bool y : {false, true}) {
            pde.Set(y ? PDE::TopRowY : PDE::TopRowX, std::int16_t{1});
            pde.Set(y ? PDE::InertiaY : PDE::InertiaX, 1.0f);
            // With i = 1 and a length factor of 1, the height is itself the slenderness: 50 / 1 =
            // 50, below the limit of 100, so no warning is drawn by default.
            pde.Set(y ? PDE::HeightY : PDE::HeightX, 50.0f);
            pde.Set(y ? PDE::LengthFactorY : PDE::LengthFactorX, 1.0f);
            pde.Set(y ? PDE::CriticalLoadY : PDE::CriticalLoadX, 100.0f);
            pde.Set(y ? PDE::CmY : PDE::CmX, 1.0f);
            pde.Set(y ? PDE::RmY : PDE::RmX, 0.5f);
            storey.Set(y ? PDE::SwayPreventedY : PDE::SwayPreventedX, 1.0f);
            storey.Set(y ? PDE::CriticalSumY : PDE::CriticalSumX, 1000.0f);
            storey.Set(y ? PDE::StoreyShearY : PDE::StoreyShearX, 10.0f);
        }
        pde.Set(PDE::Area, 1.0f);
        // 100 against 0.45 x 1000 = 450: the storey sum check passes in both directions until a
        // test changes one of the sums.
        storey.Set(PDE::DesignAxialSum, 100.0f);
    }
    // The recorder is cleared before each report, so a test may draw repeatedly and count only the
    // texts of the last drawing. Changes to the column record need their own PutColumn before this
    // call.
    void Draw() {
        PutBuckling();
        rec.Clear();
        ColumnBucklingReport(1);
    }
};

TEST_F(BucklingReportTest, CrackedSectionAnalysisDrawsTheTitleAndOneLineOnly) {
    Model.AnalysisVariant = 2;
    Draw();
    ASSERT_EQ(Texts().size(), 2u) << rec.Dump();
    EXPECT_EQ(Texts()[0], "C101 COLUMN BUCKLING ANALYSIS");
    EXPECT_EQ(Texts()[1], "PDELTA ANALYSIS WITH CRACK SECTION");
    EXPECT_EQ(rec.Count(gui::DrawKind::Line), 0u);
    common::Language.EnglishFlag = 0;
    Draw();
    EXPECT_EQ(Find("ÇATLAMIŞ"), "ÇATLAMIŞ KESİTE GÖRE P-DELTA ANALİZ YAPILMIŞTIR.");
}

TEST_F(BucklingReportTest, SlendernessOfExactly100PassesAndAboveWarns) {
    struct Case {
        float height;
        int fea;
        const char* remark;
        bool warning;
    };
    const Case cases[] = {
        {100.0f, 0, "èx=Lkr/ix=100/1=100 <100 ò", false},
        {100.01f, 0, "èx=Lkr/ix=100.01/1=100.01 >100 >> ßx=10 ñ", true},
        {100.01f, 1, "èx=Lkr/ix=100.01/1=100.01", false},  // finite elements: no remark, no warning
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remark);
        // Y keeps its slenderness of 50, so X alone decides whether the warning appears.
        pde.Set(PDE::HeightX, c.height);
        Model.Setting10_4 = c.fea;
        Draw();
        EXPECT_EQ(Find("èx="), c.remark);
        EXPECT_EQ(Has("è=Lk/i="), c.warning);
    }
    // The warning takes the larger slenderness of the two parts, two decimals at most.
    Model.Setting10_4 = 0;
    // HeightX is still 100.01 from the last case, so both parts exceed 100 and 123.456, printed as
    // 123.46, has to win.
    pde.Set(PDE::HeightY, 123.456f);
    Draw();
    EXPECT_EQ(Find("è=Lk/i="), "è=Lk/i=123.46 >100 , SELECT OPTION PDELTA ANALYSIS WITH CRACK SECTION");
    EXPECT_EQ(TextRecord("è=Lk/i=").colour, gui::QBColor(11));
}

TEST_F(BucklingReportTest, StabilityIndexOfExactly005CountsAsPrevented) {
    // As a float, 0.05 is slightly above the double 0.05 (about 0.0500000007), so a plain
    // comparison with the double constant would put this value on the wrong side of the limit.
    storey.Set(PDE::StabilityX, 0.05f);
    storey.Set(PDE::StabilityY, 0.0501f);
    Draw();
    EXPECT_EQ(Find("é=1.5"), "é=1.5 ä(ôi Ndi/L) /Vfi=0.05 < 0.05 Story drift prevented ò");
    EXPECT_EQ(TextRecord("é=1.5").colour, gui::QBColor(15));
    const std::vector<std::string> t = Texts();
    int yellow = 0;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
        if (r.text.find("Story drift not prevented") != std::string::npos) {
            ++yellow;
            EXPECT_EQ(r.colour, gui::QBColor(14));
        }
    // Only Y, at 0.0501, may give this text; a second one would mean that X was judged as above
    // the limit too.
    EXPECT_EQ(yellow, 1);
}

TEST_F(BucklingReportTest, StoreySumCheckFailsWhenEqual) {
    // Both directions share this sum. X has 0.45 x 100 = 45, equal and therefore failing; Y has
    // 0.45 x 101 = 45.45, which just passes.
    storey.Set(PDE::DesignAxialSum, 45.0f);
    storey.Set(PDE::CriticalSumX, 100.0f);
    storey.Set(PDE::CriticalSumY, 101.0f);
    Draw();
    EXPECT_EQ(Count("äNd > 0.45 äNkr  ñ Enlarge Story Columns   "), 1);
    EXPECT_EQ(Count("äNd Ë 0.45 äNkr  ò"), 1);
}

TEST_F(BucklingReportTest, GoverningCaseGivesSignAndLetter) {
    // The sign of the case number gives the sign of the load, with 0 counting as minus. Its size
    // gives the letter: 3 and 12 are still E, 13 and 14 are W.
    const std::pair<int, const char*> cases[] = {{-14, " (G+Q-W)"}, {3, " (G+Q+E)"}, {0, " (G+Q-E)"}, {13, " (G+Q+W)"}, {-12, " (G+Q-E)"}};
    for (auto [governing, suffix] : cases) {
        storey.Set(PDE::GoverningCase, static_cast<std::int16_t>(governing));
        Draw();
        EXPECT_EQ(Find("X dir. Story displacement check"), std::string("X dir. Story displacement check") + suffix);
        EXPECT_EQ(TextRecord("X dir. Story displacement check").colour, gui::QBColor(10));
    }
}

TEST_F(BucklingReportTest, SmallDeadLoadEntersTheDesignForceAsOne) {
    // Cm = 1, Nkr = 100, no live load: beta = 1 / (1 - 1.3 x 1.4 Ng / 100).
    column.Set(VM::AxialForce, 2, 0.0f);
    // Loads of 0.4 and -0.7 both count as 1: 1 / (1 - 0.0182) = 1.019. Taken as it stands, 0.4
    // would give 1.007. The load of 2 is used unchanged: 1 / (1 - 0.0364) = 1.038.
    const std::pair<float, const char*> cases[] = {{0.4f, "ßx=Cm/(1-1.3 Nd/Nkr)=1.019"}, {-0.7f, "ßx=Cm/(1-1.3 Nd/Nkr)=1.019"},
                                                   {2.0f, "ßx=Cm/(1-1.3 Nd/Nkr)=1.038"}};
    for (auto [ng, text] : cases) {
        column.Set(VM::AxialForce, 1, ng);
        PutColumn();
        Draw();
        EXPECT_EQ(Find("ßx="), text);
    }
}

TEST_F(BucklingReportTest, LiveLoadIsReducedInTheDesignForce) {
    // Nd = 1.6 x 50 x 0.5 + 1.4 x 10 = 54: beta = 1 / (1 - 0.702) = 3.356.
    // The reduction switch is options line 25 value 1 (Cz of the project
    // text is another value).
    const double saved = model::Options.Value[25][1];
    // The options are global and outlast the test, so the old value is put back at the end.
    model::Options.Value[25][1] = 1;
    Model.LiveLoadReduction = 0;
    column.Set(VM::AxialForce, 1, 10.0f);
    column.Set(VM::AxialForce, 2, 50.0f);
    column.Set(VM::LiveLoadPermille, std::int16_t{500});
    PutColumn();
    Draw();
    EXPECT_EQ(Find("ßx="), "ßx=Cm/(1-1.3 Nd/Nkr)=3.356");
    model::Options.Value[25][1] = saved;
}

TEST_F(BucklingReportTest, SidewayNotPreventedTexts) {
    // Y stays prevented, so each wording appears once. Rm changes its formula with it: the ratio
    // of the storey shears for X, of the axial forces for Y, both printing the 0.5 from SetUp.
    storey.Set(PDE::SwayPreventedX, 0.0f);
    Draw();
    EXPECT_EQ(Count("sidesway not prevented    "), 1);
    EXPECT_EQ(Count("sidesway prevented      "), 1);
    EXPECT_EQ(Find("Rm="), "Rm=äVg/äVd=0.5");
    EXPECT_EQ(Count("Rm=Ng/Nd=0.5"), 1);
}

TEST_F(BucklingReportTest, HingedEndsGetDots) {
    // Code 1 marks the end at y = 54, code 2 the end at y = 286, and code 3 both. Each height
    // comes twice because the X and Y parts each draw the member.
    const std::pair<int, std::vector<double>> cases[] = {{0, {}}, {1, {54, 54}}, {2, {286, 286}}, {3, {54, 286, 54, 286}}};
    for (const auto& [code, tops] : cases) {
        SCOPED_TRACE(code);
        Model.ColumnTable[1].V12 = static_cast<std::uint8_t>(code);
        Draw();
        std::vector<double> ys;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Circle)) ys.push_back(r.coords[1]);
        EXPECT_EQ(ys, tops);
    }
}

TEST_F(BucklingReportTest, NeighbourRowsOnlyWithANeighbour) {
    Draw();
    EXPECT_EQ(Count("C101  (I/L)c="), 2);  // the column's own rows
    // The neighbour is column 1 itself, so its row carries the same C101 label and raises the
    // count from 2 to 3.
    pde.Set(PDE::ColumnBelowX, std::int16_t{1});
    Draw();
    EXPECT_EQ(Count("C101  (I/L)c="), 3);
    std::vector<std::vector<double>> at;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
        if (r.text.rfind("C101  (I/L)c=", 0) == 0) at.push_back(r.coords);
    // X part: own row 12 at column 17, the column below at row 20, column 12; Y part: own row only.
    EXPECT_EQ(at, (std::vector<std::vector<double>>{{126, 172}, {86, 300}, {566, 172}}));
}

TEST_F(BucklingReportTest, RecordWithoutSizesShowsDashesInsteadOfDividing) {
    pde = PDE{};
    // Makes the divisor 1 + Rm zero; the cleared record alone would leave it at 1.
    pde.Set(PDE::RmX, -1.0f);
    Draw();
    EXPECT_EQ(Find("EI=0.4"), "EI=0.4 EcIc /(1 + Rm)=-");
    // A slenderness that cannot be computed still gets the passing remark.
    EXPECT_EQ(Find("èx="), "èx=Lkr/ix=0/0=- <100 ò");
    EXPECT_EQ(Find("ßx="), "ßx=Cm/(1-1.3 Nd/Nkr)=-");
    EXPECT_EQ(Find("C101  (I/L)c="), "C101  (I/L)c=-");
}

TEST_F(BucklingReportTest, PdeltaRowOnlyWithFirstOrderMoments) {
    Draw();
    EXPECT_FALSE(Has("Pdelta"));
    model::Mc1Record first;
    using M = model::Mc1Record;
    first.Set(M::TopMomentX(1), 2.0f);     // case 9: 3 against 2
    first.Set(M::BottomMomentX(5), 1.0f);  // case 13: 0.2 against 1
    first.Set(M::TopMomentY(3), 4.0f);     // case 11: 5 against 4
    first.Set(M::TopMomentY(5), 100.0f);   // an X case: not read for Y
    column.Set(VM::TopMomentX, 9, 3.0f);
    column.Set(VM::BottomMomentX, 13, 0.2f);
    column.Set(VM::TopMomentY, 11, 5.0f);
    PutColumn();
    PutMc1(first);
    double x = 0, y = 0;
    PdeltaMomentRatio(1, x, y);
    // The largest relative change counts, whatever its direction: case 9 gives (3 - 2) / 2 = 0.5,
    // case 13 gives |0.2 - 1| / 1 = 0.8.
    EXPECT_NEAR(x, 0.8, 1e-6);
    EXPECT_NEAR(y, 0.25, 1e-6);
    Draw();
    EXPECT_EQ(Count("Pdelta é=(ôM2-ôM1) /ôM1="), 2);
    // x and y still hold 0.8 and 0.25 here, so the zeros below prove that the function overwrites
    // its outputs even without first-order results.
    model::ResultFiles.Mc1Present = 0;
    PdeltaMomentRatio(1, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

}  // namespace
}  // namespace virmon::columntest

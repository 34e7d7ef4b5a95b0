// The isolator check of command 46: the worked values and the lines drawn.

#include "virmon/columns/isolator_report.h"

#include "column_report_fixture.h"

namespace virmon::columntest {
namespace {

// Checks the isolator report twice over, first the numbers from WorkOutIsolatorCheck, then the
// texts and pictures that ColumnIsolatorReport draws from the same inputs. The fixture puts one
// bearing into entry 5 of the shared isolator table and points column 1 at it. The later tests
// change the table entry, the column record or the force unit, and draw again.
class IsolatorReportTest : public ColumnReportTest {
protected:
    void SetUp() override {
        ColumnReportTest::SetUp();
        model::IsolatorEntry& e = model::Isolators.IsolatorTable[5];
        e.Name = "LRB-600";
        e.D = 60;
        e.T = 20.3f;
        e.DL = 75;
        e.Ddsg = 10;
        model::Isolators.IsolatorCount = 5;
        Model.ColumnTable[1].V20 = 205;  // the hundreds play no part
        Model.ColumnTable[1].V21 = 0;    // counts as one
    }
    void Draw() {
        // Some tests draw twice, and without this the texts of the first drawing would still be in
        // the record.
        rec.Clear();
        ColumnIsolatorReport(1);
    }
};

TEST_F(IsolatorReportTest, WorkedBearingValues) {
    const IsolatorCheck k = WorkOutIsolatorCheck(1);
    EXPECT_EQ(k.Number, 5);
    EXPECT_EQ(k.Count, 1);
    EXPECT_NEAR(k.Load, 120, 1e-9);
    // 19.8 is the height of 20.3 less one rubber layer of 0.5, and 0.7 is a plate of 0.2 with a
    // layer of 0.5. 28 plates lie between 29 layers, and 29 x 0.5 gives the 14.5 below.
    EXPECT_EQ(k.Shims, 28);  // Int(19.8 / 0.7)
    EXPECT_NEAR(k.RubberHeight, 14.5, 1e-12);
    EXPECT_NEAR(k.Area, 2827.4333882, 1e-6);
    // 0.283 of the full area, the same share that reduces the critical load.
    EXPECT_NEAR(k.EffectiveArea, 800.16364886, 1e-6);
    EXPECT_NEAR(k.ShapeFactor, 30, 1e-12);  // D / (4 x 0.5)
    EXPECT_NEAR(k.Modulus, 27000, 1e-9);    // 6 G S^2
    // The factor 1000 turns tonnes into kg. The result is just under 1 and prints as 1.0.
    EXPECT_NEAR(k.CompressionStrain, 6 * 30 * 1000 * 120 / (800.16364886 * 27000), 1e-6);
    EXPECT_NEAR(k.SeismicStrain, 10 / 14.5, 1e-12);
    // 12960000 is 60 to the fourth power and 7.25 half the rubber height, which gives 1948.47 t.
    EXPECT_NEAR(k.CriticalLoad, 1.09 * 12960000 / 7.25 / 1000, 1e-6);
    EXPECT_NEAR(k.ReducedCriticalLoad, 0.283 * k.CriticalLoad, 1e-9);
}

TEST_F(IsolatorReportTest, LinesOfOneIsolator) {
    Draw();
    const std::vector<std::string> expected = {
        "C101 COLUMN ISOLATOR CHECK",
        "1 item  LRB-600   ",
        "D=60.0 cm   DL=75 cm",
        "T=20.3 cm  = 28 x 2mm (Plate) +  29 x 5mm (Rubber)",
        "Ar=2827.43 cm²   Are=800.16 cm²    S=30.0",
        "G=0.5 Mpa   Ec=27000.0 kg/cm²",
        "Nd=120.0 t",
        "yc=1.0,    ys=0.69,    yc + ys =1.69 <  %o 5 Ok.",
        "Pcr=1948.47 t,  Pcr'=551.42 t > Nd=120.0 t Ok.",
    };
    EXPECT_EQ(Texts(), expected);
    EXPECT_EQ(TextRecord("Nd=").coords, (std::vector<double>{30, 16 * 9 - 20}));
    EXPECT_EQ(TextRecord("Nd=").colour, gui::QBColor(14));
}

TEST_F(IsolatorReportTest, TheBearingAndItsLoopStandBesideTheText) {
    Draw();
    const auto blits = rec.OfKind(gui::DrawKind::Blit);
    ASSERT_EQ(blits.size(), 2u);
    // The bearing with the formulas at (500, 10), 439 x 353; the loop at (30, 310), 249 x 162.
    EXPECT_EQ(std::vector<double>(blits[0].coords.begin(), blits[0].coords.begin() + 4), (std::vector<double>{500, 10, 439, 353}));
    EXPECT_EQ(std::vector<double>(blits[1].coords.begin(), blits[1].coords.begin() + 4), (std::vector<double>{30, 310, 249, 162}));
    // Both are drawn pictures on the sheet's black, not the store's blank.
    EXPECT_EQ(sheet.Point(500 + 1, 10 + 1), gui::QBColor(0));
    bool drawn = false;
    // Looks at every third pixel and stops at the first that is not black.
    for (int x = 500; x < 939 && !drawn; x += 3)
        for (int y = 10; y < 363 && !drawn; y += 3) drawn = sheet.Point(x, y) != gui::QBColor(0);
    EXPECT_TRUE(drawn);
}

TEST_F(IsolatorReportTest, SeveralIsolatorsInKilonewtons) {
    Model.ColumnTable[1].V21 = 2;
    model::Options.ForceUnitFactor = 10;
    Draw();
    // 120 t become 1200 kN and are shared by two isolators; the critical loads are those of one
    // isolator, so they change by the unit factor only.
    EXPECT_EQ(Find("Nd="), "Nd=600.0 kN    (1200.0 / 2 )");
    EXPECT_EQ(Find("Pcr="), "Pcr=19484.69 kN,  Pcr'=5514.17 kN > Nd=600.0 kN Ok.");
    EXPECT_EQ(Find("G=0.5"), "G=0.5 Mpa   Ec=27000.0 kg/cm²");
}

TEST_F(IsolatorReportTest, StrainSumOfExactlyFiveAndBucklingFailure) {
    // No load: yc = 0; ys = 72.5 / 14.5 = 5.
    column = VM{};
    PutColumn();
    model::Isolators.IsolatorTable[5].Ddsg = 72.5f;
    Draw();
    // The limit itself fails: only a sum below 5 is reported as Ok.
    EXPECT_EQ(Find("yc="), "yc=0.0,    ys=5.0,    yc + ys =5.0 >  %o 5 !");
    // 600 lies between the reduced load of 551.42 and the full 1948.47, so the failure shows that
    // the reduced one decides.
    column.Set(VM::AxialForce, 1, 600.0f);
    PutColumn();
    Draw();
    EXPECT_EQ(Find("Pcr="), "Pcr=1948.47 t,  Pcr'=551.42 t < Nd=600.0 t !");
}

TEST_F(IsolatorReportTest, BearingOfNoSizeDividesByNothing) {
    model::Isolators.IsolatorTable[5] = model::IsolatorEntry{};
    Draw();
    EXPECT_EQ(Find("yc="), "yc=0.0,    ys=0.0,    yc + ys =0.0 <  %o 5 Ok.");
    // Int rounds down: (0 - 0.5) / 0.7 = -0.71 gives -1 plates and so 0 layers. The rubber height
    // is then 0, and both strains come out as 0 instead of being divided by it.
    EXPECT_EQ(Find("T="), "T=0 cm  =-1 x 2mm (Plate) +  0 x 5mm (Rubber)");
}

}  // namespace
}  // namespace virmon::columntest

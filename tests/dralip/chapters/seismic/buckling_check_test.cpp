// The storey and column buckling chapter on the demo project.

#include "dralip/chapters/seismic/buckling_check.h"

#include <algorithm>
#include <utility>
#include <vector>
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/member_order.h"
#include "dralip/startup/project_values.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "common/helpers/number_text.h"
#include "model/settings/code_table.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

using R = model::StoreyBucklingRecord;
using seismic::PrintBucklingCheck;

class BucklingTest : public SeismicFixture {
protected:
    static R Record(long n) {
        R r;
        rt::Get(model::BucklingFileNo, n, r);
        return r;
    }
    static void Put(long n, const R& r) { rt::Put(model::BucklingFileNo, n, r); }
    static long Columns() { return static_cast<long>(rt::LOF(model::ColumnFileNo) / 900); }
};

TEST(StoreyBucklingMark, ChecksTheDesignSumAgainstTheCriticalSum) {
    struct Case {
        double nd, nkr;
        const char* mark;
    };
    const Case cases[] = {{0, 0, "-"}, {44, 100, "ò"}, {45, 100, "ñ"}, {60, 100, "ñ"}, {-5, 5, "-"}, {1, 0, "ñ"}};
    for (const Case& c : cases) EXPECT_EQ(seismic::StoreyBucklingMark(c.nd, c.nkr), c.mark) << c.nd << " " << c.nkr;
}

// The structural system without buckling checks prints nothing and leaves
// the chapter index alone; so does a project without ".PDE".
TEST_F(BucklingTest, NothingForSystemKindTwoOrWithoutTheFile) {
    Engine.OutputMode = OutputGraphicFile;
    seismic::ChapterInputs.StructuralSystemKind = 2;
    EXPECT_EQ(PrintText(PrintBucklingCheck), "");
    seismic::ChapterInputs.StructuralSystemKind = 0;
    model::ResultFiles.BucklingPresent = 0;
    EXPECT_EQ(PrintText(PrintBucklingCheck), "");
    EXPECT_EQ(ChapterIndexList[seismic::MemberBucklingChapter].StartPage, 0);
    EXPECT_EQ(ChapterIndexList[seismic::CombinedBucklingChapter].StartPage, 0);
}

// From the member tab the start page goes to entry 50, from the combined tab to 51.
TEST_F(BucklingTest, ChapterIndexEntryOfTheTab) {
    Engine.PageCounter = 6;
    Engine.CurrentTab = 2;
    PrintGraphic(PrintBucklingCheck);
    EXPECT_EQ(ChapterIndexList[seismic::MemberBucklingChapter].StartPage, 0);
    EXPECT_EQ(ChapterIndexList[seismic::CombinedBucklingChapter].StartPage, 7);
    Engine.CurrentTab = 1;
    PrintGraphic(PrintBucklingCheck);
    EXPECT_GT(ChapterIndexList[seismic::MemberBucklingChapter].StartPage, 7);
}

// The storey rows: stored values, the check mark from ΣNd and ΣNkr.
TEST_F(BucklingTest, StoreyRowsPrintTheStoredValues) {
    R r = Record(Columns() + 2);
    r.Set(R::DriftSumX, 0.012345f);
    r.Set(R::StoreyShearX, 12.5f);
    r.Set(R::StabilityX, 0.25f);
    r.Set(R::DesignAxialSum, 45.0f);
    r.Set(R::CriticalSumX, 100.0f);
    r.Set(R::CriticalSumY, 101.0f);
    r.Set(R::StoreyMagnifierX, 1.0526f);
    Put(Columns() + 2, r);
    const auto lines = Lines(PrintText(PrintBucklingCheck));
    std::string x, y;
    for (const std::string& l : lines) {
        if (l.rfind("  ¡    2  X", 0) == 0) x = l;
        if (l.rfind("  ¡    2  Y", 0) == 0) y = l;
    }
    EXPECT_EQ(x, "  ¡    2  X  ¡   0.012345¡     12.500¡   0.250000¡       45.0¡        100.0¡  1.0526¡       ñ       ¡");
    EXPECT_EQ(y.substr(y.size() - 17), "¡       ò       ¡");
    EXPECT_EQ(x.size(), 101u);
}

// Zero divisors of a column block print "-": an area of 0, a height of 0
// and 1.3 Nd = Nkr.
TEST_F(BucklingTest, ZeroDivisorsPrintADash) {
    BuildMemberOrder(OrderColumns);
    const long column = Engine.MemberOrderList[1];
    R r = Record(column);
    r.Set(R::Area, 0.0f);
    r.Set(R::HeightX, 0.0f);
    Put(column, r);
    auto lines = seismic::ColumnBucklingBlock(column);
    ASSERT_EQ(lines.size(), 11u);
    for (const std::string& l : lines) EXPECT_EQ(l.size(), 107u) << l;
    EXPECT_NE(lines[3].find("(I/L)c=-"), std::string::npos) << lines[3];
    EXPECT_NE(lines[10].find("¡èx=Lkr/ix=- (Lk/i)"), std::string::npos) << lines[10];
    // Nkr equal to 1.3 Nd: the magnifier's divisor is 0.
    model::VerticalMemberRecord c;
    rt::Get(model::ColumnFileNo, column, c);
    const double ng = c.Get(model::VerticalMemberRecord::AxialForce, 1), nq = c.Get(model::VerticalMemberRecord::AxialForce, 2);
    const double nd = 1.4 * (std::fabs(ng) < 1 ? 1 : ng) + 1.6 * nq;
    r.Set(R::CriticalLoadY, static_cast<float>(1.3 * nd));
    Put(column, r);
    lines = seismic::ColumnBucklingBlock(column);
    EXPECT_NE(lines[9].find("ßy=Cm/(1-1.3 Nd/Nkr)=-"), std::string::npos) << lines[9];
}

// Slenderness 100 is "<100 ò", just above ">100 ñ"; the slender flag chooses
// the rule text; a linear P-delta analysis of the finite-element model
// prints no slenderness mark.
TEST_F(BucklingTest, SlendernessMarksAndRules) {
    BuildMemberOrder(OrderColumns);
    const long column = Engine.MemberOrderList[1];
    R r = Record(column);
    // i = sqrt(I / A) = sqrt(0.0625 / 0.25) = 0.5 m: λ = Lkr / 0.5 with
    // Lkr = (Hk - d) k (values a single holds exactly).
    r.Set(R::InertiaX, 0.0625f);
    r.Set(R::Area, 0.25f);
    r.Set(R::DepthX, 0.0f);
    r.Set(R::LengthFactorX, 1.0f);
    r.Set(R::HeightX, 50.0f);
    r.Set(R::FlagsX, static_cast<std::int16_t>(0));
    r.Set(R::FlagsY, static_cast<std::int16_t>(2));
    Put(column, r);
    auto lines = seismic::ColumnBucklingBlock(column);
    EXPECT_NE(lines[10].find("¡èx=Lkr/ix=100<100 ò (Lk/i)<35/û(Nd/fck Ac)>>ß=ßx"), std::string::npos) << lines[10];
    EXPECT_NE(lines[10].find(" (Lk/i)>35/û(Nd/fck Ac)>>ß=ßy.ßs"), std::string::npos) << lines[10];
    r.Set(R::HeightX, 50.03125f);
    Put(column, r);
    lines = seismic::ColumnBucklingBlock(column);
    EXPECT_NE(lines[10].find("¡èx=Lkr/ix=100.1>100 ñ"), std::string::npos) << lines[10];
    model::Model.AnalysisVariant = 1;
    model::Model.Setting10_4 = 1;
    lines = seismic::ColumnBucklingBlock(column);
    EXPECT_NE(lines[10].find("¡èx=Lkr/ix=100.1 (Lk/i)"), std::string::npos) << lines[10];
}

// A deselected storey's columns are left out without a page check; no
// column at all gives the frame head and the bottom line.
TEST_F(BucklingTest, DeselectedStoreysAreLeftOut) {
    for (int s = 0; s <= 100; ++s) Engine.StoreyPrintFlags[s] = 0;
    const auto lines = Lines(PrintText(seismic::PrintColumnBucklingSection));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], " KOLON BURKULMA HESAP SONUÇLARI");
    EXPECT_EQ(lines[4].substr(0, 2), "ÀÄ");
    Engine.StoreyPrintFlags[2] = -1;
    const std::string text = PrintText(seismic::PrintColumnBucklingSection);
    EXPECT_EQ(Count(text, "Hk= 3.000"), 2 * 12);  // the twelve columns of storey 2, both halves
}

// The demo whose options reduce the columns' live loads, its first storey's
// columns at 800 per mille. One record pair set by hand (X): NG = 40 t,
// NQ = 10 t, Ix = 0.0016, Ac = 0.16, Hk = 3, d = 0.5, k = 0.8, Rm = 0.6,
// Cm = 1, Nkr = 688 t; the load factors 1.4 and 1.6.
//   Lkr = (3 - 0.5) x 0.8 = 2; i = sqrt(0.0016 / 0.16) = 0.1; λ = 2 / 0.1 = 20
//   EI = 0.4 x Ec x 0.0016 / 1.6 = 0.0004 Ec (Ec = 10 x the table's modulus)
//   first storey, r = 0.8: Nd = 1.4 x 40 + 0.8 x 1.6 x 10 = 68.8,
//     β = 1 / (1 - 1.3 x 68.8 / 688) = 1 / 0.87 = 1.149
//   upper storey, r = 1: Nd = 56 + 16 = 72,
//     β = 1 / (1 - 1.3 x 72 / 688) = 1 / 0.863953 = 1.157
class ReducedLiveLoadBuckling : public BucklingTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = BucklingTest::Spec();
        spec.liveLoadReduction = true;
        return spec;
    }
    void SetUp() override {
        BucklingTest::SetUp();
        if (HasFatalFailure()) return;
        LoadSeismicChapterValues();  // the fixture starts the chapter inputs afresh: take the project's again
    }
    // The first column of a storey, its axial forces and X record set as
    // above; its eleven printed lines.
    static long ColumnOfStorey(long storey) {
        for (long k = 1; k <= Columns(); ++k)
            if (model::MemberStorey(model::Model.ColumnTable[k].Number, model::Model.ColumnDivisor) == storey) return k;
        return 0;
    }
    static std::vector<std::string> BlockWith(long column, float ng, float nq) {
        model::VerticalMemberRecord m;
        rt::Get(model::ColumnFileNo, column, m);
        m.Set(model::VerticalMemberRecord::AxialForce, 1, ng);
        m.Set(model::VerticalMemberRecord::AxialForce, 2, nq);
        rt::Put(model::ColumnFileNo, column, m);
        using Field = std::pair<decltype(R::Area), float>;
        R r = Record(column);
        for (const Field& f : {Field{R::InertiaX, 0.0016f}, Field{R::Area, 0.16f}, Field{R::HeightX, 3.0f}, Field{R::DepthX, 0.5f},
                               Field{R::LengthFactorX, 0.8f}, Field{R::RmX, 0.6f}, Field{R::CmX, 1.0f}, Field{R::CriticalLoadX, 688.0f}})
            r.Set(f.first, f.second);
        Put(column, r);
        return seismic::ColumnBucklingBlock(column);
    }
};

TEST_F(ReducedLiveLoadBuckling, DesignForceRigidityLengthAndMagnifierByHand) {
    ASSERT_EQ(seismic::ChapterInputs.LiveLoadReductionSwitch, 1);
    ASSERT_FLOAT_EQ(model::CodeTables.DesignDeadFactor, 1.4f);
    ASSERT_FLOAT_EQ(model::CodeTables.DesignLiveFactor, 1.6f);
    struct Case {
        long storey;
        const char* nd;
        const char* beta;
    };
    for (const Case c : {Case{1, "68.8", "1.149"}, Case{2, "72", "1.157"}}) {
        SCOPED_TRACE(c.storey);
        const long column = ColumnOfStorey(c.storey);
        ASSERT_GT(column, 0);
        model::VerticalMemberRecord m;
        rt::Get(model::ColumnFileNo, column, m);
        EXPECT_EQ(m.Get(model::VerticalMemberRecord::LiveLoadPermille), c.storey == 1 ? 800 : 1000);
        const int material = std::clamp<int>(model::Model.ColumnTable[column].MaterialNumber, 0, 10);
        const double ec = 10.0 * model::Model.MaterialTable[material].ElasticModulus;
        const auto lines = BlockWith(column, 40.0f, 10.0f);
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_NE(lines[4].find(" Lkr=2 "), std::string::npos) << lines[4];
        EXPECT_EQ(lines[8].substr(0, 53), seismic::Pad("¡EI=0.4 EcIc /(1 + Rm)=" + common::FormatNum(0.0004 * ec, "########0.###") + "  Nd=" + c.nd, 53));
        EXPECT_NE(lines[9].find("ßx=Cm/(1-1.3 Nd/Nkr)=" + std::string(c.beta) + " "), std::string::npos) << lines[9];
        EXPECT_EQ(lines[10].substr(0, 21), "¡èx=Lkr/ix=20<100 ò (");
    }
}

// A dead-load axial force of magnitude below 1 t counts as +1 t in Nd; one of
// 1 t or more is used as it is, sign and all. Upper storey (r = 1), NQ = 10 t,
// the record above (Nkr = 688 t):
//   NG = -0.4: Nd = 1.4 x 1 + 1.6 x 10 = 17.4,
//     β = 1 / (1 - 1.3 x 17.4 / 688) = 1 / (1 - 0.032878) = 1.034
//   NG = -1:   Nd = -1.4 + 16 = 14.6,
//     β = 1 / (1 - 1.3 x 14.6 / 688) = 1 / (1 - 0.027587) = 1.028
//   NG = -5:   Nd = -7 + 16 = 9,
//     β = 1 / (1 - 1.3 x 9 / 688) = 1 / (1 - 0.017006) = 1.017
TEST_F(ReducedLiveLoadBuckling, DeadLoadBelowOneTonneCountsAsOne) {
    struct Case {
        float ng;
        const char* nd;
        const char* beta;
    };
    const long column = ColumnOfStorey(2);
    ASSERT_GT(column, 0);
    for (const Case c : {Case{-0.4f, "17.4", "1.034"}, Case{-1.0f, "14.6", "1.028"}, Case{-5.0f, "9", "1.017"}}) {
        SCOPED_TRACE(c.ng);
        const auto lines = BlockWith(column, c.ng, 10.0f);
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_NE(lines[8].find("  Nd=" + std::string(c.nd) + " "), std::string::npos) << lines[8];
        EXPECT_NE(lines[9].find("ßx=Cm/(1-1.3 Nd/Nkr)=" + std::string(c.beta) + " "), std::string::npos) << lines[9];
    }
}

TEST_F(BucklingTest, BucklingGoldenFiles) {
    Engine.CurrentTab = 1;
    ExpectGolden(PrintText(PrintBucklingCheck), "buckling_tr.PRN");
    ExpectGolden(PrintGraphic(PrintBucklingCheck), "buckling_tr.GPR");
    common::Language.EnglishFlag = 1;
    model::Options.Value[22][2] = 2;  // EUROCODE: no TS500 reference in the title
    ExpectGolden(PrintText(PrintBucklingCheck), "buckling_en.PRN");
}

}  // namespace
}  // namespace dralip::test

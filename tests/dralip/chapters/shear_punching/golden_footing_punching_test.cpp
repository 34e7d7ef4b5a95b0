// The single-footing punching blocks of the foundation punching chapter on
// the demo project (footings centred, at an edge and in a corner of their
// column, under two columns, eccentric, passing and failing), to the text
// file and the graphic page file, checked against golden files reviewed by
// hand; the hand-worked critical section of a centred footing.

#include <QImage>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "beam_shear_fixture.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/materials_state.h"
#include "model/project/foundation_fields.h"
#include "dralip/chapters/combined/combined_foundations.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/chapters/shear_punching/footing_punching.h"
#include "dralip/engine/print_paths.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/design/foundation_design.h"
#include "virmon/punching/footing_check.h"
#include "virmon/startup/project_values.h"
#include "common/helpers/materials.h"

namespace dralip::test {
namespace {

class GoldenFootingPunchingTest : public BeamShearFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = BeamShearFixture::Spec();
        s.beamShearChecks = false;
        s.foundationChapters = true;
        s.footingPunching = true;
        s.footingPunchingBlocks = true;
        return s;
    }
    void SetUp() override {
        BeamShearFixture::SetUp();
        if (HasFatalFailure()) return;
        // The foundation punching chapter alone, with the footing block
        // that the module's registration sets.
        ClearChapterRegistry();
        shear_punching::RegisterShearPunchingChapters();
        ClearChapterRegistry();
        RegisterChapter("PrintFoundationPunching", [](double) {
            combined::LoadProjectInputs();
            combined::PrintFoundationPunching();
        });
    }
    void TearDown() override {
        combined::PrintFootingPunching = nullptr;
        BeamShearFixture::TearDown();
    }
    std::string Print(const std::string& name) { return PrintMemberTab(dir, name); }
    // The first ".THE" record of single footing `footing`, 0 when none.
    static std::int32_t FirstRecordOf(std::int16_t footing) {
        const auto count = static_cast<std::int32_t>(rt::LOF(model::FoundationFileNo) / 700);
        for (std::int32_t r = 1; r <= count; ++r) {
            model::FoundationRecord f;
            rt::Get(model::FoundationFileNo, r, f);
            if (f.Get(model::FoundationRecord::FoundationKind) == model::SingleFootingKind &&
                f.Get(model::FoundationRecord::FoundationNumber) == footing)
                return r;
        }
        return 0;
    }
};

TEST_F(GoldenFootingPunchingTest, TurkishTextFile) { ExpectGoldenFile(Print("FOOT.PRN"), "shear_punching", "footing_punching_tr.PRN"); }

TEST_F(GoldenFootingPunchingTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGoldenFile(Print("FOOT.PRN"), "shear_punching", "footing_punching_en.PRN");
}

TEST_F(GoldenFootingPunchingTest, GraphicPageFile) { ExpectGoldenFile(Print("FOOT.GPR"), "shear_punching", "footing_punching_tr.GPR"); }

// The corner footing (the second of the table, 60 deep under the foundation
// cover of 5, d = 55, its 30 x 30 column flush with its right and top
// edges): the perimeter d / 2 = 27.5 outside the column leaves the footing
// through its top edge and re-enters through its right edge. The section is
// its own two sides inside the footing, each 30 + 27.5 long: Up = 115.0,
// Ac = 115 x 55 = 6325 cm²; the closing
// segments along the footing edges take no part. Whichever corner the
// column's outline starts at (the square turned by a quarter turn each
// time), the section stays the same.
TEST_F(GoldenFootingPunchingTest, TheCornerFootingsSectionIsItsOwnTwoSides) {
    model::ProjectModel& m = model::Model;
    const std::int32_t first = FirstRecordOf(2);
    ASSERT_GT(first, 0);
    const std::int32_t number = m.SingleFootingTable[2].V1;
    const std::int32_t node = number % m.ColumnDivisor;
    ASSERT_EQ(m.SingleFootingTable[2].V4, 1);
    ASSERT_EQ(m.SingleFootingTable[2].V5, 1);
    const float angle = m.NodeTable[node].Angle;
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        m.NodeTable[node].Angle = angle + turn;
        shear_punching::FootingPunchingResult r;
        PrintText([&] { r = shear_punching::CheckFootingPunching(2, first); });
        ASSERT_TRUE(r.Printed) << turn;
        EXPECT_EQ(r.d, 55) << turn;
        EXPECT_NEAR(r.Up, 115.0, 1e-3) << turn;
        EXPECT_NEAR(r.Ac, 6325, 0.1) << turn;
        EXPECT_NEAR(r.Vp, 115.0 * r.fctd * 55 / 1000, 1e-6) << turn;
    }
    m.NodeTable[node].Angle = angle;
}

// The corner footing (150 x 150, D = 60, d = 55, its 30 x 30 column) put in
// each of its four corners, its column loaded with G: N = 50 t, Mx = 1,
// My = 0.5 t·m and E(9): Mx = 30 t·m, no other case. The section is its own
// two sides, 57.5 long each, from the point where the perimeter re-enters
// the footing (R) through its corner inside (C); the point where it leaves
// ends the second side and is no start. Up = 115, Up·d = 6325, Ap = 57.5²,
// √A = 0.575; each side's own term 57.5³·60/12 + 57.5·55³/12 = 1747760.4,
// its centroid term 14.375²·57.5·55 = 653501.0: Ix = Iy = 3054762.4 cm⁴.
// The widths of the starts R and C: 57.5 one way, 0.1 the other, so the
// long way takes the centroid rule with η = 1 / (1 + √575) = 0.040034 and
// F = η·100·Up·d·|E|/I (E the centroid in the footing frame: 43.125 or
// 106.875; F = 0.35747 or 0.88590), γ = 1 / (1 + F·e); the short way the
// area rule γ = 1 / (1 + 1.5·(ex + ey) / 0.575).
// Rows: 1.4G+1.6Q: V = 70, M'x = 0.4·1.4 = 0.56, M'y = 0.28 (ex 0.008,
// ey 0.004); G+Q+E(9): V = 50, M'x = 0.4·31 = 12.4, M'y = 0.2 (ex 0.248,
// ey 0.004); the rest smaller. Centroid rule: V/γ 70.20 (F 0.357) or 70.50
// (F 0.886) for the first row against 54.43 or 60.99: the first governs.
// Area rule: γ = 0.969646 (V/γ 72.19) against 0.603356 (82.87): E(9) governs.
// The corner footing's column loaded as below in its ".COL" record: G with
// N = 50 t, Mx = 1, My = 0.5 t·m and E(9) with Mx = 30 t·m; its column's
// table index, 0 when the demo's footing is not the one worked by hand.
std::int32_t LoadTheCornerFootingsColumn(std::int32_t first) {
    const model::ProjectModel& m = model::Model;
    const model::SingleFootingEntry& footing = m.SingleFootingTable[2];
    if (footing.V2 != 150 || footing.V3 != 150 || footing.V6 != 60) return 0;
    model::FoundationRecord f;
    rt::Get(model::FoundationFileNo, first, f);
    const std::int32_t column = f.Get(model::FoundationRecord::ColumnA);
    if (m.ColumnTable[static_cast<std::size_t>(column)].SizeX != 30) return 0;
    model::VerticalMemberRecord c;
    rt::Get(model::ColumnFileNo, column, c);
    using VM = model::VerticalMemberRecord;
    for (int k = 1; k <= 22; ++k) {
        c.Set(VM::AxialForce, k, 0.0f);
        c.Set(VM::BottomMomentX, k, 0.0f);
        c.Set(VM::BottomMomentY, k, 0.0f);
    }
    c.Set(VM::AxialForce, 1, 50.0f);
    c.Set(VM::BottomMomentX, 1, 1.0f);
    c.Set(VM::BottomMomentY, 1, 0.5f);
    c.Set(VM::BottomMomentX, 9, 30.0f);
    rt::Put(model::ColumnFileNo, column, c);
    return column;
}

TEST_F(GoldenFootingPunchingTest, ACornerFootingsMomentFactorsInEachCorner) {
    model::ProjectModel& m = model::Model;
    const std::int32_t first = FirstRecordOf(2);
    ASSERT_GT(first, 0);
    model::SingleFootingEntry& footing = m.SingleFootingTable[2];
    ASSERT_GT(LoadTheCornerFootingsColumn(first), 0);

    const double eta = 1 / (1 + std::sqrt(575.0));
    const auto centroidRule = [&](double E, double e) { return 1 / (1 + eta * 100 * e * 6325 * E / 3054762.4); };
    const double areaRule = 1 / (1 + 1.5 * 0.252 / 0.575);  // the E(9) row
    struct Corner {
        const char* name;
        std::int16_t placeX, placeY;  // 1 flush with the + edge, 2 with the - edge
        double Ex, Ey, Xt, Yt;
        bool xLong;                   // the starts lie along x: x takes the centroid rule
    } corners[] = {
        {"-X/-Y", 2, 2, 43.125, 43.125, 14.375, 14.375, true},    // R (0, 57.5), C (57.5, 57.5)
        {"+X/+Y", 1, 1, 106.875, 106.875, 43.125, 14.375, true},  // R (150, 92.5), C (92.5, 92.5)
        {"+X/-Y", 1, 2, 106.875, 43.125, 14.375, 14.375, false},  // R (92.5, 0), C (92.5, 57.5)
        {"-X/+Y", 2, 1, 43.125, 106.875, 14.375, 43.125, false},  // R (57.5, 150), C (57.5, 92.5)
    };
    for (const Corner& k : corners) {
        footing.V4 = k.placeX;
        footing.V5 = k.placeY;
        shear_punching::FootingPunchingResult r;
        const std::string text = PrintText([&] { r = shear_punching::CheckFootingPunching(2, first); });
        ASSERT_TRUE(r.Printed) << k.name;
        EXPECT_NEAR(r.Up, 115.0, 1e-3) << k.name;
        EXPECT_NEAR(r.Ex, k.Ex, 1e-3) << k.name;
        EXPECT_NEAR(r.Ey, k.Ey, 1e-3) << k.name;
        EXPECT_NEAR(r.Ix, 3054762.4, 1) << k.name;
        EXPECT_NEAR(r.Iy, 3054762.4, 1) << k.name;
        EXPECT_NEAR(std::fabs(r.xFar - r.Ex), k.Xt, 1e-3) << k.name;
        EXPECT_NEAR(std::fabs(r.yFar - r.Ey), k.Yt, 1e-3) << k.name;
        const auto cut = [](double v) { return " " + common::StrDot(std::floor(v * 100) / 100) + " cm"; };
        EXPECT_NE(text.find("Xt=" + cut(k.Xt) + "    Yt=" + cut(k.Yt)), std::string::npos) << k.name << "\n" << text;
        const double gLong = centroidRule(k.xLong ? k.Ex : k.Ey, k.xLong ? 0.008 : 0.004);
        const double gx = k.xLong ? gLong : areaRule, gy = k.xLong ? areaRule : gLong;
        EXPECT_NEAR(r.gammaX, gx, 1e-5) << k.name;
        EXPECT_NEAR(r.gammaY, gy, 1e-5) << k.name;
        EXPECT_NEAR(r.Mxg, k.xLong ? 0.56 : 12.4, 1e-5) << k.name;
        EXPECT_NEAR(r.Myg, k.xLong ? 0.2 : 0.28, 1e-5) << k.name;
        EXPECT_NEAR(r.Vdx, k.xLong ? 70 : 50, 1e-4) << k.name;
        EXPECT_NEAR(r.Vdy, k.xLong ? 50 : 70, 1e-4) << k.name;
        EXPECT_NEAR(r.Vpx, r.Vp * gx, 1e-4) << k.name;
        EXPECT_NEAR(r.Vpy, r.Vp * gy, 1e-4) << k.name;
    }
}

// The corner footing's node of section kind 0 (a plain rectangle), its
// footing centred on it, checked right after a polygon column's footing has
// left its outline in the work outline (a 200 x 200 square in that
// footing's frame): the check builds the 30 x 30 rectangle and takes the
// rectangle's moment factors. The perimeter d / 2 = 27.5 outside the column
// is the square of 85 about the footing's centre (75, 75), all inside the
// 150 x 150 footing: Up = 4 x 85 = 340, Ac = 340 x 55 = 18700, Ex = Ey = 75;
// bx = by = 85, so both ways take the area rule with √A = 0.85 m:
//   1.4G+1.6Q: V = 70, ex = 0.56 / 70 = 0.008, ey = 0.28 / 70 = 0.004,
//     γ = 1 / (1 + 1.5 x 0.012 / 0.85) = 0.979263, V / γ = 71.48;
//   G+Q+E(9): V = 50, ex = 0.4 x 31 / 50 = 0.248, ey = 0.004,
//     γ = 1 / (1 + 1.5 x 0.252 / 0.85) = 0.692182, V / γ = 72.24;
//   G+Q-E(9): ex = 0.4 x 29 / 50 = 0.232, γ = 0.705980, V / γ = 70.82;
// the rest smaller: G+Q+E(9) governs both ways, Mx = 12.4, My = 0.2 t·m.
// The viewer's footing check takes the same outline and factors.
TEST_F(GoldenFootingPunchingTest, ANodeOfKindZeroIsARectangleAfterAPolygonUser) {
    model::ProjectModel& m = model::Model;
    const std::int32_t first = FirstRecordOf(2);
    ASSERT_GT(first, 0);
    const std::int32_t column = LoadTheCornerFootingsColumn(first);
    ASSERT_GT(column, 0);
    model::SingleFootingEntry& footing = m.SingleFootingTable[2];
    footing.V4 = 0, footing.V5 = 0;
    const std::int32_t node = m.ColumnTable[static_cast<std::size_t>(column)].Number % m.ColumnDivisor;
    ASSERT_EQ(m.NodeTable[node].Kind, 1);
    ASSERT_EQ(m.NodeTable[node].OffsetX, 0);
    ASSERT_EQ(m.NodeTable[node].OffsetY, 0);
    m.NodeTable[node].Kind = 0;
    common::WorkPolygonState& w = common::WorkPolygon;
    const float sx[5] = {0, 200, 200, 0, 0}, sy[5] = {0, 0, 200, 200, 0};
    for (int i = 0; i < 5; ++i) w.WorkPolygonX[i + 1] = sx[i], w.WorkPolygonY[i + 1] = sy[i];
    w.WorkPolygonCount = 5;
    shear_punching::FootingPunchingResult r;
    PrintText([&] { r = shear_punching::CheckFootingPunching(2, first); });
    // The viewer's footing check of the same footing, beside it.
    virmon::LoadSlabFoundationValues();
    virmon::FoundationDesign = virmon::FoundationDesignState{};
    rt::Get(model::FoundationFileNo, first, model::WorkBuffers.Foundation[0]);
    rt::Get(model::FoundationDesignFileNo, first, virmon::FoundationDesign.Design[0]);
    common::SetElementMaterial2(footing.V12);
    std::int32_t status = -7;
    virmon::DrawFootingPunchingCheck(2, 1, status, first);
    m.NodeTable[node].Kind = 1;
    const virmon::FootingPunchingResult& viewer = virmon::FootingPunching.Result;
    EXPECT_NEAR(virmon::FootingPunching.Section.Up, 340.0, 1e-3);
    EXPECT_NEAR(viewer.GammaX, 0.692182, 1e-6);
    EXPECT_NEAR(viewer.GammaY, 0.692182, 1e-6);
    ASSERT_TRUE(r.Printed);
    EXPECT_NEAR(r.Up, 340.0, 1e-3);
    EXPECT_NEAR(r.Ac, 18700, 0.1);
    EXPECT_NEAR(r.Ex, 75, 1e-3);
    EXPECT_NEAR(r.Ey, 75, 1e-3);
    EXPECT_NEAR(r.Vdx, 50, 1e-4);
    EXPECT_NEAR(r.Vdy, 50, 1e-4);
    EXPECT_NEAR(r.Mxg, 12.4, 1e-5);
    EXPECT_NEAR(r.Myg, 0.2, 1e-5);
    EXPECT_NEAR(r.gammaX, 0.692182, 1e-6);
    EXPECT_NEAR(r.gammaY, 0.692182, 1e-6);
}

// The first footing carries the column of its node and names the next
// node's column (5 m along X) as its second. Made 600 x 150 with its left
// edge flush with the first column's left face, both 30 x 30 columns stand
// on it, and the section runs around the two of them: the group reaches
// 15 cm left, 515 right and 15 up of the first column's point, which lies
// 15 cm from the left edge and 75 from the bottom. Downwards the second
// column's corner (5.15, -0.15) m is placed at the turn 6.28 - atan(0.15 /
// 5.15) = 6.250882 at r = 515.2184 cm: y' = r sin 6.250882 = -16.6404, so
// the group reaches 16.6404 down (15 with the exact turn). The perimeter
// d / 2 = 27.5 outside (d = 60 - 5) is cut by the left edge; its right side
// at x = 530 + 27.5 = 557.5 is 15 + 16.6404 + 55 = 86.6404 long and its two
// long sides run from the edge to it, 557.5 each: Up = 86.6404 + 2 x 557.5
// = 1201.6404, Ex = (2 x 557.5 x 278.75 + 86.6404 x 557.5) / Up = 298.8484.
// With the first column's own reach the section would be 200.0 long.
TEST_F(GoldenFootingPunchingTest, ATwoColumnFootingsSectionRunsAroundBothColumns) {
    model::ProjectModel& m = model::Model;
    const std::int32_t first = FirstRecordOf(1);
    ASSERT_GT(first, 0);
    model::FoundationRecord f;
    rt::Get(model::FoundationFileNo, first, f);
    ASSERT_EQ(f.Get(model::FoundationRecord::ColumnB), f.Get(model::FoundationRecord::ColumnA) + 1);
    const auto a = static_cast<std::size_t>(f.Get(model::FoundationRecord::ColumnA));
    for (std::size_t c : {a, a + 1}) {
        ASSERT_EQ(m.ColumnTable[c].SizeX, 30);
        ASSERT_EQ(m.ColumnTable[c].SizeY, 30);
    }
    model::SingleFootingEntry& footing = m.SingleFootingTable[1];
    ASSERT_EQ(footing.V5, 0);
    footing.V2 = 600;
    footing.V3 = 150;
    footing.V4 = 2;
    shear_punching::FootingPunchingResult r;
    PrintText([&] { r = shear_punching::CheckFootingPunching(1, first); });
    ASSERT_TRUE(r.Printed);
    const double side = 15 + 16.64035 + 55, up = side + 2 * 557.5;
    EXPECT_NEAR(r.Up, up, 1e-3);
    EXPECT_NEAR(r.Ac, up * 55, 0.5);
    EXPECT_NEAR(r.Ex, (2 * 557.5 * 278.75 + side * 557.5) / up, 1e-3);
    EXPECT_NEAR(r.Ey, 75, 1e-3);
}

// The inside test of the footing rectangle and the convex-corner test.
TEST(FootingPunchingGeometryTest, PointInPolygonAndConvexCorners) {
    const std::vector<double> px = {0, 0, 100, 100, 0, 0}, py = {0, 0, 0, 60, 60, 0};
    struct P {
        double x, y;
        int inside;
    } points[] = {{50, 30, 1}, {100, 60, 1}, {50, 60.0004, 1}, {100.5, 30, 0}, {50, 61, 0}};
    for (const P& p : points) EXPECT_EQ(shear_punching::PointInPolygon(p.x, p.y, px, py, 5), p.inside) << p.x << "," << p.y;
    const std::vector<double> sx = {0, 0, 100, 100, 0, 0}, sy = {0, 0, 0, 100, 100, 0};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(shear_punching::VertexIsConvex(k, 5, sx, sy), 1) << k;
    struct Q {
        double y;
        int keep;
    } inserted[] = {{0, 0}, {20, 0}, {-20, 1}};
    for (const Q& q : inserted) {
        const std::vector<double> x = {0, 0, 50, 100, 100, 0, 0}, y = {0, 0, q.y, 0, 100, 100, 0};
        EXPECT_EQ(shear_punching::VertexIsConvex(2, 6, x, y), q.keep) << q.y;
    }
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The printed page: each footing's block on the left and its sketch (the
// footing, the dotted perimeter, the column) in the free width at the right.
TEST_F(GoldenFootingPunchingTest, PrintedPageHoldsTheBlocksAndTheirSketches) {
    const std::string pdf = dir.File("footings.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 1, message)) << message;
    ASSERT_NE(CommandOutput("pdftotext -f 1 -l 1 '" + pdf + "' - 2>/dev/null").find("ZIMBALAMA"), std::string::npos);
    const std::string png = dir.File("footings");
    CommandOutput("pdftoppm -f 1 -l 1 -r 254 -gray -png -singlefile '" + pdf + "' '" + png + "'");
    const QImage image(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(image.isNull());
    if (const char* keep = std::getenv("ZOV_KEEP_PAGE")) image.save(QString::fromUtf8(keep));
    const auto ink = [&](double x1, double x2, double y1, double y2) {
        for (int x = static_cast<int>(x1 * 10); x < static_cast<int>(x2 * 10); x += 2)
            for (int y = static_cast<int>(y1 * 10); y < static_cast<int>(y2 * 10); y += 2)
                if (x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128) return true;
        return false;
    };
    EXPECT_TRUE(ink(145, 195, 40, 120)) << "a sketch";
}

// A footing stored with no height is taken 20 cm high, as the viewer's
// check, the footing sheet and the 3D footing take it: the corner footing
// (D = 60, d = 55, cover 5) at D = 0 is worked at h = 20, d = 15.
TEST_F(GoldenFootingPunchingTest, AFootingOfNoStoredHeightIsTwentyCentimetresHigh) {
    model::ProjectModel& m = model::Model;
    const std::int32_t first = FirstRecordOf(2);
    ASSERT_GT(first, 0);
    model::SingleFootingEntry& fe = m.SingleFootingTable[2];
    const auto height = model::foundationfields::FootingThickness(fe);
    ASSERT_EQ(height, 60);
    model::foundationfields::FootingThickness(fe) = 0;
    shear_punching::FootingPunchingResult r;
    PrintText([&] { r = shear_punching::CheckFootingPunching(2, first); });
    model::foundationfields::FootingThickness(fe) = height;
    EXPECT_EQ(r.h, 20);
    EXPECT_EQ(r.d, 15);
}

}  // namespace
}  // namespace dralip::test

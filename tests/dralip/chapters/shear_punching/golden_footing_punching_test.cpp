// The single-footing punching blocks of the foundation punching chapter on
// the demo project (footings centred, at an edge and in a corner of their
// column, under two columns, eccentric, passing and failing), to the text
// file and the graphic page file, checked against golden files reviewed by
// hand; the hand-worked critical section of a centred footing.

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "beam_shear_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/combined/combined_foundations.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/chapters/shear_punching/footing_punching.h"
#include "dralip/engine/print_paths.h"
#include "model/settings/options_file.h"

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
};

TEST_F(GoldenFootingPunchingTest, TurkishTextFile) { ExpectGoldenFile(Print("FOOT.PRN"), "shear_punching", "footing_punching_tr.PRN"); }

TEST_F(GoldenFootingPunchingTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGoldenFile(Print("FOOT.PRN"), "shear_punching", "footing_punching_en.PRN");
}

TEST_F(GoldenFootingPunchingTest, GraphicPageFile) { ExpectGoldenFile(Print("FOOT.GPR"), "shear_punching", "footing_punching_tr.GPR"); }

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

}  // namespace
}  // namespace dralip::test

// The panel analysis chapter: its load-case rows and the chapter on the demo
// project.

#include "dralip/chapters/column_wall/panel_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include <QImage>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/column_wall/column_wall_chapters.h"
#include "dralip/chapters/column_wall/panel_sign_picture.h"
#include "dralip/engine/headless_job.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

namespace cw = column_wall;

TEST(PanelCaseRowsTest, ThirteenToEighteenRows) {
    common::Language = common::LanguageState{};
    EXPECT_EQ(cw::PanelCaseRows({}).size(), 13u);
    // Soil, thermal, TBDY2018 with the modal vertical case moved to 22, time history.
    const auto all = cw::PanelCaseRows({true, 1, 2, 6, 2, 1});
    ASSERT_EQ(all.size(), 18u);
    EXPECT_EQ(all[7].second, 8);
    EXPECT_EQ(all[12].first, "¡Modal Z ¡");
    EXPECT_EQ(all[12].second, 22);
    EXPECT_EQ(all[17].first, "¡Y-Time H¡");
    EXPECT_EQ(all[17].second, 22);
    const auto vertical = cw::PanelCaseRows({false, 0, 0, 6, 0, 0});
    EXPECT_EQ(vertical[11].first, "¡Deprem Z¡");
    EXPECT_EQ(vertical[11].second, 16);
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(cw::PanelCaseRows({})[7].first, "¡Sismic+X¡");
    common::Language = common::LanguageState{};
}

class PanelAnalysisTest : public SlabBeamFixture {};

TEST_F(PanelAnalysisTest, HeadingAndRowsOfEveryPanel) {
    const std::string text = PrintText([] { cw::PrintPanelAnalysis(0); });
    const int panels = model::ResultFiles.PanelRecordCount;
    EXPECT_EQ(Count(text, " PANEL STATİK HESAP SONUÇLARI"), 1);
    EXPECT_EQ(Count(text, "¡ Material:E1   ¡        ¡"), panels);
    EXPECT_EQ(Count(text, "¡GGGGGG  ¡"), panels);
    EXPECT_EQ(Count(text, "ÃÄÄÄÄÄÄÄÄÅ"), panels - 1);
    for (const std::string& l : Lines(text)) {
        if (l.rfind("¡", 0) == 0) { EXPECT_EQ(l.size(), 107u) << l; }
    }
}


using model::BeamRecord;
using VM = model::VerticalMemberRecord;

// The cells of a load-case row: the eight moment and shear cells, the two
// panel-end shears and Nz.
struct PanelRow {
    double topMx, bottomMx, topMy, bottomMy, tx, ty, leftM, rightM, leftV, rightV, nz;
};
PanelRow ParseRow(const std::string& l) {
    const auto at = [&](std::size_t pos, std::size_t width) { return std::stod(l.substr(pos, width)); };
    return {at(10, 8), at(19, 8), at(28, 8), at(37, 8), at(46, 8), at(55, 8), at(64, 8), at(73, 8), at(82, 7), at(89, 8), at(98, 8)};
}

// The rows of the first panel block: label (10 characters) to its line.
std::map<std::string, std::string> FirstPanelRows(const std::vector<std::string>& lines) {
    std::map<std::string, std::string> rows;
    bool inBlock = false;
    for (const std::string& l : lines) {
        if (l.rfind("¡P", 0) == 0) {
            if (inBlock) break;
            inBlock = true;
            continue;
        }
        if (inBlock && l.rfind("Ã", 0) == 0) break;
        if (inBlock && l.size() > 10 && l.rfind("¡        ¡", 0) != 0) rows[l.substr(0, 10)] = l;
    }
    return rows;
}

// The first panel of the print order (its ".SWL" record number).
std::int32_t FirstPanel() {
    std::int32_t best = 0;
    for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
        VM r;
        rt::Get(model::PanelFileNo, w, r);
        const std::int32_t b = r.Get(VM::PanelLink), n = model::Model.BeamTable[b].Number;
        if (best == 0 || n < model::Model.BeamTable[best].Number) best = b;
    }
    for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
        VM r;
        rt::Get(model::PanelFileNo, w, r);
        if (r.Get(VM::PanelLink) == best) return w;
    }
    return 0;
}

// Under TBDY2018 the vertical seismic row is 2/3 SDS times the G row in every
// cell but the end shears of a panel with middle joints, which keep their
// stored values; the records on file stay as they were.
TEST_F(PanelAnalysisTest, VerticalSeismicRowUnderTbdy) {
    const std::int32_t w = FirstPanel();
    ASSERT_GT(w, 0);
    VM panel;
    rt::Get(model::PanelFileNo, w, panel);
    panel.Set(VM::MiddleJointTop, 41);
    panel.Set(VM::TopMomentX, 1, 3.0f);
    panel.Set(VM::ShearY, 1, -1.5f);
    rt::Put(model::PanelFileNo, w, panel);
    const std::int32_t b = panel.Get(VM::PanelLink);
    BeamRecord beam;
    rt::Get(model::BeamFileNo, b, beam);
    beam.Set(BeamRecord::LeftTorsion, 1, 6.0f);
    beam.Set(BeamRecord::LeftTorsion, 16, 2.5f);
    beam.Set(BeamRecord::RightTorsion, 16, -3.25f);
    rt::Put(model::BeamFileNo, b, beam);
    model::Options.Value[22][3] = 6;
    model::Model.SpectralAccelerationS = 0.75f;

    const std::string text = PrintText([] { cw::PrintPanelAnalysis(0); });
    const std::map<std::string, std::string> rows = FirstPanelRows(Lines(text));
    ASSERT_EQ(rows.count("¡GGGGGG  ¡"), 1u);
    ASSERT_EQ(rows.count("¡Deprem Z¡"), 1u) << text;
    const PanelRow g = ParseRow(rows.at("¡GGGGGG  ¡")), z = ParseRow(rows.at("¡Deprem Z¡"));
    EXPECT_DOUBLE_EQ(g.topMx, 3.0);
    const double k = 2.0 / 3.0 * 0.75;
    for (const auto& [gv, zv, what] : {std::tuple{g.topMx, z.topMx, "top Mx"}, {g.ty, z.ty, "Ty"}, {g.leftM, z.leftM, "left M"},
                                       {g.rightM, z.rightM, "right M"}, {g.nz, z.nz, "Nz"}})
        EXPECT_NEAR(zv, k * gv, 0.0051) << what;
    // The middle-joint panel's end shears: the stored slot, not 2/3 SDS G.
    EXPECT_DOUBLE_EQ(g.leftV, 6.0);
    EXPECT_DOUBLE_EQ(z.leftV, 2.5);
    EXPECT_DOUBLE_EQ(z.rightV, -3.25);
    EXPECT_NE(text.find("¡ Io=41  ¡"), std::string::npos);
    VM again;
    rt::Get(model::PanelFileNo, w, again);
    EXPECT_FLOAT_EQ(again.Get(VM::TopMomentX, 16), panel.Get(VM::TopMomentX, 16));
    model::Options.Value[22][3] = 0;
}

// The live-load factor cell: the panel's own factor with the reduction on,
// two empty cells with it off.
TEST_F(PanelAnalysisTest, LiveLoadFactorCell) {
    const std::int32_t w = FirstPanel();
    VM panel;
    rt::Get(model::PanelFileNo, w, panel);
    panel.Set(VM::LiveLoadPermille, 800);
    rt::Put(model::PanelFileNo, w, panel);
    const double cz = model::Model.LiveLoadReduction;
    struct Case {
        double cz;
        const char* cell;
    } cases[] = {{0.6, "¡        ¡Cqa=.800¡ Material:E1"}, {0, "¡        ¡        ¡ Material:E1"}};
    for (const Case& c : cases) {
        model::Model.LiveLoadReduction = c.cz;
        const std::string text = PrintText([] { cw::PrintPanelAnalysis(0); });
        const std::vector<std::string> lines = Lines(text);
        const auto heading = *std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("¡P", 0) == 0; });
        EXPECT_NE(heading.find(c.cell), std::string::npos) << heading;
        EXPECT_EQ(heading.size(), 107u);
    }
    model::Model.LiveLoadReduction = cz;
}

// The sign-convention picture: its own size, a version per language, painted
// beside the title in printer output.
TEST(PanelSignPictureTest, TwoLanguageVersionsOfItsOwnSize) {
    const QImage tr = cw::PanelSignPicture(false), en = cw::PanelSignPicture(true);
    EXPECT_EQ(tr.size(), QSize(256, 178));
    EXPECT_EQ(en.size(), QSize(256, 178));
    EXPECT_NE(tr, en);
    tr.save("/tmp/panel_sign_tr.png");
    en.save("/tmp/panel_sign_en.png");
}

TEST_F(PanelAnalysisTest, PictureOnTheChapterPageOfThePdf) {
    ClearChapterRegistry();
    cw::RegisterColumnWallChapters();
    const std::string pdf = dir.File("members.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 1, message)) << message;
    int page = 0;
    for (int p = 1; p <= 80 && page == 0; ++p)
        if (CommandOutput("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' - 2>/dev/null")
                .find("PANEL STAT") != std::string::npos)
            page = p;
    ASSERT_GT(page, 0);
    const std::string png = dir.File("panel");
    CommandOutput("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) + " -r 100 -png -singlefile '" + pdf + "' '" + png + "'");
    const QImage image(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(image.isNull());
    image.save("/tmp/panel_analysis_page.png");
    // The picture's blue arrows stand right of 100 mm, its left edge; the
    // page's texts are black (the blue page tab lies left of 20 mm).
    const auto blueIn = [&](double fromMm, double toMm) {
        int n = 0;
        for (int x = static_cast<int>(fromMm * 100 / 25.4); x < static_cast<int>(toMm * 100 / 25.4) && x < image.width(); ++x)
            for (int y = 0; y < image.height() / 2; ++y) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > c.red() + 80 && c.blue() > c.green() + 80) ++n;
            }
        return n;
    };
    EXPECT_GT(blueIn(100, 180), 50);
    EXPECT_EQ(blueIn(20, 95), 0);
}


// The nonlinear static results: ".SW2" in every row but the wind rows, which
// take the four moments and two shears of the linear ".SWL" record and Nz of
// ".SW2".
class NonlinearPanelAnalysisTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.capacityRun = true;
        return spec;
    }
};

TEST_F(NonlinearPanelAnalysisTest, WindRowsFromTheLinearRecord) {
    // The start-up opens the second record set of a nonlinear project.
    if (!rt::Files.IsOpen(model::Panel2FileNo)) rt::Open(model::Panel2FileNo, base + ".SW2", rt::OpenMode::Random, model::VerticalMemberRecordLength);
    const std::int32_t w = FirstPanel();
    VM linear, second;
    rt::Get(model::PanelFileNo, w, linear);
    rt::Get(model::Panel2FileNo, w, second);
    linear.Set(VM::TopMomentX, 13, 1.25f);
    linear.Set(VM::ShearY, 14, -2.5f);
    linear.Set(VM::AxialForce, 13, 11.0f);
    second.Set(VM::TopMomentX, 13, 99.0f);
    second.Set(VM::ShearY, 14, 88.0f);
    second.Set(VM::AxialForce, 13, 77.0f);
    second.Set(VM::TopMomentX, 9, 5.5f);
    rt::Put(model::PanelFileNo, w, linear);
    rt::Put(model::Panel2FileNo, w, second);
    const std::string text = PrintText([] { cw::PrintPanelAnalysis(1); });
    EXPECT_EQ(Count(text, " PANEL NONLINEER STATİK HESAP SONUÇLARI"), 1) << text.substr(0, 400);
    const std::map<std::string, std::string> rows = FirstPanelRows(Lines(text));
    ASSERT_EQ(rows.count("¡Rüzgar X¡"), 1u);
    const PanelRow windX = ParseRow(rows.at("¡Rüzgar X¡")), windY = ParseRow(rows.at("¡Rüzgar Y¡")), seismic = ParseRow(rows.at("¡Deprem+X¡"));
    EXPECT_DOUBLE_EQ(windX.topMx, 1.25);
    EXPECT_DOUBLE_EQ(windX.nz, 77.0);
    EXPECT_DOUBLE_EQ(windY.ty, -2.5);
    EXPECT_DOUBLE_EQ(seismic.topMx, 5.5);
}

}  // namespace
}  // namespace dralip::test

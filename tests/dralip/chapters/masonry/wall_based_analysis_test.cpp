// The wall-based masonry analysis on the demo's masonry building (run here
// directly; the sequence takes it when the pier table is empty): the wall
// rigidity centre, the seismic forces of the older rules, their distribution
// written into the walls' records, and the stress and capacity checks.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "../golden_files.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/masonry/masonry_report.h"
#include "dralip/chapters/masonry/pier_table.h"
#include "dralip/chapters/masonry/wall_based_analysis.h"
#include "dralip/engine/page_header.h"
#include "masonry_fixture.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

namespace mr = dralip::masonry;
using model::Model;
using VM = model::VerticalMemberRecord;

std::vector<std::uint8_t> Bytes(const VM& r) { return {r.bytes().begin(), r.bytes().end()}; }

// With the storey wall pictures a masonry report of the viewer leaves.
class WallBasedTest : public MasonryFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = MasonryFixture::Spec();
        s.masonryStoreyPictures = true;
        return s;
    }
};

TEST_F(WallBasedTest, SectionsRigidityCentreAndWriteBack) {
    std::map<std::int32_t, VM> before;
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) rt::Get(model::PanelFileNo, p, before[p]);
    common::Materials.SeismicCodeIndex = 5;
    const std::string text = PrintText([] {
        mr::ReadRowFloorAreas();
        mr::PrintMasonryRigidityCentre(2);
    });
    EXPECT_EQ(Count(text, "YIĞMA DUVARLARIN KAYMA RİJİTLİK MERKEZİ"), 1);
    EXPECT_EQ(Count(text, "DEPREM KUVVETİ"), 1);
    EXPECT_EQ(Count(text, "YIĞMA DUVARLARIN KESME GERILME KONTROLU"), 1);
    EXPECT_EQ(Count(text, "YIĞMA DUVARLARIN KESME KAPASİTE KONTROLU"), 1);
    EXPECT_GT(Count(text, ". kat kayma rijitlik merkezi"), 0);
    // Only the two distributed shears of a record change.
    int changed = 0;
    for (auto& [p, old] : before) {
        VM now;
        rt::Get(model::PanelFileNo, p, now);
        VM expect = old;
        expect.Set(VM::ShearX, 20, now.Get(VM::ShearX, 20));
        expect.Set(VM::ShearY, 20, now.Get(VM::ShearY, 20));
        EXPECT_EQ(Bytes(expect), Bytes(now)) << p;
        if (Bytes(now) != Bytes(old)) ++changed;
    }
    EXPECT_GT(changed, 0);
    double sum = 0;
    for (int s = 1; s <= Model.StoreyCount; ++s) sum += mr::Masonry.StoreyShearSums[s][1] + mr::Masonry.StoreyShearSums[s][2];
    EXPECT_GT(sum, 0);
}

// A wall of the second masonry kind (the demo's stone walls along Y) takes
// its row, its share of the storey shear and both checks, as the storey
// counts it. P113, 19 x 370 cm without openings under no concrete beam, clear
// height 3.00 m: Abt = 7030 cm2 = 0.70 m2, K = 7030 / 3.00 / 10^4 = 0.234
// along Y only; H/t = 300 / 19 = 15.79, Ca = 1 - 0.49 (15.79 - 6) / 18 = 0.734.
TEST_F(WallBasedTest, AWallOfTheSecondMasonryKindTakesItsRowShareAndChecks) {
    common::Materials.SeismicCodeIndex = 6;
    common::Language.EnglishFlag = 1;
    std::int32_t panel = 0;
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount && panel == 0; ++p) {
        VM r;
        rt::Get(model::PanelFileNo, p, r);
        const std::int32_t line = r.Get(VM::PanelLink);
        if (line >= 1 && Model.MaterialTable[Model.BeamTable[line].MaterialNumber].SteelClass == 8.0f &&
            common::ElementName(Model.BeamTable[line].Number, Model.BeamDivisor) == "113")
            panel = p;
    }
    ASSERT_GT(panel, 0);
    const std::string text = PrintText([] {
        mr::ReadRowFloorAreas();
        mr::PrintMasonryRigidityCentre(2);
    });
    EXPECT_NE(text.find("¡P113   Y¡    19×370  ¡   0.70¡   0.00¡  0.000¡  0.234¡"), std::string::npos);
    EXPECT_NE(text.find("¡    0.734¡"), std::string::npos);
    // The rigidity, distribution, stress and capacity tables each list it.
    EXPECT_EQ(Count(text, "¡P113   Y¡"), 3);
    EXPECT_EQ(Count(text, "¡P113    Y¡"), 1);
    VM r;
    rt::Get(model::PanelFileNo, panel, r);
    EXPECT_GT(r.Get(VM::ShearY, 20), 0.0f);
    EXPECT_EQ(r.Get(VM::ShearX, 20), 0.0f);
}

// A building without masonry walls: the pier table is empty, the wall-based
// analysis runs and lists no wall.
class NoMasonryTest : public SlabBeamFixture {};
TEST_F(NoMasonryTest, EmptyPierTableRunsTheWallBasedAnalysis) {
    mr::Masonry = mr::MasonryReportState{};
    const std::string text = PrintText([] { mr::RunMasonryReport(2, 10); });
    EXPECT_EQ(mr::Masonry.MasonryPierCount, 0);
    EXPECT_EQ(Count(text, "YIĞMA DUVARLARIN KESME KAPASİTE KONTROLU"), 1);
    EXPECT_EQ(Count(text, ". kat kayma rijitlik merkezi"), 0);
}

// The demo's masonry building with its circular and L-shaped polygon column
// of brick on the top storey; the L is the copy the reader appends after the
// plain columns.
class WallBasedPolygonTest : public MasonryFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = MasonryFixture::Spec();
        s.polygonColumns = true;
        return s;
    }
};

TEST_F(WallBasedPolygonTest, TheCapacityCheckHasARowForThePolygonColumn) {
    ASSERT_EQ(Model.ColumnTotal, Model.ColumnCount + 1);
    common::Materials.SeismicCodeIndex = 5;
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] {
        mr::ReadRowFloorAreas();
        mr::PrintMasonryRigidityCentre(2);
    });
    const std::size_t table = text.find("MASONRY WALLS SHEAR CAPACITY CHECK");
    ASSERT_NE(table, std::string::npos);
    const std::string check = text.substr(table);
    EXPECT_EQ(Count(check, "  R="), 1) << "the circular column";
    ASSERT_EQ(Count(check, "Polygon"), 1);
    // Its row: the L of legs 60 cm, 30 cm wide has Ab = 60 x 30 + 30 x 30 = 2700 cm2.
    const std::size_t at = check.find("Polygon");
    const std::string row = check.substr(at, check.find('\n', at) - at);
    EXPECT_NE(row.find("    0.27"), std::string::npos) << row;
}

TEST_F(WallBasedTest, GoldenFiles) {
    const struct {
        int code, english;
        const char* name;
    } cases[] = {{5, 0, "masonry_walls_tdy_tr"}, {6, 1, "masonry_walls_tbdy_en"}};
    for (const auto& c : cases) {
        common::Materials.SeismicCodeIndex = c.code;
        common::Language.EnglishFlag = c.english;
        const auto run = [] {
            PrintPageHeader(0);
            mr::ReadRowFloorAreas();
            mr::PrintMasonryRigidityCentre(2);
        };
        const std::string prn = dir.File(std::string(c.name) + ".PRN"), gpr = dir.File(std::string(c.name) + ".GPR");
        testing_support::WriteFile(prn, PrintText(run));
        ExpectGoldenFile(prn, "masonry", std::string(c.name) + ".PRN");
        testing_support::WriteFile(gpr, PrintGraphic(run));
        ExpectGoldenFile(gpr, "masonry", std::string(c.name) + ".GPR");
    }
}

}  // namespace
}  // namespace dralip::test

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "platform/print/printer.h"

namespace dralip::test {
namespace {

// On the printer each storey's table follows the storey wall picture the
// viewer left beside the project: the PDF holds the captions and one image
// per storey.
TEST_F(WallBasedTest, StoreyWallPicturesOnThePdfPages) {
    const std::string pdf = dir.File("WALLS.pdf");
    print::ProgramPrinter().UsePdfFile(pdf);
    Engine.OutputMode = OutputPrinter;
    common::Materials.SeismicCodeIndex = 5;
    PreparePrintJob();
    ASSERT_TRUE(RunPrintJobBody([] {
        PrintPageHeader(0);
        mr::ReadRowFloorAreas();
        mr::PrintMasonryRigidityCentre(2);
    }));
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>&1");
    for (int s = 1; s <= Model.StoreyCount; ++s) EXPECT_NE(text.find(std::to_string(s) + ". KAT DUVARLARI"), std::string::npos) << s;
    const std::string images = CommandOutput("pdfimages -list '" + pdf + "' 2>&1");
    EXPECT_GE(std::count(images.begin(), images.end(), '\n'), 2 + Model.StoreyCount) << images;
    print::ProgramPrinter().UsePdfFile(dir.File("unused.pdf"));
}

}  // namespace
}  // namespace dralip::test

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

class WallBasedTest : public MasonryFixture {};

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

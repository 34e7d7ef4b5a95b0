// The concrete beam over a masonry wall, as the demo's masonry building
// gives it on the wall's line member: its depth is the line's ninth value
// (the fourth is the line load). The printed pier table takes the wall's
// clear height as its height less that depth, the horizontal tie beam table
// lists the lines with a beam of 20 cm or more, and the unbraced height does
// not climb over such a beam, so all three agree on the same walls.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "dralip/chapters/masonry/masonry_report.h"
#include "dralip/chapters/masonry/pier_existing_checks.h"
#include "dralip/chapters/masonry/pier_table.h"
#include "dralip/chapters/masonry/tie_beams.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "masonry_fixture.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_masonry_walls.h"

namespace dralip::test {
namespace {

namespace mr = dralip::masonry;
using model::Model;
using VM = model::VerticalMemberRecord;

class WallLineBeamDepthTest : public MasonryFixture {
protected:
    // The masonry wall lines of the demo with the depth of their beam.
    std::map<std::int32_t, int> Lines() const {
        std::map<std::int32_t, int> out;
        for (std::int32_t w = 1; w <= Model.BeamCount; ++w) {
            const model::BeamEntry& e = Model.BeamTable[w];
            if (e.V15 != 0 && e.MaterialNumber <= 10 && Model.MaterialTable[e.MaterialNumber].SteelClass == 6.0f)
                out[w] = e.V9;
        }
        return out;
    }
};

TEST_F(WallLineBeamDepthTest, PierHeightsAndTieBeamRowsFollowTheBeamDepth) {
    const std::map<std::int32_t, int> lines = Lines();
    int withBeam = 0, without = 0;
    for (const auto& [line, depth] : lines) {
        // The demo writes a 30 cm beam on three walls of four and none on the fourth.
        EXPECT_TRUE(depth == demo::MasonryWallDepth || depth == 0) << line;
        (depth > 0 ? withBeam : without) += 1;
    }
    ASSERT_GT(withBeam, 0);
    ASSERT_GT(without, 0);

    // Every pier stands the storey height less the beam over its wall.
    mr::PrepareMasonryStoreyWalls();
    int checked = 0;
    for (std::int32_t j = 1; j <= mr::Masonry.MasonryPierCount; ++j) {
        const mr::MasonryPierRecord& p = mr::Masonry.MasonryPiers[j];
        const auto it = lines.find(p.BeamNo);
        if (it == lines.end()) continue;
        const int height = Model.BeamTable[p.BeamNo].Depth;
        EXPECT_EQ(p.PierHeight, height - it->second) << p.BeamNo;
        ++checked;
    }
    EXPECT_GT(checked, 0);

    // One horizontal tie beam row per line with the beam, of the wall's
    // width by 30 cm, and none for the others.
    const std::string text = PrintText([] { mr::PrintMasonryTieBeams(); });
    EXPECT_EQ(Count(text, "YIĞMA DUVAR YATAY HATILLARI"), 1);
    EXPECT_EQ(Count(text, "x" + std::to_string(demo::MasonryWallDepth)), withBeam);
}

// The same rows on the printer's page: pdftotext reads one "x30" size per
// beamed wall.
TEST_F(WallLineBeamDepthTest, TieBeamRowsOnThePdfPage) {
    int withBeam = 0;
    for (const auto& [line, depth] : Lines()) withBeam += depth > 0 ? 1 : 0;
    ASSERT_GT(withBeam, 0);
    const std::string pdf = dir.File("TIEBEAMS.pdf");
    print::ProgramPrinter().UsePdfFile(pdf);
    Engine.OutputMode = OutputPrinter;
    PreparePrintJob();
    ASSERT_TRUE(RunPrintJobBody([] {
        PrintPageHeader(0);
        mr::PrintMasonryTieBeams();
    }));
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>&1");
    EXPECT_EQ(Count(text, "x" + std::to_string(demo::MasonryWallDepth)), withBeam) << text;
    print::ProgramPrinter().UsePdfFile(dir.File("unused.pdf"));
}

// A wall under another wall, with no slab on either side of its line: the
// unbraced height takes the wall above only where the line has no beam.
TEST_F(WallLineBeamDepthTest, UnbracedHeightStopsAtTheBeam) {
    const std::map<std::int32_t, int> lines = Lines();
    int tried[2] = {0, 0};
    for (std::int32_t r = 1; r <= model::ResultFiles.PanelRecordCount; ++r) {
        VM w;
        rt::Get(model::PanelFileNo, r, w);
        const std::int32_t above = w.Get(VM::MemberAbove), line = w.Get(VM::PanelLink);
        const auto it = lines.find(line);
        if (above < 1 || it == lines.end()) continue;
        model::BeamRecord bea;
        rt::Get(model::BeamFileNo, line, bea);
        bea.Set(model::BeamRecord::LeftSlab, std::int16_t{0});
        bea.Set(model::BeamRecord::RightSlab, std::int16_t{0});
        rt::Put(model::BeamFileNo, line, bea);
        VM up;
        rt::Get(model::PanelFileNo, above, up);
        float hd = 250;
        mr::AddUnbracedWallHeight(line, {above, 0}, hd);
        const bool beam = it->second > 0;
        EXPECT_FLOAT_EQ(hd, beam ? 250 : 250 + 100 * up.Get(VM::Height)) << line;
        ++tried[beam ? 1 : 0];
    }
    EXPECT_GT(tried[0], 0);
    EXPECT_GT(tried[1], 0);
}

}  // namespace
}  // namespace dralip::test

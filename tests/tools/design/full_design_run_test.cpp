// The whole design run of start mode 15 on the demo project (slabs, beams,
// columns and foundations, mask 15, then the section checks): every design
// file it writes, dumped field by field and compared with golden files
// (tests/fixtures/design/mask15.*). One ZOV_UPDATE_GOLDEN=1 run rewrites
// them all.

#include <gtest/gtest.h>

#include "platform/gui/dialogs.h"
#include "tools/design/golden_dump.h"
#include "tools/design/record_dumps.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/column_run.h"
#include "virmon/design/foundation_design.h"
#include "virmon/design/slab_design.h"

namespace virmon::test {
namespace {

TEST_F(StartupFixture, StartModeFifteenDesignsEveryMemberAsItsGoldenDumps) {
    gui::DialogResponder responder;
    SlabDesign = SlabDesignState{};
    BeamDesign = BeamDesignState{};
    ColumnRunWork = ColumnRunState{};
    FoundationDesign = FoundationDesignState{};
    ASSERT_EQ(Start("15"), StartOutcome::Started);
    EXPECT_EQ(Startup.StartMode, 15);
    EXPECT_FALSE(DesignRuns.Active);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    EXPECT_GT(ColumnRunWork.DesignedColumns, 0);
    Compare("mask15.DMX.txt", DumpSlabs());
    Compare("mask15.KMX.txt", DumpBeams());
    Compare("mask15.SMX.txt", DumpColumns());
    Compare("mask15.TMX.txt", DumpFoundations());
    Compare("mask15.RMX.txt", DumpRafts());
}

}  // namespace
}  // namespace virmon::test

// The panel run on the demo project with its panel walls takes kept moment
// capacities, and writes the ".SWX" records that the panels designed one at
// a time, each searching every capacity, write.

#include <cstring>
#include <vector>

#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/columns/panel_capacity.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/panel_run.h"

namespace virmon::test {
namespace {

using R = model::VerticalRebarRecord;

class PanelCapacitiesKeptOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelWalls = true;
        return s;
    }
};

// File records count from 1 and the vector from 0, so panel n sits at index n - 1; PutBack applies
// the same shift in reverse.
std::vector<R> PanelBars() {
    std::vector<R> out(static_cast<std::size_t>(PanelRecords()));
    for (std::int32_t n = 1; n <= PanelRecords(); ++n) rt::Get(PanelRebarFileNo, n, out[static_cast<std::size_t>(n - 1)]);
    return out;
}

void PutBack(const std::vector<R>& records) {
    for (std::size_t i = 0; i < records.size(); ++i)
        rt::Put(PanelRebarFileNo, static_cast<std::int32_t>(i + 1), records[i]);
}

// Compares the whole object bytewise, so a float that differs only in its last bit, or 0.0 against
// -0.0, counts as a difference.
bool SameBytes(const R& a, const R& b) { return std::memcmp(&a, &b, sizeof(R)) == 0; }

TEST_F(PanelCapacitiesKeptOnDemo, TheRunWritesTheRecordsOfPanelsDesignedOneAtATime) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(PanelRecords(), 1);
    const std::vector<R> start = PanelBars();
    DesignPanels();
    // With no kept capacity taken, the comparison below would say nothing about reuse.
    EXPECT_GT(PanelCapacitiesKept::Taken(), 0);
    const std::vector<R> kept = PanelBars();
    // The second design must start from the same records as the first, not from the bars the first
    // has just written.
    PutBack(start);
    for (std::int32_t n = 1; n <= PanelRecords(); ++n) DesignPanelsLoop(n);
    const std::vector<R> searched = PanelBars();
    // Set once some record differs from its starting state; two runs that both left the file
    // untouched would otherwise match trivially.
    bool designed = false;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_TRUE(SameBytes(kept[i], searched[i])) << "panel " << i + 1;
        designed = designed || !SameBytes(kept[i], start[i]);
    }
    EXPECT_TRUE(designed);
}

}  // namespace
}  // namespace virmon::test

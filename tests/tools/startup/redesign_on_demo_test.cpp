// A new size applied to a beam of the demo project from the size
// optimisation window, as the engineer does it: the beam is redesigned, the
// support bars over its columns are shared with the neighbour beams, and the
// ".KMX" records of the three equal the reviewed golden ones; the records of
// every other beam stay as they were.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "startup_fixture.h"
#include "support/temp_folder.h"
#include "virmon/beam/size_tool_window.h"
#include "virmon/commands/headless_commands.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/beam_line.h"

namespace virmon::test {
namespace {

constexpr std::size_t RecordLength = 300;

class RedesignOnDemo : public StartupFixture {
protected:
    void TearDown() override {
        CloseSizeToolWindow();
        StartupFixture::TearDown();
    }
    std::string Kmx() const { return data + "/DEMO.KMX"; }
};

TEST_F(RedesignOnDemo, AppliedDepthRedesignsTheBeamAndItsNeighboursOnly) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    // The middle beam of the ground storey's inner X line, neighbours on both sides.
    const std::int32_t beam = d.XBeam(1, 1, 1);
    OpenMember(2, beam);
    RunCommand(22);
    ASSERT_NE(OpenSizeToolWindow(), nullptr);
    // Columns at both ends: the span line is the beam alone, its neighbours lie over the columns.
    ASSERT_EQ(BeamLine.ChainFirst, beam);
    ASSERT_EQ(BeamLine.ChainLast, beam);
    const std::int32_t first = d.XBeam(1, 0, 1), last = d.XBeam(1, 2, 1);
    ASSERT_EQ(first, beam - 1);
    ASSERT_EQ(last, beam + 1);
    const std::string before = testing_support::ReadFile(Kmx());
    ASSERT_EQ(before.size() % RecordLength, 0u);
    // A shallower section, as a click on the chart's depth row gives it.
    Model.BeamTable[beam].Depth = static_cast<std::int16_t>(Model.BeamTable[beam].Depth - 10);
    const std::int16_t depth = Model.BeamTable[beam].Depth;
    ApplyBeamSize();
    EXPECT_EQ(Model.BeamTable[beam].Depth, depth);
    EXPECT_NE(Model.BeamTable[first].Depth, depth);  // the neighbours keep their size
    rt::Close(BeamRebarFileNo);
    const std::string after = testing_support::ReadFile(Kmx());
    ASSERT_EQ(after.size(), before.size());
    const auto record = [](const std::string& file, std::int32_t k) {
        return file.substr(static_cast<std::size_t>(k - 1) * RecordLength, RecordLength);
    };
    const std::int32_t count = static_cast<std::int32_t>(after.size() / RecordLength);
    std::string line;
    for (std::int32_t k = 1; k <= count; ++k) {
        if (k >= first && k <= last) {
            if (k == beam) {
                EXPECT_NE(record(after, k), record(before, k)) << "the beam was not redesigned";
            }
            line += record(after, k);
        } else {
            EXPECT_EQ(record(after, k), record(before, k)) << "beam " << k << " away from the beam changed";
        }
    }
    const std::string golden = std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/beam/demo_redesigned_beam.KMX";
    if (std::getenv("ZOV_UPDATE_GOLDEN")) testing_support::WriteFile(golden, line);
    EXPECT_TRUE(line == testing_support::ReadFile(golden));
}

}  // namespace
}  // namespace virmon::test

// The deflection check's line flanges and span crossings worked out on the
// kept threads while the bar passes run: the check takes them for the lines
// it loads with the same arguments, and the run writes the files of the run
// that checks its lines one after the other. A line's flanges taken from
// another line's walk or span record, or its crossings from another beam,
// give other deflections, so other beam records.

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/design/beam_run_variants.h"
#include "tools/design/written_files.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_line_geometry_ahead.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

struct RunOutcome {
    std::map<std::string, std::string> files;
    std::int32_t filled = 0;
};

struct Variant {
    const char* name;
    demo::BuildingSpec building;
};

void PrintTo(const Variant& v, std::ostream* out) { *out << v.name; }

class BeamLineGeometryAhead : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().building; }

    // The beam run of a fresh start, its lines checked side by side or not;
    // `wait`: every line's geometry is worked out before the bar passes.
    RunOutcome Designed(bool sideBySide, bool wait) {
        RunOutcome out;
        gui::DialogResponder responder;
        if (Start("0") != StartOutcome::Started) {
            ADD_FAILURE() << "the viewer did not start";
            return out;
        }
        DesignRuns.LinesSideBySide = sideBySide;
        LineGeometryAhead::WaitForThreads = wait;
        DesignRuns.RedesignMask = 2;
        DesignBuilding(0);
        DesignRuns.LinesSideBySide = true;
        LineGeometryAhead::WaitForThreads = false;
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        out.filled = LineGeometryAhead::LastFilled;
        TearDown();
        out.files = WrittenFiles(data);
        for (const std::string& folder : {settings, program, data}) std::filesystem::remove_all(folder);
        SetUp();
        return out;
    }
};

TEST_P(BeamLineGeometryAhead, TheCheckTakesTheLinesWorkedOutAheadAndWritesTheSerialFiles) {
    const RunOutcome serial = Designed(false, false);
    ASSERT_FALSE(HasFailure());
    ASSERT_FALSE(serial.files.empty());
    EXPECT_EQ(serial.filled, 0);
    for (const bool wait : {true, false}) {
        const RunOutcome ahead = Designed(true, wait);
        ASSERT_FALSE(HasFailure());
        ExpectSameFiles(serial.files, ahead.files);
        // Every line was worked out ahead: the check took the flanges of
        // the lines that have them.
        if (wait) {
            EXPECT_GT(ahead.filled, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, BeamLineGeometryAhead,
                         ::testing::Values(Variant{"BeamDetails", BeamDetailsVariant()},
                                           Variant{"Variety", BeamVarietyVariant()},
                                           Variant{"SpecialMembers", SpecialMembersVariant()}),
                         [](const ::testing::TestParamInfo<Variant>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace virmon::test

// Every file the whole-building design start (start mode 15: the design
// run, the strong-column check with its storey factors, the columns' second
// design and the section checks) leaves in the data folder, by its size and
// a 64-bit FNV-1a digest of its bytes, on high-ductility demo variants and a
// generated building, against tests/fixtures/design/start15_files.<variant>.txt.
// The digests were recorded before the column capacities of the check were
// computed side by side, so a change that only makes the start faster keeps
// every byte (ZOV_UPDATE_GOLDEN=1 rewrites them, and only a change of what
// the start designs may do so).

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "platform/gui/dialogs.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"
#include "tools/design/written_files.h"
#include "tools/startup/startup_fixture.h"
#include "common/geometry/work_polygon.h"
#include "model/project/project_model.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

namespace fs = std::filesystem;

struct Variant {
    const char* name;
    demo::BuildingSpec spec;
};

void PrintTo(const Variant& v, std::ostream* out) { *out << v.name; }

demo::BuildingSpec HighDuctility(demo::BuildingSpec spec) {
    spec.highDuctility = true;
    return spec;
}

// Walls, special members and foundation bars.
demo::BuildingSpec SpecialMembers() {
    demo::BuildingSpec spec;
    spec.specialMembers = true;
    spec.structuralWalls = true;
    spec.foundationBars = true;
    return HighDuctility(spec);
}

// A wall-like column, a hollow circular column and a polygonal jacket.
demo::BuildingSpec ColumnVariety() {
    demo::BuildingSpec spec;
    spec.columnVariety = true;
    spec.slabVariety = true;
    return HighDuctility(spec);
}

// A circular and a turned L-shaped polygon column.
demo::BuildingSpec PolygonColumns() {
    demo::BuildingSpec spec;
    spec.polygonColumns = true;
    spec.polygonColumnAngle = 30;
    return HighDuctility(spec);
}

class WholeDesignStartFilesTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }

    // Every file of the data folder after the design start on the freshly
    // written project.
    std::map<std::string, std::string> StartedFiles(bool sideBySide) {
        std::map<std::string, std::string> files;
        gui::DialogResponder responder;
        CheckRuns.CapacitiesSideBySide = sideBySide;
        CheckRuns.JointsSideBySide = sideBySide;
        CheckRuns.PunchingSideBySide = sideBySide;
        CheckRuns.StrongJointsSideBySide = sideBySide;
        DesignRuns.LinesSideBySide = sideBySide;
        DesignRuns.ColumnsSideBySide = sideBySide;
        if (Start("15") != StartOutcome::Started) {
            ADD_FAILURE() << "the viewer did not start";
            return files;
        }
        EXPECT_GE(CheckRuns.StrongColumnRuns, 1) << "the start made no strong-column check";
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        // The last column run took the path asked for.
        if (sideBySide) {
            EXPECT_GT(ColumnRunWork.CasesMatchedAhead, 0);
            EXPECT_GT(ColumnRunWork.PairsTaken, 0);
            // A run of several batches keeps the cases of the next batch in
            // the storage of the one before, which no thread asleep holds.
            if (ColumnRunWork.CasesMatchedAhead > 1024) {
                EXPECT_GT(ColumnRunWork.BatchesRenewed, 0);
            }
        } else {
            EXPECT_EQ(ColumnRunWork.CasesMatchedAhead, 0);
            EXPECT_EQ(ColumnRunWork.PairsTaken, 0);
        }
        // Serial, the last strong-column run took no joint's beams from
        // threads (side by side it takes those the threads reached in time).
        if (!sideBySide) {
            EXPECT_EQ(CheckRuns.StrongJointsTakenAhead, 0);
            EXPECT_EQ(CheckRuns.PunchingMembersTakenAhead, 0);
        }
        TearDown();
        CheckRuns.CapacitiesSideBySide = true;
        CheckRuns.JointsSideBySide = true;
        CheckRuns.PunchingSideBySide = true;
        CheckRuns.StrongJointsSideBySide = true;
        DesignRuns.LinesSideBySide = true;
        DesignRuns.ColumnsSideBySide = true;
        return WrittenFiles(data);
    }
};

// Computed side by side, the start writes the files of the start that works
// one member after the other.
TEST_P(WholeDesignStartFilesTest, SideBySideWritesTheFilesOfTheSerialStart) {
    const std::map<std::string, std::string> serial = StartedFiles(false);
    ASSERT_FALSE(HasFailure());
    for (const std::string& folder : {settings, program, data}) fs::remove_all(folder);
    SetUp();
    const std::map<std::string, std::string> sideBySide = StartedFiles(true);
    ExpectSameFiles(serial, sideBySide);
}

TEST_P(WholeDesignStartFilesTest, EveryWrittenFileKeepsItsBytes) {
    const std::map<std::string, std::string> files = StartedFiles(true);
    ASSERT_FALSE(HasFailure());
    for (const char* ext : {".COL", ".SMX", ".KMX"}) EXPECT_EQ(files.count(std::string("DEMO") + ext), 1u) << ext;
    testing_support::ExpectGoldenFile(
        std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/design/start15_files." + GetParam().name + ".txt", WrittenFileList(files));
}

// The capacities prepared on the member's records and computed apart from
// the shared state are those of JointColumnCapacities, for every column of
// every section kind, on both strength bases.
TEST_P(WholeDesignStartFilesTest, CapacitiesComputedApartAreTheJointCapacities) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    int kinds[4] = {0, 0, 0, 0};
    for (std::int32_t basis = 0; basis <= 1; ++basis) {
        for (std::int32_t m = 1; m <= ::model::Model.ColumnTotal; ++m) {
            double v[4] = {0, 0, 0, 0}, rx = 0, ry = 0;
            JointColumnCapacities(m, v[0], v[1], v[2], v[3], rx, ry, basis);
            const common::WorkPolygonState& wp = common::WorkPolygon;
            const double ex = wp.PolygonMaxX - wp.PolygonMinX, ey = wp.PolygonMaxY - wp.PolygonMinY;
            JointCapacityJob job = PrepareJointColumnCapacities(m, basis);
            ComputeJointCapacityJob(job);
            for (int k = 0; k < 4; ++k) EXPECT_EQ(job.Values[k], v[k]) << "column " << m << " basis " << basis << " " << k;
            EXPECT_EQ(job.RatioX, rx) << m;
            EXPECT_EQ(job.RatioY, ry) << m;
            EXPECT_EQ(job.ExtentX, ex) << m;
            EXPECT_EQ(job.ExtentY, ey) << m;
            ++kinds[ColumnSectionKindOf(m)];
        }
    }
    EXPECT_GT(kinds[1], 0);
    if (std::string(GetParam().name) == "PolygonColumnsDemo" || std::string(GetParam().name) == "ColumnVarietyDemo") {
        EXPECT_GT(kinds[2], 0) << "no circular column";
        EXPECT_GT(kinds[3], 0) << "no polygon column";
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, WholeDesignStartFilesTest,
                         ::testing::Values(Variant{"HighDuctilityDemo", HighDuctility(demo::BuildingSpec{})},
                                           Variant{"SpecialMembersDemo", SpecialMembers()},
                                           Variant{"ColumnVarietyDemo", ColumnVariety()},
                                           Variant{"PolygonColumnsDemo", PolygonColumns()},
                                           Variant{"EightStoreys5x4",
                                                   HighDuctility(demo::BuildingSpec{8, 5, 4, 5.0, 4.0, 3.0})},
                                           // The building of the whole-design start benchmark: its
                                           // column runs design their cases ahead in six batches each.
                                           Variant{"FortyStoreys8x8", demo::BuildingSpec{40, 8, 8, 5.0, 4.0, 3.0}}),
                         [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace virmon::test

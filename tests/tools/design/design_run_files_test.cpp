// Every file the whole design run leaves in the data folder, by its size and
// a 64-bit FNV-1a digest of its bytes, on demo variants and a generated
// building, against tests/fixtures/design/run_files.<variant>.txt. The
// digests were recorded by the run as it stood before the work on its speed
// began, so a change that only makes the run faster keeps every byte of
// every record (ZOV_UPDATE_GOLDEN=1 rewrites them, and only a change of what
// the run designs may do so). The polygon-column, existing-variety and
// twenty-storey digests were recorded later, by the run that keeps the older
// variants' bytes.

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

demo::BuildingSpec VarietyDemo() {
    demo::BuildingSpec spec;
    spec.slabVariety = true;
    spec.columnVariety = true;
    return spec;
}

demo::BuildingSpec ExistingDemo() {
    demo::BuildingSpec spec;
    spec.existing = true;
    return spec;
}

demo::BuildingSpec SpecialMembersDemo() {
    demo::BuildingSpec spec;
    spec.specialMembers = true;
    spec.highDuctility = true;
    spec.structuralWalls = true;
    spec.foundationBars = true;
    return spec;
}

// Polygon columns and an L-shaped polygon wall beside the rectangular ones.
demo::BuildingSpec PolygonColumnsDemo() {
    demo::BuildingSpec spec;
    spec.polygonColumns = true;
    spec.polygonWall = true;
    return spec;
}

// The column variety (a wall-like column, a hollow circular column and a
// jacket linked to its column) with existing bars.
demo::BuildingSpec ExistingVarietyDemo() {
    demo::BuildingSpec spec;
    spec.existing = true;
    spec.columnVariety = true;
    return spec;
}

// A finite-element run of the demo with the slab strips of its beams: the
// beam lines' deflections come from the model's member and node tables.
demo::BuildingSpec FeaModelDemo() {
    demo::BuildingSpec spec;
    spec.feaModel = true;
    spec.feaStrips = true;
    return spec;
}

class DesignRunFilesTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }

    // Every file of the data folder after the whole run and the columns'
    // second design, on the freshly written project; beam lines and column
    // cases each side by side or one after the other.
    std::map<std::string, std::string> DesignedFiles(bool sideBySide, bool columnsSideBySide = true) {
        std::map<std::string, std::string> files;
        gui::DialogResponder responder;
        if (Start("0") != StartOutcome::Started) {
            ADD_FAILURE() << "the viewer did not start";
            return files;
        }
        DesignRuns.LinesSideBySide = sideBySide;
        DesignRuns.ColumnsSideBySide = columnsSideBySide;
        DesignRuns.RedesignMask = 31;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        // The columns once more, as the strong-column check has them designed.
        DesignRuns.RedesignMask = 4;
        DesignBuilding(1);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        casesKeptAhead = ColumnRunWork.CasesMatchedAhead;
        designedColumns = ColumnRunWork.DesignedColumns;
        DesignRuns.LinesSideBySide = true;
        DesignRuns.ColumnsSideBySide = true;
        TearDown();
        return WrittenFiles(data);
    }

    // Runs the project again on fresh folders.
    void Restart() {
        for (const std::string& folder : {settings, program, data}) fs::remove_all(folder);
        SetUp();
    }

    std::int32_t casesKeptAhead = 0, designedColumns = 0;
};

// The deflection checks of the beam lines computed side by side write the
// records of the walk that checks one line after the other.
TEST_P(DesignRunFilesTest, LinesCheckedSideBySideWriteTheFilesOfTheSerialWalk) {
    const std::map<std::string, std::string> serial = DesignedFiles(false);
    ASSERT_FALSE(HasFailure());
    Restart();
    const std::map<std::string, std::string> sideBySide = DesignedFiles(true);
    ExpectSameFiles(serial, sideBySide);
    EXPECT_EQ(serial.count("DEMO.BEA"), 1u);
}

// The bar design cases of each storey's columns designed side by side ahead
// of the column walk leave the records of the walk that designs one column
// after the other, and the walk takes them for its columns.
TEST_P(DesignRunFilesTest, ColumnsDesignedSideBySideWriteTheFilesOfTheSerialWalk) {
    const std::map<std::string, std::string> serial = DesignedFiles(false, false);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(casesKeptAhead, 0);
    Restart();
    const std::map<std::string, std::string> sideBySide = DesignedFiles(false, true);
    ASSERT_FALSE(HasFailure());
    ExpectSameFiles(serial, sideBySide);
    // Most columns are rectangular, stand in storeys of several and share no
    // forces: in the columns' second design at least half reach their cases
    // with the inputs kept ahead (whether a thread or the walk designed them
    // depends on the threads' turns).
    EXPECT_GT(casesKeptAhead, designedColumns / 2) << designedColumns << " designed";
    EXPECT_EQ(serial.count("DEMO.SMX"), 1u);
}

TEST_P(DesignRunFilesTest, EveryWrittenFileKeepsItsBytes) {
    const std::map<std::string, std::string> files = DesignedFiles(true);
    ASSERT_FALSE(HasFailure());
    for (const char* ext : {".DMX", ".KMX", ".SMX"}) EXPECT_EQ(files.count(std::string("DEMO") + ext), 1u) << ext;
    testing_support::ExpectGoldenFile(
        std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/design/run_files." + GetParam().name + ".txt", WrittenFileList(files));
}

INSTANTIATE_TEST_SUITE_P(Variants, DesignRunFilesTest,
                         ::testing::Values(Variant{"Demo", demo::BuildingSpec{}}, Variant{"VarietyDemo", VarietyDemo()},
                                           Variant{"ExistingDemo", ExistingDemo()},
                                           Variant{"SpecialMembersDemo", SpecialMembersDemo()},
                                           Variant{"FeaModelDemo", FeaModelDemo()},
                                           Variant{"PolygonColumnsDemo", PolygonColumnsDemo()},
                                           Variant{"ExistingVarietyDemo", ExistingVarietyDemo()},
                                           Variant{"EightStoreys5x4", demo::BuildingSpec{8, 5, 4, 5.0, 4.0, 3.0}},
                                           // The building of the whole-design start benchmark: 3,240
                                           // columns, whose cases the column run designs ahead in six batches.
                                           Variant{"FortyStoreys8x8", demo::BuildingSpec{40, 8, 8, 5.0, 4.0, 3.0}}),
                         [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace virmon::test

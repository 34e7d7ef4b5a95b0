#include "model/project/foundation_fields.h"

#include <gtest/gtest.h>

#include "model/project/project_text.h"
#include "model/project_fixture.h"

namespace model {
namespace {

using namespace foundationfields;

class FoundationFieldsTest : public test::ProjectFolders {};

// The sample project's single footing holds 1, 2, 3 ... in its values in
// the order of the section: each name reads the value of its place, the
// same through the entry and through its index, and a write through the
// index lands in the entry.
TEST_F(FoundationFieldsTest, SingleFootingNamesReadTheirPlacesOfTheSection) {
    const std::string path = Data() + "/tower.ZO4";
    test::WriteFile(path, test::MakeSampleProject().Text());
    ReadProjectTextFile(path);
    const SingleFootingEntry& e = Footing(1);
    struct Row {
        const char* name;
        double byEntry, byIndex, value;
    };
    const Row rows[] = {
        {"column", double(FootingColumn(e)), double(FootingColumn(1)), 1},
        {"size x", double(FootingSizeX(e)), double(FootingSizeX(1)), 2},
        {"size y", double(FootingSizeY(e)), double(FootingSizeY(1)), 3},
        {"offset mode x", double(FootingOffsetModeX(e)), double(FootingOffsetModeX(1)), 4},
        {"offset mode y", double(FootingOffsetModeY(e)), double(FootingOffsetModeY(1)), 5},
        {"thickness", double(FootingThickness(e)), double(FootingThickness(1)), 6},
        {"bottom level", double(FootingBottomLevel(e)), double(FootingBottomLevel(1)), 7},
        {"angle", double(FootingAngle(e)), double(FootingAngle(1)), 8},
        {"edge height", double(FootingEdgeHeight(e)), double(FootingEdgeHeight(1)), 9},
        {"check flag", double(FootingCheckFlag(e)), double(FootingCheckFlag(1)), 10},
        {"material", double(FootingMaterial(e)), double(FootingMaterial(FootingToEdit(1))), 12},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(r.byEntry, r.value) << r.name;
        EXPECT_DOUBLE_EQ(r.byIndex, r.value) << r.name;
    }
    FootingSizeX(1) = 240;
    FootingSizeY(1) = 180;
    EXPECT_EQ(Model.SingleFootingTable[1].V2, 240);
    EXPECT_EQ(Model.SingleFootingTable[1].V3, 180);
    EXPECT_EQ(FootingSizeX(e), 240);
}

}  // namespace
}  // namespace model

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


// A continuous footing written by hand, as the project text holds it: the
// name line, then the data lines of 16 and 8 values. Its line load Qg is
// the first value of the second line (V17, hundredths of t/m) and the base
// slab depth the second (V18, cm); the real after the material byte (V21)
// is not the line load.
TEST_F(FoundationFieldsTest, ContinuousFootingLineLoadAndPlateDepthFromTheSecondDataLine) {
    test::SampleProject p = test::MakeSampleProject();
    p.Section("/Continuous foundations/") = {
        "CF1",
        "1,80,40,120,2001,1001,1002,50,50,0,-1.5,30,40,0,4,0",
        "175,30,0,2,9.75,0,0,0",
        "", test::Zeros(16), test::Zeros(8)};
    const std::string path = Data() + "/tower.ZO4";
    test::WriteFile(path, p.Text());
    ReadProjectTextFile(path);
    ASSERT_TRUE(Model.ProjectTextComplete);
    const ContinuousFootingEntry& e = Strip(1);
    struct Row {
        const char* name;
        double value, expected;
    };
    const Row rows[] = {
        {"one-sided flag", double(StripEccentricSide(e)), 1},
        {"depth D, cm", double(StripDepth(e)), 80},
        {"web Bo, cm", double(StripWebWidth(e)), 40},
        {"base B, cm", double(StripBaseWidth(e)), 120},
        {"axis", double(StripAxis(e)), 2001},
        {"bottom level, m", double(StripBottomLevel(e)), -1.5},
        {"beam depth, cm", double(StripBeamDepth(e)), 40},
        {"check flag", double(StripCheckFlag(e)), 4},
        {"Qg, t/m: 175 / 100", StripFillLoad(e) / 100.0, 1.75},
        {"base slab hp, cm", double(StripPlateDepth(e)), 30},
        {"material", double(StripMaterial(e)), 2},
    };
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(r.value, r.expected) << r.name;
    EXPECT_EQ(StripAxis(2), 0);  // the zero entry ends the list

    // Written through the names, the two values go back to their places.
    ContinuousFootingEntry& w = Model.ContinuousFootingTable[1];
    StripFillLoad(w) = 220;
    StripPlateDepth(w) = 35;
    const std::string image = ProjectTextImage();
    const std::size_t name = image.find("/Continuous foundations/\r\nCF1  \r\n");
    ASSERT_NE(name, std::string::npos);
    const std::size_t second = image.find("\r\n", name + 33) + 2;  // after the first data line
    EXPECT_EQ(image.substr(second, 11), "220,35,0,2,");
}

}  // namespace
}  // namespace model

// The column capacity file is written whole over an older, longer one, is
// read back by record number, and a write that fails leaves the old file
// and reports it.

#include <filesystem>
#include <fstream>

#include "../../print_fixture.h"
#include "dralip/performance/linear/capacity_file.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"

namespace dralip::test {
namespace {

using CAP = model::ColumnCapacityRecord;

class CapacityFileOnDemo : public PrintFixture {};

TEST_F(CapacityFileOnDemo, WrittenWholeAndReopened) {
    const std::string path = model::ResultPath(model::Paths.ProjectBasePath, ".CAP");
    {
        std::ofstream old(path, std::ios::binary);
        const std::string junk(5 * CAP::size(), '\x7f');
        old << junk;
    }
    std::vector<CAP> records(4);
    for (int c = 1; c <= 3; ++c) {
        records[static_cast<std::size_t>(c)].Set(CAP::CapacityHead, 1.0f);
        records[static_cast<std::size_t>(c)].Set(CAP::CurveMoment(10 + 4), static_cast<float>(c * 10));
    }
    std::string message;
    ASSERT_TRUE(linear::WriteCapacityFile(records, message)) << message;
    EXPECT_EQ(std::filesystem::file_size(path), 3 * CAP::size());
    ASSERT_TRUE(rt::Files.IsOpen(model::ColumnCapacityFileNo));
    CAP back;
    rt::Get(model::ColumnCapacityFileNo, 2, back);
    EXPECT_FLOAT_EQ(back.Get(CAP::CapacityHead), 1);
    EXPECT_FLOAT_EQ(back.Get(CAP::CurveMoment(14)), 20);
    EXPECT_FLOAT_EQ(back.Get(CAP::CurveAxialForce(3)), 0);  // the unused third is zero

    // A folder that does not exist: false, a message, the old file kept.
    const std::string saved = model::Paths.ProjectBasePath;
    model::Paths.ProjectBasePath = dir.File("missing") + "/DEMO";
    EXPECT_FALSE(linear::WriteCapacityFile(records, message));
    EXPECT_NE(message.find(".CAP"), std::string::npos);
    EXPECT_FALSE(rt::Files.IsOpen(model::ColumnCapacityFileNo));
    model::Paths.ProjectBasePath = saved;
    EXPECT_EQ(std::filesystem::file_size(path), 3 * CAP::size());
}

}  // namespace
}  // namespace dralip::test

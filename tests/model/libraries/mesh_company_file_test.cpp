// The company lists and the bar table numbers of the rebar selection.

#include "model/libraries/mesh_company_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace model {
namespace {

TEST(MeshCompanyFile, LinesAreFieldsUpToTheirCommaAtMostAThousand) {
    testing_support::TempFolder dir;
    std::string text = "  Q131 \r\nQ2,ignored\r\n\r\n";
    for (int n = 0; n < 1000; ++n) text += "R" + std::to_string(n) + "\r\n";
    testing_support::WriteFile(dir.File("A.HAS"), text);
    std::vector<std::string> names;
    ASSERT_TRUE(ReadMeshCompanyFile(dir.File("A.HAS"), names));
    ASSERT_EQ(names.size(), 1000u);
    EXPECT_EQ(names[0], "Q131");
    EXPECT_EQ(names[1], "Q2");
    EXPECT_EQ(names[2], "");
    EXPECT_EQ(names[999], "R996");
    // The last line needs no line end.
    testing_support::WriteFile(dir.File("B.HAS"), "Q131\nQ188");
    ASSERT_TRUE(ReadMeshCompanyFile(dir.File("B.HAS"), names));
    EXPECT_EQ(names, (std::vector<std::string>{"Q131", "Q188"}));
    EXPECT_FALSE(ReadMeshCompanyFile(dir.File("NONE.HAS"), names));
    EXPECT_TRUE(names.empty());
}

TEST(MeshCompanyFile, BarTableNumbersAreSplitAtBlanksCommasAndLineEnds) {
    testing_support::TempFolder dir;
    testing_support::WriteFile(dir.File("P.BAR"), " 8  10 \r\n12,14\t16\n x 20 ");
    std::vector<double> numbers;
    ASSERT_TRUE(ReadRebarTableNumbers(dir.File("P.BAR"), 52, numbers));
    EXPECT_EQ(numbers, (std::vector<double>{8, 10, 12, 14, 16, 0, 20}));
    ASSERT_TRUE(ReadRebarTableNumbers(dir.File("P.BAR"), 3, numbers));
    EXPECT_EQ(numbers.size(), 3u);
    EXPECT_FALSE(ReadRebarTableNumbers(dir.File("Q.BAR"), 52, numbers));
}

}  // namespace
}  // namespace model
